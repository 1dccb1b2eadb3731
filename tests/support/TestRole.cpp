/*
 * Drives a role along its navigation path. Birth resets the state and sends it to its first point;
 * each Update then waits for arrival, records the point, waits out the stay and goes on. Die, or
 * the end of the path, clears walking_ and Update does nothing until the next Birth.
 */
#include "tests/support/TestRole.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleNavBase.h"

namespace testsupport {

LS_REGISTER_COMPONENT(TestRole, "tests.TestRole") {}

void TestRole::Birth() {
    battle::RoleNavBase* nav = RoleNavBase();
    if (nav == nullptr) return;
    nav->Birth();
    // Read only after the navigation's own Birth; without a point the role returns here with
    // births, position and `reached` unchanged.
    battle::NavPointBase* point = nav->CurrentNavPoint();
    if (point == nullptr) {
        engine::Log::Error("TestRole: no point to be born on");
        return;
    }
    ++births;
    if (battle::HpDamage* hp = HpDamage()) hp->Birth();
    GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    GetGameObject()->SetActive(true);
    reached.clear();
    walking_ = true;
    arrivedHere_ = false;
    nav->GoDestPoint();
}

void TestRole::Die(const std::shared_ptr<battle::WeaponArmPlayerData>& hit) {
    walking_ = false;
    ReportKill(hit);
}

void TestRole::Update() {
    battle::RoleNavBase* nav = RoleNavBase();
    if (!walking_ || nav == nullptr || !nav->CheckNavDone()) return;
    // Update keeps coming here during the stay, so the flag records each arrival once.
    if (!arrivedHere_) {
        reached.push_back(nav->CurPointIndex);
        arrivedHere_ = true;
    }
    if (!nav->CheckStayDone()) return;
    if (nav->HasNextNavPoint()) {
        // Cleared before leaving so that the next arrival is recorded too.
        arrivedHere_ = false;
        nav->GoNextPoint();
    } else {
        walking_ = false;
    }
}

}  // namespace testsupport
