#include "engine/Engine.h"
#include "game/map/MapTest.h"

namespace VEY::Brackwell {
namespace {

constexpr int kActions = 400;
constexpr int kActionsBetweenReturns = 100;
constexpr int kStepsToTheMap = 40;
struct Screen {
    int width;
    int height;
};
constexpr std::array<Screen, 4> kScreens{{{1280, 720}, {1024, 768}, {2340, 1080}, {800, 800}}};

/// Taps, swipes, resizes and presses back at random, by a seed, and now and then finds its way back to the
/// map.
class Monkey : public MapTest, public testing::WithParamInterface<int> {
protected:
    Monkey() {
        options.seed = static_cast<std::uint64_t>(GetParam());
        // The one error that such a player may cause: a swipe past the last page of the book.
        AllowError("GotoEpisode() episodeId is higher than max");
    }

    void Romp(int actions) {
        for (int action = 1; action <= actions; ++action) {
            if (driver->HasQuit()) StartAgain();
            Act();
            Wait(random_.Range(0.f, 1.f) < 0.7f ? random_.Range(0.f, 0.4f) : random_.Range(0.5f, 3.f));
            if (action % kActionsBetweenReturns == 0) ReturnToTheMap();
        }
    }

    void ReturnToTheMap() {
        for (int step = 0; step < kStepsToTheMap; ++step) {
            if (driver->HasQuit()) StartAgain();
            const GameState state = State();
            if (state.status == "Map" && state.windows.empty() && !Has("GameMenuPanel")) return;
            StepTowardsTheMap(state);
            Wait(1.5);
        }
        const GameState state = State();
        FAIL() << "no way back to the map from " << state.status << " with the windows ["
               << fmt::format("{}", fmt::join(state.windows, ", ")) << "]";
    }

private:
    /// After the player has quit, as the game opens on a screen of its own size.
    void StartAgain() {
        Restart();
        screen_ = kScreens.front();
    }

    void Act() {
        const int roll = random_.Range(0, 100);
        if (roll < 55) return TapAButton();
        if (roll < 70) return SwipeAcross();
        if (roll < 80) return PressBack();
        if (roll < 85) return driver->Type("Hare");
        if (roll < 90) return Resize();
        TapAnywhere();
    }

    void TapAButton() {
        const std::vector<GameState::Button> buttons = State().buttons;
        if (buttons.empty()) return TapAnywhere();
        const std::string& path = random_.Pick(buttons).path;
        if (driver->CanTap(path)) driver->Tap(path);
    }

    Vec2 AnyPixel() {
        const auto [width, height] = screen_;
        return {random_.Range(0.f, static_cast<float>(width)),
                random_.Range(0.f, static_cast<float>(height))};
    }

    void TapAnywhere() { driver->Tap(AnyPixel()); }

    void SwipeAcross() {
        const Vec2 from = AnyPixel();
        const float distance = random_.Range(-600.f, 600.f);
        driver->Swipe(from, from + Vec2{distance, random_.Range(-60.f, 60.f)});
    }

    void PressBack() { driver->PressKey("Escape"); }

    void Resize() {
        screen_ = random_.Pick(kScreens);
        driver->Resize(screen_.width, screen_.height);
    }

    /// The buttons that a player who wants the map would press.
    void StepTowardsTheMap(const GameState& state) {
        const std::string top = state.windows.empty() ? "" : state.windows.back();
        for (const char* way : {"WindowQuitLevel/YesButton", "WindowLevelFailed/MapButton"}) {
            if (std::string_view(way).starts_with(top + "/") && driver->CanTap(way)) return driver->Tap(way);
        }
        if (state.windows.empty() && state.status == "Intro" && driver->CanTap("PlayButton"))
            return driver->Tap("PlayButton");
        PressBack();
    }

    Random random_{static_cast<std::uint64_t>(GetParam())};
    Screen screen_ = kScreens.front();
};

TEST_P(Monkey, NeverBreaksTheGameAndAlwaysFindsTheMapAgain) {
    OpenIntro();
    if (GetParam() % 2 == 0) {
        // A player well into the book, with locked episodes, chests and collections to poke at.
        Locations().LastCompletedLocationId = 40;
        Locations().LastUnlockedEpisodeId = 4;
        Controller().InitUser();
    }
    Romp(kActions);
    ReturnToTheMap();
}

TEST_P(Monkey, LeavesTheWindowsSceneWhole) {
    // Its sample windows lead into a sign-in that this scene never sets up, which fails as sign-ins do.
    AllowError("FacebookManager LoginCallback() error");
    Start("Windows");
    Romp(kActionsBetweenReturns - 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 6));

}  // namespace
}  // namespace VEY::Brackwell
