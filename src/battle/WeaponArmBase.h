#pragma once
// The base component of weapon objects.

#include "engine/Component.h"

namespace battle {

/// Marks the root of a weapon object.
class WeaponArmBase : public engine::Behaviour {
    LS_COMPONENT(WeaponArmBase, engine::Behaviour)
};

}  // namespace battle
