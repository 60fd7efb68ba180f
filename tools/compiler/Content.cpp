/*
 * Builds the game's records from a source folder and writes them out as asset files. Compile reads
 * the episodes, checks them, copies them into a Content and then lets the table readers add to it.
 * WriteAssets encodes that Content, while WriteContactSheet goes from the episodes straight to a
 * picture.
 */
#include "compiler/Content.h"

#include <algorithm>
#include <fstream>

#include "compiler/ContactSheet.h"
#include "compiler/EpisodeReader.h"
#include "compiler/GameTables.h"
#include "compiler/LevelChecks.h"
#include "compiler/Scenery.h"
#include "compiler/SourceLine.h"
#include "records/Serializer.h"

namespace VEY::Brackwell::Compiler {
namespace {

namespace fs = std::filesystem;

std::vector<EpisodeSource> ReadEpisodes(const fs::path& folder) {
    std::vector<EpisodeSource> episodes;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".txt") episodes.push_back(ReadEpisode(file));
    }
    if (episodes.empty()) Refuse("{}: there are no episodes", folder.string());
    // A directory is listed in no particular order, and CheckEpisodes needs the episodes by rising
    // number.
    std::ranges::sort(episodes, {}, &EpisodeSource::Id);
    return episodes;
}

// A wrong episode number stops the check at once, but refusals of levels are gathered and thrown
// together, one line for each. Level numbers run on from one episode to the next.
void CheckEpisodes(const std::vector<EpisodeSource>& episodes) {
    std::vector<std::string> refusals;
    int nextEpisode = 1;
    int nextLevel = 1;
    for (const EpisodeSource& episode : episodes) {
        if (episode.Id != nextEpisode)
            Refuse("{}: expected episode {}, not {}", episode.Place, nextEpisode, episode.Id);
        ++nextEpisode;
        for (const LevelSource& level : episode.Levels) {
            try {
                // A level with the wrong number is refused here and so skips CheckLevel.
                if (level.Entry.Id != nextLevel) Refuse("expected level {} here", nextLevel);
                CheckLevel(level);
            } catch (const ContentError& error) {
                refusals.push_back(
                    fmt::format("{}: level {}: {}", level.Place, level.Entry.Id, error.what()));
            }
            // Counting on from the number found reports a gap once: for levels 1, 2, 4, 5 only
            // level 4 is refused.
            nextLevel = level.Entry.Id + 1;
        }
    }
    if (!refusals.empty()) Refuse("{}", fmt::join(refusals, "\n"));
}

// Splits a level in two: its entry goes to the main record, and its board to the episode's own
// data under the level's number.
void AddEpisode(Content& content, const EpisodeSource& source) {
    MainEpisodeData2 entry{
        .Id = source.Id, .Name = source.Name, .MapLayoutId = static_cast<std::uint8_t>(source.Id)};
    EpisodeData data{.Id = source.Id};
    for (const LevelSource& level : source.Levels) {
        entry.Locations.push_back(level.Entry);
        data.LocationsData[level.Entry.Id] = level.Location;
    }
    content.Main.Episodes.push_back(std::move(entry));
    content.Episodes.push_back(std::move(data));
}

void WriteFile(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test makes a failure show here even when the bytes were still in the
    // stream's buffer.
    if (!(out << AsText(bytes) << std::flush)) Refuse("{}: cannot be written", file.string());
}

}  // namespace

// The order matters. The tables check their level numbers against the episodes, and collections
// may pay only boosters that ReadBoosters has already added.
Content Compile(const fs::path& folder) {
    const std::vector<EpisodeSource> episodes = ReadEpisodes(folder / "episodes");
    CheckEpisodes(episodes);

    Content content;
    for (const EpisodeSource& episode : episodes) AddEpisode(content, episode);
    content.Main.MapLayouts = ReadMapLayouts(folder / "art/episodes/spots.json", content.Main.Episodes);
    ReadCompositions(folder / "sound/compositions.json", content.Episodes);

    const fs::path tables = folder / "game";
    ReadShop(tables / "shop.txt", content);
    ReadBoosters(tables / "boosters.txt", content);
    ReadCardsOfLife(tables / "cards-of-life.txt", content);
    ReadCollections(tables / "collections.txt", content);
    ReadIntro(tables / "intro.txt", content);
    return content;
}

void WriteAssets(const Content& content, const fs::path& assets) {
    for (const EpisodeData& episode : content.Episodes) {
        // The number is padded to three digits, so episode 7 goes to
        // episodes/007/EpisodeData007.resource.
        WriteFile(assets / fmt::format("episodes/{0:03}/EpisodeData{0:03}.resource", episode.Id),
                  EncodeEnveloped(episode));
    }
    WriteFile(assets / "resources/AppInitData.bytes", Encode(content.AppInit));
    WriteFile(assets / "Intro.bytes", EncodeEnveloped(content.Intro));
    WriteFile(assets / "Main.bytes", EncodeEnveloped(content.Main));
}

void WriteContactSheet(const fs::path& folder, const fs::path& picture) {
    const std::string svg = DrawContactSheet(ReadEpisodes(folder / "episodes"));
    // A bare file name has no parent folder for WriteFile to create; the absolute path does.
    WriteFile(fs::absolute(picture), Bytes(svg.begin(), svg.end()));
}

}  // namespace VEY::Brackwell::Compiler
