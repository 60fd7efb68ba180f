/*
 * Exercises the static Api helpers inside a running game: the log ring, error reports, image
 * fades, and the angle, query and base64 functions. ApiTest notes the thread on which each report
 * request arrives, so its tests can check both how many came and where they ran. KeysTest plays a
 * signed-in session instead and searches what was logged for the secret keys.
 */
#include <thread>

#include "BuildSettings.h"
#include "game/app/AppTest.h"
#include "game/online/OnlineTest.h"
#include "progress/Api.h"
#include "progress/LogRing.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class ApiTest : public AppTest {
protected:
    void SetUp() override {
        Start("Windows");
        Api::OnErrorReportRequested(Controller(),
                                    [this] { reportThreads.push_back(std::this_thread::get_id()); });
    }

    std::vector<std::thread::id> reportThreads;
};

TEST_F(ApiTest, TheRingKeepsTheLastTwoHundredEntriesOfAnyLevel) {
    const std::size_t printed = driver->LogLines().size();
    for (int i = 1; i < 250; ++i) Api::LogDebug("line {}", i);
    Api::LogWarning("careful");

    const std::vector<VeyLogData> ring = Api::LogList();
    ASSERT_EQ(ring.size(), 200u);
    EXPECT_EQ(ring.front().Log, "line 51");
    EXPECT_EQ(ring.back().VeyLogType, VeyLogType::Warning);
    EXPECT_EQ(ring.back().Date, Api::UtcNow());
    // Only the warning is printed; the debug lines reach the ring alone.
    EXPECT_EQ(driver->LogLines().size(), printed + 1);
}

TEST_F(ApiTest, ErrorsAndExceptionsAskForAReportEvenWhenNothingIsPrinted) {
    LogRing::Current().consoleLevel = LogLevel::NoLogs;
    Api::LogError("quiet");
    EXPECT_EQ(reportThreads.size(), 1u);

    ExpectError("thrown");
    // Guard has to catch the exception and log it as its own type; if it let it through, the test
    // would end here.
    Log::Guard([] { throw std::runtime_error("thrown"); });
    EXPECT_EQ(reportThreads.size(), 2u);
    EXPECT_EQ(Api::LogList().back().VeyLogType, VeyLogType::Exception);
}

TEST_F(ApiTest, AnotherThreadMayLogAndItsReportStartsOnTheMainOne) {
    ExpectError("from afar");
    {
        // The jthread joins at the closing brace, so its error is already logged when the check
        // below finds no report. The request waits for the next Step on the main thread.
        const std::jthread other([] {
            for (int i = 0; i < 20'000; ++i) Api::Log("other {}", i);
            Api::LogError("from afar");
        });
        // Copies the ring while the other thread is still writing to it.
        for (int i = 0; i < 2'000; ++i) Api::Log("main {}", Api::LogList().size());
    }
    EXPECT_TRUE(reportThreads.empty());
    driver->Step();
    EXPECT_THAT(reportThreads, Contains(std::this_thread::get_id()));
    EXPECT_EQ(Api::LogList().size(), 200u);
}

TEST_F(ApiTest, FadesLeaveAVisibleImageAloneAndAFadedOneReadyForUse) {
    auto& image = Object::Create("Portrait").Add<Image>();
    Api::FadeInImage(image, false, 0.2f);
    EXPECT_EQ(image.color.a, 1);
    Api::FadeInImage(image, true, 0.2f, 0.5f);
    // The fade starts after 0.5 s and takes 0.2 s, so the image is still transparent at 0.4 s and
    // opaque before 0.8 s.
    Wait(0.4);
    EXPECT_EQ(image.color.a, 0);
    Wait(0.4);
    EXPECT_EQ(image.color.a, 1);

    Api::FadeOutRenderer(image, 0.2f);
    Wait(0.3);
    // A finished fade out disables the image and gives it back its alpha, so enabling it is enough
    // to show it again.
    EXPECT_FALSE(image.enabled);
    EXPECT_EQ(image.color.a, 1);
}

class KeysTest : public OnlineTest {
protected:
    /// All that the ring holds, which must still reach back to the start.
    void KeepTheRing() {
        const std::vector<VeyLogData> ring = Api::LogList();
        // A full ring may already have dropped its oldest entries, and a key among them would go
        // unnoticed.
        ASSERT_LT(ring.size(), LogRing::kCapacity);
        for (const VeyLogData& entry : ring) lines.push_back(entry.Log);
    }

    std::vector<std::string> lines;
};

TEST_F(KeysTest, NeitherSaltNorTheSharedSecretIsEverLogged) {
    Open();
    KeepTheRing();
    // What is logged between the two copies of the ring is taken from the printed lines, so debug
    // entries must be printed too.
    LogRing::Current().consoleLevel = LogLevel::Debug;
    SignIn("hare");
    Win(1, 5000);
    Settle();
    lines.insert(lines.end(), driver->LogLines().begin(), driver->LogLines().end());
    Open();
    KeepTheRing();

    for (const std::string_view key :
         {BuildSettings::kSaveSalt, BuildSettings::kSyncSalt, BuildSettings::kCommSecret}) {
        EXPECT_THAT(lines, Not(Contains(HasSubstr(std::string(key)))));
    }
    // Without this, the test would also pass if nothing about syncing had been logged.
    EXPECT_THAT(lines, Contains(HasSubstr("Sync")));
}

// With a game, since decoding base64 writes to the log.
TEST_F(ApiTest, AnglesQueriesAndBase64) {
    // The tiny negative is the hard case: -1e-8 + 360 rounds to 360 in a float, which must come
    // out as 0.
    for (const auto& [given, normal] :
         {std::pair{-90.f, 270.f}, {720.f, 0.f}, {359.5f, 359.5f}, {-1e-8f, 0.f}}) {
        EXPECT_EQ(Api::NormalizeAngle(given), normal);
    }
    // Repeated names stay separate and in order. A part with two equals signs gets an empty value,
    // just like a bare name.
    EXPECT_THAT(Api::ParseQueryString("game://x?a=1&bare&c=2=3&a=?"),
                ElementsAre(Pair("a", "1"), Pair("bare", ""), Pair("c", ""), Pair("a", "?")));
    // The six characters are padded to eight before decoding, which is the length the log entry
    // reports.
    EXPECT_THAT(Api::FromUrlSafeBase64("-_8AQQ"), ElementsAre(0xfb, 0xff, 0x00, 'A'));
    EXPECT_EQ(Api::LogList().back().Log, "FromUrlSafeBase64() data.Length: 8");
    EXPECT_THROW(Api::FromUrlSafeBase64("QQ!Q"), std::invalid_argument);
}

}  // namespace
}  // namespace VEY::Brackwell
