/*
 * Plays a level by polling: each turn looks at the open windows and, when there are none, at the
 * board, acts through the driver and then waits before looking again. Of the board it remembers
 * between turns no more than whether the last move was a card, so a tap that found no target is
 * decided afresh from what is then in sight. A new game gets its own data folder and driver, and
 * an error that the game logged turns a played level into a failure.
 */
#include "bot/LevelPlayer.h"

#include <fmt/core.h>

#include "bot/Strategy.h"
#include "play/PlayScript.h"
#include "play/hud/ScoreScript.h"
#include "support/TempFolder.h"

namespace VEY::Brackwell::Bot {
namespace {

constexpr double kSecondsPerMove = 0.4;
/// Long enough for the cards that a play has uncovered to turn up.
constexpr double kSecondLookSeconds = 0.5;
constexpr double kMostSeconds = 1200;

class LevelPlayer {
public:
    explicit LevelPlayer(Driver& driver) : driver_(driver) {}

    GameResult Play() {
        const double start = Time::Now();
        while (!TakeTurn()) {
            // Checked after the turn, so a level that ends in this very turn still returns its
            // result, however late it is.
            if (driver_.HasQuit() || Time::Now() - start > kMostSeconds)
                throw DriverError("the level does not end");
            driver_.Wait(kSecondsPerMove);
        }
        result_.seconds = Time::Now() - start;
        return result_;
    }

private:
    /// True once the level is over.
    bool TakeTurn() {
        // An open window comes before the board, and of several the last in the list is answered.
        if (const std::vector<std::string> windows = ReadWindows(); !windows.empty())
            return Answer(windows.back());
        if (const auto level = ReadLevel(); level && level->ready) Make(ChooseMove(*level));
        return false;
    }

    bool Answer(const std::string& window) {
        if (window == "WindowLevelFailed") return true;
        if (window == "WindowLevelCompleted") {
            result_.won = true;
            // Score and stars are read on a win alone; a lost game leaves both at 0.
            result_.score = PlayScript::Inst->ScoreScript->Score;
            result_.stars = PlayScript::Inst->ScoreScript->GetAmountOfFullStars();
            return true;
        }
        if (window == "WindowLevelStarting") {
            TryTap("WindowLevelStarting/PlayButton");
        } else if (window == "WindowQuitLevel") {
            TryTap("WindowQuitLevel/YesButton");
        } else {
            driver_.PressKey("Escape");
        }
        return false;
    }

    void Make(Move move) {
        const bool playsCard = move.kind == Move::Kind::PlayCard;
        // The exchange stores the new kind and tests the old one. If a card is followed by the
        // choice to draw, that draw is dropped for a pause; the flag is then false, so a draw
        // chosen again next turn goes through.
        if (std::exchange(justPlayedCard_, playsCard) && !playsCard) return driver_.Wait(kSecondLookSeconds);

        switch (move.kind) {
            case Move::Kind::PlayCard: TryTap(fmt::format("Card_{}", move.cardId)); break;
            // Adds 1 if the deck could be tapped and 0 if not.
            case Move::Kind::Draw: result_.draws += TryTap("DockDeck"); break;
            case Move::Kind::PlayJoker: TryTap("Joker"); break;
            case Move::Kind::EndLevel:
                // After a last joker the game offers no button for giving up.
                if (!TryTap("EndLevelButton")) driver_.PressKey("Escape");
                break;
        }
    }

    /// What cannot be reached now, say under a card in flight, is tried again next turn.
    bool TryTap(std::string_view path) {
        const std::optional<Vec2> pixel = driver_.PixelToTap(path);
        if (pixel) driver_.Tap(*pixel);
        return pixel.has_value();
    }

    Driver& driver_;
    GameResult result_;
    bool justPlayedCard_ = false;
};

}  // namespace

GameResult PlayLevel(Driver& driver) {
    return LevelPlayer(driver).Play();
}

GameResult PlayNewGame(DriverOptions options, int location, std::uint64_t seed) {
    // Declared before the driver and so destroyed after it: the folder outlives the game that uses
    // it.
    const TempFolder data;
    options.dataFolder = data.Path();
    options.server = kNoServer;
    options.scene = "GamePlay";
    options.location = location;
    // Mixed with the location, or every level would be dealt from the same shuffle.
    constexpr int kLocationShift = 40;
    // Seed 5 at location 3 becomes 3 * 2^40 + 5, so seeds below 2^40 leave the location's bits
    // alone.
    options.seed = seed ^ (static_cast<std::uint64_t>(location) << kLocationShift);

    Driver driver(std::move(options));
    const GameResult result = PlayLevel(driver);
    if (const std::vector<std::string> errors = driver.TakeErrors(); !errors.empty())
        throw DriverError(errors.front());
    return result;
}

}  // namespace VEY::Brackwell::Bot
