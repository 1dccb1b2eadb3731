/*
 * Start launches a routine that waits for lifeTime and then destroys the mark's game object.
 */
#include "src/battle/IKBulletHole.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace battle {

LS_REGISTER_COMPONENT(IKBulletHole, "battle.IKBulletHole") { t.Field("lifeTime", &IKBulletHole::lifeTime); }

namespace {

engine::Routine DestroyAfter(engine::GameObject* mark, float seconds) {
    // A handle, because the mark may be destroyed during the wait and a raw pointer would dangle.
    const engine::Handle<engine::GameObject> handle(mark);
    co_await engine::wait::Seconds(seconds);
    if (engine::GameObject* object = handle.Get()) object->GetWorld()->Destroy(object);
}

}  // namespace

void IKBulletHole::Start() { StartRoutine(DestroyAfter(GetGameObject(), lifeTime)); }

}  // namespace battle
