#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

struct ImGuiContext;

namespace VEY::Brackwell {

/// A draggable Dear ImGui window, fed by the engine's input and drawn through its overlay.
///
/// The window and each control have an object with a hit box where they are drawn. That keeps taps on them
/// from the game beneath, and lets the driver find them by name.
class ToolWindow {
public:
    using Action = std::function<void()>;

    /// `host` needs a hit box. `corner` is in design pixels from the screen's top left.
    ToolWindow(Object& host, Vec2 corner);
    ~ToolWindow();

    /// One frame. `contents` calls the functions below; a clicked button's action runs once it has returned.
    void Draw(const std::string& title, bool& open, const Action& contents);

    void Label(const std::string& text);
    void Button(const std::string& name, const std::string& caption, Action action);
    /// Text that is no whole number leaves `value` alone.
    void NumberField(const std::string& name, int& value);
    /// Puts the next control beside the last.
    void SameRow();

private:
    void LoadFont();
    void DrawTitleRow(const std::string& title, bool& open);
    void MarkLastControl(const std::string& name);
    void SendToOverlay() const;

    Object& host_;
    Vec2 corner_;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
    /// Dear ImGui borrows it.
    std::string fontFile_;
    Texture glyphs_;
    Action clicked_;
};

}  // namespace VEY::Brackwell
