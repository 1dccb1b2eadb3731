/*
 * Loads a path's points in one of two forms and keeps hold of the role that walks them.
 * LoadNavPoints asks the path controller of the current battle UI which form applies: children
 * found by number, or points chained by their next links. Either form hides the points it takes
 * and leaves them in walking order in navPoints, which the index lookup and the reset read. Points
 * and role are held by handles, so the code here checks for null before using them.
 */
#include "src/battle/NavPathBase.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"

namespace battle {

LS_REGISTER_COMPONENT(NavPathBase, "battle.NavPathBase") {
    t.Field("roleID", &NavPathBase::roleID);
    t.Field("level", &NavPathBase::level);
    t.Field("comeStageTime", &NavPathBase::comeStageTime);
    t.Field("navPose", &NavPathBase::navPose);
    t.Field("enableNavSpeed", &NavPathBase::enableNavSpeed);
    t.Field("navSpeed", &NavPathBase::navSpeed);
    t.Field("enableNavAttack", &NavPathBase::enableNavAttack);
    t.Field("navAttackInfo", &NavPathBase::navAttackInfo);
}

namespace {
// Numbers are tried from 1 up to this one, so NavPoint101 is never looked up.
constexpr int kMaxNumberedPoints = 100;
// Points appended after the start before the scan gives up on a chain that never ends.
constexpr int kMaxLinkedPointsAfterStart = 101;
}  // namespace

RoleBase* NavPathBase::PathRole() const { return roleInPath.Get(); }

void NavPathBase::SetPathRole(RoleBase* role) { roleInPath = role; }

// Also gives null when the index is valid but the point itself has been destroyed.
NavPointBase* NavPathBase::NavPointAt(int index) const {
    if (index < 0 || index >= NavPointCount()) return nullptr;
    return navPoints[static_cast<std::size_t>(index)].Get();
}

void NavPathBase::LoadNavPoints() {
    if (pointsLoaded) return;
    const PathController* controller = nullptr;
    if (const auto* ui = battle_ui::BattleUIController::CurBattleUIController()) controller = ui->GetPathController();
    // Returns with pointsLoaded still false, so a later call tries again once the controller
    // exists.
    if (controller == nullptr) {
        engine::Log::Warning("未得到路径控制器，无法加载路点！" + GetGameObject()->GetName());
        return;
    }
    // Set before the load, so a chain that fails, for example for want of a start, is not scanned
    // again.
    pointsLoaded = true;
    switch (controller->pathVersions) {
        case PathVersion::PathVersion2: LoadNavPathVersion2(); break;
        case PathVersion::PathVersion1: LoadNavPathVersion1(); break;
    }
}

void NavPathBase::CleanPoints() {
    for (const auto& point : navPoints)
        if (NavPointBase* p = point.Get()) p->Reset();
}

void NavPathBase::RoleBirth() {
    isFirstShow = false;
    if (RoleBase* role = roleInPath.Get()) role->Birth();
}

void NavPathBase::LoadNavPathVersion1() {
    navPoints.clear();
    for (int n = 1; n <= kMaxNumberedPoints; ++n) {
        // A gap ends the list: with NavPoint1, NavPoint2 and NavPoint4 only the first two are
        // loaded.
        engine::GameObject* child = GetGameObject()->FindChild("NavPoint" + std::to_string(n));
        if (child == nullptr) break;
        NavPointBase* point = child->GetComponent<NavPointBase>();
        if (point == nullptr) {
            engine::Log::Info("Got null path point index=" + std::to_string(n));
            break;
        }
        child->SetActive(false);
        navPoints.emplace_back(point);
    }
}

void NavPathBase::LoadNavPathVersion2() { LoadLinkedPoints(nullptr); }

void NavPathBase::LoadLinkedPoints(const NavPointBase* skipped) {
    navPoints.clear();
    std::vector<NavPointBase*> points;
    for (engine::GameObject* child : GetGameObject()->GetChildren())
        for (NavPointBase* p : child->GetComponentsInChildren<NavPointBase>(false)) points.push_back(p);

    for (NavPointBase* p : points) {
        p->GetGameObject()->SetActive(false);
        // The alarm point is hidden like the others but stays out of the chain's back links.
        if (p == skipped) continue;
        // Back links are derived from the next links and must be in place before the start is
        // sought: with A, B and C chained, B and C get a previous point, which leaves A as the
        // start and C as the end.
        if (NavPointBase* next = p->navPointNext.Get()) next->navPointPrev = p;
    }

    NavPointBase* start = nullptr;
    NavPointBase* end = nullptr;
    for (NavPointBase* p : points) {
        if (p->IsStartPoint()) {
            if (start != nullptr) engine::Log::Error("检索到多个起始点错误！");
            start = p;
        }
        if (p->IsEndPoint()) {
            if (end != nullptr) engine::Log::Error("检索到多个终点错误！");
            end = p;
        }
    }
    if (start == nullptr) {
        engine::Log::Error("未检索到路径起始点!");
        return;
    }
    // The end only has to exist; the walk below follows the next links and does not compare with
    // it.
    if (end == nullptr) {
        engine::Log::Error("未检索到路径终点!");
        return;
    }

    navPoints.emplace_back(start);
    int further = 0;
    for (NavPointBase* p = start->navPointNext.Get(); p != nullptr; p = p->navPointNext.Get()) {
        navPoints.emplace_back(p);
        // Reached after 101 appended points, 102 with the start; the points gathered so far are
        // kept.
        if (++further >= kMaxLinkedPointsAfterStart) {
            engine::Log::Error("路点设定过多，或设定错误导致死循环！");
            break;
        }
    }
}

void NavPathBase::OnDestroy() {
    // Only a role this path made goes with it; the player and the mercenaries outlive levels.
    if (rolePrefab_ != nullptr)
        if (RoleBase* role = roleInPath.Get()) role->GetGameObject()->GetWorld()->Destroy(role->GetGameObject());
    roleInPath.Reset();
}

}  // namespace battle
