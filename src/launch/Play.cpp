#include "launch/Play.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/backend/Codec.h"
#include "engine/backend/Display.h"
#include "engine/backend/Events.h"
#include "engine/backend/Speakers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/Template.h"
#include "launch/EndOnSignal.h"
#include "launch/Session.h"
#include "platform/Calendar.h"

namespace VEY::Brackwell {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;

/// Paces the frames at 60 a second, and measures each one's time.
class FrameClock {
public:
    float Tick() {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
        return std::min(elapsed.count(), kLongestFrameSeconds);
    }

    /// When the frame has used its time up, there is no wait at all.
    Clock::time_point NextFrame() {
        nextFrame_ = std::max(nextFrame_ + kFramePeriod, Clock::now());
        return nextFrame_;
    }

private:
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};

void RunUntilEnded(Session& session, Display& display, FrameClock& clock,
                   const std::function<void()>& afterFrame) {
    Game& game = session.GetGame();
    // A display that does not tell is a desktop's; left unknown, it would get the cards meant for phones.
    const float dotsPerInch = DotsPerInch() > 0 ? DotsPerInch() : Platform::Screen{}.dotsPerInch;

    while (!game.HasEnded()) {
        if (!PumpEvents(display)) return game.Close();
        if (const Vec2 size = display.PixelSize(); size.x > 0 && size.y > 0) {
            session.SetScreen({static_cast<int>(size.x), static_cast<int>(size.y), dotsPerInch});
        }
        game.Step(clock.Tick());
        Log::Guard([&display] { display.Draw(); });
        if (afterFrame) afterFrame();
        std::this_thread::sleep_until(clock.NextFrame());
    }
}

/// The loading scene reads the data and waits for it without being seen, so it runs while the window opens.
/// It stops there, or where the game asks for its next scene, whose first frame is for the window.
void LoadWhileWindowOpens(Game& game, FrameClock& clock, const std::shared_future<void>& windowOpen) {
    game.Step(clock.Tick());
    while (!World::Current().IsLoadingScene() && !game.HasEnded()) {
        if (windowOpen.wait_until(clock.NextFrame()) == std::future_status::ready) return;
        game.Step(clock.Tick());
    }
}

/// What the thread that prepares the game and the main thread, which opens the window, tell each other. Each
/// promise is kept however its side ends, so that neither thread waits for ever.
struct Handover {
    std::promise<void> threadsMade;
    std::promise<void> windowOpen;
};

/// Keeps its promise when it goes, however its scope ends.
struct Keep {
    std::promise<void>& promise;
    ~Keep() { promise.set_value(); }
};

std::unique_ptr<Session> PrepareSession(const LaunchOptions& options, const Platform::Calendar& calendar,
                                        FrameClock& clock, Handover& handover) {
    const GameOptions game{.seed = std::random_device()()};
    const std::shared_future<void> windowOpen = handover.windowOpen.get_future().share();
    auto session = [&] {
        const Keep keep{handover.threadsMade};
        return std::make_unique<Session>(options, Session::Setup{.game = game, .launchLinks = true},
                                         calendar);
    }();
    Log::Guard([&game] { Template::Named("scenes/" + game.startScene).DecodePicturesAhead(); });
    LoadWhileWindowOpens(session->GetGame(), clock, windowOpen);
    return session;
}

/// A player who started the game from a menu would never see its console, and one who started it from a
/// console reads it there at once. The box holds up this thread until it is dismissed, or the game is ended.
std::unique_ptr<Session> AwaitSession(std::future<std::unique_ptr<Session>>& preparing, Display& display) {
    try {
        return preparing.get();
    } catch (const std::exception& failure) {
        TellFailure(failure.what());
        {
            const EndOnSignal ended(kCannotPlay);
            display.ShowProblem(failure.what());
        }
        throw ToldFailure(failure.what());
    }
}

}  // namespace

void TellFailure(std::string_view why) {
    fmt::print(stderr, "brackwell: {}\n", OneLine(why));
    std::fflush(stderr);
}

int Play(LaunchOptions options, const std::function<void()>& afterFrame) {
    const Platform::Screen screen = options.device.screen;
    options.device = Platform::DescribeThisMachine();
    options.device.screen = screen;

    const Platform::SystemCalendar calendar;
    FrameClock clock;
    Handover handover;
    // The graphics driver takes a while to open the window: the game, its server, the first scene's pictures
    // and its loading get ready meanwhile. The video system comes before any of their threads, and those are
    // made before the driver is loaded, since no thread can start while it is.
    const VideoSystem video;
    StartPainters();
    std::future<void> threadsMade = handover.threadsMade.get_future();
    std::future<std::unique_ptr<Session>> preparing =
        std::async(std::launch::async, [&] { return PrepareSession(options, calendar, clock, handover); });
    threadsMade.wait();
    Display display = [&] {
        const Keep keep{handover.windowOpen};
        return Display({.title = "Brackwell",
                        .width = screen.width,
                        .height = screen.height,
                        .fullscreen = options.fullscreen});
    }();
    std::unique_ptr<AudioOutput> speakers;  // outlives the game
    const std::unique_ptr<Session> session = AwaitSession(preparing, display);

    // The sound and the window's icon wait until the first frame is out.
    RunUntilEnded(*session, display, clock, [&, first = true]() mutable {
        if (afterFrame) afterFrame();
        if (!std::exchange(first, false)) return;
        speakers = OpenSpeakers();
        Mixer::Main().output = speakers.get();
        Log::Guard([&display] { display.SetIcon(Sprite::Named("loading/emblem")); });
    });
    return session->GetGame().CannotGoOn() ? kCannotPlay : 0;
}

}  // namespace VEY::Brackwell
