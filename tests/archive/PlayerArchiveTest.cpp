// Ownership rules of the player archive: the weapon, mercenary and skin slots with their rebuild
// after a load, adding and finding owned things, task progress fed by sub-task id, and the init
// pass on records whose ids differ from the tables'.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/TaskData.h"
#include "src/data/WeaponStarData.h"
#include "tests/support/EngineFixture.h"

namespace {

using archive::EquipNoType;
using archive::MercType;
using archive::PlayerArchive;
using engine::LogLevel;

// Gives each test an engine, an empty archive with a role record, and the same archive registered
// in GameHelper for code that looks it up there. The helpers write records and table rows
// directly, without the archive's own adding rules, so a test can build states that normal play
// would not reach.
class PlayerArchiveTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        core::GameHelper::ResetForTests();
        MakeEngine();
        archive_ = std::make_shared<PlayerArchive>();
        // The role record supplies the sequence counter for new ids and the cached network date
        // for tasks.
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        core::GameHelper::Instance().PlayerArchive = archive_;
    }
    void TearDown() override {
        // The fixture's own reference goes first, then the one held by GameHelper, so the archive
        // is gone before the base class takes the engine down.
        archive_.reset();
        core::GameHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    std::shared_ptr<archive::WeaponDataArchive> Weapon(const std::string& seq, const std::string& weaponId,
                                                       bool equip, EquipNoType slot) {
        auto w = std::make_shared<archive::WeaponDataArchive>();
        w->SetData(seq, weaponId, 1, 1, equip, false);
        // SetData with six values does not touch the slot, so it is set here. Flag and slot are
        // independent on purpose: some tests need a record that is equipped without a slot, or the
        // reverse.
        w->EquipNo = slot;
        archive_->WeaponDatas().Set(seq, w);
        return w;
    }
    std::shared_ptr<archive::MercDataArchive> Merc(const std::string& seq, bool equip, MercType slot) {
        auto m = std::make_shared<archive::MercDataArchive>();
        // No mercenary row exists for this id. The slot rules work on the records alone.
        m->InitData(seq, "90101", 1, 1, false);
        m->Equip = equip;
        m->EquipNo = slot;
        archive_->AttachMerc(*m);
        archive_->MercDatas().Set(seq, m);
        return m;
    }
    void StarRow(const std::string& id, const std::string& base) {
        auto row = std::make_shared<data::WeaponStarData>();
        row->WeaponID = id;
        // The base id is enough here, as ownership by base compares just this value; no base row
        // is linked.
        row->WeaponBaseID = base;
        core::GameHelper::Instance().WeaponStarDataDic.Add(id, row);
    }
    // Several tasks may share one sub id, and progress is reported by sub id. The target is the
    // amount that completes the task, and expireDays is the length of its reset period.
    void TaskRow(const std::string& id, const std::string& sub, int target, int expireDays) {
        auto row = std::make_shared<data::TaskData>();
        row->ID = id;
        row->SubID = sub;
        row->Ar = target;
        row->ExpireDay = expireDays;
        core::GameHelper::Instance().TaskDataDic.Add(id, row);
    }

    std::shared_ptr<PlayerArchive> archive_;
};

TEST_F(PlayerArchiveTest, WeaponSlotSwapMovesTheSlotAndARebuildFindsIt) {
    auto a = Weapon("1", "1100301", true, EquipNoType::No1);
    auto b = Weapon("7", "1100401", false, EquipNoType::None);
    // Despite its name, this call also fills the weapon and skin slots, deriving them from the
    // flags and slot numbers in the records. Until it runs, the slots are empty.
    archive_->InitMercDataArchiveData();
    ASSERT_EQ(archive_->WeaponSeqID1(), "1");

    log_.Clear();
    // Setting the id that is already there, or an empty one, changes nothing and logs nothing. A
    // weapon slot can be swapped but not emptied this way.
    archive_->SetWeaponSeqID1("1");
    archive_->SetWeaponSeqID1("");
    EXPECT_EQ(log_.Entries().size(), 0u) << log_.Dump();

    archive_->SetWeaponSeqID1("7");
    EXPECT_EQ(archive_->WeaponSeqID1(), "7");
    EXPECT_FALSE(a->Equip);
    EXPECT_EQ(a->EquipNo, EquipNoType::No1);  // the old record keeps its slot number
    EXPECT_TRUE(b->Equip);
    EXPECT_EQ(b->EquipNo, EquipNoType::No1);

    // A fresh archive over the same records rebuilds slot 1 as the new weapon.
    PlayerArchive reloaded;
    reloaded.WeaponDatas().Set("1", a);
    reloaded.WeaponDatas().Set("7", b);
    reloaded.InitMercDataArchiveData();
    // Both records now say No1, so the slot number cannot decide. The Equip flag does: it is off
    // for "1" and on for "7".
    EXPECT_EQ(reloaded.WeaponSeqID1(), "7");
}

TEST_F(PlayerArchiveTest, AFailedWeaponSwapKeepsTheSlotAndLogsBySlot) {
    Weapon("1", "1100301", true, EquipNoType::No1);
    Weapon("2", "2100801", true, EquipNoType::No2);
    archive_->InitMercDataArchiveData();

    struct Case { int slot; const char* old; LogLevel failLevel; };
    // The same failure is reported at a different level by slot: Error for slot 1 and Info for
    // slot 2. The two lines before it are the same in both cases.
    for (const Case c : {Case{2, "2", LogLevel::Info}, Case{1, "1", LogLevel::Error}}) {
        SCOPED_TRACE(c.slot);
        log_.Clear();
        archive_->SetWeaponSeqID(c.slot, "99");
        EXPECT_EQ(archive_->WeaponSeqID(c.slot), c.old);
        const auto entries = log_.Entries();
        // An ASSERT, because the lines below index the entries; it also fixes their order, from
        // the missing record to the failed swap.
        ASSERT_EQ(entries.size(), 3u) << log_.Dump();
        EXPECT_EQ(entries[0].text, "未检索到武器存档！99");
        EXPECT_EQ(entries[1].text, "武器装备信息无效！");
        EXPECT_EQ(entries[2].text, std::string("武器装备失败！current=") + c.old + " next=99");
        EXPECT_EQ(entries[2].level, c.failLevel);
    }
    // The old weapon must not be taken off before the new one is known to exist.
    EXPECT_TRUE(archive_->GetWeaponDataArchiveById("2")->Equip);
}

TEST_F(PlayerArchiveTest, ASwapFromARecordWithoutSlotIsLoggedAndStillHappens) {
    auto a = Weapon("1", "1100301", true, EquipNoType::None);
    Weapon("5", "1100401", false, EquipNoType::None);
    // The setter exchanges one weapon for another, so with no current weapon it does nothing, even
    // for an id that is stored.
    archive_->SetWeaponSeqID1("1");  // an empty slot cannot be filled by the setter
    EXPECT_EQ(archive_->WeaponSeqID1(), "");
    // Put the record in the slot the way a rebuild would if it had a number.
    a->EquipNo = EquipNoType::No1;
    archive_->InitMercDataArchiveData();
    // Cleared after the rebuild: the slot still points at record "1", but the record no longer
    // knows its slot number. That is the state the swap has to survive.
    a->EquipNo = EquipNoType::None;

    log_.Clear();
    archive_->SetWeaponSeqID1("5");
    EXPECT_EQ(archive_->WeaponSeqID1(), "5");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "武器装备在无效插槽上！current=")) << log_.Dump();
}

TEST_F(PlayerArchiveTest, RebuildLetsTheLaterRecordWinAndIgnoresOtherSlotTypes) {
    // Records "3" and "8" both claim slot 1, and the one visited later, "8", takes it. "9" and
    // "10" are equipped but in places that are not player weapon slots, and "11" has a slot number
    // without being equipped.
    Weapon("3", "1100301", true, EquipNoType::No1);
    Weapon("8", "1100401", true, EquipNoType::No1);
    Weapon("9", "1100501", true, EquipNoType::No5);
    Weapon("10", "1100601", true, EquipNoType::OnMerc);
    Weapon("11", "1100701", false, EquipNoType::No2);
    Merc("20", true, MercType::No3);
    Merc("21", false, MercType::No4);
    // Just "60002" gets a table row. "60001" is owned but unknown to the table, which the last
    // part of the test needs.
    auto skinRow = std::make_shared<data::PlayerSkinData>();
    skinRow->ID = "60002";
    core::GameHelper::Instance().PlayerSkinDataDic.Add("60002", skinRow);
    archive_->AddSkin("60001", 1);
    archive_->AddSkin("60002", 1);
    archive_->SkinDatas().Find("60002")->get()->Equip = true;

    archive_->InitMercDataArchiveData();
    EXPECT_EQ(archive_->WeaponSeqID1(), "8");
    EXPECT_EQ(archive_->WeaponSeqID2(), "");
    EXPECT_EQ(archive_->WeaponSeqID3(), "");
    EXPECT_EQ(archive_->WeaponSeqID4(), "");
    EXPECT_EQ(archive_->MercSeqID3(), "20");
    EXPECT_EQ(archive_->MercSeqID4(), "");
    EXPECT_EQ(archive_->SkinID(), "60002");
    // Pins the exact text, including the leading space and the empty values after the equals
    // signs.
    EXPECT_EQ(archive_->ToString(), " SkinID=60002 WeaponID1=8 WeaponID2= WeaponID3= WeaponID4=");

    // A worn skin the table lost keeps the previous choice.
    archive_->SkinDatas().Find("60002")->get()->Equip = false;
    archive_->SkinDatas().Find("60001")->get()->Equip = true;
    log_.Clear();
    archive_->InitMercDataArchiveData();
    // "60001" is worn but has no row, so the rebuild logs it and leaves SkinID at the value from
    // the previous rebuild.
    EXPECT_EQ(archive_->SkinID(), "60002");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到角色数据！60001")) << log_.Dump();
}

// Mercenary slots follow other rules than weapon slots: the setter fills an empty slot, an empty
// value clears it, and an unknown id is accepted.
TEST_F(PlayerArchiveTest, MercSlotsNeverFailAndAnEmptyValueUnfields) {
    auto m = Merc("20", false, MercType::None);
    auto carried = Weapon("30", "1100301", true, EquipNoType::OnMerc);
    m->EquipWeapon("30");
    log_.Clear();
    archive_->SetMercSeqID2("20");
    EXPECT_EQ(archive_->MercSeqID2(), "20");
    EXPECT_TRUE(m->Equip);
    // The setter also writes the record, so that a later rebuild finds the mercenary in slot 2.
    EXPECT_EQ(m->EquipNo, MercType::No2);
    EXPECT_TRUE(archive_->IsWeaponHeldByMerc(*carried));

    archive_->SetMercSeqID2("");
    EXPECT_EQ(archive_->MercSeqID2(), "");
    EXPECT_FALSE(m->Equip);
    EXPECT_EQ(m->EquipNo, MercType::None);
    EXPECT_FALSE(carried->Equip);  // the weapon it carried is released with it

    archive_->SetMercSeqID3("404");  // no record: the slot still takes the id
    EXPECT_EQ(archive_->MercSeqID3(), "404");
    // Even the unknown id must not produce a warning or anything more severe.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

// A weapon marked OnMerc is locked to a mercenary. If none carries it, the mark would keep it in
// use for good, so the release clears it.
TEST_F(PlayerArchiveTest, UnheldMercWeaponsAreReleased) {
    auto held = Weapon("30", "1100301", true, EquipNoType::OnMerc);
    auto stray = Weapon("31", "1100401", true, EquipNoType::OnMerc);
    auto slotted = Weapon("32", "1100501", true, EquipNoType::No1);
    auto m = Merc("20", true, MercType::No1);
    // Makes "30" truly held. "31" has the same mark but no mercenary names it, and "32" sits in a
    // player slot, which the release must not touch.
    m->EquipWeapon("30");
    archive_->InitMercDataArchiveData();

    archive_->ReleaseUnheldMercWeapons();
    EXPECT_TRUE(held->Equip);
    EXPECT_FALSE(stray->Equip);
    EXPECT_EQ(stray->EquipNo, EquipNoType::None);
    EXPECT_TRUE(slotted->Equip);
    // With null as the first argument the static form answers false, even for a weapon that a
    // mercenary of this archive does hold.
    EXPECT_FALSE(PlayerArchive::IsWeaponHeldByMerc(nullptr, *held));
}

TEST_F(PlayerArchiveTest, AddingAndFindingOwnedThings) {
    StarRow("1100301", "11003");
    StarRow("1100302", "11003");
    StarRow("2100801", "21008");
    const std::string first = archive_->AddWeapon("1100301", 1, 1);
    const std::string second = archive_->AddMerc("90101", 1, 1);
    EXPECT_FALSE(first.empty());
    // Weapons and mercenaries must not receive the same sequence id, although they are stored in
    // separate collections.
    EXPECT_NE(first, second);
    EXPECT_FALSE(archive_->GetWeaponDataArchiveById(first)->Equip);
    EXPECT_FALSE(archive_->GetMercDataArchive(second, core::OnMiss::Log)->Equip);

    archive_->AddSkin("60003", 1);
    // Skins are stored by their own id, so a second grant raises the amount, 1 + 2 = 3, instead of
    // adding a record.
    archive_->AddSkin("60003", 2);
    EXPECT_EQ(archive_->GetSkinDataArchive("60003", core::OnMiss::Log)->Amount, 3);
    EXPECT_EQ(archive_->SkinDatas().Count(), 1u);

    EXPECT_TRUE(archive_->HasWeapon("1100301", false));
    // With false the exact weapon id has to match. With true the base decides: "1100302" shares
    // base "11003" with the owned "1100301", while "2100801" has another base.
    EXPECT_FALSE(archive_->HasWeapon("1100302", false));
    EXPECT_TRUE(archive_->HasWeapon("1100302", true));  // same base weapon
    EXPECT_FALSE(archive_->HasWeapon("2100801", true));
    // A weapon flagged IsHdieWeapon is not counted as owned, though its record is still there.
    archive_->GetWeaponDataArchiveById(first)->IsHdieWeapon = true;
    EXPECT_FALSE(archive_->HasWeapon("1100301", false));

    archive_->RemoveWeapon(first);
    archive_->RemoveWeapon(first);  // removing twice is harmless
    EXPECT_EQ(archive_->WeaponDatas().Count(), 0u);

    // A counter behind the stored records never hands out an id in use.
    Weapon("5", "2100801", true, EquipNoType::No2);
    // Counting on from 4 would give 5, which is taken. The new id has to skip it, or the stored
    // weapon would be overwritten.
    archive_->RoleData()->DBSeqID = 4;
    const std::string fresh = archive_->AddWeapon("1100301", 1, 1);
    EXPECT_NE(fresh, "5");
    EXPECT_EQ(archive_->GetWeaponDataArchiveById("5")->WeaponID, "2100801");
    archive_->RemoveWeapon("5");
    archive_->RemoveWeapon(fresh);

    // Without a role record there is no sequence counter: nothing is added.
    archive_->SetRoleData(nullptr);
    log_.Clear();
    // The empty id tells the caller that nothing was stored; the count below confirms it.
    EXPECT_EQ(archive_->AddWeapon("1100301", 1, 1), "");
    EXPECT_EQ(archive_->WeaponDatas().Count(), 0u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "AddWeapon: no sequence id")) << log_.Dump();
}

TEST_F(PlayerArchiveTest, LookupMissesLogTheirMessage) {
    // Each lookup returns another type, so a callable reduces it to whether the result was null,
    // and one loop can check them all.
    struct Case { const char* message; std::function<bool()> missing; };
    const std::vector<Case> cases = {
        {"未检索到武器存档！k", [&] { return archive_->GetWeaponDataArchiveById("k") == nullptr; }},
        {"未检索到佣兵存档！k", [&] { return archive_->GetMercDataArchive("k", core::OnMiss::Log) == nullptr; }},
        {"未检索到皮肤存档！k", [&] { return archive_->GetSkinDataArchive("k", core::OnMiss::Log) == nullptr; }},
        {"未检索到关卡存档！k", [&] { return archive_->GetLevelDataArchive("k", core::OnMiss::Log) == nullptr; }},
        {"未检索到对话存档！k", [&] { return archive_->GetDailogueDataArchive("k", core::OnMiss::Log) == nullptr; }},
        {"未检索到任务存档！k", [&] { return archive_->GetTaskDataArchive("k") == nullptr; }},
        {"未检索到引导存档！k", [&] { return archive_->GetTutorialDataArchive("k") == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        log_.Clear();
        EXPECT_TRUE(c.missing());
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.message)) << log_.Dump();
    }
    // The quiet forms say nothing.
    log_.Clear();
    EXPECT_EQ(archive_->GetMercDataArchive("k", core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(archive_->GetSkinDataArchive("k", core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(archive_->GetLevelDataArchive("k", core::OnMiss::Quiet), nullptr);
    // This lookup takes no OnMiss argument and stays silent on a miss.
    EXPECT_EQ(archive_->FindRedeemDataArchive("k"), nullptr);
    EXPECT_EQ(log_.Entries().size(), 0u) << log_.Dump();
}

// UpdateTaskInfo1 adds its value to the progress, while UpdateTaskInfo reports a level reached and
// never lowers it within a period.
TEST_F(PlayerArchiveTest, TaskProgressBySubIdAndItsResetPeriod) {
    core::GameHelper& gh = core::GameHelper::Instance();
    TaskRow("3001", "1008", 1000, 1);
    TaskRow("3002", "1008", 600, 1);
    TaskRow("3003", "1007", 10, 1);
    // The clock and the cached network date name the same day, so no task is due for a reset in
    // the first half.
    Clock().SetUtcNow(engine::DateTime::FromCivil(2026, 12, 30, 12));
    archive_->RoleData()->CachedNetTime = "2026-12-30";
    archive_->InitTaskDataArchive();
    ASSERT_EQ(archive_->TaskDatas().Count(), 3u);
    archive_->GetTaskDataArchive("3001")->Amount = 990;
    archive_->GetTaskDataArchive("3002")->Amount = 700;
    int raised = 0;
    gh.OnTaskChanged.Add([&] { ++raised; });

    archive_->UpdateTaskInfo1("1008", 20);
    // 990 + 20 = 1010: the amount passes the target of 1000 and is not capped there. Task 3003 has
    // another sub id and stays at 0.
    EXPECT_EQ(archive_->GetTaskDataArchive("3001")->Amount, 1010);
    EXPECT_TRUE(archive_->GetTaskDataArchive("3001")->IsCompeleted);
    EXPECT_EQ(archive_->GetTaskDataArchive("3003")->Amount, 0);
    archive_->UpdateTaskInfo("1008", 500);
    // 3002 reached 700 + 20 = 720 with the call before, and a reported 500 is lower, so 720 stays.
    EXPECT_EQ(archive_->GetTaskDataArchive("3002")->Amount, 720);
    archive_->UpdateTaskInfo("no such sub id", 5);
    EXPECT_EQ(raised, 3);  // raised also when nothing matched

    // The next day a one-day task starts again before the value is applied.
    archive_->RoleData()->CachedNetTime = "2026-12-31";
    archive_->UpdateTaskInfo("1008", 500);
    // 500 is below the 1010 of the day before, so it could not have been stored without the reset.
    // The reset also clears the completed flag and moves Time to the new day.
    EXPECT_EQ(archive_->GetTaskDataArchive("3001")->Amount, 500);
    EXPECT_FALSE(archive_->GetTaskDataArchive("3001")->IsCompeleted);
    EXPECT_EQ(archive_->GetTaskDataArchive("3001")->Time, "2026-12-31");

    // A record whose task row a data update dropped is left alone.
    gh.TaskDataDic.Remove("3002");
    log_.Clear();
    archive_->UpdateTaskInfo1("1008", 1);
    // Both tasks stood at 500. 3001 gets the added 1, while 3002 has no row to give its target and
    // period and is skipped with a warning.
    EXPECT_EQ(archive_->GetTaskDataArchive("3002")->Amount, 500);
    EXPECT_EQ(archive_->GetTaskDataArchive("3001")->Amount, 501);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Task 3002 has no task row")) << log_.Dump();
    // Five update calls, five notifications: listeners are told once per call, not once per
    // changed task.
    EXPECT_EQ(raised, 5);
}

TEST_F(PlayerArchiveTest, FreshTaskRecordsStartOnTheDeviceDate) {
    // One very long period and one of a single day. From the default date 2016-02-01 to 2026-03-04
    // is 3684 days, more than 3650, so records stamped with the default would both be reset by the
    // first real date.
    TaskRow("3101", "1011", 10, 3650);
    TaskRow("3102", "1011", 10, 1);
    // A new player: the cached network date is still the record's default.
    ASSERT_EQ(archive_->RoleData()->CachedNetTime, "2016-02-01");
    Clock().SetUtcNow(engine::DateTime::FromCivil(2026, 3, 4, 12));
    archive_->InitTaskDataArchive();
    EXPECT_EQ(archive_->GetTaskDataArchive("3101")->Time, "2026-03-04");
    EXPECT_EQ(archive_->GetTaskDataArchive("3102")->Time, "2026-03-04");

    // The first real network date, the same day, keeps the progress made so far.
    archive_->GetTaskDataArchive("3101")->Amount = 4;
    archive_->GetTaskDataArchive("3102")->Amount = 4;
    archive_->RoleData()->CachedNetTime = "2026-03-04";
    archive_->UpdateTaskInfo1("1011", 1);
    // 4 + 1 = 5 in both: the stamped date equals the network date, so no period has passed.
    EXPECT_EQ(archive_->GetTaskDataArchive("3101")->Amount, 5);
    EXPECT_EQ(archive_->GetTaskDataArchive("3102")->Amount, 5);
}

TEST_F(PlayerArchiveTest, TheTaskStepAddsRowsEvenWhenTheCountsMatch) {
    for (int i = 0; i < 3; ++i) TaskRow("40" + std::to_string(i), "1000", 1, 1);
    for (int i = 0; i < 3; ++i) {
        auto old = std::make_shared<archive::TaskDataArchive>();
        // Ids 500 to 502 against rows 400 to 402: three of each and none in common. A check that
        // compared counts would see nothing to do.
        old->ID = "50" + std::to_string(i);
        old->Amount = 7;
        archive_->TaskDatas().Add(old->ID, old);
    }
    archive_->InitTaskDataArchive();
    EXPECT_EQ(archive_->TaskDatas().Count(), 6u);  // records of dropped rows are never removed
    EXPECT_NE(archive_->TaskDatas().Find("401"), nullptr);
    // The old records are kept with their progress, not just their ids.
    EXPECT_EQ(archive_->TaskDatas().Find("501")->get()->Amount, 7);
}

}  // namespace
