/*
 * Lays out the scene's windows in a row, 40 units apart, and moves the camera along it in response
 * to two buttons. Show gives each window its offset and sample content before opening it; Browse
 * then turns an index in windows_ into a camera position. The order of windows_ is therefore also
 * the order on screen, and entries stay in place after their windows close.
 */
#include "ui/WindowsTester.h"

#include "ui/widgets/ButtonScript.h"
#include "ui/windows/InformationWindowScript.h"
#include "ui/windows/rewards/RewardObtainedWindowScript.h"
#include "ui/windows/shop/ItemBoughtWindowScript.h"

namespace VEY::Brackwell {
namespace {

/// More than the widest screen shows.
constexpr float kSpacing = 40;

void GiveSampleContent(Object& window) {
    if (const auto reward = window.Get<RewardObtainedWindowScript>()) {
        reward->RewardScript = {ItemType::Boost, GameRewardType::AddMoves, 1};
        reward->RewardScript.ItemId = reward->RewardScript.RewardId = 1;
        reward->obtainedMode = RewardObtainedWindowScript::ObtainedMode::Obtained;
    }
    if (const auto receipt = window.Get<ItemBoughtWindowScript>()) receipt->CoinsRecieved = 50;
    if (const auto information = window.Get<InformationWindowScript>()) {
        information->InformationCaption = "A Word from the Owl";
        information->InformationText = "The lanterns are lit, the kettle is on, and the wood is waiting.";
    }
}

}  // namespace

REGISTER_COMPONENT(WindowsTester);

void WindowsTester::Configure(const Properties&) {
    caption_ = Child<Text>("Caption");
    Child<ButtonScript>("PreviousWindow").onClickMethod = [this] { Browse(-1); };
    Child<ButtonScript>("NextWindow").onClickMethod = [this] { Browse(1); };
}

void WindowsTester::OnStart() {
    // All windows open before Browse first moves the camera, because each adds the camera's x of
    // that moment to its own offset.
    for (const Ref<WindowScript>& window : Self().Parent()->GetInBranch<WindowScript>()) Show(*window);
    Browse(0);
}

void WindowsTester::Show(WindowScript& window) {
    window.TestMode = true;
    // Uses the size before the window is added: the first moves by 0, the second by 40, the third
    // by 80.
    window.XOffset += kSpacing * static_cast<float>(windows_.size());
    windows_.emplace_back(window);
    // Must come before InitWindow, which calls RefreshWindowContent.
    GiveSampleContent(window.Self());
    Log::Guard([&] { window.InitWindow(); });
}

void WindowsTester::Browse(int step) {
    const int count = static_cast<int>(windows_.size());
    if (count == 0) return caption_->SetText("no windows");
    // Adding count keeps the left side of % from going negative: with 3 windows, a step of -1 from
    // 0 gives (0 - 1 + 3) % 3 = 2.
    current_ = (current_ + step + count) % count;
    Camera::Main().position.x = kSpacing * static_cast<float>(current_);
    caption_->SetText(windows_[current_] ? windows_[current_]->Self().name : "closed");
}

}  // namespace VEY::Brackwell
