/*
 * Prepares a purchase: checks who the player is, lets a sync finish, and explains why no id was
 * assigned. The sync routines wait frame by frame up to a limit, so reaching their end does not
 * prove that the server answered.
 */
#include "progress/shop/Buyer.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/online/AppStartHandshake.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/SyncManager.h"

namespace VEY::Brackwell {

namespace {

constexpr double kLongestSyncWait = 8;

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

// Ends quietly at the deadline too, so callers must check the outcome for themselves.
Routine WhileSyncing() {
    const double deadline = Time::Now() + kLongestSyncWait;
    while (SyncManager::Inst->IsSyncing() && Time::Now() < deadline) co_await NextFrame();
}

}  // namespace

bool Buyer::IsSignedIn() {
    const FacebookManager& social = *FacebookManager::Inst;
    return Controller().IsOnlineUser() && social.IsLoggedIn() &&
           social.UserId == Controller().UserState->FBUserId && !social.GetAccessTokenString().empty();
}

bool Buyer::HasOfflineId() {
    return Controller().UserState && Controller().UserState->OfflineUserId != 0;
}

// An online player who still carries an offline id counts as having coins to sync.
bool Buyer::HasUnsyncedCoins() {
    return Controller().IsOnlineUser() && HasOfflineId();
}

Routine Buyer::AwaitSync() {
    // A sync that is already running is waited for, not started twice.
    if (HasUnsyncedCoins() && !SyncManager::Inst->IsSyncing()) SyncManager::Inst->SyncProgress(false);
    co_await WhileSyncing();
}

// The flag is written after the wait, so the caller's variable must outlive the routine.
Routine Buyer::AskBalance(bool& heard) {
    SyncManager& sync = *SyncManager::Inst;
    const int repliesBefore = sync.SyncCountThisSession;
    sync.SyncProgress(false);
    co_await WhileSyncing();
    // Only a reply raises the count: 4 before and 5 after means heard, while a timeout leaves 4
    // and gives false.
    heard = sync.SyncCountThisSession > repliesBefore;
}

void Buyer::ReportMissingId(std::string_view source, const std::string& offlineCaption,
                            const std::string& caption, const std::string& text) {
    const AppStartSuccess handshake = Controller().AppStartSuccess;
    const std::string entry =
        fmt::format("{}() Both UserId and TempUserId is not assigned! Cant buy product. AppStartSuccess: {}",
                    source, NameOf(handshake));
    switch (handshake) {
        case AppStartSuccess::FailedConnection:
            Screens::Tell(offlineCaption, LangResources::Data().ConnectionIssue_Text);
            return Api::LogWarning("{}", entry);
        case AppStartSuccess::NotDoneYet:
        case AppStartSuccess::ServerError:
        case AppStartSuccess::Successful: Screens::Tell(caption, text); return Api::LogError("{}", entry);
        // Any other handshake result is neither shown nor logged.
        default: return;
    }
}

}  // namespace VEY::Brackwell
