/*
 * Starts the game in a chosen scene, on changed progress or with missing and damaged assets, and
 * checks the state it ends in. Damage is put in place with SetAsset and its error announced with
 * ExpectError, both before the start that runs into them. The files whose damage stops the game
 * stand in one table, which a parameterized test walks by index, and RingHolds looks for the cause
 * in the log.
 */
#include <fmt/format.h>

#include "app/text/LangResources.h"
#include "game/app/AppTest.h"
#include "progress/Api.h"
#include "records/Serializer.h"
#include "records/ServerRecords.h"
#include "support/Folders.h"

namespace VEY::Brackwell {
namespace {

using StartUpTest = AppTest;

TEST_F(StartUpTest, StartsInAnyScene) {
    // Loading moves on by itself, so after half a second the status is already Intro. The order
    // matters: the checks after the loop see the start of the last entry.
    const std::pair<const char*, const char*> kStatusByScene[] = {
        {"Loading", "Intro"}, {"Intro", "Intro"}, {"Map", "Map"}, {"GamePlay", "Play"}};
    for (const auto& [scene, status] : kStatusByScene) {
        SCOPED_TRACE(scene);
        Start(scene);
        Wait(0.5);
        EXPECT_EQ(State().status, status);
        EXPECT_EQ(Controller().AppStatus(), AppStatus::Active);
        EXPECT_EQ(State().episode, 1);
        EXPECT_GT(Controller().UndoPrice, 0);
    }
    EXPECT_EQ(State().location, 1);
    EXPECT_FALSE(State().windows.empty());
}

TEST_F(StartUpTest, TheWindowsSceneLoadsAndSavesNothing) {
    Start("Windows");
    Wait(0.5);
    EXPECT_EQ(State().status, "Windows");
    EXPECT_EQ(reads["Main.bytes"], 0);
    // Quitting first gives a save on closing the chance to happen before its folder is looked for.
    driver->Quit();
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "0"));
}

TEST_F(StartUpTest, StartsAtALocationWithItsEpisodeUnlocked) {
    Start("GamePlay", 12);
    WaitForWindow("WindowLevelStarting");
    EXPECT_EQ(State().location, 12);
    EXPECT_EQ(State().episode, 2);
    EXPECT_EQ(State().player.unlockedEpisode, 2);
    // A location this high makes Start itself throw. The driver is then dropped before the
    // fixture's teardown runs.
    EXPECT_THROW(Start("GamePlay", 9999), DriverError);
    driver.reset();
}

TEST_F(StartUpTest, ClosingTheWindowSaves) {
    StartAndSettle();
    Controller().UserState->Fireflies = 3;
    // The count was changed in memory alone, so it has to go through a save to be there after the
    // restart.
    Restart();
    EXPECT_EQ(State().player.fireflies, 3);
}

TEST_F(StartUpTest, APlayerPastTheLastLevelStartsOnTheLastEpisode) {
    StartAndSettle();
    // The episode is then held at the last one there is, not looked up from a level that does not
    // exist.
    Controller().LocationsState->LastCompletedLocationId = 5000;
    StartAndSettle();
    EXPECT_EQ(State().episode, Controller().EpisodesCount());
}

/// Whether one entry of the log ring holds all of these.
bool RingHolds(std::initializer_list<std::string_view> words) {
    const std::vector<VeyLogData> ring = Api::LogList();
    // An empty ring gives false, while an empty list of words is met by any entry.
    return std::ranges::any_of(ring, [&](const VeyLogData& entry) {
        return std::ranges::all_of(
            words, [&](std::string_view word) { return entry.Log.find(word) != std::string::npos; });
    });
}

/// The first half of a file of this build's assets.
std::string CutShort(const std::string& file) {
    // Read as binary, since the length of the cut is later compared with an offset in the log. A
    // file of 1001 bytes gives its first 500; one that cannot be opened gives an empty string.
    std::ifstream stream(kAssetFolder / file, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(stream), {});
    return whole.substr(0, whole.size() / 2);
}

// Damaged news is logged and passed over, whereas a missing Intro.bytes, in the table below, ends
// in a crash.
TEST_F(StartUpTest, DamagedNewsDoesNotStopTheGame) {
    SetAsset("Intro.bytes", "\xc1");
    ExpectError("Intro.bytes");
    StartAndSettle();
    EXPECT_EQ(Controller().AppStatus(), AppStatus::Active);
    EXPECT_TRUE(RingHolds({"Intro.bytes: ", " at offset "}));
}

struct BrokenContent {
    const char* name;
    std::string file;
    // No value stands for a missing file, an empty string for a file with nothing in it. Not used
    // when cutShort is set.
    std::optional<std::string> content;
    const char* error;
    std::string LangData::*text;
    /// What the ring must say of the cause, when the error's own text cannot.
    const char* cause = nullptr;
    /// The content is the first half of the real file, and the error says where in it decoding broke.
    bool cutShort = false;
};

// The record itself is well formed; what gets it refused is the id of its only episode, and the
// log names that id.
std::string WithMisnumberedEpisode() {
    return std::string(AsText(Encode(MainApplicationData2{.Episodes = {MainEpisodeData2{.Id = 7}}})));
}

const std::string kEpisodeFile = "episodes/001/EpisodeData001.resource";
const std::string kAppInitFile = "resources/AppInitData.bytes";
// Filled during static initialization, in order of definition, so the two file names it copies
// must stay above it.
const BrokenContent kBrokenContent[] = {
    {"MainMissing", "Main.bytes", {}, "Final retry failed", &LangData::ServerError_Text},
    {"MainEmpty", "Main.bytes", "", "failed to parse mainData", &LangData::Problem_Generic},
    {"MainNil", "Main.bytes", "\xc0", "failed to parse mainData", &LangData::Problem_Generic},
    {"MainMisnumbered", "Main.bytes", WithMisnumberedEpisode(), "failed to parse mainData",
     &LangData::Problem_Generic, "has the id 7"},
    {"MainCutShort", "Main.bytes", {}, "failed to parse mainData", &LangData::Problem_Generic, {}, true},
    {"IntroMissing", "Intro.bytes", {}, "Final retry failed", &LangData::ServerError_Text},
    {"AppInitMissing", kAppInitFile, {}, "AppInitData == NULL", &LangData::Problem_Generic},
    {"AppInitGarbage", kAppInitFile, "nonsense", "AppInitData == NULL", &LangData::Problem_Generic},
    {"AppInitCutShort", kAppInitFile, {}, "AppInitData == NULL", &LangData::Problem_Generic, {}, true},
    {"EpisodeMissing", kEpisodeFile, {}, "Final retry failed", &LangData::ServerError_Text},
    {"EpisodeNil", kEpisodeFile, "\xc0", "failed to parse episode", &LangData::Problem_Generic},
    {"EpisodeGarbage", kEpisodeFile, "nonsense", "failed to parse episode", &LangData::Problem_Generic},
    {"EpisodeCutShort", kEpisodeFile, {}, "failed to parse episode", &LangData::Problem_Generic, {}, true},
};

// The parameter is an index into the table, from which the test's name is taken as well.
class BrokenContentTest : public AppTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(BrokenContentTest, EndsInAWindowThatQuits) {
    const BrokenContent& broken = kBrokenContent[GetParam()];
    SetAsset(broken.file, broken.cutShort ? CutShort(broken.file) : broken.content);
    ExpectError(broken.error);
    // An episode's file is needed once a level starts; the others already fail on the way from
    // Loading.
    Start(broken.file == kEpisodeFile ? "GamePlay" : "Loading");
    WaitForWindow("WindowInformation");
    // Escape must not close this window: two seconds later it has to be there still, and alone.
    driver->PressKey("Escape");
    Wait(2);

    EXPECT_THAT(State().windows, testing::ElementsAre("WindowInformation"));
    EXPECT_TRUE(Shows(LangResources::Data().*broken.text));
    EXPECT_EQ(Controller().AppStatus(), AppStatus::Crashed);
    // A missing file is asked for five times before the game gives up. The app init file is left
    // out, as it fails with an error of its own and not with the final retry's.
    if (!broken.content && !broken.cutShort && broken.file != kAppInitFile) {
        EXPECT_EQ(reads[broken.file], 5);
    }
    if (broken.cause) {
        EXPECT_TRUE(RingHolds({broken.cause}));
    }
    if (broken.cutShort) {
        // An envelope breaks where the file was cut.
        const std::string place = broken.file == kAppInitFile
                                      ? " at offset "
                                      : fmt::format(" broken at offset {}", CutShort(broken.file).size());
        // Error, file and place must stand in the same log entry. If the cut left 500 bytes of an
        // episode, the place is " broken at offset 500".
        EXPECT_TRUE(RingHolds({broken.error, broken.file + ": ", place}));
    }
    Tap("OkButton");
    EXPECT_TRUE(driver->HasQuit());
}

INSTANTIATE_TEST_SUITE_P(, BrokenContentTest, testing::Range<std::size_t>(0, std::size(kBrokenContent)),
                         [](const auto& info) { return kBrokenContent[info.param].name; });

}  // namespace
}  // namespace VEY::Brackwell
