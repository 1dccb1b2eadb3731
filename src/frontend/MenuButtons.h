#pragma once
// Binding the menu pages' buttons. A button's own click event is used when it has one, so a
// click handed on by the tutorial ("OnClick") reaches the same handler as a real tap.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace frontend {

/// Binds `owner->fn` to clicks on `object`; nothing without an object.
template <class C>
void BindClick(engine::GameObject* object, C* owner, void (C::*fn)(engine::GameObject*)) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::ui::Button>())
        button->onClick.Add(owner, fn);
    else
        engine::ui::PointerListener::Get(object)->onClick.Add(owner, fn);
}
template <class C>
void BindClick(const engine::Handle<engine::GameObject>& object, C* owner, void (C::*fn)(engine::GameObject*)) {
    BindClick(object.Get(), owner, fn);
}

/// Switches the object's click area on or off; nothing without one.
inline void SetClickable(engine::GameObject* object, bool on) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::ui::Button>())
        button->SetIsEnabled(on);
    else if (auto* widget = object->GetComponent<engine::ui::Widget>())
        widget->SetClickAreaEnabled(on);
}

/// Activates or deactivates the object when there is one.
inline void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace frontend
