#pragma once

#include <optional>

#include "records/AppInitRecords.h"

namespace VEY::Brackwell {

/// Reads the built-in record of shop items, unlocks and collections.
class AppInitLoader {
public:
    /// Gives the controller its `AppInitData` and `UndoPrice`.
    static void LoadAppInit();
    /// Nothing, with an error, when the resource is missing or damaged.
    static std::optional<AppInitData> LoadAppInitRaw();
};

}  // namespace VEY::Brackwell
