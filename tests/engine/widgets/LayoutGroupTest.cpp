/*
 * Lays out the same children as a row and as a column and checks sizes and positions after one
 * frame.
 */
#include "engine/StageTest.h"

namespace VEY {
namespace {

using LayoutGroupTest = StageTest;

constexpr std::string_view kChildren = R"(
    <Object name="A" size="2 1"/><Object size="9" active="false"/><Object name="B" size="2 1" scale="2" pivot="0 0"/>)";

TEST_F(LayoutGroupTest, ARowWrapsItsActiveChildren) {
    Object& row = Build(fmt::format(
        "<LayoutGroup spacing='1' padding='0.5' fitWidth='true' fitHeight='true'/>{}", kChildren));
    Frames(1);
    // B counts as 4 by 2 by its scale, so the width is 2 + 1 + 4 plus 1 of padding.
    EXPECT_EQ(row.Size(), (Vec2{8, 3}));
    EXPECT_EQ(row.Child("A").LocalPosition(), (Vec2{-2.5f, 0}));
    EXPECT_EQ(row.Child("B").LocalPosition(), (Vec2{-0.5f, -1}));
}

TEST_F(LayoutGroupTest, AColumnRunsDownFromItsCorner) {
    Object& column =
        Build(fmt::format("<LayoutGroup direction='column' spacing='1' alignment='0 1'/>{}", kChildren));
    column.SetSize({10, 10});
    Frames(1);
    // A ends at y 4; after the spacing, B spans 3 to 1 and is placed by its lower left corner.
    EXPECT_EQ(column.Child("A").LocalPosition(), (Vec2{-4, 4.5f}));
    EXPECT_EQ(column.Child("B").LocalPosition(), (Vec2{-5, 1}));
}

}  // namespace
}  // namespace VEY
