/*
 * Keeps a source string and turns it into layouts and printed glyphs only when they are asked for.
 * Separate cached layouts serve the real box, the preferred width and the preferred height, so
 * that measuring does not push out the layout that is drawn. Refresh rebuilds one when its style
 * or box differs; a layout does not record its source, so SetSource has to drop them. BuildMesh
 * likewise prints again only when its inputs differ from those of the last printing.
 */
#include "engine/widgets/Text.h"

#include "engine/graphics/Camera.h"
#include "engine/templates/Template.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphPrinter.h"
#include "engine/text/TextLayout.h"

namespace VEY {

REGISTER_COMPONENT(Text);

void Text::SetText(std::string_view text) {
    SetSource(text, false);
}

void Text::SetMarkup(std::string_view markup) {
    SetSource(markup, true);
}

void Text::SetSource(std::string_view source, bool isMarkup) {
    // Setting the same text again keeps the layouts, so it costs no more than a comparison.
    if (source == source_ && isMarkup == isMarkup_) return;
    source_ = source;
    isMarkup_ = isMarkup;
    layout_ = unwrapped_ = unshrunk_ = nullptr;
}

std::string Text::GetText() const {
    if (!isMarkup_) return source_;
    std::string shown;
    for (const Letter& letter : ReadLetters(source_, true)) shown += ToUtf8(letter.code);
    return shown;
}

const TextLayout& Text::Refresh(CachedLayout& cached, const TextStyle& wanted, Rect box) const {
    // Compared at each call, so `style` can be changed directly, without telling the text.
    if (!cached || cached->box != box || cached->style != wanted) {
        cached = std::make_shared<TextLayout>(ReadLetters(source_, isMarkup_), wanted, box);
    }
    return *cached;
}

const TextLayout& Text::Layout() const {
    return Refresh(layout_, style, Self().LocalRect());
}

float Text::PreferredWidth() const {
    // The empty box sets no limit, so only newlines break lines and the size stays full.
    return Refresh(unwrapped_, style, {}).bounds.Size().x;
}

float Text::PreferredHeight() const {
    TextStyle fullSize = style;
    // Even with no limit on height, a long word could make the text shrink to the width and so
    // report too little height.
    fullSize.fit = false;
    return Refresh(unshrunk_, fullSize, {{}, {Self().Size().x, 0}}).bounds.Size().y;
}

bool Text::Overflows() const {
    // An empty text is still laid out as one line, which would overflow a box lower than one em.
    return !source_.empty() && Layout().overflows;
}

float Text::FittedSize() const {
    return Layout().size;
}

Rect Text::CaretAt(std::size_t byte) const {
    const TextLayout& layout = Layout();
    for (const TextLayout::Placed& placed : layout.letters) {
        // Takes the first letter at or after the offset, so a byte inside a markup tag leads to
        // the letter that follows.
        if (placed.letter.byte >= byte) return layout.CaretAt(placed.pen);
    }
    return layout.CaretAt(layout.endPen);
}

Rect Text::LocalBounds() const {
    return Layout().bounds;
}

void Text::BuildMesh(Mesh& mesh) const {
    if (source_.empty() || style.size <= 0) return;
    // Brings `layout_` up to date before it is compared and printed from.
    Layout();
    // The face colour is taken as opaque, so a change of its alpha alone does not call for a new
    // printing.
    const Printing wanted{
        layout_, mesh.ToScreen(), Camera::Main().PixelsPerUnit(), color.WithAlpha(1), outline, outlineColor,
        shadow,  shadowColor};
    if (wanted != printing_) {
        printed_.Reset(mesh.ToScreen());
        const GlyphPrinter printer(*layout_, printed_);
        // Goes from back to front: shadow, outline, face.
        if (shadow != Vec2{}) printer.PrintDecoration(shadowColor, outline, shadow);
        if (outline > 0) printer.PrintDecoration(outlineColor, outline, {});
        printer.PrintFace(wanted.face);
        printing_ = wanted;
    }
    mesh.Add(printed_);
}

void Text::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    if (std::string text; properties.Read("text", text)) SetText(text);
    // Comes after the plain text, so the markup wins if both are given.
    if (std::string markup; properties.Read("markup", markup)) SetMarkup(markup);
    if (properties.Read("font", style.font) && !Font::Exists(style.font)) {
        properties.Fail("font", "there is no font \"" + style.font + '"');
    }
    properties.Read("size", style.size);
    properties.Read("align", style.align, {"left", "centre", "right"});
    properties.Read("valign", style.verticalAlign, {"top", "middle", "bottom"});
    properties.Read("wrap", style.wrap);
    properties.Read("fit", style.fit);
    properties.Read("minSize", style.minSize);
    properties.Read("lineSpacing", style.lineSpacing);
    properties.Read("outline", outline);
    properties.Read("outlineColor", outlineColor);
    properties.Read("shadow", shadow);
    properties.Read("shadowColor", shadowColor);
}

void Text::CopyStateFrom(const Component& original) {
    Graphic::CopyStateFrom(original);
    const auto& other = static_cast<const Text&>(original);
    // Goes through SetSource so that layouts of the old source are dropped; the style needs no
    // such step, as Refresh compares it.
    SetSource(other.source_, other.isMarkup_);
    style = other.style;
    outline = other.outline;
    outlineColor = other.outlineColor;
    shadow = other.shadow;
    shadowColor = other.shadowColor;
}

}  // namespace VEY
