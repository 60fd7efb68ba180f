#pragma once

#include "engine/graphics/DrawModifier.h"

namespace VEY {

/// Gives its layer, order and depth to the graphics of its branch that have no order of their own, so that
/// they are drawn together and in tree order. A canvas further down takes over from it.
class Canvas : public DrawModifier {
public:
    void Modify(DrawContext& context) const override;

    SortingLayer layer = SortingLayer::UILayer;
    int order = 0;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;
};

}  // namespace VEY
