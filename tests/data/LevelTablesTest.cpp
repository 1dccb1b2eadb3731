// Level records: the pass and star conditions they build, their win rewards with the random
// drop rule, and the role table with the role-type questions.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/core/Localize.h"
#include "src/data/LevelData.h"
#include "src/data/RoleData.h"
#include "tests/support/EngineFixture.h"

namespace {

using data::CondPassType;
using data::CondStarType;
using data::LevelData;
using data::RoleType;
using nlohmann::json;

// ---------------------------------------------------------------- conditions

TEST(LevelConditions, KillTypesNameTheEnemyKinds) {
    // Kill types 1 to 9 map to one enemy kind each. The values just outside that range, 0 and 10,
    // and the farther -1 and 12 must give Identity, which stands for no particular kind.
    const std::vector<std::pair<int, RoleType>> cases = {
        {1, RoleType::EnemyVip},   {2, RoleType::EnemyBoss},       {3, RoleType::EnemyRifle},
        {4, RoleType::EnemySnipe}, {5, RoleType::EnemyGrenade},    {6, RoleType::EnemyRpg},
        {7, RoleType::EnemyTank},  {8, RoleType::EnemyHelicopter}, {9, RoleType::EnemyBox},
        {0, RoleType::Identity},   {10, RoleType::Identity},       {-1, RoleType::Identity},
        {12, RoleType::Identity}};
    for (const auto& [kill, expected] : cases) {
        SCOPED_TRACE(kill);
        EXPECT_EQ(LevelData::KillTypeToRoleType(kill), expected);
    }
}

// One call of the pass factory and the condition it must build. kind, count and killType are the
// arguments in call order; the remaining fields are the expected members.
struct PassCase {
    const char* what;
    int kind, count, killType;
    CondPassType type;
    RoleType expectedKill;
    int expectedCount;
    bool special;
};

TEST(LevelConditions, PassConditionFactory) {
    // Only kind 3 takes over the count and the kill type. The other kinds are given non-zero
    // arguments on purpose, so that a factory that copied them would fail against the expected
    // Identity and 0. Kind 3 with a kill type that maps to no role keeps its count of 5 but is not
    // special.
    const std::vector<PassCase> cases = {
        {"kill five bosses", 3, 5, 2, CondPassType::KillNSpecailEnemy, RoleType::EnemyBoss, 5, true},
        {"kill type 0 names no kind", 3, 5, 0, CondPassType::KillNSpecailEnemy, RoleType::Identity, 5, false},
        {"kill type 12 names no kind", 3, 5, 12, CondPassType::KillNSpecailEnemy, RoleType::Identity, 5, false},
        {"all bosses ignores the arguments", 2, 5, 2, CondPassType::KillAllBoss, RoleType::Identity, 0, false},
        {"all enemies", 1, 4, 3, CondPassType::KillAllEnemy, RoleType::Identity, 0, false},
        {"kind 0 passes by killing all", 0, 4, 3, CondPassType::KillAllEnemy, RoleType::Identity, 0, false},
        {"unknown kind stays as new", 7, 4, 3, CondPassType::KillAllEnemy, RoleType::Identity, 0, false},
        {"negative kind", -3, 4, 3, CondPassType::KillAllEnemy, RoleType::Identity, 0, false},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cond = LevelData::MakePassCondition(c.kind, c.count, c.killType);
        ASSERT_NE(cond, nullptr);
        EXPECT_EQ(cond->condPassType, c.type);
        EXPECT_EQ(cond->killType, c.expectedKill);
        EXPECT_EQ(cond->killCount, c.expectedCount);
        EXPECT_EQ(cond->IsKillSpecial, c.special);
    }
}

// One call of the star factory and the condition it must build. What first and second mean depends
// on kind: for 1 to 3 they are a kill count and a kill type, for 4 and 5 first is the time or hit
// point limit and second is ignored, and for 6 they are a use count and a prop ID.
struct StarCase {
    const char* what;
    int kind, first, second;
    CondStarType type;
    RoleType kill;
    int killCount;
    float time, hp;
    int propCount;
    const char* propID;
};

TEST(LevelConditions, StarConditionFactory) {
    // Each row expects zero or empty text in the members its kind does not use, so a value that
    // lands in the wrong member is caught. Kinds 0 and 9 fall back to a combo condition but drop
    // the arguments: the 7 passed in must not show up as a kill count.
    const std::vector<StarCase> cases = {
        {"combo of chests", 1, 4, 9, CondStarType::ComboKill, RoleType::EnemyBox, 4, 0, 0, 0, ""},
        {"normal kills of any kind", 2, 6, 0, CondStarType::NormalKill, RoleType::Identity, 6, 0, 0, 0, ""},
        {"head kills of riflemen", 3, 2, 3, CondStarType::HeadKill, RoleType::EnemyRifle, 2, 0, 0, 0, ""},
        {"kill type 10 names no kind", 2, 6, 10, CondStarType::NormalKill, RoleType::Identity, 6, 0, 0, 0, ""},
        {"timer ignores the second argument", 4, 90, 2, CondStarType::Timer, RoleType::Identity, 0, 90, 0, 0, ""},
        {"hit points", 5, 60, 2, CondStarType::HpPercent, RoleType::Identity, 0, 0, 60, 0, ""},
        {"aid kits used", 6, 3, 62001, CondStarType::PropUse, RoleType::Identity, 0, 0, 0, 3, "62001"},
        {"grenades used", 6, 1, 61001, CondStarType::PropUse, RoleType::Identity, 0, 0, 0, 1, "61001"},
        {"kind 0 is a combo of 0", 0, 7, 2, CondStarType::ComboKill, RoleType::Identity, 0, 0, 0, 0, ""},
        {"unknown kind is a combo of 0", 9, 7, 2, CondStarType::ComboKill, RoleType::Identity, 0, 0, 0, 0, ""},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cond = LevelData::MakeStarCondition(c.kind, c.first, c.second);
        ASSERT_NE(cond, nullptr);
        EXPECT_EQ(cond->condStarType, c.type);
        EXPECT_EQ(cond->killType, c.kill);
        // The flag has no column of its own in the table, because it must be true exactly when the
        // kill type names a role.
        EXPECT_EQ(cond->isKillSpecial, c.kill != RoleType::Identity);
        EXPECT_EQ(cond->killCount, c.killCount);
        EXPECT_EQ(cond->timeCount, c.time);
        EXPECT_EQ(cond->hpPercentCount, c.hp);
        EXPECT_EQ(cond->propCount, c.propCount);
        EXPECT_EQ(cond->propID, c.propID);
    }
}

TEST(LevelConditions, ColumnsFeedTheFactoriesAndEachCallBuildsAFreshCondition) {
    LevelData level;
    // Numbers and texts are mixed in these cells on purpose, since both forms must reach the
    // factories with the same meaning. StarCondition3 has no second argument, which its kind, the
    // timer, does not need.
    level.SetData(json{{"ID", "81103"},
                       {"StarCondition1", 3}, {"StarCondition1Ar1", "5"}, {"StarCondition1Ar2", 2},
                       {"StarCondition2", 6}, {"StarCondition2Ar1", 3}, {"StarCondition2Ar2", "62001"},
                       {"StarCondition3", "4"}, {"StarCondition3Ar1", 120}});
    // The pass condition comes from the columns of the first star: kind 3, count "5" and kill type
    // 2 become five kills of EnemyBoss. Changing how StarCondition1 is read therefore changes what
    // wins the level too.
    const auto pass = level.MakePassCondition();
    EXPECT_EQ(pass->condPassType, CondPassType::KillNSpecailEnemy);
    EXPECT_EQ(pass->killCount, 5);
    EXPECT_EQ(pass->killType, RoleType::EnemyBoss);
    EXPECT_TRUE(pass->IsKillSpecial);
    const auto star2 = level.GetStarCondition2();
    EXPECT_EQ(star2->condStarType, CondStarType::PropUse);
    EXPECT_EQ(star2->propID, "62001");
    const auto star3 = level.GetStarCondition3();
    EXPECT_EQ(star3->condStarType, CondStarType::Timer);
    EXPECT_EQ(star3->timeCount, 120.0f);
    // The battle counts on its own object; the level selection asks again and must not see it.
    EXPECT_NE(level.MakePassCondition(), pass);
    EXPECT_NE(level.GetStarCondition2(), star2);
}

// ---------------------------------------------------------------- columns and texts

TEST(LevelRecord, ReadsColumnsForgivinglyAndAnswersItsQuestions) {
    // One row covers the cell conversions: a numeric ID becomes text, "1" becomes an integer and
    // "150.5" a float. A null in a text column becomes the text "null", not an empty string, so
    // code that tests for an empty weapon ID would not catch it.
    LevelData level;
    level.SetData(json{{"ID", 81104},      {"Mode", "1"},          {"HardLevel", 2},   {"Chapter", 1},
                       {"Level", 4},       {"ChapterPrefab", "Chapter1"}, {"LevelPrefab", "Level_81104"},
                       {"StageType", 3},   {"Time", "150.5"},      {"Energy", 2.0},    {"UnlockCondition2", 4},
                       {"TryWeaponID", nullptr}, {"Name", "LEVEL_NAME_81104"}, {"Dsc", "LEVEL_DSC_81104"}});
    EXPECT_EQ(level.ID, "81104");
    EXPECT_EQ(level.Mode, 1);
    EXPECT_EQ(level.ChapterPrefab, "Chapter1");
    EXPECT_EQ(level.LevelPrefab, "Level_81104");
    EXPECT_EQ(level.Time, 150.5f);
    EXPECT_EQ(level.Energy, 0) << "2.0 is not a whole decimal integer";
    EXPECT_EQ(level.TryWeaponID, "null");
    EXPECT_TRUE(level.IsSniperStage());
    EXPECT_TRUE(level.LevelTypeIsNormal());
    // UnlockCondition2 is the only unlock column in this row, so it alone must be enough for a
    // yes.
    EXPECT_TRUE(level.HasUnlockCondition());
    // DBName gives the raw text key, while GetName and Dsc look their keys up through Localize.
    EXPECT_EQ(level.DBName(), "LEVEL_NAME_81104");
    EXPECT_EQ(level.GetName(), core::Localize("LEVEL_NAME_81104"));
    EXPECT_EQ(level.Dsc(), core::Localize("LEVEL_DSC_81104"));

    LevelData other;
    // The counterpart row: mode 2 is not normal, the missing unlock columns mean no condition, and
    // a stage type of 7 must survive the cast to the enum unchanged.
    other.SetData(json{{"Mode", 2}, {"StageType", 7}});
    EXPECT_FALSE(other.LevelTypeIsNormal());
    EXPECT_FALSE(other.HasUnlockCondition());
    EXPECT_FALSE(other.IsSniperStage());
    EXPECT_EQ(static_cast<int>(other.StageType), 7) << "the stage kind is kept as read";
    EXPECT_NE(other.ToString().find("StageType=7"), std::string::npos);
}

TEST(LevelRecord, DifficultyTextFallsBackToTheFirst) {
    // Only 2 and 3 have a text of their own besides the first; 0, 7 and -1 lie outside the range
    // and must not produce a key such as TIP_HARD7.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "TIP_HARD1"}, {1, "TIP_HARD1"}, {2, "TIP_HARD2"}, {3, "TIP_HARD3"}, {7, "TIP_HARD1"}, {-1, "TIP_HARD1"}};
    for (const auto& [hard, key] : cases) {
        SCOPED_TRACE(hard);
        LevelData level;
        level.HardLevel = hard;
        EXPECT_EQ(level.GetHardText(), core::Localize(key));
    }
}

// ---------------------------------------------------------------- win rewards

// A seeded generator that also records the ranges it was asked for and what it gave.
class RecordingRandom : public engine::SeededRandom {
public:
    // The arguments are stored as passed, so max is the exclusive upper bound: a call for 1 to 3
    // is recorded with max 4.
    struct Call {
        int min, max, result;
    };
    explicit RecordingRandom(std::uint64_t seed) : engine::SeededRandom(seed) {}
    // The number comes from the base class unchanged, so recording does not alter the sequence a
    // seed gives.
    int RangeInt(int min, int max) override {
        const int result = engine::SeededRandom::RangeInt(min, max);
        calls.push_back({min, max, result});
        return result;
    }
    std::vector<Call> calls;
};

// Splits at '-' and keeps empty pieces, because they count as candidates in a draw. "65101--65103"
// gives "65101", "" and "65103", and an empty text gives one empty piece instead of none.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out(1);
    for (const char ch : text) {
        if (ch == '-')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

class LevelRewards : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
    // Installs a new recording generator in the engine, which becomes its owner. The returned
    // reference is for reading the calls and must not be used after the next Seed, which puts
    // another generator in its place.
    RecordingRandom& Seed(std::uint64_t seed) {
        auto random = std::make_unique<RecordingRandom>(seed);
        RecordingRandom& ref = *random;
        Eng().SetRandom(std::move(random));
        return ref;
    }
    // A level with two sure drops, an empty third slot and no random groups. Tests add the random
    // columns they need to their own copy.
    static LevelData Level() {
        LevelData level;
        level.SetData(json{{"MustDrop1", "61001"}, {"MustDropSum1", 2}, {"MustDrop2", "65101"}, {"MustDropSum2", 3},
                           {"MustDrop3", ""},      {"MustDropSum3", 0}, {"Coin", 250},         {"Exp", 90}});
        return level;
    }
    // The list holds pointers, so comparing two lists directly would compare addresses. Pairs of
    // ID and amount compare by value and keep the order.
    static std::vector<std::pair<std::string, int>> Flat(const data::RewardList& list) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : list) out.emplace_back(r->goodsID, r->amount);
        return out;
    }
};

TEST_F(LevelRewards, WithoutRandomGroupsTheListHoldsTheFiveFixedEntries) {
    // Three sure drops come first, then the coins as goods 63002 and the experience as 63004. The
    // unused third slot still takes its place with an empty ID and amount 0, so code that walks
    // the list has to expect such an entry.
    const std::vector<std::pair<std::string, int>> expected = {
        {"61001", 2}, {"65101", 3}, {"", 0}, {"63002", 250}, {"63004", 90}};
    EXPECT_EQ(Flat(Level().GetRewardList()), expected);
}

TEST_F(LevelRewards, RandomGroupsStandAfterTheirSureDrop) {
    LevelData level = Level();
    // One candidate per group and a sum equal to the draw count make the result certain without a
    // seed. For the second group the shares are 2 / 2 = 1 and then 1 / 1 = 1, nothing is left for
    // extras, and the same ID appears twice instead of being merged.
    level.RandomDrop1 = "62001";
    level.RandomDropSum1 = 1;
    level.RandomDropMaxSpecies1 = 1;
    level.RandomDrop2 = "62003";
    level.RandomDropSum2 = 2;
    level.RandomDropMaxSpecies2 = 2;
    const std::vector<std::pair<std::string, int>> expected = {
        {"61001", 2}, {"62001", 1}, {"65101", 3}, {"62003", 1}, {"62003", 1}, {"", 0}, {"63002", 250}, {"63004", 90}};
    EXPECT_EQ(Flat(level.GetRewardList()), expected);
}

TEST_F(LevelRewards, ASumBelowTheDrawCountAddsNothingAndLogs) {
    LevelData level = Level();
    // Three draws of at least 1 cannot fit in a sum of 2, so the whole group is dropped and the
    // list keeps its five fixed entries.
    level.RandomDrop1 = "62001-62003";
    level.RandomDropSum1 = 2;
    level.RandomDropMaxSpecies1 = 3;
    EXPECT_EQ(level.GetRewardList().size(), 5u);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "随机掉落道具数量设置错误！掉落总数=2 需要掉落类型数量=3"))
        << log_.Dump();
}

TEST_F(LevelRewards, NoDrawsForADrawCountOfZeroOrLess) {
    for (const int count : {0, -2}) {
        SCOPED_TRACE(count);
        data::RewardList list;
        // The sum of 5 would be enough, so it is the draw count alone that leaves the list empty.
        // The negative count must not be taken as a size or a loop bound.
        LevelData::AddRandomDrops(list, 5, count, "62001");
        EXPECT_TRUE(list.empty());
    }
}

// Arguments for AddRandomDrops: the sum to share out, the number of draws and the candidates
// joined by '-'.
struct DropCase {
    int sum, count;
    std::string ids;
};

// The rule over many seeds. Invariants: exactly `count` draws, each at least 1, each one of
// the candidates (empty pieces included), together at most `sum`. And the draws replay from
// the recorded random calls: per draw a share from 1 to floor(remaining / left) and a uniform
// pick, then an extra from 1 to what is left for the draws in order while anything is left.
TEST_F(LevelRewards, RandomDropRuleHoldsOverManySeeds) {
    // Besides the general case, these cover a sum equal to the draw count, a single draw over
    // several candidates, an empty piece between two IDs and an empty candidate text.
    const std::vector<DropCase> cases = {
        {10, 3, "62001-62003"}, {3, 3, "61001"}, {7, 1, "61001-61002-62001"}, {50, 4, "65101--65103"}, {1, 1, ""}};
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.ids + " sum " + std::to_string(c.sum) + " count " + std::to_string(c.count));
        const std::vector<std::string> candidates = Pieces(c.ids);
        const int n = static_cast<int>(candidates.size());
        std::set<std::string> seen;
        int shortSums = 0;
        for (std::uint64_t seed = 0; seed < 400; ++seed) {
            SCOPED_TRACE(seed);
            // A new generator for each seed also means an empty call record, so the replay below
            // starts at the first call of this run.
            RecordingRandom& random = Seed(seed);
            data::RewardList list;
            LevelData::AddRandomDrops(list, c.sum, c.count, c.ids);
            // This has to stop the test on failure, since the replay indexes the list by draw
            // number.
            ASSERT_EQ(list.size(), static_cast<std::size_t>(c.count));
            int total = 0;
            for (const auto& r : list) {
                EXPECT_GE(r->amount, 1);
                total += r->amount;
                seen.insert(r->goodsID);
            }
            EXPECT_LE(total, c.sum);
            if (total < c.sum) ++shortSums;

            std::size_t k = 0;
            // Takes the next recorded call, checks that it asked for the expected range and hands
            // back what it returned. When the record runs out, it answers min, so the replay can
            // finish without reading past the end.
            auto next = [&](int min, int max) {
                EXPECT_LT(k, random.calls.size());
                if (k >= random.calls.size()) return min;
                const auto call = random.calls[k++];
                EXPECT_EQ(call.min, min);
                EXPECT_EQ(call.max, max);
                return call.result;
            };
            std::vector<int> amounts;
            int remaining = c.sum;
            for (int left = c.count; left > 0; --left) {
                // Integer division keeps at least 1 for every later draw. For sum 10 and three
                // draws the first share is 1 to 3; after a 3, the second is 1 to 7 / 2 = 3; after
                // a 1, the last is 1 to 6.
                const int share = next(1, remaining / left + 1);
                const int pick = next(0, n);
                EXPECT_EQ(list[amounts.size()]->goodsID, candidates[static_cast<std::size_t>(pick)]);
                amounts.push_back(share);
                remaining -= share;
            }
            // The leftover goes out in draw order, so early draws gain more often. With 4 left,
            // the first draw may take 3 and the second then gets the last 1, after which the loop
            // stops without a further random call.
            for (int& amount : amounts) {
                if (remaining <= 0) break;
                const int extra = next(1, remaining + 1);
                amount += extra;
                remaining -= extra;
            }
            EXPECT_EQ(k, random.calls.size()) << "no other draws";
            for (std::size_t i = 0; i < amounts.size(); ++i) EXPECT_EQ(list[i]->amount, amounts[i]);
        }
        EXPECT_EQ(seen, std::set<std::string>(candidates.begin(), candidates.end())) << "every candidate turns up";
        // When the sum equals the draw count, every share is 1 and nothing is left over, so a
        // short total is impossible there. The single-draw cases are left out of this check as
        // well.
        if (c.count > 1 && c.sum > c.count) {
            EXPECT_GT(shortSums, 0) << "the last draw may end before the sum is out";
        }
    }
}

TEST_F(LevelRewards, TheSameSeedGivesTheSameDrops) {
    LevelData level = Level();
    level.RandomDrop1 = "62001-62003-61002";
    level.RandomDropSum1 = 12;
    level.RandomDropMaxSpecies1 = 3;
    Seed(77);
    const auto first = Flat(level.GetRewardList());
    Seed(77);
    EXPECT_EQ(Flat(level.GetRewardList()), first);
    Seed(78);
    bool differs = false;
    // One other seed could give the same drops by chance, so up to twelve seeds are tried and one
    // difference is enough.
    for (std::uint64_t seed = 78; seed < 90 && !differs; ++seed) {
        Seed(seed);
        differs = Flat(level.GetRewardList()) != first;
    }
    EXPECT_TRUE(differs) << "the drops follow the engine's random source";
}

TEST(LevelRewardsWithoutEngine, DropsStillDrawFromAFixedSeed) {
    // The case only means something with no current engine, because the draws must then come from
    // a source that does not depend on one.
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    data::RewardList list;
    LevelData::AddRandomDrops(list, 6, 3, "62001-62003");
    ASSERT_EQ(list.size(), 3u);
    for (const auto& r : list) EXPECT_GE(r->amount, 1);
}

// ---------------------------------------------------------------- roles

TEST(RoleTable, ReadsARowAndWritesItsText) {
    data::RoleData role;
    // A new record starts at level 1, but SetData on a row without the column overwrites that with
    // 0, as the second record below shows.
    EXPECT_EQ(role.Level, 1);
    role.SetData(json{{"Level", "7"}, {"Energy", 62}, {"Hp", 1360}, {"Attack", 28}, {"Def", 17}, {"NextExp", 340}});
    EXPECT_EQ(role.ToString(), "Level=7 Energy=62 Hp=1360 Attack=28 Def=17 NextExp=340");
    data::RoleData noLevel;
    noLevel.SetData(json{{"Energy", 50}});
    EXPECT_EQ(noLevel.Level, 0) << "a row without Level is filed under level 0";
}

TEST(RoleTable, RoleTypePredicates) {
    // Columns: player, merc, friendly, boss, vip, enemy, human, exploding.
    struct Row {
        int value;
        // Eight characters, one per column; 'x' at position p means predicate p must answer true.
        // Value 5, "x.x.....", is a player and friendly; value 8, "....xxx.", is a VIP, an enemy
        // and human.
        const char* truths;
    };
    const std::vector<Row> rows = {
        {0, "........"},  {1, ".......x"},  {2, "........"},  {3, ".......x"},  {4, ".......x"},
        {5, "x.x....."},  {6, ".xx....."},  {7, "......x."},  {8, "....xxx."},  {9, "...x.xx."},
        {10, ".....xx."}, {11, ".....xx."}, {12, ".....xx."}, {13, ".....xx."}, {14, ".....x.x"},
        {15, ".....x.x"}, {16, ".....x.."}, {17, "........"}, {-1, "........"},
    };
    using P = bool (*)(RoleType);
    // The order must match the columns of truths, because the two are paired by index alone.
    const P predicates[] = {&data::RoleData::IsPlayerType, &data::RoleData::IsMercType,  &data::RoleData::IsFriendlyType,
                            &data::RoleData::IsBossType,   &data::RoleData::IsVipType,   &data::RoleData::IsEnemyType,
                            &data::RoleData::IsHumanType,  &data::RoleData::IsExplodingType};
    for (const Row& row : rows) {
        for (int p = 0; p < 8; ++p) {
            SCOPED_TRACE(std::to_string(row.value) + " predicate " + std::to_string(p));
            EXPECT_EQ(predicates[p](static_cast<RoleType>(row.value)), row.truths[p] == 'x');
        }
    }
}

TEST(RoleTable, SpecialEnemyIds) {
    // The special IDs are the run 75450 to 75455 and the single 75461.
    for (const char* id : {"75450", "75451", "75452", "75453", "75454", "75455", "75461"}) EXPECT_TRUE(data::RoleData::IsSpecialRoleId(id)) << id;
    // The first three are direct neighbours of the special IDs. "7545" and "075450" show that the
    // whole text has to match: neither a prefix nor an equal number is enough.
    for (const char* id : {"75456", "75460", "75462", "", "7545", "075450"}) EXPECT_FALSE(data::RoleData::IsSpecialRoleId(id)) << id;
}

}  // namespace
