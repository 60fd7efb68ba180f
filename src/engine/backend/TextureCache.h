#pragma once

#include <deque>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/backend/Sdl.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/ShelfPacker.h"
#include "engine/graphics/Texture.h"

namespace VEY {

/// The pictures that are on the graphics card. Small ones share atlas pages, so that they are drawn in one
/// batch; large ones have a texture each, at no more of their size than the screen shows (made again aside
/// when that changes), and are released when they have not been drawn for a while, or sooner when new ones
/// need the room.
class TextureCache {
public:
    struct Placement {
        SDL_Texture* texture = nullptr;
        /// Fractions of that texture.
        Rect part;
        bool opaque = false;
    };
    /// How a picture is drawn.
    struct Use {
        bool greyed = false;
        int halvings = 0;
        float texelsPerPixel = 1;
    };

    /// A large picture not drawn for this long, by the wall clock, is released by `Trim`.
    static constexpr Uint64 kIdleTicksBeforeRelease = 3000;

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Call it before the frame's first `Place`, with the frame's draw list: lets the pictures that it
    /// brings be decoded side by side beforehand, and makes room for them by releasing those no longer drawn.
    void BeginFrame(const DrawList& list);
    /// Decodes and uploads on first use; good until the next `BeginFrame` or `Trim`. A null texture is white,
    /// and a damaged one is logged and shows nothing.
    Placement Place(const Texture& texture, const Use& use);
    /// Call it between frames.
    void Trim();
    /// True once after a picture that was drawn has been made again or moved, since what was drawn of it
    /// then differs from what would be drawn now.
    bool TakeRemade() { return std::exchange(remade_, false); }
    /// Forgets every picture, for a renderer that has lost them.
    void Clear();
    /// True while a picture is being made again aside, for a later frame to swap in.
    bool IsRemaking() const { return remaking_; }

private:
    struct Page {
        Sdl::Owned<SDL_Texture> texture;
        ShelfPacker packer;
    };
    struct Entry {
        Placement placement;
        Sdl::Owned<SDL_Texture> ownTexture;
        std::size_t bytes = 0;
        /// Of the picture's width and height, in sixths.
        int share = 0;
        /// What it becomes at the share that was wanted, when it was made larger.
        std::future<Bitmap> shrinking;
        int shrinkingShare = 0;
        bool usedThisFrame = true;
        Uint64 lastUseTicks = 0;
    };
    /// What a use comes to in the cache.
    struct Form {
        std::uint64_t key = 0;
        bool greyed = false;
        int halvings = 0;
        int share = 0;
    };

    static Form FormOf(const Texture& texture, const Use& use);
    /// True if `Place` will have to upload it.
    bool Expect(const Texture& texture, const Form& form);
    void ReleaseIdle(std::size_t keptBytes);
    Entry Make(const Texture& texture, const Form& form);
    /// Call it before anything of the frame is drawn.
    void SwapInShrunk(Entry& entry);
    Entry Upload(const Bitmap& bitmap);
    Placement Pack(const Bitmap& bitmap);
    Sdl::Owned<SDL_Texture> NewTexture(int width, int height) const;

    SDL_Renderer& renderer_;
    std::deque<Page> pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    /// The largest share that this frame draws of each large picture whose whole it does not draw.
    std::unordered_map<std::uint64_t, int> frameShares_;
    bool remaking_ = false;
    bool remade_ = false;
};

}  // namespace VEY
