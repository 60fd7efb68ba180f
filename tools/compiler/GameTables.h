#pragma once

#include "compiler/Content.h"

// The readers of content/game/, where each file explains its own lines. The episodes must be in `content`
// already, since these refer to their levels.
namespace VEY::Brackwell::Compiler {

void ReadShop(const std::filesystem::path& file, Content& content);
void ReadBoosters(const std::filesystem::path& file, Content& content);
void ReadCardsOfLife(const std::filesystem::path& file, Content& content);
void ReadCollections(const std::filesystem::path& file, Content& content);
void ReadIntro(const std::filesystem::path& file, Content& content);

}  // namespace VEY::Brackwell::Compiler
