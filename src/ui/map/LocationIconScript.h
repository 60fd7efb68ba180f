#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class SpriteRendererText;

/// A level's button on the road: its number and its stars.
class LocationIconScript : public Component {
public:
    /// A level whose three stars open the next episode is green.
    void Show(int locationId, bool givesCardOfLife);
    /// Shrinks it to nothing, until it is told to `Grow`.
    void Collapse();
    void Grow(float seconds, float delay = 0);

    void OnLocationIconMouseover();
    void OnLocationIconMouseoverEnded();
    /// Starts the way into the level, or says why its episode is locked.
    void OnLocationIconClicked();

private:
    static constexpr std::size_t kStars = 3;

    void Configure(const Properties& properties) override;
    void OnCreate() override;

    Ref<Object> graphics_;
    Ref<SpriteRenderer> card_;
    Ref<Image> glow_;
    Ref<SpriteRendererText> number_;
    std::array<Ref<Object>, kStars> starFills_;
    int locationId_ = 0;
};

}  // namespace VEY::Brackwell
