#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PictureSize.h"

namespace VEY {

/// A PNG or JPEG file decoded straight into our pixels, with no copy of them made on the way; nothing when
/// the bytes are of neither kind. Throws when they are damaged. A JPEG is decoded at a smaller scale where
/// that still gives `most` along each side, which the caller then shrinks it to; a PNG is always whole.
std::optional<Bitmap> DecodePngOrJpeg(std::string_view bytes, PictureSize most = PictureSize::Largest());

}  // namespace VEY
