#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace VEY {

class Text;
struct Keystroke;

/// A place to type in. A tap on its object's hit box gives it the focus, and a tap elsewhere takes that away.
class InputField : public Component {
public:
    const std::string& Value() const { return value_; }
    /// Keeps as much as could have been typed, and puts the caret at the end.
    void SetValue(std::string_view value);

    void Focus();
    void Unfocus();

    /// In characters; 0 is no limit.
    int limit = 0;
    bool multiLine = false;
    /// After the player has changed the value.
    std::function<void()> onChanged;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }

private:
    void OnUpdate() override;
    void Apply(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Show();
    void ScrollToCaret();

    Ref<Text> text_;
    Ref<Object> placeholder_;
    Ref<Object> caretMark_;
    std::string value_;
    // Both count bytes.
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
    double lastEdit_ = 0;
    bool focused_ = false;
};

}  // namespace VEY
