/*
 * Instantiates Encode and Decode for the player's state and for the records exchanged with the
 * server, so that their formatters are compiled here.
 */
#include "records/PlayerRecords.h"
#include "records/ServerRecords.h"
#include "records/SyncRecords.h"
#include "records/wire/Registry.h"

namespace VEY::Brackwell {

BRACKWELL_REGISTER(BoostData);
BRACKWELL_REGISTER(Announcement);
BRACKWELL_REGISTER(FriendData);
BRACKWELL_REGISTER(UserState);
BRACKWELL_REGISTER(LocationProgress);
BRACKWELL_REGISTER(CollectionProgress);
BRACKWELL_REGISTER(LocationsState);

// SyncData reaches this record's formatter through its map without this line, which adds Encode
// and Decode for the record on its own.
BRACKWELL_REGISTER(LocationProgressSync);
BRACKWELL_REGISTER(SyncData);

BRACKWELL_REGISTER(DeviceData);
BRACKWELL_REGISTER(AppStartData);
BRACKWELL_REGISTER(AppStartResponse);
BRACKWELL_REGISTER(BuyItemData);
BRACKWELL_REGISTER(KeptOrders);
BRACKWELL_REGISTER(BuyItemResponse);
BRACKWELL_REGISTER(BoughtCoinsData);
BRACKWELL_REGISTER(BoughtCoinsResponse);
BRACKWELL_REGISTER(LocationInfoRequest);
BRACKWELL_REGISTER(LocationFriendData);
BRACKWELL_REGISTER(LocationInfoData);
BRACKWELL_REGISTER(VeyLogData);
BRACKWELL_REGISTER(ReportErrorData);

}  // namespace VEY::Brackwell
