#pragma once
// The judge of one level. Every death the kill chain delivers is counted; a killed hostage or
// player suspends or ends the battle, otherwise the pass condition is checked and a met one
// passes the level by its type (normal: record and win camera; dungeon: the next round; the
// uncharted mode never passes). Every frame it recounts the stars. It also keeps the damage
// table of the win panel and counts the props spent in the level.
//
// Rules:
// - A missing key of a counter map reads 0.
// - A level is passed once: after the pass, checks are ignored until Reset() or a new level
//   object (a second kill would otherwise skip a dungeon round).
// - The star recount takes the per-type or the level-wide counters by the pass condition's
//   IsKillSpecial, not the star's own flag.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "src/battle/AtkStatisticData.h"
#include "src/data/RoleType.h"

namespace core {
enum class RoleStateChangeType;
enum class StateChangeType;
}  // namespace core
namespace data {
class CondPass;
class CondStar;
class LevelData;
}  // namespace data

namespace battle {

class RoleNavData;
class WeaponArmPlayerData;

/// Judges one level.
class PassController : public engine::Behaviour {
    LS_COMPONENT(PassController, engine::Behaviour)
public:
    using CondChangedDelegate = engine::Event<>;

    PassController();
    ~PassController() override;

    /// Raised after each star recount.
    CondChangedDelegate OnCondChanged;
    /// Enemies killed.
    int KillCount = 0;
    /// Longest combo reached.
    int ComboKillCount = 0;
    /// Enemies killed by a head shot.
    int HeadKillCount = 0;
    /// Enemies killed whose role id is special.
    int SpecialKillCount = 0;

    /// The pass condition.
    const std::shared_ptr<data::CondPass>& GetCondPass() const { return condPass; }
    /// The two star conditions.
    const std::vector<std::shared_ptr<data::CondStar>>& GetCondStars() const { return condStars; }
    /// Stars earned so far.
    int Stars() const { return stars; }
    void SetStars(int value) { stars = value; }
    /// The level was passed and further checks are ignored.
    bool IsLevelPassed() const { return levelPassed_; }

    /// Takes the level's pass condition and its two star conditions.
    void ParseLevelData(const data::LevelData& levelData);
    /// The kill entry of the chain: count, then fail, then pass.
    virtual void OnRoleKilled(const RoleNavData& data);
    /// Recounts the stars from the counters.
    void UpdateCondStars();
    /// A replayed round: the conditions start again, every counter stays.
    void Reset();

    int GetKillDetail(const std::string& roleId) const;
    int GetKillCountByType(data::RoleType type) const;
    int GetComboKillByType(data::RoleType type) const;
    int GetHeadKillCountByType(data::RoleType type) const;
    const std::map<std::string, int>& KillCountById() const { return killCountById; }
    const std::map<std::string, int>& PropUseCountById() const { return propUseCountById; }
    const std::vector<AtkStatisticData>& AtkStatistics() const { return atkStatistics; }

    /// Adds a hit's final damage to its shooter's row.
    void AtkStatistic(const std::shared_ptr<WeaponArmPlayerData>& hit);
    void AddPropUse(const std::string& propId, int amount);
    int GetPropUseCount(const std::string& propId) const;
    /// The game-wide prop change handler: spent props are counted.
    void OnRoleStateChanged(core::RoleStateChangeType change, core::StateChangeType state, int amount);

    /// The close-up of a killed hostage is over.
    void OnHostageKillCameraDone();
    /// The close-up of the decisive kill is over.
    void OnWinCameraDone();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CountKill(const RoleNavData& data);
    bool CheckFailCondition(const RoleNavData& data);
    bool CheckPassCondition(const RoleNavData& data);
    void OnLevelPassed(const RoleNavData& data);
    void PlayWinCamera(const RoleNavData& data);
    void SetCameraTimeOuts(void (PassController::*handler)());

    std::shared_ptr<data::CondPass> condPass;
    std::vector<std::shared_ptr<data::CondStar>> condStars;
    std::map<data::RoleType, int> killCountByType;
    std::map<data::RoleType, int> comboKillByType;
    std::map<data::RoleType, int> headKillCountByType;
    std::map<std::string, int> killCountById;
    std::map<std::string, int> propUseCountById;
    std::vector<AtkStatisticData> atkStatistics;
    int stars = 1;
    bool levelPassed_ = false;
    bool subscribed_ = false;
};

}  // namespace battle
