// What `FacebookManager` reads from the social network: the player, their friends, and the install link.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "platform/Analytics.h"
#include "platform/SignIn.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/AccountSwitch.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/SyncManager.h"
#include "ui/map/MapScript.h"
#include "ui/windows/social/TopFriendsSidebarScript.h"

namespace VEY::Brackwell {
namespace {

// Shared by the readings of a whole run, as getUserInfoRetries is not set back between them. If
// nothing answers, the first reading makes six queries with 20 seconds of pauses, and a later one
// makes a single query.
constexpr int kUserInfoRetries = 5;
constexpr float kUserInfoRetrySeconds = 4;
// These come on top of the first try: four fetches for a picture, with 9 seconds of pauses between
// them.
constexpr int kPictureRetries = 3;
constexpr float kPictureRetrySeconds = 3;
/// A link that is opened later than this is not what brought the player.
constexpr std::chrono::hours kInstallLinkLife{1};

// The whole text must be a number that fits 64 bits. "42" gives 42 and "-5" gives -5, while "42a",
// " 42", an empty text and an overflowing number give nothing.
std::optional<std::int64_t> ParseId(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
    return error == std::errc() && end == text.end() ? std::optional(id) : std::nullopt;
}

/// The values that `link` has under this name, in any case, joined by commas.
std::string QueryValue(std::string_view link, std::string_view name) {
    // The unsigned parameter matters: std::tolower is undefined for negative values, which a plain
    // char beyond ASCII can have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Being optional, it tells "no match yet" from a first value that is empty. The values "" and
    // "x" therefore give ",x".
    std::optional<std::string> joined;
    for (const auto& [key, value] : Api::ParseQueryString(link)) {
        // SourceId with 1 and sourceid with 2 give "1,2", which ParseId later refuses as a number.
        if (std::ranges::equal(key, name, {}, lower, lower)) joined = joined ? *joined + ',' + value : value;
    }
    return joined.value_or("");
}

// Each failed try leaves a warning. Only the last one, with retryCount 3, goes on to the final
// message, and that is an error only if the connection does not explain it.
void WarnOfPictureFailure(const std::string& error, int retryCount) {
    const bool connection = Api::IsConnectionProblem(error);
    if (connection) {
        Api::LogWarning("GetUserPictureCourutine() Connection Problem www.error: {}", error);
    } else {
        Api::LogWarning("GetUserPictureCourutine() www.error: {}, retryCount: {}", error, retryCount);
    }
    if (retryCount < kPictureRetries) return;
    if (connection || error.find("Unknown Error") != std::string::npos) {
        Api::LogWarning("GetUserPictureCourutine() Final try Connection Problem www.error: {}", error);
    } else {
        Api::LogError("GetUserPictureCourutine() Final try error www.error: {}", error);
    }
}

}  // namespace

// Settles which account is signed in before anything is asked about it. The id comes from the
// token, so analytics and the account switch have it even if the profile query fails later.
Routine FacebookManager::GetFBUserDataCourutine() {
    const std::string idText = GetAccessToken().value().userId;
    Api::Log("GetFBUserData() UserId: {}", idText);
    // The exchange stores the new id and yields the old one. For the same account the known names
    // and friends stay until a fresh profile arrives. For another they go at once, so they cannot
    // appear under the wrong id.
    if (const std::int64_t id = ParseId(idText).value(); std::exchange(UserId, id) != id) {
        FullName = FirstName = Email = "";
        Friends = {};
    }
    EventLogger::SetAnalyticsUserProperty("UserId", idText);
    EventLogger::SetAnalyticsUserProperty("OfflineUser", "0");
    Game::Services().analytics.SetUserId(idText);

    if (!GameControllerScript::Inst->UserState) {
        Api::LogWarning("GetFBUserDataCourutine() UserState not yet loaded, waiting...");
        // A resumed session can get here before the saves are loaded. The wait has no time limit,
        // and the account switch, the picture and the profile all come after it.
        co_await Until([] { return GameControllerScript::Inst->UserState.has_value(); });
    }
    // Or-ed in, not assigned: if a new login stops this reading before it has synchronised, a true
    // answer given here survives for the next reading.
    initUserAfterSync |= AccountSwitch::OnFBLoggedIn(UserId);
    // Called to start the download. The returned sprite is not needed.
    GetUserPicture(UserId);
    co_await GetUserInfo();
}

Routine FacebookManager::GetUserInfo() {
    Platform::Pending<Platform::SocialProfile> answer;
    while (true) {
        answer = Network().QueryProfile();
        co_await Until([&] { return answer.IsDone(); });
        Api::LogDebug("GetUserInfoCallback() retries: {}", getUserInfoRetries);
        // The order of the tests matters: a retry is spent only when there was an error. The loop
        // ends with a profile or with the budget used up.
        if (answer.Error().empty() || !SpendUserInfoRetry(answer.Error())) break;
        Api::LogDebug("GetUserInfoDelayedCourutine() retry: {}", getUserInfoRetries);
        co_await Seconds(kUserInfoRetrySeconds);
    }
    if (answer.Error().empty()) {
        // The session may have ended during the query. Leaving here also skips the sync, and
        // initUserAfterSync keeps its value for the next login.
        if (!IsLoggedIn()) {
            Api::LogDebug("GetUserInfoCallback() User cancelled login");
            co_return;
        }
        ReadProfile(answer.Value());
    }
    // Reached even when every query failed, since saving does not depend on the name or friends.
    // The exchange hands over the flag and clears it, so one account switch is passed on once.
    SyncManager::Inst->SaveOrSyncData(std::exchange(initUserAfterSync, false));
    Screens::RefreshMenuLoginButton();
}

bool FacebookManager::SpendUserInfoRetry(const std::string& error) {
    const bool connection = Api::IsConnectionProblem(error);
    if (connection) {
        Api::LogWarning("GetUserInfoCallback() connection problem: {}", error);
    } else {
        Api::LogWarning("GetUserInfoCallback() error result.Error: {}, getUserInfoRetries: {}", error,
                        getUserInfoRetries);
    }
    // With the counter at 0 to 4 a retry is granted and counted. At 5 it is refused, and the
    // failure is logged as final.
    if (getUserInfoRetries < kUserInfoRetries) {
        ++getUserInfoRetries;
        return true;
    }
    if (connection) {
        Api::LogWarning("GetUserInfoCallback() Final Try is connection problem result.Error: {}", error);
    } else {
        Api::LogError("GetUserInfoCallback() Final Try error result.Error: {}", error);
    }
    return false;
}

void FacebookManager::ReadProfile(const Platform::SocialProfile& profile) {
    FullName = profile.name.value_or("");
    if (profile.name) {
        // "Red Fox" gives "Red". Without a space, find returns npos and the whole name is taken.
        FirstName = FullName.substr(0, FullName.find(' '));
    } else {
        Api::LogWarning("ResultDictionary doenst contain Username!");
    }
    Email = profile.email.value_or("");
    // A profile without a friends list leaves Friends as they were.
    if (profile.friends) ReadFriends(profile);
}

void FacebookManager::ReadFriends(const Platform::SocialProfile& profile) {
    Friends.clear();
    for (const auto& [idText, name] : *profile.friends) {
        if (!idText || !name) {
            Api::LogError(
                "GetUserInfoCallback() friend dictionary does not contain required data. id: {}, name: {}",
                idText.has_value(), name.has_value());
            // An incomplete entry costs only itself, and the rest of the list is still read.
            continue;
        }
        const std::optional<std::int64_t> id = ParseId(*idText);
        // A malformed or repeated id ends the reading instead. The friends entered before it stay.
        if (!id || Friends.contains(*id))
            return Api::LogError("Error occured while parsing friends : the id {} is no number, or repeats",
                                 *idText);
        Friends[*id] = {.Id = *id, .Name = *name};
        GetUserPicture(*id);
    }
    Api::LogDebug("Succesfuly loaded {} friends.", Friends.size());
}

// Does not wait. An unknown picture is requested at most once at a time, and callers get the
// default until GetUserPictureCallback has stored the real one.
Sprite FacebookManager::GetUserPicture(std::int64_t userId) {
    if (const auto cached = UserPictures.find(userId); cached != UserPictures.end()) return cached->second;
    // The insertion stands last so that an id is marked as loading only if its routine really
    // starts. Marked too early, it would block later requests, as only the routine removes the
    // mark.
    if (userId > 0 && IsLoggedIn() && picturesLoading_.insert(userId).second)
        Run(GetUserPictureCourutine(userId));
    return UserPictureDefault;
}

Routine FacebookManager::GetUserPictureCourutine(std::int64_t userId) {
    for (int retryCount = 0; retryCount <= kPictureRetries; ++retryCount) {
        if (retryCount > 0) co_await Seconds(kPictureRetrySeconds);
        Api::LogDebug("GetUserPictureCourutine() userId:{}, retryCount: {}", userId, retryCount);
        const Platform::Pending<std::string> answer = Network().FetchPicture(userId);
        co_await Until([&] { return answer.IsDone(); });
        if (const Sprite picture = Sprite::Find(answer.Value())) {
            GetUserPictureCallback(userId, picture);
            break;
        }
        WarnOfPictureFailure(answer.Error(), retryCount);
    }
    // Removed after success and after the last failure alike. After a failure the next
    // GetUserPicture can therefore try again, while after a success the cache answers first.
    picturesLoading_.erase(userId);
}

void FacebookManager::GetUserPictureCallback(std::int64_t userId, const Sprite& picture) {
    // Stored before the checks below, so the picture is available to the next GetUserPicture even
    // if nobody is told now.
    UserPictures[userId] = picture;
    if (Friends.IsAbsent()) {
        return Api::LogWarning("GetUserPictureCallback() Friends == null but callback was called");
    }
    if (const Ref<MapScript> map = Screens::ShownMap()) {
        const FriendData* known = Friends.Find(userId);
        if (userId == UserId) map->RefreshUserPicture();
        // A friend whose LastCompletedLocationId is still 0 does not cause the friends on the map
        // to be redrawn.
        if (known && known->LastCompletedLocationId != 0) map->RefreshFriendsOnMap();
    }
    for (const Ref<TopFriendsSidebarScript>& sidebar : TopFriendsSidebarScript::AllShown())
        sidebar->OnUserPictureLoaded(userId, picture);
}

Routine FacebookManager::GetAppLink() {
    Api::LogDebug("GetAppLink()");
    const Platform::Pending<std::string> link = Network().FetchDeferredLink();
    co_await Until([&] { return link.IsDone(); });
    Api::Log("DeferredDeepLinkCallback()");
    // Set for a failed answer too: it means that the question is settled, not that a link was
    // found.
    IsDeferredLinkDone = true;
    if (link.Error().empty()) {
        DeferredDeepLinkCallback(link.Value());
    } else {
        Api::LogError("DeferredDeepLinkCallback() result == null");
    }
}

void FacebookManager::DeferredDeepLinkCallback(const std::string& link) {
    const std::string idText = QueryValue(link, "SourceId");
    const std::optional<std::int64_t> id = ParseId(idText);
    // A link without SourceId is normal and silently gives 0. A text such as "12x" also gives 0,
    // but is logged.
    if (!id && !idText.empty())
        Api::LogError("DeferredDeepLinkCallback() failed to parse SourceId: {}", idText);
    InstallSourceId = id.value_or(0);
    InstallSource = QueryValue(link, "InstallSource");
    Api::LogDebug("DeferredDeepLinkCallback() parsed InstallSourceId: {}, InstallSource: {}", InstallSourceId,
                  InstallSource);

    std::optional<UserState>& user = GameControllerScript::Inst->UserState;
    // At 59 minutes after InstallDate the source is still recorded, at 60 it is not. If the saves
    // are not loaded yet, this call leaves the values in the manager only.
    if (user && Api::UtcNow() - user->InstallDate < kInstallLinkLife) {
        // A source already saved wins over the link, so opening another link within the hour does
        // not change it.
        if (user->InstallSourceId == 0) user->InstallSourceId = InstallSourceId;
        if (user->InstallSource.empty() && !InstallSource.empty()) user->InstallSource = InstallSource;
    }
    Api::Log("DeferredDeepLinkCallback() Done");
}

}  // namespace VEY::Brackwell
