/*
 * Centres the sprite on the main camera's view and rescales it every late update.
 */
#include "ui/widgets/BackdropScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(BackdropScript);

void BackdropScript::OnLateUpdate() {
    const Rect view = Camera::Main().View();
    const Vec2 painted = picture_->sprite.Size();
    // The larger ratio wins, so both sides are covered: a 20 by 10 view over a 16 by 10 picture
    // gives 1.25.
    const float scale = std::max({1.f, view.Size().x / painted.x, view.Size().y / painted.y});
    Self().scale = {scale, scale};
    Self().SetPosition(view.Centre());
}

}  // namespace VEY::Brackwell
