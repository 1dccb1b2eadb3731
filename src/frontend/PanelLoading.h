#pragma once
// The loading page shown while a battle scene loads: one of its pictures, drawn at random.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

class EntryUIController;

/// The loading page.
class PanelLoading : public engine::Behaviour {
    LS_COMPONENT(PanelLoading, engine::Behaviour)
public:
    /// The loading pictures.
    std::vector<engine::Handle<engine::GameObject>> loadingItems;

    /// Activates the page and shows one picture drawn uniformly from the engine's random source.
    void EnterShow();

protected:
    void Awake() override;

private:
    engine::Handle<EntryUIController> _entryUIController;
};

}  // namespace frontend
