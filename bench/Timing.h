#pragma once

#include <SDL.h>

#include <chrono>

#include "engine/backend/Sdl.h"

namespace VEY::Bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Presenting off screen with OpenGL only queues the work; SDL's software renderer has done it by then.
inline void FinishDrawing() {
    if (!SDL_GL_GetCurrentContext()) return;
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) Sdl::Fail("No OpenGL");
    finish();
}

}  // namespace VEY::Bench
