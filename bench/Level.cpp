/*
 * Plays a made-up full board over and over to measure the game's own work per frame, its speed
 * without drawing, and whether objects or heap memory pile up. Each measurement starts a LevelRun
 * once; the speed and growth measurements then reload the same level through Replay rather than
 * starting the game afresh.
 */
#include <malloc.h>

#include "Comparison.h"
#include "LevelRun.h"
#include "Timing.h"
#include "app/GameControllerScript.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

constexpr int kFramesPerMove = 20;
/// The deal and nearly all of the board.
constexpr int kFramesPerLevel = 1400;

// Over 1400 frames this asks for 70 moves, at frames 0, 20 and so on up to 1380. About one in six
// of them draws instead, so at most 59 cards are played.
void PlayOn(LevelRun& run, int frame) {
    if (frame % kFramesPerMove == 0) run.MakeMove();
}

void Replay(LevelRun& run) {
    // A full lantern would open a window that nobody closes.
    GameControllerScript::Inst->UserState->Fireflies = 0;
    LevelLoader::Inst->LoadLevel(LevelRun::FullBoard().location, false);
    PlayScript::Inst->InitPlayScript();
    LevelLoader::Inst->InitLevel();
    for (int frame = 0; frame < kFramesPerLevel; ++frame) {
        PlayOn(run, frame);
        run.Game().Step();
    }
    // Guards the figures: a level that stalled would do little work and look fast and lean.
    if (PlayScript::Inst->inactiveCards.size() < 40) throw std::runtime_error("the level was not played");
}

double OwnWorkOverDrawing() {
    LevelRun run(LevelRun::FullBoard());
    run.Start();
    return run.OwnWorkOverDrawing(kFramesPerLevel, [&](int frame) { PlayOn(run, frame); });
}

double TimesRealTime() {
    constexpr int kLevels = 10;
    LevelRun run(LevelRun::FullBoard());
    run.Start();
    run.Game().Wait(1);
    const Clock::time_point start = Clock::now();
    for (int level = 0; level < kLevels; ++level) Replay(run);
    return kLevels * kFramesPerLevel * Driver::kFrameSeconds / SecondsSince(start);
}

/// What `measure` gives after two hundred replays, over what it gave before them.
double GrowthOf(double (*measure)()) {
    LevelRun run(LevelRun::FullBoard());
    run.Start();
    run.Game().Wait(1);
    // Clears the level and takes the pending sounds before measuring, so that what the last replay
    // left behind is not counted as growth. The counts add up: the second reading comes after 210
    // replays in all.
    const auto after = [&](int replays) {
        for (int i = 0; i < replays; ++i) Replay(run);
        LevelLoader::Inst->ClearLevelData();
        run.Game().Wait(5);
        run.Game().TakeSounds();
        return measure();
    };
    // The first few fill the pool, the caches and the log's ring.
    const double before = after(10);
    return after(200) / before;
}

double Objects() {
    return static_cast<double>(World::Current().CountObjects());
}

double HeapBytes() {
    // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added to catch
    // large allocations too.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

const Registration kLevel{
    {"level: 60 cards dealt and played, own work over drawing, 99th percentile", AtMost(0.1),
     OwnWorkOverDrawing},
    {"level: the same without a window, speed over real time", AtLeast(500), TimesRealTime},
    {"level: objects after 200 replays, over those before", AtMost(1), [] { return GrowthOf(Objects); }},
    {"level: memory after 200 replays, over that before", AtMost(1.05), [] { return GrowthOf(HeapBytes); }},
};

}  // namespace
}  // namespace VEY::Bench
