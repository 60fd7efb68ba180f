/*
 * Starts at a random point on the bottom edge of an area around the map and climbs leg by leg,
 * swinging left or right, until a leg passes the top edge. One routine does all of this: it draws
 * a stop, starts a tween for each axis, waits out the leg and draws again from wherever the object
 * then is. Without a map nothing starts.
 */
#include "ui/map/decorations/MagicVeilEffectScript.h"

#include "ui/map/MapScript.h"

namespace VEY::Brackwell {
namespace {

/// From the middle of the page.
constexpr Rect kArea{{-6.5f, -4.2f}, {6.5f, 6}};
constexpr float kDyingSeconds = 2;

}  // namespace

REGISTER_COMPONENT(MagicVeilEffectScript);

void MagicVeilEffectScript::Configure(const Properties& properties) {
    particles_ = Child<ParticleEmitter>("Particles");
    properties.Require("Speed", Speed);
    properties.Require("MinYDistanceBetweenStops", MinYDistanceBetweenStops);
    properties.Require("MaxYDistanceBetweenStops", MaxYDistanceBetweenStops);
    properties.Require("MinXDistanceBetweenStops", MinXDistanceBetweenStops);
    properties.Require("MaxXDistanceBetweenStops", MaxXDistanceBetweenStops);
}

void MagicVeilEffectScript::OnStart() {
    if (!MapScript::Inst) return;
    // The area is worked out once, in world coordinates, so a map that moves later does not take
    // the path with it.
    const Vec2 page = MapScript::Inst->Map->Position();
    const Rect area{page + kArea.min, page + kArea.max};
    Self().SetPosition({Random::ForShow().Range(area.min.x, area.max.x), area.min.y});
    particles_->Play();
    Run(Drift(area));
}

Routine MagicVeilEffectScript::Drift(Rect area) {
    for (bool lastStop = false; !lastStop;) {
        const Vec2 from = Self().Position();
        const float y = from.y + Random::ForShow().Range(MinYDistanceBetweenStops, MaxYDistanceBetweenStops);
        // The leg that would pass the top is cut off there and is the last, so the drawn rises
        // have to be above zero for the routine to end.
        lastStop = y > area.max.y;
        const Vec2 to{NextX(area), std::min(y, area.max.y)};
        const float seconds = (to - from).Length() / Speed;

        // The climb lags half a leg behind, which rounds the corners.
        Animate().MoveX(to.x, seconds).Eased(Ease::InOutQuad);
        // The first climb is thus only half done when the next leg begins: from y 0 with a rise of
        // 2, the second leg measures its own rise from about 1.
        Animate().MoveY(to.y, seconds).Delayed(seconds / 2).Eased(Ease::InOutQuad);
        co_await Seconds(seconds);
    }
    particles_->Stop();
    Self().DestroyAfter(kDyingSeconds);
}

// Turns back a step that would cross a side edge. The area is 13 wide, so a step of up to 6.5 fits
// on at least one side wherever x is.
float MagicVeilEffectScript::NextX(Rect area) const {
    const float x = Self().Position().x;
    const float step = Random::ForShow().Range(MinXDistanceBetweenStops, MaxXDistanceBetweenStops);
    if (x - step < area.min.x) return x + step;
    if (x + step > area.max.x) return x - step;
    return Random::ForShow().Range(0, 2) == 0 ? x - step : x + step;
}

}  // namespace VEY::Brackwell
