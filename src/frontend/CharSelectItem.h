#pragma once
// The four role buttons of the character screen: the player and the three mercenary slots. A
// button shows one look: the lock while its slot is closed, else the head of its role, else
// the add mark of an empty slot. The views fill the fields, then call Refresh.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/archive/MercDataArchive.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace frontend {

class NotifyNewFlag;

/// A role button.
class CharSelectItemBase : public engine::Behaviour {
    LS_COMPONENT(CharSelectItemBase, engine::Behaviour)
public:
    /// Only logged.
    engine::Handle<engine::ui::Label> roleName;
    engine::Handle<engine::GameObject> goItemHead;
    engine::Handle<engine::ui::Sprite> roleIcon;
    engine::Handle<engine::GameObject> goItemLock;
    engine::Handle<engine::GameObject> goItemAdd;

    bool IsLocked = false;
    int UnlockLevel = 0;
    bool HasRole = false;

    /// Redraws the look from the fields.
    virtual void Refresh();
    virtual bool IsMerc() const { return false; }
    virtual bool IsPlayer() const { return false; }
    /// The roleName text, or empty.
    std::string RoleNameText() const;
};

/// The player's button: never locked, always a head.
class CharSelectItemPlayer : public CharSelectItemBase {
    LS_COMPONENT(CharSelectItemPlayer, CharSelectItemBase)
public:
    void Refresh() override;
    bool IsPlayer() const override { return true; }

protected:
    void Awake() override;
};

/// A mercenary slot's button.
class CharSelectItemMerc : public CharSelectItemBase {
    LS_COMPONENT(CharSelectItemMerc, CharSelectItemBase)
public:
    archive::MercType SlotType = archive::MercType::None;
    std::shared_ptr<archive::MercDataArchive> ItemData;
    /// Shown when the slot's mercenary can level up.
    engine::Handle<NotifyNewFlag> notifyNewFlag;

    void Refresh() override;
    bool IsMerc() const override { return true; }
};

}  // namespace frontend
