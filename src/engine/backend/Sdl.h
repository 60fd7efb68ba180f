/*
 * Holds SDL's C handles in unique_ptrs that free them with the matching call, turns a null result
 * into an exception with SDL's reason, and converts a surface to a Bitmap.
 */
#pragma once

// For the back end's own files only.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace VEY::Sdl {

// An owned texture has to go before its renderer, since SDL destroys a renderer's textures along
// with it.
struct Deleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes what SDL has just made, or throws its reason for making nothing.
template <class T>
Owned<T> Own(T* made, const char* failure) {
    if (!made) Fail(failure);
    return Owned<T>(made);
}

inline int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

/// A surface over the bitmap's own pixels.
inline Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // The surface only borrows the pixels, so the bitmap has to outlive it and keep its size
    // meanwhile.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                  Pitch(bitmap), SDL_PIXELFORMAT_RGBA32),
               "Cannot make a surface");
}

inline Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    // Copies alpha as it is; blending would mix the picture into the new bitmap instead. The mode
    // stays changed on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, SurfaceOver(bitmap).get(), nullptr) != 0)
        Fail("Cannot convert a picture");
    return bitmap;
}

}  // namespace VEY::Sdl
