#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

/// Gives its card a place in each of the board's two layouts. The record's skin says whether the card slides
/// down, slides right or turns, and its value how far.
class FeatureMovingCard : public FramedFeature {
public:
    static constexpr int kLayouts = 2;

    void Setup() override;
    bool IsMiddlePictureFeature() const override { return false; }

    /// Moves the card to its place in the current layout, and locks input meanwhile. The amount is not used.
    void IncreaseCounter(int amount, bool addUndo);
    /// Puts the card there at once.
    void RefreshPosition(bool useNextlayout);
    /// Whether a card is still on its way to its place, and so holds the input lock.
    static bool IsAnySliding();

    /// In the board's space and counter-clockwise degrees, by layout.
    std::array<Vec2, kLayouts> positions;
    std::array<float, kLayouts> rotations{};

private:
    enum class Motion { Down, Right, Turn };

    void Configure(const Properties& properties) override;
    Motion GetMotion() const { return static_cast<Motion>(LoadedFeatureData.Skin); }
    void InitPositions();
    void RefreshDirection(int layout);
    /// Whether a turning card already stands as the layout wants it, whole turns aside, so that it stays put
    /// and holds no input.
    bool IsTurnedFor(int layout) const;
    /// From 0, the first layout's place, to 1, the second's.
    void PlaceCard(float progress);

    std::array<Ref<SpriteRenderer>, 2> arrows_;
    Tween move_;
    float progress_ = 0;
};

}  // namespace VEY::Brackwell
