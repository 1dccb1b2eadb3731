/*
 * Edits a UTF-8 string under a code point limit and mirrors it in a label. SetText, Append and
 * Backspace each build a whole candidate string and hand it to Changed, which compares, stores,
 * updates the label and raises onChange in that order, so handlers find text and label in step.
 * Awake bypasses Changed, so cutting loaded text raises no event.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(InputField, "engine.ui.InputField") {
    t.Field("text", &InputField::text);
    t.Field("charLimit", &InputField::charLimit);
    t.Field("label", &InputField::label);
}

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; the mask keeps just the top two bits.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t InputField::CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string InputField::TruncateCodePoints(std::string_view s, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // The cut falls on the first byte of the code point after the last one kept, so no
        // character is split: "aéb" with limit 2 is cut at byte 3, after both bytes of "é".
        if (seen == limit) return std::string(s.substr(0, i));
        ++seen;
    }
    return std::string(s);
}

std::string InputField::Limited(std::string_view s) const {
    return charLimit > 0 ? TruncateCodePoints(s, static_cast<std::size_t>(charLimit)) : std::string(s);
}

void InputField::SetText(std::string value) { Changed(Limited(value)); }

void InputField::Append(std::string_view typed) {
    std::string next = text;
    bool submit = false;
    for (const char c : typed) {
        // The first line break ends the input and what follows it is dropped: "ab\ncd" adds "ab"
        // and submits.
        if (c == '\n' || c == '\r') {
            submit = true;
            break;
        }
        next += c;
    }
    // Stored before submitting, so onSubmit carries the characters just typed.
    Changed(Limited(next));
    if (submit) Submit();
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Steps back from the last byte to the lead byte of its code point; the bound on end stops the
    // walk if the text holds nothing but continuation bytes.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    Changed(text.substr(0, end));
}

void InputField::Submit() {
    const std::string submitted = text;  // a handler may clear the field
    onSubmit.Raise(submitted);
}

void InputField::Awake() {
    text = Limited(text);
    if (Widget* w = GetComponent<Widget>()) w->clickArea = true;
    UpdateLabel();
}

void InputField::Changed(std::string value) {
    if (value == text) return;
    text = std::move(value);
    UpdateLabel();
    const std::string changed = text;  // a handler may set the text again
    onChange.Raise(changed);
}

void InputField::UpdateLabel() const {
    if (Label* l = label.Get()) l->text = text;
}

}  // namespace engine::ui
