#include <SDL.h>

#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>

#include "Comparison.h"
#include "LevelRun.h"
#include "Timing.h"
#include "app/GameControllerScript.h"
#include "driver/Driver.h"
#include "engine/backend/Display.h"
#include "engine/backend/Sdl.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

constexpr int kWidth = 1280, kHeight = 720;
constexpr auto kFramePeriod = std::chrono::microseconds(16'667);
/// Of each way of drawing, in turns of a second, so that other work on the machine weighs on both alike.
constexpr int kSeconds = 10;
constexpr int kFramesPerTurn = 60;
constexpr double kSettleSeconds = 4;

double ProcessSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Runs `frame` at 60 a second by the wall clock, as the game's loop does, and gives the whole process's
/// CPU seconds.
double CpuSecondsOf(const std::function<void()>& frame) {
    const double start = ProcessSeconds();
    auto next = Clock::now();
    for (int i = 0; i < kFramesPerTurn; ++i) {
        frame();
        next += kFramePeriod;
        std::this_thread::sleep_until(next);
    }
    return ProcessSeconds() - start;
}

/// One game, shown in two windows that take turns: one drawn in parts, the other whole.
class Rest {
public:
    explicit Rest(Driver& game) : game_(game) {}

    /// The CPU of the game drawn in parts over the same drawn whole.
    double InPartsOverWhole() {
        std::array<double, 2> seconds{};
        for (int turn = 0; turn < 2 * kSeconds; ++turn) {
            const std::size_t way = turn % 2;
            seconds[way] += CpuSecondsOf([&] {
                game_.Step();
                if (windows_[way]->Draw()) FinishDrawing();
            });
        }
        return seconds[0] / seconds[1];
    }

private:
    static std::unique_ptr<Display> Window(Drawing drawing) {
        return std::make_unique<Display>(
            Display::Options{.width = kWidth, .height = kHeight, .offscreen = true, .drawing = drawing});
    }

    Driver& game_;
    std::array<std::unique_ptr<Display>, 2> windows_{Window(Drawing::InParts), Window(Drawing::Whole)};
};

DriverOptions Options(const std::filesystem::path& data, const std::string& scene) {
    DriverOptions options;
    options.dataFolder = data;
    options.assetFolder = kAssetFolder;
    options.server = kNoServer;
    options.scene = scene;
    return options;
}

double IntroInPartsOverWhole() {
    const TempFolder data;
    Driver game(Options(data.Path(), "Loading"));
    game.WaitUntil([&] { return game.State().status == "Intro"; });
    game.Wait(kSettleSeconds);
    return Rest(game).InPartsOverWhole();
}

/// The map as a player sees it every day, without the help over it.
void SettleOnMap(Driver& game) {
    game.WaitUntil([] { return GameControllerScript::Inst->AppStatus() == AppStatus::Active; });
    GameControllerScript::Inst->SetHelpShown(SettingsIds::HelpHowToPlay);
    game.Wait(kSettleSeconds);
    if (game.Find("WindowHelp/CloseButton")) game.Tap("WindowHelp/CloseButton");
    game.Wait(kSettleSeconds);
}

double MapInPartsOverWhole() {
    const TempFolder data;
    Driver game(Options(data.Path(), "Map"));
    SettleOnMap(game);
    return Rest(game).InPartsOverWhole();
}

double LevelInPartsOverWhole() {
    LevelRun run(LevelRun::FullBoard());
    run.Start();
    run.Game().Wait(kSettleSeconds);
    return Rest(run.Game()).InPartsOverWhole();
}

/// The least that showing a frame costs: one full-screen picture drawn and presented, with SDL alone.
double BareLoopOverTheMapDrawnWhole() {
    const double map = [] {
        const TempFolder data;
        Driver game(Options(data.Path(), "Map"));
        SettleOnMap(game);
        Display whole({.width = kWidth, .height = kHeight, .offscreen = true, .drawing = Drawing::Whole});
        double seconds = 0;
        for (int turn = 0; turn < kSeconds; ++turn) {
            seconds += CpuSecondsOf([&] {
                game.Step();
                if (whole.Draw()) FinishDrawing();
            });
        }
        return seconds;
    }();

    const auto window = Sdl::Own(
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "No window");
    const auto renderer = Sdl::Own(SDL_CreateRenderer(window.get(), -1, 0), "No renderer");
    const auto picture = Sdl::Own(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight),
        "No texture");
    double seconds = 0;
    for (int turn = 0; turn < kSeconds; ++turn) {
        seconds += CpuSecondsOf([&] {
            SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer.get());
            FinishDrawing();
        });
    }
    return seconds / map;
}

const Registration kAtRest{
    {"at rest: the map, CPU drawn in parts over drawn whole", AtMost(0.4), MapInPartsOverWhole},
    {"at rest: a level, CPU drawn in parts over drawn whole", AtMost(0.5), LevelInPartsOverWhole},
    {"at rest: the intro, CPU drawn in parts over drawn whole", AtMost(1.05), IntroInPartsOverWhole},
    {"at rest: floor, a bare SDL loop showing a picture, CPU over the map drawn whole", kNoTarget,
     BareLoopOverTheMapDrawnWhole},
};

}  // namespace
}  // namespace VEY::Bench
