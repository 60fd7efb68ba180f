#include "engine/backend/FontFile.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/Sdl.h"

namespace VEY {
namespace {

/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) Sdl::Fail("Cannot start the font library");
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

using OwnedFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

OwnedFont Open(const std::filesystem::path& file) {
    OwnedFont font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) Sdl::Fail("Cannot open the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Metrics {
    Metrics(TTF_Font* font, char32_t code) {
        TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance);
    }

    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

float InEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

struct FontFile::Handles {
    explicit Handles(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

    FontLibrary library;
    OwnedFont measuring;
    OwnedFont drawing;
};

FontFile::FontFile(const std::filesystem::path& file) : handles_(std::make_unique<Handles>(file)) {}
FontFile::~FontFile() = default;

bool FontFile::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(handles_->measuring.get(), code) != 0;
}

float FontFile::Advance(char32_t code) const {
    return InEms(Metrics(handles_->measuring.get(), code).advance);
}

float FontFile::Ascent(char32_t code) const {
    return InEms(Metrics(handles_->measuring.get(), code).top);
}

float FontFile::Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(handles_->measuring.get(), text.c_str(), &width, nullptr);
    return InEms(width);
}

FontFile::Impression FontFile::Rasterise(char32_t code, int pixelsPerEm, int outline) {
    TTF_Font* font = handles_->drawing.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelsPerEm);
    // The library moves the pen in from the surface's corner by as much as the letter would stick out.
    const Metrics metrics(font, code);
    const int penX = std::max(0, -metrics.left) + outline;
    const int penY = std::max(TTF_FontAscent(font), metrics.top) + outline;

    TTF_SetFontOutline(font, outline);
    const Sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!surface) return {};
    return {Sdl::ToBitmap(*surface), penX, penY};
}

}  // namespace VEY
