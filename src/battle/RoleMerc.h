#pragma once
// A mercenary's role. For now what the level flow calls when it deploys a mercenary: the skin
// record, the mercenary's archive entry and the birth on its path. The state machine, the
// attack loop and the damage rule come with the mercenaries.

#include <memory>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/RoleBase.h"

namespace archive {
class MercDataArchive;
}  // namespace archive
namespace data {
class MercSkinData;
}  // namespace data

namespace engine {
class Template;
}  // namespace engine

namespace battle {

/// A mercenary in battle.
class RoleMerc : public RoleBase {
    LS_COMPONENT(RoleMerc, RoleBase)
public:
    /// The record is kept only when it is a mercenary skin.
    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;

    /// The mercenary's archive entry, set when it is deployed.
    const std::shared_ptr<archive::MercDataArchive>& DataArchive() const { return dataArchive_; }
    void SetDataArchive(std::shared_ptr<archive::MercDataArchive> value) { dataArchive_ = std::move(value); }

    /// Full hit points, its weapon shown, on the birth point of its path and heading for it.
    /// Without a point the mercenary is not born.
    void Birth() override;

    /// The weapon template loaded by its weapon control.
    const engine::Template* WeaponPrefab = nullptr;
    /// The role it shoots at; for now set by its attack's caller.
    void SetShotTarget(RoleBase* target) { shotTarget_ = target; }
    /// It has a living target to shoot at.
    bool HasShotTarget() const;
    /// Where its shot aims: a damage point of its target.
    engine::Vec3 ShotPoint() const;
    /// Turns the object into a display model for the character screens: the event sound on
    /// the animator's object, "Shadow", the weapon control, the driver and its agent, the hit
    /// points and this component go.
    void ShowMode();

protected:
    void Awake() override;

private:
    std::shared_ptr<data::MercSkinData> skinData;
    std::shared_ptr<archive::MercDataArchive> dataArchive_;
    engine::Handle<RoleBase> shotTarget_;
};

}  // namespace battle
