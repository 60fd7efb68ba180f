/*
 * Spends the first play of a covered card on its leaves. HandleCardPlayed then scraps the dock's
 * latest value, switches off the magnet, removes the leaves, runs the layout trigger and returns
 * false, which keeps the card on the board. With AmountActive at 0, the next play returns true.
 * RemoveLeafs is shared with the broom, and an undo sets the count and the picture back.
 */
#include "features/cards/blockers/FeatureLeaves.h"

#include "features/cards/FeatureEffects.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/GameEvent.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFlyAwaySeconds = 2;

/// A card that is still flying to the dock is thrown off when it lands.
void ThrowOffDock(CardValue value) {
    // Holds the value itself, because the callback may run long after this function has returned.
    const auto scrap = [value] { CardScript::PlayScrappedAnimation(value.suit, value.rank); };
    const PlayScript::Cards& flying = PlayScript::Inst->CardsFlyingToDock;
    if (flying.empty() || flying.front()->Value() != value) return scrap();
    flying.front()->AddOnCardArrivedToDockDestAction(scrap);
}

/// The level's first value stays. The move's own undo brings the dock's values back.
void ScrapDockValue() {
    PlayScript& play = *PlayScript::Inst;
    if (play.destDeckValueHistory.size() < 2) return;

    // Read before UndoDeckDestValue can change the history.
    ThrowOffDock(CardValue::FromHistoryCode(play.destDeckValueHistory.back()));
    play.UndoDeckDestValue();
}

}  // namespace

REGISTER_COMPONENT(FeatureLeaves);

void FeatureLeaves::Setup() {
    FeatureScript::Setup();
    // The base setup has already marked the feature as in view, although the leaves themselves
    // fade in only when the card lands.
    ShowRenderer(*Graphics, false);
}

void FeatureLeaves::HandleCardEndedFlying() {
    FadeInRenderer(*Graphics);
}

bool FeatureLeaves::HandleCardPlayed(bool addUndoStep) {
    FeatureScript::HandleCardPlayed(false);
    if (!IsActive()) return true;
    // During a tornado the card goes together with its leaves: the answer is true, and the dock
    // keeps its value.
    if (GameRewardScript::IsTornadoPlaying()) {
        RemoveLeafs(false);
        return true;
    }

    // No old count is captured, since leaves are either there or not, and the undo simply sets 1.
    if (addUndoStep) RecordUndo(&AmountActive, [this] { UndoHandleCardPlayed(); });
    ScrapDockValue();
    PlayScript::Inst->DeactivateMagnet(addUndoStep);
    RemoveLeafs(false);
    GameEvent::RunCardLayoutTrigger(addUndoStep);
    return false;
}

void FeatureLeaves::RemoveLeafs(bool broomUsed) {
    OnFeatureDeactivated();
    AmountActive = 0;

    // A copy flies off, while Graphics stays on the card, merely hidden, and an undo can show it
    // again.
    Object& gust = FeatureEffects::Lift(*Graphics);
    gust.Require<Animator>().SetTrigger("FlyAway");
    gust.DestroyAfter(kFlyAwaySeconds);
    FeatureEffects::Burst(Template::Named("features/effects/Gust"), gust.Position());
    ShowRenderer(*Graphics, false);

    // A sweeping broom refreshes the buttons when it is done.
    if (broomUsed) return;
    // There may be no broom, hence the null test; one that is already disabled is left alone.
    const Ref<BoostScript> broom = BoostScript::GetBoost(GameRewardType::Broom);
    if (broom && !broom->Disabled) broom->RefreshDisabled(false, false);
}

void FeatureLeaves::UndoHandleCardPlayed() {
    UndoCardPlayedBase();
    AmountActive = 1;
    ShowRenderer(*Graphics, true);
}

}  // namespace VEY::Brackwell
