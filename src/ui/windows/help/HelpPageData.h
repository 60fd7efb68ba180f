#pragma once

#include <span>
#include <string_view>

#include "records/Enums.h"

namespace VEY::Brackwell {

/// When a page of the help is offered.
struct HelpPageData {
    /// In page order. The unlock locations never fall, so the unlocked pages are always the first ones.
    static std::span<const HelpPageData> GetHelpPagesDatas();

    SettingsIds Page;
    /// The location whose first start shows the page unasked.
    int ShowLocationStartId;
    /// The page can be leafed to once this location is the player's next.
    int UnlockLocationId;
    /// The page is the window's child "Page" and this.
    std::string_view TransformName;
};

}  // namespace VEY::Brackwell
