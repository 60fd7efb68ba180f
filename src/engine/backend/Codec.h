#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string_view>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PictureSize.h"

namespace VEY {

/// From the bytes of a PNG or JPEG file, whole or, where the file allows, smaller but still as large as
/// `most`. Throws when they are damaged.
Bitmap DecodePicture(std::string_view bytes, PictureSize most = PictureSize::Largest());
/// Makes every thread that `PaintAside` may use now, rather than on demand: a thread cannot start while a
/// library is being loaded, as the graphics driver is when a window opens.
void StartPainters();
/// Runs `paint` on one of a few threads kept for decoding, so that several pictures are made at once and
/// while the game goes on, as many as `bytes`, its picture's size, allows. `paint` must not touch the world,
/// which may change meanwhile, nor wait for another painting.
std::future<Bitmap> PaintAside(std::function<Bitmap()> paint, std::size_t bytes);

/// Throws when the file cannot be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace VEY
