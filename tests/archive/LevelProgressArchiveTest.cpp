// Level progress of the player archive: recording a won level (pass flag, best stars, task
// progress), the unlocks that follow on every difficulty, and the star totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/TaskData.h"
#include "tests/support/EngineFixture.h"

namespace {

using archive::LevelDataArchive;
using engine::LogLevel;

// Builds the ID from difficulty and level: difficulty 2, level 5 gives 80000 + 2000 + 100 + 5 =
// 82105.
std::string LevelId(int hard, int level) { return std::to_string(80000 + hard * 1000 + 100 + level); }

class LevelProgressTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        core::GameHelper::ResetForTests();
        MakeEngine();
        archive_ = std::make_shared<archive::PlayerArchive>();
        // Must be set before the tasks are added, because AddTask reads the archive's task day
        // from the role data.
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        Helper().PlayerArchive = archive_;
        // In the tests below, 1000 and 1100 follow the level reached on difficulties 1 and 2, and
        // 1006 counts passes on any of them.
        for (const char* subId : {"1000", "1100", "1200", "1006"}) AddTask(subId);
    }
    void TearDown() override {
        archive_.reset();
        core::GameHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    static core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    archive::RoleDataArchive& Role() { return *archive_->RoleData(); }

    // A campaign level row with a progress record in the given state.
    data::LevelData& AddLevel(int hard, int level, bool unlocked, bool passed, int maxStar = 0) {
        data::LevelData& row = AddRowOnly(hard, level);
        auto record = std::make_shared<LevelDataArchive>();
        record->Init(row, "2026-01-01");
        // Applied after Init, so the state asked for by the test is the one that stands.
        record->UnLock = unlocked;
        record->Pass = passed;
        record->MaxStar = maxStar;
        archive_->LevelDatas().Add(row.ID, record);
        return row;
    }
    // Adds a row without a progress record, as for a level the archive does not know yet. The
    // dictionary shares ownership of the row, so the reference holds until the dictionary is
    // cleared.
    data::LevelData& AddRowOnly(int hard, int level) {
        auto row = std::make_shared<data::LevelData>();
        row->ID = LevelId(hard, level);
        row->Mode = 1;
        row->HardLevel = hard;
        row->Level = level;
        Helper().LevelDataDic.Add(row->ID, row);
        return *row;
    }
    // Dereferences the result directly, so the level must have a record. Tests that expect none
    // ask the archive themselves.
    LevelDataArchive& Record(int hard, int level) { return *archive_->GetLevelDataArchive(LevelId(hard, level), core::OnMiss::Log); }

    void AddTask(const std::string& subId) {
        auto row = std::make_shared<data::TaskData>();
        row->ID = "T" + subId;
        row->SubID = subId;
        row->Ar = 1000000;
        Helper().TaskDataDic.Add(row->ID, row);
        auto record = std::make_shared<archive::TaskDataArchive>();
        record->SetData(*row, archive_->RoleData()->CachedNetTime);  // the archive's task day
        archive_->TaskDatas().Add(row->ID, record);
    }
    // Find gives a pointer to the stored shared pointer, hence the double dereference. Only the
    // sub IDs added in SetUp may be asked for.
    archive::TaskDataArchive& Task(const std::string& subId) { return **archive_->TaskDatas().Find("T" + subId); }

    // The same object that the game reaches through the helper, so changes made here are seen by
    // the code under test.
    std::shared_ptr<archive::PlayerArchive> archive_;
};

// ---------------------------------------------------------------- recording a pass

TEST_F(LevelProgressTest, FirstAndRepeatedPassesOfALevel) {
    for (int level = 1; level <= 4; ++level) AddLevel(2, level, true, true);
    const data::LevelData& fifth = AddLevel(2, 5, true, false);
    AddLevel(2, 6, false, false);
    Helper().SelectNormalLevel(fifth);
    // Below the level number, so the pass has to raise it: the larger of 3 and 5 is 5.
    Task("1100").Amount = 3;

    archive_->RecordLevelPass(2);

    EXPECT_TRUE(Record(2, 5).Pass);
    EXPECT_EQ(Record(2, 5).MaxStar, 2);
    EXPECT_EQ(Task("1100").Amount, 5) << "the larger of 3 and the level number";
    EXPECT_EQ(Task("1006").Amount, 1);
    EXPECT_EQ(Task("1000").Amount, 0);
    EXPECT_EQ(Task("1200").Amount, 0);
    EXPECT_TRUE(Record(2, 6).UnLock) << "the next level of the same difficulty";
    EXPECT_FALSE(Role().HardUnlockTip2) << "the next level is no difficulty unlock";

    // A repeat feeds only the pass counter; a worse result keeps the best stars.
    Task("1100").Amount = 0;
    // One star after two keeps the best at 2. The three stars further down then raise it to 3.
    archive_->RecordLevelPass(1);
    EXPECT_EQ(Task("1100").Amount, 0);
    EXPECT_EQ(Task("1006").Amount, 2);
    EXPECT_EQ(Record(2, 5).MaxStar, 2);

    archive_->RecordLevelPass(3);
    EXPECT_EQ(Record(2, 5).MaxStar, 3);
    EXPECT_EQ(Task("1006").Amount, 3);
}

TEST_F(LevelProgressTest, APassRefreshesTheOtherDifficultiesInOrder) {
    // The second difficulty refreshed can only open once the first one has: its first level
    // asks (kind 3) for the first level of the difficulty refreshed before it.
    struct Case {
        int passed;
        int first;
        int second;
    };
    for (const Case& c : {Case{1, 2, 3}, Case{2, 1, 3}, Case{3, 1, 2}}) {
        SCOPED_TRACE("passed difficulty " + std::to_string(c.passed));
        // Each case rebuilds levels, records and tips, because all of them live in the shared
        // helper and archive and would leak into the next one.
        Helper().LevelDataDic.Clear();
        archive_->LevelDatas().Clear();
        Role().HardUnlockTip1 = Role().HardUnlockTip2 = Role().HardUnlockTip3 = false;

        // Added before the first difficulty on purpose: a refresh that merely followed the order
        // of the table would meet it too early and leave it locked.
        data::LevelData& second = AddLevel(c.second, 1, false, false);
        second.UnlockCondition1 = 3;
        // For the case {1, 2, 3} this is 82101, the first level of difficulty 2, which is still
        // locked when the pass is recorded.
        second.UnlockCondition1Ar = std::stoi(LevelId(c.first, 1));
        AddLevel(c.first, 1, false, false);
        Helper().SelectNormalLevel(AddLevel(c.passed, 1, true, false));

        archive_->RecordLevelPass(3);

        EXPECT_TRUE(Record(c.first, 1).UnLock);
        EXPECT_TRUE(Record(c.second, 1).UnLock);
        // Indexed by difficulty minus one. The passed difficulty was already open and gives no
        // tip, while the two that opened each give one.
        const bool tips[] = {Role().HardUnlockTip1, Role().HardUnlockTip2, Role().HardUnlockTip3};
        EXPECT_FALSE(tips[c.passed - 1]);
        EXPECT_TRUE(tips[c.first - 1]);
        EXPECT_TRUE(tips[c.second - 1]);
    }
}

TEST_F(LevelProgressTest, TheRefreshStopsAtTheFirstLockedLevelOfADifficulty) {
    Helper().SelectNormalLevel(AddLevel(2, 1, true, false));
    // Passed, so level 2 is the next candidate on this difficulty and only its own rule holds it
    // back.
    AddLevel(1, 1, true, true);
    data::LevelData& blocked = AddLevel(1, 2, false, false);
    blocked.UnlockCondition1 = 2;  // role level 99
    blocked.UnlockCondition1Ar = 99;
    AddLevel(1, 3, false, false);
    AddLevel(1, 4, true, true);  // opened out of order (the level map's test switch)
    AddLevel(1, 5, false, false);  // would pass its rule
    // Rows of another mode or without a record are not candidates.
    data::LevelData& otherMode = AddLevel(3, 1, false, false);
    otherMode.Mode = 2;
    AddRowOnly(3, 2);

    archive_->RecordLevelPass(1);

    EXPECT_FALSE(Record(1, 2).UnLock);
    // Level 4 is passed, so level 5 would open if it were looked at. It stays locked because the
    // refresh of this difficulty ends at level 2.
    EXPECT_FALSE(Record(1, 5).UnLock);
    EXPECT_FALSE(Role().HardUnlockTip1);
    EXPECT_FALSE(Record(3, 1).UnLock);
    EXPECT_FALSE(Role().HardUnlockTip3);
    // The refresh does not create a record for a row that has none. Only a recorded pass does, as
    // the next test shows.
    EXPECT_EQ(archive_->GetLevelDataArchive(LevelId(3, 2), core::OnMiss::Quiet), nullptr);
}

TEST_F(LevelProgressTest, APassWithoutACurrentLevelOrItsRecordNeverBreaks) {
    Role().SelectLevelID1 = "nowhere";
    archive_->RecordLevelPass(3);
    // Without a current level nothing is counted, not even the general pass counter, and a warning
    // is logged.
    EXPECT_EQ(Task("1006").Amount, 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "RecordLevelPass"));

    // A row added to the table after the archive was made gets its record on its first pass.
    Helper().SelectNormalLevel(AddRowOnly(1, 1));
    archive_->RecordLevelPass(2);
    const auto record = archive_->GetLevelDataArchive(LevelId(1, 1), core::OnMiss::Quiet);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->Pass);
    EXPECT_EQ(record->MaxStar, 2);
    EXPECT_EQ(record->RakeTime, "2026-01-01");
    // The new record counts as a first pass, so the difficulty's task takes the level number, 1.
    // The pass counter is also 1, because the attempt above added nothing.
    EXPECT_EQ(Task("1000").Amount, 1);
    EXPECT_EQ(Task("1006").Amount, 1);
}

// ---------------------------------------------------------------- star totals

TEST_F(LevelProgressTest, StarTotalsCountUnlockedLevelsOnly) {
    AddLevel(1, 1, true, true, 3);
    AddLevel(1, 2, true, true, 1);
    AddLevel(2, 1, true, false, 0);
    AddLevel(1, 3, false, true, 3);

    archive_->RefreshStarTotals();
    archive_->RefreshStarTotals();  // a recount, not a sum

    // Three unlocked levels with three stars each make 9, whether passed or not. The stars won are
    // 3 + 1 + 0 = 4; the 3 on the locked level are left out.
    EXPECT_EQ(archive_->TotalStar(), 9);
    EXPECT_EQ(archive_->GotStar(), 4);

    // Unlocking it brings in both its possible and its won stars: 4 levels make 12, and 4 + 3
    // makes 7.
    Record(1, 3).UnLock = true;
    archive_->RefreshStarTotals();
    EXPECT_EQ(archive_->TotalStar(), 12);
    EXPECT_EQ(archive_->GotStar(), 7);
}

}  // namespace
