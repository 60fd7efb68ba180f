/*
 * Covers signing, date parsing, opening links and the analytics file. The link test puts a script
 * in place of the system's opener and reads back the argument it received. The analytics tests
 * write events through the platform and then read the file line by line, where each line has to be
 * one JSON event, even after a full disk or an end in the middle of a write.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Host.h"
#include "platform/PlatformTest.h"
#include "platform/local/FileAnalytics.h"
#include "support/SmallDisk.h"

namespace VEY::Platform {
namespace {

TEST(DigestTest, SignsWithSha256OverKeyAndPayload) {
    const Bytes message = Trust::Sign("ab", AsBytes("c"));
    // The first 32 bytes are the SHA-256 of "abc", key and payload joined; the last one, 63, is
    // the payload "c" itself.
    EXPECT_EQ(Trust::ToHex(message), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad63");
    EXPECT_EQ(AsText(Trust::Verify("ab", message).value()), "c");
    // An empty payload verifies too: the result holds a value, which is empty.
    EXPECT_TRUE(Trust::Verify("ab", Trust::Sign("ab", {})));
    EXPECT_FALSE(Trust::Verify("ax", message));
    // Flips one bit in each byte in turn and also tries each shorter length, from 0 to 32 of the
    // 33 bytes.
    for (std::size_t at = 0; at < message.size(); ++at) {
        Bytes changed = message;
        changed[at] ^= 1;
        EXPECT_FALSE(Trust::Verify("ab", changed));
        EXPECT_FALSE(Trust::Verify("ab", ByteView(message).first(at)));
    }
}

TEST(CalendarTest, ReadsRealDatesOnly) {
    // One day and one second: 86,400 + 1.
    EXPECT_EQ(ParseDateTime("1970-01-02T00:00:01Z"), DateTime(std::chrono::seconds(86'401)));
    for (const char* text : {"", "2030-02-30T00:00:00Z", "2030-01-31T24:00:00Z", "2030-01-31T12:00:00+01"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
    }
}

TEST_F(PlatformTest, ALinkReachesTheOpenerUntouchedByAnyShell) {
    // The script writes its first argument to a file beside itself, as $0 is its own path.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$1\" > \"$0.seen\"\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string usualPath = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    options.launchLinks = true;
    Restart();

    // A shell would run $(id) and split the text at the semicolon. It has no spaces, so one >>
    // below reads it whole.
    const std::string link = "https://wood.example/?a=$(id);b='&c";
    EXPECT_FALSE(World().host.OpenLink("--help"));
    EXPECT_FALSE(World().host.OpenLink("file:///bin/sh"));
    EXPECT_TRUE(World().host.OpenLink(link));
    setenv("PATH", usualPath.c_str(), 1);

    std::string seen;
    // The opener runs as a process of its own, so the file may appear late; the loop waits for
    // about ten seconds at most.
    for (int tries = 0; seen.empty() && tries < 5000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::ifstream(folder / "xdg-open.seen") >> seen;
    }
    EXPECT_EQ(seen, link);
}

TEST_F(PlatformTest, AnalyticsKeepsTheNewestEventsInWholeLinesWithinItsCap) {
    Faulty().data.Add({FileFault::DiskFull});
    for (int number = 0; number <= 600; ++number) {
        // The line break has to be escaped to keep the event on one line, and \xFF is not valid
        // UTF-8. With over 1,000 bytes each, 601 events come to more than 600,000 bytes.
        World().analytics.CustomEvent("Test",
                                      {{"number", number}, {"text", "\n\xFF" + std::string(1000, 'x')}});
    }
    const std::filesystem::path path = options.dataFolder / FileAnalytics::kFile;
    EXPECT_LE(std::filesystem::file_size(path), FileAnalytics::kSizeCap);

    std::ifstream file(path);
    std::vector<int> numbers;
    for (std::string line; std::getline(file, line);)
        numbers.push_back(nlohmann::json::parse(line)["values"]["number"]);
    ASSERT_GT(numbers.size(), 100u);
    EXPECT_EQ(numbers.back(), 600);
}

class AnalyticsFile : public PlatformTest {
protected:
    void Event(int number) {
        World().analytics.CustomEvent("Test", {{"number", number}, {"text", std::string(300, 'x')}});
    }
    // Fails unless every line is one whole event.
    std::vector<int> Numbers() const {
        std::ifstream file(options.dataFolder / FileAnalytics::kFile);
        std::vector<int> numbers;
        for (std::string line; std::getline(file, line);) {
            // Parses without exceptions, so a torn line is reported and the remaining lines are
            // still read.
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(event.is_discarded()) << line;
            if (!event.is_discarded()) numbers.push_back(event["values"]["number"]);
        }
        return numbers;
    }
};

TEST_F(AnalyticsFile, AFullDiskNeitherTearsAnEventNorGluesTheNextOneToWhatIsLeftOfIt) {
    const SmallDisk disk(folder / "disk", 64);
    if (!disk.Mounted()) GTEST_SKIP() << "Mounting a small disk needs root: " << disk.WhyNot();
    options.dataFolder = disk / "data";
    Restart();
    Event(0);
    disk.Fill();
    // The first ones fill what is left of the file's last block.
    for (int number = 1; number <= 40; ++number) Event(number);
    disk.Free();
    // Has to begin on a line of its own, whatever the failed writes left at the end of the file.
    Event(41);

    const std::vector<int> numbers = Numbers();
    ASSERT_FALSE(numbers.empty());
    // Events may be missing, but those that remain keep their order. There are 42 in all, 0 to 41,
    // so fewer shows that the disk did fill up.
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_LT(numbers.size(), 42u) << "the disk was never full";
    EXPECT_EQ(numbers.back(), 41);
}

TEST_F(AnalyticsFile, ALineTornByAGameThatEndedWhileItWroteIsDropped) {
    Event(1);
    platform.reset();
    // Has no line break at its end, so the next event would continue this line if the restart left
    // it there.
    std::ofstream(options.dataFolder / FileAnalytics::kFile, std::ios::app) << R"({"time":"203)";
    Restart();
    Event(2);
    EXPECT_THAT(Numbers(), testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace VEY::Platform
