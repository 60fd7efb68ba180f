#pragma once

#include "engine/backend/Sdl.h"

namespace VEY {

/// What the X server says of a window, which SDL (2.26) does not always learn: it takes a request for the
/// full screen as granted at once, though only a window manager grants it, and where none does the window
/// keeps its size. For a window on any other display, none of it is known.
class XWindow {
public:
    explicit XWindow(SDL_Window& window);

    /// Whether the window is on an X display where no window manager would take it to the full screen.
    bool LacksWindowManager() const;

private:
    struct Library;
    /// Nothing where it cannot be loaded, since the window works without it.
    static const Library* Load();

    const Library* library_ = nullptr;
    void* display_ = nullptr;
};

}  // namespace VEY
