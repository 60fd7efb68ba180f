#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/MainRecords.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {

/// A level made up by a test. Ranks count from 0, the Ace.
struct TestLevel {
    static constexpr int kAnyRank = -1;

    TestLevel() {
        record.DeckCards = 10;
        record.StarScoresList = {1000, 2000, 3000};
        record.Cards.MakePresent();
    }

    /// Adds a card in the next free place of a 9 x 3 grid. Ids count from 1. The reference lasts until the
    /// next card is added.
    LoadedCardData2& AddCard(int rank = kAnyRank, List<LoadedFeatureData2> features = {}) {
        const int place = static_cast<int>(record.Cards.size());
        LoadedCardData2& card = record.Cards.emplace_back();
        card.Id = static_cast<std::int16_t>(place + 1);
        card.X = static_cast<std::int16_t>(36 + place % 9 * 86);
        card.Y = static_cast<std::int16_t>(170 + place / 9 % 3 * 110);
        if (rank != kAnyRank) card.RanksList = {static_cast<std::uint8_t>(rank)};
        card.Features = std::move(features);
        return card;
    }

    void AddCards(std::initializer_list<int> ranks) {
        for (const int rank : ranks) AddCard(rank);
    }

    /// By the rules only: both cards stay where they are, and so within reach of a tap.
    void Cover(int lowerId, int upperId, int layouts = 1) {
        auto& overlaps = record.Cards.at(upperId - 1).OverlapList;
        overlaps.resize(layouts);
        for (auto& layout : overlaps) layout.push_back(static_cast<std::int16_t>(lowerId));
    }

    void AddGoal(ObjectiveType type, std::int16_t count, std::int16_t value = 0) {
        goals.push_back({type, value, count});
    }

    void AddEvent(TriggerType trigger, std::int16_t at, GameRewardType reward, std::int16_t value = 1) {
        record.Events.push_back(
            {GameEventType::Direct, 0, EventTriggerData{trigger, at}, GameRewardData{reward, value}});
    }

    /// Fills `folder` with links to the game's assets, but for this level in the place of `location`.
    void WriteAssets(const std::filesystem::path& original, const std::filesystem::path& folder) const {
        namespace fs = std::filesystem;
        fs::remove_all(folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
            if (entry.is_directory()) continue;
            const fs::path link = folder / entry.path().lexically_relative(original);
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }

        int episodeId = 0;
        Rewrite<MainApplicationData2>(folder / "Main.bytes", [&](MainApplicationData2& main) {
            for (MainEpisodeData2& episode : main.Episodes) {
                for (LoadedMainLocationData2& entry : episode.Locations) {
                    if (entry.Id != location) continue;
                    entry.Objectives = goals;
                    episodeId = episode.Id;
                }
            }
        });
        const std::string number = fmt::format("{:03}", episodeId);
        Rewrite<EpisodeData>(folder / "episodes" / number / ("EpisodeData" + number + ".resource"),
                             [&](EpisodeData& episode) { episode.LocationsData[location] = record; });
    }

    /// From 4 on the deal adds fireflies, and from 11 on combos count.
    std::int16_t location = 1;
    LoadedLocationData2 record;
    std::vector<LoadedObjectiveData2> goals;

private:
    template <class Record, class Change>
    static void Rewrite(const std::filesystem::path& link, Change change) {
        std::ifstream in(link, std::ios::binary);
        const Bytes bytes(std::istreambuf_iterator<char>(in), {});
        Record content = DecodeEnveloped<Record>(bytes).value();
        change(content);
        std::filesystem::remove(link);
        std::ofstream(link, std::ios::binary) << AsText(EncodeEnveloped(content));
    }
};

}  // namespace VEY::Brackwell
