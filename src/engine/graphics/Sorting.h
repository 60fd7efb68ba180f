#pragma once

#include <compare>
#include <string_view>

namespace VEY {

class Object;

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

/// Where the object's first graphic is drawn, or where one would be if it has none.
DrawOrder DrawOrderOf(const Object& object);

}  // namespace VEY
