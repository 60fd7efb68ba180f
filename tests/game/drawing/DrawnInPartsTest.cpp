#include <cstdlib>

#include "game/map/MapTest.h"
#include "game/rewards/RewardTest.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;
using Type = GameRewardType;

/// Draws every frame that changes in parts and whole, and fails, by the error that the display logs, on any
/// pixel where the two differ.
template <class Base>
class DrawnInParts : public Base {
protected:
    DrawnInParts() { this->options.drawing = Drawing::CheckedInParts; }

    void TearDown() override {
        if (this->driver) {
            // Frames that are not compared would prove nothing.
            EXPECT_GT(this->driver->Drawn().checked, kFewestFrames);
        }
        Base::TearDown();
    }

    void Resize(int width, int height) {
        this->driver->Resize(width, height);
        this->Wait(0.5);
    }

    /// A level of a development build, whose debug window can win it.
    void StartWithTheDebugWindow() {
        this->options.dev = true;
        this->Start("GamePlay", kDebugLevel);
        this->WaitUntil([] { return ReadLevel() && ReadLevel()->ready && ReadWindows().empty(); });
    }

    static constexpr long kFewestFrames = 200;
    static constexpr int kDebugLevel = 131;
};

/// The same, drawn by SDL's software renderer, as a window that no OpenGL can draw is. Its frames take
/// several times as long, so its tour is shorter.
template <class Base>
class DrawnBySoftware : public DrawnInParts<Base> {
protected:
    DrawnBySoftware() { setenv(kRendererVariable, "software", 1); }
    ~DrawnBySoftware() override { unsetenv(kRendererVariable); }

    static constexpr const char* kRendererVariable = "SDL_RENDER_DRIVER";
};

using MapInParts = DrawnInParts<MapTest>;
using LevelInParts = DrawnInParts<RewardTest>;
using MapBySoftware = DrawnBySoftware<MapTest>;
using LevelBySoftware = DrawnBySoftware<RewardTest>;

TEST_F(MapInParts, TheIntroTheBookItsPagesAndTheVeilAtEverySize) {
    OpenIntro();
    Controller().SetHelpShown(SettingsIds::HelpHowToPlay);
    Wait(2);
    Resize(1024, 768);
    Wait(1);
    Tap("PlayButton");
    WaitForStatus("Map");
    Wait(kWalkSeconds);
    TapAndSettle("NextPageButton");
    Resize(2340, 1080);
    TapAndSettle("PreviousPageButton");
    Resize(1280, 720);
    TapAndSettle("ContentButtonLeft");
    Wait(1);
    TapAndSettle("ContentEpisode_1");
    // The veil drifts over a map left alone, after a while that is drawn in parts but not compared, since
    // what goes wrong meanwhile stays in the kept picture.
    driver->SetDrawing(Drawing::InParts);
    WaitUntil([this] { return Has("MagicVeil"); }, 60);
    driver->SetDrawing(Drawing::CheckedInParts);
    Wait(2);
    TapAndSettle("CollectionsButton");
    Wait(3);
}

TEST_F(LevelInParts, FeaturesBoostersTheTornadoTooltipsAndTheEnd) {
    level.AddCards({kFits, kStays});
    for (const LoadedFeatureData2& feature : {Locks(3), Roses(1), Leaves(), Bomb(5), Frog(3)})
        level.AddCard(kStays, {feature});
    level.Cover(7, 3);
    DealWithBoosters(2);
    Resize(2340, 1080);
    PlayCard(1);
    Tap(ButtonOf(Type::PlaceJoker));
    Settle();
    Tap(ButtonOf(Type::Tornado));
    Wait(0.7);
    Resize(1024, 768);
    WaitUntil([] { return !GameRewardScript::IsTornadoPlaying(); });
    Settle();
    Resize(1280, 720);
    Wait(3);
}

TEST_F(LevelInParts, TheDebugWindowAndTheWindowsThatSlideInAndOut) {
    StartWithTheDebugWindow();
    Tap("Goal");
    Wait(1);
    Tap("DebugWindow/Toggle");
    Wait(0.5);
    Resize(1024, 768);
    for (int i = 0; i < 3; ++i) Tap("DebugWindow/AddScore");
    Tap("DebugWindow/Win");
    WaitForWindow("WindowLevelCompleted");
    Resize(2340, 1080);
    Tap("DebugWindow/Toggle");
    Wait(1);
    Tap("WindowLevelCompleted/NextLvlButton");
    Wait(3);
}

TEST_F(MapBySoftware, TheIntroTheBookItsPagesTheContentsAndTheCollections) {
    OpenIntro();
    Controller().SetHelpShown(SettingsIds::HelpHowToPlay);
    Wait(1);
    Tap("PlayButton");
    WaitForStatus("Map");
    Wait(kWalkSeconds);
    TapAndSettle("NextPageButton");
    Resize(1024, 768);
    TapAndSettle("PreviousPageButton");
    TapAndSettle("ContentButtonLeft");
    TapAndSettle("ContentEpisode_1");
    TapAndSettle("CollectionsButton");
    Wait(1);
}

TEST_F(LevelBySoftware, TheDebugWindowAndTheWindowsThatSlideInAndOut) {
    StartWithTheDebugWindow();
    Tap("DebugWindow/Toggle");
    Wait(0.5);
    Tap("DebugWindow/Win");
    WaitForWindow("WindowLevelCompleted");
    Resize(1024, 768);
    Tap("DebugWindow/Toggle");
    Wait(0.5);
    Tap("WindowLevelCompleted/NextLvlButton");
    Wait(2);
}

}  // namespace
}  // namespace VEY::Brackwell
