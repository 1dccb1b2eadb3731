#include "src/core/GlobalComponent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace core {

LS_REGISTER_COMPONENT(GlobalComponent, "core.GlobalComponent") {}

// A handle, so a first instance destroyed with its engine leaves the place free for the next.
engine::Handle<GlobalComponent> GlobalComponent::m_Instance;

GlobalComponent* GlobalComponent::Instance() { return m_Instance.Get(); }

void GlobalComponent::Awake() {
    engine::GameObject* const object = GetGameObject();
    if (GlobalComponent* const first = m_Instance.Get(); first != nullptr && first != this) {
        engine::Log::Info("跳过二次实例化！GlobalComponent");
        object->GetWorld()->Destroy(object);
        return;
    }
    engine::Log::Info("实例化 GlobalComponent");
    m_Instance = this;
    object->GetWorld()->KeepAcrossScenes(object);
}

}  // namespace core
