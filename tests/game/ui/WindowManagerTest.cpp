/*
 * Checks how windows stack, queue and close above a single overlay, and how buttons, tooltips and
 * area layout behave. The helpers give windows and buttons callbacks that append to events, so
 * that list shows both the order and the number of calls. Closing takes time: stacking is checked
 * at once, but a test waits before it expects a window to be gone. A Ref turns false when its
 * object no longer exists.
 */
#include "game/GameTest.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/TooltipParentScript.h"
#include "ui/widgets/TooltipScript.h"
#include "ui/windows/InformationWindowScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNow = OpenWindowMethod::OpenNow;
// Opens at once when no other window is open, as the lowest window of the stacking test does.
constexpr auto kLater = OpenWindowMethod::OpenAfterLastWindowCloses;

class Interface : public GameTest {
protected:
    void SetUp() override {
        Start();
        WaitForStatus("Intro");
    }

    static GUIControllerScript& Gui() { return *GUIControllerScript::Inst; }
    static int OrderOf(const Object& object) { return object.Require<Canvas>().order; }

    // The callback adds the window's own text to events: once when an ordinary window closes, and
    // at every press of the button when it is forced.
    Ref<WindowScript> Tell(const std::string& text, OpenWindowMethod method, bool forced = false) {
        return Gui().ShowInformationWindow(
            "Note", text, method, "", [=, this] { events.push_back(text); }, forced);
    }

    ButtonScript& AddButton(const std::string& name, Vec2 position) {
        auto& button = Template::Named("ui/Button").Instantiate<ButtonScript>();
        button.Self().name = name;
        button.Self().SetPosition(position);
        button.Self().z = -3;
        // The name is captured by copy, since the parameter is gone by the time the button is
        // pressed.
        button.onClickMethod = [=, this] { events.push_back(name + " clicked"); };
        button.onPressCancelled = [=, this] { events.push_back(name + " cancelled"); };
        return button;
    }

    void Point(InputEvent::Kind kind, const Component& at, int finger = 0) {
        // Input is given in screen coordinates, so the position goes through the camera. One step
        // follows each event, so that it is handled before the next is fed.
        driver->Feed({kind, Camera::Main().WorldToScreen(at.Self().Position()), finger});
        driver->Step();
    }

    std::vector<std::string> events;
};

TEST_F(Interface, WindowsStackOverOneOverlayThatKeepsTapsFromWhatIsBelow) {
    AddButton("Below", {-7, 0});
    const Ref<WindowScript> first = Tell("first", kLater), second = Tell("second", kNow),
                            third = Tell("third", kNow);
    Wait(0.5);
    EXPECT_EQ(OrderOf(first->Self()), 10);
    // Orders 10 for the lowest window and 14 for the third leave a free place under each for the
    // overlay.
    EXPECT_EQ(OrderOf(third->Self()), 14);
    EXPECT_NEAR(third->Self().Depth(), -4.4, 1e-4);
    EXPECT_FLOAT_EQ(third->Self().Position().y, 0);
    EXPECT_FALSE(driver->CanTap("Below"));

    second->HideWindow();
    // Closing a window in the middle leaves the overlay at 13, just below the third. Once that one
    // closes too, it drops to 9, below the first.
    EXPECT_EQ(OrderOf(*Gui().PopupOverlay), 13);
    driver->PressKey("Escape");
    EXPECT_EQ(OrderOf(*Gui().PopupOverlay), 9);
    // Lets the closing windows go, so that the tap finds the button of the first one.
    Wait(0.4);
    Tap("OkButton");
    Wait(1);
    EXPECT_THAT(events, ElementsAre("second", "third", "first"));
    EXPECT_FALSE(first || second || third || Gui().PopupOverlay);
    EXPECT_TRUE(driver->CanTap("Below"));
}

TEST_F(Interface, QueuedWindowsOpenOneByOneAndAClosingWindowTakesNothingMore) {
    const Ref<WindowScript> first = Tell("first", kNow);
    Tell("second", kLater);
    Tell("third", kLater);
    Wait(0.5);
    EXPECT_FALSE(Shows("second"));

    first->HideWindow();
    // The window is still closing, so the reference is good, but neither this call nor the next
    // may call back again or let a second window out of the queue.
    first->HideWindow();
    first->CloseWindowFromOutside();
    Wait(0.5);
    EXPECT_THAT(events, ElementsAre("first"));
    EXPECT_TRUE(Shows("second"));
    EXPECT_FALSE(Shows("third"));

    // Closing without animation must move the queue on as well.
    Gui().OpenWindows.back()->HideWindowInstant();
    Wait(0.5);
    EXPECT_TRUE(Shows("third"));
    EXPECT_THAT(Gui().ClosingWindows, IsEmpty());
}

TEST_F(Interface, AQueuedWindowThatClosesAsItOpensLetsTheNextOneIn) {
    // Closes while the queue is still opening it. The queue must go on to the next window even so,
    // or the last one would never show.
    struct Shy : WindowScript {
        void OnShow() override { HideWindow(); }
    };
    const Ref<WindowScript> first = Tell("first", kNow);
    auto& shy = Template::Named("windows/Window").Instantiate().Add<Shy>();
    // Queued by hand, so it has to be hidden by hand until its turn comes.
    shy.Self().SetActive(false);
    Gui().WindowsInQueue.emplace_back(shy);
    const Ref<WindowScript> last = Tell("last", kLater);

    first->HideWindow();
    Wait(1);
    EXPECT_THAT(Gui().OpenWindows, ElementsAre(last));
}

TEST_F(Interface, AForcedWindowIgnoresTheBackKeyAndItsButtonOnlyCallsBack) {
    Tell("<b>forced</b>", kNow, true);
    Wait(0.5);
    driver->PressKey("Escape");
    EXPECT_THAT(events, IsEmpty());
    Tap("OkButton");
    // The second tap works because a forced window stays open after the first.
    Tap("OkButton");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Shows("<b>forced</b>"));
    EXPECT_THAT(State().windows, ElementsAre("WindowInformation"));
}

TEST_F(Interface, AButtonClicksOnlyWhenItsOwnPressEndsOnIt) {
    using enum InputEvent::Kind;
    const ButtonScript &a = AddButton("A", {-3, 0}), &b = AddButton("B", {3, 0});
    // Presses are told apart by finger. The mouse goes down on A and up on B, which cancels A.
    // Finger 2 goes down on B and up on A, which cancels B, though finger 1 is holding A. Finger 1
    // then ends where it began and clicks.
    Point(MouseDown, a);
    Point(MouseUp, b);
    Point(TouchDown, a, 1);
    Point(TouchDown, b, 2);
    Point(TouchUp, a, 2);
    Point(TouchUp, a, 1);
    EXPECT_THAT(events, ElementsAre("A cancelled", "B cancelled", "A clicked"));
}

TEST_F(Interface, AButtonsTooltipLastsUntilItsSecondReleaseAndStaysOnScreen) {
    AddButton("Edge", {-9, 5}).TooltipText = "A long hint that would reach well past the edge of the screen";
    Tap("Edge");
    Wait(0.2);
    // An ASSERT, because the next line would follow an empty reference.
    ASSERT_TRUE(Gui().ShownTooltip);
    const Rect bubble = Gui().ShownTooltip->Self().Require<Image>().WorldBounds();
    // The button sits near the top left corner, so the left and top edges are the ones at risk.
    // The last 0.001 allows for rounding.
    EXPECT_GE(bubble.min.x, -9.601f);
    EXPECT_LE(bubble.max.y, 5.401f);
    Tap("Edge");
    Wait(0.2);
    EXPECT_FALSE(Shows("A long hint"));
}

TEST_F(Interface, AnOwnerStillSeesItsTooltipShownOnTheSecondTap) {
    ButtonScript& tile = AddButton("Tile", {0, 0});
    auto& owner = tile.Self().Add<TooltipParentScript>();
    owner.SetText("Again!");
    // Asks before it shows. If the second press had already hidden the tooltip, this would show it
    // again and events would stay empty.
    tile.onClickMethod = [&] { owner.IsTooltipShown() ? events.push_back("second tap") : owner.OnClicked(); };
    AddButton("Other", {-5, 0});

    Tap("Tile");
    Tap("Tile");
    EXPECT_THAT(events, ElementsAre("second tap"));
    Tap("Other");
    EXPECT_FALSE(owner.IsTooltipShown());
}

TEST_F(Interface, ItemsFitAnAreaColumnByColumn) {
    Object& area = Object::Create("Area");
    area.SetSize({3, 1});
    // Three items in a width of 3 get one unit each, centred at -1, 0 and 1. Two in a height of 3
    // get 1.5 each, so their centres lie 0.75 above and below the middle, the upper one first.
    EXPECT_THAT(GUIControllerScript::GetFitPositionsInArea(3, area),
                ElementsAre(Vec2{-1, 0}, Vec2{}, Vec2{1, 0}));
    area.SetSize({1, 3});
    EXPECT_THAT(GUIControllerScript::GetFitPositionsInArea(2, area),
                ElementsAre(Vec2{0, .75f}, Vec2{0, -.75f}));
    EXPECT_THAT(GUIControllerScript::GetFitPositionsInArea(0, area), IsEmpty());
}

TEST_F(GameTest, TheWindowsSceneShowsEveryWindowWithNoTextCutOff) {
    Start("Windows");
    Wait(5);
    const Object& scene = Find("Windows");
    // The names come from the template folder, so a new window that is not placed in the scene
    // fails without a change here. The plain "Window" template is left out.
    for (const auto& file :
         std::filesystem::directory_iterator(World::Current().ResourcePath("templates/windows"))) {
        const std::string name = file.path().stem();
        if (name.starts_with("Window") && name != "Window") {
            EXPECT_TRUE(scene.Find(name)) << name;
        }
    }
    for (const Ref<Text>& text : scene.GetInBranch<Text>()) {
        // Texts with no opacity are passed over, as nobody sees them cut off.
        EXPECT_FALSE(text->Opacity() > 0 && text->Overflows()) << text->Self().Path();
    }
}

}  // namespace
}  // namespace VEY::Brackwell
