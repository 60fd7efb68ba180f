#include <algorithm>
#include <cstdlib>

#include "records/Samples.h"
#include "records/Serializer.h"

// An input is one byte that picks the record, then the payload.
namespace {

using namespace VEY::Brackwell;

struct Subject {
    void (*Check)(ByteView payload);
    Bytes (*Sample)(unsigned seed);
};

// Whatever is accepted must be written in a form that reads back the same.
template <class R>
void Check(ByteView payload) {
    std::optional<R> record;
    try {
        record = DecodeEnveloped<R>(payload);
    } catch (const DecodeError&) {
        return;
    }
    if (record && Encode(DecodeEnveloped<R>(EncodeEnveloped(*record)).value()) != Encode(*record))
        std::abort();
}

template <class R>
Bytes Sample(unsigned seed) {
    const R record = Testing::Samples(seed).Make<R>();
    return seed % 4 == 0 ? EncodeEnveloped(record) : Encode(record);
}

template <class... Records>
constexpr std::array<Subject, sizeof...(Records)> kSubjectsFor = {
    Subject{Check<Records>, Sample<Records>}...};

// All that comes from a file or over the network; the other records in use travel inside these.
constexpr auto kSubjects =
    kSubjectsFor<MainApplicationData2, EpisodeData, IntroData, AppInitData, UserState, LocationsState,
                 SyncData, AppStartData, AppStartResponse, BuyItemData, BuyItemResponse, BoughtCoinsData,
                 BoughtCoinsResponse, LocationInfoRequest, LocationInfoData, ReportErrorData>;

constexpr unsigned kMutationsPerSample = 50;

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) kSubjects[data[0] % kSubjects.size()].Check({data + 1, size - 1});
    return 0;
}

// Starts afresh from a valid record now and then, which reaches the deepest members without a stored corpus.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    if (seed % kMutationsPerSample != 0) return LLVMFuzzerMutate(data, size, capacity);
    seed /= kMutationsPerSample;
    data[0] = seed % kSubjects.size();
    const Bytes sample = kSubjects[data[0]].Sample(seed / kSubjects.size());
    const std::size_t kept = std::min(sample.size(), capacity - 1);
    std::copy_n(sample.begin(), kept, data + 1);
    return kept + 1;
}
