/*
 * Turns one stage row into a level record and derives from it the pass and star conditions, the
 * display texts and the reward list. SetData must run first, since the other member functions work
 * on the fields it fills. Conditions are built anew on each call from small integer codes, so each
 * caller gets its own object. GetRewardList draws random numbers, so two calls on the same record
 * can differ; code that shows a reward and then pays it has to keep the one list.
 */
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
#include "src/data/Fields.h"
#include "src/core/Localize.h"
#include "src/data/SplitText.h"
#include "src/data/TableRow.h"

namespace data {
namespace {

// Drops outside a running engine (tools, a test without one) still draw, from a fixed seed.
engine::Random& DropRandom() {
    if (engine::Engine* eng = engine::Engine::Current()) return eng->GetRandom();
    // Static, so the sequence goes on from call to call instead of starting over at the seed each
    // time.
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
    // At INT_MAX, hi + 1 would overflow, so INT_MAX itself can't come up. For lo 1 and hi 3 the
    // call is RangeInt(1, 4), which gives 1, 2 or 3.
    if (hi == INT_MAX) --hi;  // the engine's upper bound is exclusive
    return random.RangeInt(lo, hi + 1);
}

std::shared_ptr<RewardData> MakeReward(const std::string& id, int amount) {
    auto reward = std::make_shared<RewardData>();
    reward->SetReward(id, amount);
    return reward;
}

using R = LevelData;

// An enum isn't among the plain field types, so this one reads through GetInt and a cast and
// brings its own text.
const Field<R>::Custom kStageType{
    [](R& r, const nlohmann::json& row, const char* key) { r.StageType = static_cast<R::EnemyType>(GetInt(row, key)); },
    [](const R& r) { return engine::Format("{0}", r.StageType); }};

// The columns in the order the row lists them: first those the text form shows, then the drops,
// the object hit points and the trial weapon.
const Field<R> kShownFields[] = {
    {"ID", &R::ID},
    {"Mode", &R::Mode},
    {"HardLevel", &R::HardLevel},
    {"Chapter", &R::Chapter},
    {"Level", &R::Level},
    {"Name", &R::mName},
    {"ChapterPrefab", &R::ChapterPrefab},
    {"LevelPrefab", &R::LevelPrefab},
    {"RecommandPower", &R::RecommandPower},
    {"StageType", kStageType},
    {"UnlockCondition1", &R::UnlockCondition1},
    {"UnlockCondition1Ar", &R::UnlockCondition1Ar},
    {"UnlockCondition2", &R::UnlockCondition2},
    {"UnlockCondition2Ar", &R::UnlockCondition2Ar},
    {"UnlockCondition3", &R::UnlockCondition3},
    {"UnlockCondition3Ar", &R::UnlockCondition3Ar},
    {"StarCondition1", &R::StarCondition1},
    {"StarCondition1Ar1", &R::StarCondition1Ar1},
    {"StarCondition1Ar2", &R::StarCondition1Ar2},
    {"StarCondition2", &R::StarCondition2},
    {"StarCondition2Ar1", &R::StarCondition2Ar1},
    {"StarCondition2Ar2", &R::StarCondition2Ar2},
    {"StarCondition3", &R::StarCondition3},
    {"StarCondition3Ar1", &R::StarCondition3Ar1},
    {"StarCondition3Ar2", &R::StarCondition3Ar2},
    {"Time", &R::Time},
    {"Sprite", &R::Sprite},
    {"Dsc", &R::mDsc},
    {"RakeCount", &R::RakeCount},
    {"RakeCost", &R::RakeCost},
    {"RakeEnergy", &R::RakeEnergy},
    {"Energy", &R::Energy},
    {"Exp", &R::Exp},
    {"Coin", &R::Coin},
};

// Loaded like the fields above but absent from ToString. A new column belongs in just one of the
// two tables.
const Field<R> kMoreFields[] = {
    {"MustDrop1", &R::MustDrop1},
    {"MustDropSum1", &R::MustDropSum1},
    {"RandomDrop1", &R::RandomDrop1},
    {"RandomDropSum1", &R::RandomDropSum1},
    {"RandomDropMaxSpecies1", &R::RandomDropMaxSpecies1},
    {"RandomDropStar1", &R::RandomDropStar1},
    {"MustDrop2", &R::MustDrop2},
    {"MustDropSum2", &R::MustDropSum2},
    {"RandomDrop2", &R::RandomDrop2},
    {"RandomDropSum2", &R::RandomDropSum2},
    {"RandomDropMaxSpecies2", &R::RandomDropMaxSpecies2},
    {"RandomDropStar2", &R::RandomDropStar2},
    {"MustDrop3", &R::MustDrop3},
    {"MustDropSum3", &R::MustDropSum3},
    {"HpOilDrum", &R::HpOilDrum},
    {"HpRoadBlock", &R::HpRoadBlock},
    {"ExplodeOilDrum", &R::ExplodeOilDrum},
    {"EnemyExplodeGrenade", &R::EnemyExplodeGrenade},
    {"PlayerExplodeGrenade", &R::PlayerExplodeGrenade},
    {"EnemyExplodeRpg", &R::EnemyExplodeRpg},
    {"PlayerExplodeRpg", &R::PlayerExplodeRpg},
    {"TryWeaponID", &R::TryWeaponID},
    {"TryWeaponLevel", &R::TryWeaponLevel},
    {"TryWeaponAfterCombo", &R::TryWeaponAfterCombo},
    {"TryWeaponLastSec", &R::TryWeaponLastSec},
    {"AnimControl", &R::AnimControl},
};

}  // namespace

// Both tables are needed: the second one fills the drops that GetRewardList hands out.
void LevelData::SetData(const nlohmann::json& row) {
    RowFields::Read(*this, kShownFields, row);
    RowFields::Read(*this, kMoreFields, row);
}

std::string LevelData::GetName() const { return core::Localize(mName); }

std::string LevelData::Dsc() const { return core::Localize(mDsc); }

// Any level other than 2 or 3, including the 0 of an empty cell, reads as the first difficulty.
std::string LevelData::GetHardText() const {
    switch (HardLevel) {
        case 2: return core::Localize("TIP_HARD2");
        case 3: return core::Localize("TIP_HARD3");
        default: return core::Localize("TIP_HARD1");
    }
}

bool LevelData::IsSniperStage() const { return StageType == EnemyType::Sinper; }

bool LevelData::LevelTypeIsNormal() const { return Mode == 1; }

// Only the condition kinds count; an argument without a kind locks nothing.
bool LevelData::HasUnlockCondition() const {
    return UnlockCondition1 != 0 || UnlockCondition2 != 0 || UnlockCondition3 != 0;
}

// Shifts the table's 1 to 9 onto role values 8 to 16, so 1 gives 8 and 9 gives 16; those RoleType
// values must keep their order. Anything else gives Identity, which the condition builders take to
// mean no particular kind of enemy.
RoleType LevelData::KillTypeToRoleType(int killType) {
    if (killType < 1 || killType > 9) return RoleType::Identity;
    return static_cast<RoleType>(killType + 7);
}

// The first star condition doubles as the condition for passing the stage, which is why there are
// star getters only for 2 and 3.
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
    // Worked out after the switch because it depends on the final killType. Kind 3 with kill type
    // 4 gives role 11 and sets the flag; kind 3 with kill type 0 gives Identity and clears it.
    cond->IsKillSpecial = cond->killType != RoleType::Identity;
    return cond;
}

std::shared_ptr<data::CondStar> LevelData::GetStarCondition2() const {
    return MakeStarCondition(StarCondition2, StarCondition2Ar1, StarCondition2Ar2);
}

std::shared_ptr<data::CondStar> LevelData::GetStarCondition3() const {
    return MakeStarCondition(StarCondition3, StarCondition3Ar1, StarCondition3Ar2);
}

// The meaning of the two arguments depends on the kind: a count and a kill type for 1 to 3, a
// single limit in `first` for 4 and 5, and a count and a prop id for 6.
std::shared_ptr<data::CondStar> LevelData::MakeStarCondition(int kind, int first, int second) {
    auto cond = std::make_shared<data::CondStar>();
    switch (kind) {
        case 1:
        case 2:
        case 3:
            // Cast straight from the table's number, so the CondStarType values 1 to 3 must match
            // the table's kinds.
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
            // Prop ids are text elsewhere, so the numeric argument is converted: 501 becomes
            // "501".
            cond->propID = std::to_string(second);
            break;
        default: break;  // stays a combo condition of count 0
    }
    cond->isKillSpecial = cond->killType != RoleType::Identity;
    return cond;
}

// Fixed and random drops alternate, with coins and experience last. Entries aren't merged, so an
// id that is both a fixed and a random drop appears more than once.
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

// Splits up to `sum` items over `drawCount` draws of at least 1 each. With sum 10 and 3 draws, the
// first takes 1 to 3; if it takes 2, the next takes 1 to 4 of the remaining 8; if that takes 3,
// the last takes 1 to 5 of the remaining 5.
void LevelData::AddRandomDrops(RewardList& list, int sum, int drawCount, const std::string& ids) {
    const std::vector<std::string> candidates = SplitText(ids, '-');
    // With fewer items than draws, some draw would get nothing, so the whole random part is
    // dropped with an error; the caller's fixed drops stay in the list.
    if (sum < drawCount) {
        engine::Log::Error(engine::Format("随机掉落道具数量设置错误！掉落总数={0} 需要掉落类型数量={1}", sum, drawCount));
        return;
    }
    engine::Random& random = DropRandom();
    RewardList draws;
    int remaining = sum;
    for (int left = drawCount; left > 0; --left) {
        // Capping each amount at the even share leaves at least 1 for every later draw, so the
        // upper bound never falls below 1.
        const int amount = RandomBetween(random, 1, remaining / left);
        // The upper bound is exclusive, so the size itself is never picked. Picks are independent:
        // one id can be drawn twice and then gives two entries.
        const int pick = random.RangeInt(0, static_cast<int>(candidates.size()));
        draws.push_back(MakeReward(candidates[static_cast<std::size_t>(pick)], amount));
        remaining -= amount;
    }
    // What the even shares left over goes to the draws in order, a random part each.
    for (auto& draw : draws) {
        // Stops before asking for a number between 1 and 0, an empty range.
        if (remaining <= 0) break;
        const int extra = RandomBetween(random, 1, remaining);
        draw->amount += extra;
        remaining -= extra;
    }
    // The draws are kept apart until here so that the extras reach only them and not the rewards
    // already in the list.
    list.insert(list.end(), draws.begin(), draws.end());
}

std::string LevelData::ToString() const { return RowFields::Text(*this, kShownFields); }

}  // namespace data
