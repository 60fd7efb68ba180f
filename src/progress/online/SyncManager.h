#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell {

struct SyncStart;

/// Keeps what the player has done since the server last answered and, for a player who is signed in,
/// exchanges it for the server's progress. One request is out at a time.
class SyncManager : public Component {
public:
    static inline Ref<SyncManager> Inst;

    /// Synchronises if the player is signed in, and otherwise only saves the delta.
    void SaveOrSyncData(bool initUserAfterSync);
    /// While a request is out, this causes one more after it.
    void SyncProgress(bool initUserAfterSync);
    /// Whether a request is out, or is waiting for the handshake.
    bool IsSyncing() const { return syncing_.IsRunning(); }

    /// The location's entry in the delta, which is added if it is missing.
    LocationProgressSync& GetLocationProgressSync(int locationId);
    void SetCollectionProgress(int collectionId, const CollectionProgress& collectionProgress);

    /// False if the delta did not reach the disk.
    bool SaveSyncData();
    /// Also starts that player's session afresh: a reply that is still on its way is not theirs.
    void LoadSyncData(std::int64_t userId);

    /// The delta. It never holds the access token.
    Brackwell::SyncData SyncData;
    DateTime LastFriendsSyncDate = kMinDate;
    /// The replies applied for this player in this run.
    int SyncCountThisSession = 0;

private:
    enum class Outcome { Failed, IdentityRefused, Applied };

    void OnCreate() override;
    Routine SyncProgressCourutine();
    Routine Synchronise(bool initUserAfterSync);
    Routine TakeOverAnonymousSaves();
    Routine Exchange(Brackwell::SyncData request, Outcome& outcome);
    Brackwell::SyncData GetSyncData() const;
    void UpdateProgressFromSyncData(Brackwell::SyncData reply, const SyncStart& start);

    RoutineHandle syncing_;
    bool syncWanted_ = false;
    bool initUserWanted_ = false;
    bool anonymousSavesTaken_ = false;
    int playersLoaded_ = 0;
};

}  // namespace VEY::Brackwell
