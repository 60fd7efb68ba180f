#pragma once

#include "compiler/LevelSource.h"

namespace VEY::Brackwell::Compiler {

// The highest count that a flawless game could reach for this goal.
int MostToCollect(const LevelSource& level, const LoadedObjectiveData2& goal);

// Throws ContentError for a level that cannot be shown, played or won.
void CheckLevel(const LevelSource& level);

}  // namespace VEY::Brackwell::Compiler
