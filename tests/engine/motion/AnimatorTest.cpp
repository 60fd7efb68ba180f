/*
 * Builds a small stage from markup, steps it frame by frame and reads back what the clips did to
 * the child called Wing. Make has to come first in a test, since it fills the wing that X() and
 * the checks read. Track positions are added to the child's resting x of 1 and track scales
 * multiply its resting 2, which is where the expected numbers come from.
 */
#include "engine/StageTest.h"

namespace VEY {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public StageTest {
protected:
    Animator& Make(std::string_view clips) {
        Object& object = Build(fmt::format(
            "<Object name='Wing' at='1 0' scale='2'><SpriteRenderer sprite='loading/bar'/></Object>"
            "<Animator>{}</Animator>",
            clips));
        wing = object.Child("Wing");
        return object.Require<Animator>();
    }
    float X() const { return wing->anchoredPosition.x; }

    static constexpr float kClose = 1e-3f;
    Ref<Object> wing;
};

TEST_F(AnimatorTest, ATriggerPlaysOnceAndLeavesEverythingAtRest) {
    Animator& animator =
        Make(R"(<Clip trigger="Flap"><Track of="Wing" ease="Linear" x="0:0 1:4" scaleX="0:1 1:0"
        alpha="0:0.5 1:0" color="0:#ff0000" sprite="0.25:loading/emblem" active="0:true 0.75:false"/></Clip>)");
    const auto& picture = wing->Require<SpriteRenderer>();
    animator.SetTrigger("Flap");
    EXPECT_EQ(picture.color, (Color{1, 0, 0, 0.5f})) << "the first pose needs no frame";

    // Thirty frames are half a second, so x is 1 + 4 * 0.5 = 3, the scale is 2 * 0.5 = 1, and the
    // sprite key at 0.25 has passed.
    Frames(30);
    EXPECT_NEAR(X(), 3, kClose);
    EXPECT_NEAR(wing->scale.x, 1, kClose);
    EXPECT_EQ(picture.sprite.Name(), "loading/emblem");
    EXPECT_TRUE(animator.GetBool("Flap"));
    // Frame 50 is about 0.83 s: past the key at 0.75 that hides the child, but short of the clip's
    // end at 1 s.
    Frames(20);
    EXPECT_FALSE(wing->IsActive());

    Frames(10);
    EXPECT_FALSE(animator.GetBool("Flap"));
    EXPECT_TRUE(X() == 1 && wing->scale.x == 2 && picture.color == kWhite && wing->IsActive());
    EXPECT_EQ(picture.sprite.Name(), "loading/bar");
}

TEST_F(AnimatorTest, TheYoungerClipWinsAndAHeldOneStaysUntilRebind) {
    Animator& animator = Make(R"(
        <Clip><Track of="Wing" x="0:10 1:10"/></Clip>
        <Clip flag="Flying"><Track of="Wing" x="0:20 0.1:20"/></Clip>
        <Clip trigger="Cut" hold="true"><Track of="Wing" x="0:0 0.1:30"/></Clip>)");
    const auto settledX = [this] {
        // A hundred frames outlast the longest clip here, so this reads a settled pose and not one
        // on the way.
        Frames(100);
        return X();
    };
    EXPECT_NEAR(settledX(), 11, kClose);
    animator.SetBool("Flying", true);
    EXPECT_NEAR(settledX(), 21, kClose);
    animator.SetTrigger("Cut");
    EXPECT_NEAR(settledX(), 31, kClose);
    // The held pose has to outlive both the flag going off and a second run of its own trigger.
    animator.SetBool("Flying", false);
    animator.SetTrigger("Cut");
    EXPECT_NEAR(settledX(), 31, kClose);
    animator.Rebind();
    EXPECT_NEAR(settledX(), 11, kClose);
}

TEST_F(AnimatorTest, InterruptionsNeverShiftTheRest) {
    Animator& animator = Make(R"(<Clip trigger="Hop"><Track of="Wing" x="0:0 0.5:4 1:0"/></Clip>)");
    animator.SetTrigger("Hop");
    Frames(20);
    animator.SetTrigger("Hop");
    Frames(20);
    // The clone stands at the rest, although its source is in mid-hop.
    EXPECT_EQ(animator.Self().Clone().Child("Wing").anchoredPosition.x, 1);

    animator.enabled = false;
    const float paused = X();
    Frames(100);
    EXPECT_EQ(X(), paused);
    animator.enabled = true;
    // Disabling the component froze the pose, whereas switching the object off brings the rest
    // back without a frame in between.
    animator.Self().SetActive(false);
    EXPECT_EQ(X(), 1);

    animator.Self().SetActive(true);
    animator.SetTrigger("Hop");
    Frames(20);
    // Written 20 frames into the clip; the next 60 run past its end, which must not bring back the
    // old 1.
    wing->anchoredPosition.x = 7;
    Frames(60);
    EXPECT_EQ(X(), 7) << "where code puts it is the new rest";
}

TEST_F(AnimatorTest, FaultsAreNamed) {
    Make("").SetTrigger("Nope");
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Nope")));

    // A bad track throws while the stage is being built, unlike the unknown trigger above, which
    // is only logged.
    for (const auto& [track, named] : {std::pair{"of='Tail' x='0:1'", "Tail"},
                                       {"x='1:0 0:1'", "back in time"},
                                       {"x='5'", "seconds:value"},
                                       {"of='Wing' sprite='0:no/such'", "no/such"},
                                       {"alpha='0:1'", "alpha"},
                                       {"wobble='0:1'", "wobble"}}) {
        const std::string clip = fmt::format("<Clip><Track {}/></Clip>", track);
        EXPECT_THAT([&] { Make(clip); }, testing::ThrowsMessage<TemplateError>(HasSubstr(named))) << track;
    }
}

}  // namespace
}  // namespace VEY
