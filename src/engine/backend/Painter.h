#pragma once

#include <span>
#include <vector>

#include "engine/backend/TextureCache.h"
#include "engine/drawing/Damage.h"
#include "engine/drawing/DrawList.h"

namespace VEY {

/// Sends draw lists to a renderer, in as few batches as their order allows.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    /// Call it first in each frame, with the frame's list. True if a picture that an earlier frame drew has
    /// since been made again, so that nothing drawn before can be kept.
    bool BeginFrame(const DrawList& list);
    /// All of the list, which may be painted more than once in a frame.
    void Paint(const DrawList& list);
    /// Only what lies in `box`, over the background there; the same pixels as painting all of it.
    void Paint(const DrawList& list, const PixelBox& box);
    /// Call it once the frame is drawn.
    void EndFrame() { textures_.Trim(); }
    /// Forgets every picture, for a renderer that has lost them.
    void Forget() { textures_.Clear(); }
    /// True if the list should be painted again soon, for a picture that is being made again.
    bool IsRemaking() const { return textures_.IsRemaking(); }

private:
    /// A quad's place in a draw list: its run, and its first vertex within the run.
    struct QuadPlace {
        std::size_t run = 0;
        std::size_t quad = 0;
        /// Whether that quad hides all of the box, so that nothing beneath it need be painted.
        bool covered = false;
    };

    /// The last quad that paints every pixel of the box without blending, or the first of the list.
    QuadPlace TopmostCover(const DrawList& list, const PixelBox& box);
    void PaintQuads(const DrawList& list, const PixelBox* box, QuadPlace start);
    TextureCache::Placement Place(const DrawList::Run& run);
    SDL_BlendMode BlendOf(const DrawList::Run& run, std::span<const Vertex> vertices);
    void PaintRun(const DrawList::Run& run, std::span<const Vertex> vertices, const PixelBox* box,
                  std::size_t firstQuad);
    void PaintOverlay(const Overlay::Batch& batch, const PixelBox* box);
    /// Adds to the batch, after sending what it holds if that is drawn differently.
    void AddVertices(std::span<const Vertex> vertices, const TextureCache::Placement& placement,
                     SDL_BlendMode blend);
    void Flush();
    /// Lays the batch out as SDL's software renderer draws it right.
    void LayOutForSoftware();

    SDL_Renderer& renderer_;
    /// Whether it is SDL's own software renderer.
    bool software_;
    TextureCache textures_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace VEY
