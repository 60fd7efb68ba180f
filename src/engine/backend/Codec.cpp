#include "engine/backend/Codec.h"

#include <SDL_image.h>

#include "engine/backend/Sdl.h"

namespace VEY {
namespace {

/// SDL keeps an error text for each thread that fails, and only the thread itself can free it.
Bitmap DecodeOnWorker(std::string_view bytes) {
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return DecodePicture(bytes);
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Sdl::ToBitmap(*Sdl::Own(IMG_Load_RW(stream, SDL_TRUE), "Cannot decode a picture"));
}

std::shared_future<Bitmap> DecodePictureAside(std::string bytes) {
    return std::async(std::launch::async, [bytes = std::move(bytes)] { return DecodeOnWorker(bytes); })
        .share();
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(Sdl::SurfaceOver(bitmap).get(), file.c_str()) != 0)
        Sdl::Fail("Cannot write " + file.string());
}

}  // namespace VEY
