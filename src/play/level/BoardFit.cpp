/*
 * Measures the area that a level's cards cover, then scales and shifts the playground to fit it
 * between the controls. `Place` reads the camera's view on each call, so a placement holds for the
 * screen shape at that moment.
 */
#include "play/level/BoardFit.h"

#include "play/LevelLoader.h"
#include "play/cards/CardLook.h"

namespace VEY::Brackwell::BoardFit {
namespace {

constexpr float kAspectOfFirstInset = 1.65f;
constexpr float kMostInset = 0.6f;
/// Records round a card's place to whole layout pixels.
constexpr float kRoundingSlack = Px(2);

Rect RoomBetweenControls() {
    const Camera& camera = Camera::Main();
    // An aspect of 1.78 insets by 0.13, and from 2.25 on the inset stays at 0.6.
    const float inset = std::clamp(camera.Aspect() - kAspectOfFirstInset, 0.f, kMostInset);
    const Rect view = camera.View();
    return {view.min + Vec2{kLeftMargin + inset, kBottomMargin}, view.max - Vec2{kRightMargin, kTopMargin}};
}

// Half the upright box around the turned card. At 90 degrees, its width and height trade places.
Vec2 ReachOf(const LoadedCardData2& card) {
    const float sine = std::abs(std::sin(card.Rotation * kRadiansPerDegree));
    const float cosine = std::abs(std::cos(card.Rotation * kRadiansPerDegree));
    const Vec2 half = CardLook::kSize / 2;
    return {half.x * cosine + half.y * sine - kRoundingSlack,
            half.x * sine + half.y * cosine - kRoundingSlack};
}

}  // namespace

Rect AreaOf(const LoadedLocationData2& level) {
    Rect area = kUsualArea;
    for (const LoadedCardData2& card : level.Cards) {
        const Vec2 centre = LevelLoader::XmlCardPositionToWorldPosition(card.X, card.Y);
        const Vec2 low = centre - ReachOf(card);
        const Vec2 high = centre + ReachOf(card);
        area = {{std::min(area.min.x, low.x), std::min(area.min.y, low.y)},
                {std::max(area.max.x, high.x), std::max(area.max.y, high.y)}};
    }
    return area;
}

void Place(Object& playground, Rect area) {
    const Rect room = RoomBetweenControls();
    // The 1 keeps a small board from being enlarged. The tighter direction sets both scales, so
    // cards keep their proportions.
    const float scale = std::min({1.f, room.Size().x / area.Size().x, room.Size().y / area.Size().y});
    playground.scale = {scale, scale};
    // Scaling also moves the area's centre, hence the factor.
    playground.SetPosition(room.Centre() - area.Centre() * scale);
}

}  // namespace VEY::Brackwell::BoardFit
