#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace VEY {

/// Lets a point test find its object. Sorting layers play no part: what must be hit first needs a smaller
/// `z`.
class HitBox : public Component {
public:
    /// The object under a point of the world, or none: the nearest by depth, then the latest in the tree.
    static Ref<Object> ObjectAt(Vec2 world);
    /// Every enabled box of an active object, in the order in which `ObjectAt` tries them.
    static std::vector<Ref<HitBox>> FrontToBack();

    /// In the object's own space.
    Rect LocalBox() const;
    bool Contains(Vec2 world) const;

    /// Without a size of its own, the box is the object's rectangle or, if that has no size, its graphic's.
    std::optional<Vec2> size;
    Vec2 offset;
    /// Added on every side, so that a small picture is still easy to tap.
    Vec2 margin;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;
};

}  // namespace VEY
