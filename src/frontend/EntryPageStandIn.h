#pragma once
// The common form of the menu pages whose content comes later: each sits on the controller's
// object (or under it), finds the controller when it is created, and when shown only
// activates its root.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

class EntryUIController;

/// A page that shows its root and nothing more yet.
class EntryPageStandIn : public engine::Behaviour {
    LS_COMPONENT(EntryPageStandIn, engine::Behaviour)
public:
    /// Activates the page's root ("Missing root of ... error!" when it has none).
    void EnterShow();

protected:
    /// Finds the controller on its own object, else above it.
    void Awake() override;
    /// The page's root; none by default.
    virtual engine::GameObject* PageRoot() const { return nullptr; }
    /// The controller found at creation, or null.
    EntryUIController* Controller() const;

private:
    engine::Handle<EntryUIController> entryUIController_;
};

}  // namespace frontend
