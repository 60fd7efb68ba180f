#pragma once

#include <filesystem>
#include <vector>

#include "records/MainRecords.h"

// What an episode takes from the painters' and the composers' files, both JSON keyed by episode id.
namespace VEY::Brackwell::Compiler {

// One layout for each episode, from the spots along the road of its painted page.
List<MapLayoutData2> ReadMapLayouts(const std::filesystem::path& file,
                                    const List<MainEpisodeData2>& episodes);

// Gives each episode its ambient sound; one that the file leaves out is silent.
void ReadCompositions(const std::filesystem::path& file, std::vector<EpisodeData>& episodes);

}  // namespace VEY::Brackwell::Compiler
