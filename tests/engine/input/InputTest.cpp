/*
 * Feeds raw input events and checks what the game sees of them frame by frame, then which box a
 * point hits. Events wait in a queue until a frame runs, and some are held over to a later frame
 * so that short presses are not lost.
 */
#include "engine/StageTest.h"

namespace VEY {
namespace {

using Kind = InputEvent::Kind;
using InputTest = StageTest;

TEST_F(InputTest, TheQuickestClickIsAPressAndThenAReleaseEachInItsPlace) {
    Input::Feed({Kind::MouseDown, {1, 1}});
    Input::Feed({Kind::MouseMove, {2, 2}});
    Input::Feed({Kind::MouseUp, {3, 3}});

    // The move waits along with the release: the first frame still reports the place of the press,
    // and the second goes straight to that of the release.
    Frames(1);
    EXPECT_TRUE(Input::MouseWentDown() && Input::IsMouseHeld() && !Input::MouseWentUp());
    EXPECT_EQ(Input::MousePosition(), (Vec2{1, 1}));
    Frames(1);
    EXPECT_TRUE(Input::MouseWentUp() && !Input::IsMouseHeld() && !Input::MouseWentDown());
    EXPECT_EQ(Input::MousePosition(), (Vec2{3, 3}));
    Frames(1);
    EXPECT_FALSE(Input::MouseWentUp());
}

TEST_F(InputTest, FingersGoThroughTheirPhasesWithOneBeginningOrEndAFrame) {
    using enum TouchPhase;
    for (const auto& [kind, finger] : {std::pair{Kind::TouchDown, 5},
                                       {Kind::TouchDown, 6},
                                       {Kind::TouchMove, 6},
                                       {Kind::TouchUp, 9},
                                       {Kind::TouchUp, 5},
                                       {Kind::TouchCancel, 6}}) {
        Input::Feed({.kind = kind, .fingerId = finger});
    }
    // Finger 6 cannot begin beside 5, so it waits for the second frame, and its move for the
    // third. There the lift of finger 9, which never came down, is passed over and 5 ends. The
    // cancelling of 6 is a second end, so it takes the fourth.
    const std::vector<TouchPhase> frames[] = {{Began}, {Stationary, Began}, {Ended, Moved}, {Canceled}, {}};
    for (const auto& expected : frames) {
        Frames(1);
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        EXPECT_EQ(phases, expected);
    }
}

TEST_F(InputTest, AChordWithinOneFrameIsSeenAndARepeatIsNoNewPress) {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        for (const Key key : {Key::LeftCtrl, Key::R}) Input::Feed({.kind = kind, .key = key});
    }
    Frames(1);
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftCtrl) && Input::KeyWentDown(Key::R));
    Send({.kind = Kind::KeyRepeat, .key = Key::Escape});
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftCtrl) || Input::KeyWentDown(Key::R) ||
                 Input::KeyWentDown(Key::Escape));
}

TEST_F(InputTest, APointHitsTheNearestBoxAndThenTheLatest) {
    // Depth adds up through the parents: Near lies at -2 + 1 = -1, in front of the others at 0.
    // Early and Late share a depth, so the later one wins.
    Object& scene = Build(R"(
        <Object name="Shelf" z="-2"><Object name="Near" z="1" size="2"><HitBox/></Object></Object>
        <Object name="Early"><HitBox size="2"/></Object>
        <Object name="Late"><SpriteRenderer sprite="loading/emblem"/><HitBox/></Object>
        <Object name="Turned" at="10 0" rotation="90" size="4 1"><HitBox margin="0.25"/></Object>)");
    const auto hit = [](Vec2 point) { return HitBox::ObjectAt(point) ? HitBox::ObjectAt(point)->name : ""; };

    EXPECT_EQ(hit({}), "Near");
    scene.Child<HitBox>("Shelf/Near").enabled = false;
    EXPECT_EQ(hit({}), "Late");
    scene.Child("Late").scale = {0, 0};
    EXPECT_EQ(hit({}), "Early");
    scene.Child("Early").Destroy();
    EXPECT_EQ(hit({}), "");
    // Turned upright, the box reaches 2 + 0.25 up from its centre and 0.5 + 0.25 sideways, so 2.2
    // up is a hit and 1.5 across is a miss.
    EXPECT_EQ(hit({10, 2.2f}), "Turned");
    EXPECT_EQ(hit({11.5f, 0}), "");
}

}  // namespace
}  // namespace VEY
