/*
 * Holds the program's serializer against msgpack-cxx on random records. For each record type and
 * seed, a sample is encoded by both sides, the bytes are compared, and each side then reads what
 * the other wrote. Agreement in all three shows more than a round trip would, since a writer and a
 * reader can share the same mistake.
 */
#include "records/Rival.h"

#include <gmock/gmock.h>

#include "records/Samples.h"

namespace VEY::Brackwell::Testing {
namespace {

template <class R>
void ExpectAgreement() {
    // Names the record type in a failure, which would otherwise look alike for all of them.
    SCOPED_TRACE(testing::internal::GetTypeName<R>());
    for (unsigned seed = 0; seed < 40; ++seed) {
        const R record = Samples(seed).Make<R>();
        const Bytes ours = Encode(record);
        const msgpack::sbuffer theirs = Rival::Encode(record);
        const std::string_view theirText(theirs.data(), theirs.size());
        // A failed ASSERT leaves this function only, so one bad seed ends its own type and the
        // fold goes on to the next.
        ASSERT_TRUE(AsText(ours) == theirText && Decode<R>(AsBytes(theirText)) == record &&
                    Rival::Decode<R>(ours) == record)
            << "seed " << seed;
    }
}

template <class... Records>
void ExpectAgreementOnEach() {
    (ExpectAgreement<Records>(), ...);
}

TEST(Rival, WritesAndReadsTheSameBytesForEveryRecord) {
    // A record type is compared only if it is named here, so a new one has to be added by hand.
    ExpectAgreementOnEach<
        GameRewardData, EventTriggerData, GameEventData, LoadedFeatureData2, LoadedCardData2,
        LoadedLocationData2, SoundSequenceData, SoundCompositionData, GameOverlayData, EpisodeData, Unlock,
        LoadedObjectiveData2, LoadedMainLocationData2, MainEpisodeData2, MapLayoutPositionData2,
        MapLayoutData2, LoadedBoostData2, MainApplicationData2, ShopItem, CollectionLD, AppInitData,
        FeedbackData, NewsData, TipData, IntroData, BoostData, Announcement, FriendData, UserState,
        LocationProgress, CollectionProgress, LocationsState, DeviceData, AppStartData, AppStartResponse,
        BuyItemData, BuyItemResponse, BoughtCoinsData, BoughtCoinsResponse, LocationInfoRequest,
        LocationFriendData, LocationInfoData, VeyLogData, ReportErrorData, LocationProgressSync, SyncData,
        ClientRequestData, Product, FBAppInitResponse, BoostLoadedData, ABuyItemResponse,
        EpisodeUnlockResponse, FireflyAddResponse, ItemSpentResponse, LocationCompleteResponse,
        LocationStartResponse, OrderNewResponse, OrderVerifyResponse, RewardClaimResponse>();
}

}  // namespace
}  // namespace VEY::Brackwell::Testing
