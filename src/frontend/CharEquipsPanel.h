#pragma once
// The five equipment slot buttons of the character screen. The same buttons serve the player
// or the shown mercenary through one equipment owner each; after each refresh the main menu
// learns whether the role shown last can upgrade some piece.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/archive/MercEquipOwner.h"
#include "src/archive/PlayerEquipOwner.h"

namespace engine {
class GameObject;
}
namespace shop {
class EquipUpDialog;
}

namespace frontend {

class EntryUIController;
class PanelCharInfo;

/// The equipment slots of the character screen.
class CharEquipsPanel : public engine::Behaviour {
    LS_COMPONENT(CharEquipsPanel, engine::Behaviour)
public:
    std::vector<engine::Handle<engine::GameObject>> equipsBtns;
    engine::Handle<shop::EquipUpDialog> equipUpDialog;
    engine::Handle<EntryUIController> EntryUI;
    engine::Handle<PanelCharInfo> CharInfoPanel;

    /// The owner in use; null until the first SelectPlayer or SelectMerc.
    archive::IEquipOwner* EquipOwner() const { return equipOwner_; }
    void SelectPlayer();
    void SelectMerc();
    void Refresh();
    /// Gives the upgrade dialog the panel's controller (once PanelCharInfo has set it).
    void HandOverEntryUI();

protected:
    void Awake() override;

private:
    void OnEquipSlotClick(engine::GameObject* button);

    archive::IEquipOwner* equipOwner_ = nullptr;
    archive::PlayerEquipOwner playerOwner_;
    archive::MercEquipOwner mercOwner_;
};

}  // namespace frontend
