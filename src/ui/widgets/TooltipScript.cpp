/*
 * Sizes a bubble to its text, keeps it inside the camera's view and fades it by scale and alpha
 * together. The size must be set before the bubble is placed, since placing works from half of it.
 * One tween serves both directions, and each fade ends the one before it.
 */
#include "ui/widgets/TooltipScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kMaxWidth = 5.5f;
/// Around the text, with the bubble's own shadow.
constexpr Vec2 kPadding{Px(28), Px(24)};
constexpr float kFadeInSeconds = 0.12f;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kGapAboveMouse = 0.4f;
constexpr float kGapBelowMouse = 0.6f;
constexpr float kRoomNeededBelowMouse = 1.5f;

}  // namespace

REGISTER_COMPONENT(TooltipScript);

TooltipScript& TooltipScript::Create(std::string_view text, Vec2 position, Ref<Object> parent) {
    auto& tooltip = Template::Named("ui/Tooltip").Instantiate<TooltipScript>();
    tooltip.SetText(text);
    tooltip.PlaceOnScreen(position);
    tooltip.Self().SetParent(parent, true);
    // Read after the bubble has joined its parent, which may change its scale, and before
    // `SetShare(0)` shrinks it to nothing. All fades multiply this value.
    tooltip.shownScale_ = tooltip.Self().scale;
    tooltip.SetShare(0);
    return tooltip;
}

void TooltipScript::Configure(const Properties&) {
    text_ = Child<Text>("Text");
    group_ = Self().Require<CanvasGroup>();
}

void TooltipScript::SetText(std::string_view newText) {
    text_->SetText(newText);
    Object& box = text_->Self();
    // The width comes first, because the preferred height below depends on where the text wraps.
    // Short texts get a narrow box, long ones wrap at `kMaxWidth`.
    box.SetSize({std::min(text_->PreferredWidth() + Px(1), kMaxWidth), 0});
    Self().SetSize(Vec2{box.Size().x, text_->PreferredHeight()} + kPadding * 2);
}

void TooltipScript::FadeIn(bool animate) {
    fade_.Kill();
    Self().SetActive(true);
    // Done before the first share is set, so the bubble does not appear at its old place.
    if (FollowMouse) JumpToMouse();
    SetShare(animate ? 0 : 1);
    if (animate) fade_ = Animate().Number(0, 1, kFadeInSeconds, [this](float share) { SetShare(share); });
}

void TooltipScript::FadeOut(bool animate, bool destroy) {
    fade_.Kill();
    fade_ = Animate().Number(1, 0, kFadeOutSeconds, [this](float share) { SetShare(share); });
    fade_.OnComplete([this, destroy] { destroy ? Self().Destroy() : Self().SetActive(false); });
    // Without animation the same tween is finished at once, so hiding or destroying stays in one
    // place.
    if (!animate) fade_.Complete();
}

void TooltipScript::SetShare(float share) {
    Self().scale = shownScale_ * share;
    group_->alpha = share;
}

void TooltipScript::OnUpdate() {
    if (FollowMouse) JumpToMouse();
}

void TooltipScript::JumpToMouse() {
    const Camera& camera = Camera::Main();
    const Vec2 mouse = camera.ScreenToWorld(Input::PointerPosition());
    const float halfHeight = Self().Size().y / 2;
    // The side is chosen at the first jump and then kept, so a bubble that follows the pointer
    // does not flip between above and below.
    if (positioning_ == TooltipPositioning::Default) {
        const bool fitsBelow = mouse.y - halfHeight - kRoomNeededBelowMouse >= camera.View().min.y;
        positioning_ = fitsBelow ? TooltipPositioning::BelowMouse : TooltipPositioning::AboveMouse;
    }
    const bool above = positioning_ == TooltipPositioning::AboveMouse;
    PlaceOnScreen(mouse + Vec2{0, above ? kGapAboveMouse + halfHeight : -kGapBelowMouse - halfHeight});
}

void TooltipScript::PlaceOnScreen(Vec2 position) {
    const Rect view = Camera::Main().View();
    const Vec2 lowest = view.min + Self().Size() / 2;
    const Vec2 highest = view.max - Self().Size() / 2;
    // The upper limit is applied last and wins if the bubble is larger than the view, a case
    // `std::clamp` does not allow. In a view from -5 to 5, a width of 12 gives limits of 1 and -1,
    // and the centre lands on -1.
    Self().SetPosition({std::min(std::max(position.x, lowest.x), highest.x),
                        std::min(std::max(position.y, lowest.y), highest.y)});
}

}  // namespace VEY::Brackwell
