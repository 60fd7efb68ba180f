#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/drawing/Mesh.h"
#include "engine/graphics/Graphic.h"
#include "engine/text/TextStyle.h"

namespace VEY {

struct TextLayout;

/// UTF-8 text in its object's rectangle. Where that has no width or no height, there is no limit that way,
/// and the text is aligned about the pivot. Nothing is laid out until it is drawn or measured.
class Text : public Graphic {
public:
    /// Shown letter for letter, so it is safe for what comes from outside.
    void SetText(std::string_view text);
    /// For the game's own texts: obeys <color=#rrggbb>...</color> and <b>...</b>.
    void SetMarkup(std::string_view markup);
    /// What is shown, without markup.
    std::string GetText() const;

    /// The room it would like at its full size: its width unwrapped, and its height in the box's present
    /// width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// Whether it sticks out of its box, even after shrinking.
    bool Overflows() const;
    /// The font size after shrinking.
    float FittedSize() const;
    /// The upright line before the letter that starts at that byte of a literal text, or after the last
    /// letter.
    Rect CaretAt(std::size_t byte) const;

    /// The box around the letters.
    Rect LocalBounds() const override;
    void BuildMesh(Mesh& mesh) const override;

    TextStyle style;
    /// How far the outline reaches beyond the letters; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Hex(0x2a1c18);
    /// Where the shadow falls; 0 for none.
    Vec2 shadow;
    Color shadowColor = kBlack.WithAlpha(0.45f);

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;

private:
    using CachedLayout = std::shared_ptr<const TextLayout>;
    /// All that decides how the letters are printed. Holding the layout keeps its address from being reused.
    struct Printing {
        CachedLayout layout;
        Affine toScreen;
        float pixelsPerUnit = 0;
        Color face;
        float outline = 0;
        Color outlineColor;
        Vec2 shadow;
        Color shadowColor;

        friend bool operator==(const Printing&, const Printing&) = default;
    };

    void SetSource(std::string_view source, bool isMarkup);
    const TextLayout& Refresh(CachedLayout& cached, const TextStyle& wanted, Rect box) const;
    const TextLayout& Layout() const;

    std::string source_;
    bool isMarkup_ = false;
    mutable CachedLayout layout_;
    // Layout groups ask for the preferred size every frame.
    mutable CachedLayout unwrapped_;
    mutable CachedLayout unshrunk_;
    // Most texts stand still and stay the same, and are then not printed again in every frame.
    mutable Printing printing_;
    mutable Mesh printed_;
};

}  // namespace VEY
