#pragma once

#include <filesystem>

// Where this build's assets and the project's sources are. Defined by a file that the build writes, so that
// no other file's compilation depends on where the project lies.
extern const std::filesystem::path kAssetFolder;
extern const std::filesystem::path kSourceFolder;
