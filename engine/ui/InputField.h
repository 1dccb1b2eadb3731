#pragma once
// A single-line text field.
//
// Rules:
// - `charLimit` counts UTF-8 code points (0: no limit); text beyond it is cut at a code point
//   boundary, whether it came from SetText, typing or data (cut when the field wakes).
// - SetText, Append and Backspace raise onChange once per real change; a direct write of
//   `text` does not. Submit() raises onSubmit with the text; typing a line break submits
//   instead of inserting it.
// - The optional label shows the text and is updated on every change.
// - The Widget on the field's object becomes its click area when it wakes.
// Defaults: empty, no limit.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine::ui {

class Label;

/// A text field the player types into.
class InputField : public Behaviour {
    LS_COMPONENT(InputField, Behaviour)
public:
    /// The text; change it with SetText() so listeners and the label follow.
    std::string text;
    /// Most code points the text may hold; 0: no limit.
    int charLimit = 0;
    /// Optional label that shows the text.
    Handle<Label> label;
    /// Raised with the new text on each real change.
    Event<const std::string&> onChange;
    /// Raised with the text when it is submitted.
    Event<const std::string&> onSubmit;

    /// Replaces the text (cut to the limit).
    void SetText(std::string value);
    /// Types `typed` at the end, up to the limit; a line break submits.
    void Append(std::string_view typed);
    /// Removes the last code point.
    void Backspace();
    /// Raises onSubmit with the current text.
    void Submit();

    /// Number of UTF-8 code points in `s` (continuation bytes are not counted).
    static std::size_t CodePointCount(std::string_view s);
    /// `s` cut after `limit` code points.
    static std::string TruncateCodePoints(std::string_view s, std::size_t limit);

protected:
    void Awake() override;

private:
    std::string Limited(std::string_view s) const;
    void Changed(std::string value);
    void UpdateLabel() const;
};

}  // namespace engine::ui
