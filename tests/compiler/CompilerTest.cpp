/*
 * Runs the content compiler on a small game written to a temporary folder and checks the compiled
 * data, the asset files and the refusals. The fixture starts from sources that compile; a test
 * then replaces level 11 or one table, so that a refusal can be put down to that change. CardsOf()
 * returns the compiled cards of level 11, and Refusal() turns a content error into text to match.
 * Many expected values follow from the sources in WriteSources(), so a change there can break
 * tests further down.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "compiler/Board.h"
#include "compiler/Content.h"
#include "compiler/SourceLine.h"
#include "records/Serializer.h"
#include "support/Folders.h"

namespace VEY::Brackwell::Compiler {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A level needs both lines; the refusal tests leave out one or the other.
const std::string kHead = "deck 5\nstars 1 2 3\n";
// Cards that swing or slide do so by the counter, so levels with such cards need this event.
const std::string kCounter = "event every-move 1 IncreaseCounter\n";

// A game of two episodes: eleven levels, of which the tests write the last, and one more.
class ContentCompiler : public testing::Test {
protected:
    ContentCompiler() { WriteSources(); }
    ~ContentCompiler() override { fs::remove_all(folder_); }

    // Also restores the starting point between the cases of one test.
    void WriteSources() {
        WriteLevel(kHead + "card 0 0");
        Write("episodes/two.txt", "episode 2 Two\nlevel 12\n" + kHead + "card 0 0");
        // One spot for each of the eleven levels of episode 1. The doubled braces are how fmt
        // writes a single one.
        Write("art/episodes/spots.json", fmt::format(R"({{"1": [{}], "2": [[483.5, 335.5], [0, 0]]}})",
                                                     fmt::join(std::vector<std::string>(11, "[1, 1]"), ",")));
        Write("sound/compositions.json", R"({"2": [{"Type": "Ambient", "Media": "brook", "DelayMax": 5}]})");
        // The shop table is the game's own, so these tests also depend on that file being valid.
        Write("game/shop.txt", ReadFile(kSourceFolder / "content/game/shop.txt"));
        Write("game/boosters.txt", "Broom after 3");
        Write("game/cards-of-life.txt", "episode 2 at 7");
        Write("game/collections.txt", "collection 1 at 2 12 pays 3 Broom");
        Write("game/intro.txt",
              "news 2030-01-31 a.png Hello: Two: colons\ncomment b.png Owl: Hoo\ntip 0 Play");
    }

    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((folder_ / name).parent_path());
        // The stream is a temporary: it closes at the end of the statement, so the text is on disk
        // before anything reads it.
        std::ofstream(folder_ / name) << text;
    }

    // Levels 1 to 10 are plain, and `body` becomes level 11. It must bring its own head, which
    // lets a test leave parts of it out.
    void WriteLevel(const std::string& body) {
        std::string text = "episode 1 The First\n";
        for (int id = 1; id <= 10; ++id) text += fmt::format("level {}\n{}card 0 0\n", id, kHead);
        Write("episodes/one.txt", text + "level 11\n" + body);
    }

    List<LoadedCardData2> CardsOf(const std::string& lines) {
        WriteLevel(kHead + lines);
        return Compile(folder_).Episodes[0].LocationsData.at(11).Cards;
    }

    // Only content errors are caught; another exception fails the test. "accepted" matches none of
    // the expected messages, so a level that wrongly passes shows up as such.
    std::string Refusal() {
        try {
            Compile(folder_);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "accepted";
    }

    std::string Asset(const char* name) { return ReadFile(folder_ / "assets" / name); }

    // The process id keeps test programs that run side by side out of each other's folders.
    const fs::path folder_ = fs::temp_directory_path() / fmt::format("brackwell-content-{}", getpid());
};

TEST_F(ContentCompiler, WritesTheFilesThatTheGameReads) {
    // Level 11 has four cards, with butterflies on the second and third. "all" must therefore come
    // out as 2, and the combo goal as length 3, count 2.
    WriteLevel(kHead +
               "goal butterflies all\ngoal combos 2 length 3\nevent combo 4 timer 9 AddMoves=2\nrow 4 0 0 "
               "@2-3 butterfly");
    WriteAssets(Compile(folder_), folder_ / "assets");

    const auto main = DecodeEnveloped<MainApplicationData2>(AsBytes(Asset("Main.bytes"))).value();
    EXPECT_EQ(main.Episodes[0].Name, "The First");
    EXPECT_EQ(main.Episodes[0].Locations[0].Objectives, List<LoadedObjectiveData2>::Empty());
    EXPECT_THAT(main.Episodes[0].Locations[10].Objectives,
                ElementsAre(LoadedObjectiveData2{ObjectiveType::Butterflies, 0, 2},
                            LoadedObjectiveData2{ObjectiveType::Combos, 3, 2}));
    // Spots are converted to whole map positions: [483.5, 335.5] becomes 390, 310 and [0, 0]
    // becomes 88, 100. Layout ids count from 1, hence the subtraction.
    EXPECT_THAT(main.MapLayouts[main.Episodes[1].MapLayoutId - 1].Positions,
                ElementsAre(MapLayoutPositionData2{1, 390, 310}, MapLayoutPositionData2{2, 88, 100}));

    const auto first =
        DecodeEnveloped<EpisodeData>(AsBytes(Asset("episodes/001/EpisodeData001.resource"))).value();
    // Episode 1 has no entry among the compositions, and still gets a composition, with an empty
    // list.
    EXPECT_EQ(first.GameOverlay->SoundComposition->Sequences, List<SoundSequenceData>::Empty());
    EXPECT_THAT(
        first.LocationsData.at(11).Events,
        ElementsAre(GameEventData{GameEventType::OnCardTimer, 9, EventTriggerData{TriggerType::Combo, 4},
                                  GameRewardData{GameRewardType::AddMoves, 2}}));
    const auto second =
        DecodeEnveloped<EpisodeData>(AsBytes(Asset("episodes/002/EpisodeData002.resource"))).value();
    EXPECT_THAT(second.GameOverlay->SoundComposition->Sequences,
                ElementsAre(SoundSequenceData{.Type = SoundType::Ambient, .Media = "brook", .DelayMax = 5}));

    const auto init = Decode<AppInitData>(AsBytes(Asset("resources/AppInitData.bytes"))).value();
    // The Card of Life at level 7 comes first, then the two pieces of collection 1 at levels 2 and
    // 12, numbered 1 and 2.
    EXPECT_THAT(init.Unlocks, ElementsAre(Unlock{7, 2, 0}, Unlock{2, 1, 1}, Unlock{12, 1, 2}));
    EXPECT_THAT(init.Collections, ElementsAre(CollectionLD{1, 2, ItemType::Boost, 5, 3}));
    // The first colon ends the title; later ones belong to the text.
    EXPECT_THAT(DecodeEnveloped<IntroData>(AsBytes(Asset("Intro.bytes")))->News,
                ElementsAre(NewsData{MakeDate(2030, 1, 31), "a.png", "Hello", "Two: colons"}));
}

TEST_F(ContentCompiler, ShapesPlaceAndStackTheirCards) {
    const auto peak = CardsOf("peak 3 0 -80");
    EXPECT_THAT(peak[0].OverlapList, ElementsAre(IsEmpty()));
    // The overlap lists count cards from 1: peak[4] is the fifth card and covers the second and
    // third. Nothing moves here, so there is one list, for one layout.
    EXPECT_THAT(peak[4].OverlapList, ElementsAre(ElementsAre(2, 3)));

    // The mirror turns two cards into four. Card 2 stands at the arc's 90 degree end, x = 100 +
    // 100 = 200, and card 4 is its mirror image at -200. Layer -1 moves card 4 to the front, so it
    // is fan[0], and card 2 becomes fan[2]. The swing is mirrored as well: 90 + 10 = 100 against
    // -100.
    const auto fan =
        CardsOf(kCounter + "arc 2 100 100 100 0 90 mirror swing=10 @4 layer=-1 up ranks=A,K suits=spades");
    EXPECT_NEAR(PoseOf(fan[0], 0).Centre.X, -200, 1);
    EXPECT_NEAR(PoseOf(fan[0], 0).Centre.Y, 100, 1);
    EXPECT_EQ(PoseOf(fan[0], 1).Turn, -100);
    EXPECT_EQ(PoseOf(fan[2], 1).Turn, 100);
    EXPECT_EQ(fan[0].Shown, 1);
    EXPECT_THAT(fan[0].RanksList, ElementsAre(0, 12));
    EXPECT_THAT(fan[0].SuitsList, ElementsAre(3));
}

// Each flag tells whether the second card covers the first, at rest and then, if it moves, after
// its move. Y grows downwards, so sliding down from 60 by 90 ends at 150, clear of the first card.
// Slides follow the card's own turn: at turn=90 its "down" points left, so 200 - 150 = 50 and it
// covers the first.
TEST_F(ContentCompiler, OverlapsFollowTheCardsOutlinesInBothLayouts) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"card 100 0", {false}},
        {"card 94 0", {true}},
        {"card 110 0 turn=90", {true}},
        {"card 110 130 turn=45", {false}},  // Though their bounding boxes overlap
        {"card 110 0 swing=90", {false, true}},
        {"card 0 60 slide-down=90", {true, false}},
        {"card 200 0 turn=90 slide-down=150", {false, true}},
        {"card 0 150 turn=90 slide-right=-100", {false, true}},
    };
    for (const auto& [second, expected] : cases) {
        const auto cards = CardsOf(kCounter + "card 0 0\n" + second);
        std::vector<bool> covers;
        for (const auto& below : cards[1].OverlapList) covers.push_back(!below.empty());
        EXPECT_EQ(covers, expected) << second;
    }
}

TEST_F(ContentCompiler, AcceptsKeysThatFreeEachOther) {
    // A key counts for all locked cards at once. Card 3's key opens card 2 and takes one lock off
    // card 1; card 2's key then takes off the other two, 1 + 2 = 3.
    EXPECT_EQ(CardsOf("row 3 0 0 @1 locks=3 @2 locks key:UnblockCards=2 @3 key").size(), 3U);
    // The locked card lies on the key it needs, but slides off it with the counter. Without the
    // slide such a level is refused, as a case in the next test shows.
    EXPECT_EQ(CardsOf(kCounter + "card 0 0 key\ncard 0 0 locks slide-right=150").size(), 2U);
}

// Each message must also name the file and level 11, so that a content author can find the place.
TEST_F(ContentCompiler, RefusesBadLevelsByFileAndNumber) {
    const std::pair<std::string, const char*> cases[] = {
        {kHead, "no cards"},
        {"deck 1\ncard 0 0", "no \"stars\""},
        {"stars 1 2 3\ncard 0 0", "no \"deck\""},
        {kHead + "stars 1 3 3\ncard 0 0", "must rise"},
        {kHead + "card 485 0 turn=30", "lies off screen"},
        {kHead + kCounter + "card 0 100 slide-down=100", "moves off screen"},
        {kHead + "row 2 0 0 @1 locks=2 @2 key", "more locks"},
        {kHead + "card 0 0 key\ncard 0 50 locks", "more locks"},
        {kHead + "row 2 0 0 @1 roses @2 key", "more roses"},
        {kHead + "card 0 0\ngoal cards 2", "cannot be met"},
        {kHead + "card 0 0\ngoal butterflies all", "cannot be met"},
        {kHead + "row 4 0 0\ngoal combos 3 length 3", "cannot be met"},
        {kHead + "card 0 0 frog=3", "need a counter event"},
        {kHead + "card 0 0 water\nevent every-move 1 IncreaseCounter=2", "step of 1"},
        {kHead + "card 0 0\nevent at-card 1 SwapCard", "only a count-down"},
        {kHead + "card 0 0 bomb", "needs a value"},
        {kHead + "card 0 0 lcoks", "\"lcoks\""},
        {kHead + "row 2 0 0 @3 key", "from 1 to 2"},
        {kHead + "deck 5 6", "\"6\" means nothing"},
    };
    // Four cards are enough for two combos of length 3, as in the first test, but not for the
    // three asked for here.
    for (const auto& [level, message] : cases) {
        WriteLevel(level);
        EXPECT_THAT(Refusal(), AllOf(HasSubstr("one.txt:"), HasSubstr("level 11: "), HasSubstr(message)));
    }
}

// The limits come from the other tables: 12 levels in all, episode 2 starting at level 12, so that
// its Card of Life must lie at 11 or before, and level 7 already taken by that card.
TEST_F(ContentCompiler, RefusesBadTablesByFile) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"episodes/two.txt", "episode 3 Three\nlevel 12", "expected episode 2"},
        {"episodes/two.txt", "episode 2 Two\nlevel 11", "expected level 12"},
        {"episodes/two.txt", "episode 2 Two", "no levels"},
        {"art/episodes/spots.json", R"({"1": [[1, 1]]})", "level 2 has no spot"},
        {"art/episodes/spots.json", "{", "parse error"},
        {"sound/compositions.json", R"({"1": [{"Type": "Music", "Media": "a", "Volum": 1}]})",
         "no \"Volum\""},
        {"game/shop.txt", "LivesRefill 4-9", "needs an offer of 5"},
        {"game/shop.txt", "LivesRefill 5-9", "EpisodeUnlock is missing"},
        {"game/boosters.txt", "Broom after 13", "from 0 to 12"},
        {"game/cards-of-life.txt", "", "episode 2 has no Card of Life"},
        {"game/cards-of-life.txt", "episode 2 at 12", "from 1 to 11"},
        {"game/collections.txt", "collection 2 at 1 pays 5 lives", "expected collection 1"},
        {"game/collections.txt", "collection 1 at 7 pays 5 lives", "level 7 unlocks something else"},
        {"game/collections.txt", "collection 1 at 1 2 3 4 5 pays 5 lives", "at most 4"},
    };
    for (const auto& [file, text, message] : cases) {
        // Without this, the bad table of the case before would still be there and could be refused
        // first.
        WriteSources();
        Write(file, text);
        EXPECT_THAT(Refusal(), AllOf(HasSubstr(file), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace VEY::Brackwell::Compiler
