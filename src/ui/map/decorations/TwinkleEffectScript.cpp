/*
 * Moves a star on two independent sine waves, one for each axis, around a centre taken at the
 * start, while its alpha drifts slowly between two limits. Init draws the random values, and the
 * update then only advances the two phases and the alpha. The centre has to be set before the
 * first update.
 */
#include "ui/map/decorations/TwinkleEffectScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kSmallestScale = 0.3f;
constexpr float kFastestAlphaStep = 0.06f;

}  // namespace

REGISTER_COMPONENT(TwinkleEffectScript);

void TwinkleEffectScript::Sway::Randomise() {
    Random& random = Random::ForShow();
    offset = random.Range(minOffset, 2 * reach);
    speed = random.Range(minSpeed, maxSpeed);
    size = random.Range(minSize, reach);
    // A negative size mirrors the swing, so stars with like phases do not all set off the same
    // way.
    if (random.Range(0, 2) == 0) size = -size;
}

float TwinkleEffectScript::Sway::Advance(float seconds) {
    // The offset is a phase in radians, so a full swing takes 2 pi / speed seconds.
    offset += speed * seconds;
    return std::sin(offset) * size;
}

void TwinkleEffectScript::Configure(const Properties& properties) {
    star_ = Child<SpriteRenderer>("Graphics");
    properties.Require("StarAreaWidth", x_.reach);
    properties.Require("MinSpeedX", x_.minSpeed);
    properties.Require("MaxSpeedX", x_.maxSpeed);
    properties.Require("AnimSizeMinX", x_.minSize);
    properties.Require("MinOffsetX", x_.minOffset);
    properties.Require("StarAreaHeight", y_.reach);
    properties.Require("MinSpeedY", y_.minSpeed);
    properties.Require("MaxSpeedY", y_.maxSpeed);
    properties.Require("AnimSizeMinY", y_.minSize);
    properties.Require("MinOffsetY", y_.minOffset);
    properties.Require("MinAlpha", MinAlpha);
    properties.Require("MaxAlpha", MaxAlpha);
}

void TwinkleEffectScript::Init() {
    Random& random = Random::ForShow();
    StarAreaCenter = Self().LocalPosition();
    const float scale = random.Range(kSmallestScale, 1.f);
    Self().scale = {scale, scale};
    x_.Randomise();
    y_.Randomise();
    stepAlpha = random.Range(-kFastestAlphaStep, kFastestAlphaStep);
    star_->color.a = random.Range(MinAlpha, MaxAlpha);
}

void TwinkleEffectScript::OnUpdate() {
    // Placed from the fixed centre and not from the last position, so no error builds up over
    // time.
    Self().SetLocalPosition(StarAreaCenter + Vec2{x_.Advance(Time::Delta()), y_.Advance(Time::Delta())});

    const float alpha = star_->color.a += stepAlpha * Time::Delta();
    // The step changes only once a limit has been crossed, and is drawn again each frame until the
    // alpha is back inside. At no more than 0.06 a second, a rise of 0.3 takes at least 5 seconds.
    if (alpha < MinAlpha) stepAlpha = Random::ForShow().Range(0.f, kFastestAlphaStep);
    if (alpha > MaxAlpha) stepAlpha = Random::ForShow().Range(-kFastestAlphaStep, 0.f);
}

}  // namespace VEY::Brackwell
