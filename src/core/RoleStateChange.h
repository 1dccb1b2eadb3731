#pragma once
// What changed about the role's battle items, as OnRoleStateChanged reports it.

#include "engine/EnumRegistry.h"

namespace core {

enum class RoleStateChangeType { All = 0, RpgChange = 1, GrenadeChange = 2, AidChange = 3, ReviveChange = 4 };
enum class StateChangeType { Refresh = 0, Add = 1, Cost = 2 };

}  // namespace core

LS_ENUM(core::RoleStateChangeType, All, RpgChange, GrenadeChange, AidChange, ReviveChange);
LS_ENUM(core::StateChangeType, Refresh, Add, Cost);
