#include "engine/backend/TextureCache.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"

namespace VEY {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 8;
constexpr int kLongestPackedSide = 320;
/// A larger picture is drawn small only while its window opens, which is not worth decoding it again for.
constexpr int kLongestHalvedSide = 640;
constexpr Uint64 kIdleTicksBeforeRelease = 3000;

Bitmap Prepare(const Texture& texture, bool greyed, int halvings) {
    if (!texture) return {1, 1, {255, 255, 255, 255}};
    Bitmap bitmap;
    Log::Guard([&] { bitmap = texture.Pixels(); });
    if (bitmap.pixels.empty()) return {1, 1};
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    if (greyed) bitmap.Desaturate();
    return bitmap;
}

int UsableHalvings(const Texture& texture, int halvings) {
    return std::max(texture.Width(), texture.Height()) > kLongestHalvedSide ? 0 : halvings;
}

Vec2 OnPage(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSide;
}

}  // namespace

std::uint64_t TextureCache::KeyOf(const Texture& texture, bool greyed, int halvings) {
    return texture.Stamp() << 4 | static_cast<unsigned>(halvings << 1 | greyed);
}

TextureCache::Placement TextureCache::Place(const Texture& texture, bool greyed, int halvings) {
    halvings = UsableHalvings(texture, halvings);
    const std::uint64_t key = KeyOf(texture, greyed, halvings);
    auto entry = entries_.find(key);
    if (entry == entries_.end())
        entry = entries_.emplace(key, Upload(Prepare(texture, greyed, halvings))).first;
    entry->second.usedThisFrame = true;
    return entry->second.placement;
}

void TextureCache::DecodeAhead(const Texture& texture, bool greyed, int halvings) const {
    if (!entries_.contains(KeyOf(texture, greyed, UsableHalvings(texture, halvings)))) texture.DecodeAhead();
}

void TextureCache::Trim() {
    // What is still wanted of the oldest page is simply packed again when it is next drawn.
    for (; pages_.size() > kMostPages; pages_.pop_front()) {
        const SDL_Texture* oldest = pages_.front().texture.get();
        std::erase_if(entries_,
                      [oldest](const auto& entry) { return entry.second.placement.texture == oldest; });
    }

    const Uint64 now = SDL_GetTicks64();
    for (auto& [key, entry] : entries_) {
        if (std::exchange(entry.usedThisFrame, false)) entry.lastUseTicks = now;
    }
    std::erase_if(entries_, [now](const auto& entry) {
        return entry.second.ownTexture && now - entry.second.lastUseTicks > kIdleTicksBeforeRelease;
    });
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) <= kLongestPackedSide) return {Pack(bitmap)};

    Sdl::Owned<SDL_Texture> texture = NewTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), Sdl::Pitch(bitmap));
    return {{texture.get(), Sprite::kWhole, bitmap.IsOpaque()}, std::move(texture)};
}

TextureCache::Placement TextureCache::Pack(const Bitmap& bitmap) {
    // Filtering reads one pixel beyond the edge, which must not be a neighbour's.
    const Bitmap padded = bitmap.Extruded();
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size())
            pages_.push_back({NewTexture(kPageSide, kPageSide), ShelfPacker(kPageSide)});
        Page& page = pages_[index];
        const auto spot = page.packer.Reserve(padded.width, padded.height);
        if (!spot) continue;

        const SDL_Rect area{spot->x, spot->y, padded.width, padded.height};
        SDL_UpdateTexture(page.texture.get(), &area, padded.pixels.data(), Sdl::Pitch(padded));
        const Vec2 corner = OnPage(spot->x + 1, spot->y + 1);
        return {page.texture.get(), {corner, corner + OnPage(bitmap.width, bitmap.height)}};
    }
}

Sdl::Owned<SDL_Texture> TextureCache::NewTexture(int width, int height) const {
    auto texture = Sdl::Own(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
        "Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace VEY
