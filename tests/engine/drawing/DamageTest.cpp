/*
 * Checks how the parts of the screen to be redrawn are found. Damage::Find compares a draw list
 * with the one from the call before and returns pixel boxes, so each test first feeds it a list to
 * compare with and then a changed one. The boxes may cover more than what changed, so the tests
 * ask that the changed areas are covered and that distant ones are not.
 */
#include "engine/drawing/Damage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "engine/drawing/Mesh.h"

namespace VEY {
namespace {

constexpr Vec2 kScreen{320, 160};
constexpr Rect kCard{{40, 40}, {70, 80}};
// Left alone by the changes in the first test, so that marking the whole screen for each of them
// would fail.
constexpr Rect kFarCorner{{290, 130}, {300, 140}};

/// A list of plain quads, each its own run; the background is grey.
struct Scene {
    struct Piece {
        Rect place;
        Color color{1, 1, 1, 1};
        std::uint64_t stamp = 7;
    };
    std::vector<Piece> pieces{{kCard}, {kFarCorner}};
    Vec2 size = kScreen;
    Color background{0.5f, 0.5f, 0.5f, 1};
    std::vector<Overlay::Batch> overlay;

    // Runs carry only a count of vertices here, so the quads must be appended in the same order as
    // their runs.
    DrawList List() const {
        DrawList list{.screenSize = size, .background = background, .overlay = overlay};
        for (const Piece& piece : pieces) {
            const Quad quad = MakeQuad(piece.place, {{0, 0}, {1, 1}}, piece.color);
            list.vertices.insert(list.vertices.end(), quad.begin(), quad.end());
            list.runs.push_back({.stamp = piece.stamp, .vertexCount = kQuadCorners});
        }
        return list;
    }
};

// Asks pixel by pixel, since several boxes may share the work of covering one area. Right and
// bottom edges are exclusive, and an empty area counts as covered.
bool Covers(const std::vector<PixelBox>& boxes, const PixelBox& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const PixelBox pixel{x, y, x + 1, y + 1};
            if (std::ranges::none_of(boxes, [&](const PixelBox& box) { return box.Overlaps(pixel); }))
                return false;
        }
    }
    return true;
}

// Casting drops fractions; the rects passed in lie on whole pixels.
PixelBox Pixels(Rect rect) {
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.max.x),
            static_cast<int>(rect.max.y)};
}

// Counts a pixel twice where boxes overlap, so the sum is never below the area covered.
long AreaOf(const std::vector<PixelBox>& boxes) {
    long area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    return area;
}

constexpr Rect kMoved{{150, 60}, {180, 100}};
// Overlaps the card from (60, 60) to (70, 80), the part whose look depends on which of the two is
// drawn last.
constexpr Rect kOverCard{{60, 60}, {90, 90}};

TEST(DamageTest, MarksTheOldAndTheNewPlaceOfWhatChangedAndNothingElse) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> make;
        std::vector<Rect> marked;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {}},
        {"a move", [](Scene& scene) { scene.pieces[0].place = kMoved; }, {kCard, kMoved}},
        {"a fade", [](Scene& scene) { scene.pieces[0].color.a = 0.5f; }, {kCard}},
        {"a new picture", [](Scene& scene) { scene.pieces[0].stamp = 8; }, {kCard}},
        {"a quad that goes", [](Scene& scene) { scene.pieces.erase(scene.pieces.begin()); }, {kCard}},
        {"a quad that comes", [](Scene& scene) { scene.pieces.push_back({kMoved}); }, {kMoved}},
        {"two that trade places in the order",
         [](Scene& scene) { std::swap(scene.pieces[0], scene.pieces[2]); },
         {{kOverCard.min, kCard.max}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        Scene before;
        // Drawn last and red, so trading places with the white card changes the pixels they share.
        before.pieces.push_back({kOverCard, {1, 0, 0, 1}});
        Damage damage;
        // The first call marks the whole screen; its result is dropped, as it only sets what the
        // next call compares with.
        damage.Find(before.List());
        Scene after = before;
        test.make(after);
        const std::vector<PixelBox> boxes = damage.Find(after.List());

        EXPECT_EQ(boxes.empty(), test.marked.empty());
        for (const Rect& rect : test.marked) EXPECT_TRUE(Covers(boxes, Pixels(rect)));
        EXPECT_FALSE(Covers(boxes, Pixels(kFarCorner)));
    }
}

TEST(DamageTest, MarksTheWholeScreenAtFirstAfterForgettingAndWhenTheScreenChanges) {
    const auto whole = [](const std::vector<PixelBox>& boxes, Vec2 size) {
        return boxes == std::vector{PixelBox{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}};
    };
    Damage damage;
    Scene scene;
    EXPECT_TRUE(whole(damage.Find(scene.List()), kScreen));
    damage.Forget();
    EXPECT_TRUE(whole(damage.Find(scene.List()), kScreen));
    // The background may show anywhere, so a change of it marks the whole screen.
    scene.background.g = 0.6f;
    EXPECT_TRUE(whole(damage.Find(scene.List()), kScreen));
    // A pixel less does not change the number of tiles.
    scene.size.x -= 1;
    EXPECT_TRUE(whole(damage.Find(scene.List()), scene.size));
    // A quad with no usable position cannot be pinned to any tiles, so the whole screen has to be
    // redrawn.
    scene.pieces[0].place.min.x = NAN;
    EXPECT_TRUE(Covers(damage.Find(scene.List()), Pixels({{0, 0}, scene.size})));
}

TEST(DamageTest, AnOverlayBatchMarksOnlyWhatItsClipLetsThrough) {
    // The clip lies wholly inside the triangle: its far corner (140, 50) gives 140/300 + 50/150 =
    // 0.8, below 1. Recolouring one corner thus changes the look of the whole clip, but nothing
    // outside it.
    const Overlay::Batch batch{
        .vertices = {{{0, 0}}, {{300, 0}}, {{0, 150}}}, .indices = {0, 1, 2}, .clip = {{100, 10}, {140, 50}}};
    Scene scene;
    scene.overlay = {batch};
    Damage damage;
    damage.Find(scene.List());
    scene.overlay[0].vertices[0].color.r = 0;
    const std::vector<PixelBox> boxes = damage.Find(scene.List());
    EXPECT_TRUE(Covers(boxes, ClipOf(batch)));
    EXPECT_FALSE(Covers(boxes, Pixels(kCard)));
    // No more than the tiles that the clip touches.
    constexpr long kSide = 40 + 2 * Damage::kTileSide;
    // The clip is 40 pixels each way and can reach partly into one more tile at either end, hence
    // two tile sides on top.
    EXPECT_LE(AreaOf(boxes), kSide * kSide);
}

TEST(DamageTest, ManyChangesComeToFewBoxesThatStillCoverThem) {
    Scene scene;
    scene.pieces.clear();
    for (int i = 0; i < 40; ++i) {
        // Spreads the quads over 10 columns and 4 rows: number 13 lies at column 3, row 1, which
        // is (101, 43).
        const Vec2 at{static_cast<float>(i % 10 * 32 + 5), static_cast<float>(i / 10 * 40 + 3)};
        scene.pieces.push_back({{at, at + Vec2{4, 4}}});
    }
    Damage damage;
    damage.Find(scene.List());
    for (Scene::Piece& piece : scene.pieces) piece.color.g = 0;
    const std::vector<PixelBox> boxes = damage.Find(scene.List());
    // There are 40 separate changes but a limit on boxes, so joined boxes may take in unchanged
    // ground as long as no change is left out.
    EXPECT_LE(boxes.size(), Damage::kMostBoxes);
    for (const Scene::Piece& piece : scene.pieces) EXPECT_TRUE(Covers(boxes, Pixels(piece.place)));
}

}  // namespace
}  // namespace VEY
