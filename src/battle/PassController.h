#pragma once
// The judge of one level. For now the part the level loader needs: the level's conditions, the
// four kill counters carried from one level object to the next, the reset of a replayed round,
// and the kill entry (counting and judging come with the pass rules).

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace data {
class CondPass;
class CondStar;
class LevelData;
}  // namespace data

namespace battle {

class RoleNavData;

/// Judges one level.
class PassController : public engine::Behaviour {
    LS_COMPONENT(PassController, engine::Behaviour)
public:
    PassController();
    ~PassController() override;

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

    /// Takes the level's pass condition and its two star conditions.
    void ParseLevelData(const data::LevelData& levelData);
    /// The kill entry of the chain.
    virtual void OnRoleKilled(const RoleNavData& data);
    /// A replayed round: the conditions start again, every counter stays.
    void Reset();

private:
    std::shared_ptr<data::CondPass> condPass;
    std::vector<std::shared_ptr<data::CondStar>> condStars;
};

}  // namespace battle
