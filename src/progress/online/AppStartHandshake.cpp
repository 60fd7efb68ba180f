/*
 * Introduces the game to the server at start and repeats the request until one succeeds.
 * SendAppStart() waits until a user state is loaded and the install link is settled or has taken
 * too long, then posts the player's identity and device data. The reply may demand an update,
 * assign an offline identity and bring announcements, all of which go into the controller's user
 * state. HandleAnnouncements() then shows what is due and saves that state. The result of each try
 * is left in the controller's AppStartSuccess.
 */
#include "progress/online/AppStartHandshake.h"

#include <set>

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "platform/Device.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/ServerRequest.h"
#include "records/ServerRecords.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

using enum AppStartSuccess;

constexpr float kRetrySeconds = 120;
constexpr double kLongestLinkWaitSeconds = 8;
constexpr int kEarliestInstallYear = 2000;

// Throws if no state is loaded, which is why SendAppStartReady() checks for one before anything
// here runs.
UserState& User() {
    return GameControllerScript::Inst->UserState.value();
}

AppStartData Introduction() {
    UserState& user = User();
    // A year before 2000 is taken as a date that was never properly set: year 1 is replaced by
    // now, while 2000 itself passes. The correction goes into the user state, not just into the
    // request, so the next save keeps it.
    if (YearOf(user.InstallDate) < kEarliestInstallYear) {
        Api::LogError("SendAppStart() UserState.InstallDate.Year:{}", YearOf(user.InstallDate));
        user.InstallDate = Api::UtcNow();
    }
    return {.Version = std::string(AppConfig::Version()),
            .Language = Game::Services().device.language,
            .DeviceData = Api::GetDeviceData(true),
            .OfflineUserId = user.OfflineUserId,
            .OfflineUserIdKey = user.OfflineUserIdKey,
            .FBUserId = user.FBUserId,
            .InstallDate = user.InstallDate,
            .InstallSourceId = user.InstallSourceId,
            .InstallSource = user.InstallSource};
}

void DemandUpdate(const std::string& minVersion) {
    Api::LogWarning("SendAppStart() Version is no longer supported. Min version: {}, current version: {}",
                    minVersion, AppConfig::Version());
    const LangData& texts = LangResources::Data();
    GUIControllerScript::Inst->ShowInformationWindow(
        texts.UpdateClient_Caption, texts.UpdateClient_Text, OpenWindowMethod::OpenAfterLastWindowCloses,
        texts.UpdateClient_ButtonText, [] {
            Api::GotoStorePage();
            // This version can no longer play.
            GameControllerScript::Inst->QuitGame(Platform::Ending::CannotGoOn);
        });
}

// A signed-in player's offline identity is left alone. Otherwise the id and its key are replaced
// together. A reply without an id is fine if one is stored already: with 57 stored, 57 stays. It
// is an error only when both are 0.
void TakeOfflineIdentity(const AppStartResponse& reply) {
    UserState& user = User();
    if (user.FBUserId != 0) return;
    if (reply.OfflineUserId != 0) {
        user.OfflineUserId = reply.OfflineUserId;
        user.OfflineUserIdKey = reply.OfflineUserIdKey;
        EventLogger::SetAnalyticsUserProperty("UserId", std::to_string(user.OfflineUserId));
        EventLogger::SetAnalyticsUserProperty("OfflineUser", "1");
    } else if (user.OfflineUserId == 0) {
        Api::LogError(
            "SendAppStart() UserId == 0 and UserState.OfflineUserId == 0, but we didnt get any "
            "OfflineUserId!");
    }
}

void MergeAnnouncements(const AppStartResponse& reply) {
    Api::LogDebug("SendAppStart() recieved {} announcements, minVersion is: {}, ExtraMessage: {}",
                  reply.Announcements.size(), reply.MinVersion.c_str(), reply.ExtraMessage.c_str());
    // Each entry is copied, as the reply is const, and the copy is then changed and moved into the
    // user state.
    for (auto [id, announcement] : reply.Announcements) {
        if (announcement.IsNil) continue;
        // The count of showings kept on this device wins over the one in the reply. An
        // announcement seen twice out of three times stays at two when it is sent again, instead
        // of starting over.
        if (const Announcement* stored = User().Announcements.Find(id))
            announcement.SeenTimes = stored->SeenTimes;
        User().Announcements[id] = std::move(announcement);
    }
}

// A server fault leaves the connection status alone, since the server did answer. Any other
// failure marks the game as offline.
AppStartSuccess HandleTransportError(const ServerRequest& request) {
    if (request.IsServerFault()) {
        Api::LogError("SendAppStart() WWW error: {}", request.Error());
        return ServerError;
    }
    Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
    Api::LogWarning("SendAppStart() WWW error: {}", request.Error());
    return FailedConnection;
}

AppStartSuccess HandleReply(const ServerRequest& request) {
    Api::LogDebug("SendAppStart() WWW success");
    // Must come before decoding: the maintenance notice is a plain text, not a record, and would
    // otherwise end as a ServerError.
    if (Api::WWWVerifyMaintenance(request, /*showWindow=*/false)) {
        Api::LogWarning(
            "SendAppStart() Server is currently in maintenance, will try to send this request later.");
        return NotDoneYetMaintenance;
    }
    const std::optional<AppStartResponse> reply = DecodeReply<AppStartResponse>(request.Body());
    if (!reply) {
        Api::LogError("SendAppStart() No data recieved from server!");
        return ServerError;
    }
    // Does not end the handling. The identity and announcements are still taken and the outcome is
    // Successful, so an outdated version is not asked to update again by a retry.
    if (!reply->VersionAccepted) DemandUpdate(reply->MinVersion);
    TakeOfflineIdentity(*reply);
    MergeAnnouncements(*reply);
    return Successful;
}

/// The announcements shown since the game started. The handshake is tried again and again while the server
/// cannot be reached, and an announcement is for a start, not for each try.
struct AnnouncementsShown : Service {
    std::set<int> ids;
};

// A ShowTimes of 0 means no limit. With 3, a SeenTimes of 2 is still due and 3 is not. The end
// date is not checked here, because ShowDueAnnouncements() has removed expired entries by then.
bool IsDue(const Announcement& announcement, DateTime now) {
    return announcement.StartDate < now &&
           (announcement.ShowTimes == 0 || announcement.ShowTimes > announcement.SeenTimes);
}

void ShowDueAnnouncements() {
    const DateTime now = Api::UtcNow();
    auto& announcements = User().Announcements;
    announcements.MakePresent();
    announcements.EraseIf([now](int, const Announcement& each) { return each.IsNil || each.EndDate < now; });
    std::set<int>& shown = World::Use<AnnouncementsShown>().ids;
    for (auto& [id, announcement] : announcements) {
        // The id is noted as shown only after IsDue() agrees. In the other order, an announcement
        // whose start date is still ahead would be used up and could not appear at a later try.
        if (!IsDue(announcement, now) || !shown.insert(id).second) continue;
        GUIControllerScript::Inst->ShowInformationWindow(announcement.Caption, announcement.Text,
                                                         OpenWindowMethod::OpenAfterLastWindowCloses);
        // Stops at the largest 16-bit value, so the count cannot overflow for an announcement
        // without a limit.
        if (announcement.SeenTimes < std::numeric_limits<std::int16_t>::max()) ++announcement.SeenTimes;
    }
}

}  // namespace

// The value is used as an index, so the names must follow the enum's order from zero without gaps,
// and a new outcome needs its name here too.
std::string_view NameOf(AppStartSuccess outcome) {
    constexpr std::string_view kNames[] = {"NotDoneYet",   "FailedConnection",      "ServerError",
                                           "Successful",   "NotDoneYetMaintenance", "StartingApp",
                                           "WaitingJsInit"};
    return kNames[static_cast<int>(outcome)];
}

Routine AppStartHandshake::SendAppStart() {
    // A reference, so each assignment below is at once visible to whoever reads the controller's
    // field.
    AppStartSuccess& outcome = GameControllerScript::Inst->AppStartSuccess;
    while (true) {
        Api::Log("SendAppStart() Start");
        if (SendAppStartReady()) {
            Api::Log("SendAppStart() SendAppStartReady already true");
        } else {
            co_await Until(SendAppStartReady);
            Api::Log("SendAppStart() SendAppStartReady waiting done, continuing");
        }
        // Built anew for each try, so a retry sends what the user state holds by then.
        const ServerRequest request = ServerRequest::Post("AppStart2.ashx", Encode(Introduction()));
        Api::LogDebug("SendAppStart() data serialized, sending to Url: {}", request.Address());
        co_await request.Finished();

        outcome = request.Failed() ? HandleTransportError(request) : HandleReply(request);
        // Without a connection the announcements stored earlier are still shown. A maintenance
        // notice or an unreadable reply shows none, and the next try follows after two minutes.
        if (request.Failed() || outcome == Successful) HandleAnnouncements();
        if (outcome == Successful) break;

        Api::Log("SendAppStart() Failed with AppStartSuccess: {}, will retry again later", NameOf(outcome));
        co_await Seconds(kRetrySeconds);
    }
    Api::Log("SendAppStart() Done");
}

// The time limit covers only the link, never a missing user state. With a state loaded and the
// link pending, 5 seconds means wait and 8.1 means go on without it.
bool AppStartHandshake::SendAppStartReady() {
    if (!GameControllerScript::Inst->UserState) return false;
    // The link tells where a new player came from.
    if (FacebookManager::Inst->IsDeferredLinkDone) return true;
    if (Time::RealNow() <= kLongestLinkWaitSeconds) return false;
    Api::LogWarning("SendAppStartReady() 8 sec passed and deferredLink is not done, starting AppStart");
    return true;
}

void AppStartHandshake::HandleAnnouncements() {
    Api::LogDebug("HandleAnnouncements() Handling announcements");
    try {
        ShowDueAnnouncements();
    } catch (const std::exception& failure) {
        Api::LogError("HandleAnnouncements() exception occured durning handling announcements: {}",
                      failure.what());
    }
    // Outside the try block, so a failure while showing does not cost the save. It also keeps the
    // offline identity and the merged announcements from the reply.
    ProgressLoader::Inst->SaveUserState();
}

}  // namespace VEY::Brackwell
