#pragma once
// The component centre: finds the framework's service components among its children, keeps
// them in a registry by short class name, drives them every frame and shuts them down.
//
// Registration order is update and shutdown order. A component whose object is gone is
// skipped in update and shutdown, and its entry is replaced by the next registration under
// its name, so nothing calls into a destroyed object. There is one component centre: a copy
// that a later scene brings (the entry scene loaded again, a battle scene) is destroyed when it
// is created, before its components are.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "src/core/ComponentBase.h"

namespace platform {
class AdComponent;
class AntiaddictionComponent;
}  // namespace platform

namespace core {

class BaseComponent;
class EventComponent;
class LocalizationComponent;
class SettingComponent;

/// Raised when a registry entry under a class name holds a component of another class.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sits on the component centre; all state is static.
class GameEntry : public engine::Behaviour {
    LS_COMPONENT(GameEntry, engine::Behaviour)
public:
    /// The framework lookup: registry by T's short class name, else the first active T under
    /// the component centre (which is then registered). Throws TypeError on a name clash.
    template <class T>
    static T* GetFrameworkComponent() {
        const std::string& name = T::StaticType().shortName;
        if (ComponentBase* entry = GetFrameworkComponent(name)) {
            T* typed = dynamic_cast<T*>(entry);
            if (!typed) throw TypeError("Component " + name + " is registered with another class.");
            return typed;
        }
        engine::GameObject* centre = ComponentCenterGo.Get();
        if (!centre) return nullptr;
        T* found = centre->GetComponentInChildren<T>(false);
        if (found) RegisterComponent(found);
        return found;
    }
    /// The registry entry under that short class name whose object is alive, or null.
    static ComponentBase* GetFrameworkComponent(const std::string& shortName);
    /// Adds a component under its short class name; the first live registration wins.
    static void RegisterComponent(ComponentBase* component);
    /// Lookup for components other than the six; logs "Component {0} is null." when absent.
    template <class T>
    static T* GetCustomComponent() {
        engine::GameObject* centre = ComponentCenterGo.Get();
        T* found = centre ? centre->GetComponentInChildren<T>(false) : nullptr;
        if (!found) {
            LogMissing(T::StaticType().shortName);
            return nullptr;
        }
        if (auto* base = dynamic_cast<ComponentBase*>(found)) RegisterComponent(base);
        return found;
    }
    /// Registered class names in registration order (for tests and diagnostics).
    static std::vector<std::string> RegisteredNames();

    /// The object that carries GameEntry.
    static engine::Handle<engine::GameObject> ComponentCenterGo;
    static BaseComponent* Base();
    static platform::AntiaddictionComponent* Antiaddiction();
    static EventComponent* Event();
    static platform::AdComponent* Ad();
    static LocalizationComponent* Localization();
    static SettingComponent* Setting();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void LogMissing(const std::string& name);
    static std::vector<std::pair<std::string, engine::Handle<ComponentBase>>> m_Components;
    static engine::Handle<BaseComponent> base_;
    static engine::Handle<platform::AntiaddictionComponent> antiaddiction_;
    static engine::Handle<EventComponent> event_;
    static engine::Handle<platform::AdComponent> ad_;
    static engine::Handle<LocalizationComponent> localization_;
    static engine::Handle<SettingComponent> setting_;
    // A later scene's copy of the component centre, destroyed at creation.
    bool isCopy_ = false;
};

}  // namespace core
