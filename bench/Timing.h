#pragma once

#include <SDL.h>

#include <chrono>

#include "engine/backend/Sdl.h"

namespace VEY::Bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Presenting off screen only queues the work.
inline void FinishDrawing() {
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) Sdl::Fail("No OpenGL");
    finish();
}

}  // namespace VEY::Bench
