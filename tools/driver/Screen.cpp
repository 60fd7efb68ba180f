/*
 * Works out from the live objects, hit boxes and camera what shows on the screen and where a tap
 * would land. FindAll narrows the walk of ActiveObjects to a path ending. ReachablePixel goes
 * through the hit boxes from front to back and gives each candidate, with the boxes ahead of it,
 * to UncoveredPixel, which samples points until one is free. Covering is tested in world space,
 * and only the result is turned into pixels. Nothing is kept between calls.
 */
#include "driver/Screen.h"

#include <span>

#include "engine/graphics/Camera.h"
#include "engine/input/HitBox.h"
#include "engine/widgets/Text.h"

namespace VEY::Brackwell::Screen {
namespace {

// A box is searched at its centre, and then in ever finer grids for a strip that shows.
constexpr int kGrids[] = {1, 5, 32};
constexpr float kFaintestVisible = 0.01f;

// Lists a parent before its children and leaves out the starting object. An inactive child hides
// its whole branch.
void CollectActive(const Object& object, std::vector<Ref<Object>>& found) {
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActive()) continue;
        found.emplace_back(*child);
        CollectActive(*child, found);
    }
}

// Matches whole names from the right: for "Panel/Ok" it strips "Ok", needs the slash, and asks the
// parent about "Panel". "BigOk" doesn't match an object called "Ok", as "Big" is left without a
// slash.
bool PathEndsWith(const Object& object, std::string_view end) {
    if (!end.ends_with(object.name)) return false;
    end.remove_suffix(object.name.size());
    if (end.empty()) return true;
    return end.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), end.substr(0, end.size() - 1));
}

// Rectangles that merely touch along an edge don't overlap.
bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsInBranch(const Object& object, const Object& branch) {
    return &object == &branch || (object.Parent() && IsInBranch(*object.Parent(), branch));
}

std::optional<Vec2> UncoveredPixel(const HitBox& box, std::span<const Ref<HitBox>> inFront) {
    const Camera& camera = Camera::Main();
    const Affine toWorld = box.Self().ToWorld();
    const Rect local = box.LocalBox();
    const auto isCovered = [inFront](std::initializer_list<Vec2> points) {
        return std::ranges::any_of(inFront, [points](const Ref<HitBox>& cover) {
            return std::ranges::all_of(points, [&cover](Vec2 point) { return cover->Contains(point); });
        });
    };
    const auto at = [&](float x, float y) { return toWorld * local.At({x, y}); };
    if (!Overlap(box.Self().WorldBounds(local), camera.View())) return std::nullopt;
    // A shortcut for one cover over all four corners, which saves up to 1 + 25 + 1024 samples.
    // Several covers that hide the box only together are left to the grids.
    if (isCovered({at(0, 0), at(0, 1), at(1, 0), at(1, 1)})) return std::nullopt;

    for (const int grid : kGrids) {
        for (int cell = 0; cell < grid * grid; ++cell) {
            const int row = cell / grid;
            // Samples the middle of each cell: in the grid of 5, cell 7 is column 2, row 1, at 0.5
            // across and 0.3 along the other axis.
            const Vec2 world = at((cell % grid + 0.5f) / grid, (row + 0.5f) / grid);
            if (camera.View().Contains(world) && box.Contains(world) && !isCovered({world})) {
                return camera.WorldToScreen(world);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Ref<Object>> ActiveObjects() {
    std::vector<Ref<Object>> found;
    CollectActive(World::Current().Root(), found);
    return found;
}

std::vector<Ref<Object>> FindAll(std::string_view pathEnd) {
    std::vector<Ref<Object>> found = ActiveObjects();
    std::erase_if(found, [pathEnd](const Ref<Object>& object) { return !PathEndsWith(*object, pathEnd); });
    return found;
}

ScreenBox BoxOf(const Object& object) {
    Rect local = object.LocalRect();
    if (const Ref<HitBox> box = object.Get<HitBox>()) {
        local = box->LocalBox();
    } else if (const Ref<Graphic> graphic = object.Get<Graphic>()) {
        local = graphic->LocalBounds();
    }
    const Rect pixels = Camera::Main().WorldToScreen(object.WorldBounds(local));
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Position and size are rounded separately, so a box from 0.4 to 10.8 gets x 0 and width 10,
    // though its right edge rounds to 11.
    return {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.Size().x), whole(pixels.Size().y)};
}

std::optional<Vec2> ReachablePixel(const Object& object) {
    const std::vector<Ref<HitBox>> boxes = HitBox::FrontToBack();
    const bool hasOwn = static_cast<bool>(object.Get<HitBox>());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Object& owner = boxes[i]->Self();
        // An object with its own hit box is judged by that alone; a child's box doesn't stand in
        // for it.
        if (hasOwn ? &owner != &object : !IsInBranch(owner, object)) continue;
        if (const auto pixel = UncoveredPixel(*boxes[i], std::span(boxes).first(i))) return pixel;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts(const Object& branch) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : branch.GetInBranch<Text>()) {
        // A zero determinant means the text is squashed flat, so nothing of it shows even though
        // it is active.
        if (text->Opacity() < kFaintestVisible || text->Self().ToWorld().Determinant() == 0) continue;
        std::string shown = text->GetText();
        if (!shown.empty() && Overlap(text->WorldBounds(), Camera::Main().View()))
            texts.push_back(std::move(shown));
    }
    return texts;
}

}  // namespace VEY::Brackwell::Screen
