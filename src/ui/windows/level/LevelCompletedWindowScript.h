#pragma once

#include <vector>

#include "features/RewardScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// The result of a won level. Its creator sets the three fields and then calls `InitWindow`.
class LevelCompletedWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;
    bool CloseWindowFromOutside() override;

    int CompletedLocation = 0;
    /// The three-star prizes that this result has granted.
    std::vector<RewardScript> EarnedRewards;
    bool IsNewHighScore = false;

private:
    void Configure(const Properties& properties) override;
    void OnShow() override;
    void WindowArrivedToPosition() override;
    void NoteEarnedRewards();
    void RefreshPrizes();
    void ShowPrize(const Unlock& unlock);
    void RefreshResult();
    void SlamHighScore();
    void AnimateRewardHover(Object& prize, bool up);
    void OnButtonReplayClicked();
    void OnButtonNextClicked();

    Ref<Object> CardOfLife;
    Ref<Object> CollectibleChest;
    Ref<Object> HighScore;
    Ref<Object> GoalsArea;
    bool earnedCollectibleItem = false;
    bool earnedCardOfLife = false;
    bool leaving_ = false;
};

}  // namespace VEY::Brackwell
