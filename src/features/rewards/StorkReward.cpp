/*
 * Lets a stork carry off one uncovered frog and, for a reward value above 1, scares some of the
 * others into jumping. Input is held through PausingAnimPlaying while the catch plays. The scare
 * is a second routine on the level, running beside the first, and both are timed against the same
 * clip.
 */
#include "app/audio/AudioManager.h"
#include "features/cards/counters/FeatureFrog.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// Moments of the stork's clip.
constexpr float kDiveSeconds = 1.f / 6;
constexpr float kScareSeconds = 0.47f;
constexpr float kCroakSeconds = 0.5f;
constexpr float kCatchSeconds = 0.71f;
// Input comes back about halfway through the effect, which plays on until kEffectSeconds.
constexpr float kLockSeconds = 0.9583f;
constexpr float kEffectSeconds = 1.9166f;

constexpr float kSecondsBetweenScares = 0.04f;

Ref<FeatureFrog> FrogOn(const CardScript& card) {
    const auto frogs = card.GetFeatures<FeatureFrog>(true);
    return frogs.empty() ? nullptr : frogs.front();
}

void PlayStorkSounds() {
    constexpr float kWingsVolume = 0.5f;
    constexpr float kCroakVolume = 0.72f;
    constexpr std::array kCroaks{Sounds_Card_Feature_Frog_LongJump, Sounds_Card_Feature_Frog_ShortJump};

    AudioManager::PlayEffect(Sounds_Card_Stork_Wings, kWingsVolume);
    AudioManager::PlayEffectDelayed(Sounds_Card_Stork_Woosh, 1, kDiveSeconds);
    AudioManager::PlayEffectDelayed(Random::ForShow().Pick(kCroaks), kCroakVolume, kCroakSeconds);
}

void ShowStork(Object& level, const CardScript& card, const FeatureFrog& frog) {
    constexpr float kFrontEnds = 135;
    constexpr float kFrontStarts = 315;

    Object& effect = Template::Named("effects/Stork").Instantiate(level);
    effect.SetPosition(card.Self().Position());
    effect.Child("Graphics/Stork/Frog").SetRotation(frog.Graphics->Rotation());
    const float facing = frog.FacingDegrees();
    // The front range wraps through zero: 350 and 90 degrees show the front, 180 does not, nor do
    // 135 and 315 themselves.
    effect.Child<Animator>("Graphics").SetBool("Front", facing < kFrontEnds || facing > kFrontStarts);
    effect.DestroyAfter(kEffectSeconds);
    PlayStorkSounds();
}

}  // namespace

std::vector<Ref<CardScript>> GameRewardScript::GetVulnerableFrogCards() {
    // A copy, so that the filtering leaves the board's own list alone.
    PlayScript::Cards cards = PlayScript::Inst->cards;
    std::erase_if(cards, [](const auto& card) { return card->IsCardOverlapped() || !FrogOn(*card); });
    return cards;
}

Routine GameRewardScript::PlayStorkCourutine(GameRewardData gameRewardData) {
    PlayScript::Cards frogCards = GetVulnerableFrogCards();
    // Leaves before the lock is set, so there is nothing to release.
    if (frogCards.empty()) {
        Api::LogError("PlayStorkCourutine() There is no vulnerable frog!");
        co_return;
    }
    PlayScript& play = *PlayScript::Inst;
    play.PausingAnimPlaying = true;

    // The card nearest to the middle height wins: of y = -1.2, 0.4 and 0.9 it is the one at 0.4.
    // On a tie the first in board order is taken.
    const Ref<CardScript> target =
        std::ranges::min(frogCards, {}, [](const auto& card) { return std::abs(card->cardPosition.y); });
    std::erase(frogCards, target);
    const Ref<FeatureFrog> frog = FrogOn(*target);
    // The card loses its frog at once, while the frog's object stays until the catch. FrogOn must
    // therefore come before this line, and ShowStork can still read the frog's rotation after it.
    std::erase(target->features, Ref<FeatureScript>(frog));
    frog->Self().DestroyAfter(kCatchSeconds);
    ShowStork(play.Level().Self(), *target, *frog);

    if (gameRewardData.Value > 1) {
        Api::Shuffle(frogCards);
        // The shuffle makes this cut a random choice. The caught frog does not count: with 5
        // vulnerable frogs and a value of 3, one is caught and 3 of the other 4 are scared.
        frogCards.resize(std::min<std::size_t>(frogCards.size(), gameRewardData.Value));
        // The frogs themselves: a counter step later in the same move may send them on to other cards.
        std::vector<Ref<FeatureFrog>> frogs;
        for (const Ref<CardScript>& card : frogCards) frogs.push_back(FrogOn(*card));
        play.Level().Run(ScareFrogsCourutine(std::move(frogs)));
    }

    co_await Seconds(kLockSeconds);
    target->RefreshCardFacing(true, false, true);
    play.PausingAnimPlaying = false;
}

Routine GameRewardScript::ScareFrogsCourutine(std::vector<Ref<FeatureFrog>> frogs) {
    co_await Seconds(kScareSeconds);
    for (const Ref<FeatureFrog>& frog : frogs) {
        // One that has left the board since, by its count or with its card, is not sent off again.
        if (frog && frog->IsActive() && PlayScript::Inst->IsOnBoard(*frog->ParentCard)) {
            frog->JumpAway();
            PlayScript::Inst->ResetUndoActions();
        }
        // Skipped frogs keep their turn as well, so the third in the list is due at 0.47 + 2 *
        // 0.04 = 0.55 s.
        co_await Seconds(kSecondsBetweenScares);
    }
}

}  // namespace VEY::Brackwell
