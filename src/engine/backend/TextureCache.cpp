#include "engine/backend/TextureCache.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/backend/Codec.h"
#include "engine/core/Log.h"
#include "engine/graphics/Shares.h"
#include "engine/graphics/Sprite.h"

namespace VEY {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 8;
constexpr int kLongestPackedSide = 320;
/// Where textures live in the game's own memory, as with a software renderer, pictures of a screen that is
/// gone would otherwise stay beside those of the next one. A few book pages are kept, for turning back,
/// unless the frame brings more than that: a new screen.
constexpr std::size_t kMostIdleBytes = 16 << 20;

using Shares::kWhole;

bool IsLarge(const Texture& texture) {
    return Shares::IsLarge({texture.Width(), texture.Height()});
}

/// What a bitmap made of the texture comes to.
int ShareOf(const Texture& texture, int width) {
    if (!IsLarge(texture)) return kWhole;
    for (const int share : Shares::kSteps) {
        if (Shares::Of(texture.Width(), share) >= width) return share;
    }
    return kWhole;
}

PictureSize SizeAt(const Texture& texture, int share) {
    return Shares::SizeAt({texture.Width(), texture.Height()}, share);
}

std::size_t BytesAt(const Texture& texture, int share) {
    const PictureSize size = SizeAt(texture, share);
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Pixel);
}

Bitmap Prepare(const Texture& texture, bool greyed, int halvings, int share) {
    if (!texture) return {1, 1, {255, 255, 255, 255}};
    Bitmap bitmap;
    Log::Guard([&] { bitmap = texture.Pixels(SizeAt(texture, share)); });
    if (bitmap.pixels.empty()) return {1, 1};
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    if (greyed) bitmap.Desaturate();
    return bitmap;
}

Vec2 OnPage(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSide;
}

}  // namespace

TextureCache::Form TextureCache::FormOf(const Texture& texture, const Use& use) {
    const bool large = IsLarge(texture);
    const int halvings = large ? 0 : use.halvings;
    return {.key = texture.Stamp() << 4 | static_cast<unsigned>(halvings << 1 | use.greyed),
            .greyed = use.greyed,
            .halvings = halvings,
            .share = large ? Shares::For(use.texelsPerPixel) : kWhole};
}

TextureCache::Placement TextureCache::Place(const Texture& texture, const Use& use) {
    Form form = FormOf(texture, use);
    // A picture drawn twice in the frame is made once, with the detail that the larger needs.
    if (const auto wanted = frameShares_.find(form.key); wanted != frameShares_.end())
        form.share = std::max(form.share, wanted->second);
    auto entry = entries_.find(form.key);
    if (entry == entries_.end()) entry = entries_.emplace(form.key, Make(texture, form)).first;
    entry->second.usedThisFrame = true;
    return entry->second.placement;
}

TextureCache::Entry TextureCache::Make(const Texture& texture, const Form& form) {
    Bitmap bitmap = Prepare(texture, form.greyed, form.halvings, form.share);
    const int share = ShareOf(texture, bitmap.width);
    Entry made = Upload(bitmap);
    made.share = share;
    // A picture decoded whole before it was first drawn, such as one of the intro's, is shown so at first,
    // since shrinking it now would hold up the frame.
    if (share > form.share) {
        const PictureSize size = SizeAt(texture, form.share);
        const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
        made.shrinking = PaintAside(
            [whole = std::move(bitmap), size] { return whole.Shrunk(size.width, size.height); }, bytes);
        made.shrinkingShare = form.share;
    }
    return made;
}

void TextureCache::BeginFrame(const DrawList& list) {
    std::vector<std::pair<Texture, Form>> uses;
    for (const DrawList::Run& run : list.runs) {
        const Use use{.greyed = run.material == Material::Greyed,
                      .halvings = run.halvings,
                      .texelsPerPixel = run.texelsPerPixel};
        uses.emplace_back(run.texture, FormOf(run.texture, use));
    }
    for (const Overlay::Batch& batch : list.overlay)
        uses.emplace_back(batch.texture, FormOf(batch.texture, {}));

    frameShares_.clear();
    remaking_ = false;
    for (const auto& [texture, form] : uses) {
        if (form.share == kWhole) continue;
        int& share = frameShares_[form.key];
        share = std::max(share, form.share);
    }
    bool bringsNew = false;
    std::size_t newBytes = 0;
    for (auto& [texture, form] : uses) {
        if (const auto wanted = frameShares_.find(form.key); wanted != frameShares_.end())
            form.share = wanted->second;
        if (!Expect(texture, form)) continue;
        bringsNew = true;
        if (IsLarge(texture)) newBytes += BytesAt(texture, form.share);
    }
    if (bringsNew) ReleaseIdle(newBytes > kMostIdleBytes ? 0 : kMostIdleBytes);
}

bool TextureCache::Expect(const Texture& texture, const Form& form) {
    const auto entry = entries_.find(form.key);
    if (entry == entries_.end()) {
        texture.DecodeAhead(SizeAt(texture, form.share));
        return true;
    }
    Entry& found = entry->second;
    found.usedThisFrame = true;
    if (found.shrinking.valid() &&
        found.shrinking.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        SwapInShrunk(found);
    if (found.share >= form.share) return false;
    // Made again on a worker, while the one there is still drawn; swapped before anything of the frame is
    // drawn, since a batch may still point at it.
    texture.DecodeAhead(SizeAt(texture, form.share));
    if (!texture.IsDecodedAhead()) {
        remaking_ = true;
        return false;
    }
    found = Make(texture, form);
    remade_ = true;
    return true;
}

void TextureCache::SwapInShrunk(Entry& entry) {
    Entry shrunk = Upload(entry.shrinking.get());
    shrunk.share = entry.shrinkingShare;
    shrunk.usedThisFrame = entry.usedThisFrame;
    shrunk.lastUseTicks = entry.lastUseTicks;
    entry = std::move(shrunk);
    remade_ = true;
}

void TextureCache::ReleaseIdle(std::size_t keptBytes) {
    std::vector<std::pair<Uint64, std::uint64_t>> idle;  // last use and key, the oldest first
    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : entries_) {
        if (!entry.ownTexture || entry.usedThisFrame) continue;
        idle.emplace_back(entry.lastUseTicks, key);
        idleBytes += entry.bytes;
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); idleBytes > keptBytes && oldest != idle.end(); ++oldest) {
        const auto entry = entries_.find(oldest->second);
        idleBytes -= entry->second.bytes;
        entries_.erase(entry);
    }
}

void TextureCache::Trim() {
    // What is still wanted of the oldest page is simply packed again when it is next drawn.
    for (; pages_.size() > kMostPages; pages_.pop_front()) {
        const SDL_Texture* oldest = pages_.front().texture.get();
        const auto onOldest = [oldest](const auto& entry) {
            return entry.second.placement.texture == oldest;
        };
        if (std::erase_if(entries_, onOldest) > 0) remade_ = true;
    }

    const Uint64 now = SDL_GetTicks64();
    for (auto& [key, entry] : entries_) {
        if (std::exchange(entry.usedThisFrame, false)) entry.lastUseTicks = now;
    }
    std::erase_if(entries_, [now](const auto& entry) {
        return entry.second.ownTexture && now - entry.second.lastUseTicks > kIdleTicksBeforeRelease;
    });
}

void TextureCache::Clear() {
    entries_.clear();
    pages_.clear();
    frameShares_.clear();
    remaking_ = false;
    remade_ = true;
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) <= kLongestPackedSide) return {Pack(bitmap)};

    Sdl::Owned<SDL_Texture> texture = NewTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), Sdl::Pitch(bitmap));
    return {{texture.get(), Sprite::kWhole, bitmap.IsOpaque()},
            std::move(texture),
            bitmap.pixels.size() * sizeof(Pixel)};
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
