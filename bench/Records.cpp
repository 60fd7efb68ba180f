/*
 * Compares the game's record codec with a rival one on an episode and on the save of a player who
 * has finished the game. The records are built by hand and passed to Decoding or Encoding, which
 * run both codecs on the same data through TimesAsFast, so a figure above 1 means that ours is
 * faster. Decoding memory is measured separately, as heap growth per input byte, and loading an
 * enveloped episode is timed as an ordinary benchmark.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Comparison.h"
#include "records/LevelRecords.h"
#include "records/PlayerRecords.h"
#include "records/Rival.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;
using benchmark::DoNotOptimize;
using Testing::Rival;

// Varies the fields with the id so that the cards are not all alike. Card 12 gets X 144, Y 84 and
// rotation -54, overlaps cards 2 and 3, and carries a feature because 12 divides by 6; cards 1 to
// 10 overlap nothing.
LoadedCardData2 Card(int id) {
    // The cast is needed because braces refuse to narrow an int that is not a constant.
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    LoadedCardData2 card{.Id = narrow(id),
                         .OverlapList = {List<std::int16_t>::Empty()},
                         .X = narrow(id * 12),
                         .Y = narrow(id * 7),
                         .Rotation = narrow(id * 3 - 90)};
    if (id > 10) card.OverlapList[0] = {narrow(id - 10), narrow(id - 9)};
    if (id % 6 == 0)
        card.Features = {{CardFeatureType::Counter, 5, 1, GameRewardData{GameRewardType::RemoveCard}}};
    return card;
}

// Ten levels of sixty cards, of which ten in each level carry a feature.
EpisodeData Episode() {
    EpisodeData episode{.Id = 1, .GameOverlay = GameOverlayData{SoundCompositionData{}}};
    episode.GameOverlay->SoundComposition->Sequences.assign(6, {SoundType::Ambient, "bed_brook", 0.6F});
    for (std::int16_t id = 1; id <= 10; ++id) {
        LoadedLocationData2& level = episode.LocationsData[id];
        // Replaces the whole level, so it has to come before the cards are added.
        level = {.DeckCards = 30, .StarScoresList = {4000, 9000, 70'000}};
        for (int card = 1; card <= 60; ++card) level.Cards.push_back(Card(card));
    }
    return episode;
}

UserState FinishedUser() {
    const DateTime today = MakeDate(2030, 1, 31) + Ticks(1234);
    UserState user{.CoinsOwned = 2380,
                   .FBUserId = 100'000'000'001,
                   .Lives = 5,
                   .LastLifeAddedDate = today,
                   .InstallDate = today};
    user.BoostsData.assign(6, {GameRewardType::Broom, 4});
    user.Announcements[1] = {1, today, today, "Welcome to the wood",
                             "Fourteen tales wait between these covers."};
    for (std::uint8_t help = 1; help <= 7; ++help) user.SettingsDictionary[SettingsIds{help}] = true;
    return user;
}

LocationsState FinishedMap() {
    LocationsState map{.LastUnlockedEpisodeId = 14,
                       .UnlockEpisodeDate = MakeDate(2069, 1, 1),
                       .LastCompletedLocationId = 140};
    // Scores rise with the id, from 3097 for the first level to 16,580 for the last.
    for (std::int16_t id = 1; id <= 140; ++id) map.LocationsProgress[id] = {id, 3000 + 97 * id, 3, true};
    for (std::int16_t id = 1; id <= 9; ++id)
        map.CollectionsProgress[id] = {id, {true, true, true, true}, CollectionStatus::Claimed};
    return map;
}

template <class... R>
double Decoding(const R&... records) {
    // The records are encoded once, as arguments to the lambda, so encoding is not timed and both
    // codecs read the very same bytes. The two packs expand together, pairing each record type
    // with its own bytes. DoNotOptimize keeps the compiler from dropping results that nobody
    // reads.
    return [](const auto&... bytes) {
        return TimesAsFast([&] { (DoNotOptimize(Decode<R>(bytes)), ...); },
                           [&] { (DoNotOptimize(Rival::Decode<R>(bytes)), ...); });
    }(Encode(records)...);
}

template <class... R>
double Encoding(const R&... records) {
    return TimesAsFast([&] { (DoNotOptimize(Encode(records)), ...); },
                       [&] { (DoNotOptimize(Rival::Encode(records)), ...); });
}

// For the hungriest input there is: the largest record, over and over, in one byte each.
double MemoryPerByte(std::size_t count) {
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const Bytes bytes = Encode(SoundCompositionData{std::vector(count, SoundSequenceData{.IsNil = true})});
    // Read after the input is encoded, so that the input's own memory is left out.
    const double before = inUse();
    const auto record = Decode<SoundCompositionData>(bytes);
    // The record is still alive here, so the difference is what it holds. Dividing by the input
    // size lets a long input be set against a short one: the ratio stays near 1 as long as memory
    // grows in step with the input.
    return (inUse() - before) / static_cast<double>(bytes.size());
}

const Registration kComparisons = {
    {"records: decoding an episode, speed over msgpack-cxx", AtLeast(1.5),
     [] { return Decoding(Episode()); }},
    {"records: decoding a full save, speed over msgpack-cxx", AtLeast(1.5),
     [] { return Decoding(FinishedUser(), FinishedMap()); }},
    {"records: encoding an episode, speed over msgpack-cxx", AtLeast(1), [] { return Encoding(Episode()); }},
    {"records: encoding a full save, speed over msgpack-cxx", AtLeast(1),
     [] { return Encoding(FinishedUser(), FinishedMap()); }},
    {"records: memory per input byte, 100 kB over 1 kB", AtMost(1.1),
     [] { return MemoryPerByte(100'000) / MemoryPerByte(1000); }},
};

void LoadEpisode(benchmark::State& state) {
    // Encoded once, outside the loop, so only opening the envelope and decoding are timed, not
    // reading from disk.
    const Bytes file = EncodeEnveloped(Episode());
    while (state.KeepRunning()) DoNotOptimize(DecodeEnveloped<EpisodeData>(file));
}
BENCHMARK(LoadEpisode)->Name("records: loading an episode file");

}  // namespace
}  // namespace VEY::Bench
