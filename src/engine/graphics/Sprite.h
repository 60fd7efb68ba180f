#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace VEY {

/// A picture with a size in the world. It is a small handle, null by default; a null one has no name or size.
class Sprite {
public:
    /// Fractions of a texture, from its top left corner.
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    /// The margins that nine-slicing does not stretch, in world units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Description {
        std::string name;
        Texture texture;
        Rect part = kWhole;
        Vec2 size;
        /// A fraction of the size, from the bottom left corner.
        Vec2 pivot{0.5f, 0.5f};
        Border border;
    };

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(Description description);

    /// A built-in sprite, such as "ui/coin". Throws when there is none.
    static Sprite Named(std::string_view name);
    /// As `Named`, but null when there is none.
    static Sprite Find(std::string_view name);
    /// Over `part` of a texture, with its pivot in the middle. It keeps its size when the texture is
    /// replaced.
    static Sprite Over(Texture texture, float pixelsPerUnit, Rect part = kWhole);
    /// As `Over`, at a size in world units whatever the texture's.
    static Sprite Sized(Texture texture, Vec2 size, Rect part = kWhole);

    explicit operator bool() const { return description_ != nullptr; }
    const Description& Describe() const;
    const std::string& Name() const { return Describe().name; }
    Vec2 Size() const { return Describe().size; }
    /// Its rectangle about its pivot.
    Rect Bounds() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    std::shared_ptr<const Description> description_;
};

/// A built-in sprite's name; the empty text gives the null sprite.
void Parse(std::string_view name, Sprite& value);

}  // namespace VEY
