#pragma once
// A text widget. The text is UTF-8 and keeps its colour markup as written: "[RRGGBB]" and
// "[RRGGBBAA]" (hex digits, any case) start a colour, "[-]" ends the last one. Any other
// bracketed text is ordinary text.
//
// PlainText() is the text without that markup; ShownText() is the raw text passed through the
// optional filter (for example one that turns spaces into no-break spaces so lines do not wrap
// there). The widget's colour is the label's base colour.
//
// The text fields (font size, minimum size, alignment, wrap, overflow) and how they lay the text
// out are in engine/ui/TextLayout.h; a label that sets none looks as labels always did.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A line or block of text with colour markup.
class Label : public Widget, public TextStyle {
    LS_COMPONENT(Label, Widget)
public:
    /// The text as authored, markup included.
    std::string text;
    /// Optional rewrite of the text before it is shown; empty: shown as is.
    std::function<std::string(const std::string&)> shownTextFilter;

    /// The text without colour markup.
    std::string PlainText() const { return StripMarkup(text); }
    /// The text as shown: through the filter when one is set.
    std::string ShownText() const;
    /// Removes "[RRGGBB]", "[RRGGBBAA]" and "[-]" from any text.
    static std::string StripMarkup(std::string_view text);
};

}  // namespace engine::ui
