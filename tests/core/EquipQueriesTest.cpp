// The facade's equipment queries over a small archive: gun slots and the shown gun, star records
// of the slots, star advance, mercenary slots and fielded mercenaries, the worn skin, role rows and
// sequence ids, and the game time forwarders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DailyData.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponStarData.h"

namespace {

using archive::EquipNoType;
using archive::MercDataArchive;
using archive::MercType;
using archive::WeaponDataArchive;
using core::GameHelper;
using engine::LogLevel;

// Each test gets a fresh archive, held both by archive_ and by the GameHelper singleton. The
// shared_ptr makes them one object, so a change made through archive_ or Role() is what the
// queries under test read next.
class EquipQueriesTest : public ::testing::Test {
protected:
    // Star table: "11003" at stars 1..10, "21008" at stars 1..3. Archive: weapons "1" (slot 1),
    // "2" (slot 2) and "10001" (spare); mercenaries "20" in slot 1, "21" in slot 2 but not
    // fielded, "23" in slot 4, and "24" spare; skin "30001" worn.
    void SetUp() override {
        // The singleton outlives a test, so it is reset before the tables are filled. Resetting
        // later would take away the rows added below.
        GameHelper::ResetForTests();
        for (int star = 1; star <= 10; ++star) AddStar("11003", star);
        for (int star = 1; star <= 3; ++star) AddStar("21008", star);
        // The base record's id is the mercenary id without its last two digits, so this one row
        // "1001" serves all four archived mercenaries, "100101" to "100104".
        auto merc = std::make_shared<data::MercData>();
        merc->ID = "1001";
        Helper().MercDic.Add("1001", merc);
        auto skin = std::make_shared<data::PlayerSkinData>();
        skin->ID = "30001";
        Helper().PlayerSkinDataDic.Add("30001", skin);
        ResetArchive();
    }
    void TearDown() override {
        // The fixture lets go of its own reference first, then the singleton is reset so that no
        // table row or archive reaches the next test.
        archive_.reset();
        GameHelper::ResetForTests();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }
    archive::RoleDataArchive& Role() { return *archive_->RoleData(); }

    // Star rows are keyed by the full weapon id, which is the base id followed by the star as two
    // digits.
    static void AddStar(const std::string& base, int star) {
        auto record = std::make_shared<data::WeaponStarData>();
        record->WeaponBaseID = base;
        record->Star = star;
        // Star 1 of "11003" gives "1100301" and star 10 gives "1100310". Without the padding, star
        // 1 would give "110031" and the lookups by "1100301" would miss.
        record->WeaponID = base + (star < 10 ? "0" : "") + std::to_string(star);
        Helper().WeaponStarDataDic.Add(record->WeaponID, record);
    }
    void AddWeapon(const std::string& seqId, const std::string& weaponId, EquipNoType slot) {
        auto record = std::make_shared<WeaponDataArchive>();
        record->SetData(seqId, weaponId, 1, 1, slot != EquipNoType::None, false);
        // The slot is set separately because SetData takes none. The flag passed to SetData
        // follows from the same slot, so a weapon with a slot is equipped and one with None is
        // spare.
        record->EquipNo = slot;
        archive_->WeaponDatas().Add(seqId, record);
    }
    void AddMerc(const std::string& seqId, const std::string& mercId, MercType slot, bool fielded) {
        auto record = std::make_shared<MercDataArchive>();
        // The last argument is true for every mercenary here, including those that are to end up
        // not fielded. The real mark is applied at the end of ResetArchive.
        record->InitData(seqId, mercId, 1, 1, true);
        record->EquipNo = slot;
        archive_->MercDatas().Add(seqId, record);
        // The wanted mark is only noted, because it must not be set before InitMercDataArchiveData
        // has run.
        fielded_.emplace_back(seqId, fielded);
    }
    // Rebuilds the whole archive and hands it to the singleton, so a test can call it again
    // between cases. The star, mercenary and skin tables are left as SetUp filled them.
    void ResetArchive() {
        archive_ = std::make_shared<archive::PlayerArchive>();
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        Helper().PlayerArchive = archive_;
        // The notes belong to the previous archive. Kept, they would be applied twice to the
        // records of the new one.
        fielded_.clear();
        AddWeapon("1", "1100301", EquipNoType::No1);
        AddWeapon("2", "2100801", EquipNoType::No2);
        AddWeapon("10001", "1100309", EquipNoType::None);
        AddMerc("20", "100101", MercType::No1, true);
        AddMerc("21", "100102", MercType::No2, false);
        AddMerc("23", "100103", MercType::No4, true);
        AddMerc("24", "100104", MercType::None, false);
        auto worn = std::make_shared<archive::PlayerSkinDataArchive>();
        worn->ID = "30001";
        worn->Equip = true;
        archive_->SkinDatas().Add("30001", worn);
        // Runs after all records are in and while they still carry the true given to InitData. The
        // marks are lowered only afterwards, which leaves "21" named by slot 2 with Equip false.
        archive_->InitMercDataArchiveData();
        // A slot can name a record that has since lost its fielded mark.
        for (const auto& [seqId, fielded] : fielded_)
            archive_->GetMercDataArchive(seqId, core::OnMiss::Log)->Equip = fielded;
        // Tests count log lines from zero, so anything written while the archive was being built
        // is dropped.
        log_.Clear();
    }
    // A missing record becomes the text "null", so a failed expectation prints a readable
    // difference and no null pointer is dereferenced.
    static std::string SeqOf(const std::shared_ptr<WeaponDataArchive>& record) {
        return record == nullptr ? "null" : record->SeqID;
    }
    static std::string IdOf(const std::shared_ptr<data::WeaponStarData>& record) {
        return record == nullptr ? "null" : record->WeaponID;
    }

    engine::LogCapture log_;
    std::shared_ptr<archive::PlayerArchive> archive_;
    // The sequence id and final Equip mark of each mercenary: filled by AddMerc, applied at the
    // end of ResetArchive and cleared when the next archive is begun.
    std::vector<std::pair<std::string, bool>> fielded_;
};

// ---------------------------------------------------------------- gun slots

TEST_F(EquipQueriesTest, ShownGunFollowsShowWeapon) {
    struct Case {
        int showWeapon;
        const char* shown;
        const char* other;
    };
    // A ShowWeapon of 1 shows slot 1. The values 2 and 0 both show slot 2, so 0 is not a state
    // with no gun shown.
    for (const Case& c : std::vector<Case>{{1, "1", "2"}, {2, "2", "1"}, {0, "2", "1"}}) {
        Role().ShowWeapon = c.showWeapon;
        // These two getters are tied to slots 1 and 2 whatever ShowWeapon says. Only the two below
        // them swap their answers.
        EXPECT_EQ(SeqOf(Helper().WeaponDataArchive()), "1");
        EXPECT_EQ(SeqOf(Helper().GetWeaponDataArchive()), "2");
        EXPECT_EQ(SeqOf(Helper().GetWeaponDataArchiveByShowWeapon()), c.shown) << "ShowWeapon " << c.showWeapon;
        EXPECT_EQ(SeqOf(Helper().GetWeaponDataArchiveNotShown()), c.other) << "ShowWeapon " << c.showWeapon;
    }
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(EquipQueriesTest, SlotSettersPickTheShownOrTheOtherSlot) {
    struct Case {
        int showWeapon;
        bool shownSetter;
        const char* slot1;
        const char* slot2;
    };
    // With ShowWeapon 1 the shown setter writes slot 1, giving "10001" and "2", and the other
    // setter writes slot 2, giving "1" and "10001". With ShowWeapon 2 the results change places.
    const std::vector<Case> cases = {
        {1, true, "10001", "2"}, {1, false, "1", "10001"}, {2, true, "1", "10001"}, {2, false, "10001", "2"}};
    for (const Case& c : cases) {
        // The setters change the slots, so every case needs a new archive. Otherwise "10001" would
        // still sit in the slot chosen by the case before.
        ResetArchive();
        Role().ShowWeapon = c.showWeapon;
        if (c.shownSetter) Helper().SetShowWeaponSeqId("10001");
        else Helper().SetPlayerArchiveWeaponSeqId("10001");
        const std::string label = "ShowWeapon " + std::to_string(c.showWeapon) + (c.shownSetter ? " shown" : " other");
        EXPECT_EQ(archive_->WeaponSeqID1(), c.slot1) << label;
        EXPECT_EQ(archive_->WeaponSeqID2(), c.slot2) << label;
        // "10001" was added as a spare, so the setter must mark the record as equipped besides
        // writing its id into the slot.
        EXPECT_TRUE(archive_->GetWeaponDataArchiveById("10001")->Equip) << label;
    }
}

TEST_F(EquipQueriesTest, StarRecordsOfTheSlots) {
    // The lookup takes two steps: the slot leads to an archive record, and that record's WeaponID
    // is the key into the star table. Slot 1 leads to record "1" and on to "1100301".
    EXPECT_EQ(IdOf(Helper().GetWeaponStarDataNo1()), "1100301");
    EXPECT_EQ(IdOf(Helper().FindWeaponStarDataNo1()), "1100301");
    EXPECT_EQ(IdOf(Helper().GetWeaponStarDataNo2()), "2100801");
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    // Slot 1's record gone, slot 2's weapon unknown to the star table.
    archive_->WeaponDatas().Remove("1");
    // Only the second step fails here: the record of slot 2 is still found, but its weapon id has
    // no star row.
    archive_->GetWeaponDataArchiveById("2")->WeaponID = "7777701";
    // The silent form is checked first, while the log is still empty. After the Get form the count
    // below could no longer be zero.
    EXPECT_EQ(Helper().FindWeaponStarDataNo1(), nullptr);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << "the Find form is silent\n" << log_.Dump();
    // Each step has its own message: a missing archive record is reported with the slot number, a
    // missing star row with the weapon id.
    EXPECT_EQ(Helper().GetWeaponStarDataNo1(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到武器存档！1"));
    EXPECT_EQ(Helper().GetWeaponStarDataNo2(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到武器数据！7777701"));
}

TEST_F(EquipQueriesTest, StarAdvanceToTheNextStarOnly) {
    struct Case {
        const char* from;
        bool advanced;
        const char* after;
        const char* missingNext;  // the next id logged as missing, or null
    };
    const std::vector<Case> cases = {
        {"1100301", true, "1100302", nullptr},
        {"1100309", true, "1100310", nullptr},  // star 10 keeps two digits
        {"1100310", false, "1100310", "1100311"},
        {"2100803", false, "2100803", "2100804"},
        {"5555501", false, "5555501", nullptr},  // no star record at all
    };
    for (const Case& c : cases) {
        log_.Clear();
        // A local record outside the archive is enough, since the advance works on the record
        // passed in.
        WeaponDataArchive weapon;
        weapon.WeaponID = c.from;
        // CanAdvanceWeapon is more than a query. When the next star exists it writes that id into
        // the record, so "1100301" becomes "1100302"; when it does not, the id stays as it was.
        EXPECT_EQ(Helper().CanAdvanceWeapon(weapon), c.advanced) << c.from;
        EXPECT_EQ(weapon.WeaponID, c.after) << c.from;
        // The three outcomes differ in the log. A missing next star gives an error and an info
        // line with the next id, an unknown weapon gives an error with its own id, and a success
        // writes nothing at info level or above.
        if (c.missingNext != nullptr) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("未检索到武器数据！") + c.missingNext)) << log_.Dump();
            EXPECT_TRUE(log_.Contains(LogLevel::Info, std::string("进阶失败，不存在下一阶武器！") + c.missingNext))
                << log_.Dump();
        } else if (!c.advanced) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string("未检索到武器数据！") + c.from)) << log_.Dump();
        } else {
            EXPECT_EQ(log_.CountAtLeast(LogLevel::Info), 0) << log_.Dump();
        }
    }
}

// ---------------------------------------------------------------- mercenaries and skin

TEST_F(EquipQueriesTest, MercenarySlotsAndFieldedMercenaries) {
    // Slot 3 names a record that does not exist.
    archive_->SetMercSeqID3("99");
    // Clears whatever SetMercSeqID3 may have logged, so the count below covers the lookups alone.
    log_.Clear();
    auto seq = [](const std::shared_ptr<MercDataArchive>& m) { return m == nullptr ? std::string("null") : m->SeqID; };
    EXPECT_EQ(seq(Helper().GetMercDataArchiveSeqID1()), "20");
    // A slot lookup ignores the fielded mark: "21" is returned although its Equip is false. The
    // list of fielded mercenaries below leaves it out.
    EXPECT_EQ(seq(Helper().GetMercDataArchiveSeqID2()), "21");
    EXPECT_EQ(seq(Helper().GetMercDataArchiveSeqID3()), "null");
    EXPECT_EQ(seq(Helper().GetMercDataArchiveSeqID4()), "23");
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << "slot lookups are silent\n" << log_.Dump();

    std::vector<std::string> fielded;
    for (const auto& m : Helper().GetFieldedMercArchives()) fielded.push_back(m->SeqID);
    // "21" and "24" are missing because their Equip is false. The slot 3 id without a record adds
    // no null entry either.
    EXPECT_EQ(fielded, (std::vector<std::string>{"20", "23"}));
    EXPECT_TRUE(Helper().HasFieldedMerc());

    // The marks are read again at each call, so lowering them empties the list while slots 1 and 4
    // still name these records.
    archive_->GetMercDataArchive("20", core::OnMiss::Log)->Equip = false;
    archive_->GetMercDataArchive("23", core::OnMiss::Log)->Equip = false;
    EXPECT_TRUE(Helper().GetFieldedMercArchives().empty());
    EXPECT_FALSE(Helper().HasFieldedMerc());
}

TEST_F(EquipQueriesTest, MercenaryBaseRecordAndRemoval) {
    const auto merc = archive_->GetMercDataArchive("24", core::OnMiss::Log);
    // The base id is MercID without its last two digits: "100104" leads to "1001", and below
    // "999901" leads to "9999".
    const auto base = Helper().GetMercData(*merc, core::OnMiss::Log);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->ID, "1001");

    MercDataArchive stranger;
    stranger.MercID = "999901";
    // The quiet form goes first, because the check for an empty log would fail after the logging
    // form.
    EXPECT_EQ(Helper().GetMercData(stranger, core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
    EXPECT_EQ(Helper().GetMercData(stranger, core::OnMiss::Log), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到佣兵基本数据！9999"));

    // The shared_ptr in merc keeps the record alive while the archive drops its own reference, so
    // the argument stays valid throughout the call.
    Helper().RemoveMerc(*merc);
    EXPECT_EQ(archive_->GetMercDataArchive("24", core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(archive_->MercDatas().Count(), 3u);
}

TEST_F(EquipQueriesTest, WornSkinRecord) {
    const auto skin = Helper().GetCurrentPlayerSkinData();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->ID, "30001");

    // No skin row has this id, so the lookup gives null and logs the id it looked for.
    archive_->SetSkinID("30009");
    EXPECT_EQ(Helper().GetCurrentPlayerSkinData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到角色数据！30009"));
}

// ---------------------------------------------------------------- role, sequence ids, time

TEST_F(EquipQueriesTest, RoleRowAndSequenceIds) {
    auto row = std::make_shared<data::RoleData>();
    row->Level = 3;
    Helper().RoleDataDic.Add(3, row);
    Role().RoleLevel = 3;
    // Compares pointers: the caller gets the table's own row, found by RoleLevel, and not an equal
    // copy.
    EXPECT_EQ(Helper().GetRoleData(), row);
    // A level without a row gives null with a warning, where the equipment lookups log an error.
    Role().RoleLevel = 4;
    EXPECT_EQ(Helper().GetRoleData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到主角属性数据！4"));

    Role().DBSeqID = 10000;
    // The counter is raised first and the new value returned as text, so 10000 itself is not
    // handed out. The count is kept in the role record.
    EXPECT_EQ(Helper().DBSeqIDIncrement(), "10001");
    EXPECT_EQ(Helper().DBSeqIDIncrement(), "10002");
    EXPECT_EQ(Role().DBSeqID, 10002);
}

TEST_F(EquipQueriesTest, CachedNetDateAndDailyGiftsThroughTheFacade) {
    int changes = 0;
    auto count = [&changes] { ++changes; };
    Helper().OnDateChanged.Add(count);
    Helper().SetRoleCachedNetTime(engine::DateTime::FromCivil(2024, 3, 5, 8, 0, 0));
    // Only the date is stored, so 22:30 on the same day is no change and the event is not raised
    // again.
    Helper().SetRoleCachedNetTime(engine::DateTime::FromCivil(2024, 3, 5, 22, 30, 0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Role().CachedNetTime, "2024-03-05");
    // Reading back gives midnight of the stored day; the 8:00 passed in is gone.
    EXPECT_EQ(Helper().RoleCachedNetTime(), engine::DateTime::FromCivil(2024, 3, 5));

    for (int day = 1; day <= 2; ++day) {
        auto gift = std::make_shared<data::DailyData>();
        gift->dataKey = data::DailyKey{2, day};
        Helper().DailyDataDic.Add(gift->dataKey, gift);
    }
    EXPECT_EQ(Helper().GetDailyDataByWeek(2).Count(), 2u);
    EXPECT_TRUE(Helper().GetDailyDataByWeek(3).Empty());
    EXPECT_NE(Helper().GetDailyData(data::DailyKey{2, 1}), nullptr);
    // Week 2 has rows for days 1 and 2 only. A single lookup that misses warns with both parts of
    // the key, while a week without rows simply gives an empty table.
    EXPECT_EQ(Helper().GetDailyData(data::DailyKey{2, 7}), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到奖励数据！Week=2 Day=7"));

    // Without an archive the date is the record's default and a new one is refused, not lost silently.
    Helper().PlayerArchive.reset();
    EXPECT_EQ(Helper().RoleCachedNetTime(), engine::DateTime::FromCivil(2016, 2, 1));
    Helper().SetRoleCachedNetTime(engine::DateTime::FromCivil(2024, 4, 1));
    // The refused write raises no event, so the count stays at the one change from above.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "SetRoleCachedNetTime: no role archive is loaded"));
}

}  // namespace
