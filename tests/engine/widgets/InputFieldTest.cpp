/*
 * Drives a text field through the same input events that a player causes and checks both its value
 * and the text it shows. A test builds the field with Make, gives it the focus with Tap, and then
 * sends text and keys, which count only while the focus lasts.
 */
#include "engine/StageTest.h"

namespace VEY {
namespace {

using Kind = InputEvent::Kind;

class InputFieldTest : public StageTest {
protected:
    InputField& Make(std::string_view attributes) {
        return Build(
                   fmt::format(R"(<HitBox size="3 1"/><InputField placeholder="Hint" {}/><Object name="Hint"/>
                                    <Object name="Text" size="3 1"><Text align="left"/></Object>)",
                               attributes))
            .Require<InputField>();
    }
    void Tap(Vec2 world) {
        for (const Kind kind : {Kind::MouseDown, Kind::MouseUp})
            Send({kind, Camera::Main().WorldToScreen(world)});
    }
    void Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
    void Press(Key key) { Send({.kind = Kind::KeyRepeat, .key = key}); }
};

TEST_F(InputFieldTest, EditsWholeCharactersWhileItHasTheFocus) {
    InputField& field = Make("limit='4'");
    Type("no");
    EXPECT_TRUE(field.Child("Hint").IsActive());

    Tap({});
    // The limit counts characters, not bytes: the line break is dropped, four characters fit, and
    // the c is refused.
    Type("aé\n€bc");
    EXPECT_EQ(field.Value(), "aé€b");
    EXPECT_FALSE(field.Child("Hint").IsActive());
    // From "aé€b" with the caret at the end, Left and Backspace remove the €, Backspace at Home
    // does nothing, and Right and Delete remove the é. That leaves "ab" with the caret after the
    // a.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
        Press(key);
    Type("ß");
    EXPECT_EQ(field.Child<Text>("Text").GetText(), "aßb");

    // The box is 3 wide around the origin, so this tap misses it and takes the focus away.
    Tap({5, 0});
    Type("x");
    EXPECT_EQ(field.Value(), "aßb");
}

TEST_F(InputFieldTest, ReturnBreaksALineOnlyWhereThereMayBeSeveral) {
    for (const bool multiLine : {false, true}) {
        InputField& field = Make(fmt::format("multiLine='{}'", multiLine));
        Tap({});
        Press(Key::Return);
        Type("<b>");
        // On a single line Return ends the editing, so the text typed after it is lost. The tag
        // must show as plain characters.
        EXPECT_EQ(field.Child<Text>("Text").GetText(), multiLine ? "\n<b>" : "");
    }
}

TEST_F(InputFieldTest, ALongValueScrollsWithTheCaretAndStaysInItsBox) {
    for (const bool multiLine : {false, true}) {
        InputField& field = Make(fmt::format("multiLine='{}'", multiLine));
        const Text& text = field.Child<Text>("Text");
        Tap({});
        Type("first");
        for (int i = 0; i < 30; ++i) Type(" émé");
        Type(" last");
        EXPECT_THAT(text.GetText(), testing::EndsWith("émé last"));
        EXPECT_FALSE(text.Overflows());
        Press(Key::Home);
        EXPECT_THAT(text.GetText(), testing::StartsWith("first émé"));
        EXPECT_FALSE(text.Overflows());
    }
}

}  // namespace
}  // namespace VEY
