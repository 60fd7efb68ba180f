#pragma once

#include <cstddef>
#include <optional>

#include "engine/Engine.h"

namespace VEY::Platform {
struct Sheet;
}

namespace VEY::Brackwell {

/// Draws the questions of the platform's sign-in and store, above every window and in the way of every tap.
/// A sheet is no window, as it stands for a dialog of the system's: the window manager knows nothing of it.
class SheetPresenter : public Component {
public:
    static inline Ref<SheetPresenter> Inst;

    static bool IsShowing() { return Inst && Inst->shown_; }
    /// The back key.
    void Cancel() { Answer(std::nullopt); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(const Platform::Sheet& sheet);
    void AddChoices(const Platform::Sheet& sheet);
    void Connect(Object& button, std::optional<std::size_t> choice);
    void Answer(std::optional<std::size_t> choice);
    void Dismiss();

    Ref<Object> shown_;
    Tween arrival_;
    bool hidesGame_ = false;
};

}  // namespace VEY::Brackwell
