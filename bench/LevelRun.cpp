/*
 * Runs the whole game on a level written to a temporary folder, and lets a benchmark make moves in
 * it and time its frames. The constructor writes the assets, starts the game and marks the level
 * as won before; Start then has to be called before moves can be played. OwnWorkOverDrawing sets
 * the thread's CPU time for playing and listing a frame against the wall time of drawing it.
 */
#include "LevelRun.h"

#include <algorithm>
#include <ctime>

#include "Timing.h"
#include "app/GameControllerScript.h"
#include "engine/backend/Display.h"
#include "engine/drawing/FrameBuilder.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "support/Folders.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr int kMovesPerDraw = 6;

/// On this thread alone, so that other work on the machine is not laid at the game's door.
double BusySeconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    };
    const double start = now();
    work();
    return now() - start;
}

}  // namespace

LevelRun::LevelRun(const TestLevel& level) {
    DriverOptions options;
    options.dataFolder = folder_ / "data";
    options.assetFolder = folder_ / "assets";
    options.server = kNoServer;
    options.scene = "GamePlay";
    options.location = level.location;
    // Has to come before the driver is made, which is given this folder for its assets; driver_ is
    // optional so that it can be built this late.
    level.WriteAssets(kAssetFolder, options.assetFolder);
    driver_.emplace(options);
    driver_->Wait(2);
    // A level that was won before shows no help.
    GameControllerScript::Inst->LocationsState->LastCompletedLocationId = level.location;
}

TestLevel LevelRun::FullBoard() {
    TestLevel level;
    level.location = 11;
    level.record.DeckCards = 25;
    level.AddGoal(ObjectiveType::Cards, kColumns * kRows);
    for (int place = 0; place < kColumns * kRows; ++place) {
        LoadedCardData2& card = level.AddCard();
        // Place 23 is column 3 of row 2, so it lies at X 260, Y 257. Rows are 46 apart, and every
        // card below the first row is paired with the one above it in its column, whose Id is 10
        // less provided that AddCard numbers the cards in sequence.
        card.X = static_cast<std::int16_t>(20 + place % kColumns * 80);
        card.Y = static_cast<std::int16_t>(165 + place / kColumns * 46);
        if (place >= kColumns) level.Cover(card.Id - kColumns, card.Id);
    }
    return level;
}

void LevelRun::Start() {
    driver_->Tap("PlayButton");
}

void LevelRun::MakeMove() {
    PlayScript& play = *PlayScript::Inst;
    const auto free =
        std::ranges::find_if(play.cards, [](const auto& card) { return !card->IsCardPlayBlocked(); });
    // Every sixth call draws, even if a card is free, and so does any call that finds none. The
    // count is never reset, so it runs on from one replay to the next.
    if (++moves_ % kMovesPerDraw == 0 || free == play.cards.end()) return play.NextCardToDockDest();
    play.PlayCard(**free, true, true);
}

double LevelRun::OwnWorkOverDrawing(int frames, const std::function<void(int)>& act) {
    // Each frame drawn whole is the yardstick of the machine's drawing, as it always was.
    Display display({.offscreen = true, .drawing = Drawing::Whole});
    FrameBuilder builder;
    DrawList list;
    std::vector<double> ratios;
    for (int frame = 0; frame < frames; ++frame) {
        const double playing = BusySeconds([&] {
            act(frame);
            driver_->Step();
        });
        // Timed apart because Draw builds the list again: with 0.2 ms of playing, 0.1 of listing
        // and 4.1 of drawing, the ratio is 0.3 over 4.0, or 0.075.
        const double listing = BusySeconds([&] { builder.Build(list); });

        const Clock::time_point start = Clock::now();
        display.Invalidate();
        display.Draw();
        FinishDrawing();
        // The display has built the same list again.
        ratios.push_back((playing + listing) / (SecondsSince(start) - listing));
    }
    std::ranges::sort(ratios);
    // Of 1400 sorted ratios this takes index 1386, leaving 13 above it. With no frames at all,
    // at() throws.
    return ratios.at(ratios.size() * 99 / 100);
}

}  // namespace VEY::Bench
