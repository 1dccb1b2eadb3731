#pragma once
// One level the player can enter: what to show, load, judge and reward. Besides its columns
// it builds the pass condition, the two star conditions and the rewards of a win.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "engine/EnumRegistry.h"
#include "src/data/RewardData.h"
#include "src/data/RoleType.h"

namespace data {

class CondPass;
class CondStar;

/// One row of "Datas/bin_levels".
class LevelData {
public:
    /// Kind of stage; stored as read, so any number may appear.
    enum class EnemyType { Normal = 0, Boss = 1, Special = 2, Sinper = 3 };

    /// Level id; the table key.
    std::string ID;
    /// 1 marks a campaign level.
    int Mode = 0;
    /// Difficulty, 1 to 3.
    int HardLevel = 0;
    /// Chapter number.
    int Chapter = 0;
    /// Number of the level within its difficulty; level 1 has no predecessor.
    int Level = 0;
    /// Localization key of the name.
    std::string mName;
    /// Chapter scene loaded to play the level.
    std::string ChapterPrefab;
    /// Level object, loaded from "Levels/" + this name.
    std::string LevelPrefab;
    /// Recommended team power.
    int RecommandPower = 0;
    /// Kind of stage.
    EnemyType StageType = EnemyType::Normal;
    /// Kind of the first extra unlock condition; 0 = none.
    int UnlockCondition1 = 0;
    /// Argument of the first extra unlock condition.
    int UnlockCondition1Ar = 0;
    /// Kind of the second extra unlock condition.
    int UnlockCondition2 = 0;
    /// Argument of the second extra unlock condition.
    int UnlockCondition2Ar = 0;
    /// Kind of the third extra unlock condition.
    int UnlockCondition3 = 0;
    /// Argument of the third extra unlock condition.
    int UnlockCondition3Ar = 0;
    /// Kind of the pass condition.
    int StarCondition1 = 0;
    /// First argument of the pass condition.
    int StarCondition1Ar1 = 0;
    /// Second argument of the pass condition.
    int StarCondition1Ar2 = 0;
    /// Kind of the first star condition.
    int StarCondition2 = 0;
    /// First argument of the first star condition.
    int StarCondition2Ar1 = 0;
    /// Second argument of the first star condition.
    int StarCondition2Ar2 = 0;
    /// Kind of the second star condition.
    int StarCondition3 = 0;
    /// First argument of the second star condition.
    int StarCondition3Ar1 = 0;
    /// Second argument of the second star condition.
    int StarCondition3Ar2 = 0;
    /// Time limit of the battle in seconds.
    float Time = 0;
    /// Picture in the level selection.
    std::string Sprite;
    /// Localization key of the description.
    std::string mDsc;
    /// Sweeps allowed a day.
    int RakeCount = 0;
    /// Sweep-card cost figure.
    int RakeCost = 0;
    /// Energy one sweep costs.
    int RakeEnergy = 0;
    /// Energy spent to start the level.
    int Energy = 0;
    /// Experience of a win.
    int Exp = 0;
    /// Coins of a win.
    int Coin = 0;
    /// Item id of the first sure drop.
    std::string MustDrop1;
    /// Amount of the first sure drop.
    int MustDropSum1 = 0;
    /// Item ids of the first random group, joined by "-".
    std::string RandomDrop1;
    /// Total amount of the first random group.
    int RandomDropSum1 = 0;
    /// Number of draws of the first random group.
    int RandomDropMaxSpecies1 = 0;
    /// Quality of the first random group (slot colour only).
    int RandomDropStar1 = 0;
    /// Item id of the second sure drop.
    std::string MustDrop2;
    /// Amount of the second sure drop.
    int MustDropSum2 = 0;
    /// Item ids of the second random group, joined by "-".
    std::string RandomDrop2;
    /// Total amount of the second random group.
    int RandomDropSum2 = 0;
    /// Number of draws of the second random group.
    int RandomDropMaxSpecies2 = 0;
    /// Quality of the second random group.
    int RandomDropStar2 = 0;
    /// Item id of the third sure drop.
    std::string MustDrop3;
    /// Amount of the third sure drop.
    int MustDropSum3 = 0;
    /// Hit points of an oil drum.
    int HpOilDrum = 0;
    /// Hit points of a road block.
    int HpRoadBlock = 0;
    /// Damage an exploding body deals.
    int ExplodeOilDrum = 0;
    /// Base damage of an enemy grenade explosion.
    int EnemyExplodeGrenade = 0;
    /// Base damage of a player grenade explosion.
    int PlayerExplodeGrenade = 0;
    /// Base damage of an enemy rocket explosion.
    int EnemyExplodeRpg = 0;
    /// Base damage of a player rocket explosion.
    int PlayerExplodeRpg = 0;
    /// Weapon offered for a trial; blank = none.
    std::string TryWeaponID;
    /// Level of the trial weapon.
    int TryWeaponLevel = 0;
    /// Kill combo from which the trial is offered.
    int TryWeaponAfterCombo = 0;
    /// Seconds the trial lasts; 0 or less = no trial.
    int TryWeaponLastSec = 0;
    /// Number of the player's animation set.
    int AnimControl = 0;

    /// Reads every column of one row.
    void SetData(const nlohmann::json& row);

    /// The raw name key.
    const std::string& DBName() const { return mName; }
    /// Replaces the raw name key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The raw description key.
    const std::string& DBDsc() const { return mDsc; }
    /// Replaces the raw description key.
    void SetDBDsc(std::string key) { mDsc = std::move(key); }
    /// The localized name.
    std::string GetName() const;
    /// The localized description.
    std::string Dsc() const;
    /// The localized difficulty text ("TIP_HARD1" for anything but 2 and 3).
    std::string GetHardText() const;

    /// A sniper stage.
    bool IsSniperStage() const;
    /// A campaign level (Mode 1).
    bool LevelTypeIsNormal() const;
    /// Any of the three extra unlock conditions is set.
    bool HasUnlockCondition() const;

    /// A new pass condition from the StarCondition1 columns.
    std::shared_ptr<data::CondPass> MakePassCondition() const;
    /// A new pass condition from a kind, a kill count and a kill type (1..9, else any).
    static std::shared_ptr<data::CondPass> MakePassCondition(int kind, int count, int killType);
    /// A new star condition from the StarCondition2 columns.
    std::shared_ptr<data::CondStar> GetStarCondition2() const;
    /// A new star condition from the StarCondition3 columns.
    std::shared_ptr<data::CondStar> GetStarCondition3() const;
    /// A new star condition from a kind and its two arguments.
    static std::shared_ptr<data::CondStar> MakeStarCondition(int kind, int first, int second);
    /// Kill type 1..9 names the enemy kinds EnemyVip..EnemyBox; anything else Identity.
    static data::RoleType KillTypeToRoleType(int killType);

    /// A new list of the win rewards: sure drops and random draws, coins, experience. The
    /// random draws are made anew on every call.
    RewardList GetRewardList() const;
    /// Appends `drawCount` draws from the "-"-joined `ids`, sharing out at most `sum`.
    static void AddRandomDrops(RewardList& list, int sum, int drawCount, const std::string& ids);

    /// Most columns as name=value pairs, for logs.
    std::string ToString() const;
};

}  // namespace data

LS_ENUM(data::LevelData::EnemyType, Normal, Boss, Special, Sinper);
