#pragma once
// How a text is laid out in a rectangle of the screen: its lines, their pixel size and widths.
// The renderer draws this layout and a headless check reads it, so both see the same text.
//
// Rules (sizes in interface units, turned into pixels by the caller's pixels per unit):
// - Lines break at "\n"; with `wrap` also within the width: after spaces, and between two
//   characters where either is CJK (not before closing punctuation such as "，" or "。").
//   Spaces where a line wraps are dropped.
// - The starting size is `fontSize`; 0 keeps the old automatic size: the rectangle's height
//   shared by the lines ("\n" only) times 0.8, between 8 and 48 px. Lines are 1.25 times the size.
// - Shrink: the largest size, down to `minFontSize` (0: 8 px), at which every line fits the
//   width and the lines fit the height, words kept whole. When even the minimum does not fit,
//   the text is laid out at the minimum (a wrapped word longer than the width is then cut
//   between characters) and `belowMinimum` is set.
// - Ellipsis: the starting size is kept. A wrapped word longer than the width is cut between
//   characters; lines beyond the height are dropped, and a line that is too wide or is the last
//   one kept ends in "…", characters removed until it fits. `truncated` is then set.
// - A rectangle with no width (or no height) sets no limit that way.
// - Empty text has no lines. Alignment places each line: left, centred or right.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

class Label;
class Widget;

/// Where the lines of a label sit across its width.
enum class TextAlignment { Left, Center, Right };
/// What a label does with a text that does not fit.
enum class TextOverflow { Shrink, Ellipsis };

/// The text fields of a label (see the rules above); the defaults are the old look.
struct TextStyle {
    /// Font size in interface units; 0: from the label's height.
    float fontSize = 0;
    /// Smallest size a shrinking text may take, in interface units; 0: 8 px.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    /// Breaks lines within the width as well as at "\n".
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Shrink;
};

/// Width of a text in pixels at a pixel size: the font's own metrics.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// Width in pixels of one line of plain UTF-8 text; 0 for empty text.
    virtual int Width(const std::string& text, int pixelSize) = 0;
};

/// A run of one colour within a line.
struct TextRun {
    std::string text;
    /// False: the label's own colour.
    bool colored = false;
    Color color;
};

/// One laid-out line.
struct TextLine {
    std::vector<TextRun> runs;
    /// Sum of the runs' widths, in pixels.
    int width = 0;
    /// Left edge of the line from the rectangle's left edge, in pixels.
    float x = 0;
    /// The line's text without colours.
    std::string PlainText() const;
};

/// A text laid out in a rectangle.
struct TextLayout {
    int pixelSize = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
    /// Shrink: even the minimum size does not fit.
    bool belowMinimum = false;
    /// Ellipsis: the text was cut.
    bool truncated = false;

    bool Fits() const { return !belowMinimum && !truncated; }
    /// Height of the lines in pixels.
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
    /// The widest line in pixels.
    int Width() const;
};

/// Screen pixels per unit of a widget's own size (its scale included), for a widget whose
/// rectangle is drawn `screenHeight` pixels high: how font sizes and slice borders become pixels.
float PixelsPerUnit(const Widget& widget, float screenHeight);

/// Lays a text with colour markup out in a rectangle of `width` × `height` pixels.
TextLayout LayoutText(std::string_view markup, const TextStyle& style, float width, float height,
                      float pixelsPerUnit, TextMeasure& measure);
/// Lays a label's shown text out with its own style.
TextLayout LayoutLabel(const Label& label, float width, float height, float pixelsPerUnit, TextMeasure& measure);

}  // namespace engine::ui
