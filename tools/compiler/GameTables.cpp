/*
 * Reads the game's tables into a Content that already holds the episodes. The readers go through a
 * file line by line, refuse entries that are repeated, out of order or out of range, and some
 * check at the end that nothing required is missing. ReadCardsOfLife and ReadCollections share one
 * list of unlocks through AddUnlock, and ReadCollections looks up boosters that ReadBoosters must
 * have added before.
 */
#include "compiler/GameTables.h"

#include <algorithm>

#include "compiler/CardOptions.h"
#include "compiler/SourceLine.h"

namespace VEY::Brackwell::Compiler {
namespace {

using Path = std::filesystem::path;

// A player's progress has this many flags for a collection.
constexpr int kMostItemsInACollection = 4;

// The keys that the game looks up, each with the amount that it asks the price of, if any.
constexpr std::pair<const char*, std::int16_t> kNeededOffers[] = {
    {"LivesRefill", 5},     {"EpisodeUnlock", 1},      {"Undo", 1},
    {"Boost_AddMoves", 0},  {"Boost_UnblockCards", 0}, {"Boost_PlaceJoker", 0},
    {"Boost_ShowCards", 0}, {"Boost_Broom", 0},        {"Boost_Tornado", 0},
};

// Needs at least one episode whose last entry has a level. Levels are numbered in rising order, so
// the last one also has the highest number.
std::int16_t LastLevel(const Content& content) {
    return content.Main.Episodes.back().Locations.back().Id;
}

// Cards of Life and collection items go through here alike, so a level claimed in one file is
// refused in the other.
void AddUnlock(Content& content, Unlock unlock) {
    // The map has room for one prize beside a level.
    if (std::ranges::count(content.AppInit.Unlocks, unlock.LocationId, &Unlock::LocationId) > 0) {
        Refuse("level {} unlocks something else already", unlock.LocationId);
    }
    content.AppInit.Unlocks.push_back(unlock);
}

// Null when the booster is not in the list. The pointer refers into Boosts, so use it before the
// list changes.
const LoadedBoostData2* FindBooster(const Content& content, GameRewardType type) {
    const auto found =
        std::ranges::find(content.Main.Boosts, type, [](const auto& boost) { return boost.Reward->Type; });
    return found == content.Main.Boosts.end() ? nullptr : &*found;
}

// The amount comes first: "3 lives" pays lives and leaves RewardValue alone, while "2 Broom" pays
// a boost and stores its type there.
void ReadCollectionReward(SourceLine& line, const Content& content, CollectionLD& collection) {
    collection.RewardAmount = line.Integer<std::uint8_t>(1);
    collection.RewardType = line.Take("lives") ? ItemType::Life : ItemType::Boost;
    if (collection.RewardType == ItemType::Life) return;
    const auto booster = ParseName<GameRewardType>(line.Word());
    if (!FindBooster(content, booster)) Refuse("{} is not a booster", ToString(booster));
    collection.RewardValue = static_cast<std::uint8_t>(booster);
}

NewsData ReadNews(SourceLine& line) {
    const std::string word = line.Word();
    const std::optional<DateTime> date = ParseDateTime(word);
    if (!date) Refuse("expected a date such as 2030-01-31, not \"{}\"", word);
    return {.Date = *date, .Picture = line.Word()};
}

// Reads the rest of a line of the form "heading: text".
void ReadHeadedText(SourceLine& line, String& heading, String& text) {
    constexpr std::string_view kSeparator = ": ";
    const std::string rest = line.Rest();
    // The first colon followed by a space divides the line. "At 10:30: Tip: rest" gives "At 10:30"
    // and "Tip: rest".
    const std::size_t end = rest.find(kSeparator);
    if (end == std::string::npos) Refuse("expected a heading, a colon and a text");
    heading = rest.substr(0, end);
    text = rest.substr(end + kSeparator.size());
}

}  // namespace

void ReadShop(const Path& file, Content& content) {
    Map<std::string, ShopItem>& items = content.AppInit.ShopItems;
    ForEachLine(file, [&](SourceLine& line) {
        const std::string key = line.Word();
        // Tested before the assignment below, which would otherwise replace the earlier offer
        // silently.
        if (items.contains(key)) Refuse("{} is listed twice", key);
        items[key] = ShopItem::FromText(key, line.Word());
        for (const auto& [amount, price] : items[key].Bundles) {
            if (amount < 1 || price < 1) Refuse("amounts and prices start at 1");
        }
    });
    // The needs can be judged only when the whole file has been read.
    for (const auto& [key, amount] : kNeededOffers) {
        const ShopItem* item = items.Find(key);
        if (!item) Refuse("{}: {} is missing", file.string(), key);
        // "LivesRefill" must have a bundle of exactly 5. An amount of 0 asks only that the key is
        // present.
        if (amount != 0 && !item->Bundles.contains(amount))
            Refuse("{}: {} needs an offer of {}", file.string(), key, amount);
    }
}

void ReadBoosters(const Path& file, Content& content) {
    // Empties the list first, so that it holds what the file lists and the test for duplicates
    // compares only its lines.
    content.Main.Boosts.clear();
    ForEachLine(file, [&](SourceLine& line) {
        const GameRewardData reward = ParseReward(line.Word());
        // The result is dropped on purpose: the call is there to refuse a reward whose name is not
        // a BoostType as well.
        ParseName<BoostType>(ToString(reward.Type));
        if (FindBooster(content, reward.Type)) Refuse("{} is listed twice", ToString(reward.Type));
        line.Expect("after");
        content.Main.Boosts.push_back(
            {.LocationUnlocked = line.Integer(0, LastLevel(content)), .Reward = reward});
    });
}

void ReadCardsOfLife(const Path& file, Content& content) {
    const List<MainEpisodeData2>& episodes = content.Main.Episodes;
    // The first episode takes no Card of Life, so the lines start at 2 and must name each later
    // episode in turn.
    std::size_t next = 2;
    ForEachLine(file, [&](SourceLine& line) {
        line.Expect("episode");
        const auto episode = line.Integer<std::uint8_t>(2, static_cast<int>(episodes.size()));
        if (episode != next) Refuse("expected episode {}, not {}", next, episode);
        ++next;
        line.Expect("at");
        // The card for an episode lies somewhere in the one before it. The list starts at index 0,
        // so episode 2 looks at episodes[0].
        const List<LoadedMainLocationData2>& before = episodes[episode - 2].Locations;
        AddUnlock(content,
                  {.LocationId = line.Integer(before.front().Id, before.back().Id), .RewardId = episode});
    });
    // With 3 episodes, the lines for 2 and 3 leave next at 4, and anything lower names the first
    // episode left out. A single episode needs no lines at all.
    if (next <= episodes.size()) Refuse("{}: episode {} has no Card of Life", file.string(), next);
}

void ReadCollections(const Path& file, Content& content) {
    List<CollectionLD>& collections = content.AppInit.Collections;
    ForEachLine(file, [&](SourceLine& line) {
        line.Expect("collection");
        CollectionLD collection{.CollectionId = line.Integer<std::uint8_t>(1)};
        // Collections must be listed in order from 1, so a collection's number is also its place
        // in the list.
        if (collection.CollectionId != collections.size() + 1)
            Refuse("expected collection {} here", collections.size() + 1);
        line.Expect("at");
        do {
            // Counting up before use numbers the items from 1: "at 5 12 20" makes items 1, 2 and
            // 3. The loop tests at its end, so a collection has at least one item, and a fifth is
            // refused.
            if (++collection.ItemsCount > kMostItemsInACollection) {
                Refuse("a collection has at most {} items", kMostItemsInACollection);
            }
            AddUnlock(content, {.LocationId = line.Integer(1, LastLevel(content)),
                                .RewardId = collection.CollectionId,
                                .ItemId = collection.ItemsCount});
        } while (line.NumberIsNext());
        line.Expect("pays");
        ReadCollectionReward(line, content, collection);
        collections.push_back(collection);
    });
}

void ReadIntro(const Path& file, Content& content) {
    IntroData& intro = content.Intro;
    ForEachLine(file, [&](SourceLine& line) {
        if (line.Take("news")) {
            // The date and picture must be taken off the line first, because ReadHeadedText uses
            // up all that is left.
            NewsData& news = intro.News.emplace_back(ReadNews(line));
            ReadHeadedText(line, news.Caption, news.Text);
        } else if (line.Take("comment")) {
            FeedbackData& comment = intro.Feedback.emplace_back(FeedbackData{.Photo = line.Word()});
            ReadHeadedText(line, comment.Name, comment.Text);
        } else {
            line.Expect("tip");
            // The level is read before the text, since Rest takes the remainder of the line.
            intro.Tips.push_back({.LocationId = line.Integer(0, LastLevel(content)), .Text = line.Rest()});
        }
    });
    if (intro.News.empty() || intro.Feedback.empty() ||
        std::ranges::count(intro.Tips, 0, &TipData::LocationId) == 0) {
        Refuse("{}: a new player needs a news item, a comment and a tip for level 0", file.string());
    }
}

}  // namespace VEY::Brackwell::Compiler
