#pragma once

#include <optional>
#include <vector>

namespace VEY {

/// Finds room for rectangles on a square page, in rows of like height.
class ShelfPacker {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    /// None when the page has no such room left.
    std::optional<Spot> Reserve(int width, int height);

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    int side_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace VEY
