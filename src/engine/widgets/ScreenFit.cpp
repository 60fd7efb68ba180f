#include "engine/widgets/ScreenFit.h"

#include "engine/graphics/Camera.h"
#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(ScreenFit);

void ScreenFit::Fit() {
    // Setting either adds a rounding error, which would keep a still screen from ever being the same twice.
    constexpr float kCloseEnough = 1e-4f;
    const Rect view = Camera::Main().View();
    const Vec2 position = view.At(Self().pivot);
    if ((Self().Size() - view.Size()).Length() > kCloseEnough) Self().SetSize(view.Size());
    if ((Self().Position() - position).Length() > kCloseEnough) Self().SetPosition(position);
}

}  // namespace VEY
