#pragma once
// The common base of the enemy paths: it creates the path's role, hidden, from the enemy skin
// of its role id.

#include "src/battle/NavPathBase.h"

namespace battle {

/// A path whose role it creates itself.
class NavPathEnemyBase : public NavPathBase {
    LS_COMPONENT(NavPathEnemyBase, NavPathBase)
public:
    /// Marks the role as not born, loads the points and creates the role once. A role id
    /// without an enemy skin, or a skin whose role template is missing, leaves the path
    /// without a role.
    void PreLoadObj() override;
};

}  // namespace battle
