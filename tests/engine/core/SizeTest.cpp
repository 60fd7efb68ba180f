#include "engine/core/CoreTest.h"

namespace VEY {
namespace {

using Sizes = CoreTest;

TEST_F(Sizes, StretchedAnchorsShareTheParentsSizeAndTheRootHasOnlyItsOwn) {
    Object& board = Object::Create("Board");
    board.SetSize({40, 20});
    Object& strip = Object::Create("Strip", board);
    strip.anchorMin = {0, 0.5f};
    strip.anchorMax = {1, 0.5f};
    strip.sizeDelta = {-4, 6};
    EXPECT_EQ(strip.Size(), (Vec2{36, 6}));

    // The root has no parent to stretch over, whatever its anchors say.
    Object& root = world.Root();
    root.anchorMax = {1, 1};
    EXPECT_EQ(root.Size(), root.sizeDelta);
}

}  // namespace
}  // namespace VEY
