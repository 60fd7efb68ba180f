// The log's texts and kinds along a player's way, as an error report carries them to the server.
#include "app/text/LangResources.h"
#include "game/online/OnlineTest.h"
#include "platform/Device.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

// The kind defaults to an ordinary log, so a list can give the text alone, as in {"GetAppLink()"}.
struct Entry {
    std::string text;
    VeyLogType type = VeyLogType::Log;
};

class LogTextsTest : public OnlineTest {
protected:
    /// Each entry, exactly and of its kind, among the ring's latest.
    static void ExpectLogged(std::initializer_list<Entry> wanted) {
        // One copy serves the whole list, so every entry is sought in the same state of the log.
        // Neither order nor number is checked: an entry that was logged twice, or before its
        // neighbour in the list, still passes.
        const std::vector<VeyLogData> ring = Api::LogList();
        for (const Entry& entry : wanted) {
            const bool found = std::ranges::any_of(ring, [&entry](const VeyLogData& logged) {
                return logged.Log == entry.text && logged.VeyLogType == entry.type;
            });
            // An expectation, not an assertion, so one run names every text that is absent.
            EXPECT_TRUE(found) << entry.text;
        }
    }
};

TEST_F(LogTextsTest, EachStepFromTheStartToAWonLevelIsTold) {
    Start();
    // Checked without any wait, so these must be in the log by the time `Start()` returns.
    ExpectLogged({{"InitLangResources() start"},
                  {"LoadLangFromXML() start"},
                  {"InitLangResources() done"},
                  {"EventLogger.OnCreate() Initializing the analytics service"}});

    WaitForStatus("Intro");
    Settle();
    ExpectLogged({{"LoadStreamedAssetCourutine() loading asset url: Main.bytes, retry: 0"},
                  {"LoadStreamedAssetCourutine() asset downloaded: Main.bytes"},
                  {"CheckServiceDependencies() Analytics service initialization done: Available"},
                  {"WaitForAnalyticsServiceCourutine() done waiting for the analytics service"},
                  {"GetAppLink()"},
                  {"DeferredDeepLinkCallback()"},
                  {"DeferredDeepLinkCallback() Done"},
                  {"SendAppStart() WWW success"},
                  {"HandleAnnouncements() Handling announcements"},
                  {"OnIntroSceneLoaded() previous scene: Loading, new scene: Intro"}});

    SignIn("hare");
    // "False" holds because nobody has signed in yet, which also means that `SignIn` skips its
    // log-out.
    ExpectLogged({{"FBLogin(), is logged in already? = False"},
                  {"GetUserInfoCallback() retries: 0"},
                  {"SyncProgressCourutine() WWW success"},
                  {"UpdateProgressFromSyncData()"}});

    Controller().GoToMap();
    WaitForStatus("Map");
    Settle();
    // The previous scene is Intro because the game goes to the map straight from there.
    ExpectLogged({{"GoToMap() Starting Map scene loading."},
                  {"GoToMap() last log"},
                  {"OnMapSceneLoaded() previous scene: Intro, new scene: Map"},
                  {"GotoEpisodeCourutine() Stage 3."},
                  {"RefreshUserMapPosition() done"}});

    Win(1, 1000);
    Settle();
    // Taken from the game's own data, so the expected text follows the episode if its levels
    // change. Level 1 is not the last one, hence "isLastInEpisode: False" beside the id of the
    // level that is.
    const int lastOfEpisode = GameControllerScript::GetMainEpisodeData(1)->Locations.back().Id;
    ExpectLogged({{fmt::format("AddEventLocationCompleted() isLastInEpisode: False, "
                               "episodeData.locations.Last().id: {}",
                               lastOfEpisode)},
                  {"SaveOrSyncData() initUserAfterSync: False"},
                  {"Sending locations: "}});
}

// A store that has not started is an ordinary moment, not a failure of it: a warning, and no error report.
TEST_F(LogTextsTest, AStoreThatHasNotStartedIsOnlyWarnedOf) {
    // The store is not started on such a device, so no failure is ever recorded.
    options.device.kind = Platform::PlatformKind::Windows;
    // The device must be chosen before this call, as the options are read for the start.
    Start("Map");
    WaitForStatus("Map");
    Settle();
    Tap("CoinsArea");
    WaitForWindow("WindowInformation");
    Wait(0.4);

    EXPECT_TRUE(Shows(LangResources::Data().Error_PurchasingInitGeneric_Text));
    ExpectLogged({{"ShowBuyCoinsWindow() PurchaseManager is not Initialized! No internet connection?",
                   VeyLogType::Warning}});
    // This looks through the whole log, not just the store's entries, so an error from any step
    // still held there fails the test.
    EXPECT_FALSE(std::ranges::any_of(
        Api::LogList(), [](const VeyLogData& logged) { return logged.VeyLogType == VeyLogType::Error; }));
}

}  // namespace
}  // namespace VEY::Brackwell
