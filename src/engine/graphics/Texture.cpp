#include "engine/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/backend/Codec.h"
#include "engine/graphics/PictureSize.h"

namespace VEY {
namespace {

/// Counted for the whole process, because a display may show one world after another.
std::uint64_t NewStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

bool IsDone(const std::future<Bitmap>& painting) {
    return painting.valid() && painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Fits(const Bitmap& bitmap, PictureSize most) {
    return bitmap.width <= most.width && bitmap.height <= most.height;
}

Bitmap Fitted(Bitmap bitmap, PictureSize most) {
    if (Fits(bitmap, most)) return bitmap;
    most = {std::max(most.width, 1), std::max(most.height, 1)};
    while (bitmap.width >= 2 * most.width && bitmap.height >= 2 * most.height) bitmap = bitmap.Halved();
    return bitmap.Shrunk(std::min(bitmap.width, most.width), std::min(bitmap.height, most.height));
}

/// Blended between the four pixels nearest to `at`, a fraction of the bitmap from its top left corner.
float AlphaAt(const Bitmap& bitmap, Vec2 at) {
    const float x = std::clamp(at.x * static_cast<float>(bitmap.width) - 0.5f, 0.f, bitmap.width - 1.f);
    const float y = std::clamp(at.y * static_cast<float>(bitmap.height) - 0.5f, 0.f, bitmap.height - 1.f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width - 1);
    const int bottom = std::min(top + 1, bitmap.height - 1);
    const auto row = [&](int row) {
        return std::lerp(static_cast<float>(bitmap.At(left, row).a),
                         static_cast<float>(bitmap.At(right, row).a), x - static_cast<float>(left));
    };
    return std::lerp(row(top), row(bottom), y - static_cast<float>(top));
}

}  // namespace

/// Guarded, since a picture may be decoded on a worker, as part of another, while the game replaces it. Its
/// size and stamp are changed under the lock too, but are read without it in every frame.
struct Texture::Picture {
    PictureSize Size() const {
        const std::uint64_t both = size.load(std::memory_order_relaxed);
        return {static_cast<int>(both >> 32), static_cast<int>(both & 0xffffffff)};
    }
    void SetSize(PictureSize whole) {
        size.store(std::uint64_t{static_cast<std::uint32_t>(whole.width)} << 32 |
                       static_cast<std::uint32_t>(whole.height),
                   std::memory_order_relaxed);
    }

    // First and side by side, since drawing reads both for every picture in every frame.
    /// Width and height together, so that they are never read from two different pictures.
    std::atomic<std::uint64_t> size;
    std::atomic<std::uint64_t> stamp = NewStamp();
    std::mutex mutex;
    std::function<Bitmap(PictureSize)> paint;
    std::future<Bitmap> ahead;
    /// Lives as long as some picture may take `ahead`, and goes with it when it moves to another.
    std::shared_ptr<const bool> aheadIsWanted;
};

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : Texture(width, height, [paint = std::move(paint)](PictureSize) { return paint(); }) {}

Texture::Texture(int width, int height, std::function<Bitmap(PictureSize most)> paint)
    : picture_(std::make_shared<Picture>()) {
    picture_->SetSize({width, height});
    picture_->paint = std::move(paint);
}

Texture Texture::FromEncoded(std::span<const std::uint8_t> bytes,
                             const std::function<PictureSize(PictureSize whole)>& ahead) {
    const auto [width, height] = PictureSize::Read(bytes);
    const auto file =
        std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Texture texture(width, height, [file](PictureSize most) { return DecodePicture(*file, most); });
    // A file read because it is about to be shown, such as the page that a turn of the book brings, is
    // decoded now, so that the frame that shows it has only to upload it.
    if (ahead) texture.DecodeAhead(ahead({width, height}));
    return texture;
}

Texture Texture::FromPixels(Bitmap pixels) {
    const int width = pixels.width, height = pixels.height;
    return {width, height, [pixels = std::move(pixels)] { return pixels; }};
}

Texture Texture::Blank(int width, int height) {
    return {width, height, [=] { return Bitmap(width, height); }};
}

Texture Texture::Cutout(const Texture& colour, const Texture& alpha) {
    if (!colour || colour.Size() != alpha.Size())
        throw std::runtime_error("A picture and its mask differ in size");
    // Both halves come out at the same size, since each is made no larger than `most` along either side.
    return {colour.Width(), colour.Height(), [colour, alpha](PictureSize most) {
                Bitmap merged = colour.DecodedOrPainted(most);
                const Bitmap mask = alpha.DecodedOrPainted(most);
                if (mask.width != merged.width || mask.height != merged.height)
                    throw std::runtime_error("A picture and its mask differ in size");
                for (std::size_t i = 0; i < merged.pixels.size(); ++i) merged.pixels[i].a = mask.pixels[i].g;
                return merged;
            }};
}

Texture Texture::Masked(const Texture& picture, const Texture& mask, Rect part) {
    if (!picture || !mask) throw std::runtime_error("A masked picture needs both the picture and its mask");
    return {picture.Width(), picture.Height(), [picture, mask, part](PictureSize most) {
                Bitmap masked = picture.DecodedOrPainted(most);
                const Bitmap shape = mask.DecodedOrPainted(PictureSize::Largest());
                if (shape.pixels.empty()) return masked;
                const Vec2 step = part.Size() * Vec2{1.f / static_cast<float>(masked.width),
                                                     1.f / static_cast<float>(masked.height)};
                for (int y = 0; y < masked.height; ++y) {
                    for (int x = 0; x < masked.width; ++x) {
                        const Vec2 at = part.min + step * Vec2{x + 0.5f, y + 0.5f};
                        Pixel& pixel = masked.At(x, y);
                        pixel.a = static_cast<std::uint8_t>(pixel.a * AlphaAt(shape, at) / 255 + 0.5f);
                    }
                }
                return masked;
            }};
}

void Texture::Replace(const Texture& other) const {
    if (!picture_ || !other) throw std::logic_error("A null texture cannot replace or be replaced");
    // A decoding already begun goes along, since the replacement is most often shown at once.
    if (picture_ == other.picture_) return;
    Picture& picture = *picture_;
    Picture& replacement = *other.picture_;
    const std::scoped_lock lock(picture.mutex, replacement.mutex);
    picture.SetSize(replacement.Size());
    picture.paint = replacement.paint;
    picture.stamp = replacement.stamp.load();
    picture.ahead = std::move(replacement.ahead);
    picture.aheadIsWanted = std::move(replacement.aheadIsWanted);
}

int Texture::Width() const {
    return picture_ ? picture_->Size().width : 0;
}

int Texture::Height() const {
    return picture_ ? picture_->Size().height : 0;
}

Vec2 Texture::Size() const {
    const PictureSize size = picture_ ? picture_->Size() : PictureSize{};
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Bitmap Texture::Pixels() const {
    return Pixels(PictureSize::Largest());
}

Bitmap Texture::Pixels(PictureSize most) const {
    if (!picture_) return {};
    auto [ahead, paint, whole] = Take(false);
    // Waited for without the lock, which a decoding on a worker may need.
    if (ahead.valid()) {
        Bitmap early = ahead.get();
        const bool shrunkTooFar = early.width < std::min(most.width, whole.width) ||
                                  early.height < std::min(most.height, whole.height);
        if (!shrunkTooFar) return early;
    }
    return Fitted(paint(most), most);
}

Texture::Taken Texture::Take(bool onlyIfDone) const {
    const std::scoped_lock lock(picture_->mutex);
    const bool take = !onlyIfDone || IsDone(picture_->ahead);
    return {take ? std::exchange(picture_->ahead, {}) : std::future<Bitmap>(), picture_->paint,
            picture_->Size()};
}

Bitmap Texture::DecodedOrPainted(PictureSize most) const {
    auto [ahead, paint, whole] = Take(true);
    const PictureSize wanted{std::min(whole.width, most.width), std::min(whole.height, most.height)};
    if (ahead.valid()) {
        Bitmap early = ahead.get();
        if (early.width == wanted.width && early.height == wanted.height) return early;
    }
    return Fitted(paint(most), most);
}

void Texture::DecodeAhead() const {
    DecodeAhead(PictureSize::Largest());
}

void Texture::DecodeAhead(PictureSize most) const {
    if (!picture_) return;
    const std::scoped_lock lock(picture_->mutex);
    if (picture_->ahead.valid()) return;
    const PictureSize whole = picture_->Size();
    picture_->aheadIsWanted = std::make_shared<const bool>(true);
    picture_->ahead = PaintAside(
        [paint = picture_->paint, most, wanted = std::weak_ptr<const bool>(picture_->aheadIsWanted)] {
            // Gone before its turn came, as a scene's pictures are when a game quicker than the
            // decoding ends: nobody will draw it.
            if (wanted.expired()) return Bitmap();
            return Fitted(paint(most), most);
        },
        static_cast<std::size_t>(whole.width) * whole.height * sizeof(Pixel));
}

bool Texture::IsDecodedAhead() const {
    if (!picture_) return false;
    const std::scoped_lock lock(picture_->mutex);
    return IsDone(picture_->ahead);
}

std::uint64_t Texture::Stamp() const {
    return picture_ ? picture_->stamp.load(std::memory_order_relaxed) : 0;
}

}  // namespace VEY
