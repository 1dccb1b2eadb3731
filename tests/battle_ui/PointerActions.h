#pragma once
// Taps, presses and drags on interface objects of a battle test, delivered through the scene's
// event system as the engine's test driver delivers them: a hidden object or one without an
// enabled click area fails the test instead of receiving the event.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"

namespace battletest {

/// The event system of a clickable object; null (and a failure) when it is not clickable.
inline engine::ui::UIEventSystem* Clickable(engine::GameObject* object, const std::string& path) {
    if (object == nullptr) {
        ADD_FAILURE() << path << ": missing";
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        ADD_FAILURE() << path << ": inactive in the hierarchy";
        return nullptr;
    }
    bool area = false;
    for (const engine::ui::Widget* w : object->GetComponents<engine::ui::Widget>()) area = area || w->ClickAreaEnabled();
    if (!area) {
        ADD_FAILURE() << path << ": no enabled click area";
        return nullptr;
    }
    return engine::ui::UIEventSystem::ForScene(object->GetScene());
}

inline engine::Vec2 PointOf(const engine::GameObject* object) {
    return engine::ui::UIEventSystem::ScreenPointOf(object).value_or(engine::Vec2(0.0f, 0.0f));
}

/// Press, release and click.
inline void Tap(engine::GameObject* object, const std::string& path) {
    engine::ui::UIEventSystem* es = Clickable(object, path);
    if (es == nullptr) return;
    es->SendPress(object, true, PointOf(object));
    es->SendPress(object, false, PointOf(object));
    es->SendClick(object);
}

/// Press (true) or release (false) only.
inline void Press(engine::GameObject* object, const std::string& path, bool pressed) {
    if (engine::ui::UIEventSystem* es = Clickable(object, path)) es->SendPress(object, pressed, PointOf(object));
}

/// One drag move by `delta`, inside a drag already started.
inline void DragMove(engine::GameObject* object, const std::string& path, engine::Vec2 delta) {
    engine::ui::UIEventSystem* es = Clickable(object, path);
    if (es == nullptr) return;
    const engine::Vec2 from = PointOf(object);
    es->SendDrag(object, from, from + delta);
}

/// Starts a drag.
inline void DragStart(engine::GameObject* object, const std::string& path) {
    if (engine::ui::UIEventSystem* es = Clickable(object, path)) es->SendDragStart(object);
}

}  // namespace battletest
