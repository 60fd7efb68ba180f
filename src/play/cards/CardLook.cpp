/*
 * Draws a card as either its back, on `MainRenderer`, or its face, made of the six part renderers
 * under `PartsHolder`; `DrawBack` and `DrawFace` switch one on and the other off. Pictures are
 * looked up in the card set at the moment of drawing, so a change of set or of `enhancedNumbers`
 * needs a redraw to show. `Configure` must have found the parts before anything is drawn.
 * `ResetLook` brings a used card back to a still, unfaded back, but keeps its frame and background
 * ids.
 */
#include "play/cards/CardLook.h"

#include "play/cards/CardSpriteList.h"

namespace VEY::Brackwell {
namespace {

constexpr float kMorphSeconds = 0.07f;

int RandomIndex(const std::vector<Sprite>& sprites) {
    return Random::ForShow().Range(0, static_cast<int>(sprites.size()));
}

}  // namespace

void CardLook::Configure(const Properties&) {
    hitBox = Self().Require<HitBox>();
    Graphics = Child("Graphics");
    MainRenderer = Graphics->Require<SpriteRenderer>();
    animator = Graphics->Require<Animator>();
    PartsHolder = Graphics->Child("PartsHolder");

    const auto find = [this](std::string_view name, Ref<Object>& part, Ref<SpriteRenderer>& renderer) {
        part = PartsHolder->Child(name);
        renderer = part->Require<SpriteRenderer>();
    };
    find("Backgroud", Backgroud, BackgroudRenderer);
    find("MiddleImage", MiddleImage, MiddleImageRenderer);
    find("TopLeftNumber", TopLeftNumber, TopLeftNumberRenderer);
    find("TopLeftIcon", TopLeftIcon, TopLeftIconRenderer);
    find("Frame", Frame, FrameRenderer);
    find("BotRightNumber", BotRightNumber, BotRightNumberRenderer);
}

void CardLook::OnCreate() {
    animator->enabled = false;
    RandomizeBackground();
}

void CardLook::SetFrameId(int id) {
    frameId_ = id;
    FrameRenderer->sprite = CardSpriteList::Current().Frames.at(id);
}

void CardLook::SetBackgroundId(int id) {
    backgroundId_ = id;
    BackgroudRenderer->sprite = CardSpriteList::Current().CardBackgrounds.at(id);
}

void CardLook::RandomizeBackground() {
    frameId_ = RandomIndex(CardSpriteList::Current().Frames);
    backgroundId_ = RandomIndex(CardSpriteList::Current().CardBackgrounds);
}

void CardLook::CopyPaperFrom(const CardLook& other) {
    SetFrameId(other.FrameId());
    SetBackgroundId(other.BackgroundId());
}

void CardLook::HideBothSides() {
    MainRenderer->enabled = false;
    PartsHolder->SetActive(false);
}

void CardLook::FadeOutCard(float duration, Ease easeType, float delay) {
    for (const auto& renderer : Renderers())
        Animate(renderer).Fade(0, duration).Eased(easeType).Delayed(delay);
}

void CardLook::AnimatorSetTrigger(std::string_view trigger) {
    animator->enabled = true;
    animator->SetTrigger(trigger);
}

void CardLook::AnimatorSetBool(std::string_view boolName, bool value, bool onlyIfActive) {
    // With `onlyIfActive`, a card whose animator is off stays untouched; clearing a flag would
    // otherwise switch the animator on.
    if (onlyIfActive && !animator->enabled) return;
    animator->enabled = true;
    animator->SetBool(boolName, value);
}

void CardLook::DrawBack() {
    PartsHolder->SetActive(false);
    MainRenderer->enabled = true;
    MainRenderer->sprite = CardSpriteList::Current().CardBackSprite;
}

void CardLook::DrawFace(CardValue value) {
    const CardSpriteList& set = CardSpriteList::Current();
    MainRenderer->enabled = false;
    PartsHolder->SetActive(true);
    // Copying from itself puts the stored frame and background back on the renderers. This is
    // needed after a joker, which clears the frame's picture, and after `RandomizeBackground`,
    // which changes the ids alone.
    CopyPaperFrom(*this);

    if (value.IsJoker()) {
        MiddleImageRenderer->sprite = set.CardJokerSprite;
        for (const auto& unused :
             {TopLeftNumberRenderer, TopLeftIconRenderer, BotRightNumberRenderer, FrameRenderer}) {
            unused->sprite = nullptr;
        }
        return;
    }
    const CardSpriteList::SuitSprites& suit = set.SuitArray.at(value.suit);
    MiddleImageRenderer->sprite = suit.MiddleImage.at(value.rank);
    TopLeftNumberRenderer->sprite = CornerRank(value);
    TopLeftIconRenderer->sprite = suit.TopLeftIcon;
    BotRightNumberRenderer->sprite = suit.BotRightNumber.at(value.rank);
}

// Expects an ordinary value: `CornerRank` indexes by suit with `at`, which throws for a joker's
// -1.
void CardLook::MorphCornerRank(CardValue value) {
    const Sprite& target = CornerRank(value);
    const Sprite old = std::exchange(TopLeftNumberRenderer->sprite, target);
    // After a joker there is no old picture to grow from. When the picture stays the same, a morph
    // still under way is left to finish.
    if (!old || old == target) return;

    // The new picture starts out over the old one, so a value that changes meanwhile is never overdrawn.
    SettleCornerRank();
    // The new picture is scaled to the old one's height and moved so that their centres meet. For
    // an old height of 30 and a new one of 60 the scale is 0.5; with centres at (10, -12) and (12,
    // -20) the start is (10 - 6, -12 + 10) = (4, -2).
    const float scale = old.Size().y / target.Size().y;
    TopLeftNumber->scale = {scale, scale};
    TopLeftNumber->SetLocalPosition(old.Bounds().Centre() - target.Bounds().Centre() * scale);
    Animate(TopLeftNumber).LocalMove({}, kMorphSeconds).Eased(Ease::OutQuad);
    Animate(TopLeftNumber).Scale(1, kMorphSeconds).Eased(Ease::OutQuad);
}

void CardLook::SortRenderers(SortingLayer layer, int order) {
    for (const auto& renderer : Renderers()) renderer->SetSorting(layer, order);
    // The paper goes one below the rest: order 10 puts it at 9, behind the other parts, which
    // share 10.
    BackgroudRenderer->SetOrder(order - 1);
}

void CardLook::ResetLook() {
    animator->Rebind();
    animator->enabled = false;
    for (const Ref<Object>& object : {Ref<Object>(Self()), Graphics, PartsHolder}) {
        // A tween left running would write over the values set below.
        KillTweens(*object);
        object->SetLocalPosition({});
        object->SetLocalRotation(0);
        object->scale = {1, 1};
        object->z = 0;
    }
    for (const auto& renderer : Renderers()) {
        KillTweens(renderer->Self());
        renderer->Self().SetActive(true);
        renderer->enabled = true;
        renderer->color = kWhite;
    }
    SettleCornerRank();
    enhancedNumbers = false;
    // Comes last, since the loop above has switched every renderer on, face and back alike.
    DrawBack();
}

std::array<Ref<SpriteRenderer>, 7> CardLook::Renderers() const {
    return {MainRenderer,        BackgroudRenderer, MiddleImageRenderer,   TopLeftNumberRenderer,
            TopLeftIconRenderer, FrameRenderer,     BotRightNumberRenderer};
}

const Sprite& CardLook::CornerRank(CardValue value) const {
    const CardSpriteList& set = enhancedNumbers ? CardSpriteList::Large() : CardSpriteList::Current();
    return set.SuitArray.at(value.suit).TopLeftNumber.at(value.rank);
}

void CardLook::SettleCornerRank() {
    KillTweens(*TopLeftNumber);
    TopLeftNumber->SetLocalPosition({});
    TopLeftNumber->scale = {1, 1};
}

}  // namespace VEY::Brackwell
