#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace VEY {

/// A PNG or JPEG file decoded straight into our pixels, with no copy of them made on the way; nothing when
/// the bytes are of neither kind. Throws when they are damaged.
std::optional<Bitmap> DecodePngOrJpeg(std::string_view bytes);

}  // namespace VEY
