#include "engine/graphics/Texture.h"

#include <future>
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

}  // namespace

struct Texture::Picture {
    int width;
    int height;
    std::function<Bitmap()> paint;
    std::uint64_t stamp = NewStamp();
    std::future<Bitmap> ahead;
};

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : picture_(std::make_shared<Picture>(Picture{width, height, std::move(paint)})) {}

Texture Texture::FromEncoded(std::span<const std::uint8_t> bytes) {
    const auto [width, height] = PictureSize::Read(bytes);
    const auto file =
        std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Texture texture(width, height, [file] { return DecodePicture(*file); });
    // A file is read because it is about to be shown, such as the page that a turn of the book brings: the
    // frame that shows it then has only to upload it.
    texture.DecodeAhead();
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
    return {colour.Width(), colour.Height(),
            [paint = colour.picture_->paint, paintMask = alpha.picture_->paint] {
                Bitmap merged = paint();
                const Bitmap mask = paintMask();
                for (std::size_t i = 0; i < merged.pixels.size(); ++i)
                    merged.pixels[i].a = mask.pixels.at(i).g;
                return merged;
            }};
}

void Texture::Replace(const Texture& other) const {
    if (!picture_ || !other) throw std::logic_error("A null texture cannot replace or be replaced");
    // A decoding already begun goes along, since the replacement is most often shown at once.
    Picture& picture = *picture_;
    Picture& replacement = *other.picture_;
    picture.width = replacement.width;
    picture.height = replacement.height;
    picture.paint = replacement.paint;
    picture.stamp = replacement.stamp;
    picture.ahead = std::move(replacement.ahead);
}

int Texture::Width() const {
    return picture_ ? picture_->width : 0;
}

int Texture::Height() const {
    return picture_ ? picture_->height : 0;
}

Vec2 Texture::Size() const {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Bitmap Texture::Pixels() const {
    if (!picture_) return {};
    if (picture_->ahead.valid()) return std::exchange(picture_->ahead, {}).get();
    return picture_->paint();
}

void Texture::DecodeAhead() const {
    if (picture_ && !picture_->ahead.valid()) picture_->ahead = PaintAside(picture_->paint);
}

std::uint64_t Texture::Stamp() const {
    return picture_ ? picture_->stamp : 0;
}

}  // namespace VEY
