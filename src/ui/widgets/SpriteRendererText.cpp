/*
 * Draws a short number with one sprite renderer for each digit. `Configure` makes or finds the
 * renderers once; after that a change of text only switches them on or off, gives them sprites and
 * moves them, so that the number stays centred on its object. The fades work on the renderers that
 * the current text uses.
 */
#include "ui/widgets/SpriteRendererText.h"

#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr std::size_t kDigitKinds = 10;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(SpriteRendererText);

void SpriteRendererText::Configure(const Properties& properties) {
    properties.Read("LetterSpacing", LetterSpacing);
    properties.Read("text", _text);
    if (std::string stem; properties.Read("NumberSprites", stem)) {
        for (std::size_t digit = 0; digit < kDigitKinds; ++digit) {
            NumberSprites.push_back(Sprite::Named(stem + std::to_string(digit)));
        }
    }

    // Layer and order are read apart, so a template may give just one; a renderer keeps its own
    // value for the other.
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    const bool hasLayer = properties.Read("layer", layer);
    const bool hasOrder = properties.Read("order", order);
    for (std::size_t i = 0; i < kMostDigits; ++i) {
        spriteRenderers[i] = RendererNamed(fmt::format("Letter_{}", i));
        if (hasLayer) spriteRenderers[i]->SetLayer(layer);
        if (hasOrder) spriteRenderers[i]->SetOrder(order);
    }
}

// A clone has its renderers already.
SpriteRenderer& SpriteRendererText::RendererNamed(const std::string& name) {
    if (Self().Find(name)) return Child<SpriteRenderer>(name);
    return Object::Create(name, Self()).Add<SpriteRenderer>();
}

// An empty text is skipped, so an object whose sprites are not set yet logs no error here.
void SpriteRendererText::OnCreate() {
    if (!_text.empty()) UpdateText();
}

void SpriteRendererText::SetText(std::string text) {
    _text = std::move(text);
    UpdateText();
}

void SpriteRendererText::UpdateText() {
    if (NumberSprites.size() < kDigitKinds)
        return Api::LogError("SpriteRendererText UpdateText() NumberSprites == null");

    ShowUsedRenderers();
    if (_text.size() > kMostDigits) return Api::LogWarning("SpriteRendererText length > 4 is not supported!");

    // Centres the row on the object: three digits have their middle at 1, so with a spacing of 0.5
    // they stand at -0.5, 0 and 0.5.
    const float middle = (static_cast<float>(_text.size()) - 1) / 2;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // A character below '0' wraps round to a huge value, so the one comparison below rejects
        // it as well as those above '9'. Such a character gets an empty sprite but keeps its place
        // in the row.
        const auto digit = static_cast<std::size_t>(_text[i] - '0');
        spriteRenderers[i]->sprite = digit < kDigitKinds ? NumberSprites[digit] : Sprite();
        spriteRenderers[i]->Self().SetLocalPosition({(static_cast<float>(i) - middle) * LetterSpacing, 0});
    }
}

void SpriteRendererText::ShowUsedRenderers() {
    for (std::size_t i = 0; i < kMostDigits; ++i) spriteRenderers[i]->enabled = i < _text.size();
}

void SpriteRendererText::SetOrderLayer(SortingLayer layer, int order) {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) renderer->SetSorting(layer, order);
}

void SpriteRendererText::FadeInRenderers() {
    ShowUsedRenderers();
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) {
        // A fade still running would go on changing the colour that is set next.
        KillTweens(renderer->Self());
        // Unused renderers go back to full white, so a longer text set later shows its new digits
        // at once, without a fade.
        renderer->color = renderer->enabled ? kClearWhite : kWhite;
        if (renderer->enabled) Animate(renderer).Fade(1, kFadeSeconds);
    }
}

void SpriteRendererText::FadeOutRenderers() {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) {
        if (renderer->enabled) Api::FadeOutRenderer(*renderer, kFadeSeconds);
    }
}

}  // namespace VEY::Brackwell
