/*
 * Keeps a switch's value, its linked objects and its widget's colour in step. Awake and Set both
 * lead to ApplyState, while Click goes through Set after its own checks. In a radio group, Set
 * asks GroupMembers which toggles it has to turn off.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Toggle, "engine.ui.Toggle") {
    t.Field("value", &Toggle::value);
    t.Field("group", &Toggle::group);
    t.Field("linked", &Toggle::linked);
    t.Field("onColor", &Toggle::onColor);
    t.Field("offColor", &Toggle::offColor);
}

void Toggle::Set(bool on) {
    if (on == value) {
        ApplyState();
        return;
    }
    // The nested Set(false) skips this loop, so it goes one level deep. `value` here is still
    // false while the others raise onChange.
    if (on)
        for (Toggle* other : GroupMembers())
            if (other->value) other->Set(false);
    value = on;
    ApplyState();
    onChange.Raise(on);
}

void Toggle::Click() {
    if (!IsActiveAndEnabled()) return;
    if (group != 0 && value) return;
    Set(!value);
}

std::vector<Toggle*> Toggle::GroupMembers() const {
    std::vector<Toggle*> out;
    const GameObject* self = GetGameObject();
    const Scene* scene = self ? self->GetScene() : nullptr;
    if (group == 0 || !scene) return out;
    for (GameObject* root : scene->GetRootObjects())
        for (Toggle* t : root->GetComponentsInChildren<Toggle>(true))
            if (t != this && t->group == group) out.push_back(t);
    return out;
}

void Toggle::Awake() {
    if (Widget* w = GetComponent<Widget>()) w->clickArea = true;
    ApplyState();
}

void Toggle::ApplyState() {
    for (const Handle<GameObject>& h : linked)
        if (GameObject* o = h.Get()) o->SetActive(value);
    Widget* w = GetComponent<Widget>();
    if (!w) return;
    // Taken before the first colour write below; later it could pick up `onColor`. Without a
    // widget it stays pending.
    if (!offColorTaken_) {
        if (!value || w->color != onColor) offColor = w->color;
        offColorTaken_ = true;
    }
    w->color = value ? onColor : offColor;
}

}  // namespace engine::ui
