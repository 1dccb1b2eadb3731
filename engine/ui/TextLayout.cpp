/*
 * Turns marked-up text into measured, coloured lines at a chosen pixel size. Parse() splits the
 * markup into paragraphs of glyphs that refer to a shared palette by index, and Layouter wraps and
 * measures them through the caller's TextMeasure. LayoutText() picks the size, either shrinking
 * the text or shortening it with an ellipsis, and then emits the runs of each line with its x
 * offset. The palette has to be filled before lines are built, because runs look up their colours
 * there.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {

constexpr int kAutoMinPixels = 8;
constexpr float kAutoMaxPixels = 48;
constexpr float kLineSpacing = 1.25f;
const char* const kEllipsis = "\xE2\x80\xA6";  // "…"

// One character (a UTF-8 sequence) and its colour: -1 is the label's own.
struct Glyph {
    // The original bytes are kept to rebuild the text; the decoded code serves the line-breaking
    // rules.
    std::string utf8;
    char32_t code = 0;
    int color = -1;
};

using Glyphs = std::vector<Glyph>;

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of a colour tag "[" + `digits` hex digits + "]" at `pos`, or 0.
std::size_t ColorTag(std::string_view s, std::size_t pos, std::size_t digits) {
    // The length is tested first, so the look at the closing bracket stays inside the text.
    if (pos + digits + 2 > s.size() || s[pos + digits + 1] != ']') return 0;
    for (std::size_t k = pos + 1; k <= pos + digits; ++k)
        if (Hex(s[k]) < 0) return 0;
    return digits + 2;
}

// Reads the length from the lead byte's top bits: 0xE2 >> 4 is 0xE, so 3 bytes. A byte that fits
// no pattern counts as 1, which keeps Parse() moving.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Joins the payload bits: E2 80 A6 gives 0x2000 | 0 | 0x26 = 0x2026. The sequence must not be
// empty, as the default case reads its first byte.
char32_t Decode(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Paragraphs ("\n") of coloured characters; `palette` gets the colours the markup names.
std::vector<Glyphs> Parse(std::string_view text, std::vector<Color>& palette) {
    // Starting with one paragraph keeps back() valid and gives empty text a paragraph too; a
    // trailing newline adds an empty one.
    std::vector<Glyphs> paragraphs(1);
    // Palette indices of the open colour tags, innermost last. "[-]" returns to the enclosing
    // colour, and a newline closes nothing, so a colour can span paragraphs.
    std::vector<int> stack;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            paragraphs.emplace_back();
            ++i;
            continue;
        }
        if (text[i] == '[') {
            if (text.substr(i, 3) == "[-]") {
                // A "[-]" with no open tag is still swallowed, without effect.
                if (!stack.empty()) stack.pop_back();
                i += 3;
                continue;
            }
            std::size_t n = ColorTag(text, i, 6);
            // The two forms cannot be confused, since each needs its closing bracket right after
            // its own number of digits.
            if (n == 0) n = ColorTag(text, i, 8);
            if (n != 0) {
                // Two hex digits become a fraction: "80" is 8 * 16 + 0 = 128, and 128 / 255 is
                // about 0.502.
                auto byte = [&](std::size_t at) { return static_cast<float>(Hex(text[at]) * 16 + Hex(text[at + 1])) / 255.0f; };
                palette.push_back(Color(byte(i + 1), byte(i + 3), byte(i + 5), n == 10 ? byte(i + 7) : 1.0f));
                stack.push_back(static_cast<int>(palette.size()) - 1);
                i += n;
                continue;
            }
        }
        // A bracket that forms no valid tag also arrives here and is kept as text. A sequence cut
        // short by the end of the text is limited to the bytes left.
        const std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view seq = text.substr(i, len);
        paragraphs.back().push_back({std::string(seq), Decode(seq), stack.empty() ? -1 : stack.back()});
        i += len;
    }
    return paragraphs;
}

bool IsSpace(const Glyph& g) { return g.code == ' ' || g.code == '\t' || g.code == 0x3000; }

// Scripts written without spaces: a line may break between any two of their characters.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that never starts a line.
bool ClosesLine(char32_t c) {
    static const char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09,
                                        0x300D, 0x300F, 0x3011, 0x300B, 0x2026, ',', '.', '!', '?', ':', ';', ')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// May a line end before glyph `i` of `g` (and after `i - 1`)?
bool BreakBefore(const Glyphs& g, std::size_t i) {
    if (i >= g.size()) return true;
    if (i == 0) return false;
    // A space allows a break on both sides; Wrap() removes the spaces around the cut.
    if (IsSpace(g[i]) || IsSpace(g[i - 1])) return true;
    // One wide neighbour is enough, so a line may also break between a Latin letter and an
    // ideograph, but not in front of closing punctuation.
    return (IsWide(g[i - 1].code) || IsWide(g[i].code)) && !ClosesLine(g[i].code);
}

Glyphs TrimTrailingSpaces(Glyphs g) {
    while (!g.empty() && IsSpace(g.back())) g.pop_back();
    return g;
}

class Layouter {
public:
    Layouter(const std::vector<Color>& palette, TextMeasure& measure) : palette_(palette), measure_(measure) {}

    std::vector<TextRun> Runs(const Glyphs& g) const {
        std::vector<TextRun> runs;
        // No glyph has colour -2 (-1 is the label's own), so the first glyph opens a run and
        // runs.back() is valid below.
        int current = -2;
        for (const Glyph& glyph : g) {
            if (glyph.color != current) {
                current = glyph.color;
                runs.push_back({"", current >= 0, current >= 0 ? palette_[static_cast<std::size_t>(current)] : Color()});
            }
            runs.back().text += glyph.utf8;
        }
        return runs;
    }

    // Drawn width: the runs side by side, as the renderer draws them.
    int Width(const Glyphs& g, int px) const {
        int width = 0;
        for (const TextRun& run : Runs(g)) width += measure_.Width(run.text, px);
        return width;
    }

    // Greedy lines of one paragraph within `maxWidth`.
    std::vector<Glyphs> Wrap(const Glyphs& g, int px, float maxWidth, bool cutLongWords) const {
        std::vector<Glyphs> lines;
        std::size_t start = 0;
        while (start < g.size()) {
            std::size_t fitEnd = start;     // longest prefix that fits
            std::size_t breakEnd = start;   // longest prefix that fits and ends at a break
            for (std::size_t i = start + 1; i <= g.size(); ++i) {
                // Trailing spaces are left out of the measurement, so a space past the edge does
                // not push the word before it onto the next line.
                const Glyphs line = TrimTrailingSpaces(Glyphs(g.begin() + static_cast<long>(start), g.begin() + static_cast<long>(i)));
                if (!line.empty() && static_cast<float>(Width(line, px)) > maxWidth) break;
                fitEnd = i;
                if (BreakBefore(g, i)) breakEnd = i;
            }
            std::size_t cut = breakEnd;
            if (fitEnd == g.size()) {
                cut = fitEnd;
            } else if (cut == start) {
                if (cutLongWords) {
                    // Takes at least one glyph; with a width narrower than one character the loop
                    // would otherwise make no progress.
                    cut = std::max(fitEnd, start + 1);
                } else {
                    // The word does not fit whole: it overflows its line.
                    cut = start + 1;
                    while (!BreakBefore(g, cut)) ++cut;
                }
            }
            lines.push_back(TrimTrailingSpaces(Glyphs(g.begin() + static_cast<long>(start), g.begin() + static_cast<long>(cut))));
            // The next line begins after the spaces that follow the cut.
            start = cut;
            while (start < g.size() && IsSpace(g[start])) ++start;
        }
        // An empty paragraph still yields one empty line, so blank lines keep their height.
        if (lines.empty()) lines.emplace_back();
        return lines;
    }

    std::vector<Glyphs> Lines(const std::vector<Glyphs>& paragraphs, int px, float maxWidth, bool wrap, bool cutLongWords) const {
        // Without wrapping or a positive width, each paragraph stays a single line.
        if (!wrap || maxWidth <= 0) return paragraphs;
        std::vector<Glyphs> lines;
        for (const Glyphs& p : paragraphs)
            for (Glyphs& line : Wrap(p, px, maxWidth, cutLongWords)) lines.push_back(std::move(line));
        return lines;
    }

    bool FitsAt(const std::vector<Glyphs>& lines, int px, float width, float height) const {
        // Three lines at 16 pixels need 3 * 16 * 1.25 = 60. The 0.01 absorbs rounding, and a
        // height or width of 0 or less sets no limit.
        if (height > 0 && static_cast<float>(lines.size()) * static_cast<float>(px) * kLineSpacing > height + 0.01f) return false;
        if (width <= 0) return true;
        return std::all_of(lines.begin(), lines.end(), [&](const Glyphs& l) { return static_cast<float>(Width(l, px)) <= width; });
    }

    // The line with characters removed from its end until it and "…" fit `width`.
    Glyphs WithEllipsis(Glyphs g, int px, float width) const {
        // Taken before anything is removed, so the ellipsis has the colour in which the full line
        // ended.
        const int color = g.empty() ? -1 : g.back().color;
        const Glyph dots{kEllipsis, 0x2026, color};
        // Each round drops one more glyph and the spaces thus exposed. If even the bare ellipsis
        // is too wide, the result is an empty line.
        for (;;) {
            g = TrimTrailingSpaces(std::move(g));
            Glyphs shown = g;
            shown.push_back(dots);
            if (width <= 0 || static_cast<float>(Width(shown, px)) <= width) return shown;
            if (g.empty()) return {};
            g.pop_back();
        }
    }

private:
    // Held by reference, so the palette and the measure must outlive the layouter.
    const std::vector<Color>& palette_;
    TextMeasure& measure_;
};

int ToPixels(float units, float pixelsPerUnit) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); }

}  // namespace

std::string TextLine::PlainText() const {
    std::string out;
    for (const TextRun& run : runs) out += run.text;
    return out;
}

int TextLayout::Width() const {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextLayout LayoutText(std::string_view markup, const TextStyle& style, float width, float height, float pixelsPerUnit,
                      TextMeasure& measure) {
    TextLayout out;
    std::vector<Color> palette;
    const std::vector<Glyphs> paragraphs = Parse(markup, palette);
    const Layouter layouter(palette, measure);

    int start = 0;
    int minimum = kAutoMinPixels;
    if (style.fontSize > 0) {
        start = ToPixels(style.fontSize, pixelsPerUnit);
    } else {
        // The automatic size is 80% of each paragraph's share of the height: height 100 with two
        // paragraphs gives 40.
        const float share = height > 0 ? height / static_cast<float>(paragraphs.size()) * 0.8f : kAutoMaxPixels;
        start = static_cast<int>(std::clamp(share, static_cast<float>(kAutoMinPixels), kAutoMaxPixels));
    }
    if (style.minFontSize > 0) minimum = ToPixels(style.minFontSize, pixelsPerUnit);
    // A minimum above the start size is lowered to it, so shrinking never enlarges the text.
    minimum = std::min(minimum, start);

    int px = start;
    std::vector<Glyphs> lines;
    if (style.overflow == TextOverflow::Shrink) {
        // Long words are left whole here, so one that is too wide fails FitsAt() and leads to a
        // smaller size instead of being cut.
        lines = layouter.Lines(paragraphs, px, width, style.wrap, false);
        if (!layouter.FitsAt(lines, px, width, height)) {
            // The largest size that fits, between the minimum and the start.
            int lo = minimum;
            // The start size has just failed, so the search begins one below it.
            int hi = start - 1;
            int found = 0;
            while (lo <= hi) {
                // With a minimum of 8 and a start of 20, 13 is tried first; if it fits, the search
                // goes on in 14 to 19 with 16. This relies on smaller sizes fitting whenever a
                // larger one does. Lines are wrapped anew for each size, as the breaks move with
                // it.
                const int mid = (lo + hi) / 2;
                if (layouter.FitsAt(layouter.Lines(paragraphs, mid, width, style.wrap, false), mid, width, height)) {
                    found = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            if (found > 0) {
                px = found;
                lines = layouter.Lines(paragraphs, px, width, style.wrap, false);
            } else {
                // Not even the minimum fits, so long words may now be cut; the lines can still
                // exceed the height, which belowMinimum signals to the caller.
                px = minimum;
                lines = layouter.Lines(paragraphs, px, width, style.wrap, true);
                out.belowMinimum = true;
            }
        }
    } else {
        lines = layouter.Lines(paragraphs, px, width, style.wrap, true);
        const float lineHeight = static_cast<float>(px) * kLineSpacing;
        std::size_t keep = lines.size();
        // Height 50 at 16 pixels holds 50.01 / 20 = 2 lines. At least one line is kept, however
        // low the box.
        if (height > 0) keep = std::max<std::size_t>(1, static_cast<std::size_t>((height + 0.01f) / lineHeight));
        if (keep < lines.size()) {
            lines.resize(keep);
            lines.back() = layouter.WithEllipsis(std::move(lines.back()), px, width);
            out.truncated = true;
        }
        // Catches lines that are still too wide, such as unwrapped ones. The line shortened above
        // already fits or is empty, so it does not get a second ellipsis.
        for (Glyphs& line : lines)
            if (width > 0 && static_cast<float>(layouter.Width(line, px)) > width) {
                line = layouter.WithEllipsis(std::move(line), px, width);
                out.truncated = true;
            }
    }

    out.pixelSize = px;
    out.lineHeight = static_cast<float>(px) * kLineSpacing;
    const bool empty = std::all_of(paragraphs.begin(), paragraphs.end(), [](const Glyphs& p) { return p.empty(); });
    // The size and line height are already set, so empty text still reports them, with no lines.
    if (empty) return out;
    for (const Glyphs& g : lines) {
        TextLine line;
        line.runs = layouter.Runs(g);
        line.width = layouter.Width(g, px);
        // A line of 40 in a width of 100 leaves 60: x is 30 when centred and 60 at the right. An
        // overflowing line makes this negative and sticks out to the left unless left-aligned.
        const float room = width - static_cast<float>(line.width);
        switch (style.alignment) {
            case TextAlignment::Left: line.x = 0; break;
            case TextAlignment::Center: line.x = room * 0.5f; break;
            case TextAlignment::Right: line.x = room; break;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

float PixelsPerUnit(const Widget& widget, float screenHeight) {
    const float worldHeight = widget.WorldRect().height;
    if (worldHeight <= 0) return 1;
    const GameObject* object = widget.GetGameObject();
    // Converts from pixels per world unit to pixels per local unit: 60 pixels over a world height
    // of 40 is 1.5, and a scale of 2 makes it 3.
    const float scale = object ? object->GetTransform()->GetLossyScale().y : 1;
    return screenHeight / worldHeight * scale;
}

TextLayout LayoutLabel(const Label& label, float width, float height, float pixelsPerUnit, TextMeasure& measure) {
    // The label itself serves as the style argument.
    return LayoutText(label.ShownText(), label, width, height, pixelsPerUnit, measure);
}

}  // namespace engine::ui
