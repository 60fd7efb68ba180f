#include "launch/Play.h"

#include <chrono>
#include <future>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/backend/Display.h"
#include "engine/backend/Events.h"
#include "engine/backend/Speakers.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/Template.h"
#include "launch/Session.h"
#include "platform/Calendar.h"

namespace VEY::Brackwell {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;

void RunUntilEnded(Session& session, Display& display, const std::function<void()>& afterFrame) {
    Game& game = session.GetGame();
    // A display that does not tell is a desktop's; left unknown, it would get the cards meant for phones.
    const float dotsPerInch = DotsPerInch() > 0 ? DotsPerInch() : Platform::Screen{}.dotsPerInch;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;

    while (!game.HasEnded()) {
        if (!PumpEvents(display)) return game.Close();
        if (const Vec2 size = display.PixelSize(); size.x > 0 && size.y > 0) {
            session.SetScreen({static_cast<int>(size.x), static_cast<int>(size.y), dotsPerInch});
        }

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        game.Step(std::min(elapsed.count(), kLongestFrameSeconds));
        Log::Guard([&display] { display.Draw(); });
        if (afterFrame) afterFrame();

        // When waiting for the monitor has used the frame up, this does not sleep at all.
        nextFrame = std::max(nextFrame + kFramePeriod, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

std::unique_ptr<Session> PrepareSession(const LaunchOptions& options, const Platform::Calendar& calendar) {
    const GameOptions game{.seed = std::random_device()()};
    auto session =
        std::make_unique<Session>(options, Session::Setup{.game = game, .launchLinks = true}, calendar);
    Log::Guard([&game] { Template::Named("scenes/" + game.startScene).DecodePicturesAhead(); });
    return session;
}

/// A player who started the game from a menu would never see its console.
std::unique_ptr<Session> AwaitSession(std::future<std::unique_ptr<Session>>& preparing, Display& display) {
    try {
        return preparing.get();
    } catch (const std::exception& failure) {
        display.ShowProblem(failure.what());
        throw;
    }
}

}  // namespace

void Play(LaunchOptions options, const std::function<void()>& afterFrame) {
    const Platform::Screen screen = options.device.screen;
    options.device = Platform::DescribeThisMachine();
    options.device.screen = screen;
    options.assetFolder = FindAssetFolder(options);

    const Platform::SystemCalendar calendar;
    // The graphics driver takes a while to open the window: the game, its server and the first scene's
    // pictures get ready meanwhile.
    std::future<std::unique_ptr<Session>> preparing =
        std::async(std::launch::async, [&options, &calendar] { return PrepareSession(options, calendar); });
    Display display({.title = "Brackwell",
                     .width = screen.width,
                     .height = screen.height,
                     .fullscreen = options.fullscreen});
    std::unique_ptr<AudioOutput> speakers;  // outlives the game, but is opened only once that has started
    const std::unique_ptr<Session> session = AwaitSession(preparing, display);

    speakers = OpenSpeakers();
    Mixer::Main().output = speakers.get();
    Log::Guard([&display] { display.SetIcon(Sprite::Named("loading/emblem")); });
    RunUntilEnded(*session, display, afterFrame);
}

}  // namespace VEY::Brackwell
