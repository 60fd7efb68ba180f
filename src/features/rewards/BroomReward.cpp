/*
 * Plays the broom: a line climbs the board in steps and clears the leaves of each card it has
 * passed. PlayBroom() raises PausingAnimPlaying for the whole sweep and lowers it as its last act,
 * after the booster buttons have been refreshed for a board without those leaves.
 */
#include "app/audio/AudioManager.h"
#include "features/cards/blockers/FeatureLeaves.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// The clip "Sweep" keeps the bristles on this line.
constexpr float kWindUpSeconds = 0.42f;
// The line stands at -3 + 0.4 = -2.6 on pass 1 and at -3 + 0.4 * 15 = 3 on the last.
constexpr float kStartY = -3;
constexpr float kStepY = 0.4f;
constexpr int kPasses = 15;
constexpr float kPassSeconds = 0.1f;

void ShowBroom(Object& level) {
    constexpr float kEffectSeconds = 2.15f;
    constexpr float kVolume = 0.72f;
    constexpr float kSoundDelay = 0.5f;

    Object& effect = Template::Named("effects/Broom").Instantiate(level);
    effect.Child<Animator>("Graphics").SetTrigger("Sweep");
    effect.DestroyAfter(kEffectSeconds);
    AudioManager::PlayEffectDelayed(Sounds_FullScreenEffects_Broom, kVolume, kSoundDelay);
}

void SweepClean(const CardScript& card) {
    for (const Ref<FeatureLeaves>& leaves : card.GetFeatures<FeatureLeaves>(true)) leaves->RemoveLeafs(true);
    // Another animation may have lifted the lock early, and let a move in.
    PlayScript::Inst->ResetUndoActions();
}

}  // namespace

Routine GameRewardScript::PlayBroom() {
    Api::LogDebug("IEnumerator PlayBroom() start");
    PlayScript& play = *PlayScript::Inst;
    play.PausingAnimPlaying = true;
    ShowBroom(play.Level().Self());

    // A copy, since the routine is suspended between passes and the board's own list may change
    // meanwhile.
    PlayScript::Cards leafy = play.cards;
    std::erase_if(leafy, [](const auto& card) { return !card->HasActiveFeature(CardFeatureType::XClick); });
    co_await Seconds(kWindUpSeconds);

    for (int pass = 1; pass <= kPasses; ++pass) {
        const float currentY = kStartY + kStepY * static_cast<float>(pass);
        for (Ref<CardScript>& card : leafy) {
            // A card at height 0.5 is reached on pass 9, when the line is at 0.6. The last pass
            // takes whatever is left, however high it lies. Emptying the entry keeps a card from
            // being swept twice.
            if (card && (pass == kPasses || card->Self().Position().y < currentY)) {
                SweepClean(*std::exchange(card, {}));
            }
        }
        co_await Seconds(kPassSeconds);
    }

    BoostScript::RefreshAllDisabled(true, false);
    play.PausingAnimPlaying = false;
}

}  // namespace VEY::Brackwell
