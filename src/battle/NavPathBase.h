#pragma once
// A navigation path of a level object: it names the role that walks it, gives the defaults for
// the role's pose, speed and attack rhythm, and holds its points in walking order. The kinds of
// path (battle, patrol, player, mercenary) override the virtual operations below.
//
// Rules:
// - The points are loaded once, in the form the level's path controller names.
// - NavPointAt outside the points gives none.
// - A role the path created is destroyed with the path; a role it was only given (a
//   mercenary) is not.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/battle/NavSettings.h"

namespace engine {
class Template;
}  // namespace engine

namespace battle {

class NavPointBase;
class RoleBase;
class WeaponArmPlayerData;

/// A path and its points.
class NavPathBase : public engine::Behaviour {
    LS_COMPONENT(NavPathBase, engine::Behaviour)
public:
    /// Role id of the path's role (enemy skin table).
    std::string roleID = "75401";
    /// Level of that role.
    int level = 1;
    /// Seconds after the level's start at which the role is first born.
    float comeStageTime = 5.0f;
    /// Default pose.
    NavPose navPose;
    /// `navSpeed` applies.
    bool enableNavSpeed = false;
    /// Path speed.
    NavSpeed navSpeed;
    /// `navAttackInfo` applies.
    bool enableNavAttack = false;
    /// Path attack rhythm.
    NavAttackInfo navAttackInfo;
    /// The role has not been born yet.
    bool isFirstShow = true;

    /// The points in walking order.
    const std::vector<engine::Handle<NavPointBase>>& NavPoints() const { return navPoints; }
    void SetNavPoints(std::vector<engine::Handle<NavPointBase>> points) { navPoints = std::move(points); }
    /// The path's role, or null.
    RoleBase* PathRole() const;
    void SetPathRole(RoleBase* role);
    /// The loaded role template (enemy paths); null until loaded.
    const engine::Template* RolePrefab() const { return rolePrefab_; }

    /// The point at that index; null outside the points.
    NavPointBase* NavPointAt(int index) const;
    /// Number of points.
    int NavPointCount() const { return static_cast<int>(navPoints.size()); }
    /// Loads the points once, in the form of the level's path controller.
    void LoadNavPoints();
    /// The points were loaded.
    bool PointsLoaded() const { return pointsLoaded; }
    /// Reset on every point.
    void CleanPoints();

    /// Marks the role as not yet born.
    virtual void MarkFirstShow() { isFirstShow = true; }
    /// Where the role runs when the alarm is raised; none here.
    virtual NavPointBase* GetAlarmDest() const { return nullptr; }
    /// The path's role died of `hit`; nothing here.
    virtual void KillRole(const std::shared_ptr<WeaponArmPlayerData>& hit) { (void)hit; }
    /// Starts a life of the path's role.
    virtual void RoleBirth();
    /// False; no kind overrides it.
    virtual bool CheckPathFlag() const { return false; }
    /// Loads the points numbered "NavPoint" + 1, 2, ... up to 100.
    virtual void LoadNavPathVersion1();
    /// Loads the points linked from the start to the end.
    virtual void LoadNavPathVersion2();
    /// Prepares the path before its role's first birth.
    virtual void PreLoadObj() { isFirstShow = true; }
    /// A patrol path.
    virtual bool IsPatrolPath() const { return false; }
    /// Restarts the points' stays.
    virtual void Reset() { CleanPoints(); }

protected:
    void OnDestroy() override;

    /// Loads the linked points; the patrol form leaves `skipped` out of the back links.
    void LoadLinkedPoints(const NavPointBase* skipped);
    /// Keeps the template the path made its role from; such a role is the path's own.
    void SetRolePrefab(const engine::Template* prefab) { rolePrefab_ = prefab; }

    std::vector<engine::Handle<NavPointBase>> navPoints;
    bool pointsLoaded = false;
    engine::Handle<RoleBase> roleInPath;

private:
    const engine::Template* rolePrefab_ = nullptr;
};

}  // namespace battle
