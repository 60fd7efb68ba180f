/*
 * Turns a layer's name into the enumerator at the same index, so `kNames` must keep the enum's
 * order: "UIPopup" is at 2 in both. An unknown name throws and leaves `layer` unchanged.
 */
#include "engine/graphics/Sorting.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace VEY {

void Parse(std::string_view text, SortingLayer& layer) {
    static constexpr std::array<std::string_view, 3> kNames{"Default", "UILayer", "UIPopup"};
    const auto found = std::ranges::find(kNames, text);
    if (found == kNames.end())
        throw std::runtime_error("there is no sorting layer \"" + std::string(text) + '"');
    layer = static_cast<SortingLayer>(found - kNames.begin());
}

}  // namespace VEY
