/*
 * Turns a draw list into SDL geometry calls. `PaintQuads` walks the runs in order, `PaintRun`
 * turns their quads into triangles, and `AddVertices` gathers these until the texture or the
 * blending changes, when `Flush` sends them. The overlay's batches follow on top, each with its
 * own clip. When just a box is painted, `TopmostCover` first finds the last quad that hides all of
 * it, and painting starts there. The pending batch is shared by all these steps, so it has to be
 * flushed before the clip changes.
 */
#include "engine/backend/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/backend/SoftwareTriangles.h"
#include "engine/drawing/Mesh.h"

namespace VEY {
namespace {

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        // Clamped first, since a channel above 1 would wrap round in a byte. A channel of 0.5 is
        // 127.5 and rounds to 128.
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// One vertex that is not fully opaque makes all the given vertices blend, as does a texture with
// any transparency.
SDL_BlendMode BlendFor(Material material, bool opaqueTexture, std::span<const Vertex> vertices) {
    if (material == Material::Additive) return SDL_BLENDMODE_ADD;
    // Not blending a background saves much of a frame where there is no graphics card.
    const bool covers =
        opaqueTexture && std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; });
    return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// Whether the quad is an upright rectangle over every pixel centre of the box. It is drawn as the two
/// triangles that share the diagonal from its first corner to its third, so those must be opposite.
bool SpansAll(std::span<const Vertex> corners, const PixelBox& box) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    // Numbered so that opposite corners add up to 3; -1 for a corner that lies on no side's end.
    const auto numberOf = [&](const Vertex& corner) {
        // The comparison is exact, as the sides were copied from these same corners. Left top is
        // 0, right top 1, left bottom 2 and right bottom 3, so a quad that goes round from the
        // left top reads 0, 1, 3, 2 and both its diagonals add up to 3.
        const Vec2 at = corner.position;
        if ((at.x != left && at.x != right) || (at.y != top && at.y != bottom)) return -1;
        return (at.x == left ? 0 : 1) + (at.y == top ? 0 : 2);
    };
    const bool isRectangle = left < right && top < bottom && numberOf(corners[0]) >= 0 &&
                             numberOf(corners[1]) >= 0 && numberOf(corners[0]) + numberOf(corners[2]) == 3 &&
                             numberOf(corners[1]) + numberOf(corners[3]) == 3;
    return isRectangle && left <= static_cast<float>(box.left) && top <= static_cast<float>(box.top) &&
           right >= static_cast<float>(box.right) && bottom >= static_cast<float>(box.bottom);
}

bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer)
    : renderer_(renderer), software_(IsSoftware(renderer)), textures_(renderer) {}

bool Painter::BeginFrame(const DrawList& list) {
    // A new screen brings many pictures at once.
    textures_.BeginFrame(list);
    return textures_.TakeRemade();
}

void Painter::Paint(const DrawList& list) {
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    // With no box and an empty start, no quad is skipped.
    PaintQuads(list, nullptr, {});
}

void Painter::Paint(const DrawList& list, const PixelBox& box) {
    const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
    // Set before anything is drawn, because quads that reach over the edge of the box are sent
    // whole and rely on the clip to cut them.
    SDL_RenderSetClipRect(&renderer_, &clip);
    const QuadPlace start = TopmostCover(list, box);
    if (!start.covered) {
        // A clear would ignore the clip.
        const SDL_Color background = ToBytes(list.background);
        SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&renderer_, &clip);
    }
    PaintQuads(list, &box, start);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

// Later quads lie on top, so each match replaces the one before and the last one wins. Without a
// match the result is the first quad of the first run, not covered, and the background is then
// needed.
Painter::QuadPlace Painter::TopmostCover(const DrawList& list, const PixelBox& box) {
    QuadPlace cover;
    std::span<const Vertex> rest = list.vertices;
    for (std::size_t run = 0; run < list.runs.size(); ++run) {
        const std::span<const Vertex> vertices = rest.first(list.runs[run].vertexCount);
        rest = rest.subspan(vertices.size());
        // Worked out at most once in a run, and not until a quad spans the box, because it goes
        // through the vertices of the whole run.
        std::optional<bool> hidesWhatIsBeneath;
        for (std::size_t quad = 0; quad < vertices.size(); quad += kQuadCorners) {
            if (!SpansAll(vertices.subspan(quad, kQuadCorners), box)) continue;
            if (!hidesWhatIsBeneath)
                hidesWhatIsBeneath = BlendOf(list.runs[run], vertices) == SDL_BLENDMODE_NONE;
            if (*hidesWhatIsBeneath) cover = {.run = run, .quad = quad, .covered = true};
        }
    }
    return cover;
}

void Painter::PaintQuads(const DrawList& list, const PixelBox* box, QuadPlace start) {
    std::span<const Vertex> rest = list.vertices;
    for (std::size_t run = 0; run < list.runs.size(); ++run) {
        const std::span<const Vertex> vertices = rest.first(list.runs[run].vertexCount);
        rest = rest.subspan(vertices.size());
        // Comes after `rest` has moved on, since the vertices of a skipped run must still be
        // stepped over.
        if (run < start.run) continue;
        // The offset belongs to the starting run alone; the runs after it are painted from their
        // first quad.
        PaintRun(list.runs[run], vertices, box, run == start.run ? start.quad : 0);
    }
    // Sends the last quads while their clip still holds. It also leaves the batch empty, which the
    // overlay's indices depend on.
    Flush();
    for (const Overlay::Batch& batch : list.overlay) PaintOverlay(batch, box);
}

TextureCache::Placement Painter::Place(const DrawList::Run& run) {
    return textures_.Place(run.texture, {.greyed = run.material == Material::Greyed,
                                         .halvings = run.halvings,
                                         .texelsPerPixel = run.texelsPerPixel});
}

SDL_BlendMode Painter::BlendOf(const DrawList::Run& run, std::span<const Vertex> vertices) {
    // Of the whole run, so that a quad blends alike however much of the screen is painted.
    return BlendFor(run.material, Place(run).opaque, vertices);
}

void Painter::PaintRun(const DrawList::Run& run, std::span<const Vertex> vertices, const PixelBox* box,
                       std::size_t firstQuad) {
    const auto placement = Place(run);
    const SDL_BlendMode blend = BlendFor(run.material, placement.opaque, vertices);
    for (std::size_t quad = firstQuad; quad < vertices.size(); quad += kQuadCorners) {
        const std::span<const Vertex> corners = vertices.subspan(quad, kQuadCorners);
        // The clip would hide such a quad anyway; leaving it out saves sending it.
        if (box && !BoxAround(corners).Overlaps(*box)) continue;
        AddVertices(corners, placement, blend);
        // Counted after adding, since `AddVertices` may have flushed and started again from
        // nothing. With 8 vertices already waiting, the new quad starts at 8 and its triangles are
        // 8, 9, 10 and 8, 10, 11.
        const int first = static_cast<int>(vertices_.size() - kQuadCorners);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
}

void Painter::PaintOverlay(const Overlay::Batch& batch, const PixelBox* box) {
    PixelBox clip = ClipOf(batch);
    // In a partial paint the batch must stay inside both its own clip and the box.
    if (box) clip = clip.Within(*box);
    if (clip.IsEmpty()) return;

    const SDL_Rect rect{clip.left, clip.top, clip.Width(), clip.Height()};
    SDL_RenderSetClipRect(&renderer_, &rect);
    AddVertices(batch.vertices, textures_.Place(batch.texture, {}), SDL_BLENDMODE_BLEND);
    // These count from the batch's own first vertex, so they fit just because `vertices_` was
    // empty before this batch was added.
    indices_ = batch.indices;
    // Has to come before the clip is lifted, or the batch would be drawn unclipped.
    Flush();
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::AddVertices(std::span<const Vertex> vertices, const TextureCache::Placement& placement,
                          SDL_BlendMode blend) {
    // Flushes before the two fields below change, because `Flush` draws what is waiting with the
    // old texture and blending.
    if (placement.texture != texture_ || blend != blend_) Flush();
    texture_ = placement.texture;
    blend_ = blend;
    for (const Vertex& vertex : vertices) {
        const Vec2 uv = placement.part.At(vertex.uv);
        // SDL drops the whole batch if rounding takes one coordinate out of range.
        vertices_.push_back({{vertex.position.x, vertex.position.y},
                             ToBytes(vertex.color),
                             {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
    }
}

void Painter::Flush() {
    if (!indices_.empty()) {
        SDL_SetTextureBlendMode(texture_, blend_);
        // Done before the call below reads the pointers and sizes of both vectors, which the new
        // layout may change.
        if (software_) LayOutForSoftware();
        SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Emptied even when nothing was sent. The vectors keep their memory for the next batch.
    vertices_.clear();
    indices_.clear();
}

void Painter::LayOutForSoftware() {
    SDL_Point size{};
    SDL_FPoint scale{};
    // The layout depends on the texture's size in texels and on the renderer's scale, so both are
    // asked for at each flush.
    SDL_QueryTexture(texture_, nullptr, nullptr, &size.x, &size.y);
    SDL_RenderGetScale(&renderer_, &scale.x, &scale.y);
    SoftwareTriangles(size, scale).LayOut(vertices_, indices_);
}

}  // namespace VEY
