#pragma once
// The offer to equip a just-bought weapon or skin. It holds what was bought and only reports
// its three buttons; the menu's controller shows it and does the equipping.

#include <string>

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace shop {

/// The equip offer dialog.
class EquipConfirmDialog : public engine::Behaviour {
    LS_COMPONENT(EquipConfirmDialog, engine::Behaviour)
public:
    /// What the offer equips.
    enum class EquipItemType { EquipNone = 0, EquipWeapon = 1, EquipSkin = 2 };
    /// Subscribers of a button, called with the dialog's object.
    using EquipDelegate = engine::Event<engine::GameObject*>;

    /// Title.
    engine::Handle<engine::ui::Label> titleLabel;
    /// Message.
    engine::Handle<engine::ui::Label> contentLabel;
    /// Equip-now button.
    engine::Handle<engine::GameObject> goEquipNowBtn;
    /// Later button.
    engine::Handle<engine::GameObject> goEquipLaterBtn;
    /// Close button.
    engine::Handle<engine::GameObject> goCloseBtn;
    /// Raised by equip now.
    EquipDelegate OnEquipNowBtnClick;
    /// Raised by later.
    EquipDelegate OnEquipLaterBtnClick;
    /// Raised by close.
    EquipDelegate OnCloseBtnClick;

    EquipItemType CurEquipItemType() const { return m_EquipItemType; }
    void SetEquipItemType(EquipItemType type) { m_EquipItemType = type; }
    /// The SeqID of the owned weapon to equip.
    const std::string& WeaponId() const { return m_WeaponId; }
    void SetWeaponId(std::string id) { m_WeaponId = std::move(id); }
    /// The skin to equip.
    const std::string& SkinId() const { return m_SkinId; }
    void SetSkinId(std::string id) { m_SkinId = std::move(id); }

    void OnBtnEquipNowClick(engine::GameObject* button);
    void OnBtnEquipLaterClick(engine::GameObject* button);
    void OnBtnCloseClick(engine::GameObject* button);

protected:
    /// Binds the buttons when the dialog first becomes active.
    void Awake() override;

private:
    std::string m_SkinId;
    std::string m_WeaponId;
    EquipItemType m_EquipItemType = EquipItemType::EquipNone;
};

}  // namespace shop

LS_ENUM(shop::EquipConfirmDialog::EquipItemType, EquipNone, EquipWeapon, EquipSkin);
