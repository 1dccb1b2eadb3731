#pragma once
// A drop-down choice among text items. Headless, so there is no open list to click through:
// the selection is made with SetValue or Select.
//
// Rules:
// - The value is the selected item's text. SetValue accepts any text (Index() is then -1);
//   Select(i) with i out of range warns and keeps the value.
// - onChange is raised once per real change; a direct write of `value` does not raise it.
// - The optional label shows the value and is updated on every change and when the list wakes
//   with a value.
// - The Widget on the list's object becomes its click area when it wakes.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine::ui {

class Label;

/// A choice of one item among several.
class PopupList : public Behaviour {
    LS_COMPONENT(PopupList, Behaviour)
public:
    /// The items in display order.
    std::vector<std::string> items;
    /// The selected item's text; change it with SetValue().
    std::string value;
    /// Optional label that shows the value.
    Handle<Label> label;
    /// Raised with the new value on each real change.
    Event<const std::string&> onChange;

    /// Selects by text.
    void SetValue(std::string v);
    /// Selects the item at `index`; out of range warns and changes nothing.
    void Select(int index);
    /// Index of the value among the items, or -1.
    int Index() const;

protected:
    void Awake() override;

private:
    void UpdateLabel() const;
};

}  // namespace engine::ui
