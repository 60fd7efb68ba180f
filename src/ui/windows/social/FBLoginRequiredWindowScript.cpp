/*
 * Explains why a sign-in is needed and offers to start one. `Mode` picks the reason, so it has to
 * be set before the window is refreshed; a later change shows at the next refresh. Both buttons
 * end by hiding the window, and Connect does not wait for the sign-in's outcome.
 */
#include "ui/windows/social/FBLoginRequiredWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FBLoginRequiredWindowScript);

namespace {

// Modes without a text of their own get the default one. The result refers to the shared language
// data.
const std::string& ReasonFor(FBLoginRequiredMode mode) {
    const LangData& texts = LangResources::Data();
    switch (mode) {
        case FBLoginRequiredMode::Feedback: return texts.FBLoginRequiredFeedback;
        case FBLoginRequiredMode::InviteFriends: return texts.FBLoginRequiredInviteFriends;
        case FBLoginRequiredMode::BuyCoins: return texts.FBLoginRequiredBuyCoins;
        case FBLoginRequiredMode::BuyBoost: return texts.FBLoginRequiredBuyBoost;
        case FBLoginRequiredMode::BuyUndo: return texts.FBLoginRequiredBuyUndo;
        default: return texts.FBLoginRequiredDefault;
    }
}

}  // namespace

void FBLoginRequiredWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.FBLoginRequiredCaption);
    SetText("NoButton/Text", texts.Str_NoThanks);
    SetText("ConnectButton/Text", texts.Str_Login);
    SetText("ConnectButton/Reward/TextReward", texts.FBReward);
    SetText("TextNeverPost", texts.FBLoginRequiredWillNeverPost);

    // Someone who is not yet an online user also sees the reward, the promise about posting and a
    // second line in the message.
    const bool neverConnected = !GameControllerScript::Inst->IsOnlineUser();
    Child("ConnectButton/Reward").SetActive(neverConnected);
    Child("TextNeverPost").SetActive(neverConnected);
    // This has to be a copy, as the line appended below would otherwise change the language data
    // itself.
    std::string message = ReasonFor(Mode);
    if (neverConnected) message += '\n' + texts.FBLoginRequiredYouWillAlsoReceive;
    SetText("TextInformation", message);
}

void FBLoginRequiredWindowScript::OnShow() {
    Connect("NoButton", [this] { HideWindow(); });
    Connect("ConnectButton", [this] { OnConnectButtonClicked(); });
}

void FBLoginRequiredWindowScript::OnConnectButtonClicked() {
    FacebookManager& social = *FacebookManager::Inst;
    // If the player is already logged in by the time of the tap, the window just closes.
    if (!social.IsLoggedIn()) {
        social.FBLogin();
        EventLogger::Inst->LogFBConnectButtonClicked(!social.IsConnectedWithFB(),
                                                     "LoginRequiredWindowButton");
    }
    HideWindow();
}

}  // namespace VEY::Brackwell
