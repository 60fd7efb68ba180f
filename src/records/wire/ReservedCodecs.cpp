/*
 * Applies the registration macro to one record type per line, so a codec is registered here by
 * adding a line; the bodies come from the macro, not from this code.
 */
#include "records/ReservedRecords.h"
#include "records/wire/Registry.h"

namespace VEY::Brackwell {

BRACKWELL_REGISTER(ClientRequestData);
BRACKWELL_REGISTER(Product);
BRACKWELL_REGISTER(FBAppInitResponse);
BRACKWELL_REGISTER(BoostLoadedData);
BRACKWELL_REGISTER(ABuyItemResponse);
BRACKWELL_REGISTER(EpisodeUnlockResponse);
BRACKWELL_REGISTER(FireflyAddResponse);
BRACKWELL_REGISTER(ItemSpentResponse);
BRACKWELL_REGISTER(LocationCompleteResponse);
BRACKWELL_REGISTER(LocationStartResponse);
BRACKWELL_REGISTER(OrderNewResponse);
BRACKWELL_REGISTER(OrderVerifyResponse);
BRACKWELL_REGISTER(RewardClaimResponse);

}  // namespace VEY::Brackwell
