#include "src/data/LevelData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/core/Localize.h"
#include "src/data/SplitText.h"
#include "src/data/TableRow.h"

namespace data {
namespace {

// Drops outside a running engine (tools, a test without one) still draw, from a fixed seed.
engine::Random& DropRandom() {
    if (engine::Engine* eng = engine::Engine::Current()) return eng->GetRandom();
    static engine::SeededRandom fallback(0);
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Warning("随机掉落：没有运行中的引擎，使用固定种子");
    }
    return fallback;
}

// A uniform integer from lo to hi, both included.
int RandomBetween(engine::Random& random, int lo, int hi) {
    if (hi == INT_MAX) --hi;  // the engine's upper bound is exclusive
    return random.RangeInt(lo, hi + 1);
}

std::shared_ptr<RewardData> MakeReward(const std::string& id, int amount) {
    auto reward = std::make_shared<RewardData>();
    reward->SetReward(id, amount);
    return reward;
}

}  // namespace

void LevelData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    Mode = GetInt(row, "Mode");
    HardLevel = GetInt(row, "HardLevel");
    Chapter = GetInt(row, "Chapter");
    Level = GetInt(row, "Level");
    mName = GetText(row, "Name");
    ChapterPrefab = GetText(row, "ChapterPrefab");
    LevelPrefab = GetText(row, "LevelPrefab");
    RecommandPower = GetInt(row, "RecommandPower");
    StageType = static_cast<EnemyType>(GetInt(row, "StageType"));
    UnlockCondition1 = GetInt(row, "UnlockCondition1");
    UnlockCondition1Ar = GetInt(row, "UnlockCondition1Ar");
    UnlockCondition2 = GetInt(row, "UnlockCondition2");
    UnlockCondition2Ar = GetInt(row, "UnlockCondition2Ar");
    UnlockCondition3 = GetInt(row, "UnlockCondition3");
    UnlockCondition3Ar = GetInt(row, "UnlockCondition3Ar");
    StarCondition1 = GetInt(row, "StarCondition1");
    StarCondition1Ar1 = GetInt(row, "StarCondition1Ar1");
    StarCondition1Ar2 = GetInt(row, "StarCondition1Ar2");
    StarCondition2 = GetInt(row, "StarCondition2");
    StarCondition2Ar1 = GetInt(row, "StarCondition2Ar1");
    StarCondition2Ar2 = GetInt(row, "StarCondition2Ar2");
    StarCondition3 = GetInt(row, "StarCondition3");
    StarCondition3Ar1 = GetInt(row, "StarCondition3Ar1");
    StarCondition3Ar2 = GetInt(row, "StarCondition3Ar2");
    Time = GetFloat(row, "Time");
    Sprite = GetText(row, "Sprite");
    mDsc = GetText(row, "Dsc");
    RakeCount = GetInt(row, "RakeCount");
    RakeCost = GetInt(row, "RakeCost");
    RakeEnergy = GetInt(row, "RakeEnergy");
    Energy = GetInt(row, "Energy");
    Exp = GetInt(row, "Exp");
    Coin = GetInt(row, "Coin");
    MustDrop1 = GetText(row, "MustDrop1");
    MustDropSum1 = GetInt(row, "MustDropSum1");
    RandomDrop1 = GetText(row, "RandomDrop1");
    RandomDropSum1 = GetInt(row, "RandomDropSum1");
    RandomDropMaxSpecies1 = GetInt(row, "RandomDropMaxSpecies1");
    RandomDropStar1 = GetInt(row, "RandomDropStar1");
    MustDrop2 = GetText(row, "MustDrop2");
    MustDropSum2 = GetInt(row, "MustDropSum2");
    RandomDrop2 = GetText(row, "RandomDrop2");
    RandomDropSum2 = GetInt(row, "RandomDropSum2");
    RandomDropMaxSpecies2 = GetInt(row, "RandomDropMaxSpecies2");
    RandomDropStar2 = GetInt(row, "RandomDropStar2");
    MustDrop3 = GetText(row, "MustDrop3");
    MustDropSum3 = GetInt(row, "MustDropSum3");
    HpOilDrum = GetInt(row, "HpOilDrum");
    HpRoadBlock = GetInt(row, "HpRoadBlock");
    ExplodeOilDrum = GetInt(row, "ExplodeOilDrum");
    EnemyExplodeGrenade = GetInt(row, "EnemyExplodeGrenade");
    PlayerExplodeGrenade = GetInt(row, "PlayerExplodeGrenade");
    EnemyExplodeRpg = GetInt(row, "EnemyExplodeRpg");
    PlayerExplodeRpg = GetInt(row, "PlayerExplodeRpg");
    TryWeaponID = GetText(row, "TryWeaponID");
    TryWeaponLevel = GetInt(row, "TryWeaponLevel");
    TryWeaponAfterCombo = GetInt(row, "TryWeaponAfterCombo");
    TryWeaponLastSec = GetInt(row, "TryWeaponLastSec");
    AnimControl = GetInt(row, "AnimControl");
}

std::string LevelData::GetName() const { return core::Localize(mName); }

std::string LevelData::Dsc() const { return core::Localize(mDsc); }

std::string LevelData::GetHardText() const {
    switch (HardLevel) {
        case 2: return core::Localize("TIP_HARD2");
        case 3: return core::Localize("TIP_HARD3");
        default: return core::Localize("TIP_HARD1");
    }
}

bool LevelData::IsSniperStage() const { return StageType == EnemyType::Sinper; }

bool LevelData::LevelTypeIsNormal() const { return Mode == 1; }

bool LevelData::HasUnlockCondition() const {
    return UnlockCondition1 != 0 || UnlockCondition2 != 0 || UnlockCondition3 != 0;
}

RoleType LevelData::KillTypeToRoleType(int killType) {
    if (killType < 1 || killType > 9) return RoleType::Identity;
    return static_cast<RoleType>(killType + 7);
}

std::shared_ptr<data::CondPass> LevelData::MakePassCondition() const {
    return MakePassCondition(StarCondition1, StarCondition1Ar1, StarCondition1Ar2);
}

std::shared_ptr<data::CondPass> LevelData::MakePassCondition(int kind, int count, int killType) {
    auto cond = std::make_shared<data::CondPass>();
    switch (kind) {
        case 3:
            cond->condPassType = data::CondPassType::KillNSpecailEnemy;
            cond->killType = KillTypeToRoleType(killType);
            cond->killCount = count;
            break;
        case 2: cond->condPassType = data::CondPassType::KillAllBoss; break;
        case 1: cond->condPassType = data::CondPassType::KillAllEnemy; break;
        default: break;  // an unknown kind passes by killing all enemies, as a new condition starts
    }
    cond->IsKillSpecial = cond->killType != RoleType::Identity;
    return cond;
}

std::shared_ptr<data::CondStar> LevelData::GetStarCondition2() const {
    return MakeStarCondition(StarCondition2, StarCondition2Ar1, StarCondition2Ar2);
}

std::shared_ptr<data::CondStar> LevelData::GetStarCondition3() const {
    return MakeStarCondition(StarCondition3, StarCondition3Ar1, StarCondition3Ar2);
}

std::shared_ptr<data::CondStar> LevelData::MakeStarCondition(int kind, int first, int second) {
    auto cond = std::make_shared<data::CondStar>();
    switch (kind) {
        case 1:
        case 2:
        case 3:
            cond->condStarType = static_cast<data::CondStarType>(kind);
            cond->killCount = first;
            cond->killType = KillTypeToRoleType(second);
            break;
        case 4:
            cond->condStarType = data::CondStarType::Timer;
            cond->timeCount = static_cast<float>(first);
            break;
        case 5:
            cond->condStarType = data::CondStarType::HpPercent;
            cond->hpPercentCount = static_cast<float>(first);
            break;
        case 6:
            cond->condStarType = data::CondStarType::PropUse;
            cond->propCount = first;
            cond->propID = std::to_string(second);
            break;
        default: break;  // stays a combo condition of count 0
    }
    cond->isKillSpecial = cond->killType != RoleType::Identity;
    return cond;
}

RewardList LevelData::GetRewardList() const {
    RewardList list;
    list.push_back(MakeReward(MustDrop1, MustDropSum1));
    AddRandomDrops(list, RandomDropSum1, RandomDropMaxSpecies1, RandomDrop1);
    list.push_back(MakeReward(MustDrop2, MustDropSum2));
    AddRandomDrops(list, RandomDropSum2, RandomDropMaxSpecies2, RandomDrop2);
    list.push_back(MakeReward(MustDrop3, MustDropSum3));
    list.push_back(MakeReward("63002", Coin));
    list.push_back(MakeReward("63004", Exp));
    return list;
}

void LevelData::AddRandomDrops(RewardList& list, int sum, int drawCount, const std::string& ids) {
    const std::vector<std::string> candidates = SplitText(ids, '-');
    if (sum < drawCount) {
        engine::Log::Error(engine::Format("随机掉落道具数量设置错误！掉落总数={0} 需要掉落类型数量={1}", sum, drawCount));
        return;
    }
    engine::Random& random = DropRandom();
    RewardList draws;
    int remaining = sum;
    for (int left = drawCount; left > 0; --left) {
        const int amount = RandomBetween(random, 1, remaining / left);
        const int pick = random.RangeInt(0, static_cast<int>(candidates.size()));
        draws.push_back(MakeReward(candidates[static_cast<std::size_t>(pick)], amount));
        remaining -= amount;
    }
    // What the even shares left over goes to the draws in order, a random part each.
    for (auto& draw : draws) {
        if (remaining <= 0) break;
        const int extra = RandomBetween(random, 1, remaining);
        draw->amount += extra;
        remaining -= extra;
    }
    list.insert(list.end(), draws.begin(), draws.end());
}

std::string LevelData::ToString() const {
    return engine::Format(
        "ID={0} Mode={1} HardLevel={2} Chapter={3} Level={4} Name={5} ChapterPrefab={6} LevelPrefab={7} "
        "RecommandPower={8} StageType={9} UnlockCondition1={10} UnlockCondition1Ar={11} UnlockCondition2={12} "
        "UnlockCondition2Ar={13} UnlockCondition3={14} UnlockCondition3Ar={15} StarCondition1={16} "
        "StarCondition1Ar1={17} StarCondition1Ar2={18} StarCondition2={19} StarCondition2Ar1={20} "
        "StarCondition2Ar2={21} StarCondition3={22} StarCondition3Ar1={23} StarCondition3Ar2={24} Time={25} "
        "Sprite={26} Dsc={27} RakeCount={28} RakeCost={29} RakeEnergy={30} Energy={31} Exp={32} Coin={33}",
        ID, Mode, HardLevel, Chapter, Level, mName, ChapterPrefab, LevelPrefab, RecommandPower, StageType,
        UnlockCondition1, UnlockCondition1Ar, UnlockCondition2, UnlockCondition2Ar, UnlockCondition3,
        UnlockCondition3Ar, StarCondition1, StarCondition1Ar1, StarCondition1Ar2, StarCondition2, StarCondition2Ar1,
        StarCondition2Ar2, StarCondition3, StarCondition3Ar1, StarCondition3Ar2, Time, Sprite, mDsc, RakeCount,
        RakeCost, RakeEnergy, Energy, Exp, Coin);
}

}  // namespace data
