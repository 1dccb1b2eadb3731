/*
 * Finds the service components under one persistent object, keeps them in a static list and
 * updates them each frame. Awake claims the centre, then fills the list and the cached handles
 * behind the accessors; Update walks the list, and OnDestroy shuts its entries down and empties
 * it. A typed lookup tries the list first, then the centre's active children, and registers what
 * it finds there. The list holds handles, so a destroyed component reads as null.
 */
#include "src/core/GameEntry.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/core/BaseComponent.h"
#include "src/core/EventComponent.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/SettingComponent.h"
#include "src/platform/AdComponent.h"
#include "src/platform/AntiaddictionComponent.h"

namespace core {

LS_REGISTER_COMPONENT(GameEntry, "core.GameEntry") {}

engine::Handle<engine::GameObject> GameEntry::ComponentCenterGo;
std::vector<std::pair<std::string, engine::Handle<ComponentBase>>> GameEntry::m_Components;
engine::Handle<BaseComponent> GameEntry::base_;
engine::Handle<platform::AntiaddictionComponent> GameEntry::antiaddiction_;
engine::Handle<EventComponent> GameEntry::event_;
engine::Handle<platform::AdComponent> GameEntry::ad_;
engine::Handle<LocalizationComponent> GameEntry::localization_;
engine::Handle<SettingComponent> GameEntry::setting_;

// These handles are set in Awake, so the accessors give null before it has run and once the
// component is destroyed.
BaseComponent* GameEntry::Base() { return base_.Get(); }
platform::AntiaddictionComponent* GameEntry::Antiaddiction() { return antiaddiction_.Get(); }
EventComponent* GameEntry::Event() { return event_.Get(); }
platform::AdComponent* GameEntry::Ad() { return ad_.Get(); }
LocalizationComponent* GameEntry::Localization() { return localization_.Get(); }
SettingComponent* GameEntry::Setting() { return setting_.Get(); }

ComponentBase* GameEntry::GetFrameworkComponent(const std::string& shortName) {
    for (auto& [name, handle] : m_Components)
        if (name == shortName) return handle.Get();
    // An unknown name and a dead entry both give null, which sends the typed lookup on to the
    // centre's children.
    return nullptr;
}

void GameEntry::RegisterComponent(ComponentBase* component) {
    if (!component) return;
    const std::string& name = component->GetType().shortName;
    for (auto& [key, handle] : m_Components) {
        // A replacement takes over the dead entry's slot, so it also keeps that place in the
        // update order.
        if (key != name) continue;
        // A dead entry gives way; a live one keeps its place.
        if (!handle.Alive()) handle = engine::Handle<ComponentBase>(component);
        return;
    }
    m_Components.emplace_back(name, engine::Handle<ComponentBase>(component));
}

std::vector<std::string> GameEntry::RegisteredNames() {
    std::vector<std::string> out;
    for (auto& [name, handle] : m_Components) out.push_back(name);
    return out;
}

void GameEntry::LogMissing(const std::string& name) { engine::Log::Error(engine::Format("Component {0} is null.", name)); }

void GameEntry::Awake() {
    if (const engine::GameObject* first = ComponentCenterGo.Get(); first != nullptr && first != GetGameObject()) {
        engine::Log::Info("跳过二次实例化！GameEntry");
        // Set before Destroy because OnDestroy reads it.
        isCopy_ = true;
        GetGameObject()->GetWorld()->Destroy(GetGameObject());
        return;
    }
    ComponentCenterGo = engine::Handle<engine::GameObject>(GetGameObject());
    // The centre must be set first, since these lookups search its children. Their order is also
    // the update order of components not registered earlier.
    base_ = GetFrameworkComponent<BaseComponent>();
    antiaddiction_ = GetFrameworkComponent<platform::AntiaddictionComponent>();
    event_ = GetFrameworkComponent<EventComponent>();
    ad_ = GetFrameworkComponent<platform::AdComponent>();
    localization_ = GetFrameworkComponent<LocalizationComponent>();
    setting_ = GetFrameworkComponent<SettingComponent>();
}

void GameEntry::Start() {
    GetGameObject()->GetWorld()->KeepAcrossScenes(GetGameObject());
    GetGameObject()->SetAsLastSibling();
}

void GameEntry::Update() {
    const float elapse = engine::Time::DeltaTime();
    const float real = engine::Time::UnscaledDeltaTime();
    // The handles as they are before the first update: a component may register another while it
    // updates. Their list's storage is kept from frame to frame (a nested call takes a fresh one).
    static std::vector<engine::Handle<ComponentBase>> kept;
    std::vector<engine::Handle<ComponentBase>> due = std::move(kept);
    due.clear();
    for (const auto& entry : m_Components) due.push_back(entry.second);
    // Each handle is resolved just before its call, so a component destroyed by an earlier one is
    // skipped. One registered during this pass gets its first update next frame.
    for (const auto& handle : due)
        if (ComponentBase* c = handle.Get(); c && !c->IsPendingDestroy()) c->OnUpdate(elapse, real);
    due.clear();
    kept = std::move(due);
}

void GameEntry::OnDestroy() {
    // The list is static and shared: without this return, a destroyed copy would shut down the
    // live centre's components.
    if (isCopy_) return;
    // Walks a copy, so a Shutdown that registers a component cannot invalidate the loop.
    const auto registry = m_Components;
    for (auto& [name, handle] : registry)
        if (ComponentBase* c = handle.Get()) c->Shutdown();
    m_Components.clear();
}

}  // namespace core
