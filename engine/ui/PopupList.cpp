/*
 * Keeps a chosen text, its label and its listeners in step. Select turns an index into an item's
 * text and passes it to SetValue, which stores it, updates the label and then raises onChange;
 * Index goes the other way by searching the items.
 */
#include "engine/ui/PopupList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(PopupList, "engine.ui.PopupList") {
    t.Field("items", &PopupList::items);
    t.Field("value", &PopupList::value);
    t.Field("label", &PopupList::label);
}

void PopupList::SetValue(std::string v) {
    // Choosing the current text again ends here, so handlers hear nothing.
    if (v == value) return;
    value = std::move(v);
    UpdateLabel();
    const std::string changed = value;  // a handler may select again
    onChange.Raise(changed);
}

void PopupList::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        Log::Warning("PopupList '" + (GetGameObject() ? GetGameObject()->GetPath() : std::string("?")) +
                     "': no item " + std::to_string(index) + " among " + std::to_string(items.size()) + ".");
        return;
    }
    SetValue(items[static_cast<std::size_t>(index)]);
}

int PopupList::Index() const {
    // The first match wins, so duplicates share an index: with items "A", "B", "A", Select(2)
    // leaves Index() at 0.
    const auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void PopupList::Awake() {
    if (Widget* w = GetComponent<Widget>()) w->clickArea = true;
    // Nothing chosen yet: the label keeps its authored prompt.
    if (!value.empty()) UpdateLabel();
}

void PopupList::UpdateLabel() const {
    if (Label* l = label.Get()) l->text = value;
}

}  // namespace engine::ui
