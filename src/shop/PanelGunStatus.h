#pragma once
// The weapon enhancement dialogs. For now showing it only activates its root, and the
// enhance view of a weapon only logs.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace archive {
class WeaponDataArchive;
}

namespace shop {

/// The weapon enhancement dialogs.
class PanelGunStatus : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelGunStatus, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

    /// Opens the upgrade view of that weapon.
    void ShowWeaponEnhance(const archive::WeaponDataArchive* weapon);

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace shop
