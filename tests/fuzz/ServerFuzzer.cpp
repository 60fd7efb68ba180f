/*
 * Feeds the server's endpoints with fuzzed requests and aborts when it fails, lets an unsigned
 * record through or leaves the player with an unusable state. The initializer writes one asset
 * folder that the whole process shares, while each input gets a Service of its own, with a sync of
 * the player before and after the request. The mutator now and then replaces the input with a
 * well-formed sample for one endpoint, so that the fuzzer also starts from payloads that get past
 * decoding.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BuildSettings.h"
#include "records/Samples.h"
#include "records/Serializer.h"
#include "server/Service.h"
#include "server/SmallShop.h"
#include "support/TempFolder.h"
#include "trust/Digest.h"
#include "trust/Vouchers.h"

// An input is one byte that picks the endpoint, then the payload. No fuzzer can forge a digest, so the
// payload is sent three times: as it is, signed, and signed with valid credentials put in.
namespace {

using namespace VEY;
using namespace VEY::Brackwell;
using namespace VEY::Brackwell::Server;

constexpr std::int64_t kPlayer = 1001;
constexpr DateTime kNow = MakeDate(2030, 1, 31);
constexpr unsigned kMutationsPerSample = 20;

// Dated one day after kNow, where the service's clock stands still, so the token does not depend
// on the day the fuzzer runs.
std::string Token() {
    return Trust::IssueToken({kPlayer, std::chrono::floor<std::chrono::days>(kNow) + std::chrono::days(1)});
}

Reply Post(Service& service, std::string_view path, ByteView payload) {
    return service.Handle({"POST", path, AsText(Trust::Sign(BuildSettings::kCommSecret, payload))});
}

// Whatever has come before, the player can still sync, and is answered with a state that the game can use.
void CheckPlayer(Service& service) {
    const Reply reply =
        Post(service, "/ProgressSync.ashx",
             Encode(SyncData{.FBUserId = kPlayer, .FBAccessToken = Token(), .CoinsOwned = 30}));
    // Neither value() is guarded: a reply that does not verify or holds no record throws, and that
    // ends the run as a crash.
    const SyncData state =
        DecodeEnveloped<SyncData>(Trust::Verify(BuildSettings::kCommSecret, AsBytes(reply.body)).value())
            .value();
    if (state.CoinsOwned < 0 || state.LastUnlockedEpisodeId < 1 || state.LastCompletedLocationId < 0)
        std::abort();
}

template <class R>
void Authorise(R& record) {
    // Chosen at compile time by the fields that R has, so a record without credentials passes
    // through unchanged.
    if constexpr (requires { record.FBAccessToken; }) {
        record.FBUserId = kPlayer;
        record.FBAccessToken = Token();
    }
    if constexpr (requires { record.PurchaseToken; }) {
        // The token is made from the record's own product and transaction, so the fuzzed values
        // stay and still match their receipt.
        record.ReceiptData = record.PurchaseToken =
            Trust::IssuePurchaseToken(ToString(record.ProductId), record.TransactionID);
    }
}

template <class R>
void SendRecord(Service& service, std::string_view path, ByteView payload) {
    if (service.Handle({"POST", path, AsText(payload)}).status != Status::Forbidden) std::abort();
    if (Post(service, path, payload).status != Status::Ok) return;
    // An Ok is taken to mean that the payload decoded, so an endpoint that accepts one without a
    // record ends the run here.
    R record = DecodeEnveloped<R>(payload).value();
    Authorise(record);
    // The second time meets the state that the first one left, such as a transaction that has been
    // handled before.
    for (int time = 0; time < 2; ++time) Post(service, path, Encode(record));
}

// Queries carry no digest and go out twice: once with the payload as the whole path, and once
// after the endpoint's own path, which ends in the question mark. The replies are not looked at;
// only a reported fault counts.
void SendQuery(Service& service, std::string_view path, ByteView payload) {
    service.Handle({"GET", AsText(payload)});
    service.Handle({"GET", std::string(path).append(AsText(payload))});
}

template <class R>
Bytes SampleRecord(unsigned seed) {
    return Encode(Testing::Samples(seed).Make<R>());
}

// Random amounts would hardly ever name something that is on sale.
Bytes SampleItem(unsigned seed) {
    return Encode(BuyItemData{
        .ItemType = ShopItemType(seed % 5), .BoostType = BoostType::Broom, .Amount = 1, .EpisodeId = 2});
}

Bytes SampleQuery(unsigned) {
    // The message is escaped twice: decoding %2520 once gives %20, not a space.
    const std::string query = "UserId=1001&UserToken=" + Token() + "&Message=a%2520b+c&Email=&Permission=1";
    return {query.begin(), query.end()};
}

// The first input byte, modulo the length, is an index into this table, so a new order or length
// changes where stored inputs go.
constexpr struct {
    std::string_view path;
    void (*send)(Service&, std::string_view path, ByteView payload);
    Bytes (*sample)(unsigned seed);
} kEndpoints[] = {
    {"/AppStart2.ashx", SendRecord<AppStartData>, SampleRecord<AppStartData>},
    {"/ProgressSync.ashx", SendRecord<SyncData>, SampleRecord<SyncData>},
    {"/GetLocationInfo.ashx", SendRecord<LocationInfoRequest>, SampleRecord<LocationInfoRequest>},
    {"/BuyItem.ashx", SendRecord<BuyItemData>, SampleItem},
    {"/BoughtCoins.ashx", SendRecord<BoughtCoinsData>, SampleRecord<BoughtCoinsData>},
    {"/ReportError.ashx", SendRecord<ReportErrorData>, SampleRecord<ReportErrorData>},
    {"/Feedback.ashx?", SendQuery, SampleQuery},
};

// No input may make the server fail: it serves, or it refuses.
void AbortOnFault(std::string_view fault) {
    std::fwrite(fault.data(), 1, fault.size(), stderr);
    std::abort();
}

const TempFolder kAssets;

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSmallShop(kAssets.Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A fresh service for each input keeps purchases and progress from leaking into the next, so a
    // failing input can be replayed alone.
    Service service(
        {.assetFolder = kAssets.Path(), .clock = [] { return kNow; }, .reportFault = AbortOnFault});
    CheckPlayer(service);
    const auto& endpoint = kEndpoints[data[0] % std::size(kEndpoints)];
    endpoint.send(service, endpoint.path, {data + 1, size - 1});
    CheckPlayer(service);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    if (seed % kMutationsPerSample != 0) return LLVMFuzzerMutate(data, size, capacity);
    // The seed is used up in steps. For 340, 340 % 20 is 0, which asks for a sample; 340 / 20 =
    // 17, 17 % 7 = 3 picks /BuyItem.ashx, and 17 / 7 = 2 is the sample's seed.
    seed /= kMutationsPerSample;
    data[0] = seed % std::size(kEndpoints);
    const Bytes sample = kEndpoints[data[0]].sample(seed / std::size(kEndpoints));
    // One byte of the capacity belongs to the endpoint, and a longer sample is cut off to fit.
    const std::size_t kept = std::min(sample.size(), capacity - 1);
    std::copy_n(sample.begin(), kept, data + 1);
    return kept + 1;
}
