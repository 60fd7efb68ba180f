/*
 * Sends the player's unsent progress to the server and folds the answer back into the live saves.
 * SyncProgress raises flags and starts a single routine, which repeats Synchronise while another
 * round is wanted. Each Exchange notes how things stand, sends a request built by GetSyncData,
 * waits, and passes an accepted reply to UpdateProgressFromSyncData. Play goes on during the wait,
 * so that note is what separates later gains from what was sent. LoadSyncData has to run at a
 * change of player, because its count of loads is how an outdated reply is recognised.
 */
#include "progress/online/SyncManager.h"

#include "BuildSettings.h"
#include "app/GameControllerScript.h"
#include "app/Stopwatch.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/LogRing.h"
#include "progress/ProgressLoader.h"
#include "progress/online/AccountSwitch.h"
#include "progress/online/AppStartHandshake.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "progress/online/SyncMerge.h"
#include "progress/saves/SaveFile.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SyncManager);

namespace {

constexpr SaveFile kSyncFile("SyncData.bin", BuildSettings::kSyncSalt);
constexpr std::chrono::hours kFriendsInterval{1};

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

/// For a moment after a sign-in, the token is one player's and the loaded saves are still another's.
bool IsLoadedPlayerSignedIn() {
    const FacebookManager& social = *FacebookManager::Inst;
    return social.IsLoggedIn() && Controller().IsOnlineUser() &&
           Controller().UserState->FBUserId == social.UserId;
}

// Changes memory only; both callers go on to save.
void DropOfflineIdentity() {
    Controller().UserState->OfflineUserId = 0;
    Controller().UserState->OfflineUserIdKey = {};
}

/// `request` with another player's progress, and with their coins and the identity that vouches for those.
SyncData Bringing(SyncData request, const std::optional<LocationsState>& locations,
                  const std::optional<UserState>& user) {
    // Progress is merged, but the coins below replace those in the request: with 50 in the request
    // and 30 in the other save, 30 is sent.
    if (locations) AddProgress(request, *locations);
    if (user) {
        request.CoinsOwned = user->CoinsOwned;
        request.OfflineUserId = user->OfflineUserId;
        request.OfflineUserIdKey = user->OfflineUserIdKey;
    }
    return request;
}

/// The token goes into this copy alone, so it cannot reach the sync file.
Bytes SerializeSyncData(SyncData request) {
    const Stopwatch stopwatch;
    request.FBAccessToken = FacebookManager::Inst->GetAccessTokenString();
    Bytes bytes = EncodeEnveloped(request);
    Api::Log("SerializeSyncData() Compressed MessagePackSerializer to dataArray in: {} ms, length: {}",
             stopwatch.Milliseconds(), bytes.size());
    return bytes;
}

void HandleTransportError(const ServerRequest& request) {
    if (request.IsServerFault()) {
        Api::LogError("SyncProgressCourutine() Internal server Error: {}", request.Error());
    } else {
        Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
    }
    Api::LogWarning("SyncProgressCourutine() WWW error: {}", request.Error());
}

void HandleTextReply(const ServerRequest& request) {
    Api::LogError("SyncProgressCourutine() unsuccessful, recieved text message: {}", request.Excerpt());
    // The token is renewed but this exchange is not repeated. A text reply yields no record, so
    // the outcome stays Failed and the delta is kept for a later sync.
    if (request.Says("Invalid facebook token")) FacebookManager::Inst->RefreshFbToken();
}

/// Nothing when the exchange has failed, which has been dealt with by then.
std::optional<SyncData> DeserializeIncomingFile(const ServerRequest& request) {
    std::optional<SyncData> reply;
    if (request.Failed()) {
        HandleTransportError(request);
        return reply;
    }
    Api::LogDebug("SyncProgressCourutine() WWW success");
    Api::LogDebug("SyncProgressCourutine() www.responseHeaders: {}", request.ContentType());
    // Comes before the body is looked at, so that a maintenance reply is neither logged as an
    // error text nor decoded as a record.
    if (Api::WWWVerifyMaintenance(request, /*showWindow=*/false)) {
        Api::LogDebug("SyncProgressCourutine() the delta waits for the end of the maintenance");
    } else if (request.IsText()) {
        HandleTextReply(request);
    } else {
        // The reply can stay empty here for two reasons, a payload withheld by the hash check or
        // bytes that do not decode, and both end in the warning below.
        if (const auto payload = Api::GetWWWIncomingFileHashed(request))
            reply = DecodeReply<SyncData>(*payload);
        if (!reply) Api::LogWarning("SyncProgressCourutine() No sync data??");
    }
    return reply;
}

// These are long to build, so they are written only when they would be printed.
bool IsDebugPrinted() {
    return LogRing::Current().consoleLevel >= LogLevel::Debug;
}

std::string Summary(const SyncData& data) {
    return fmt::format(
        "LocationsProgressSync.Count: {}, CollectionsProgress.Count: {}, UnlockEpisodeDate: {}, "
        "LastCompletedLocationId: {}, LastUnlockedEpisodeId: {}, FBUserId: {}, Friends: {}",
        data.LocationsProgressSync.size(), data.CollectionsProgress.size(), ToString(data.UnlockEpisodeDate),
        data.LastCompletedLocationId, data.LastUnlockedEpisodeId, data.FBUserId,
        data.Friends.IsAbsent() ? "null" : std::to_string(data.Friends.size()));
}

void LogSyncData(const SyncData& request) {
    // The short line still goes to the log when debug output is not printed; only the building of
    // the list of ids is spared.
    if (!IsDebugPrinted()) return Api::LogDebug("Sending locations: ");
    Api::Log("SyncData:: {}", Summary(request));
    std::string locations;
    for (const auto& [id, progress] : request.LocationsProgressSync) locations += fmt::format("{}, ", id);
    Api::LogDebug("Sending locations: {}", locations);
}

void LogServerSyncData(const SyncData& reply, int syncCount) {
    Api::LogDebug("UpdateProgressFromSyncData()");
    if (!IsDebugPrinted()) return;
    Api::Log("UpdateProgressFromSyncData() serverSyncData:: SyncCountThisSession: {}, {}", syncCount,
             Summary(reply));
}

void PlaceFriends(const SyncData& reply) {
    // An absent table means that there is no news, so the map is not redrawn either.
    if (reply.Friends.IsAbsent()) return;
    for (const auto& [id, news] : reply.Friends) {
        FriendData* known = FacebookManager::Inst->Friends.Find(id);
        // Only friends already in the Facebook list are updated. An unknown id adds nobody, and a
        // nil record leaves the old location in place.
        if (known && !news.IsNil) known->LastCompletedLocationId = news.LastCompletedLocationId;
    }
    if (const Ref<MapScript> map = Screens::ShownMap()) map->RefreshFriendsOnMap();
}

}  // namespace

void SyncManager::OnCreate() {
    // The first instance stays the shared one; a later one does not replace it.
    if (!Inst) Inst = this;
}

LocationProgressSync& SyncManager::GetLocationProgressSync(int locationId) {
    // The table's keys are 16 bits wide, so an id must fit them: 40000 would turn into -25536 and
    // reach another entry.
    const auto id = static_cast<std::int16_t>(locationId);
    LocationProgressSync& entry = SyncData.LocationsProgressSync[id];
    entry.LocationId = id;
    return entry;
}

void SyncManager::SetCollectionProgress(int collectionId, const CollectionProgress& collectionProgress) {
    SyncData.CollectionsProgress[static_cast<std::int16_t>(collectionId)] = collectionProgress;
}

bool SyncManager::SaveSyncData() {
    try {
        // If no user state is loaded, value() throws inside the try, so that case is handled like
        // a file error.
        kSyncFile.Write(Controller().UserState.value().FBUserId, SyncData);
    } catch (const std::exception& error) {
        ProgressLoader::Inst->HandleFileException("SaveSyncData", error);
        return false;
    }
    Api::LogDebug("SaveSyncData() done");
    return true;
}

void SyncManager::LoadSyncData(std::int64_t userId) {
    // Exchange compares this count with the one it noted before sending. Loading even the same
    // player again therefore makes a reply on its way count as outdated.
    ++playersLoaded_;
    SyncCountThisSession = 0;
    LastFriendsSyncDate = kMinDate;
    // Emptied before the file is read, so that a missing, edited or unreadable file leaves an
    // empty delta instead of the previous player's.
    SyncData = {};
    const Stopwatch stopwatch;
    try {
        if (auto saved = kSyncFile.Read<Brackwell::SyncData>(userId)) SyncData = std::move(*saved);
        Api::LogDebug("LoadSyncData loaded in {} ms", stopwatch.Milliseconds());
    } catch (const InvalidHashError&) {
        Api::LogWarning("Hash is invalid, syncdata file was edited!");
    } catch (const std::exception& error) {
        EventLogger::Inst->LogException("ProgressLoader.LoadSyncData()", error);
    }
    const auto isNil = [](int, const auto& entry) { return entry.IsNil; };
    // GetSyncData fills in each entry it finds without looking at IsNil, so nil entries have to be
    // gone by then.
    SyncData.LocationsProgressSync.EraseIf(isNil);
    SyncData.CollectionsProgress.EraseIf(isNil);
}

void SyncManager::SaveOrSyncData(bool initUserAfterSync) {
    Api::LogDebug("SaveOrSyncData() initUserAfterSync: {}", Api::Flag(initUserAfterSync));
    // Also for a player who is signed in, whose request may have long to wait.
    SaveSyncData();
    if (FacebookManager::Inst->IsLoggedIn()) return SyncProgress(initUserAfterSync);
    // A signed-out player has no reply to wait for, so InitUser runs at once. For a signed-in one
    // it follows an applied reply.
    if (initUserAfterSync) Controller().InitUser();
}

void SyncManager::SyncProgress(bool initUserAfterSync) {
    const bool loggedIn = FacebookManager::Inst->IsLoggedIn();
    Api::LogDebug("SyncProgress() IsLoggedIn: {}, initUserAfterSync: {}", Api::Flag(loggedIn),
                  Api::Flag(initUserAfterSync));
    if (!loggedIn) {
        Api::Log("SyncProgress() canceled, user is not logged in to facebook.");
        if (initUserAfterSync) Controller().InitUser();
        return;
    }
    // Flags carry the wish, so calls made during an exchange merge: three of them cause one more
    // round, and a single true initUserAfterSync among them is enough for that round.
    syncWanted_ = true;
    initUserWanted_ |= initUserAfterSync;
    if (!IsSyncing()) syncing_ = Run(SyncProgressCourutine());
}

Routine SyncManager::SyncProgressCourutine() {
    // The flags are not consumed until the handshake has succeeded, so calls made during this wait
    // join the first round.
    if (Controller().AppStartSuccess != AppStartSuccess::Successful) {
        Api::Log("SyncProgressCourutine() AppStartSuccess: {}, waiting for completion...",
                 NameOf(Controller().AppStartSuccess));
        co_await Until([] { return Controller().AppStartSuccess == AppStartSuccess::Successful; });
    }
    while (std::exchange(syncWanted_, false)) co_await Synchronise(std::exchange(initUserWanted_, false));
    Api::LogDebug("SyncProgressCourutine() done");
}

Routine SyncManager::Synchronise(bool initUserAfterSync) {
    Outcome outcome = Outcome::Failed;
    co_await Exchange(GetSyncData(), outcome);
    // A refused identity is cleared and saved before GetSyncData builds the second request, which
    // therefore goes out without it and includes what was played meanwhile. There is one retry; a
    // second refusal ends the round.
    if (outcome == Outcome::IdentityRefused) {
        DropOfflineIdentity();
        ProgressLoader::Inst->SaveUserState();
        co_await Exchange(GetSyncData(), outcome);
    }
    if (outcome == Outcome::Applied) {
        // Comes before InitUser, so that the anonymous progress, if the server takes it, is
        // already in the live saves by then.
        co_await TakeOverAnonymousSaves();
        if (initUserAfterSync) Controller().InitUser();
    } else if (syncWanted_) {
        // A round that was not applied hands its wish for InitUser to the next one, if one has
        // been asked for by now.
        initUserWanted_ |= initUserAfterSync;
    }
}

// In a request of their own, since one request can bring only one offline player's coins.
Routine SyncManager::TakeOverAnonymousSaves() {
    // The flag is not tied to a player and holds as long as this object does. With no anonymous
    // files it stays down, so each later applied sync looks for them again.
    if (anonymousSavesTaken_) co_return;
    const std::optional<UserState> user = ProgressLoader::Inst->PeekUserState(kAnonymousUser);
    const std::optional<LocationsState> locations = ProgressLoader::Inst->PeekLocationsState(kAnonymousUser);
    if (!user && !locations) co_return;

    Outcome outcome = Outcome::Failed;
    // Brings the anonymous progress together with its coins and identity. If the server refuses
    // that identity, the second exchange brings the progress alone, along with the signed-in
    // player's own coins.
    co_await Exchange(Bringing(GetSyncData(), locations, user), outcome);
    if (outcome == Outcome::IdentityRefused)
        co_await Exchange(Bringing(GetSyncData(), locations, std::nullopt), outcome);
    // After a failure this stays false, and the next applied sync tries again.
    anonymousSavesTaken_ = outcome == Outcome::Applied;
    // A file that could not be read may hold more.
    if (anonymousSavesTaken_ && user && locations) AccountSwitch::RemoveAnonymousSaves();
}

Routine SyncManager::Exchange(Brackwell::SyncData request, Outcome& outcome) {
    // Callers reuse one variable for their second try, so an IdentityRefused left from the first
    // must not survive the early returns below.
    outcome = Outcome::Failed;
    if (!IsLoadedPlayerSignedIn()) co_return;
    const int player = playersLoaded_;
    // Holds the stored delta and not the request. GetSyncData writes scores into its own copy, and
    // Bringing may add another save's results, so a comparison with the request would show changes
    // that the player never made.
    const SyncStart start{.delta = SyncData,
                          .locations = Controller().LocationsState.value(),
                          .coins = Controller().GetCoins()};
    // The date moves on only if this request carries friends, and it is stored only when the reply
    // is applied, so after a failure they are still due.
    const DateTime friendsSentAt = request.Friends.IsAbsent() ? LastFriendsSyncDate : Api::UtcNow();
    // Written before the wait, so that the delta is on disk if the game is closed before the reply
    // comes.
    SaveSyncData();

    const ServerRequest sent =
        ServerRequest::Post("ProgressSync.ashx", SerializeSyncData(std::move(request)));
    Api::LogDebug("SyncProgressCourutine() ServerAddress: {}", sent.Address());
    co_await sent.Finished();

    std::optional<Brackwell::SyncData> reply = DeserializeIncomingFile(sent);
    if (!reply) co_return;
    // The count catches a change of player during the wait, and the id catches a reply that names
    // somebody else. The user state is read afresh here because it may have been replaced since
    // the request left.
    if (player != playersLoaded_ || reply->FBUserId != Controller().UserState->FBUserId) {
        Api::Log("SyncProgressCourutine() the reply is for another player, and is dropped");
        co_return;
    }
    LogServerSyncData(*reply, SyncCountThisSession);
    // Checked before anything is taken from the reply, so a refusal changes neither the delta nor
    // the saves, nor the count of syncs.
    if (reply->SyncError == SyncError::OfflineUserNotFoundOrInvalidKey) {
        Api::LogError("UpdateProgressFromSyncData() SyncError: OfflineUserNotFoundOrInvalidKey");
        outcome = Outcome::IdentityRefused;
        co_return;
    }
    outcome = Outcome::Applied;
    LastFriendsSyncDate = friendsSentAt;
    ++SyncCountThisSession;
    Api::LogDebug("SyncProgressCourutine() DataFromServer.Message: {}", reply->Message.c_str());
    UpdateProgressFromSyncData(std::move(*reply), start);
}

// Works on a copy of the delta and fills in standing, identity and coins from the live state, so
// the stored delta need not keep those up to date.
SyncData SyncManager::GetSyncData() const {
    const UserState& user = Controller().UserState.value();
    const LocationsState& locations = Controller().LocationsState.value();
    const FacebookManager& social = *FacebookManager::Inst;

    Brackwell::SyncData request = SyncData;
    request.UnlockEpisodeDate = locations.UnlockEpisodeDate;
    request.LastCompletedLocationId = locations.LastCompletedLocationId;
    request.LastUnlockedEpisodeId = locations.LastUnlockedEpisodeId;
    request.FBUserId = user.FBUserId;
    request.OfflineUserId = user.OfflineUserId;
    request.OfflineUserIdKey = user.OfflineUserIdKey;
    request.CoinsOwned = user.CoinsOwned;
    request.InstallDate = user.InstallDate;
    request.InstallSourceId = user.InstallSourceId;
    request.InstallSource = user.InstallSource;
    request.FirstName = social.FirstName;

    request.Friends = {};
    // Friends sent at 10:00 are left out at 10:59 and included again at 11:00. After LoadSyncData
    // the date is kMinDate, so they are due at once.
    if (Api::UtcNow() - LastFriendsSyncDate >= kFriendsInterval) request.Friends = social.Friends;
    // The count rises only with an applied reply, so after failures the next request still asks
    // for everything, whatever date the sync file holds.
    if (SyncCountThisSession == 0) {
        Api::LogDebug("This is first sync this session, getting all the data.");
        request.LastSyncDate = kMinDate;
        request.DeviceData = Api::GetDeviceData(false);
    }
    // The delta counts the plays, while the result sent with them is the best in the live save, or
    // zero if the location has none there.
    for (auto& [id, result] : request.LocationsProgressSync) {
        const LocationProgress* best = locations.LocationsProgress.Find(id);
        result.Score = best ? best->Score : 0;
        result.StarsCount = best ? best->StarsCount : std::uint8_t{0};
    }
    for (auto& [id, collection] : request.CollectionsProgress) {
        // A collection that is missing from the live save keeps the value stored in the delta.
        if (const CollectionProgress* current = locations.CollectionsProgress.Find(id)) collection = *current;
    }
    LogSyncData(request);
    return request;
}

void SyncManager::UpdateProgressFromSyncData(Brackwell::SyncData reply, const SyncStart& start) {
    if (reply.LastUnlockedEpisodeId == 0) {
        Api::LogError(
            "UpdateProgressFromSyncData() server returned LastUnlockedEpisodeId: 0, this is wrong. Setting "
            "it to 1.");
        reply.LastUnlockedEpisodeId = 1;
    }
    // Plays made during the wait stay behind: with 3 attempts now and 2 when the request left, 1
    // remains. UnsentPart returns a record without a sync date, so the date has to be set after
    // it.
    SyncData = UnsentPart(SyncData, start.delta);
    SyncData.LastSyncDate = reply.LastSyncDate;

    GameControllerScript& game = Controller();
    // Read before TakeServerProgress can overwrite it, because OnProgressSyncCompleted is given
    // the old value.
    const int unlockedBefore = game.LocationsState->LastUnlockedEpisodeId;
    TakeServerProgress(*game.LocationsState, start.locations, reply);
    // A claim that never reached the server, which has just said so.
    ProgressLoader::Inst->KeepPaidClaims();
    // Once a reply has been applied, later requests go out without the offline identity.
    DropOfflineIdentity();
    ++game.UserState->SuccessfulSyncCount;
    // With 100 coins at the start and 100 now, the server's balance is taken. With 80 now, the 80
    // stay and another round is asked for.
    if (game.GetCoins() == start.coins) {
        game.SetCoins(reply.CoinsOwned);
    } else {
        // A purchase has crossed this request, and only the server knows which of the balances is the later.
        syncWanted_ = true;
    }

    ProgressLoader::Inst->SaveProgress();
    SaveSyncData();
    PlaceFriends(reply);
    game.OnProgressSyncCompleted(unlockedBefore);
}

}  // namespace VEY::Brackwell
