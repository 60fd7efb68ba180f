/*
 * Turns two JSON files keyed by episode id into records: painted spots become map layouts, and
 * lists of sound layers become game overlays. Both readers go through ForEachEpisode, which walks
 * the given episodes rather than the file's keys and puts the file and episode before the message
 * of whatever its callback throws. Spots then pass through ToLayout and layers through
 * ReadSequence, which refuse bad input instead of skipping it.
 */
#include "compiler/Scenery.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "compiler/Board.h"
#include "compiler/SourceLine.h"

namespace VEY::Brackwell::Compiler {
namespace {

using Json = nlohmann::json;

constexpr Point kPaintedPageSize{967, 671};
constexpr double kPageWidthInWorld = 12.18;

// Where the page's middle lies from the layout's top left, in world units.
constexpr Point kPageMiddleInLayout{7.86, 6.25};

// Hands `read` each episode together with its list in the file, an empty one when it has none.
template <class Episodes, class Read>
void ForEachEpisode(const std::filesystem::path& file, Episodes& episodes, Read read) {
    // Read outside Within, since ReadFile already names the file in its own message.
    const std::string text = ReadFile(file);
    Within(file.string(), [&] {
        const Json lists = Json::parse(text);
        for (auto& episode : episodes) {
            const std::string id = std::to_string(episode.Id);
            Within("episode " + id, [&] { read(episode, lists.value(id, Json::array())); });
        }
    });
}

// Measures from the page's middle, so `pageSize` and `middleInLayout` must belong to the same
// axis. Across the page, 0 lies 483.5 pixels before the middle, or 6.09 world units, and lands at
// 7.86 - 6.09 = 1.77 units before the scaling to layout pixels.
std::int16_t ToLayout(double painted, double pageSize, double middleInLayout) {
    if (painted < 0 || painted > pageSize) Refuse("a spot at {} is off the page", painted);
    // Both axes are scaled by the page's width, which keeps the painting's proportions.
    const double fromMiddle = (painted - pageSize / 2) * kPageWidthInWorld / kPaintedPageSize.X;
    return static_cast<std::int16_t>(std::lround((middleInLayout + fromMiddle) * kLayoutPixelsPerWorldUnit));
}

// Works on its own copy, because each member is erased once it is read.
SoundSequenceData ReadSequence(Json members) {
    // The type of `usual` decides what is read, hence the typed zeros below.
    const auto take = [&members]<class T>(const char* name, const T& usual) {
        T value = members.value(name, usual);
        members.erase(name);
        return value;
    };
    const auto number = [&](const char* name) { return take(name, 0.0F); };
    const auto text = [&](const char* name) {
        return members.contains(name) ? String(take(name, std::string())) : String();
    };
    const SoundSequenceData sequence{
        .Type = ParseName<SoundType>(text("Type")),
        .Media = text("Media"),
        .Volume = number("Volume"),
        .Panning = number("Panning"),
        .StartEvent = text("StartEvent"),
        .StartDelay = number("StartDelay"),
        .Delay = number("Delay"),
        .DelayMin = number("DelayMin"),
        .DelayMax = number("DelayMax"),
        .DelayedStart = take("DelayedStart", false),
        .LoopsCount = take("LoopsCount", std::int16_t{0}),
        .EaseInDuration = number("EaseInDuration"),
        .EaseInFunction = text("EaseInFunction"),
        .StopEvent = text("StopEvent"),
        .StopDelay = number("StopDelay"),
        .EaseOutDuration = number("EaseOutDuration"),
        .EaseOutFunction = text("EaseOutFunction"),
    };
    // Must follow all the reads: what is left now is a name that none of them asked for.
    if (!members.empty()) Refuse("a sound layer has no \"{}\"", members.begin().key());
    if (sequence.Media.empty()) Refuse("a sound layer names no \"Media\"");
    return sequence;
}

}  // namespace

List<MapLayoutData2> ReadMapLayouts(const std::filesystem::path& file,
                                    const List<MainEpisodeData2>& episodes) {
    List<MapLayoutData2> layouts;
    ForEachEpisode(file, episodes, [&](const MainEpisodeData2& episode, const Json& spots) {
        // With 10 spots for 12 levels, Locations[10] is the first without one. Spots beyond the
        // last level are kept.
        if (spots.size() < episode.Locations.size()) {
            Refuse("level {} has no spot on the map", episode.Locations[spots.size()].Id);
        }
        MapLayoutData2& layout = layouts.emplace_back(MapLayoutData2{.Id = episode.MapLayoutId});
        for (const Json& spot : spots) {
            layout.Positions.push_back(
                {.Id = static_cast<std::int16_t>(layout.Positions.size() + 1),
                 .PositionX = ToLayout(spot.at(0), kPaintedPageSize.X, kPageMiddleInLayout.X),
                 .PositionY = ToLayout(spot.at(1), kPaintedPageSize.Y, kPageMiddleInLayout.Y)});
        }
    });
    return layouts;
}

void ReadCompositions(const std::filesystem::path& file, std::vector<EpisodeData>& episodes) {
    ForEachEpisode(file, episodes, [](EpisodeData& episode, const Json& layers) {
        SoundCompositionData composition{.Sequences = List<SoundSequenceData>::Empty()};
        for (const Json& layer : layers) composition.Sequences.push_back(ReadSequence(layer));
        // Replaces the whole overlay, even for an episode without layers, whose composition then
        // has no sequences.
        episode.GameOverlay = GameOverlayData{.SoundComposition = composition};
    });
}

}  // namespace VEY::Brackwell::Compiler
