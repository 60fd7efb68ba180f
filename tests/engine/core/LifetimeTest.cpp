/*
 * Pins down when objects, components, routines and tweens begin and end, and what happens to the
 * rest when one of them goes in the middle of a frame. The tests append words to the fixture's
 * story and compare it with the expected order; the word "never" marks a step that must not be
 * reached. Where an error is expected, the list is emptied with std::exchange, or the fixture's
 * TearDown would fail the test.
 */
#include "engine/core/CoreTest.h"

namespace VEY {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Story = std::vector<std::string>;
using Lifetime = CoreTest;
using Routines = CoreTest;

// The word is taken by value so that the coroutine frame keeps it through the wait. The story is
// held by reference and must outlive the routine.
Routine Tell(Story& story, std::string word, float after) {
    co_await Seconds(after);
    story.push_back(word);
}

// Destroying the owner does not cut the routine off on the spot: it runs on to its next co_await
// and is not resumed from there.
Routine DestroyHalfway(Object& object, Story& story) {
    co_await NextFrame();
    object.Destroy();
    story.push_back(object.name + " is still there");
    co_await NextFrame();
    story.push_back("never");
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("the well is dry");
}

TEST_F(Lifetime, AnObjectMayDestroyItselfFromItsUpdateItsRoutineOrItsTween) {
    Puppet &updater = Spawn("a"), &waiter = Spawn("b"), &mover = Spawn("c");
    updater.onUpdate = [&] { updater.Self().Destroy(); };
    updater.onDestroy = [&] { story.push_back("a ends"); };
    waiter.Run(DestroyHalfway(waiter.Self(), story));
    // Both tweens last 0.01 s, less than a frame of about 0.017 s, so both are due in the same
    // step. The first one's callback destroys the owner, which must keep the second one's from
    // running.
    mover.Animate().MoveX(1, 0.01f).OnComplete([&] { mover.Self().Destroy(); });
    mover.Animate().MoveY(1, 0.01f).OnComplete([&] { story.push_back("never"); });

    Frames(3);
    EXPECT_THAT(story, ElementsAre("b is still there", "a ends"));
    EXPECT_EQ(world.CountObjects(), 0u);
}

// A start needs both an active object and an enabled component. "both" lacks the two at first and
// stays unstarted after only its object is activated; "woken" stays inactive until the start of
// "both" wakes it.
TEST_F(Lifetime, AComponentStartsInTheFrameThatFindsItEnabledOnAnActiveObject) {
    Puppet& sleeper = Spawn("sleeper");
    Puppet& idle = Spawn("idle");
    Puppet& both = Spawn("both");
    Puppet& woken = Spawn("woken");
    for (Puppet* puppet : {&sleeper, &idle, &both, &woken})
        puppet->onStart = [this, puppet] { story.push_back(puppet->Self().name); };
    sleeper.Self().SetActive(false);
    idle.enabled = false;
    both.Self().SetActive(false);
    both.enabled = false;
    woken.Self().SetActive(false);
    Frames(2);
    EXPECT_THAT(story, IsEmpty());

    sleeper.Self().SetActive(true);
    idle.enabled = true;
    both.Self().SetActive(true);
    Frames(1);
    EXPECT_THAT(story, ElementsAre("sleeper", "idle"));

    // A start may wake another, which then starts before anything is drawn.
    both.onStart = [&] {
        story.push_back("both");
        woken.Self().SetActive(true);
    };
    both.enabled = true;
    Frames(1);
    EXPECT_THAT(story, ElementsAre("sleeper", "idle", "both", "woken"));
}

TEST_F(Lifetime, ASleeperWokenThroughItsParentStartsOnlyWhileItIsActive) {
    Puppet& parent = Spawn("parent");
    Puppet& child = Spawn("child");
    child.Self().SetParent(parent.Self());
    child.onStart = [&] { story.push_back("child"); };
    parent.Self().SetActive(false);
    Frames(2);

    // Woken and put back to sleep before the frame's starts: it sleeps on.
    parent.Self().SetActive(true);
    parent.Self().SetActive(false);
    Frames(2);
    EXPECT_THAT(story, IsEmpty());

    parent.Self().SetActive(true);
    Frames(2);
    EXPECT_THAT(story, ElementsAre("child"));
}

TEST_F(Lifetime, ATweenEndsWithItsOwnerOrWithItsTarget) {
    // Runs once with the owner destroyed and once with the target, as the tween belongs to one
    // object and moves another.
    for (const bool ownerGoes : {true, false}) {
        Puppet &owner = Spawn(), &target = Spawn();
        const Tween tween =
            owner.Animate(target).MoveX(5, 0.5f).OnComplete([&] { story.push_back("never"); });
        Frames(5);
        (ownerGoes ? owner : target).Self().Destroy();
        // Checked before the next step: the tween stops with Destroy itself. It had done 5 of its
        // 30 frames, so the 60 that follow would have shown a late completion.
        EXPECT_FALSE(tween.IsRunning());
        Frames(60);
    }
    EXPECT_THAT(story, IsEmpty());
}

// The reference must not come to mean the new object in the old one's slot. Following it throws
// inside a start, which ends that start alone: the error is logged with the component and object
// named, and the other puppet still starts.
TEST_F(Lifetime, AStaleReferenceStaysEmptyAndFollowingItIsOnlyAnError) {
    const Ref<Object> old = Object::Create("old");
    old->Destroy();
    Frames(1);
    Puppet& careless = Spawn("Careless");  // takes the freed slot
    careless.onStart = [&] { old->SetActive(false); };
    Spawn().onStart = [&] { story.push_back("the frame goes on"); };

    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Puppet on \"Careless\"")));
    EXPECT_THAT(story, ElementsAre("the frame goes on"));
}

TEST_F(Lifetime, ASceneChangeEndsAllButWhatIsPersistent) {
    WriteTemplate("scenes/Wood", R"(<Object name="Wood"><Object name="Oak"/></Object>)");
    Puppet &keeper = Spawn("Keeper"), &visitor = Spawn("Visitor");
    keeper.Self().MakePersistent();
    keeper.Run(Tell(story, "keeper", 0.5f));
    visitor.Run(Tell(story, "never", 0.5f));

    world.LoadScene("Wood", keeper, [&] { story.push_back(world.Root().Child("Wood/Oak").name); });
    // The load waits for the next step, so the scene's name is still empty here. The callback runs
    // once the new objects can be found.
    EXPECT_EQ(world.SceneName(), "");
    Frames(60);
    EXPECT_THAT(story, ElementsAre("Oak", "keeper"));

    // A scene without a template costs one error and leaves the present scene standing.
    world.LoadScene("Nowhere");
    Frames(1);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("scenes/Nowhere")));
    EXPECT_TRUE(world.Root().Find("Wood"));
}

// The pin's anchor is the middle of the board's right edge, (2, 0) from its centre. Scale 2 makes
// that (4, 0), the quarter turn makes it (0, 4), and the board's position brings it to (10, 4).
TEST_F(Lifetime, PlacesFollowAnchorsTurnsAndScales) {
    Object& board = Object::Create("Board");
    board.SetSize({4, 2});
    board.SetPosition({10, 0});
    board.SetLocalRotation(90);
    board.scale = {2, 2};
    Object& pin = Object::Create("Pin", board);
    pin.anchorMin = pin.anchorMax = {1, 0.5f};

    EXPECT_LT((pin.Position() - Vec2{10, 4}).Length(), 1e-4f);
    // Keeps the place in the world, so the pin takes over the turn and scale that it had from the
    // board.
    pin.SetParent({}, true);
    EXPECT_LT((pin.Position() - Vec2{10, 4}).Length(), 1e-4f);
    EXPECT_FLOAT_EQ(pin.Rotation(), 90);
    EXPECT_FLOAT_EQ(pin.scale.x, 2);
    // The new object is a child of the board, so becoming its parent would close a ring.
    EXPECT_THROW(board.SetParent(Object::Create("Loop", board)), std::logic_error);
}

TEST_F(Routines, RunAtOnceNestAndWaitInGameTime) {
    // The routine gets what it needs as parameters, which live in the coroutine frame; captures
    // would stay behind in the lambda object.
    const auto tale = [](Story& story, const bool& ready) -> Routine {
        story.push_back("at once");
        co_await Tell(story, "nested", 0.05f);
        co_await Until([&] { return ready; });
        story.push_back("ready");
    };
    bool ready = false;
    // Each frame now counts as 1/120 s, so the nested wait of 0.05 s takes 6 frames: nothing after
    // 5, done after one more.
    world.timeScale = 0.5f;
    const RoutineHandle handle = Spawn().Run(tale(story, ready));

    Frames(5);
    EXPECT_THAT(story, ElementsAre("at once"));
    Frames(1);
    EXPECT_THAT(story, ElementsAre("at once", "nested"));
    ready = true;
    Frames(1);
    EXPECT_EQ(story.back(), "ready");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWhenStoppedOrWhenAnAncestorIsDeactivated) {
    Object& parent = Object::Create("Parent");
    Spawn("Child", parent).Run(Tell(story, "never", 0.1f));
    Spawn().Run(Tell(story, "never", 0.1f)).Stop();
    parent.SetActive(false);
    // Waking the parent again does not bring back the routine that its sleep ended.
    parent.SetActive(true);

    Frames(20);
    EXPECT_THAT(story, IsEmpty());
}

// The exception passes from the inner routine through the outer one, which therefore never gets to
// its story line, and reaches the log as a single error.
TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLoggedOnce) {
    const auto outer = [](Story& story) -> Routine {
        co_await Fail();
        story.push_back("never");
    };
    Spawn().Run(outer(story));

    Frames(3);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("the well is dry"));
    EXPECT_THAT(story, IsEmpty());
}

}  // namespace
}  // namespace VEY
