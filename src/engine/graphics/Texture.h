#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PictureSize.h"

namespace VEY {

/// A picture, as a handle that is null by default; copies share the picture, which goes with the last of
/// them. It keeps only the means to make its pixels, so nothing is decoded that is never drawn.
class Texture {
public:
    Texture() = default;
    /// Calls `paint` whenever the pixels are needed.
    Texture(int width, int height, std::function<Bitmap()> paint);
    /// The same, for a `paint` that is told the largest size wanted, and may make the pixels smaller than
    /// whole, though not smaller than that.
    Texture(int width, int height, std::function<Bitmap(PictureSize most)> paint);

    /// From a PNG or JPEG file's bytes. With `ahead`, the decoding begins at once, at the size that it gives
    /// for the picture's whole size; otherwise when the picture is first drawn, at the size drawn. Throws
    /// when they are neither, or are cut short.
    static Texture FromEncoded(std::span<const std::uint8_t> bytes,
                               const std::function<PictureSize(PictureSize whole)>& ahead = {});
    static Texture FromPixels(Bitmap pixels);
    /// Shows nothing until it is replaced.
    static Texture Blank(int width, int height);
    /// The colours of one picture, with the green of another as their alpha; a decoding that either has begun
    /// is used. Throws when their sizes differ.
    static Texture Cutout(const Texture& colour, const Texture& alpha);
    /// A picture with its alpha multiplied by that of `part` of another, which is stretched over it: one
    /// mask texture can hold several shapes. Throws when either is null.
    static Texture Masked(const Texture& picture, const Texture& mask, Rect part);

    /// Takes over the picture of `other`, for every copy of this handle and every sprite over it.
    void Replace(const Texture& other) const;

    explicit operator bool() const { return picture_ != nullptr; }
    int Width() const;
    int Height() const;
    Vec2 Size() const;
    /// Decodes afresh on each call, unless `DecodeAhead` has begun it. Throws when the picture turns out to
    /// be damaged. Safe on any thread.
    Bitmap Pixels() const;
    /// The same, shrunk to `most` along each side where that is smaller; but a decoding begun ahead at a
    /// larger size is taken as it is, since shrinking it would hold up the caller.
    Bitmap Pixels(PictureSize most) const;
    /// Begins decoding on a worker, for the next `Pixels` to take; the pixels are not kept after that.
    void DecodeAhead() const;
    /// The same, shrinking them there too.
    void DecodeAhead(PictureSize most) const;
    /// True once a decoding begun by `DecodeAhead` has finished, so that `Pixels` will not wait.
    bool IsDecodedAhead() const;
    /// Never the same for two different pictures, so it changes with `Replace`; 0 for null.
    std::uint64_t Stamp() const;

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    struct Picture;

    /// What making the pixels needs of the picture, taken under its lock: the decoding begun ahead, if any,
    /// and if `onlyIfDone` only one that has finished; the painter; the whole size.
    struct Taken {
        std::future<Bitmap> ahead;
        std::function<Bitmap(PictureSize)> paint;
        PictureSize whole;
    };
    Taken Take(bool onlyIfDone) const;
    /// No larger than `most` along either side, taking a decoding only if it is done, since a painting must
    /// never wait for another.
    Bitmap DecodedOrPainted(PictureSize most) const;

    std::shared_ptr<Picture> picture_;
};

}  // namespace VEY
