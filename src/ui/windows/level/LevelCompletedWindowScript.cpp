/*
 * Shows the result of a won level: score, stars, goals and the prizes that the location can give.
 * A refresh first turns EarnedRewards into two flags. ShowPrize reads them to choose what stands
 * in the niche, and WindowArrivedToPosition reads them again to choose what moves, so the creator
 * must fill in the public fields before the first refresh. Both ways out, replay and map, go
 * through one shared flag, and the first one taken wins.
 */
#include "ui/windows/level/LevelCompletedWindowScript.h"

#include <utility>

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/ScoreScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/widgets/NumberText.h"
#include "ui/windows/level/WindowsApi.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(LevelCompletedWindowScript);

namespace {

constexpr float kCompleteVolume = 0.3f;

constexpr float kSlamDelay = 1;
constexpr float kSlamSeconds = 0.2f;
constexpr float kSlamVolume = 0.432f;

constexpr float kHoverReach = 0.05f;
constexpr float kHoverSeconds = 0.7f;

/// The pad of goals has the window's whole width unless it shares it with a prize.
constexpr float kPadWidth = Px(464);
constexpr float kPadWidthBesidePrize = Px(282);
constexpr float kPadMargins = Px(16);

// True only when the level just played is the furthest one completed and the next id has data.
// With LastCompletedLocationId at 7, location 7 qualifies if location 8 exists, while a replay of
// location 5 does not. It decides the caption of the next button only, as the click goes to the
// map either way.
bool LeadsToNewLevel() {
    const GameControllerScript& game = *GameControllerScript::Inst;
    return game.CurrentLocation() == game.LocationsState->LastCompletedLocationId &&
           GameControllerScript::GetLocationMainData(game.CurrentLocation() + 1);
}

}  // namespace

void LevelCompletedWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    CardOfLife = Child("Niche/CardOfLife");
    CollectibleChest = Child("Niche/CollectibleChest");
    HighScore = Child("HighScore");
    GoalsArea = Child("Pad/GoalsArea");
}

void LevelCompletedWindowScript::OnShow() {
    Connect("NextLvlButton", [this] { OnButtonNextClicked(); });
    Connect("ReplayLvlButton", [this] { OnButtonReplayClicked(); });
    AudioManager::PlayEffect(Sounds_UI_LocationComplete, kCompleteVolume);
    if (!TestMode) WindowsApi::AttachTopFriendsSidebar(*this);
}

void LevelCompletedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_Completed + "!");
    SetText("ScoreCaption", texts.Str_Score);
    SetText("HighScore/Text", texts.LevelCompleted_NewBest);
    SetText("ReplayLvlButton/Text", texts.LevelCompleted_ReplayButton);
    SetText("NextLvlButton/Text",
            !TestMode && LeadsToNewLevel() ? texts.Str_Next : texts.LevelCompleted_MapButton);

    // The flags must be set before RefreshPrizes, which lights the rays and picks the prizes by
    // them.
    NoteEarnedRewards();
    RefreshPrizes();
    if (!TestMode) RefreshResult();
}

// The flags are only ever raised here, so refreshing again with the same rewards changes nothing.
// Any other reward type is logged and otherwise ignored.
void LevelCompletedWindowScript::NoteEarnedRewards() {
    for (const RewardScript& reward : EarnedRewards) {
        if (reward.ItemType == ItemType::Card) {
            earnedCardOfLife = true;
        } else if (reward.ItemType == ItemType::CollectionItem) {
            earnedCollectibleItem = true;
        } else {
            Api::LogWarning("this reward type should not be here: {}", ToString(reward.ItemType));
        }
    }
}

void LevelCompletedWindowScript::RefreshPrizes() {
    // Test mode shows both prizes whatever the location holds. Otherwise both start hidden, and
    // ShowPrize turns on those that the location's unlocks call for.
    CardOfLife->SetActive(TestMode);
    CollectibleChest->SetActive(TestMode);
    if (const auto* location = GameControllerScript::GetLocationMainData(CompletedLocation)) {
        for (const Unlock& unlock : location->Unlocks) ShowPrize(unlock);
    }
    CardOfLife->Child("Rays").SetActive(earnedCardOfLife);
    CollectibleChest->Child("Rays").SetActive(earnedCollectibleItem);

    // Has to come after the loop, which may have turned a prize on. With a prize the pad is
    // Px(282) wide and its goals get Px(16) less; without one the niche disappears and the pad
    // takes Px(464). The widths are set before RefreshResult, since the goals are laid out by the
    // area's size.
    const bool hasPrize = CardOfLife->IsActiveSelf() || CollectibleChest->IsActiveSelf();
    Child("Niche").SetActive(hasPrize);
    const float padWidth = hasPrize ? kPadWidthBesidePrize : kPadWidth;
    Child("Pad").sizeDelta.x = padWidth;
    GoalsArea->sizeDelta.x = padWidth - kPadMargins;
}

void LevelCompletedWindowScript::ShowPrize(const Unlock& unlock) {
    if (unlock.ItemId != 0) {
        CollectibleChest->SetActive(true);
        // The open chest stands for an item that was already won earlier. When this very result
        // has earned it, the picture is left alone.
        if (!earnedCollectibleItem && ProgressLoader::Inst->IsUnlockCompleted(unlock)) {
            CollectibleChest->Child<Image>("Prize").sprite = Sprite::Named("ui/chest_open");
        }
        return;
    }
    // A card whose episode is already open is shown only if it was earned just now. With
    // LastUnlockedEpisodeId at 4, a card for episode 4 stays hidden unless earned, while one for
    // episode 5 is shown as still to be won.
    const bool isOpen = GameControllerScript::Inst->LocationsState->LastUnlockedEpisodeId >= unlock.RewardId;
    if (isOpen && !earnedCardOfLife) return;
    CardOfLife->SetActive(true);
    Run(WindowsApi::ShowCardOfLife(CardOfLife->Child<Image>("Prize/MiddleImage"), unlock.RewardId));
}

// Reads the score and goals from the running PlayScript, which is why test mode skips it.
void LevelCompletedWindowScript::RefreshResult() {
    const ScoreScript& score = *PlayScript::Inst->ScoreScript;
    SetText("Crest/Text", WindowsApi::LocationCaption());
    SetText("TextScore", WithThousands(score.Score));
    WindowsApi::ShowStars(Self(), score.GetAmountOfFullStars());
    WindowsApi::GenerateWindowObjectives(GoalScript::GetGoals(), *GoalsArea);
}

void LevelCompletedWindowScript::WindowArrivedToPosition() {
    if (IsNewHighScore) SlamHighScore();
    if (earnedCardOfLife) AnimateRewardHover(CardOfLife->Child("Prize"), false);
    if (earnedCollectibleItem) AnimateRewardHover(CollectibleChest->Child("Prize"), false);
}

void LevelCompletedWindowScript::SlamHighScore() {
    HighScore->SetActive(true);
    // Invisible and three times its size during the one-second delay, the badge then shrinks and
    // fades in together over 0.2 seconds. The sound hangs on the end of the fade, so it is heard
    // about 1.2 seconds after this call.
    HighScore->Require<CanvasGroup>().alpha = 0;
    HighScore->scale = {3, 3};
    Animate(HighScore).Scale(1, kSlamSeconds).Delayed(kSlamDelay);
    Animate(HighScore).Fade(1, kSlamSeconds).Delayed(kSlamDelay).OnComplete([] {
        AudioManager::PlayEffect(Sounds_UI_Slam, kSlamVolume);
    });
}

// Each move starts the opposite one when it completes, so the prize keeps swinging and no step
// here ends it. The callers pass false, which makes the first move go to the negative side.
void LevelCompletedWindowScript::AnimateRewardHover(Object& prize, bool up) {
    Animate(prize)
        .AnchoredMoveY(up ? kHoverReach : -kHoverReach, kHoverSeconds)
        .Eased(Ease::InOutQuad)
        .OnComplete([this, &prize, up] { AnimateRewardHover(prize, !up); });
}

void LevelCompletedWindowScript::OnButtonReplayClicked() {
    // The exchange returns the old value, so the first click gets false and goes on, and every
    // later click on either button stops here.
    if (std::exchange(leaving_, true)) return;
    if (GameControllerScript::Inst->GameStatus() == GameStatus::Play) PlayScript::Inst->ReloadLevel();
    HideWindow();
}

void LevelCompletedWindowScript::OnButtonNextClicked() {
    if (std::exchange(leaving_, true)) return;
    SetButtonsActive(false);
    GameControllerScript::Inst->GoToMap(Self());
}

// Counts as a click on the next button and so leads to the map, unless a replay or an earlier
// click has already set leaving_.
bool LevelCompletedWindowScript::CloseWindowFromOutside() {
    OnButtonNextClicked();
    return false;
}

}  // namespace VEY::Brackwell
