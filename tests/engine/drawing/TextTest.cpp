/*
 * Checks how text is measured, wrapped, shrunk, parsed and drawn, through one text object that
 * each test reshapes. Line counts and widths come from the widget's own measurements, while
 * colours, letter shapes and pixel places are read from a built frame. The base class creates the
 * world before the text is added to it, and the camera is then put back to its defaults.
 */
#include "engine/widgets/Text.h"

#include <functional>
#include <set>

#include "DrawingTest.h"

namespace VEY {
namespace {

class TextTest : public DrawingTest {
protected:
    TextTest() { Camera::Main() = {}; }

    // Leaves the measured words in place as the current text, so a test that goes on to draw has
    // to set its own.
    float WidthOf(std::string_view words) {
        text_.SetText(words);
        return text_.PreferredWidth();
    }

    int CountLines() const {
        // Takes a line to be 1.2 times the fitted size: at size 30 a line is 36 high, and bounds
        // of 72 make two.
        return static_cast<int>(std::lround(text_.LocalBounds().Size().y / (1.2f * text_.FittedSize())));
    }

    static std::set<std::uint64_t> GlyphsDrawn() {
        std::set<std::uint64_t> stamps;
        for (const DrawList::Run& run : Frame().runs) stamps.insert(run.stamp);
        return stamps;
    }

    Text& text_ = Object::Create("Text").Add<Text>();
};

TEST_F(TextTest, WrapsAtSpacesHyphensAndLineEnds) {
    text_.style.fit = false;
    // The width just holds nine characters. Spaces at the end need no new line, a hyphen allows a
    // break after it, and a word too long for a line of its own is split, which gives "a
    // mossmossmoss" its third line.
    text_.Self().SetSize({WidthOf("moss moss"), 0});
    const std::pair<const char*, int> cases[] = {
        {"moss moss", 1}, {"moss moss   ", 1},  {"moss moss moss", 2},
        {"a\n\nb", 3},    {"moss-mossmoss", 2}, {"a mossmossmoss", 3},
    };
    for (const auto& [words, lines] : cases) {
        text_.SetText(words);
        EXPECT_EQ(CountLines(), lines) << words;
        EXPECT_FALSE(text_.Overflows()) << words;
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndStopsAtItsMinimum) {
    text_.style.size = Px(40);
    const float width = WidthOf("Brackwell");
    text_.Self().SetSize({width * 0.75f, Px(200)});
    // Three quarters of the width calls for three quarters of the size, 40 x 0.75 = 30.
    EXPECT_NEAR(text_.FittedSize(), Px(30), Px(0.6f));
    EXPECT_EQ(CountLines(), 1);
    EXPECT_FALSE(text_.Overflows());

    text_.Self().SetSize({width * 0.25f, Px(20)});
    // A quarter of the width would need size 10, but shrinking stops at 18, so the word overflows.
    // The preferred width is still that of the full size.
    EXPECT_EQ(text_.FittedSize(), Px(18));
    EXPECT_TRUE(text_.Overflows());
    EXPECT_EQ(text_.PreferredWidth(), width);
}

TEST_F(TextTest, ObeysMarkupOnlyWhenAskedTo) {
    const std::string source = "a<color=#ff0000>b</color><b>c</b> <i><color=#12>";
    text_.SetText(source);
    EXPECT_EQ(text_.GetText(), source);
    for (const Vertex& vertex : Frame().vertices) ASSERT_EQ(vertex.color, kWhite);

    text_.SetMarkup(source);
    // Tags that are understood vanish from the text; the unknown one and the one with a malformed
    // colour stay as plain letters.
    EXPECT_EQ(text_.GetText(), "abc <i><color=#12>");
    EXPECT_EQ(Frame().vertices.at(kQuadCorners).color, kRed);
    EXPECT_EQ(Frame().vertices.at(2 * kQuadCorners).color, kWhite);
}

TEST_F(TextTest, BrokenAndUnknownLettersShowAsQuestionMarks) {
    const float unknown = WidthOf("a?");
    // In turn: a byte that never occurs in UTF-8, a sequence cut short, a stray continuation byte,
    // a value above U+10FFFF, and a valid character shown as unknown. Each gives one question
    // mark, however many bytes it has.
    for (const char* words : {"a\xff", "a\xe2\x82", "a\x80", "a\xf7\xbf\xbf\xbf", "a🐸"})
        EXPECT_EQ(WidthOf(words), unknown);
    EXPECT_NE(WidthOf("aő"), unknown);
}

TEST_F(TextTest, KernsAndHasLiningFigures) {
    text_.style.font = "Vollkorn-Black";
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - Px(0.5f));
    // The hook of an f reaches past its advance, and is no reason to set it further from the letter before.
    EXPECT_LT(WidthOf("ef"), WidthOf("e") + WidthOf("f") + Px(0.5f));

    const auto inkHeight = [this](const char* letter) {
        text_.SetText(letter);
        const DrawList frame = Frame();
        return frame.vertices.at(0).position.y - frame.vertices.at(2).position.y;
    };
    EXPECT_NEAR(inkHeight("1"), inkHeight("H"), 1.5);
}

TEST_F(TextTest, IsRasterisedForTheScreenButNotForEachStepOfAPulse) {
    text_.SetText("Level 11");
    const auto atRest = GlyphsDrawn();
    for (const float scale : {0.9f, 0.97f, 1.1f}) {
        text_.Self().scale = {scale, scale};
        EXPECT_EQ(GlyphsDrawn(), atRest);
    }

    text_.Self().scale = {1, 1};
    text_.Self().SetPosition({0.123f, 0.456f});
    Camera::Main().screenSize = {1920, 1080};
    const DrawList frame = Frame();
    const Vec2 corner = frame.vertices.at(0).position;
    // At rest a glyph starts on a whole pixel and is as wide as its texture, so texels and pixels
    // match one to one.
    EXPECT_NEAR(corner.x, std::round(corner.x), 0.01);
    EXPECT_NEAR(frame.vertices.at(1).position.x - corner.x, frame.runs.at(0).texture.Width(), 0.01);
}

TEST_F(TextTest, ShowsAChangeOfColourOutlineShadowOrPlaceInTheNextFrame) {
    text_.SetText("Moss");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [this] { text_.color = kRed; }},
        {"outline", [this] { text_.outline = Px(2); }},
        {"outline colour", [this] { text_.outlineColor = kBlue; }},
        {"shadow",
         [this] {
             text_.shadow = {Px(1), -Px(1)};
         }},
        {"place",
         [this] {
             text_.Self().SetPosition({1, 0});
         }},
        {"words", [this] { text_.SetText("Fern"); }},
    };
    for (const auto& [what, change] : changes) {
        const DrawList before = Frame();
        // Two frames with no change between them must be equal, or the difference below would
        // prove nothing. The changes pile up from one case to the next.
        EXPECT_EQ(Frame(), before) << what;
        change();
        EXPECT_NE(Frame(), before) << what;
    }
}

}  // namespace
}  // namespace VEY
