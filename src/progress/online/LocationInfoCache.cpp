/*
 * Keeps the location data received from the server, so that a location is asked for again only
 * after a refresh, a failure or a Clear. Get answers from the dictionary at once or returns null
 * and starts a request for an online user. The reply passes through ReadReply and then reaches the
 * open sidebars, through Store when there is data and through TellUnavailable when there is none.
 * A count of the clearings ties each request to the cache contents it was made for.
 */
#include "progress/online/LocationInfoCache.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "progress/Api.h"
#include "progress/online/ServerRequest.h"
#include "ui/windows/social/TopFriendsSidebarScript.h"

namespace VEY::Brackwell {
namespace {

/// Nothing when the request has failed, which has been dealt with by then.
std::optional<LocationInfoData> ReadReply(const ServerRequest& request) {
    // Tested before the general failure, because a server that answers with a fault is not a lost
    // connection and must not set the status to Offline.
    if (request.IsServerFault()) {
        Api::LogError("LoadLocationInfoData() WWW error: {}", request.Error());
        return std::nullopt;
    }
    if (request.Failed()) {
        Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
        Api::LogWarning("LoadLocationInfoData() WWW error: {}", request.Error());
        return std::nullopt;
    }
    Api::Log("LocationInfoRequest() WWW success");
    // A text in place of data is a message from the server. Maintenance is expected and not logged
    // as an error here, but any other text is.
    if (request.IsText()) {
        if (!Api::WWWVerifyMaintenance(request, /*showWindow=*/false))
            Api::LogError("LocationInfoRequest() unsuccessful, recieved text message: {}", request.Excerpt());
        return std::nullopt;
    }
    std::optional<LocationInfoData> info = DecodeReply<LocationInfoData>(request.Body());
    if (!info) Api::LogError("LocationInfoRequest() No data recieved from server!");
    return info;
}

}  // namespace

LocationInfoData* GameAssetsScript::GetLocationInfoData(int locationId, bool forceRefresh) {
    return World::Use<LocationInfoCache>().Get(locationId, forceRefresh);
}

// Null means "not now". For an online user the sidebars hear the result later, but for others no
// request starts and no call follows. Do not keep the pointer: a forced refresh or Clear removes
// the entry it leads to.
LocationInfoData* LocationInfoCache::Get(int locationId, bool forceRefresh) {
    // Erasing first makes the lookup below miss, so a forced refresh returns null even if data was
    // held a moment ago.
    if (forceRefresh) LocationInfoDictionary.erase(locationId);
    if (const auto cached = LocationInfoDictionary.find(locationId); cached != LocationInfoDictionary.end())
        return &cached->second;

    if (GameControllerScript::Inst->IsOnlineUser()) {
        GameControllerScript::Inst->StartCourutineMB(LoadLocationInfoData(locationId));
    } else {
        Api::LogDebug("GetLocationInfoData() cant load, FBUserId == 0");
    }
    return nullptr;
}

void LocationInfoCache::Clear() {
    LocationInfoDictionary.clear();
    // Requests already under way cannot be found in the dictionary. They notice the clearing by
    // this number.
    ++timesCleared_;
}

Routine LocationInfoCache::LoadLocationInfoData(int locationId) {
    Api::Log("LoadLocationInfoData() Start locationId: {}", locationId);
    // Remembered before the wait. If it is 2 here and Clear raises the count to 3 meanwhile, the
    // late reply is dropped: it is neither stored nor told to the sidebars.
    const int askedAt = timesCleared_;
    const LocationInfoRequest question{.FBUserId = GameControllerScript::Inst->UserState->FBUserId,
                                       .LocationId = static_cast<std::int16_t>(locationId)};
    const ServerRequest request = ServerRequest::Post("GetLocationInfo.ashx", Encode(question));
    Api::LogDebug("LoadLocationInfoData() data serialized, sending to Url: {}", request.Address());
    co_await request.Finished();

    // Read before the count is compared, so connection trouble is still logged and the status
    // updated for a reply that is then dropped.
    std::optional<LocationInfoData> info = ReadReply(request);
    if (askedAt != timesCleared_) co_return;
    if (!info) co_return TellUnavailable(locationId);
    Store(std::move(*info));
}

// Nothing is kept, so the next sidebar for the location asks again.
void LocationInfoCache::TellUnavailable(int locationId) {
    for (const Ref<TopFriendsSidebarScript>& sidebar : TopFriendsSidebarScript::AllShown())
        sidebar->OnLocationInfoDataUnavailable(locationId);
}

void LocationInfoCache::Store(LocationInfoData info) {
    // Rows marked IsNil are removed here, once, so readers of the cache do not meet them.
    std::erase_if(info.TopFriendsData, [](const LocationFriendData& row) { return row.IsNil; });
    // Copied before the move, since info must not be relied on afterwards. The key is the location
    // named in the reply.
    const int locationId = info.LocationId;
    LocationInfoDictionary[locationId] = std::move(info);
    // Told only after the entry is in place, so a sidebar that calls Get in response finds it and
    // starts no new request.
    for (const Ref<TopFriendsSidebarScript>& sidebar : TopFriendsSidebarScript::AllShown())
        sidebar->OnLocationInfoDataLoaded(locationId);
}

}  // namespace VEY::Brackwell
