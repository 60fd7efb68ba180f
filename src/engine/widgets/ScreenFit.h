#pragma once

#include "engine/core/Component.h"

namespace VEY {

/// Keeps its object's rectangle equal to the camera's view, so that children can anchor to the screen's
/// edges.
class ScreenFit : public Component {
public:
    /// Happens by itself at creation and at the end of each frame; call it to see a camera change at once.
    void Fit();

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override { Fit(); }

private:
    void OnLateUpdate() override { Fit(); }
};

}  // namespace VEY
