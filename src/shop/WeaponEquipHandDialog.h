#pragma once
// Asks in which hand an owned weapon goes: the main hand (the slot shown on the character) or
// the assistant hand (the other slot). It sits under the menu's dialog root so that the shop
// can open it before the warehouse was ever shown.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace shop {

/// The hand choice dialog.
class WeaponEquipHandDialog : public engine::Behaviour {
    LS_COMPONENT(WeaponEquipHandDialog, engine::Behaviour)
public:
    /// The SeqID of the weapon to equip.
    std::string WeaponId;
    engine::Handle<engine::GameObject> mainHandBtn;
    engine::Handle<engine::GameObject> assistHandBtn;
    engine::Handle<engine::GameObject> closeBtn;

    /// Shows the dialog.
    void EnterShow();

protected:
    void Start() override;

private:
    void OnMainHandClick(engine::GameObject* sender);
    void OnAssistHandClick(engine::GameObject* sender);
    void OnCloseClick(engine::GameObject* sender);
    void Equipped();
};

}  // namespace shop
