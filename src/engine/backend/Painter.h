#pragma once

#include <span>
#include <vector>

#include "engine/backend/TextureCache.h"
#include "engine/drawing/DrawList.h"

namespace VEY {

/// Sends draw lists to a renderer, in as few batches as their order allows.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_(renderer), textures_(renderer) {}

    void Paint(const DrawList& list);
    /// True if the list should be painted again soon, for a picture that is being made again.
    bool IsRemaking() const { return textures_.IsRemaking(); }

private:
    void PaintRun(const DrawList::Run& run, std::span<const Vertex> vertices);
    void PaintOverlay(const Overlay::Batch& batch);
    /// Adds to the batch, after sending what it holds if that is drawn differently.
    void AddVertices(std::span<const Vertex> vertices, const TextureCache::Placement& placement,
                     SDL_BlendMode blend);
    void Flush();

    SDL_Renderer& renderer_;
    TextureCache textures_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace VEY
