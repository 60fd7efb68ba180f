/*
 * Flies a butterfly between spots on the book and, now and then, out of view. One endless routine
 * chooses the targets and waits, while tweens move the body and change its height. OnUpdate works
 * from the results each frame: it turns the body along the distance just covered and offsets the
 * shadow by the height. The flying_ flag links the two, so the butterfly turns only in flight.
 */
#include "ui/map/decorations/ButterflyEffectScript.h"

#include "ui/map/MapScript.h"

namespace VEY::Brackwell {
namespace {

constexpr int kLeastSpots = 4;
constexpr int kLeastLandingsPerVisit = 2;
constexpr float kSecondsPerUnit = 0.25f;
constexpr float kShortestFlight = 0.5f;
constexpr float kBeatSeconds = 0.5f;
constexpr int kMostRestBeats = 17;
constexpr float kMinSecondsAway = 3;
constexpr float kMaxSecondsAway = 8;
constexpr float kMinDistanceOutside = 1;
constexpr float kMaxDistanceOutside = 4;

/// In degrees a second. The further off its course it is, the faster it turns.
constexpr float kLeastTurnRate = 100;
constexpr float kTurnRatePerDegreeOff = 5;
// Down and to the right, with length 1, so that the shadow's offset is exactly the current height.
constexpr Vec2 kShadowDirection{0.70710677f, -0.70710677f};
constexpr float kLeastShadowDistance = 0.01f;

bool OneIn(int count) {
    return Random::ForShow().Range(0, count) == 0;
}

/// Beyond either end of the range from `-half` to `half`.
float Beyond(float half) {
    // With a half of 5 the distance lies between 6 and 9, on either side.
    const float distance = half + Random::ForShow().Range(kMinDistanceOutside, kMaxDistanceOutside);
    return OneIn(2) ? distance : -distance;
}

Vec2 GetRatdomSpotOutsideCamera() {
    // Spots are measured from the world's origin, so the view is taken to be centred there.
    const Vec2 half = Camera::Main().View().Size() / 2;
    const float reach = half.x + kMinDistanceOutside;
    if (OneIn(2)) return {Random::ForShow().Range(-reach, reach), Beyond(half.y)};
    return {Beyond(half.x), Random::ForShow().Range(-half.y, half.y)};
}

}  // namespace

REGISTER_COMPONENT(ButterflyEffectScript);

void ButterflyEffectScript::Configure(const Properties& properties) {
    Shadow = Child("Shadow");
    animator_ = Self().Require<Animator>();
    properties.Require("MaxShadowDistance", MaxShadowDistance);
}

void ButterflyEffectScript::OnStart() {
    if (!MapScript::Inst) return;
    butterflySpots = MapScript::Inst->Book().Child("ButterflySpots").Children();
    // Starts out of view so that it flies in. With too few spots it simply stays there.
    Self().SetPosition(GetRatdomSpotOutsideCamera());
    if (std::ssize(butterflySpots) >= kLeastSpots) Run(GotoNextPosition());
}

Routine ButterflyEffectScript::GotoNextPosition() {
    for (;;) {
        // The first two landings are certain. After that there is a one in three chance of leaving
        // before each further landing.
        for (int landings = 0; landings < kLeastLandingsPerVisit || !OneIn(3); ++landings) {
            co_await FlyTo(GetRandomSpot());
            co_await Rest();
        }
        co_await FlyTo(GetRatdomSpotOutsideCamera());
        co_await Rest();
        co_await Seconds(Random::ForShow().Range(kMinSecondsAway, kMaxSecondsAway));
    }
}

// Never the same spot twice running, and never the list's first.
Vec2 ButterflyEffectScript::GetRandomSpot() {
    const int count = static_cast<int>(butterflySpots.size());
    // The step is smaller than the circle of count - 1 spots, so it cannot lead back to the same
    // one. With 4 spots, a step of 1 from index 3 gives 4, which wraps to 4 + 1 - 4 = 1 and so
    // skips index 0.
    lastSpotIdx += Random::ForShow().Range(1, count - 2);
    if (lastSpotIdx >= count) lastSpotIdx += 1 - count;
    return butterflySpots[lastSpotIdx]->Position();
}

Routine ButterflyEffectScript::FlyTo(Vec2 target) {
    // A flight of 6 units takes 6 * 0.25 + 0.5 = 2 seconds; the constant part keeps short hops
    // from being abrupt.
    const float seconds = (target - Self().Position()).Length() * kSecondsPerUnit + kShortestFlight;
    const auto setHeight = [this](float distance) { CurrentShadowDistance = distance; };
    Sequence()
        .Then(Animate().Number(0, MaxShadowDistance, seconds / 2, setHeight).Eased(Ease::OutCubic))
        .Then(Animate().Number(MaxShadowDistance, 0, seconds / 2, setHeight).Eased(Ease::InCubic));
    // The two axes are eased differently, which bends the path into a curve.
    Animate().MoveX(target.x, seconds).Eased(Ease::InOutQuad);
    Animate().MoveY(target.y, seconds).Eased(Ease::InQuad);

    animator_->SetBool("Flying", flying_ = true);
    co_await Seconds(seconds);
    animator_->SetBool("Flying", flying_ = false);
}

Routine ButterflyEffectScript::Rest() {
    co_await Seconds(kBeatSeconds);
    // A rest of 4 beats lasts 0.5 + 4 * 0.5 = 2.5 seconds, with a one in three chance of a flap on
    // each beat.
    for (int beats = Random::ForShow().Range(1, kMostRestBeats + 1); beats > 0; --beats) {
        if (OneIn(3)) animator_->SetTrigger("SmallFlap");
        co_await Seconds(kBeatSeconds);
    }
}

void ButterflyEffectScript::OnUpdate() {
    const Vec2 position = Self().Position();
    const Vec2 moved = position - std::exchange(previousFramePos, position);
    // Without movement there is no direction to turn to; a zero vector would count as facing
    // right.
    if (flying_ && moved != Vec2{}) TurnTowards(moved);

    Shadow->SetActive(CurrentShadowDistance >= kLeastShadowDistance);
    // Placed in world coordinates and after the turn, so the shadow falls the same way however the
    // body is rotated.
    Shadow->SetPosition(position + kShadowDirection * CurrentShadowDistance);
}

void ButterflyEffectScript::TurnTowards(Vec2 direction) {
    // It is painted with its head up.
    const float wanted = std::atan2(direction.y, direction.x) / kRadiansPerDegree - 90;
    const float off = ShortestTurn(Self().Rotation(), wanted);
    // When 80 degrees off, it turns at 100 + 80 * 5 = 500 degrees a second, which is 10 degrees in
    // a frame of 0.02 seconds. The clamp below keeps it from turning past its course.
    const float most = (kLeastTurnRate + std::abs(off) * kTurnRatePerDegreeOff) * Time::Delta();
    Self().SetRotation(Self().Rotation() + std::clamp(off, -most, most));
}

}  // namespace VEY::Brackwell
