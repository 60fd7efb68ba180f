#include "engine/backend/Display.h"

#include "engine/backend/Codec.h"
#include "engine/backend/Painter.h"
#include "engine/backend/Sdl.h"
#include "engine/core/Log.h"
#include "engine/drawing/FrameBuilder.h"
#include "engine/graphics/Cursor.h"

namespace VEY {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr const char* kNoDisplay = "There is no display to open a window on";

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// The drivers that SDL is to try, or none where it is told elsewhere. Left to itself, SDL falls back to a
/// window that nobody can see.
const char* OnScreenDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return nullptr;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error(kNoDisplay);
    return !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
}

}  // namespace

VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (const char* drivers = OnScreenDrivers()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Sdl::Fail(kNoDisplay);
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

namespace {

Sdl::Owned<SDL_Window> OpenWindow(const Display::Options& options) {
    Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags | more);
    };
    // Asking for OpenGL now keeps the renderer from closing the window and opening another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return Sdl::Own(window ? window : open(0), "Cannot open a window");
}

Sdl::Owned<SDL_Renderer> NewRenderer(SDL_Window& window, const Display::Options& options) {
    const Uint32 flags = !options.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    return Sdl::Own(SDL_CreateRenderer(&window, -1, flags), "Cannot draw in the window");
}

/// Draws into a texture for as long as it lives.
class RenderTarget {
public:
    RenderTarget(SDL_Renderer& renderer, int width, int height)
        : renderer_(renderer),
          texture_(Sdl::Own(
              SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
              "Cannot make room for a screenshot")) {
        if (SDL_SetRenderTarget(&renderer, texture_.get()) != 0) Sdl::Fail("Cannot draw a screenshot");
    }
    ~RenderTarget() { SDL_SetRenderTarget(&renderer_, nullptr); }

private:
    SDL_Renderer& renderer_;
    Sdl::Owned<SDL_Texture> texture_;
};

/// At the sprite's design size, since the system does not scale a cursor with the window.
Sdl::Owned<SDL_Cursor> MakeCursor(const Sprite& sprite) {
    const Vec2 size = sprite.Size() / kUnitsPerDesignPixel;
    Bitmap painted = sprite.Describe().texture.Pixels();
    Bitmap scaled(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    const auto surface = Sdl::SurfaceOver(scaled);
    SDL_SoftStretchLinear(Sdl::SurfaceOver(painted).get(), nullptr, surface.get(), nullptr);

    const Vec2 pivot = sprite.Describe().pivot;
    const int x = std::min(static_cast<int>(pivot.x * size.x), scaled.width - 1);
    const int y = std::min(static_cast<int>((1 - pivot.y) * size.y), scaled.height - 1);
    return Sdl::Owned<SDL_Cursor>(SDL_CreateColorCursor(surface.get(), x, y));
}

}  // namespace

struct Display::Parts {
    explicit Parts(const Options& options)
        : video(options.offscreen),
          window(OpenWindow(options)),
          renderer(NewRenderer(*window, options)),
          painter(*renderer),
          offscreen(options.offscreen) {
        SDL_AddEventWatch(Watch, this);
    }
    ~Parts() { SDL_DelEventWatch(Watch, this); }

    static int Watch(void* parts, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT) static_cast<Parts*>(parts)->stale = true;
        return 0;
    }

    void FollowCursor() {
        const Sprite& wanted = Cursor::Main().sprite;
        if (offscreen || wanted == cursorSprite) return;
        cursorSprite = wanted;
        Sdl::Owned<SDL_Cursor> made = wanted ? MakeCursor(wanted) : nullptr;
        SDL_SetCursor(made ? made.get() : SDL_GetDefaultCursor());
        cursor = std::move(made);
    }

    VideoSystem video;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    Painter painter;
    bool offscreen;
    FrameBuilder builder;
    DrawList next;
    DrawList shown;
    bool stale = true;
    Sprite cursorSprite;
    Sdl::Owned<SDL_Cursor> cursor;
};

Display::Display(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_SetWindowMinimumSize(parts_->window.get(), std::min(kLeastWidth, options.width),
                             std::min(kLeastHeight, options.height));
}

Display::~Display() = default;

bool Display::Draw() {
    Parts& parts = *parts_;
    const bool unseen = SDL_GetWindowFlags(parts.window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    if (unseen && !parts.offscreen) return false;

    Log::Guard([&] { parts.FollowCursor(); });
    parts.builder.Build(parts.next);
    if (!parts.stale && parts.next == parts.shown) return false;

    std::swap(parts.next, parts.shown);
    parts.painter.Paint(parts.shown);
    parts.stale = parts.painter.IsRemaking();
    SDL_RenderPresent(parts.renderer.get());
    return true;
}

void Display::Invalidate() {
    parts_->stale = true;
}

Bitmap Display::Capture() {
    Parts& parts = *parts_;
    parts.builder.Build(parts.next);
    const int width = static_cast<int>(parts.next.screenSize.x),
              height = static_cast<int>(parts.next.screenSize.y);

    const RenderTarget target(*parts.renderer, width, height);
    parts.painter.Paint(parts.next);
    // Made only now, since the frame may have needed room for new pictures.
    Bitmap picture(width, height);
    if (SDL_RenderReadPixels(parts.renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             Sdl::Pitch(picture)) != 0) {
        Sdl::Fail("Cannot read the screen");
    }
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    SavePng(Capture(), file);
}

Vec2 Display::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Display::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, nullptr);
    return PixelSize().x / static_cast<float>(std::max(width, 1));
}

void Display::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(parts_->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::IsFullscreen() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Display::SetIcon(const Sprite& icon) {
    if (!icon) return;
    Bitmap pixels = icon.Describe().texture.Pixels();
    SDL_SetWindowIcon(parts_->window.get(), Sdl::SurfaceOver(pixels).get());
}

void Display::ShowProblem(const std::string& text) {
    if (parts_->offscreen) return;
    SDL_Window* window = parts_->window.get();
    // Where no box can be shown, the caller's own report is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window), text.c_str(), window);
}

}  // namespace VEY
