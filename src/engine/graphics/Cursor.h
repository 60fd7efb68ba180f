#pragma once

#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"

namespace VEY {

/// The look of the mouse pointer, which the display follows.
class Cursor : public Service {
public:
    static Cursor& Main() { return World::Use<Cursor>(); }

    /// Its pivot is the point that points. Null gives the system's arrow.
    Sprite sprite;
};

}  // namespace VEY
