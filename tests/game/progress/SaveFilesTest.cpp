/*
 * Checks that saves survive damage, failing disks and a second running game, using real files in
 * the data folder. A test gives both records a mark, harms the files or plans faults, starts the
 * game again and reads from the marks whether it came back with the main files, the backups or a
 * new player. Each player has a folder named by id, 0 before signing in, in which a name ending in
 * B is the backup. A planned fault stays in the options and strikes at each later start until
 * LaunchOnASoundDisk clears it.
 */
#include <fstream>

#include "BuildSettings.h"
#include "game/progress/ProgressTest.h"
#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/LocalPlatform.h"
#include "platform/faults/Faults.h"
#include "support/SmallDisk.h"
#include "trust/Digest.h"

namespace VEY::Brackwell {
namespace {

namespace fs = std::filesystem;
using Platform::FileFault;
using Platform::kForGood;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveFiles : public ProgressTest {
protected:
    /// Marks both records, so that each tells which save it came from.
    static void Save(int mark) {
        // The mark also has to fit the sixteen-bit level id.
        User().CoinsOwned = mark;
        Locations().LastCompletedLocationId = static_cast<std::int16_t>(mark);
        Progress().SaveProgress();
    }
    // The records are loaded apart from each other, so a mixed pair such as 0 and 2 means that
    // only the first was lost.
    static std::pair<int, int> Marks() { return {User().CoinsOwned, Locations().LastCompletedLocationId}; }

    /// Leaves mark 1 in the backups and mark 2 in the main files.
    void PlayTwoSessions() {
        Launch();
        Save(1);
        // This clean load is what turns mark 1 into the backup; without it mark 2 would overwrite
        // the only copy.
        Launch();
        Save(2);
        driver->Kill();
    }

    fs::path File(const std::string& name) const { return options.dataFolder / name; }
    // Gives an empty string when the file cannot be opened.
    std::string Content(const std::string& name) const {
        std::ifstream file(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Flips one bit of the last byte and keeps the length, so that only the signature can tell.
    // The file must exist and not be empty.
    void Damage(const std::string& name) const {
        std::string content = Content(name);
        content.back() ^= 1;
        std::ofstream(File(name), std::ios::binary) << content;
    }
    // The rule is copied into the hook, which runs before the game does, so even the first reads
    // and writes of the next start can fail.
    void FailAtNextStart(Platform::FaultPlan<FileFault>::Rule rule) {
        options.beforeStart = [rule](Driver& starting) { starting.Faults().data.Add(rule); };
    }
    void LaunchOnASoundDisk() {
        options.beforeStart = nullptr;
        Launch();
    }
    /// The failed saves so far have opened one window that says this, and the next one opens none.
    void ExpectToldOnce(const std::string& words) {
        Wait(0.5);
        EXPECT_THAT(State().windows, ElementsAre("WindowInformation"));
        EXPECT_TRUE(Shows("We were unable to save your progress"));
        EXPECT_TRUE(Shows(words)) << testing::PrintToString(State().texts);
        Tap("WindowInformation/OkButton");
        // Needs the fault to be still in force, since it is this further failure that must stay
        // silent. It leaves mark 5 in memory.
        Save(5);
        Wait(0.5);
        EXPECT_THAT(State().windows, IsEmpty());
    }
};

TEST_F(SaveFiles, AFileIsItsOwnersAloneAndSignedWithTheSaltAndTheirId) {
    Launch();
    User().FBUserId = 123;
    Save(7);

    const Bytes record = Encode(User());
    // The digest covers the salt, the id as text and the record, in this order, and stands in
    // front of the record in the file.
    const Trust::Digest digest = Trust::Sha256({AsBytes(BuildSettings::kSaveSalt), AsBytes("123"), record});
    EXPECT_EQ(Content("123/UserState.bin"), std::string(AsText(digest)) + std::string(AsText(record)));
    EXPECT_EQ(fs::status(File("123/UserState.bin")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The same bytes under another id no longer match their signature. They do not count as a
    // save, and loading them gives a new player with the asked id and no coins.
    fs::copy(File("123"), File("456"));
    EXPECT_TRUE(Progress().HasSaves(123));
    EXPECT_FALSE(Progress().HasSaves(456));
    ExpectError("Invalid hash exception");
    Progress().LoadUserState(456);
    EXPECT_EQ(User().CoinsOwned, 0);
    EXPECT_EQ(User().FBUserId, 456);
}

TEST_F(SaveFiles, ASpoiltOrMissingFileQuietlyFallsBackToTheLastCleanLoad) {
    // The three ways a file can be lost: wrong content, a length of 10 bytes that is shorter than
    // the 32-byte digest alone, and no file.
    const std::function<void(const std::string&)> mishaps[] = {
        [&](const std::string& name) { Damage(name); },
        [&](const std::string& name) { fs::resize_file(File(name), 10); },
        [&](const std::string& name) { fs::remove(File(name)); },
    };
    for (const auto& spoil : mishaps) {
        PlayTwoSessions();
        const std::string backup = Content("0/UserStateB.bin");
        spoil("0/UserState.bin");
        spoil("0/LocationsState.bin");
        Launch();
        EXPECT_EQ(Marks(), std::pair(1, 1));
        // Loading from the backup must leave it as it is, for it is now the only good copy.
        EXPECT_EQ(Content("0/UserStateB.bin"), backup);
    }
}

// The locations file is intact and keeps mark 2, so only the user record starts again, with 5
// lives. Files that were read and found damaged may be replaced by the next save, unlike files
// that could not be read.
TEST_F(SaveFiles, WithBothCopiesDamagedThatRecordStartsAfreshAndIsSavedAgain) {
    PlayTwoSessions();
    Damage("0/UserState.bin");
    Damage("0/UserStateB.bin");
    Launch();
    EXPECT_EQ(Marks(), std::pair(0, 2));
    EXPECT_EQ(State().player.lives, 5);
    EXPECT_THAT(driver->TakeErrors(),
                ElementsAre(HasSubstr("LoadUserState(), error: Invalid hash exception")));
    EXPECT_THAT(driver->LogLines(), Contains(HasSubstr("LoadUserState() backup load failed")));

    Save(3);
    KillAndLaunch();
    EXPECT_EQ(Marks(), std::pair(3, 3));
}

TEST_F(SaveFiles, FilesThatCouldNotBeReadAreNeverReplacedByANewPlayer) {
    AllowError("HandleFileException");
    for (const FileFault fault : {FileFault::AccessDenied, FileFault::InputOutput}) {
        PlayTwoSessions();
        // Reads fail for good, so neither the main file nor the backup can be used, although both
        // are intact.
        FailAtNextStart({.fault = fault, .matching = "read 0/", .times = kForGood});
        AllowError("LoadSyncData");
        Launch();
        EXPECT_EQ(Marks(), std::pair(0, 0));
        EXPECT_TRUE(Progress().HasUnreadSaves(0));
        // The new player in memory must not reach the disk: the save is refused with a window, and
        // on a sound disk mark 2 is back.
        Save(9);
        WaitForWindow("WindowInformation");

        LaunchOnASoundDisk();
        EXPECT_EQ(Marks(), std::pair(2, 2));
    }
}

TEST_F(SaveFiles, SavingBeforeAnyoneIsLoadedLeavesTheFilesAlone) {
    PlayTwoSessions();
    Launch();
    // With no records in memory there is nothing to write, and saving must report failure instead
    // of replacing the files with empty ones.
    GameControllerScript::Inst->UserState.reset();
    GameControllerScript::Inst->LocationsState.reset();
    ExpectError("UserState is null!");
    ExpectError("LocationsState is null!");
    EXPECT_FALSE(Progress().SaveProgress());
    Launch();
    EXPECT_EQ(Marks(), std::pair(2, 2));
}

TEST_F(SaveFiles, ASaveThatCannotBeWrittenIsToldOnceInWordsThatNameWhyAndTheGameGoesOn) {
    // The start writes a backup as well, which meets the same fault before any save does.
    AllowError("Failed to create backup");
    AllowError("HandleFileException() Unhandled exception");
    // A full disk and a refused permission have words of their own. Any other fault here names the
    // file and adds the system's text for the error.
    const std::pair<FileFault, const char*> faults[] = {
        {FileFault::DiskFull, "there is no space left on your device"},
        {FileFault::AccessDenied, "the game is not permitted to use the files in its data folder"},
        {FileFault::InputOutput,
         "0/UserState.bin in the game's data folder could not be used (Input/output error)"},
    };
    for (const auto& [fault, words] : faults) {
        SCOPED_TRACE(words);
        PlayTwoSessions();
        FailAtNextStart({.fault = fault, .matching = "write", .times = kForGood});
        Launch();
        Save(3);
        Save(4);
        ExpectToldOnce(words);
        // The game plays on with mark 5 in memory, while the disk still holds 2 from before the
        // faults.
        EXPECT_EQ(Marks(), std::pair(5, 5));

        LaunchOnASoundDisk();
        EXPECT_EQ(Marks(), std::pair(2, 2));
    }
}

TEST_F(SaveFiles, ARealDiskThatTakesNoSaveIsToldInWordsThatNameWhy) {
    struct Mishap {
        const char* name;
        std::function<void(const SmallDisk&)> strike;
        const char* words;
    };
    const Mishap mishaps[] = {
        {"full", [](const SmallDisk& disk) { disk.Fill(); }, "there is no space left on your device"},
        {"read-only", [](const SmallDisk& disk) { ASSERT_TRUE(disk.MakeReadOnly()); },
         "the disk that holds it is read-only"},
        {"a file in the player's folder's place",
         [](const SmallDisk& disk) {
             fs::remove_all(disk / "data/0");
             std::ofstream(disk / "data/0") << "not a folder";
         },
         "0/UserState.bin in the game's data folder could not be used (Not a directory)"},
    };
    AllowError("Failed to create backup");
    AllowError("HandleFileException() Unhandled exception");
    // Taken before the loop points the data folder at a mounted disk, or the second disk would be
    // placed inside the first.
    const fs::path scratch = options.dataFolder.parent_path();
    for (const Mishap& mishap : mishaps) {
        SCOPED_TRACE(mishap.name);
        const SmallDisk disk(scratch / mishap.name, 512);
        if (!disk.Mounted()) GTEST_SKIP() << "Mounting a small disk needs root: " << disk.WhyNot();
        options.dataFolder = disk / "data";
        Launch();
        Save(1);
        // Nothing may be running on the disk while it is being changed.
        driver->Kill();

        mishap.strike(disk);
        Launch();
        Save(2);
        ExpectToldOnce(mishap.words);
        // The game has to let go of the disk before the pass ends and the disk object is
        // destroyed.
        driver->Kill();
    }
}

TEST_F(SaveFiles, AFolderThatTakesNoFilesAtAllIsToldWithTheFileThatFailed) {
    AllowError("HandleFileException() Unhandled exception");
    // The Linux kernel makes up this folder and creates no files in it on request, whoever asks.
    options.dataFolder = "/proc/self";
    Launch();
    Save(2);
    ExpectToldOnce("0/UserState.bin in the game's data folder could not be used (No such file or directory)");
}

// Fails the first operation on the player's files, then the second and so on, each in a run of its
// own, until a run ends with no operation struck. That run shows that the numbering has passed the
// last one. The whole sweep is done with a single failure and with failures that go on for good.
TEST_F(SaveFiles, WhicheverOperationFailsOnceOrForGoodEachFileIsOldOrNew) {
    PlayTwoSessions();
    // A copy of the starting state, since each pass must begin with the same files for its
    // operations to be numbered alike.
    const fs::path prepared = options.dataFolder.string() + "-prepared";
    fs::copy(options.dataFolder, prepared, fs::copy_options::recursive);

    for (const int times : {1, kForGood}) {
        int failing = 0;
        for (bool struck = true; struck; ++failing) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << " fails " << times << " times");
            fs::remove_all(options.dataFolder);
            fs::copy(prepared, options.dataFolder, fs::copy_options::recursive);
            FailAtNextStart(
                {.fault = FileFault::InputOutput, .matching = " 0/", .after = failing, .times = times});
            Launch();
            // Building on what was loaded shows up a save that grew from a backup or a new player.
            User().CoinsOwned += 10;
            Locations().LastCompletedLocationId += 10;
            Progress().SaveProgress();
            struck = driver->Faults().data.Struck() > 0;
            driver->Kill();
            driver->TakeErrors();

            LaunchOnASoundDisk();
            // 2 is the old save and 12 the new one. 11 would have grown from a backup, 10 from a
            // new player, and 1 or 0 would be those written as they were. The marks are checked
            // apart because one file may be new while the other is still old.
            EXPECT_THAT(Marks().first, AnyOf(2, 12));
            EXPECT_THAT(Marks().second, AnyOf(2, 12));
            // Earlier errors were taken away above, so any left here come from the start on the
            // sound disk.
            ASSERT_THAT(driver->TakeErrors(), IsEmpty());
            driver->Kill();
        }
        // Guards against a pattern that matches nothing, with which the loop would stop after one
        // pass and prove nothing.
        EXPECT_GT(failing, 6);
    }
    fs::remove_all(prepared);
}

TEST_F(SaveFiles, ASecondGameOnTheSameFolderIsTurnedAway) {
    Launch();
    Save(4);
    const Platform::PlatformOptions second{.dataFolder = options.dataFolder,
                                           .assetFolder = options.assetFolder};
    // The running game holds the folder, so a second platform must fail on opening it. After a
    // kill the folder can be used again, with mark 4 unharmed.
    EXPECT_THROW(Platform::LocalPlatform(second, driver->Calendar()), Platform::FileError);
    KillAndLaunch();
    EXPECT_EQ(Marks(), std::pair(4, 4));
}

TEST_F(SaveFiles, AbsentTablesAndShortCollectionsAreMadeGood) {
    Launch();
    User().BoostsData = {};
    Locations().LocationsProgress = {};
    // One entry where a collection has three items: item 1 is done, and ids past the end must
    // answer no instead of reading outside the list.
    Locations().CollectionsProgress[2] = {.CollectionId = 2, .Items = {true}};
    Launch();

    EXPECT_FALSE(User().BoostsData.IsAbsent());
    EXPECT_FALSE(User().SettingsDictionary.IsAbsent());
    EXPECT_FALSE(Locations().LocationsProgress.IsAbsent());
    EXPECT_TRUE(Progress().IsUnlockCompleted({.RewardId = 2, .ItemId = 1}));
    EXPECT_FALSE(Progress().IsUnlockCompleted({.RewardId = 2, .ItemId = 4}));
    EXPECT_FALSE(Progress().IsUnlockCompleted({.RewardId = 2, .ItemId = 200}));
}

TEST_F(SaveFiles, MembersTheGameOnlyCarriesAreWrittenBackAsTheyWereRead) {
    struct Carried {
        const char* name;
        Map<std::string, bool> shownHelps;
        List<FriendData> friends;
        String firstName, currency, appleUserId;
    };
    // An absent member and an empty one are different values and must stay so through a save and a
    // load. The last case adds a nil entry within a list.
    const Carried cases[] = {
        {.name = "nil"},
        {.name = "empty",
         .shownHelps = Map<std::string, bool>::Empty(),
         .friends = List<FriendData>::Empty(),
         .firstName = "",
         .currency = "",
         .appleUserId = ""},
        {.name = "filled",
         .shownHelps = {{"Boosters", true}, {"Lantern", false}},
         .friends = {{.Id = 7, .LastCompletedLocationId = 12}, {.IsNil = true}},
         .firstName = "Ada",
         .currency = "EUR",
         .appleUserId = "001234.abcd"},
    };
    for (const Carried& carried : cases) {
        SCOPED_TRACE(carried.name);
        Launch();
        User().ShownHelps = carried.shownHelps;
        User().Friends = carried.friends;
        User().FirstName = carried.firstName;
        User().Currency = carried.currency;
        User().AppleUserId = carried.appleUserId;
        Progress().SaveUserState();
        const std::string written = Content("0/UserState.bin");

        KillAndLaunch();
        EXPECT_EQ(User().ShownHelps.IsAbsent(), carried.shownHelps.IsAbsent());
        EXPECT_EQ(User().Friends.IsAbsent(), carried.friends.IsAbsent());
        Progress().SaveUserState();
        // Comparing whole files covers the values and their order, also for members that the game
        // has no other use for.
        EXPECT_EQ(Content("0/UserState.bin"), written);
    }
}

}  // namespace
}  // namespace VEY::Brackwell
