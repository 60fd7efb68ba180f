/*
 * Edits a UTF-8 string by keystrokes and shows the stretch of it around the caret in a Text.
 * SetValue and typing both add through Insert, which applies the limit and drops unwanted control
 * characters, and then call Show, which scrolls before it places the caret mark. Both offsets must
 * stay on the start of a character or at the value's end. Configure finds the text and OnCreate
 * the mark, so both must have run before the field gets the focus.
 */
#include "engine/widgets/InputField.h"

#include "engine/graphics/Camera.h"
#include "engine/input/HitBox.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace VEY {

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kCaretWidth = Px(2);
constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8, the bytes that continue a character have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

// The least n in [low, high] for which `holds`, which stays true from there on; or else `high`.
std::size_t FirstThat(std::size_t low, std::size_t high, const std::function<bool(std::size_t)>& holds) {
    while (low < high) {
        // Stays below `high`, so the range shrinks each time. The original `high` is never tested,
        // so getting it back does not prove that `holds` is true there.
        const std::size_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

void InputField::SetValue(std::string_view value) {
    value_.clear();
    caret_ = firstShown_ = 0;
    Insert(value);
    Show();
}

void InputField::Focus() {
    focused_ = true;
    caret_ = value_.size();
    Show();
}

void InputField::Unfocus() {
    focused_ = false;
    if (caretMark_) caretMark_->SetActive(false);
}

void InputField::Configure(const Properties& properties) {
    if (!properties.Read("text", text_)) text_ = Child<Text>("Text");
    properties.Read("placeholder", placeholder_);
    properties.Read("limit", limit);
    properties.Read("multiLine", multiLine);
    Self().Require<HitBox>();
}

void InputField::OnCreate() {
    // Scrolling asks whether the text overflows at its full size, so it must not shrink to fit
    // instead.
    text_->style.fit = false;
    text_->style.wrap = multiLine;
    caretMark_ = text_->Self().Find("Caret");
    if (!caretMark_) {
        caretMark_ = Object::Create("Caret", text_->Self());
        caretMark_->Add<Image>().solid = true;
    }
    caretMark_->Require<Image>().color = text_->color;
    caretMark_->SetActive(false);
    Show();
}

void InputField::OnUpdate() {
    if (Input::PointerWentDown()) {
        const Vec2 point = Camera::Main().ScreenToWorld(Input::PointerPosition());
        HitBox::ObjectAt(point).Get() == &Self() ? Focus() : Unfocus();
    }
    if (!focused_) return;

    if (!Input::Keystrokes().empty()) {
        const std::string before = value_;
        for (const Keystroke& stroke : Input::Keystrokes()) Apply(stroke);
        Show();
        if (value_ != before && onChanged) onChanged();
    }
    // Return or `onChanged` may have taken the focus since the check above. Show resets
    // `lastEdit_`, so the caret stays lit for half a second after a keystroke.
    caretMark_->SetActive(focused_ &&
                          std::fmod(Time::RealNow() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Apply(const Keystroke& stroke) {
    // An earlier stroke of the same frame may have been a Return that ended the typing; the rest
    // are then dropped.
    if (!focused_) return;
    switch (stroke.key) {
        case Key::Left: caret_ = PreviousCharacter(value_, caret_); break;
        case Key::Right: caret_ = NextCharacter(value_, caret_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = value_.size(); break;
        case Key::Backspace:
            if (caret_ == 0) break;
            // Steps back over the character and lets Delete erase it. At the value's end, Delete
            // alone erases nothing.
            caret_ = PreviousCharacter(value_, caret_);
            [[fallthrough]];
        case Key::Delete: value_.erase(caret_, NextCharacter(value_, caret_) - caret_); break;
        case Key::Return: multiLine ? Insert("\n") : Unfocus(); break;
        default: Insert(stroke.text);
    }
}

void InputField::Insert(std::string_view typed) {
    // The limit is in characters, so continuing bytes are not counted.
    auto count = std::ranges::count_if(value_, StartsCharacter);
    for (std::size_t at = 0; at < typed.size() && (limit == 0 || count < limit);) {
        const std::string_view character = typed.substr(at, NextCharacter(typed, at) - at);
        // Moves on before the test below, or a skipped character would be met again for ever.
        at += character.size();
        const bool isControl = static_cast<unsigned char>(character[0]) < ' ';
        if (!StartsCharacter(character[0]) || (isControl && !(multiLine && character == "\n"))) continue;
        value_.insert(caret_, character);
        caret_ += character.size();
        ++count;
    }
}

void InputField::Show() {
    lastEdit_ = Time::RealNow();
    if (placeholder_) placeholder_->SetActive(value_.empty());
    ScrollToCaret();
    if (!focused_) return;
    // The text holds only the shown stretch, so the offset is taken from its start.
    const Rect line = text_->CaretAt(caret_ - firstShown_);
    caretMark_->SetSize({kCaretWidth, line.Size().y});
    caretMark_->SetLocalPosition(line.Centre());
}

// Shows the longest stretch of the value that fits the box and holds the caret, moving as little as it can.
void InputField::ScrollToCaret() {
    // Rounds an offset down to the start of its character: 1 becomes 0 in a value that starts with
    // a two-byte letter. The added space lets the value's end stand for itself.
    const auto whole = [this](std::size_t at) { return PreviousCharacter(value_ + ' ', at + 1); };
    const auto fits = [&](std::size_t from, std::size_t to) {
        // Leaves the tested stretch in the text, so the last call decides what is seen.
        text_->SetText(std::string_view(value_).substr(whole(from), whole(to) - whole(from)));
        return value_.empty() || !text_->Overflows();
    };
    if (fits(0, value_.size())) {
        firstShown_ = 0;
        return;
    }
    // Keeps the old start unless the caret has come up to it or passed it; then the character
    // before the caret is brought into view if it fits.
    const std::size_t earliest = std::min(firstShown_, PreviousCharacter(value_, caret_));
    firstShown_ = whole(FirstThat(earliest, caret_, [&](std::size_t from) { return fits(from, caret_); }));
    // Looks for the furthest end that still fits. The search leaves its last trial in the text, so
    // the outer call is needed to set the final stretch.
    fits(firstShown_,
         FirstThat(caret_, value_.size(), [&](std::size_t to) { return !fits(firstShown_, to + 1); }));
}

}  // namespace VEY
