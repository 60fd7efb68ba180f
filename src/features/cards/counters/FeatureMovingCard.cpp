#include "features/cards/counters/FeatureMovingCard.h"

#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kMoveSeconds = 0.5f;

int LayoutOf(bool useNextLayout, std::string_view caller) {
    const PlayScript& play = *PlayScript::Inst;
    const int layout = useNextLayout ? play.GetNextLayout() : play.CurrLayoutId;
    if (layout < FeatureMovingCard::kLayouts) return layout;
    Api::LogError("{}() nextLayout: {} is higher than positions.Length: {}", caller, layout,
                  FeatureMovingCard::kLayouts);
    return 0;
}

/// When the newest slide ends. A tornado's card plays start slides one after another.
struct Slides : Service {
    double until = 0;
};

// The level lifts the lock, since the card may leave the board before it has arrived. It stays while a later
// slide runs, or while the tornado that started this one sweeps on; the tornado leaves it to the last slide.
void LockInputWhileMoving() {
    PlayScript::Inst->PausingAnimPlaying = true;
    World::Use<Slides>().until = Time::Now() + kMoveSeconds;
    PlayScript::Inst->Level().After(kMoveSeconds, [] {
        if (FeatureMovingCard::IsAnySliding() || GameRewardScript::IsTornadoPlaying()) return;
        PlayScript::Inst->PausingAnimPlaying = false;
    });
}

}  // namespace

REGISTER_COMPONENT(FeatureMovingCard);

bool FeatureMovingCard::IsAnySliding() {
    return Time::Now() + Time::kSlack < World::Use<Slides>().until;
}

void FeatureMovingCard::Configure(const Properties& properties) {
    FramedFeature::Configure(properties);
    arrows_ = {Frame->Child<SpriteRenderer>("ArrowTopRight"), Frame->Child<SpriteRenderer>("ArrowBotLeft")};
}

void FeatureMovingCard::Setup() {
    FramedFeature::Setup();
    InitPositions();
    if (GetMotion() == Motion::Turn) {
        for (const auto& arrow : arrows_) arrow->sprite = Sprite::Named("features/moving/arrow-turn");
    }
    RefreshDirection(0);
}

void FeatureMovingCard::InitPositions() {
    if (const int layouts = PlayScript::Inst->TotalLayouts; layouts != kLayouts) {
        Api::LogError("InitPositions() layouts != 2; TotalLayouts: {}, card: {}", layouts,
                      ParentCard->Self().name);
    }
    positions.fill(ParentCard->cardPosition);
    rotations.fill(ParentCard->cardRotation);

    const float amount = LoadedFeatureData.Value;
    const float angle = ParentCard->cardRotation * kRadiansPerDegree;
    const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * (amount / cardPixelsToUnits);
    switch (GetMotion()) {
        case Motion::Down: positions[1] += {right.y, -right.x}; break;
        case Motion::Right: positions[1] += right; break;
        case Motion::Turn: rotations[1] -= amount; break;
    }
}

void FeatureMovingCard::IncreaseCounter(int /*amount*/, bool addUndo) {
    const int layout = LayoutOf(false, "IncreaseCounter");
    RefreshDirection(layout);
    if (addUndo) RecordUndo(&progress_, [this] { RefreshPosition(false); });
    if (GetMotion() == Motion::Turn && IsTurnedFor(layout)) {
        // A turn that an earlier step of the same move has only just begun would carry it off.
        move_.Kill();
        progress_ = static_cast<float>(layout);
        return;
    }

    LockInputWhileMoving();
    Picture->Require<Animator>().SetTrigger("Flap");
    move_.Kill();
    move_ = Animate()
                .Number(progress_, static_cast<float>(layout), kMoveSeconds,
                        [this](float now) { PlaceCard(now); })
                .Eased(Ease::OutCubic);
}

bool FeatureMovingCard::IsTurnedFor(int layout) const {
    constexpr float kMatchDegrees = 0.1f;
    return std::abs(ShortestTurn(ParentCard->Self().LocalRotation(), rotations[layout])) <= kMatchDegrees;
}

void FeatureMovingCard::RefreshPosition(bool useNextlayout) {
    const int layout = LayoutOf(useNextlayout, "UndoIncreaseCounter");
    move_.Kill();
    PlaceCard(static_cast<float>(layout));
    RefreshDirection(layout);
    const Object& card = ParentCard->Self();
    Api::Log("RefreshPosition() card: {}, layout: {}, localPosition: ({}, {}), MovingToPosGlobal: ({}, {})",
             card.name, layout, card.LocalPosition().x, card.LocalPosition().y, card.Position().x,
             card.Position().y);
}

void FeatureMovingCard::PlaceCard(float progress) {
    progress_ = progress;
    if (ParentCard->Self().IsActiveSelf() && !PlayScript::Inst->IsOnBoard(*ParentCard))
        return;  // On its way to the dock
    ParentCard->Self().SetLocalPosition(Lerp(positions[0], positions[1], progress));
    ParentCard->Self().SetLocalRotation(Lerp(rotations[0], rotations[1], progress));
}

/// The arrows show where the card goes next.
void FeatureMovingCard::RefreshDirection(int layout) {
    const bool forwards = (LoadedFeatureData.Value > 0) == (layout == 0);
    for (const Ref<SpriteRenderer>& arrow : arrows_) {
        arrow->flipX = !forwards;
        arrow->Self().SetLocalRotation(GetMotion() == Motion::Down ? -90.f : 0.f);
    }
}

}  // namespace VEY::Brackwell
