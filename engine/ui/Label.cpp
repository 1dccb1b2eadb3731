/*
 * Derives two forms of a label's text: rewritten by the filter for display, or stripped of colour
 * markup. StripMarkup scans from left to right, asks ColorTagLength at a '[' whether a colour tag
 * starts there, and copies whatever is not markup unchanged.
 */
#include "engine/ui/Label.h"

#include <cctype>

#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(TextAlignment, Left, Center, Right)
LS_ENUM(TextOverflow, Shrink, Ellipsis)

LS_REGISTER_COMPONENT(Label, "engine.ui.Label") {
    t.Field("text", &Label::text);
    // Label does not declare these fields itself, so &Label::fontSize is typed as a pointer to a
    // member of a base; the value type is spelled out rather than deduced.
    t.Field<float>("fontSize", &Label::fontSize);
    t.Field<float>("minFontSize", &Label::minFontSize);
    t.Field<TextAlignment>("alignment", &Label::alignment);
    t.Field<bool>("wrap", &Label::wrap);
    t.Field<TextOverflow>("overflow", &Label::overflow);
}

namespace {

// Length of a colour tag "[" + `digits` hex digits + "]" at `pos`, or 0.
std::size_t ColorTagLength(std::string_view s, std::size_t pos, std::size_t digits) {
    // The length test comes first and keeps the reads below inside the text: six digits at pos 0
    // need 8 characters, with ']' at index 7.
    if (pos + digits + 2 > s.size() || s[pos + digits + 1] != ']') return 0;
    for (std::size_t i = pos + 1; i <= pos + digits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return 0;
    return digits + 2;
}

}  // namespace

std::string Label::ShownText() const { return shownTextFilter ? shownTextFilter(text) : text; }

std::string Label::StripMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[') {
            std::size_t skip = 0;
            if (s.substr(i, 3) == "[-]")
                skip = 3;
            else if (std::size_t n = ColorTagLength(s, i, 6))
                skip = n;
            else if (std::size_t m = ColorTagLength(s, i, 8))
                skip = m;
            // An unmatched '[' falls through and is copied as one character, so scanning resumes
            // right after it: "[[-]" gives "[".
            if (skip) {
                i += skip;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

}  // namespace engine::ui
