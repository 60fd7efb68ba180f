#pragma once

#include "features/RewardScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

enum class OpenWindowMethod;

/// Presents one reward. A booster or a life comes slowly out of the lantern; a Card of Life or a collection
/// item just drops in.
class RewardObtainedWindowScript : public WindowScript {
public:
    enum class ObtainedMode { Obtained, Collected };

    static void Open(const Brackwell::RewardScript& reward, ObtainedMode mode, OpenWindowMethod openMethod);

    void RefreshWindowContent() override;
    void OnOkButtonClicked() { HideWindow(); }

    Brackwell::RewardScript RewardScript;
    ObtainedMode obtainedMode = ObtainedMode::Obtained;

protected:
    void Configure(const Properties& properties) override;
    void OnShow() override;
    void WindowArrivedToPosition() override;

private:
    /// What drops in, and the image on it that shows the reward.
    struct Holder {
        Ref<Object> object;
        Ref<Image> picture;
    };

    bool ComesFromLantern() const;
    const Holder& HolderOfReward() const;
    void FadeIn(Text& text, float alpha, float seconds, float delay);
    Routine ShowPicture(Ref<Image> picture);
    Routine ShowOkButtonAfterDelay(float delay);
    void OpenLantern();

    Ref<Text> TextCongrats;
    Ref<Text> TextReward;
    Ref<ButtonScript> OkButton;
    Holder RewardLantern;
    Holder RewardCard;
    Holder RewardCollectible;
};

}  // namespace VEY::Brackwell
