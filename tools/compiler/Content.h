#pragma once

#include <filesystem>
#include <vector>

#include "records/AppInitRecords.h"
#include "records/IntroRecords.h"

namespace VEY::Brackwell::Compiler {

// Every record that the game reads from its asset folder.
struct Content {
    MainApplicationData2 Main;
    std::vector<EpisodeData> Episodes;
    AppInitData AppInit;
    IntroData Intro;
};

// Reads and checks the sources below `folder`. Throws ContentError, with a line for each level refused.
Content Compile(const std::filesystem::path& folder);

void WriteAssets(const Content& content, const std::filesystem::path& assets);

// Draws the boards without checking them, so that one that is refused can be looked at.
void WriteContactSheet(const std::filesystem::path& folder, const std::filesystem::path& picture);

}  // namespace VEY::Brackwell::Compiler
