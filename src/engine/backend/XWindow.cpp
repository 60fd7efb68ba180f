#include "engine/backend/XWindow.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "linking/SharedLibrary.h"

// Last, since the X headers define words such as None and Bool as macros.
#include <SDL_syswm.h>

namespace VEY {

/// Loaded already by SDL for its X display; opened here only once a window is on one.
struct XWindow::Library {
    SharedLibrary library{"libX11.so.6"};
    decltype(&XInternAtom) internAtom = library.Find("XInternAtom");
    decltype(&XGetWindowProperty) getProperty = library.Find("XGetWindowProperty");
    decltype(&XFree) free = library.Find("XFree");
};

const XWindow::Library* XWindow::Load() {
    try {
        static const Library library;
        return &library;
    } catch (const std::runtime_error& failure) {
        Log::Write(Severity::Warning, failure.what());
        return nullptr;
    }
}

XWindow::XWindow(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    library_ = Load();
    display_ = info.info.x11.display;
}

bool XWindow::LacksWindowManager() const {
    if (!library_) return false;
    auto* display = static_cast<Display*>(display_);
    // A window manager that follows the desktop's conventions names a window of its own here.
    const Atom check = library_->internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = nullptr;
    const bool named = library_->getProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                             XA_WINDOW, &type, &format, &items, &left, &value) == Success &&
                       type == XA_WINDOW && items == 1;
    if (value) library_->free(value);
    return !named;
}

}  // namespace VEY
