/*
 * Tells a picture's kind by its first bytes and decodes it to RGBA in a Bitmap, through libpng's
 * simplified API or libjpeg. Either library's failure reaches the caller as a std::runtime_error
 * with its own message. The JPEG path is in two parts because libjpeg's errors leave by longjmp:
 * ReadJpeg lands the jump and returns false, and DecodeJpeg, which owns the Bitmap and the error
 * state, throws.
 */
#include "engine/backend/PictureFile.h"

#include <cstdio>  // before jpeglib.h, which needs FILE

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>
#include <string>

namespace VEY {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
constexpr int kRgbaChannels = 4;

struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    // Needed when the read is given up halfway, as when making the Bitmap throws; does nothing
    // once libpng has freed its state itself.
    ~PngImage() { png_image_free(&image); }
};

Bitmap DecodePng(std::string_view bytes) {
    PngImage png;
    auto fail = [&png] {
        throw std::runtime_error(std::string("Cannot decode a picture: ") + png.image.message);
    };
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) fail();
    png.image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    // A row stride of 0 means rows without gaps, as Bitmap keeps them. No background is given,
    // since the format keeps alpha.
    if (!png_image_finish_read(&png.image, nullptr, bitmap.pixels.data(), 0, nullptr)) fail();
    return bitmap;
}

/// libjpeg's default on an error is to end the program; this returns to the decoder instead.
struct JpegErrors {
    // Has to stay the first member: LeaveJpeg casts libjpeg's pointer to it back to the whole
    // JpegErrors.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->back, 1);
}

/// The smallest of libjpeg's scales, in eighths, at which the picture is still as large as `most`.
void ScaleToAtLeast(jpeg_decompress_struct& info, PictureSize most) {
    constexpr unsigned kEighths = 8;
    info.scale_denom = kEighths;
    // A 4000x3000 picture wanted at 1000x1000 passes over 1/8 (500x375) and 2/8 (1000x750, too
    // low) and stops at 3/8 (1500x1125). When none will do, the loop ends with scale_num at 8, the
    // full size.
    for (info.scale_num = 1; info.scale_num < kEighths; ++info.scale_num) {
        jpeg_calc_output_dimensions(&info);
        if (static_cast<int>(info.output_width) >= std::min(most.width, static_cast<int>(info.image_width)) &&
            static_cast<int>(info.output_height) >=
                std::min(most.height, static_cast<int>(info.image_height)))
            return;
    }
}

/// Only plain objects live here, since a jump out of it skips destructors; `bitmap` is the caller's.
bool ReadJpeg(std::string_view bytes, PictureSize most, JpegErrors& errors, Bitmap& bitmap) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // This and the scale are set after the header is read, which puts defaults in their place, and
    // before decompression starts, which settles the output size.
    info.out_color_space = JCS_EXT_RGBA;
    ScaleToAtLeast(info, most);
    jpeg_start_decompress(&info);
    bitmap = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const std::size_t stride = static_cast<std::size_t>(bitmap.width) * kRgbaChannels;
    auto* rows = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

Bitmap DecodeJpeg(std::string_view bytes, PictureSize most) {
    JpegErrors errors;
    Bitmap bitmap;
    if (!ReadJpeg(bytes, most, errors, bitmap))
        throw std::runtime_error(std::string("Cannot decode a picture: ") + errors.message);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePngOrJpeg(std::string_view bytes, PictureSize most) {
    if (bytes.starts_with(kPngSignature)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegSignature)) return DecodeJpeg(bytes, most);
    return std::nullopt;
}

}  // namespace VEY
