/*
 * Reads lifeTime once, in Start, and leaves the wait to the world's delayed Destroy, keeping no
 * count here.
 */
#include "src/core/TimeDestroyer.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace core {

LS_REGISTER_COMPONENT(TimeDestroyer, "core.TimeDestroyer") {
    t.Field("lifeTime", &TimeDestroyer::lifeTime);
}

void TimeDestroyer::Start() {
    engine::GameObject* object = GetGameObject();
    object->GetWorld()->Destroy(object, lifeTime);
}

}  // namespace core
