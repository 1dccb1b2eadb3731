/*
 * Switches a badge object on or off as its caller asks; without a badge assigned, Refresh does
 * nothing.
 */
#include "src/frontend/NotifyNewFlag.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace frontend {

LS_REGISTER_COMPONENT(NotifyNewFlag, "frontend.NotifyNewFlag") { t.Field("goNew", &NotifyNewFlag::goNew); }

void NotifyNewFlag::Refresh(bool hasNew) {
    if (engine::GameObject* badge = goNew.Get()) badge->SetActive(hasNew);
}

}  // namespace frontend
