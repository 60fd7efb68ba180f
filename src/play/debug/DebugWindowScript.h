#pragma once

#include <optional>

#include "engine/Engine.h"
#include "play/debug/ToolWindow.h"

namespace VEY::Brackwell {

/// Shortcuts for testing, over a level. In any but a development build it removes itself at once.
class DebugWindowScript : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void DrawContents();
    /// Starts the location after this one once the level in play has no result pending.
    void JumpPast(int locationId);
    /// A button that shows `value` and flips it.
    void Switch(const std::string& name, const std::string& caption, bool& value,
                void (*apply)(bool) = nullptr);

    std::optional<ToolWindow> window_;
    std::optional<int> pendingJump_;
};

}  // namespace VEY::Brackwell
