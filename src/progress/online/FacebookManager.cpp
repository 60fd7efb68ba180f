// The session with the social network. What is read from it is in FacebookProfile.cpp.
#include "progress/online/FacebookManager.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "platform/SignIn.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/Screens.h"
#include "ui/intro/IntroScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FacebookManager);

void FacebookManager::Configure(const Properties& properties) {
    properties.Require("UserPictureDefault", UserPictureDefault);
}

void FacebookManager::OnCreate() {
    // The first instance to be created stays the shared one. A later one does not replace it.
    if (!Inst) Inst = this;
}

Platform::SignIn& FacebookManager::Network() {
    return Game::Services().signIn;
}

void FacebookManager::InitFacebookManager() {
    Api::Log("InitFacebookManager()");
    Run(InitFBMobile());
}

Routine FacebookManager::InitFBMobile() {
    const Platform::Pending<bool> start = Network().Initialize();
    co_await Until([&] { return start.IsDone(); });
    // Success is judged by the state of the network, not by the value of the answer.
    if (!Network().IsInitialized()) {
        Api::LogWarning("Failed to Initialize the Facebook SDK");
        co_return;
    }
    // The install link is read whether or not the player is signed in, and in a routine of its
    // own, so the user data need not wait for it.
    Run(GetAppLink());
    if (IsLoggedIn()) {
        Api::Log("InitCallback Init completed, is logged in. Getting fb user data.");
        EventLogger::Inst->LogFBConnectedOnInit();
        StartReadingUserData();
    }
    Api::Log("FacebookManager InitCallback() Done");
}

void FacebookManager::FBLogin() {
    Api::Log("FBLogin(), is logged in already? = {}", Api::Flag(IsLoggedIn()));
    // Asking to sign in during a live session only reads the profile again. No login is started
    // and no message is shown.
    if (IsLoggedIn()) {
        Api::LogDebug("FBLogin(), Already logged in, gettin user data and skipping login");
        return StartReadingUserData();
    }
    // A second press while a login is still open is ignored, so one answer leads to one message.
    if (!loggingIn_.IsRunning()) loggingIn_ = Run(LogIn());
}

Routine FacebookManager::LogIn() {
    // The answer lives in the coroutine's frame, which is why the waiting lambda may hold it by
    // reference across the suspension.
    const Platform::Pending<bool> answer = Network().LogIn();
    co_await Until([&] { return answer.IsDone(); });
    LoginCallback(answer.Error());
}

// Picks one message for each way a login can end. Errors are tested first. Without an error the
// answer alone does not tell success from a cancelled login, so the session is asked.
void FacebookManager::LoginCallback(const std::string& error) {
    const LangData& texts = LangResources::Data();
    if (Api::IsConnectionProblem(error)) {
        Api::LogWarning("FacebookManager LoginCallback() connection error: {}", error);
        Screens::Tell(texts.InternetConnectionIssue_Caption, texts.InternetConnectionIssue_Text);
    } else if (!error.empty()) {
        Api::LogError("FacebookManager LoginCallback() error: {}", error);
        Screens::Tell(texts.Error_FBLoginCallback_Caption, texts.Error_FBLoginCallback_Text);
    } else if (IsLoggedIn()) {
        Api::LogDebug("FacebookManager LoginCallback() FB is logged in.");
        StartReadingUserData();
        Screens::Tell(texts.FBLoginSuccessfulCaption, texts.FBLoginSuccessfulText);
    } else {
        Api::LogDebug("FacebookManager LoginCallback() User cancelled login");
        Screens::Tell(texts.FBLoginFailedCaption, texts.FBLoginFailedText);
    }
}

// Call it only during a session: the reading takes the user id from the access token and throws if
// there is none. Its callers, InitFBMobile, FBLogin and LoginCallback, each check IsLoggedIn
// first.
void FacebookManager::StartReadingUserData() {
    // An earlier reading may be for another account.
    readingUserData_.Stop();
    readingUserData_ = Run(GetFBUserDataCourutine());
    if (const Ref<IntroScript> intro = Screens::ShownIntro()) intro->RefreshFBConnected();
}

// UserId, the names and Friends are left as they are. GetFBUserDataCourutine empties the names and
// friends once a different account signs in.
void FacebookManager::FBLogout() {
    Network().LogOut();
    // Logged after the call to LogOut, so the line shows whether the session has really ended.
    Api::Log("FBLogout, is logged in? = {}", Api::Flag(IsLoggedIn()));
    EventLogger::Inst->LogFBDisconnectButtonClicked();
    Screens::Tell(LangResources::Data().FBLogoutCompletedCaption,
                  LangResources::Data().FBLogoutCompletedText);
    Screens::RefreshMenuLoginButton();
    if (const Ref<IntroScript> intro = Screens::ShownIntro()) intro->FBLoggedOut();
}

bool FacebookManager::IsLoggedIn() const {
    return Network().IsLoggedIn();
}

bool FacebookManager::IsConnectedWithFB() const {
    // While no UserState is loaded the first test answers true, and IsOnlineUser is not asked.
    return !GameControllerScript::Inst->UserState || GameControllerScript::Inst->IsOnlineUser();
}

std::optional<Platform::AccessToken> FacebookManager::GetAccessToken() const {
    return Network().CurrentToken();
}

String FacebookManager::GetAccessTokenString() const {
    const std::optional<Platform::AccessToken> token = GetAccessToken();
    return token ? String(token->text) : String();
}

void FacebookManager::RefreshFbToken() {
    Api::Log("RefreshFbToken()");
    Run(RefreshToken());
}

Routine FacebookManager::RefreshToken() {
    const auto answer = Network().RefreshToken();
    co_await Until([&] { return answer.IsDone(); });
    const std::optional<Platform::AccessToken>& token = answer.Value();
    // The player may have signed out while the answer was under way, and then a missing token is
    // nothing to report.
    if (!IsLoggedIn()) {
        Api::Log("RefreshTokenCallback() user is not logged in.");
        co_return;
    }
    if (token) {
        Api::Log("RefreshTokenCallback() new expiration time: {}", ToString(token->expires));
    } else {
        Api::LogWarning("RefreshTokenCallback() result.AccessToken == null");
    }
    // Both sides are optional, so a refresh that brought no token differs from a session that
    // still holds one, and is logged here as well as above.
    if (token != GetAccessToken())
        Api::LogError("RefreshTokenCallback() result.AccessToken != GetAccessToken()");
}

void FacebookManager::OnHideGame(bool isGameShown) {
    Api::Log("OnHideGame() isGameShown: {}, IsLoggedIn: {}", isGameShown, IsLoggedIn());
    World::Current().timeScale = isGameShown ? 1 : 0;
}

}  // namespace VEY::Brackwell
