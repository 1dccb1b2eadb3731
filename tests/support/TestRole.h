#pragma once
// A role for tests that walks its whole path: born on the first point, it heads for each point
// in turn, stays there as the point says and moves on, recording every point it reached.

#include <memory>
#include <vector>

#include "src/battle/RoleBase.h"

namespace testsupport {

/// Walks its path once, point by point.
class TestRole : public battle::RoleBase {
    LS_COMPONENT(TestRole, battle::RoleBase)
public:
    /// Indices of the points reached, in order.
    std::vector<int> reached;
    /// Births so far.
    int births = 0;

    /// Alive, active and heading for the first point; without a point it is not born.
    void Birth() override;
    using RoleBase::UpdateDeathCleanUp;

    /// Dies of `hit` and reports the kill as enemies and hostages do.
    void Die(const std::shared_ptr<battle::WeaponArmPlayerData>& hit);
    /// The role is on its way or staying at a point.
    bool IsWalking() const { return walking_; }

protected:
    void Update() override;

private:
    bool walking_ = false;
    bool arrivedHere_ = false;
};

}  // namespace testsupport
