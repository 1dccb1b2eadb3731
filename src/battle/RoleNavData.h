#pragma once
// The record of one death, built by the dying role and passed unchanged along the kill chain:
// the battle interface, the controls panel, then the level's path, round and pass controllers.

#include <memory>

#include "engine/Handle.h"

namespace battle {

class NavPathBase;
class RoleBase;
class WeaponArmPlayerData;

/// Who died, on which path, by which hit.
class RoleNavData {
public:
    /// The path the role walked; empty for the player.
    engine::Handle<NavPathBase> NavPath;
    /// The role that died.
    engine::Handle<RoleBase> Role;
    /// The hit record of the killing hit; shared with everyone who reads it.
    std::shared_ptr<battle::WeaponArmPlayerData> WeaponArmPlayerData;
};

}  // namespace battle
