#pragma once

#include <compare>
#include <string_view>

namespace VEY {

/// From back to front.
enum class SortingLayer { Default, UILayer, UIPopup };

/// Reads an enumerator's name.
void Parse(std::string_view text, SortingLayer& layer);

/// A place in the frame: the greater is drawn over the lesser, and equals are drawn in tree order.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// The depth, negated.
    float nearness = 0;

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;
};

}  // namespace VEY
