#pragma once
// The player's role. For now what the level flow calls when it creates and places the player:
// the skin record, the parts found at creation, and the birth on the player path. The state
// machine, the button handlers and the damage rule come with the player.

#include <memory>

#include "engine/Handle.h"
#include "src/battle/RoleBase.h"

namespace engine {
class Animator;
}  // namespace engine
namespace data {
class PlayerSkinData;
}  // namespace data

namespace battle {

class WeaponControlPlayer;

/// The player in battle.
class RolePlayer : public RoleBase {
    LS_COMPONENT(RolePlayer, RoleBase)
public:
    /// The record is kept only when it is a player skin.
    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;
    /// The typed skin record, or null.
    const std::shared_ptr<data::PlayerSkinData>& SkinData() const { return skinData; }

    /// The player's weapon control, or null.
    WeaponControlPlayer* WeaponControl() const;

    /// First life and every revive: full hit points, 5 seconds of invincibility, on the birth
    /// point of the player path and heading for it. Without a point the player is not born.
    void Birth() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<data::PlayerSkinData> skinData;
    engine::Handle<WeaponControlPlayer> weaponControl;
    engine::Handle<engine::Animator> playerAnimator;
};

}  // namespace battle
