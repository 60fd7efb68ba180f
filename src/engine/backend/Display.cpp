#include "engine/backend/Display.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "engine/backend/Codec.h"
#include "engine/backend/Painter.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/XWindow.h"
#include "engine/core/Log.h"
#include "engine/drawing/FrameBuilder.h"
#include "engine/graphics/Cursor.h"

namespace VEY {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
constexpr const char* kNoDisplay = "There is no display to open a window on";
/// Beyond this share of the screen, drawing in parts and then showing the kept picture would cost more than
/// drawing all of it straight to the screen.
constexpr double kMostShareInParts = 0.6;
/// The software renderer makes room for each frame's work and frees it again; handed back to the system at
/// once, every page of it faulted in afresh in the next frame, which took a third of a frame drawn in parts.
constexpr int kKeptFreeBytes = 32 << 20;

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

/// Whether the player has told SDL to draw with its software renderer, most often to go round a broken
/// graphics driver.
bool IsSoftwareAskedFor() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

Sdl::Owned<SDL_Window> OpenWindow(const Display::Options& options) {
    Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags | more);
    };
    // Asking for OpenGL now keeps the renderer from closing the window and opening another. Only asking
    // loads the graphics driver, and starts its threads.
    SDL_Window* window = !IsSoftwareAskedFor() ? open(SDL_WINDOW_OPENGL) : nullptr;
    return Sdl::Own(window ? window : open(0), "Cannot open a window");
}

/// While it lives, SDL makes a window's framebuffer in memory of its own rather than as another renderer's
/// texture. SDL decides that once, with the first framebuffer that it makes. A player's own choice in the
/// environment holds.
class PlainFramebuffers {
public:
    PlainFramebuffers() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }
    PlainFramebuffers(const PlainFramebuffers&) = delete;
    PlainFramebuffers& operator=(const PlainFramebuffers&) = delete;
    ~PlainFramebuffers() { SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION); }
};

/// SDL's own software renderer, which shows its picture through the window's framebuffer. SDL would back
/// that with an OpenGL renderer where the display has one: the very driver that a player who asked for
/// software went round, and where OpenGL is Mesa's, 15 more threads that draw.
SDL_Renderer* NewSoftwareRenderer(SDL_Window& window, Uint32 flags) {
    const PlainFramebuffers plain;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
            return SDL_CreateRenderer(&window, i, flags);
    }
    return nullptr;
}

Sdl::Owned<SDL_Renderer> NewRenderer(SDL_Window& window, const Display::Options& options) {
    const Uint32 flags = !options.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Any that draws on the graphics card, as SDL would choose it, or else the software renderer.
    SDL_Renderer* renderer =
        !IsSoftwareAskedFor() ? SDL_CreateRenderer(&window, -1, flags | SDL_RENDERER_ACCELERATED) : nullptr;
    return Sdl::Own(renderer ? renderer : NewSoftwareRenderer(window, flags), "Cannot draw in the window");
}

/// Draws into a texture for as long as it lives, instead of the screen.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer& renderer, SDL_Texture& texture) : renderer_(renderer) {
        if (SDL_SetRenderTarget(&renderer, &texture) != 0) Sdl::Fail("Cannot draw aside");
    }
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;
    ~DrawingInto() { SDL_SetRenderTarget(&renderer_, nullptr); }

private:
    SDL_Renderer& renderer_;
};

/// A texture of its own to draw into, for as long as it lives.
class RenderTarget {
public:
    RenderTarget(SDL_Renderer& renderer, int width, int height)
        : texture_(Sdl::Own(
              SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
              "Cannot make room for a screenshot")),
          drawing_(renderer, *texture_) {}

private:
    Sdl::Owned<SDL_Texture> texture_;
    DrawingInto drawing_;
};

/// The kept picture of the screen, which frames drawn in parts add to.
class Canvas {
public:
    Canvas(SDL_Renderer& renderer, int width, int height)
        : width_(width),
          height_(height),
          texture_(Sdl::Own(
              SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
              "Cannot make room for the picture of the screen")) {
        // Shown pixel for pixel, and as it is.
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }

    bool Fits(int width, int height) const { return width == width_ && height == height_; }
    SDL_Texture& Texture() const { return *texture_; }

    void ShowOn(SDL_Renderer& renderer) const {
        const SDL_Rect whole{0, 0, width_, height_};
        SDL_RenderCopy(&renderer, texture_.get(), &whole, &whole);
    }

private:
    int width_;
    int height_;
    Sdl::Owned<SDL_Texture> texture_;
};

Bitmap ReadPixels(SDL_Renderer& renderer, int width, int height) {
    Bitmap picture(width, height);
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             Sdl::Pitch(picture)) != 0) {
        Sdl::Fail("Cannot read the screen");
    }
    return picture;
}

/// A report of where they differ, or nothing if they do not.
std::optional<std::string> Differences(const Bitmap& inParts, const Bitmap& whole) {
    const std::span<const Pixel> ours = inParts.pixels, theirs = whole.pixels;
    if (std::memcmp(ours.data(), theirs.data(), ours.size_bytes()) == 0) return std::nullopt;
    long differing = 0;
    std::size_t first = ours.size();
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (std::memcmp(&ours[i], &theirs[i], sizeof(Pixel)) == 0) continue;
        ++differing;
        first = std::min(first, i);
    }
    const auto width = static_cast<std::size_t>(inParts.width);
    return fmt::format(
        "{} pixels of a {} x {} frame drawn in parts differ from the same drawn whole, the first "
        "at ({}, {})",
        differing, inParts.width, inParts.height, first % width, first / width);
}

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
          x(*window),
          renderer(NewRenderer(*window, options)),
          painter(*renderer),
          offscreen(options.offscreen),
          drawing(options.drawing),
          windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height} {
        SDL_AddEventWatch(Watch, this);
    }
    ~Parts() { SDL_DelEventWatch(Watch, this); }

    static int Watch(void* parts, SDL_Event* event) {
        auto& self = *static_cast<Parts*>(parts);
        if (event->type == SDL_WINDOWEVENT) self.stale = true;
        // The kept picture is gone with them, and with a device so are all the others.
        if (event->type == SDL_RENDER_TARGETS_RESET) self.lostCanvas = true;
        if (event->type == SDL_RENDER_DEVICE_RESET) self.lostDevice = true;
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

    /// Draws `shown` into the canvas, or, if `mayGoStraight` and most of it is to be drawn anyway, straight
    /// to the screen. Returns false if nothing needed drawing.
    bool Render(bool mayGoStraight) {
        const int width = static_cast<int>(shown.screenSize.x), height = static_cast<int>(shown.screenSize.y);
        ForgetWhatIsLost(width, height);
        const bool whole = painter.BeginFrame(shown) || !canvas || std::exchange(lostCanvas, false);
        const std::vector<PixelBox>& boxes = damage.Find(shown);
        long area = 0;
        for (const PixelBox& box : boxes) area += box.Area();

        straight = drawing == Drawing::InParts && mayGoStraight &&
                   static_cast<double>(area) > kMostShareInParts * width * height;
        const bool drawn = straight || whole || !boxes.empty();
        if (straight) {
            painter.Paint(shown);
            // The canvas stays behind, and is drawn whole when next drawn into.
            lostCanvas = true;
            ++counts.whole;
        } else if (drawn) {
            PaintIntoCanvas(whole ? std::span<const PixelBox>() : boxes, width, height);
        }
        painter.EndFrame();
        return drawn;
    }

    void ForgetWhatIsLost(int width, int height) {
        if (std::exchange(lostDevice, false)) {
            painter.Forget();
            canvas.reset();
            aside.reset();
        }
        if (canvas && !canvas->Fits(width, height)) canvas.reset();
    }

    /// All of it when there are no boxes.
    void PaintIntoCanvas(std::span<const PixelBox> boxes, int width, int height) {
        if (!canvas) canvas.emplace(*renderer, width, height);
        const DrawingInto into(*renderer, canvas->Texture());
        if (boxes.empty()) painter.Paint(shown);
        for (const PixelBox& box : boxes) painter.Paint(shown, box);
        if (drawing == Drawing::CheckedInParts) CheckAgainstWhole(width, height);
        ++counts.inParts;
    }

    void CheckAgainstWhole(int width, int height) {
        const Bitmap inParts = ReadPixels(*renderer, width, height);
        if (!aside || !aside->Fits(width, height)) aside.emplace(*renderer, width, height);
        const DrawingInto into(*renderer, aside->Texture());
        painter.Paint(shown);
        ++counts.checked;
        if (const auto report = Differences(inParts, ReadPixels(*renderer, width, height)))
            Log::Write(Severity::Error,
                       fmt::format("{}, in frame {}", *report, counts.inParts + counts.whole));
    }

    void Show() {
        if (!straight) canvas->ShowOn(*renderer);
        SDL_RenderPresent(renderer.get());
    }

    bool IsFullscreen() const {
        return filledAlone || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    }

    void SetFullscreen(bool fullscreen) {
        if (fullscreen == IsFullscreen() || offscreen) return;
        if (!x.LacksWindowManager()) {
            SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        } else if (fullscreen) {
            SDL_GetWindowPosition(window.get(), &windowed.x, &windowed.y);
            SDL_GetWindowSize(window.get(), &windowed.w, &windowed.h);
            FillScreenAlone();
        } else {
            SDL_SetWindowSize(window.get(), windowed.w, windowed.h);
            SDL_SetWindowPosition(window.get(), windowed.x, windowed.y);
            SDL_SetWindowBordered(window.get(), SDL_TRUE);
            filledAlone = false;
        }
    }

    /// Where no window manager would grant the full screen, the window fills it itself, as one without a
    /// border over all of it.
    void FillScreenAlone() {
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &screen) != 0) return;
        SDL_SetWindowBordered(window.get(), SDL_FALSE);
        SDL_SetWindowPosition(window.get(), screen.x, screen.y);
        SDL_SetWindowSize(window.get(), screen.w, screen.h);
        filledAlone = true;
    }

    VideoSystem video;
    Sdl::Owned<SDL_Window> window;
    XWindow x;
    Sdl::Owned<SDL_Renderer> renderer;
    Painter painter;
    bool offscreen;
    Drawing drawing;
    FrameBuilder builder;
    DrawList next;
    DrawList shown;
    Damage damage;
    std::optional<Canvas> canvas;
    /// Where the check draws the whole.
    std::optional<Canvas> aside;
    Counts counts;
    /// Whether the last frame went straight to the screen, leaving the canvas behind.
    bool straight = false;
    bool stale = true;
    bool lostCanvas = false;
    bool lostDevice = false;
    Sprite cursorSprite;
    Sdl::Owned<SDL_Cursor> cursor;
    /// Whether it fills the screen by itself, and where it lies when it does not.
    bool filledAlone = false;
    SDL_Rect windowed;
};

Display::Display(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    SDL_SetWindowMinimumSize(parts_->window.get(), std::min(kLeastWidth, options.width),
                             std::min(kLeastHeight, options.height));
    // Opened on the full screen where nothing grants it, the window has kept the size that it asked for.
    if (options.fullscreen && !options.offscreen && parts_->x.LacksWindowManager()) {
        SDL_SetWindowFullscreen(parts_->window.get(), 0);
        parts_->FillScreenAlone();
    }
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
    const bool exposed = std::exchange(parts.stale, false);
    if (parts.drawing == Drawing::Whole) {
        parts.painter.BeginFrame(parts.shown);
        parts.painter.Paint(parts.shown);
        parts.painter.EndFrame();
        ++parts.counts.whole;
        parts.stale = parts.painter.IsRemaking();
        SDL_RenderPresent(parts.renderer.get());
        return true;
    }
    const bool drew = parts.Render(true);
    parts.stale = parts.painter.IsRemaking();
    if (!drew && !exposed) return false;
    parts.Show();
    return true;
}

void Display::Invalidate() {
    parts_->stale = true;
    parts_->damage.Forget();
}

Bitmap Display::Capture() {
    Parts& parts = *parts_;
    parts.builder.Build(parts.next);
    const int width = static_cast<int>(parts.next.screenSize.x),
              height = static_cast<int>(parts.next.screenSize.y);
    if (parts.drawing == Drawing::Whole) {
        const RenderTarget target(*parts.renderer, width, height);
        parts.painter.BeginFrame(parts.next);
        parts.painter.Paint(parts.next);
        parts.painter.EndFrame();
        // Made only now, since the frame may have needed room for new pictures.
        return ReadPixels(*parts.renderer, width, height);
    }

    std::swap(parts.next, parts.shown);
    // Drawn into the canvas, which the window has yet to show.
    parts.Render(false);
    parts.stale = true;
    const DrawingInto canvas(*parts.renderer, parts.canvas->Texture());
    return ReadPixels(*parts.renderer, width, height);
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
    parts_->SetFullscreen(fullscreen);
}

bool Display::IsFullscreen() const {
    return parts_->IsFullscreen();
}

void Display::SetIcon(const Sprite& icon) {
    if (!icon) return;
    Bitmap pixels = icon.Describe().texture.Pixels();
    SDL_SetWindowIcon(parts_->window.get(), Sdl::SurfaceOver(pixels).get());
}

void Display::SetDrawing(Drawing drawing) {
    parts_->drawing = drawing;
}

const Display::Counts& Display::Drawn() const {
    return parts_->counts;
}

void Display::ShowProblem(const std::string& text) {
    if (parts_->offscreen) return;
    SDL_Window* window = parts_->window.get();
    // Where no box can be shown, the caller's own report is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window), text.c_str(), window);
}

}  // namespace VEY
