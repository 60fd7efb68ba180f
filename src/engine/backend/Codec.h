#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace VEY {

/// From the bytes of a PNG or JPEG file. Throws when they are damaged.
Bitmap DecodePicture(std::string_view bytes);
/// The same on a thread of its own, which starts at once.
std::shared_future<Bitmap> DecodePictureAside(std::string bytes);

/// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace VEY
