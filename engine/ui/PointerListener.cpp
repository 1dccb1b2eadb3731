/*
 * Hands out an object's listener on demand, so callers can attach handlers without first adding
 * the component.
 */
#include "engine/ui/PointerListener.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(PointerListener, "engine.ui.PointerListener") {}

PointerListener* PointerListener::Get(GameObject* object) {
    return object ? object->GetOrAddComponent<PointerListener>() : nullptr;
}

}  // namespace engine::ui
