/*
 * Plays the game through the driver against a test server and checks what the player sees of
 * signing in, friends, announcements, feedback and error reports. A typical test opens the game,
 * taps and types as a player would, lets things settle, and compares the windows with rows read
 * from the server's database. Announcements and the minimum version are set before `Open()`,
 * because the game meets them while starting.
 */
#include "app/text/LangResources.h"
#include "game/online/OnlineTest.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

using testing::HasSubstr;
using testing::Not;

class SocialTest : public OnlineTest {
protected:
    // Presses send without waiting for the outcome, so the caller decides whether to look at the
    // next window or settle first. Without an address the email field is left untouched.
    void WriteLetter(const std::string& text, const std::string& email = "") {
        Gui().CreateWindow(GUIControllerScript::WindowSendFeedbackPrefab(), OpenWindowMethod::OpenNow);
        Settle();
        if (!email.empty()) {
            Tap("InputEmail");
            driver->Type(email);
        }
        Tap("InputFeedback");
        driver->Type(text);
        Tap("SendButton");
    }
    // An empty string stands for no row at all, so a missing letter and an empty one look the
    // same.
    std::string TextOf(Server::Sql query) {
        Server::Rows rows = database.Query(query);
        return rows.Next() ? rows.Text(0) : "";
    }
};

TEST_F(SocialTest, TheSignInSheetCoversEverythingAndTheBackKeyCancelsIt) {
    Open();
    Gui().ShowFBLoginRequiredWindow(FBLoginRequiredMode::BuyUndo, OpenWindowMethod::OpenNow);
    Tap("WindowFBLoginRequired/ConnectButton");
    Gui().ShowInformationWindow("Later", "Opened under the sheet", OpenWindowMethod::OpenNow);
    Settle();
    EXPECT_TRUE(Shows("local"));
    EXPECT_FALSE(driver->CanTap("OkButton"));
    EXPECT_EQ(World::Current().timeScale, 0);

    driver->PressKey("Escape");
    Settle();
    EXPECT_TRUE(Shows(LangResources::Data().FBLoginFailedText));
    EXPECT_EQ(State().windows.size(), 2u);
    EXPECT_FALSE(Social().IsLoggedIn());
    EXPECT_EQ(World::Current().timeScale, 1);
}

TEST_F(SocialTest, AProfileThatNeverArrivesDoesNotHoldBackTheSync) {
    Open();
    Win(1, 500);
    driver->Faults().signIn.Add(
        {.fault = "Request timeout", .matching = "profile", .times = Platform::kForGood});
    SignIn("hare");
    // The sync must finish although every profile request fails; the six strikes counted below are
    // the attempts made at the profile.
    WaitUntil([&] { return Sync().SyncCountThisSession == 1; });
    EXPECT_EQ(driver->Faults().signIn.Struck(), 6);
    EXPECT_EQ(ServerScoreAt(kHare, 1), 500);
}

TEST_F(SocialTest, TheSidebarRanksThePlayerAmongTheirFriends) {
    Open();
    SignIn("owl");
    Win(1, 12'500);
    SignIn("hare");
    Win(1, 900);
    Settle();
    Controller().SetCurrentLocation(1);
    Template::Named("ui/TopFriendsSidebar").Instantiate();
    Settle();
    EXPECT_EQ(Find("Row1/NameText").Require<Text>().GetText(), "Orla");
    EXPECT_EQ(Find("Row1/ScoreText").Require<Text>().GetText(), "12,500");
    EXPECT_EQ(Find("Row1/PortraitImage").Require<Image>().sprite.Name(), "portraits/owl");
    EXPECT_FALSE(driver->Find("Row1/Highlight"));
    EXPECT_TRUE(driver->Find("Row2/Highlight"));
    EXPECT_EQ(Find("Row1/PortraitFrame").Require<Image>().sprite.Name(), "ui/portrait_ring");
    EXPECT_EQ(Find("Row2/PortraitFrame").Require<Image>().sprite.Name(), "ui/portrait_ring_own");
    EXPECT_FALSE(driver->Find("Row3"));
}

TEST_F(SocialTest, AnAnnouncementIsShownLiterallyAndAsOftenAsItSays) {
    server.GetService().Announce(
        {1, MakeDate(2030, 1, 1), MakeDate(2030, 3, 1), "News", "<b>Maintenance</b> soon", 2});
    // The announcement carries a count of 2, so two starts show it and the third does not.
    for (const bool shown : {true, true, false}) {
        Open();
        EXPECT_EQ(Shows("<b>Maintenance</b> soon"), shown);
        EXPECT_TRUE(Api::IsConnectedToServer(false));
    }
}

TEST_F(SocialTest, AnOutdatedGameQuitsWhenItsNoticeIsClosed) {
    server.GetService().SetMinVersion("999.0");
    Open();
    EXPECT_TRUE(Shows(LangResources::Data().UpdateClient_Text));
    Tap("OkButton");
    Settle();
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(SocialTest, ALetterWithoutAnAddressIsAskedAboutAndSentOnce) {
    Open();
    WriteLetter("a");
    EXPECT_FALSE(driver->Find("TextNoEmail"));
    // The single character was not taken as a letter, so the window is still open and this text
    // joins the `a` already typed.
    Tap("InputFeedback");
    driver->Type(" & 100% <b>");
    Tap("SendButton");
    Tap("NoButton");
    Tap("SendButton");
    Tap("YesButton");
    // A second tap while the button still reacts must not send a second letter; the count of 1
    // below holds that.
    if (driver->CanTap("YesButton")) driver->Tap("YesButton");
    Settle();
    EXPECT_EQ(CountOf("SELECT count(*) FROM feedback"), 1);
    EXPECT_EQ(TextOf("SELECT message FROM feedback"), "a & 100% <b>");
}

// Whether the answer comes later or at once, the player is not thanked for a letter the server did not take.
TEST_F(SocialTest, ALetterSentDuringMaintenanceLeavesOnlyTheMaintenanceNotice) {
    for (const bool answeredAtOnce : {false, true}) {
        SCOPED_TRACE(answeredAtOnce ? "answered at once" : "answered by the server");
        Open();
        const LangData& texts = LangResources::Data();
        if (answeredAtOnce) {
            driver->Faults().http.Add({.fault = Platform::HttpFault::Maintenance, .matching = "Feedback"});
        } else {
            server.GetService().SetMaintenance(true);
        }
        WriteLetter("Hello from the burrow", "hare@wood.example");
        Settle();

        EXPECT_THAT(State().windows, testing::ElementsAre("WindowInformation"));
        EXPECT_TRUE(Shows(texts.ServerMaintenace_Text));
        EXPECT_FALSE(Shows(texts.TextThankYouForFeedback));
        EXPECT_EQ(Api::GetConnectionStatus(), ConnectionToServerStatus::ServerMaintenance);
        // The server outlives the pass, so maintenance has to end here or the next `Open()` would
        // run into it.
        server.GetService().SetMaintenance(false);
    }
}

TEST_F(SocialTest, TheLongestLetterArrivesAndStaysOutOfErrorReports) {
    Open();
    SignIn("hare");
    std::string letter = "secret!";
    // Each of these letters takes two bytes in UTF-8, so the text has 7 + 1400 = 1407 bytes. The
    // expected 1199 are 7 + 2 * 596, which ends on a whole letter; byte 1200 would be half of the
    // next one.
    for (int count = 0; count < 700; ++count) letter += "ž";
    WriteLetter(letter);
    driver->PressKey("Left Ctrl+Left Alt+R");
    Settle();
    EXPECT_EQ(TextOf("SELECT message FROM feedback"), letter.substr(0, 1199));

    const std::string report = TextOf("SELECT log FROM error_reports");
    // The log must name the feedback request, or the checks for absent text below would pass on an
    // empty report.
    EXPECT_THAT(report, HasSubstr("SendFeedbackCourutine()"));
    EXPECT_THAT(report, Not(HasSubstr("secret")));
    EXPECT_THAT(report, Not(HasSubstr("wood.example")));
    EXPECT_THAT(report, Not(HasSubstr(std::string(Social().GetAccessTokenString()))));
}

TEST_F(SocialTest, ErrorsAreReportedAtMostOnceInAHundredSeconds) {
    ExpectError("Oops");
    Open();
    // The skips add up: at 0 and 50 seconds there is one report, and at 110 seconds the hundred
    // have passed and a second is stored.
    for (const auto& [skipped, reports] : {std::pair(0, 1), std::pair(50, 1), std::pair(60, 2)}) {
        driver->Skip(skipped);
        Api::LogError("Oops");
        Settle();
        EXPECT_EQ(CountOf("SELECT count(*) FROM error_reports"), reports);
    }
}

}  // namespace
}  // namespace VEY::Brackwell
