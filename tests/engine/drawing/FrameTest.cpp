/*
 * Builds whole frames from small scenes and checks the vertices that come out: their order,
 * colour, area and extent. A quad takes kQuadCorners vertices in a row, so loops over quads step
 * by that number. The helpers build a new frame at each call, so a change to an object shows in
 * the next measurement. Pixel y grows downwards, with the world's origin at 100, 50.
 */
#include "DrawingTest.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/VertexEffect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace VEY {
namespace {

using testing::ElementsAre;

class FrameTest : public DrawingTest {
protected:
    /// In square units.
    static float AreaDrawn() {
        // Half the cross product of its diagonals is the area of a quad, turned or not, and 100
        // square pixels make a square unit. A quad of 10 by 10 pixels has diagonals (10, 10) and
        // (-10, 10): 200 / 2 / 100 = 1. Overlapping quads count twice.
        const std::vector<Vertex> vertices = Frame().vertices;
        float twice = 0;
        for (std::size_t i = 0; i < vertices.size(); i += kQuadCorners) {
            const Affine diagonals{vertices[i + 2].position - vertices[i].position,
                                   vertices[i + 3].position - vertices[i + 1].position};
            twice += std::abs(diagonals.Determinant());
        }
        return twice / 2 / 100;
    }

    static Rect BoundsDrawn() {
        Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const Vertex& vertex : Frame().vertices) {
            const Vec2 p{std::round(vertex.position.x), std::round(vertex.position.y)};
            bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                      {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
        }
        return bounds;
    }

    static SpriteMask& AddMask(Vec2 size, Ref<Object> parent = {}) {
        Object& object = Object::Create("Mask", parent);
        object.SetSize(size);
        SpriteMask& mask = object.Add<SpriteMask>();
        mask.softness = 0;
        return mask;
    }
};

TEST_F(FrameTest, SortsByLayerOrderDepthAndTree) {
    const auto add = [](float number, Ref<Object> parent = {}) -> Image& {
        return AddBlock({number, 0, 0}, {1, 1}, parent);
    };
    Object& window = Object::Create("Window");
    window.Add<Canvas>().order = 5;
    add(9, window).Self().Add<Canvas>().order = 6;
    // Inside the window z has no say: 7 at -3 still comes before 8 at 3, in tree order. Among the
    // loose blocks the larger z is drawn first, so 1 lies behind and 4 in front.
    add(7, window).Self().z = -3;
    add(8, window).Self().z = 3;
    add(6, window).SetOrder(4);
    add(5).SetSorting(SortingLayer::Default, 900);
    add(4).Self().z = -1;
    add(2);
    add(3);
    add(1).Self().z = 1;

    std::vector<float> numbers;
    const DrawList frame = Frame();
    for (std::size_t i = 0; i < frame.vertices.size(); i += kQuadCorners)
        numbers.push_back(frame.vertices[i].color.r);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(FrameTest, LeavesOutWhatCannotBeSeen) {
    AddBlock(kRed, {1, 1}).enabled = false;
    AddBlock(kRed, {1, 1}).Self().SetActive(false);
    // The view ends 10 units from the centre, and this block begins at 10.5.
    AddBlock(kRed, {1, 1}).Self().SetX(11);
    AddBlock(kRed, {1, 1}).Self().Add<CanvasGroup>().alpha = 0;
    AddBlock(kRed, {1, 1}).solid = false;
    EXPECT_TRUE(Frame().runs.empty());
}

TEST_F(FrameTest, GroupsAndFadesStillApplyAfterAVertexEffect) {
    struct Blue : VertexEffect {
        void ModifyMesh(std::span<Vertex> vertices) override {
            for (Vertex& vertex : vertices) vertex.color = kBlue;
        }
    };
    Object& group = Object::Create("Group");
    group.Add<CanvasGroup>().alpha = 0.5f;
    Image& block = AddBlock(kRed.WithAlpha(0.5f), {1, 1}, group);
    block.Self().Add<Blue>();

    // The effect writes opaque blue; the block's 0.5 and the group's 0.5 are multiplied in after
    // it.
    EXPECT_EQ(Frame().vertices.at(0).color, kBlue.WithAlpha(0.25f));
    EXPECT_EQ(block.Opacity(), 0.25f);
}

TEST_F(FrameTest, MasksNestAndFollowTheirScale) {
    SpriteMask& outer = AddMask({4, 4});
    outer.shape = SpriteMask::Shape::Ellipse;
    SpriteMask& inner = AddMask({10, 10}, outer.Self());
    inner.Self().pivot = {0, 0.5f};
    AddBlock(kRed, {8, 8}, inner.Self()).Self().SetPosition({});
    // The circle of radius 2 has an area of 4 pi, and the inner mask, pivoted on its left edge,
    // lets the right half through.
    EXPECT_NEAR(AreaDrawn(), 2 * std::numbers::pi, 0.05);

    outer.Self().scale = {-1, 0.5f};
    EXPECT_NEAR(AreaDrawn(), std::numbers::pi, 0.05);
    outer.enabled = false;
    // The disabled mask no longer clips but still scales its children: the inner one reaches left
    // from the centre, where the block is 4 wide and 4 high.
    EXPECT_NEAR(AreaDrawn(), 16, 0.01);
}

TEST_F(FrameTest, ANamedMaskClipsASiblingAndShutsAtNoHeight) {
    SpriteMask& mask = AddMask({4, 2});
    mask.softness = 0.3f;
    AddBlock(kRed, {8, 8}).mask = mask;
    EXPECT_NEAR(AreaDrawn(), 8, 0.01);
    mask.Self().scale.y = 0;
    EXPECT_EQ(AreaDrawn(), 0);
}

TEST_F(FrameTest, FillsShowTheRightPart) {
    using enum Image::Fill;
    const struct {
        Image::Fill fill;
        float amount;
        Rect bounds;
    } cases[] = {
        {Right, 0.25f, {{80, 30}, {90, 70}}},       {Left, 0.25f, {{110, 30}, {120, 70}}},
        {Up, 0.25f, {{80, 60}, {120, 70}}},         {Down, 0.25f, {{80, 30}, {120, 40}}},
        {Clockwise, 0.25f, {{100, 30}, {120, 50}}}, {CounterClockwise, 0.5f, {{80, 30}, {100, 70}}},
        {Clockwise, 0.875f, {{80, 30}, {120, 70}}},
    };
    // The whole block covers 80 to 120 by 30 to 70. The turning fills start at the top, so a
    // clockwise quarter is the upper right.
    Image& image = AddBlock(kRed, {4, 4});
    for (const auto& [fill, amount, bounds] : cases) {
        SCOPED_TRACE(static_cast<int>(fill));
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_NEAR(AreaDrawn(), 16 * amount, 0.01);
        EXPECT_EQ(BoundsDrawn(), bounds);
    }
}

TEST_F(FrameTest, ImageModesKeepTheShapesThatTheyShould) {
    Image& image = AddBlock(kWhite, {8, 8});
    image.sprite = Sprite({.texture = Texture::Blank(40, 20), .size = {4, 2}, .border = {1, 0.5f, 1, 0.5f}});

    image.mode = Image::Mode::KeepAspect;
    EXPECT_EQ(BoundsDrawn(), (Rect{{60, 30}, {140, 70}}));

    image.mode = Image::Mode::Cover;
    // Covering 8 by 8 takes the sprite at 16 by 8, so its middle half shows, from u 0.25.
    EXPECT_EQ(Frame().vertices.at(0).uv, (Vec2{0.25f, 1}));

    image.mode = Image::Mode::Sliced;
    const Vertex innerCorner = Frame().vertices.at(2);
    // The borders of 1 and 0.5 units are 10 and 5 pixels, counted from the lower left corner at
    // 60, 90.
    EXPECT_EQ(innerCorner.position, (Vec2{70, 85}));
    EXPECT_EQ(innerCorner.uv, (Vec2{0.25f, 0.75f}));
    image.Self().SetSize({1, 8});
    EXPECT_NEAR(AreaDrawn(), 8, 0.01) << "corners must not overlap";
}

TEST_F(FrameTest, ParticlesAreBornAtTheirRateStayBehindAndDie) {
    ParticleEmitter& emitter = Object::Create("Trail").Add<ParticleEmitter>();
    emitter.settings = {.sprites = {Sprite::Sized(Texture::Blank(1, 1), {1, 1})},
                        .worldSpace = true,
                        .rate = 10,
                        .burst = 3,
                        .lifetime = {2, 2}};
    emitter.Play();
    Play(60);
    emitter.Stop();
    emitter.Self().SetX(5);
    Play(30);
    // One second at 10 a second, and the burst of 3; none has yet lived its 2 seconds.
    EXPECT_EQ(emitter.CountParticles(), 13u);
    EXPECT_EQ(BoundsDrawn(), (Rect{{95, 45}, {105, 55}}));

    Play(100);
    EXPECT_EQ(emitter.CountParticles(), 0u);
}

}  // namespace
}  // namespace VEY
