#include <malloc.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "Comparison.h"
#include "Timing.h"
#include "app/GameControllerScript.h"
#include "driver/Driver.h"
#include "engine/backend/Display.h"
#include "engine/backend/TextureCache.h"
#include "support/Folders.h"
#include "support/TempFolder.h"
#include "ui/map/MapScript.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

/// A brisk reader's pace.
constexpr int kFramesPerPage = 24;
constexpr int kFramesPerRest = 60;
constexpr Uint64 kReleaseTicks = TextureCache::kIdleTicksBeforeRelease + 100;

/// The real game on its map, drawn, with every page open to the player.
class Reader {
public:
    Reader() : driver_(Options(data_.Path())) {
        driver_.WaitUntil([] { return GameControllerScript::Inst->AppStatus() == AppStatus::Active; });
        GameControllerScript& game = *GameControllerScript::Inst;
        game.LocationsState->LastUnlockedEpisodeId =
            static_cast<std::uint8_t>(GameControllerScript::EpisodesCount());
        game.LocationsState->LastCompletedLocationId = game.MainData->Episodes.back().Locations.back().Id;
        for (int frame = 0; frame < kFramesPerPage; ++frame) Frame();
    }

    /// A second without turning, so that no picture is still being decoded, and long enough by the wall
    /// clock for the pages no longer shown to be released, however quick the machine.
    void Rest() {
        const Uint64 start = SDL_GetTicks64();
        for (int frame = 0; frame < kFramesPerRest || SDL_GetTicks64() - start <= kReleaseTicks; ++frame)
            Frame();
    }

    /// To the last page and back. Returns each frame's seconds.
    std::vector<double> Pass() {
        std::vector<double> seconds;
        const int turns = GameControllerScript::EpisodesCount() - 1;
        for (int frame = 0; frame < 2 * turns * kFramesPerPage; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame % kFramesPerPage == 0) {
                frame < turns* kFramesPerPage ? MapScript::Inst->OnNextPageButtonClicked()
                                              : MapScript::Inst->OnPreviousPageButtonClicked();
            }
            Frame();
            seconds.push_back(SecondsSince(start));
        }
        return seconds;
    }

private:
    static DriverOptions Options(const std::filesystem::path& data) {
        DriverOptions options;
        options.dataFolder = data;
        options.assetFolder = kAssetFolder;
        options.server = kNoServer;
        options.scene = "Map";
        return options;
    }

    void Frame() {
        driver_.Step();
        display_.Draw();
        FinishDrawing();
    }

    TempFolder data_;
    Driver driver_;
    // Drawn whole: in parts, the frames between turns cost far less, so that their median no longer measures
    // how even the paging is. Drawing in parts has subjects of its own.
    Display display_{{.offscreen = true, .drawing = Drawing::Whole}};
};

double WorstFrameOverMedian() {
    // Each frame's best of three readings, so that a stall of the machine is not taken for the game's.
    std::vector<double> best = Reader().Pass();
    for (int round = 1; round < 3; ++round)
        std::ranges::transform(best, Reader().Pass(), best.begin(),
                               [](double a, double b) { return std::min(a, b); });
    std::ranges::sort(best);
    return best.back() / best[best.size() / 2];
}

double HeapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double MemoryAfterTenPassesOverOne() {
    // A page decoded ahead for a turn that did not come is held until that page is shown, so a rested reading
    // varies by a picture or two with the timing of the decoding. Growth raises every reading, so each side
    // takes the smallest of a few.
    constexpr int kReadings = 4;
    constexpr int kPasses = 10;
    Reader reader;
    const auto smallestOfPasses = [&reader] {
        double smallest = std::numeric_limits<double>::infinity();
        for (int pass = 0; pass < kReadings; ++pass) {
            reader.Pass();
            reader.Rest();
            smallest = std::min(smallest, HeapInUse());
        }
        return smallest;
    };
    const double first = smallestOfPasses();
    for (int pass = 2 * kReadings; pass < kPasses; ++pass) reader.Pass();
    return smallestOfPasses() / first;
}

const Registration kBook{
    {"book: paging through it, the slowest frame over the median", AtMost(3), WorstFrameOverMedian},
    {"book: memory after ten passes over that after one", AtMost(1.05), MemoryAfterTenPassesOverOne},
};

}  // namespace
}  // namespace VEY::Bench
