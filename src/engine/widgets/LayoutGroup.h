#pragma once

#include "engine/core/Component.h"

namespace VEY {

/// Lines up its active children by their scaled rectangles: a row from the left, or a column from the top.
/// It does so at the end of every frame; disable it to move the children by hand.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column };

    /// For code that needs the places or the fitted size at once.
    void Arrange();

    Direction direction = Direction::Row;
    float spacing = 0;
    /// Left and right, top and bottom.
    Vec2 padding;
    /// Where the children stand in the room that is left, as fractions: (0, 1) is top left.
    Vec2 alignment{0.5f, 0.5f};
    /// Whether the object takes the width or the height of its content and padding.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    void Configure(const Properties& properties) override;

private:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace VEY
