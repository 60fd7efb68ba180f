#include "engine/backend/Painter.h"

#include <cmath>

#include "engine/drawing/Mesh.h"

namespace VEY {
namespace {

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode BlendFor(Material material, bool opaqueTexture, std::span<const Vertex> vertices) {
    if (material == Material::Additive) return SDL_BLENDMODE_ADD;
    // Not blending a background saves much of a frame where there is no graphics card.
    const bool covers =
        opaqueTexture && std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a >= 1; });
    return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

bool Painter::BeginFrame(const DrawList& list) {
    // A new screen brings many pictures at once.
    textures_.BeginFrame(list);
    return textures_.TakeRemade();
}

void Painter::Paint(const DrawList& list) {
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    PaintQuads(list, nullptr);
}

void Painter::Paint(const DrawList& list, const PixelBox& box) {
    const SDL_Rect clip{box.left, box.top, box.Width(), box.Height()};
    SDL_RenderSetClipRect(&renderer_, &clip);
    // A clear would ignore the clip.
    const SDL_Color background = ToBytes(list.background);
    SDL_SetRenderDrawColor(&renderer_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&renderer_, &clip);
    PaintQuads(list, &box);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::PaintQuads(const DrawList& list, const PixelBox* box) {
    std::span<const Vertex> rest = list.vertices;
    for (const DrawList::Run& run : list.runs) {
        PaintRun(run, rest.first(run.vertexCount), box);
        rest = rest.subspan(run.vertexCount);
    }
    Flush();
    for (const Overlay::Batch& batch : list.overlay) PaintOverlay(batch, box);
}

void Painter::PaintRun(const DrawList::Run& run, std::span<const Vertex> vertices, const PixelBox* box) {
    const auto placement = textures_.Place(run.texture, {.greyed = run.material == Material::Greyed,
                                                         .halvings = run.halvings,
                                                         .texelsPerPixel = run.texelsPerPixel});
    // Of the whole run, so that a quad blends alike however much of the screen is painted.
    const SDL_BlendMode blend = BlendFor(run.material, placement.opaque, vertices);
    for (std::size_t quad = 0; quad < vertices.size(); quad += kQuadCorners) {
        const std::span<const Vertex> corners = vertices.subspan(quad, kQuadCorners);
        if (box && !BoxAround(corners).Overlaps(*box)) continue;
        AddVertices(corners, placement, blend);
        const int first = static_cast<int>(vertices_.size() - kQuadCorners);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
}

void Painter::PaintOverlay(const Overlay::Batch& batch, const PixelBox* box) {
    PixelBox clip = ClipOf(batch);
    if (box) clip = clip.Within(*box);
    if (clip.IsEmpty()) return;

    const SDL_Rect rect{clip.left, clip.top, clip.Width(), clip.Height()};
    SDL_RenderSetClipRect(&renderer_, &rect);
    AddVertices(batch.vertices, textures_.Place(batch.texture, {}), SDL_BLENDMODE_BLEND);
    indices_ = batch.indices;
    Flush();
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::AddVertices(std::span<const Vertex> vertices, const TextureCache::Placement& placement,
                          SDL_BlendMode blend) {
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
        SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace VEY
