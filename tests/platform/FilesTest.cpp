/*
 * Checks the platform's file store on a real folder: replacing, removing, broken writes, forbidden
 * names and injected faults. Names given to the store are relative to the data folder, while the
 * tests reach round it through the file system to prepare odd entries and to see what is really on
 * disk. Failures arrive as FileError, but a missing file is an empty result.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/PlatformTest.h"

namespace VEY::Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public PlatformTest {
protected:
    Files& Data() { return World().data; }
    void Write(std::string_view name, std::string_view text) { Data().Write(name, AsBytes(text)); }
    // Throws when the file is missing, so tests of a missing file call Data().Read instead.
    std::string Read(std::string_view name) { return std::string(AsText(Data().Read(name).value())); }
};

TEST_F(FilesTest, WritesReplacesAndRemovesFilesThatOnlyTheOwnerCanRead) {
    Write("7/a.bin", "a long first version");
    // Shorter than the first text, so a tail left from the old content would show.
    Write("7/a.bin", "second");
    EXPECT_EQ(Read("7/a.bin"), "second");
    EXPECT_EQ(fs::status(options.dataFolder / "7/a.bin").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(options.dataFolder / "7").permissions(), fs::perms(0700));

    EXPECT_TRUE(Data().Exists("7"));
    Data().Remove("7");
    // Removing what is already gone is no error.
    Data().Remove("7");
    EXPECT_TRUE(fs::is_empty(options.dataFolder));
}

TEST_F(FilesTest, TellsMissingFromUnreadable) {
    EXPECT_EQ(Data().Read("nobody/a.bin"), std::nullopt);
    Write("empty", "");
    EXPECT_EQ(Read("empty"), "");

    fs::create_directory(options.dataFolder / "folder");
    // Opening a pipe normally waits for a writer, so a read that did not refuse it would hang.
    mkfifo((options.dataFolder / "pipe").c_str(), 0600);
    EXPECT_THROW(Data().Read("folder"), FileError);
    EXPECT_THROW(Data().Read("pipe"), FileError);
}

TEST_F(FilesTest, AWriteThatBreaksOffLeavesTheOldFileAndNothingElse) {
    Write("a.bin", "old");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    // Passing the size limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Write("a.bin", std::string(1000, 'x')), FileError);
    // Only the soft limit was lowered, so it can be raised again.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Read("a.bin"), "old");
    // One entry means that no half-written file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(options.dataFolder), {}), 1);
}

TEST_F(FilesTest, AFullDiskSaysSo) {
    // Every write to this device fails as if the disk were full.
    fs::create_symlink("/dev/full", options.dataFolder / "log");
    EXPECT_THAT([&] { Data().Append("log", AsBytes("x")); },
                ThrowsMessage<FileError>(HasSubstr("Disk full")));
}

TEST_F(FilesTest, NoNameLeadsOutsideTheFolder) {
    // The last name has its length given, since it holds a null character: read as a C string it
    // would be just "..".
    for (const std::string& name :
         {std::string(), std::string("."), std::string(".."), std::string("a/../../b"),
          (folder / "b").string(), std::string("..\0x", 4)}) {
        EXPECT_THROW(Write(name, "x"), FileError) << name;
        EXPECT_THROW(Data().Read(name), FileError) << name;
        EXPECT_THROW(Data().Remove(name), FileError) << name;
    }
}

TEST_F(FilesTest, StartingNeedsTheAssetsAndADataFolderOfItsOwn) {
    const auto start = [&] { LocalPlatform second(options, calendar); };
    EXPECT_THAT(start, ThrowsMessage<FileError>(HasSubstr("another running game")));
    // The fixture's own platform holds the data folder until it is destroyed.
    platform.reset();
    EXPECT_NO_THROW(start());
    options.assetFolder = folder / "nowhere";
    EXPECT_THAT(start, ThrowsMessage<FileError>(HasSubstr("asset folder is missing")));
}

TEST_F(FilesTest, FaultsStrikeTheChosenOperationOnceOrForGood) {
    // The first write of "a" passes, "b" does not match, the second write of "a" fails, and the
    // third passes because the fault is spent.
    Faulty().data.Add({.fault = FileFault::DiskFull, .matching = "write a", .after = 1});
    Write("a", "one");
    Write("b", "other");
    EXPECT_THAT([&] { Write("a", "two"); }, ThrowsMessage<FileError>(HasSubstr("Disk full")));
    EXPECT_EQ(Read("a"), "one");
    Write("a", "three");

    Faulty().data.Add({FileFault::Corrupt, "read"});
    EXPECT_NE(Read("a"), "three");
    // Only the bytes returned were spoilt, not the file.
    EXPECT_EQ(Read("a"), "three");

    Faulty().data.Add({.fault = FileFault::AccessDenied, .times = kForGood});
    EXPECT_THAT([&] { Read("a"); }, ThrowsMessage<FileError>(HasSubstr("Access denied")));
    EXPECT_THROW(Data().Remove("a"), FileError);
    // One full disk, one corrupt read, and a denied read and remove make four.
    EXPECT_EQ(Faulty().data.Struck(), 4);
}

}  // namespace
}  // namespace VEY::Platform
