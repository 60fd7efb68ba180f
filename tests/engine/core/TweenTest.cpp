/*
 * Checks easing curves against known values, then runs tweens on a puppet and compares its place
 * after a counted number of frames with the value worked out by hand.
 */
#include "engine/core/CoreTest.h"

namespace VEY {
namespace {

using Tweens = CoreTest;

// Results may leave the range from 0 to 1, as both Back curves do here.
TEST(Eases, MatchTheStandardCurves) {
    const struct {
        std::string_view name;
        float t, expected;
    } cases[] = {{"Linear", .3f, .3f},        {"OutQuad", .5f, .75f},      {"InOutCubic", .25f, .0625f},
                 {"OutQuint", .5f, .96875f},  {"InSine", .5f, .29289f},    {"OutCirc", .5f, .86603f},
                 {"InExpo", .5f, .03125f},    {"OutBack", .5f, 1.0877f},   {"InOutBack", .25f, -.09968f},
                 {"OutBounce", .5f, .76562f}, {"OutBounce", .9f, .98812f}, {"OutElastic", .5f, 1.01562f}};
    for (const auto& [name, t, expected] : cases) {
        Ease ease{};
        Parse(name, ease);
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f) << name;
    }
}

// The move and the turn start together; the turn ends at 1 s, the wait at 1.5 s. After 45 frames
// (0.75 s) the turn is at 0.75 * 720 = 540, not wrapped at 360. After 120 frames (2 s) the second
// move is half way from 2 to 4.
TEST_F(Tweens, ASequenceStartsEachFromWhereTheLastLeftOff) {
    Puppet& card = Spawn();
    Sequence()
        .Then(card.Animate().MoveX(2, 0.5f))
        .With(card.Animate().RotateBy(720, 1).Eased(Ease::Linear))
        .Wait(0.5f)
        .Then(card.Animate().MoveX(4, 1).Eased(Ease::Linear));

    Frames(45);
    EXPECT_FLOAT_EQ(card.Self().Position().x, 2);
    EXPECT_NEAR(card.Self().Rotation(), 540, 0.01f);
    Frames(75);
    EXPECT_NEAR(card.Self().Position().x, 3, 1e-4f);
}

// At 0.75 s the yoyo is half way back. Kill leaves y at 0.75 without its callback, while
// completing takes the yoyo to its end, back at 0, and runs its callback.
TEST_F(Tweens, LoopKillAndComplete) {
    Puppet& card = Spawn();
    int completions = 0;
    card.Animate().MoveX(1, 0.5f).Eased(Ease::Linear).Looped(2, Loop::Yoyo).OnComplete([&] {
        ++completions;
    });
    const Tween rising = card.Animate().MoveY(1, 1).Eased(Ease::Linear).OnComplete([&] { ++completions; });

    Frames(45);
    EXPECT_NEAR(card.Self().Position().x, 0.5f, 1e-4f);
    rising.Kill();
    CompleteTweens(card.Self());
    Frames(60);
    EXPECT_FLOAT_EQ(card.Self().Position().x, 0);
    EXPECT_NEAR(card.Self().Position().y, 0.75f, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, RotateToTakesTheShorterWay) {
    Puppet& card = Spawn();
    card.Self().SetRotation(350);
    card.Animate().RotateTo(0, 1).Eased(Ease::Linear);
    Frames(30);
    // Compared as a turn, so that 355 and -5 count as the same angle.
    EXPECT_NEAR(ShortestTurn(card.Self().Rotation(), 355), 0, 0.01f);
}

}  // namespace
}  // namespace VEY
