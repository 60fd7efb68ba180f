#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VEY::Brackwell {

/// In screen pixels, from the top left.
struct ScreenBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

/// The game as the driver reports it.
struct GameState {
    struct Button {
        std::string path;
        std::string text;
    };
    struct Player {
        std::int64_t userId = 0;
        std::int64_t offlineId = 0;
        int coins = 0;
        int lives = 0;
        int fireflies = 0;
        int lastCompleted = 0;
        int unlockedEpisode = 0;
        std::map<std::string, int> boosters;
    };
    struct Dock {
        int rank = 0;
        int suit = 0;
    };
    struct Goal {
        std::string type;
        int have = 0;
        int need = 0;
    };
    struct Feature {
        int type = 0;
        int skin = 0;
        int amount = 0;
    };
    struct Card {
        int id = 0;
        int rank = 0;
        int suit = 0;
        bool faceUp = false;
        /// Whether a tap would play it.
        bool playable = false;
        ScreenBox box;
        /// The active ones.
        std::vector<Feature> features;
    };
    struct Level {
        /// Whether a move would be accepted.
        bool ready = false;
        int score = 0;
        int combo = 0;
        int deck = 0;
        bool joker = false;
        int undoGroups = 0;
        int layout = 0;
        Dock dock;
        std::vector<Goal> goals;
        std::vector<Card> cards;
    };

    std::string status;
    int episode = 0;
    int location = 0;
    /// The top one last.
    std::vector<std::string> windows;
    /// Those that a tap would reach now.
    std::vector<Button> buttons;
    /// What is visible.
    std::vector<std::string> texts;
    Player player;
    std::optional<Level> level;
};

// All that the driver knows of the game itself, as opposed to the engine.

GameState ReadGameState();
/// The parts of the state that are cheap enough to wait on.
std::string ReadStatus();
std::vector<std::string> ReadWindows();
std::optional<GameState::Level> ReadLevel();

class Driver;
/// Makes a game that has not had its first frame yet begin at this location, its episode unlocked.
void StartAtLocation(Driver& driver, int location);

}  // namespace VEY::Brackwell
