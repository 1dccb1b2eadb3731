// Text laid out in a label's rectangle: shrink, wrap and ellipsis at their limits, with a font
// of fixed advance for exact limits, then with the interface's real font as the window draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

namespace {

// Every character, CJK or "…" included, is half the pixel size wide.
class FixedAdvance : public TextMeasure {
public:
    // Counts the bytes that don't have the form 10xxxxxx, which are the first bytes of UTF-8
    // characters: "…" has three bytes and counts once. Multiplying before halving keeps odd sizes
    // exact for even counts, so 10 characters at 13 px are 65 px wide and not 60.
    int Width(const std::string& text, int pixelSize) override {
        int chars = 0;
        for (unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1 : 0;
        return chars * pixelSize / 2;
    }
};

// Plain text only, so a test can compare the line breaks without regard to colour runs.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) out.push_back(line.PlainText());
    return out;
}

// With the default minimum of 0, the shrinking cases go as low as 12 px without being marked as
// below the minimum.
TextStyle Style(float fontSize, TextOverflow overflow, bool wrap, float minFontSize = 0) {
    TextStyle s;
    s.fontSize = fontSize;
    s.minFontSize = minFontSize;
    s.overflow = overflow;
    s.wrap = wrap;
    return s;
}

constexpr auto kShrink = TextOverflow::Shrink;
constexpr auto kEllipsis = TextOverflow::Ellipsis;

}  // namespace

// Shrinking looks for the largest whole pixel size that fits both ways. "abcdef" in 50 px: 17 px
// needs 51, 16 px needs 48, so 16. Three lines in a height of 60: at 16 px a line is 20 high,
// which fits exactly. With wrapping, "aa bb cc dd" in a height of 40 takes 16 px, where two lines
// of 20 fit.
TEST(TextLayout, ShrinkWrapAndEllipsisAtTheirLimits) {
    struct Case {
        const char* what;
        std::string text;
        // A default TextStyle{} selects the old look: 50 high × 0.8 gives 40 px, 100 high would
        // give 80 but is capped at 48, and 20 characters in 50 px stop at 8 px although they need
        // 80.
        TextStyle style;
        float width;
        float height;
        int pixelSize;
        // Empty text gives no lines at all, while an ellipsis that doesn't fit, 10 px in a width
        // of 5, leaves one empty line.
        std::vector<std::string> lines;
        // The text is too big even at the minimum size. It is then kept whole: ten characters at
        // 12 px need 60 of 50 px, and the layout is marked instead of cut.
        bool belowMinimum;
        // Characters were lost to an ellipsis. The dots take room themselves: "abcdef" in five
        // character widths becomes four letters and "…".
        bool truncated;
    };
    // At 20 px a character is 10 px wide and a line 25 px high.
    const std::vector<Case> cases = {
        {"an exactly fitting line keeps its size", "abcde", Style(20, kShrink, false), 50, 100, 20, {"abcde"}, false, false},
        {"one character over shrinks to the largest fitting size", "abcdef", Style(20, kShrink, false), 50, 100, 16, {"abcdef"},
         false, false},
        {"shrinks for the height too", "ab\ncd\nef", Style(20, kShrink, false), 50, 60, 16, {"ab", "cd", "ef"}, false, false},
        {"the minimum reached: laid out at the minimum, marked", "abcdefghij", Style(20, kShrink, false, 12), 50, 100, 12,
         {"abcdefghij"}, true, false},
        {"just at the minimum still fits", "abcdefghij", Style(20, kShrink, false, 10), 50, 100, 10, {"abcdefghij"}, false,
         false},
        {"wrap: an exactly fitting first line", "aa bb cc", Style(20, kShrink, true), 50, 100, 20, {"aa bb", "cc"}, false,
         false},
        {"wrap: one character over moves the word down", "aa bbb cc", Style(20, kShrink, true), 50, 100, 20,
         {"aa", "bbb", "cc"}, false, false},
        {"wrap: too many lines for the height shrink", "aa bb cc dd", Style(20, kShrink, true), 50, 40, 16, {"aa bb", "cc dd"},
         false, false},
        {"wrap: a single word longer than the width shrinks whole", "abcdefgh", Style(20, kShrink, true), 50, 100, 12,
         {"abcdefgh"}, false, false},
        {"wrap: a long word below the minimum is cut between characters", "abcdefghij", Style(20, kShrink, true, 12), 50, 100,
         12, {"abcdefgh", "ij"}, true, false},
        {"wrap: CJK without spaces breaks between characters", "一二三四五六七八", Style(20, kShrink, true), 50, 100, 20,
         {"一二三四五", "六七八"}, false, false},
        {"wrap: CJK closing punctuation never starts a line", "一二三四五，六", Style(20, kShrink, true), 50, 100, 20,
         {"一二三四", "五，六"}, false, false},
        {"empty text has no lines", "", Style(20, kShrink, true), 50, 100, 20, {}, false, false},
        {"ellipsis: an exactly fitting line is not cut", "abcde", Style(20, kEllipsis, false), 50, 100, 20, {"abcde"}, false,
         false},
        {"ellipsis: one character over is cut", "abcdef", Style(20, kEllipsis, false), 50, 100, 20, {"abcd…"}, false, true},
        {"ellipsis: lines beyond the height are dropped", "aa bb cc dd", Style(20, kEllipsis, true), 50, 30, 20, {"aa b…"},
         false, true},
        {"ellipsis: a single word longer than the width is cut", "abcdefghijkl", Style(20, kEllipsis, true), 50, 50, 20,
         {"abcde", "fghi…"}, false, true},
        {"ellipsis: CJK without spaces", "一二三四五六七八", Style(20, kEllipsis, false), 50, 100, 20, {"一二三四…"}, false,
         true},
        {"ellipsis: not even the dots fit", "abc", Style(20, kEllipsis, false), 5, 100, 20, {""}, false, true},
        {"ellipsis: empty text", "", Style(20, kEllipsis, false), 50, 100, 20, {}, false, false},
        {"the old look: the height shared by the lines, times 0.8", "Play", TextStyle{}, 200, 50, 40, {"Play"}, false, false},
        {"the old look: at most 48 px", "Play", TextStyle{}, 200, 100, 48, {"Play"}, false, false},
        {"the old look: shrinks to the widest line", "abcdefghij", TextStyle{}, 100, 50, 20, {"abcdefghij"}, false, false},
        {"the old look: 8 px at the least", "abcdefghijklmnopqrst", TextStyle{}, 50, 50, 8, {"abcdefghijklmnopqrst"}, true,
         false},
        {"markup is not measured", "[FF0000]abc[-]de", Style(20, kShrink, false), 50, 100, 20, {"abcde"}, false, false},
    };
    FixedAdvance measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = LayoutText(c.text, c.style, c.width, c.height, 1, measure);
        EXPECT_EQ(layout.pixelSize, c.pixelSize);
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_EQ(layout.belowMinimum, c.belowMinimum);
        EXPECT_EQ(layout.truncated, c.truncated);
        EXPECT_EQ(layout.Fits(), !c.belowMinimum && !c.truncated);
        // The stored width has to belong to the final size and to the text after cutting, dots
        // included and markup left out.
        for (const TextLine& line : layout.lines) EXPECT_EQ(line.width, measure.Width(line.PlainText(), layout.pixelSize));
    }
}

// Font size and minimum are in units and get multiplied by the pixels per unit, while the box is
// given in pixels.
TEST(TextLayout, SizesInUnitsFollowThePixelsPerUnit) {
    FixedAdvance measure;
    TextStyle style = Style(30, kShrink, false, 20);
    // 30 units: 20 px at 1280 × 720 (0.667 px per unit), 30 px at 2400 × 1080.
    EXPECT_EQ(LayoutText("ab", style, 400, 200, 2.0f / 3.0f, measure).pixelSize, 20);
    // At one pixel per unit the size is used as it is; the box is wide enough here that nothing
    // shrinks.
    EXPECT_EQ(LayoutText("ab", style, 400, 200, 1, measure).pixelSize, 30);
    // The same label needs the same share of its width at every window size.
    const TextLayout small = LayoutText("abcdefghij", style, 100.0f * 2 / 3, 100, 2.0f / 3.0f, measure);
    const TextLayout large = LayoutText("abcdefghij", style, 100, 100, 1, measure);
    // The minimum of 20 units is 13.33 px at this scale, so the 13 px chosen must still count as
    // reaching it.
    EXPECT_FALSE(small.belowMinimum);
    EXPECT_FALSE(large.belowMinimum);
    // The box is 66.67 px wide: ten characters need 65 at 13 px and 70 at 14 px.
    EXPECT_EQ(small.pixelSize, 13);
    // 100 px hold ten characters at exactly 20 px, which is also the minimum.
    EXPECT_EQ(large.pixelSize, 20);
}

// In a box of 50, "abc" is 30 px wide and "a" is 10. Centred they start at (50 - 30) / 2 = 10 and
// (50 - 10) / 2 = 20, and right-aligned at 20 and 40, so every line is placed by its own width.
TEST(TextLayout, AlignmentPlacesEachLine) {
    struct Case {
        TextAlignment alignment;
        std::vector<float> x;
    };
    const std::vector<Case> cases = {
        {TextAlignment::Left, {0, 0}}, {TextAlignment::Center, {10, 20}}, {TextAlignment::Right, {20, 40}}};
    FixedAdvance measure;
    for (const Case& c : cases) {
        TextStyle style = Style(20, kShrink, false);
        style.alignment = c.alignment;
        const TextLayout layout = LayoutText("abc\na", style, 50, 100, 1, measure);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].x, c.x[0]);
        EXPECT_EQ(layout.lines[1].x, c.x[1]);
    }
}

// The colour opens in the middle of the first line and closes in the middle of the second, so the
// break falls inside it. The tags take no width: "aa bb" fills the 50 px exactly.
TEST(TextLayout, WrappedLinesKeepTheirColours) {
    FixedAdvance measure;
    const TextLayout layout = LayoutText("aa [FF0000]bb cc[-] dd", Style(20, kShrink, true), 50, 100, 1, measure);
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"aa bb", "cc dd"}));
    // The runs are "aa " and "bb"; the space at which the line was broken belongs to neither line.
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_FALSE(layout.lines[0].runs[0].colored);
    EXPECT_EQ(layout.lines[0].runs[1].text, "bb");
    EXPECT_TRUE(layout.lines[0].runs[1].colored);
    EXPECT_EQ(layout.lines[0].runs[1].color, Color(1, 0, 0, 1));
    ASSERT_EQ(layout.lines[1].runs.size(), 2u);
    // The colour has to be taken up again here, although its opening tag was on the line before.
    EXPECT_EQ(layout.lines[1].runs[0].text, "cc");
    EXPECT_TRUE(layout.lines[1].runs[0].colored);
    // The space comes after the closing tag, so it belongs to the uncoloured run.
    EXPECT_EQ(layout.lines[1].runs[1].text, " dd");
    EXPECT_FALSE(layout.lines[1].runs[1].colored);
}

// The window's own font, opened headless: what a layout check measures is what is drawn.
TEST(TextLayout, TheRealFontMeasuresHeadless) {
    text::Font& font = text::Font::Shared();
    // Stops the test at once, since the measurements below mean nothing without a font.
    ASSERT_TRUE(font.Ok()) << font.Error();
    // Other fonts measure Latin wider and draw Chinese as boxes: a check must not pass on them.
    EXPECT_EQ(font.Path(), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    EXPECT_EQ(font.Path(), text::FontFile());
    // "…" is among the glyphs because the ellipsis layout draws it. The cast prints the code of a
    // missing character as a number.
    for (const char32_t c : {U'体', U'力', U'A', U'…'}) EXPECT_TRUE(font.HasGlyph(c)) << static_cast<unsigned>(c);

    const int px = 42;
    const int width = font.Width("Daily sign-in", px);
    // A loose range and not an exact width; the cases below work from the measured width itself.
    EXPECT_GT(width, 200);
    EXPECT_LT(width, 260);
    struct Case {
        const char* what;
        std::string text;
        TextOverflow overflow;
        bool wrap;
        float width;
        int pixelSize;
        std::vector<std::string> lines;
    };
    // The first four of the eight characters in the CJK case, so a box this wide must break
    // exactly in the middle.
    const int cjkHalf = font.Width("每日签到", px);
    const std::vector<Case> cases = {
        {"exactly its measured width fits", "Daily sign-in", kShrink, false, static_cast<float>(width), px, {"Daily sign-in"}},
        {"a pixel less shrinks", "Daily sign-in", kShrink, false, static_cast<float>(width - 1), px - 1, {"Daily sign-in"}},
        {"wraps at the space", "Daily sign-in", kShrink, true, static_cast<float>(width - 1), px, {"Daily", "sign-in"}},
        {"CJK wraps between characters", "每日签到奖励领取", kShrink, true, static_cast<float>(cjkHalf), px,
         {"每日签到", "奖励领取"}},
    };
    // The height of 500 leaves ample room, so the width alone decides size and breaks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStyle style = Style(px, c.overflow, c.wrap);
        const TextLayout layout = LayoutText(c.text, style, c.width, 500, 1, font);
        EXPECT_EQ(layout.pixelSize, c.pixelSize);
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_LE(static_cast<float>(layout.Width()), c.width);
    }
    // The same box, one pixel too narrow, that made the shrinking case drop a size: here the size
    // stays and the end of the text goes.
    const TextLayout cut = LayoutText("Daily sign-in", Style(px, kEllipsis, false), static_cast<float>(width - 1), 500, 1, font);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.pixelSize, px);
    // Just the tail may be lost; making room for the dots must not cost more than "-in".
    EXPECT_TRUE(cut.lines[0].PlainText().starts_with("Daily sign"));
    EXPECT_TRUE(cut.lines[0].PlainText().ends_with("…"));
    EXPECT_LE(cut.lines[0].width, width - 1);
}

}  // namespace engine::ui
