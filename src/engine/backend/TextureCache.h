#pragma once

#include <deque>
#include <unordered_map>

#include "engine/backend/Sdl.h"
#include "engine/drawing/ShelfPacker.h"
#include "engine/graphics/Texture.h"

namespace VEY {

/// The pictures that are on the graphics card. Small ones share atlas pages, so that they are drawn in one
/// batch; large ones have a texture each, and are released when they have not been drawn for a while.
class TextureCache {
public:
    struct Placement {
        SDL_Texture* texture = nullptr;
        /// Fractions of that texture.
        Rect part;
        bool opaque = false;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Decodes and uploads on first use; good until `Trim`. A null texture is white, and a damaged one is
    /// logged and shows nothing.
    Placement Place(const Texture& texture, bool greyed = false, int halvings = 0);
    /// Lets the pictures that `Place` will decode be decoded side by side beforehand.
    void DecodeAhead(const Texture& texture, bool greyed = false, int halvings = 0) const;
    /// Call it between frames.
    void Trim();

private:
    struct Page {
        Sdl::Owned<SDL_Texture> texture;
        ShelfPacker packer;
    };
    struct Entry {
        Placement placement;
        Sdl::Owned<SDL_Texture> ownTexture;
        bool usedThisFrame = true;
        Uint64 lastUseTicks = 0;
    };

    static std::uint64_t KeyOf(const Texture& texture, bool greyed, int halvings);
    Entry Upload(const Bitmap& bitmap);
    Placement Pack(const Bitmap& bitmap);
    Sdl::Owned<SDL_Texture> NewTexture(int width, int height) const;

    SDL_Renderer& renderer_;
    std::deque<Page> pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace VEY
