// The facade's level selection: the chosen level of each kind, lookups by difficulty and number
// or by scene name, and the unlock rule of the campaign levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonData.h"
#include "src/data/LevelData.h"

namespace {

using archive::LevelDataArchive;
using core::GameHelper;
using engine::LogLevel;

// Each test starts from a reset facade that holds a fresh player archive with role data. AddRow
// and AddDungeon fill the facade's tables and AddRecord fills the archive, so a level can have a
// table row, a stored record, both or neither; the tests build on these differences.
class LevelSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The facade is one shared instance, and the tests reuse ids such as 81101, so whatever an
        // earlier test put into it has to go before this one adds its own rows.
        GameHelper::ResetForTests();
        archive_ = std::make_shared<archive::PlayerArchive>();
        // Role() dereferences the role data without a check, so it must be set here. The last test
        // swaps in an archive without it and for that reason never calls Role().
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        Helper().PlayerArchive = archive_;
    }
    void TearDown() override {
        archive_.reset();
        GameHelper::ResetForTests();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }
    archive::RoleDataArchive& Role() { return *archive_->RoleData(); }

    // The row returned is the very object put into the table. Tests can therefore compare lookup
    // results by pointer and still change the row's conditions after it was added. The id, the
    // difficulty and the level number are independent here; nothing derives one from another.
    static std::shared_ptr<data::LevelData> AddRow(const std::string& id, int hard, int level,
                                                   const std::string& scene = {}) {
        auto row = std::make_shared<data::LevelData>();
        row->ID = id;
        row->Mode = 1;
        row->HardLevel = hard;
        row->Level = level;
        row->ChapterPrefab = scene;
        Helper().LevelDataDic.Add(id, row);
        return row;
    }
    // Stores a new record under the id. The local pointer ends with the call, so the returned
    // reference lives only as long as the archive's table keeps the record; don't use it after
    // LevelDatas is cleared.
    LevelDataArchive& AddRecord(const std::string& id, bool unlocked, bool passed, int maxStar = 0) {
        auto record = std::make_shared<LevelDataArchive>();
        record->ID = id;
        record->UnLock = unlocked;
        record->Pass = passed;
        record->MaxStar = maxStar;
        archive_->LevelDatas().Set(id, record);
        return *record;
    }
    // A dungeon is keyed by id and round together and names its level by LevelID. That level need
    // not have a row, which the scene name test uses to build a dungeon that leads nowhere.
    static void AddDungeon(const std::string& id, int round, const std::string& levelId) {
        auto dungeon = std::make_shared<data::DungeonData>();
        dungeon->dataKey.ID = id;
        dungeon->dataKey.Round = round;
        dungeon->LevelID = levelId;
        Helper().ReplicaDic.Add(dungeon->dataKey, dungeon);
    }
    static data::DungeonKey Key(const std::string& id, int round) {
        data::DungeonKey key;
        key.ID = id;
        key.Round = round;
        return key;
    }

    engine::LogCapture log_;
    std::shared_ptr<archive::PlayerArchive> archive_;
};

// ---------------------------------------------------------------- the unlock rule

TEST_F(LevelSelectionTest, UnlockRuleOverPredecessorAndConditions) {
    // The state of the level before the tested one. None is for level 1, which has no predecessor;
    // NotInTable leaves out even the row; NoRecord adds the row but no record; the others add a
    // record with the two flags in each combination.
    enum class Prev { None, NotInTable, NoRecord, Locked, UnlockedOnly, PassedOnly, Done };
    // One pair of condition columns. In the cases below kind 1 compares the stars got, kind 2 the
    // role level, kind 3 asks whether the level named by arg is unlocked and kind 4 whether it is
    // passed. Kind 0 is an empty column.
    struct Cond {
        int kind = 0;
        int arg = 0;
    };
    struct Case {
        const char* name;
        int level;
        Prev prev;
        std::vector<Cond> conds;
        // The unlock flag already in the level's own record before the check runs. A stored true
        // wins even when a condition or the predecessor would now refuse.
        bool storedBefore;
        bool expected;
    };
    // Role level 10, 5 stars got; 81150 unlocked not passed, 81151 unlocked and passed, 81152 none.
    const std::vector<Case> cases = {
        {"level 1 without conditions", 1, Prev::None, {}, false, true},
        {"role level reached", 1, Prev::None, {{2, 10}}, false, true},
        {"role level short", 1, Prev::None, {{2, 11}}, false, false},
        {"stars reached", 1, Prev::None, {{1, 5}}, false, true},
        {"stars short", 1, Prev::None, {{1, 6}}, false, false},
        {"named level unlocked", 1, Prev::None, {{3, 81150}}, false, true},
        {"named level not passed", 1, Prev::None, {{4, 81150}}, false, false},
        {"named level passed", 1, Prev::None, {{4, 81151}}, false, true},
        {"named level without a record is locked", 1, Prev::None, {{3, 81152}}, false, false},
        {"named level without a record is not passed", 1, Prev::None, {{4, 81152}}, false, false},
        {"an empty column never blocks", 1, Prev::None, {{0, 999}, {2, 10}, {0, 0}}, false, true},
        {"an unknown kind never blocks", 1, Prev::None, {{7, 999}}, false, true},
        {"the third condition counts too", 1, Prev::None, {{2, 10}, {1, 5}, {2, 11}}, false, false},
        {"all three hold", 1, Prev::None, {{2, 10}, {1, 5}, {4, 81151}}, false, true},
        {"an unlock is never taken back", 1, Prev::None, {{2, 11}}, true, true},
        {"level 2 after a done level", 2, Prev::Done, {}, false, true},
        {"level 2 after a done level, condition short", 2, Prev::Done, {{2, 11}}, false, false},
        {"level 2 after an unpassed level", 2, Prev::UnlockedOnly, {}, false, false},
        {"level 2 after a passed but locked level", 2, Prev::PassedOnly, {}, false, false},
        {"level 2 after a locked level keeps its unlock", 2, Prev::Locked, {}, true, true},
        {"level 2 after a level without a record", 2, Prev::NoRecord, {}, false, false},
        {"level 2 whose predecessor is not in the table", 2, Prev::NotInTable, {}, false, false},
    };

    // The check writes its result into the record, so tables and records are rebuilt for each
    // case; otherwise an unlock from one case would carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Helper().LevelDataDic.Clear();
        archive_->LevelDatas().Clear();
        Role().RoleLevel = 10;
        AddRecord("81150", true, false);
        AddRecord("81151", true, true, 3);
        // This record serves the star total alone: 0 from 81150, 3 from 81151 and 2 from here give
        // the 5 that the star conditions are measured against.
        AddRecord("81160", true, true, 2);
        // The totals are refreshed after the records are in, so that GotStar counts them. Were it
        // not 5, the cases asking for 5 and 6 stars would no longer sit on either side of the
        // limit.
        archive_->RefreshStarTotals();
        ASSERT_EQ(archive_->GotStar(), 5);
        log_.Clear();

        // For NotInTable the row is left out on purpose: the rule must refuse level 2 when it
        // can't find level 1 of the same difficulty.
        if (c.prev != Prev::None && c.prev != Prev::NotInTable) AddRow("81101", 1, 1);
        switch (c.prev) {
            case Prev::Locked: AddRecord("81101", false, false); break;
            case Prev::UnlockedOnly: AddRecord("81101", true, false); break;
            case Prev::PassedOnly: AddRecord("81101", false, true); break;
            case Prev::Done: AddRecord("81101", true, true); break;
            default: break;
        }
        const auto row = AddRow("81102", 1, c.level);
        // Stands in for columns a case doesn't give. It is a named const object, so the
        // conditional expressions below yield references to living objects and not to temporaries.
        const Cond none;
        const Cond& c1 = c.conds.size() > 0 ? c.conds[0] : none;
        const Cond& c2 = c.conds.size() > 1 ? c.conds[1] : none;
        const Cond& c3 = c.conds.size() > 2 ? c.conds[2] : none;
        row->UnlockCondition1 = c1.kind;
        row->UnlockCondition1Ar = c1.arg;
        row->UnlockCondition2 = c2.kind;
        row->UnlockCondition2Ar = c2.arg;
        row->UnlockCondition3 = c3.kind;
        row->UnlockCondition3Ar = c3.arg;
        LevelDataArchive& record = AddRecord("81102", c.storedBefore, false);

        // Example: with the condition {1, 6} and 5 stars got the answer is false, with {1, 5} it
        // is true. Reaching the number exactly is enough.
        EXPECT_EQ(Helper().IsLevelUnlocked(*row), c.expected);
        // The answer must also be stored. For a case with storedBefore false and expected true,
        // the check itself has to turn the flag on.
        EXPECT_EQ(record.UnLock, c.expected);
        // The warning belongs to one situation: the predecessor has a row but no record. A
        // predecessor that isn't in the table, or a level 1 that needs none, must not cause it.
        EXPECT_EQ(log_.Contains(LogLevel::Warning, "未检索到前一关存档信息!81101"), c.prev == Prev::NoRecord);
    }
}

// The check creates a missing record as locked and then applies the rule. The first level stays
// locked because the new role is below level 50, and the second because its predecessor now has a
// record that is neither unlocked nor passed.
TEST_F(LevelSelectionTest, ALevelWithoutARecordGetsALockedOneFirst) {
    const auto first = AddRow("81101", 1, 1);
    first->UnlockCondition1 = 2;
    first->UnlockCondition1Ar = 50;
    const auto second = AddRow("81102", 1, 2);

    EXPECT_FALSE(Helper().IsLevelUnlocked(*first));
    EXPECT_FALSE(Helper().IsLevelUnlocked(*second));
    ASSERT_NE(archive_->GetLevelDataArchive("81101", core::OnMiss::Quiet), nullptr);
    EXPECT_FALSE(archive_->GetLevelDataArchive("81101", core::OnMiss::Quiet)->UnLock);
    ASSERT_NE(archive_->GetLevelDataArchive("81102", core::OnMiss::Quiet), nullptr);

    Helper().UnlockLevel("81103");  // not a level at all
    EXPECT_EQ(archive_->GetLevelDataArchive("81103", core::OnMiss::Quiet), nullptr);
    // With a row in the table the same call now creates the record and unlocks it, although the
    // predecessor 81102 is still locked: UnlockLevel doesn't apply the rule.
    AddRow("81103", 1, 3);
    Helper().UnlockLevel("81103");
    ASSERT_NE(archive_->GetLevelDataArchive("81103", core::OnMiss::Quiet), nullptr);
    EXPECT_TRUE(archive_->GetLevelDataArchive("81103", core::OnMiss::Quiet)->UnLock);
}

// ---------------------------------------------------------------- lookups and selection

TEST_F(LevelSelectionTest, GetLevelDataFindsTheFirstMatchInTableOrder) {
    // This row shares the level number but not the difficulty, so a lookup by number alone would
    // wrongly stop here. Of the two rows that match both, the one added first wins, although its
    // id 82999 is the higher.
    AddRow("81205", 1, 5);
    const auto first = AddRow("82999", 2, 5);
    AddRow("82105", 2, 5);

    EXPECT_EQ(Helper().GetLevelData(2, 5, core::OnMiss::Log), first);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    // The OnMiss argument decides whether a miss is logged; the result is null either way. The
    // lookup by id takes no such argument here and reports its miss at Info level.
    EXPECT_EQ(Helper().GetLevelData(2, 6, core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Helper().GetLevelData(3, 5, core::OnMiss::Log), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未找到对应关卡hard=3 level=5"));

    EXPECT_EQ(Helper().GetLevelDataById("nope"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "未检索到关卡数据！nope"));
}

// The three kinds keep their choices in separate role fields, and the facade's level type says
// which of them GetCurrentLevelData follows. Each step below therefore checks both the stored
// field and the row that comes back.
TEST_F(LevelSelectionTest, EachKindOfSelectionDecidesTheCurrentLevel) {
    const auto normal2 = AddRow("82103", 2, 3);
    const auto uncharted = AddRow("84205", 3, 5);
    const auto dungeonLevel = AddRow("89102", 1, 1);
    AddDungeon("89101", 2, "89102");
    int dungeonEvents = 0;
    Helper().OnDungeonSelected.Add([&dungeonEvents] { ++dungeonEvents; });

    // The current level is reached in two steps: the stored key (89101, round 2) finds the
    // dungeon, and its LevelID 89102 finds the row. The dungeon's own id is not a level here.
    Helper().SelectDungeon(Key("89101", 2));
    EXPECT_TRUE(Helper().LevelTypeIsDungeon());
    EXPECT_EQ(Role().dungeonKey, Key("89101", 2));
    EXPECT_EQ(dungeonEvents, 1);
    EXPECT_EQ(Helper().GetCurrentLevelData(), dungeonLevel);

    Helper().SetLevelData(*uncharted);
    EXPECT_TRUE(Helper().LevelTypeIsUncharted());
    EXPECT_EQ(Role().LevelIDUncharted, "84205");
    EXPECT_EQ(Role().LevelHardUncharted, 3);
    EXPECT_EQ(Helper().GetCurrentLevelData(), uncharted);

    // Normal levels have one selection field per difficulty. A row of difficulty 2 goes into
    // SelectLevelID2, and LevelHardNormal becomes 2 so that this field is the one read back.
    Helper().SelectNormalLevel(*normal2);
    EXPECT_TRUE(Helper().LevelTypeIsNormal());
    EXPECT_EQ(Role().LevelHardNormal, 2);
    EXPECT_EQ(Role().SelectLevelID2, "82103");
    EXPECT_EQ(Helper().GetCurrentLevelData(), normal2);

    // A table row of an unknown difficulty is refused and the choice stays.
    const auto odd = AddRow("85101", 5, 1);
    Helper().SelectNormalLevel(*odd);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "保存未知难度关卡！85101/5"));
    EXPECT_EQ(Role().LevelHardNormal, 2);
    EXPECT_EQ(Helper().GetCurrentLevelData(), normal2);

    // A dungeon round missing from the table leaves no current level.
    Helper().SelectDungeon(Key("89101", 3));
    // Emptied after the selection, so the warning checked below must come from the lookup of the
    // current level.
    log_.Clear();
    EXPECT_EQ(Helper().GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到副本数据！ID=89101 Round=3"));
}

// TryGetNextLevel separates two reasons for false: next holds the row when the level exists but is
// locked, and null when there is no further level. Callers must not take a non-null next as
// permission to enter.
TEST_F(LevelSelectionTest, NextLevelIsSelectedOnlyWhenItExistsAndIsUnlocked) {
    const auto first = AddRow("81101", 1, 1);
    AddRecord("81101", true, false);
    const auto second = AddRow("81102", 1, 2);
    AddRecord("81102", false, false);
    Helper().SelectNormalLevel(*first);

    std::shared_ptr<data::LevelData> next;
    EXPECT_FALSE(Helper().TryGetNextLevel(next)) << "level 1 not passed yet";
    EXPECT_EQ(next, second);
    EXPECT_FALSE(Helper().SelectNextLevel());
    EXPECT_EQ(Role().SelectLevelID1, "81101");

    // The stored record of 81102 still says locked at this point. Passing 81101 is enough, because
    // selecting the next level applies the unlock rule anew and stores the unlock it finds.
    archive_->GetLevelDataArchive("81101", core::OnMiss::Quiet)->Pass = true;
    EXPECT_TRUE(Helper().SelectNextLevel());
    EXPECT_EQ(Role().SelectLevelID1, "81102");
    EXPECT_TRUE(archive_->GetLevelDataArchive("81102", core::OnMiss::Quiet)->UnLock);

    EXPECT_FALSE(Helper().TryGetNextLevel(next)) << "the last level";
    EXPECT_EQ(next, nullptr);
}

// A lookup by scene name also selects what it finds, so the steps depend on each other: each one
// leaves the level type and the stored ids that the following ones start from.
TEST_F(LevelSelectionTest, SceneNamesPreferDungeonThenUnchartedThenNormalLevels) {
    AddDungeon("89100", 1, "missing");  // passed over
    const auto dungeonLevel = AddRow("89101", 1, 1, "SceneA");
    AddDungeon("89101", 1, "89101");
    const auto normalB = AddRow("81101", 1, 1, "SceneB");
    const auto uncharted = AddRow("84201", 2, 1, "SceneB");
    const auto normalC = AddRow("82102", 2, 2, "SceneC");
    // Two rows use SceneB, and the normal one was added first. The other is preferred because its
    // id is the uncharted level stored in the role; once the stored id is changed to one without a
    // row, the same scene gives the normal level.
    Role().LevelIDUncharted = "84201";

    EXPECT_EQ(Helper().GetLevelDataBySceneName("SceneA"), dungeonLevel);
    EXPECT_TRUE(Helper().LevelTypeIsDungeon());
    EXPECT_EQ(Role().dungeonKey, Key("89101", 1));

    EXPECT_EQ(Helper().GetLevelDataBySceneName("SceneB"), uncharted);
    EXPECT_TRUE(Helper().LevelTypeIsUncharted());

    EXPECT_EQ(Helper().GetLevelDataBySceneName("SceneC"), normalC);
    EXPECT_TRUE(Helper().LevelTypeIsNormal());
    EXPECT_EQ(Role().LevelHardNormal, 2);
    EXPECT_EQ(Role().SelectLevelID2, "82102");

    Role().LevelIDUncharted = "none";
    EXPECT_EQ(Helper().GetLevelDataBySceneName("SceneB"), normalB);
    EXPECT_EQ(Role().LevelHardNormal, 1);

    // An unknown scene changes nothing and yields the current level.
    log_.Clear();
    // The current level is still 81101 from the step before. The id for difficulty 2 also remains
    // from SceneC, since choosing a level of one difficulty leaves the others' fields alone.
    EXPECT_EQ(Helper().GetLevelDataBySceneName("Elsewhere"), normalB);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未找到对应关卡配置sceneName=Elsewhere"));
    EXPECT_TRUE(Helper().LevelTypeIsNormal());
    EXPECT_EQ(Role().SelectLevelID1, "81101");
    EXPECT_EQ(Role().SelectLevelID2, "82102");
}

// ---------------------------------------------------------------- nothing loaded

TEST_F(LevelSelectionTest, EveryQueryCopesWithoutAnArchiveOrARoleRecord) {
    // Row and dungeon both exist, so whatever fails below fails for want of the archive or the
    // role data and not because a table lookup missed.
    const auto row = AddRow("81101", 1, 1, "SceneA");
    AddDungeon("89101", 1, "81101");
    int dungeonEvents = 0;
    Helper().OnDungeonSelected.Add([&dungeonEvents] { ++dungeonEvents; });

    // Both passes share one event counter, which must stay 0: a dungeon selection that can't be
    // stored must not be announced either.
    for (const bool withArchive : {false, true}) {
        SCOPED_TRACE(withArchive ? "archive without role record" : "no archive");
        auto empty = std::make_shared<archive::PlayerArchive>();
        Helper().PlayerArchive = withArchive ? empty : nullptr;
        Helper().LevelType = core::LevelType::Normal;
        log_.Clear();

        Helper().SelectNormalLevel(*row);
        Helper().SetLevelData(*row);
        Helper().SelectDungeon(Key("89101", 1));
        EXPECT_EQ(dungeonEvents, 0);
        EXPECT_EQ(Helper().GetCurrentLevelData(), nullptr);
        EXPECT_EQ(Helper().GetCurrentDungeonData(), nullptr);
        // A level 1 row without conditions needs nothing from the role, so it unlocks as soon as
        // there is an archive to hold its record. Without one the answer is false.
        EXPECT_EQ(Helper().IsLevelUnlocked(*row), withArchive) << "with an archive the rule itself holds";
        // Kind 2 needs the role level, which is absent in both passes, so even a demand for level
        // 1 is refused.
        EXPECT_FALSE(Helper().CheckUnlockCondition(2, 1));
        // Stars and level records belong to the archive itself. A demand for 0 stars would be met
        // by any total, so false here can only mean that there was no archive to ask.
        if (!withArchive) {
            EXPECT_FALSE(Helper().CheckUnlockCondition(1, 0));
            EXPECT_FALSE(Helper().CheckUnlockCondition(3, 81101));
        }
        EXPECT_TRUE(Helper().CheckUnlockCondition(0, 0));
        // Nothing is checked after this call; it just has to return without an archive.
        Helper().UnlockLevel("81101");
        std::shared_ptr<data::LevelData> next;
        EXPECT_FALSE(Helper().TryGetNextLevel(next));
        EXPECT_FALSE(Helper().SelectNextLevel());
        EXPECT_EQ(Helper().GetLevelDataBySceneName("Elsewhere"), nullptr);
        EXPECT_GT(log_.Count(LogLevel::Warning), 0);
    }
}

}  // namespace
