#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace VEY {

class Sprite;

/// SDL's video system, which a window needs. Starting it may run a helper program, which is safe only while
/// the program has no other threads, so a program with threads starts it first. Throws, with one line for
/// the player, when there is no display.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen = false);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// How a frame that changes is drawn.
enum class Drawing {
    /// Only where it differs from the frame before, into a kept picture of the screen, which is then shown.
    InParts,
    /// All of it, straight to the screen.
    Whole,
    /// In parts, and also whole aside, for every frame; an error is logged where the two differ at all.
    CheckedInParts,
};

/// The window, which shows the current world. It may outlive that world and go on to show another.
class Display {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// For screenshots: needs no display, and takes its size from the camera.
        bool offscreen = false;
        Drawing drawing = Drawing::InParts;
    };
    /// How many frames have been drawn each way.
    struct Counts {
        long inParts = 0;
        long whole = 0;
        /// Of those drawn in parts, how many were drawn whole too and compared.
        long checked = 0;
    };

    /// Throws, with one line for the player, when there is no display.
    explicit Display(const Options& options);
    ~Display();

    /// Shows the world as it is now, waiting for the monitor. Returns false at once, having drawn nothing,
    /// when the picture is the same as the last or the window cannot be seen; the caller should then sleep.
    bool Draw();
    /// Makes the next `Draw` draw, all of it. Exposure and resizing are noticed without it.
    void Invalidate();

    /// Draws the world and reads the picture back: the picture that the window shows next.
    Bitmap Capture();
    /// As a PNG. Throws when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);

    /// What `Camera::screenSize` should be set to before each frame.
    Vec2 PixelSize() const;
    /// Turns the window coordinates of mouse events into pixels; more than 1 on a high-DPI screen.
    float PixelsPerPoint() const;

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    void SetIcon(const Sprite& icon);
    /// A message box over the window, for a game that cannot go on; returns once the player has read it.
    void ShowProblem(const std::string& text);

    /// From the next frame on.
    void SetDrawing(Drawing drawing);
    const Counts& Drawn() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace VEY
