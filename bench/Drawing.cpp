/*
 * Measures what the sprite renderer costs on a table of 120 cards over a background. The table
 * owns a world and steps it. Its frames are drawn either by the engine's display or by a loop that
 * puts the same quads on screen with SDL alone, and the two times are compared. Two more
 * measurements use the table without a rival: the CPU used while nothing moves, and how fast the
 * world steps when nothing is drawn.
 */
#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "Comparison.h"
#include "Timing.h"
#include "engine/backend/Display.h"
#include "engine/backend/Sdl.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/Folders.h"

namespace VEY::Bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kCards = 120;
constexpr float kFrameSeconds = 1 / 60.f;

/// A background, and cards that glide to and fro if they are `moving`.
class Table {
public:
    explicit Table(bool moving) {
        const Rect view = Camera::Main().View();
        // The background has to be added first: BareLoop takes its two pictures from the front and
        // the back of the list, and draws the list in order.
        Add(Sprite::Sized(Texture::FromPixels({kWidth, kHeight, {43, 93, 99, 255}}), view.Size()));
        const auto somewhere = [&] {
            return view.At({Random::ForShow().Value(), Random::ForShow().Value()}) * 0.8f;
        };
        for (int i = 0; i < kCards; ++i) {
            SpriteRenderer& card = Add(Sprite::Named("cards/back"));
            card.Self().SetPosition(somewhere());
            if (moving) card.Animate().Move(somewhere(), 1).Looped(kForever, Loop::Yoyo);
        }
    }

    void Step() { world_.Step(kFrameSeconds); }
    const std::vector<Ref<SpriteRenderer>>& Renderers() const { return renderers_; }

private:
    SpriteRenderer& Add(Sprite sprite) {
        renderers_.emplace_back(Object::Create("Sprite").Add<SpriteRenderer>());
        renderers_.back()->sprite = std::move(sprite);
        return *renderers_.back();
    }

    // Declared before the references, so it is destroyed after them.
    World world_{kAssetFolder, 1};
    std::vector<Ref<SpriteRenderer>> renderers_;
};

/// Draws the table's quads, where they are now, with SDL alone.
class BareLoop {
public:
    explicit BareLoop(const Table& table)
        : table_(table),
          window_(Sdl::Own(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL), "No window")),
          renderer_(Sdl::Own(SDL_CreateRenderer(window_.get(), -1, 0), "No renderer")),
          background_(Upload(table.Renderers().front()->sprite, SDL_BLENDMODE_NONE)),
          card_(Upload(table.Renderers().back()->sprite, SDL_BLENDMODE_BLEND)) {}

    void Draw() {
        SDL_RenderClear(renderer_.get());
        // Only the first quad gets the background: the exchange hands out the current texture and
        // leaves the card's in its place for all that follow.
        SDL_Texture* texture = background_.get();
        for (const Ref<SpriteRenderer>& renderer : table_.Renderers()) {
            const Rect box = Camera::Main().WorldToScreen(renderer->WorldBounds());
            const SDL_FRect place{box.min.x, box.min.y, box.Size().x, box.Size().y};
            SDL_RenderCopyF(renderer_.get(), std::exchange(texture, card_.get()), nullptr, &place);
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    Sdl::Owned<SDL_Texture> Upload(const Sprite& sprite, SDL_BlendMode blend) const {
        // Held in a local so that the pixels outlive the surface laid over them, which is read
        // while the texture is made.
        Bitmap pixels = sprite.Describe().texture.Pixels();
        auto texture = Sdl::Own(SDL_CreateTextureFromSurface(renderer_.get(), Sdl::SurfaceOver(pixels).get()),
                                "No texture");
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), blend);
        return texture;
    }

    const Table& table_;
    // The order matters: the renderer is made from the window and the textures from the renderer,
    // and members are destroyed in reverse, so each goes before what it was made from.
    Sdl::Owned<SDL_Window> window_;
    Sdl::Owned<SDL_Renderer> renderer_;
    Sdl::Owned<SDL_Texture> background_;
    Sdl::Owned<SDL_Texture> card_;
};

double FrameTimeOverBareLoop() {
    Table table(true);
    Display display({.offscreen = true});
    BareLoop bare(table);
    // Stepping the world counts towards our time. The rival does not step, and draws the cards
    // wherever our last round left them.
    const auto ours = [&] {
        table.Step();
        display.Invalidate();
        display.Draw();
        FinishDrawing();
    };
    const auto rival = [&] {
        bare.Draw();
        FinishDrawing();
    };
    // TimesAsFast gives the rival's time over ours, so it is inverted here: 1.2 ms against 1 ms
    // gives 0.83, and then 1.2, which is within the target of 1.3.
    return 1 / TimesAsFast(ours, rival);
}

double PercentOfACoreWhenStill() {
    constexpr int kFrames = 120;
    Table table(false);
    Display display({.offscreen = true});
    // The first picture has to be drawn before the clocks start, since any Draw in the loop that
    // reports a new picture ends the measurement with an exception.
    display.Draw();
    FinishDrawing();

    const Clock::time_point start = Clock::now();
    const std::clock_t busyBefore = std::clock();
    for (int i = 0; i < kFrames; ++i) {
        table.Step();
        if (display.Draw()) throw std::runtime_error("a still screen was drawn again");
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    }
    // CPU time of all the process's threads over wall time, sleeps included. The 120 frames last
    // about 2 seconds, so 0.04 seconds of work gives 2 per cent, and two busy cores would give
    // 200.
    return 100.0 * static_cast<double>(std::clock() - busyBefore) / CLOCKS_PER_SEC / SecondsSince(start);
}

double TimesRealTimeWithoutDrawing() {
    constexpr int kFrames = 36'000;
    Table table(true);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) table.Step();
    // The frames make 600 seconds of play, so the target of 500 allows 1.2 seconds for them.
    return kFrames * kFrameSeconds / SecondsSince(start);
}

const Registration kDrawing{
    {"drawing: a frame of 120 moving cards, time over a bare SDL loop's", AtMost(1.3), FrameTimeOverBareLoop},
    {"drawing: a still screen, per cent of one core", AtMost(2), PercentOfACoreWhenStill},
    {"drawing: the same cards without a window, speed over real time", AtLeast(500),
     TimesRealTimeWithoutDrawing},
};

}  // namespace
}  // namespace VEY::Bench
