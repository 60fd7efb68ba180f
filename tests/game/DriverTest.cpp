/*
 * Tests the driver that plays the game from outside: its seeds, taps, text commands, waits and
 * ways of quitting. The tests put marked boxes of their own over the running game, so they do not
 * depend on what a scene shows. AddBox needs a started game, and objects from before a restart
 * must not be used after it.
 */
#include <fstream>

#include "app/Game.h"
#include "engine/Engine.h"
#include "game/GameTest.h"
#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace VEY::Brackwell {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Notes what each press and release hits.
class TapWatcher : public Component {
public:
    std::vector<std::string> hits;

private:
    void OnUpdate() override {
        if (!Input::MouseWentDown() && !Input::MouseWentUp()) return;
        const Ref<Object> hit = HitBox::ObjectAt(Camera::Main().ScreenToWorld(Input::MousePosition()));
        // A miss is noted as an empty name, so the list still has one entry for the press and one
        // for the release.
        hits.push_back(hit ? hit->name : "");
    }
};

class DriverTest : public GameTest {
protected:
    // In front of whatever the game shows, and safe from its scene changes.
    static Object& AddBox(std::string name, Vec2 at, float z) {
        Object& object = Object::Create(std::move(name));
        object.MakePersistent();
        object.anchoredPosition = at;
        // A smaller z is nearer to the viewer, so the shift puts the box before the game's own
        // objects while boxes keep their order among themselves.
        object.z = z - 10'000;
        object.Add<HitBox>().size = {2, 2};
        return object;
    }

    std::string Screenshot() {
        const std::filesystem::path file = options.dataFolder / "shot.png";
        driver->Shot(file);
        std::ifstream png(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(png), {}};
    }

    // The tree at intervals, and then the picture, with a marker that shows the seed.
    std::vector<std::string> Film(std::uint64_t seed) {
        // The old game has to be gone before its folder is deleted. With no driver left, Start
        // makes a new one, which begins with the new seed and no saved data.
        driver.reset();
        std::filesystem::remove_all(options.dataFolder);
        options.seed = seed;
        Start();
        // The place comes from one random stream and the movement from the other, so the picture
        // depends on both.
        Object& marker = AddBox("Marker", {Random::ForRules().Range(-5.f, 5.f), 0}, 0);
        auto& picture = marker.Add<SpriteRenderer>();
        picture.sprite = Sprite::Named("loading/emblem");
        picture.SetSorting(SortingLayer::UIPopup, 10'000);
        picture.Animate().MoveY(Random::ForShow().Range(-4.f, 4.f), 3);

        std::vector<std::string> frames;
        for (int i = 0; i < 10; ++i) {
            // Ten waits make 2 s, so the marker's 3 s move is still under way when the picture is
            // taken.
            Wait(0.2);
            frames.push_back(driver->Execute("tree") + driver->Execute("state"));
        }
        frames.push_back(Screenshot());
        return frames;
    }
};

TEST_F(DriverTest, OneSeedGivesTheSameFrames) {
    const std::vector<std::string> first = Film(7);
    EXPECT_TRUE(Film(7) == first);
    EXPECT_FALSE(Film(8).back() == first.back());
}

TEST_F(DriverTest, TapsWhatShowsOfAnObjectAndRefusesOneThatIsCovered) {
    Start();
    Object& under = AddBox("Under_7", {}, 1);
    // Both boxes are 2 wide, so this one leaves only a strip of 0.15 at the left of Under_7, and a
    // tap at its centre would hit the cover.
    Object& cover = AddBox("Cover", {0.15f, 0}, 0);
    const auto& watcher = under.Add<TapWatcher>();

    driver->Tap("Under_7");
    EXPECT_THAT(watcher.hits, testing::ElementsAre("Under_7", "Under_7"));
    EXPECT_FALSE(driver->Find("nder_7")) << "a path is made of whole names";

    cover.anchoredPosition = {};
    EXPECT_THROW(driver->Tap("Under_7"), DriverError);
    under.anchoredPosition = {50, 0};
    EXPECT_FALSE(driver->CanTap("Under_7")) << "it is off the screen";
}

TEST_F(DriverTest, WaitRunsFramesAndSkipOnlyMovesTheCalendar) {
    Start();
    const std::uint64_t frame = Time::Frame();
    EXPECT_EQ(driver->Execute("wait 2"), R"({"ok":true})");
    EXPECT_EQ(driver->Execute("skip 3600"), R"({"ok":true})");
    // Two seconds at 60 frames each; the skipped hour adds none, yet it shows in the calendar
    // below together with the 2 s.
    EXPECT_EQ(Time::Frame() - frame, 120u);
    EXPECT_EQ(ToString(Game::Services().calendar.Now()), "2030-01-31T13:00:02Z");
}

TEST_F(DriverTest, AnswersBadCommandsAndGoesOn) {
    Start();
    // Besides missing and surplus arguments, the list has numbers that parse but make no sense, a
    // byte that is not UTF-8, a pixel just past the right edge and a key that only begins like a
    // real one.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e300", "tap", "tap Nobody",
                             "tap \xff", "tap -1 5", "tap 1280 5", "swipe 1 2 3", "key Escapade",
                             "resize 0 0", "shot /dev/null/shot.png", "die", "die -1", "die 1.5"}) {
        EXPECT_THAT(driver->Execute(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // A good command after all the bad ones shows that none of them, "die" included, stopped the
    // game.
    EXPECT_EQ(driver->Execute("resize 800 600"), R"({"ok":true})");
    EXPECT_EQ(Game::Services().device.screen.width, 800);
    EXPECT_EQ(Camera::Main().screenSize, (Vec2{800, 600}));
}

TEST_F(DriverTest, StateHandsOverEachErrorOnce) {
    Start();
    Log::Write(Severity::Error, "a fault");
    EXPECT_THAT(driver->Execute("state"), HasSubstr(R"("errors":["a fault"])"));
    EXPECT_THAT(driver->Execute("state"), HasSubstr(R"("errors":[])"));
}

TEST_F(DriverTest, ARequestIsAnsweredByTheNextFrame) {
    Start();
    const auto test = [this] {
        const Platform::WebRequest request =
            Game::Services().http.Get(Game::ServerUrl() + "TestConnection.ashx");
        driver->Step();
        return request.IsDone() ? request.Error() : "still under way";
    };
    EXPECT_EQ(test(), "");

    options.server = kNoServer;
    Restart();
    EXPECT_EQ(test(), Platform::kCannotConnect);
}

TEST_F(DriverTest, ClosingTheWindowSavesButAPowerCutDoesNot) {
    // The note is written only by the handler for a closing window, so its presence tells which
    // way the game ended.
    const auto startWithSaver = [this] {
        Start();
        Game::OnWindowClosed(AddBox("Saver", {}, 0).Get<HitBox>(),
                             [] { Game::Services().data.Write("note", {}); });
    };
    startWithSaver();
    driver->Kill();
    startWithSaver();
    // Has to be checked before the Restart below, which quits as a closing window does and so
    // writes the note.
    EXPECT_FALSE(Game::Services().data.Exists("note"));
    Restart();
    EXPECT_TRUE(Game::Services().data.Exists("note"));
}

}  // namespace
}  // namespace VEY::Brackwell
