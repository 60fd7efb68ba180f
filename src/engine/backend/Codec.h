#pragma once

#include <filesystem>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace VEY {

/// From the bytes of a PNG or JPEG file. Throws when they are damaged.
Bitmap DecodePicture(std::string_view bytes);

/// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace VEY
