/*
 * Feeds single touch and mouse events to the game, below the level of the usual taps, to find out
 * which pairs of press and release play a card. The fixture deals eight jokers, so any card fits
 * and a play can fail only because of the input.
 */
#include "game/hud/HudTest.h"

namespace VEY::Brackwell {
namespace {

using Kind = InputEvent::Kind;

class Input : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Begin(1, {Cards(8)});
    }

    static Vec2 PixelOf(int id) { return Camera::Main().WorldToScreen(Card(id).Self().Position()); }
    /// Between the first two cards, where nothing is.
    static Vec2 Background() { return (PixelOf(1) + PixelOf(2)) / 2; }

    void Send(Kind kind, Vec2 pixel, int finger = 0) {
        driver->Feed({.kind = kind, .position = pixel, .fingerId = finger});
        // Stepping after every event keeps a press and its release from being handled together.
        driver->Step();
    }
    void Press(Kind down, Vec2 from, Kind up, Vec2 to, int finger = 0) {
        Send(down, from, finger);
        Send(up, to, finger);
        Settle();
    }
    static int Played() { return static_cast<int>(Play().inactiveCards.size()); }
};

TEST_F(Input, ACardIsPlayedOnlyByAPressAndAReleaseOnIt) {
    const struct {
        const char* what;
        Kind down;
        Vec2 from;
        Kind up;
        Vec2 to;
    } misses[] = {
        {"touch from one card to another", Kind::TouchDown, PixelOf(1), Kind::TouchUp, PixelOf(2)},
        {"click from one card to another", Kind::MouseDown, PixelOf(1), Kind::MouseUp, PixelOf(2)},
        {"touch from the background onto a card", Kind::TouchDown, Background(), Kind::TouchUp, PixelOf(1)},
    };
    // The cases can share one board because a miss leaves every card in place, which also keeps
    // the pixels in the table valid.
    for (const auto& miss : misses) {
        Press(miss.down, miss.from, miss.up, miss.to);
        EXPECT_EQ(Played(), 0) << miss.what;
    }

    Press(Kind::TouchDown, PixelOf(1), Kind::TouchUp, PixelOf(1));
    EXPECT_EQ(Played(), 1);
    // Card 1 is gone by now, so the mouse gets the next one.
    Press(Kind::MouseDown, PixelOf(2), Kind::MouseUp, PixelOf(2));
    EXPECT_EQ(Played(), 2);
}

TEST_F(Input, AClickCountsForNothingWhileAFingerRests) {
    // Finger 1 stays down on the background while the mouse clicks. The same click is repeated
    // after the finger lifts, which shows that the finger alone blocked it.
    Send(Kind::TouchDown, Background(), 1);
    Press(Kind::MouseDown, PixelOf(1), Kind::MouseUp, PixelOf(1));
    EXPECT_EQ(Played(), 0);
    Send(Kind::TouchUp, Background(), 1);
    Press(Kind::MouseDown, PixelOf(1), Kind::MouseUp, PixelOf(1));
    EXPECT_EQ(Played(), 1);
}

}  // namespace
}  // namespace VEY::Brackwell
