/*
 * Loosens every lock or every rose bush on the board by the reward's value, while a key or a pair
 * of scissors flies to the centre. The blockers are told at once and given a delay that matches
 * the tool's animation, so no routine waits here. Afterwards the boosters are refreshed.
 */
#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "features/cards/blockers/FeatureLocks.h"
#include "features/cards/blockers/FeatureRoses.h"
#include "features/cards/pictures/UnblockerFeature.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kVolume = 1.2f;
// The blockers give way when the flying tool has turned, or snipped.
constexpr float kLocksOpenAfter = 1;
constexpr float kRosesFallAfter = 0.7f;
// The snip is heard a quarter of a second before the roses fall.
constexpr float kSnipSoundAfter = 0.45f;

void FlyToolToCentre(Template prefab, std::string_view trigger, Vec2 from) {
    constexpr float kFlightSeconds = 0.9f;
    constexpr float kGrowSeconds = 1;
    constexpr float kStaySeconds = 1.15f;

    Object& tool = FeatureEffects::Spawn(prefab, from);
    tool.Child<Animator>("Graphics").SetTrigger(trigger);
    // x slows down while y speeds up, so the tool flies in a curve. It arrives after 0.9 s, is
    // full size at 1 s, when locks open, and goes at 2.15 s.
    const Tweener flight = FeatureEffects::Animate(tool);
    flight.MoveX(0, kFlightSeconds).Eased(Ease::OutCubic);
    flight.MoveY(0, kFlightSeconds).Eased(Ease::InCubic);
    flight.Scale(1.5f, kGrowSeconds).Eased(Ease::OutBack);
    tool.DestroyAfter(kGrowSeconds + kStaySeconds);
}

void OpenLocks(int amount, bool addUndo, Vec2 from) {
    AudioManager::PlayEffect(Sounds_Card_Feature_Unblocker_2, kVolume);
    FlyToolToCentre(Template::Named("features/effects/Key"), "Unlock", from);
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) {
        for (const auto& locks : card->GetFeatures<FeatureLocks>(true))
            locks->UnlockLocks(amount, kLocksOpenAfter, addUndo);
    }
}

void CutRoses(int amount, bool addUndo, Vec2 from) {
    AudioManager::PlayEffectDelayed(Sounds_Card_Feature_Unblocker_1, kVolume, kSnipSoundAfter);
    FlyToolToCentre(Template::Named("features/effects/Scissors"), "Cut", from);
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) {
        for (const auto& roses : card->GetFeatures<FeatureRoses>(true))
            roses->Unlock(amount, kRosesFallAfter, addUndo);
    }
}

}  // namespace

void GameRewardScript::PlayUnblockCards(const GameRewardData& gameRewardData, bool addUndo,
                                        Ref<Object> Parent) {
    // Without a parent the tool starts from a default position.
    const Vec2 from = Parent ? Parent->Position() : Vec2{};
    // Scissors cut roses whatever their skin; for the other types the skin decides.
    if (gameRewardData.Type == GameRewardType::Scissors ||
        gameRewardData.Skin == UnblockerFeature::kOpensRoses) {
        CutRoses(gameRewardData.Value, addUndo, from);
    } else if (gameRewardData.Skin == UnblockerFeature::kOpensLocks) {
        OpenLocks(gameRewardData.Value, addUndo, from);
    } else {
        // Returns before the refresh, since no blocker was touched.
        return Api::LogWarning("Reward could not be played, incorrect skin");
    }
    BoostScript::RefreshAllDisabled(true, false);
}

}  // namespace VEY::Brackwell
