/*
 * Puts very long texts into the windows of one scene and lists those that do not fit their boxes,
 * at several screen sizes. LongestContent names a window, a path inside it and a text;
 * ShowLongestContent writes them in, and Overflowing then walks the texts under every window. No
 * frame may run between writing and measuring, or a window could put its own text back.
 */
#include <fmt/format.h>

#include "app/text/LangResources.h"
#include "game/GameTest.h"
#include "platform/local/Profiles.h"
#include "records/ServerRecords.h"
#include "ui/WindowScript.h"
#include "ui/windows/social/TopFriendsItemBehavior.h"

namespace VEY::Brackwell {
namespace {

struct ScreenSize {
    int width, height;
};
// The shapes differ, not just the sizes: 16:9, 4:3 and 19.5:9. A layout that fits one may be
// squeezed by another.
constexpr ScreenSize kScreens[] = {{1280, 720}, {1024, 768}, {2340, 1080}};

/// The longest or largest that a text of a window can show in play.
struct Content {
    // The path starts at the window's own object and not at the scene, so equal paths in two
    // windows do not clash.
    std::string window, path, text;
};

/// The sidebar knows a friend by the first word of their name.
std::string LongestFriendName() {
    std::string_view longest;
    for (const Platform::LocalProfile& profile : Platform::kLocalProfiles) {
        // A name without a space is taken whole, because find then gives npos and substr stops at
        // the end.
        const std::string_view first = profile.name.substr(0, profile.name.find(' '));
        // Compares bytes and not drawn width, so an accented letter in UTF-8 counts for more than
        // one. Of equally long names the first is kept.
        if (first.size() > longest.size()) longest = first;
    }
    return std::string(longest);
}

// Built at each call from the loaded language, so the game must have started. Fixed values are the
// widest of their kind, such as 23 hours and 59 minutes. The failed save is filled in two passes,
// one for the file and one for the reason, and its path carries a negative id of 19 digits.
std::vector<Content> LongestContent() {
    const LangData& texts = LangResources::Data();
    const std::string lastLevel = texts.Str_Level + " 140";
    const std::string mostCoins = "99,999";
    return {
        {"WindowLevelStarting", "Ribbon/Text", lastLevel},
        {"WindowLevelCompleted", "Crest/Text", lastLevel},
        {"WindowLevelCompleted", "TextScore", "999,999"},
        {"WindowLevelFailed", "Crest/Text", lastLevel},
        {"WindowQuitLevel", "Crest/Text", lastLevel},
        {"WindowEpisodeLocked", "Ways/Reach3StarsRow/Text",
         LangResources::Fill(texts.TextGetCardOfLifeNow, "{locationId}", 140)},
        {"WindowEpisodeLocked", "Ways/Countdown/Hours/TextCounter", "23"},
        {"WindowEpisodeLocked", "Ways/Countdown/Minutes/TextCounter", "59"},
        {"WindowEpisodeLocked", "Ways/Countdown/Seconds/TextCounter", "59"},
        {"WindowGetMoreLives", "Countdown/Minutes/TextCounter", "59"},
        {"WindowGetMoreLives", "Countdown/Seconds/TextCounter", "59"},
        {"WindowGetCoins", "OfferLine5/TextAmount", "9999"},
        {"WindowGetCoins", "OfferLine5/TextCost", "CHF 349.99"},
        {"WindowGetCoins", "TextPricesIn", texts.Str_pricesIn + " CHF"},
        {"WindowGetCoins", "CoinsHolder/CoinsOwned/Text", mostCoins},
        {"WindowGetBooster", "BoostOffer/BoostText", texts.Boost_UIText_AddMoves},
        {"WindowGetBooster", "OfferLine3/TextForCost", texts.GetBoosterFor + " 999"},
        {"WindowGetBooster", "CoinsHolder/CoinsOwned/Text", mostCoins},
        {"WindowItemBought", "ItemRecieved/AmountText", "9999"},
        {"WindowItemBought", "YourItemText", texts.Str_HeresYourCoins},
        {"WindowItemDetails", "Ribbon/Text", texts.Boost_UIText_AddMoves},
        {"WindowItemDetails", "TextDescription", texts.Boost_Tip_ShowCards},
        {"WindowItemDetails", "TextItemAmount", "999"},
        {"WindowBoosterUnlocked", "BoostUnlocked/BoostText", texts.Boost_UIText_AddMoves},
        {"WindowBoosterUnlocked", "TextBoostTip", texts.Boost_Tip_ShowCards},
        {"WindowInformation", "Ribbon/Text", texts.FBLoginSuccessfulCaption},
        {"WindowInformation", "Information", texts.Error_AppNotKnownGoogle_Text},
        {"WindowInformation", "Information",
         LangResources::Fill(LangResources::Fill(texts.Error_SaveFailed_Text, "{file}",
                                                 "-9223372036854775807/LocationsState.bin"),
                             "{reason}", "Too many levels of symbolic links")},
    };
}

/// Every window of the "Windows" scene, with the longest texts that play can give it.
class LongestTexts : public GameTest {
protected:
    void SetUp() override {
        Start("Windows");
        // Lets the windows set themselves up first, so that they do not write over the test's
        // texts later.
        Wait(1);
    }

    /// After the frames, since windows renew some texts, such as the purse, every frame.
    void ShowLongestContent() const {
        for (const Content& content : LongestContent()) {
            // A window or path that has been renamed must be changed in LongestContent too, since
            // both are looked up by name.
            Find(content.window).Child<Text>(content.path).SetText(content.text);
        }
    }

    /// Each text that sticks out of its box even at its smallest size, hidden ones too, such as the help's
    /// other pages.
    std::vector<std::string> Overflowing() const {
        // Collects all the misfits instead of stopping at the first, so one run shows everything
        // there is to shorten. The fitted size tells how far the text had already shrunk.
        std::vector<std::string> found;
        for (const Ref<WindowScript>& window : Find("Windows").GetInBranch<WindowScript>()) {
            for (const Ref<Text>& text : window->Self().GetInBranch<Text>()) {
                if (text->Overflows()) {
                    found.push_back(fmt::format("{}: \"{}\" at {}", text->Self().Path(), text->GetText(),
                                                text->FittedSize()));
                }
            }
        }
        return found;
    }
};

TEST_F(LongestTexts, FitTheirBoxesOnEveryScreen) {
    for (const auto [width, height] : kScreens) {
        driver->Resize(width, height);
        // The layout needs frames to follow the new size. Those frames may also renew texts, which
        // is why the content is written again for each screen and only after this wait.
        Wait(0.1);
        ShowLongestContent();
        EXPECT_THAT(Overflowing(), testing::IsEmpty()) << width << "x" << height;
    }
}

TEST_F(LongestTexts, FitARowOfTopFriends) {
    // The row hangs under a window because Overflowing looks only inside windows; anywhere else it
    // would not be measured.
    auto& row =
        Template::Named("ui/TopFriendsRow").Instantiate<TopFriendsItemBehavior>(Find("WindowLevelStarting"));
    LocationFriendData data;
    data.UserId = 1;
    data.FirstName = LongestFriendName();
    data.Score = 999'999;
    // Without animation the row is measured right after Init, with no frame in between.
    row.Init(data, /*isLocalPlayer=*/false, /*animate=*/false, 0);
    // Covers the whole scene and not just the row, so a misfit in another window fails here as
    // well.
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
}

}  // namespace
}  // namespace VEY::Brackwell
