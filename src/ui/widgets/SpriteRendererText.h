#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// A number of up to four digits, drawn with a picture for each.
///
/// Template attributes: `LetterSpacing`; `NumberSprites`, the start of ten sprites' names, such as
/// "map/digit_"; `text`; and `layer` and `order`.
class SpriteRendererText : public Component {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void UpdateText();
    void SetOrderLayer(SortingLayer layer, int order);
    void FadeInRenderers();
    void FadeOutRenderers();

    /// Between the centres of two digits.
    float LetterSpacing = 0;
    std::vector<Sprite> NumberSprites;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    static constexpr std::size_t kMostDigits = 4;

    SpriteRenderer& RendererNamed(const std::string& name);
    void ShowUsedRenderers();

    std::array<Ref<SpriteRenderer>, kMostDigits> spriteRenderers;
    std::string _text;
};

}  // namespace VEY::Brackwell
