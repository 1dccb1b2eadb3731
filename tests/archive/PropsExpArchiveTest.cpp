// Prop amounts and currencies of the player archive: records made on first use, the sign rules
// of adding and spending, the task progress and role-state events they feed, the energy timer,
// and role experience with its level-ups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PropData.h"
#include "src/data/RoleData.h"
#include "src/data/TaskData.h"
#include "src/data/WeaponFragmentData.h"
#include "tests/support/EngineFixture.h"

namespace {

using archive::PlayerArchive;
using core::RoleStateChangeType;
using core::StateChangeType;
using data::PropData;
using engine::LogLevel;

// Counts entries rather than testing for presence, because several tests pin how often a line is
// logged. An entry that holds the text twice still counts once, and the match is a plain substring
// search.
int CountContaining(const engine::LogCapture& log, LogLevel level, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& e : log.Entries())
        if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
}

int CountContaining(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& e : log.Entries())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

// SetUp gives this ID a row in the fragment table, so the archive can make a record for it.
// kUnknown gets no row in either item table, which is what makes it unknown.
constexpr const char* kFragment = "71001";
constexpr const char* kUnknown = "12345";
// 2026-01-01 00:00:00 UTC, where the fixture's clock starts.
constexpr int kClockStart = 1767225600;

class PropsArchiveTest : public testsupport::EngineFixture {
protected:
    // GameHelper is reached through a static Instance(), so it is reset before the tables are
    // filled; otherwise rows and handlers from an earlier test could mix with the ones added here.
    // The rows go in before any test touches the archive, since making a record depends on finding
    // the item's row.
    void SetUp() override {
        core::GameHelper::ResetForTests();
        MakeEngine();
        core::GameHelper& helper = core::GameHelper::Instance();
        for (const char* id : {PropData::PropIDGrenade, PropData::PropIDRpg, PropData::PropIDAid,
                               PropData::PropIDRevive, PropData::PropIDRake, PropData::PropIDEnergy,
                               PropData::PropIDCoin, PropData::PropIDDiamond, PropData::PropIDExp,
                               PropData::PropIDHotDiamond}) {
            auto row = std::make_shared<PropData>();
            row->ID = id;
            helper.PropDataDic.Add(id, row);
        }
        auto fragment = std::make_shared<data::WeaponFragmentData>();
        fragment->ID = kFragment;
        helper.WeaponFragmentDataDic.Add(kFragment, fragment);
        // Level: NextExp, Energy. Level 4 is the top.
        AddRole(1, 100, 30);
        // NextExp is the price of leaving a level, not a running total: from level 1 it takes 100
        // to reach level 2, 100 + 200 = 300 to reach level 3 and 600 to reach level 4. Energy is
        // the cap of that level.
        AddRole(2, 200, 40);
        AddRole(3, 300, 50);
        AddRole(4, 0, 60);

        archive_ = std::make_shared<PlayerArchive>();
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        // The helper and the fixture share one archive object, so code that goes through
        // GameHelper sees the same records as the test.
        helper.PlayerArchive = archive_;
    }
    // The helper holds a second shared pointer to the archive, so dropping archive_ alone does not
    // destroy it. Resetting the helper also drops handlers that point at test locals or at the
    // fixture, and the base part of the teardown runs last.
    void TearDown() override {
        archive_.reset();
        core::GameHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    static void AddRole(int level, int nextExp, int energy) {
        auto row = std::make_shared<data::RoleData>();
        row->Level = level;
        row->NextExp = nextExp;
        row->Energy = energy;
        core::GameHelper::Instance().RoleDataDic.Add(level, row);
    }
    // A task fed by `subId`, in its current period so no restart interferes.
    void AddTask(const std::string& subId) {
        auto row = std::make_shared<data::TaskData>();
        // TaskProgress rebuilds this key from the sub ID, so the "T" prefix has to be the same in
        // both places.
        row->ID = "T" + subId;
        row->SubID = subId;
        // The target lies far above the largest progress made here, 100, so no task completes and
        // the amounts stay plain sums.
        row->Ar = 1000000;
        // The sign-rule loop clears the archive's task records but not this table, so the same key
        // is added again for each case. The repeated row has the same values as the first.
        core::GameHelper::Instance().TaskDataDic.Add(row->ID, row);
        auto record = std::make_shared<archive::TaskDataArchive>();
        record->SetData(*row, archive_->RoleData()->CachedNetTime);  // the archive's task day
        archive_->TaskDatas().Add(row->ID, record);
    }
    // Dereferences the result of Find without a check, so AddTask must have run for this sub ID.
    int TaskProgress(const std::string& subId) { return (*archive_->TaskDatas().Find("T" + subId))->Amount; }
    // Looks a record up without creating one, unlike Add2SavePropData, so a null result proves
    // that nothing was stored. The returned pointer does not own the record and must not be kept
    // past its removal.
    archive::PropDataArchive* Record(const std::string& id) {
        auto* found = archive_->PropDatas().Find(id);
        return found == nullptr ? nullptr : found->get();
    }
    // The read through Add2SavePropData is there for its side effect: it creates the record that
    // the next line writes to. The amount is then set on the field itself, which bypasses the add
    // and spend methods, so the setup raises no events, feeds no task and leaves the energy timer
    // alone. An ID without a table row would give a null record here.
    void SetAmount(const std::string& id, int amount) {
        archive_->Add2SavePropData(id);
        Record(id)->Amount = amount;
    }
    archive::RoleDataArchive& Role() { return *archive_->RoleData(); }

    std::shared_ptr<PlayerArchive> archive_;
};

// ---------------------------------------------------------------- records and sign rules

TEST_F(PropsArchiveTest, FirstReadOfAFragmentMakesAnEmptyRecordAndAPositiveAmountListsItForGood) {
    EXPECT_EQ(archive_->Add2SavePropData(kFragment), 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, std::string("道具未初始化，保存道具到存档！") + kFragment));
    ASSERT_NE(Record(kFragment), nullptr);
    EXPECT_EQ(Record(kFragment)->ID, kFragment);
    EXPECT_EQ(Record(kFragment)->Amount, 0);
    EXPECT_FALSE(Record(kFragment)->ShowInWarehouse);

    log_.Clear();
    // Adding 0 is carried out but leaves the amount at 0, and the flag needs an amount above 0.
    // The next two calls go to 1, which sets it, and back to 0, which leaves it set.
    archive_->AddPropCount(kFragment, 0);
    EXPECT_FALSE(Record(kFragment)->ShowInWarehouse) << "0 on a never-positive record";
    archive_->AddPropCount(kFragment, 1);
    EXPECT_TRUE(Record(kFragment)->ShowInWarehouse);
    archive_->LostPropCount(kFragment, 1);
    EXPECT_EQ(Record(kFragment)->Amount, 0);
    EXPECT_TRUE(Record(kFragment)->ShowInWarehouse) << "never set back";
    EXPECT_EQ(CountContaining(log_, "道具未初始化"), 0) << "the record exists now";
}

// The log is not cleared in this test, so the counts at the end cover all calls together. Each
// failed attempt to make a record leaves one warning and one error.
TEST_F(PropsArchiveTest, AnUnknownItemReadsAsZeroAndIsNeverStored) {
    EXPECT_EQ(archive_->Add2SavePropData(kUnknown), 0);
    EXPECT_EQ(CountContaining(log_, std::string("道具未初始化，保存道具到存档！") + kUnknown), 1);
    EXPECT_EQ(CountContaining(log_, LogLevel::Error, std::string("道具存档建立失败！未知道具=") + kUnknown), 1);

    // A change reads (two lines) and then fails to store (two lines again).
    archive_->AddPropCount(kUnknown, 5);
    EXPECT_EQ(Record(kUnknown), nullptr);
    EXPECT_EQ(archive_->Add2SavePropData(kUnknown), 0);
    // One line from the first read, two from AddPropCount and one from the last read make 4. The 5
    // that was added is lost, as the read in between still gives 0.
    EXPECT_EQ(CountContaining(log_, "道具未初始化，保存道具到存档！"), 4);
    EXPECT_EQ(CountContaining(log_, "道具存档建立失败！未知道具="), 4);
    EXPECT_FALSE(archive_->PropDatas().ContainsKey(kUnknown));
}

TEST_F(PropsArchiveTest, SignRulesTasksAndEventsOfEveryAmountOperation) {
    // The defaulted comparison lets whole vectors of events be compared, so a missing, extra or
    // reordered event fails the case.
    struct Event {
        RoleStateChangeType type;
        StateChangeType change;
        int value;
        bool operator==(const Event&) const = default;
    };
    // Both task fields default to 0, so a case that does not mention them asserts that the
    // operation feeds neither task.
    struct Case {
        const char* name;
        std::function<void(PlayerArchive&)> op;
        const char* id;
        int expected;  // from 30
        std::vector<Event> events;
        int coinTask = 0;
        int diamondTask = 0;
    };
    using RT = RoleStateChangeType;
    // Adding takes a negative count and lowers the amount, 30 - 5 = 25, except for hot diamonds,
    // which refuse it. The named spends tried with a negative count refuse it, while LostPropCount
    // lets it through and raises the amount, 30 + 4 = 34. Spending is not limited by what is held:
    // 30 - 100 = -70. Events carry the count as passed, so adding -2 grenades reports Add with -2,
    // while spending 3 rpg reports Cost with +3.
    const std::vector<Case> cases = {
        {"AddCoin -5 has no sign check", [](PlayerArchive& a) { a.AddCoin(-5); }, PropData::PropIDCoin, 25, {}},
        {"LostCoin -5 does nothing", [](PlayerArchive& a) { a.LostCoin(-5); }, PropData::PropIDCoin, 30, {}},
        {"LostCoin overspends and feeds 1008", [](PlayerArchive& a) { a.LostCoin(100); }, PropData::PropIDCoin, -70,
         {}, 100, 0},
        {"AddDiamond -1", [](PlayerArchive& a) { a.AddDiamond(-1); }, PropData::PropIDDiamond, 29, {}},
        {"LostDiamond feeds 1007", [](PlayerArchive& a) { a.LostDiamond(7); }, PropData::PropIDDiamond, 23, {}, 0, 7},
        {"LostDiamond -7 does nothing", [](PlayerArchive& a) { a.LostDiamond(-7); }, PropData::PropIDDiamond, 30, {}},
        {"AddHotDiamond -3 does nothing", [](PlayerArchive& a) { a.AddHotDiamond(-3); }, PropData::PropIDHotDiamond,
         30, {}},
        {"AddHotDiamond 4", [](PlayerArchive& a) { a.AddHotDiamond(4); }, PropData::PropIDHotDiamond, 34, {}},
        {"LostHotDiamond -3 does nothing", [](PlayerArchive& a) { a.LostHotDiamond(-3); }, PropData::PropIDHotDiamond,
         30, {}},
        {"LostHotDiamond overspends", [](PlayerArchive& a) { a.LostHotDiamond(40); }, PropData::PropIDHotDiamond, -10,
         {}},
        {"AddEnergy -5", [](PlayerArchive& a) { a.AddEnergy(-5); }, PropData::PropIDEnergy, 25, {}},
        {"LostEnergy -5 does nothing", [](PlayerArchive& a) { a.LostEnergy(-5); }, PropData::PropIDEnergy, 30, {}},
        {"AddGrenadeCount -2 raises Add", [](PlayerArchive& a) { a.AddGrenadeCount(-2); }, PropData::PropIDGrenade, 28,
         {{RT::GrenadeChange, StateChangeType::Add, -2}}},
        {"LostGrenadeCount -2 does nothing", [](PlayerArchive& a) { a.LostGrenadeCount(-2); },
         PropData::PropIDGrenade, 30, {}},
        {"AddRpgCount", [](PlayerArchive& a) { a.AddRpgCount(2); }, PropData::PropIDRpg, 32,
         {{RT::RpgChange, StateChangeType::Add, 2}}},
        {"LostRpgCount raises Cost", [](PlayerArchive& a) { a.LostRpgCount(3); }, PropData::PropIDRpg, 27,
         {{RT::RpgChange, StateChangeType::Cost, 3}}},
        {"AddAidCount", [](PlayerArchive& a) { a.AddAidCount(1); }, PropData::PropIDAid, 31,
         {{RT::AidChange, StateChangeType::Add, 1}}},
        {"LostAidCount -1 does nothing", [](PlayerArchive& a) { a.LostAidCount(-1); }, PropData::PropIDAid, 30, {}},
        {"AddReviveCount", [](PlayerArchive& a) { a.AddReviveCount(1); }, PropData::PropIDRevive, 31,
         {{RT::ReviveChange, StateChangeType::Add, 1}}},
        {"LostReviveCount overspends", [](PlayerArchive& a) { a.LostReviveCount(31); }, PropData::PropIDRevive, -1,
         {{RT::ReviveChange, StateChangeType::Cost, 31}}},
        {"AddPropCount -4 by id", [](PlayerArchive& a) { a.AddPropCount(PropData::PropIDRake, -4); },
         PropData::PropIDRake, 26, {}},
        {"LostPropCount -4 by id", [](PlayerArchive& a) { a.LostPropCount(PropData::PropIDRake, -4); },
         PropData::PropIDRake, 34, {}},
    };

    core::GameHelper& helper = core::GameHelper::Instance();
    std::vector<Event> raised;
    // Registered once, outside the loop, because a handler added per case would record each event
    // several times. It refers to the local vector, which is emptied for each case.
    helper.OnRoleStateChanged.Add(
        [&raised](RoleStateChangeType t, StateChangeType c, int v) { raised.push_back({t, c, v}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New task records start each case from progress 0; otherwise the 100 coins spent in one
        // case would still show in the following ones.
        archive_->TaskDatas().Clear();
        AddTask("1008");
        AddTask("1007");
        SetAmount(c.id, 30);
        // Cleared after the setup and right before the operation, so only events of the operation
        // itself are compared.
        raised.clear();

        c.op(*archive_);

        EXPECT_EQ(Record(c.id)->Amount, c.expected);
        // The normal read must agree with the stored field, which also shows that a negative
        // amount such as -70 is returned as it is and not raised to 0.
        EXPECT_EQ(archive_->Add2SavePropData(c.id), c.expected);
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(TaskProgress("1008"), c.coinTask);
        EXPECT_EQ(TaskProgress("1007"), c.diamondTask);
    }
}

TEST_F(PropsArchiveTest, NamedGettersReadTheirOwnIds) {
    const std::vector<std::pair<std::function<int(PlayerArchive&)>, const char*>> getters = {
        {&PlayerArchive::Grenade, PropData::PropIDGrenade}, {&PlayerArchive::Rpg, PropData::PropIDRpg},
        {&PlayerArchive::Aid, PropData::PropIDAid},         {&PlayerArchive::Revive, PropData::PropIDRevive},
        {&PlayerArchive::Energy, PropData::PropIDEnergy},   {&PlayerArchive::Coin, PropData::PropIDCoin},
        {&PlayerArchive::Diamond, PropData::PropIDDiamond}, {&PlayerArchive::HotDiamond, PropData::PropIDHotDiamond},
        {&PlayerArchive::Exp, PropData::PropIDExp},
    };
    // Each ID gets a different amount, 1 to 9, so a getter that reads a neighbour's ID returns a
    // wrong number. The second loop relies on walking the list in the same order.
    int amount = 1;
    for (const auto& [getter, id] : getters) SetAmount(id, amount++);
    amount = 1;
    for (const auto& [getter, id] : getters) EXPECT_EQ(getter(*archive_), amount++) << id;
}

// ---------------------------------------------------------------- energy timer

TEST_F(PropsArchiveTest, SpendingEnergyBelowTheCapRestartsTheTimerEachTime) {
    // Any value that the clock cannot give would do; 7 makes an untouched timer easy to tell from
    // a restarted one.
    Role().EnergyLastTime = 7;
    SetAmount(PropData::PropIDEnergy, 40);

    archive_->LostEnergy(10);  // 30: at the level-1 cap
    EXPECT_EQ(archive_->Energy(), 30);
    EXPECT_EQ(Role().EnergyLastTime, 7);

    // 29 is the first amount below the cap of 30, so the timer takes the current clock second. The
    // spend before it ended exactly on the cap and did not count as below.
    archive_->LostEnergy(1);
    EXPECT_EQ(Role().EnergyLastTime, kClockStart);

    Clock().Step(100);
    archive_->LostEnergy(1);  // already below: the period starts again
    EXPECT_EQ(archive_->Energy(), 28);
    EXPECT_EQ(Role().EnergyLastTime, kClockStart + 100);

    // The clock moves on again so that a restart would show as kClockStart + 200.
    Clock().Step(100);
    archive_->LostEnergy(-1);
    EXPECT_EQ(Role().EnergyLastTime, kClockStart + 100) << "a refused spend is no spend";
}

TEST_F(PropsArchiveTest, WithoutARoleRecordEnergyIsStillSpentAndExperienceIsRefused) {
    // The amounts are set while the role record still exists; it is taken away only for the two
    // calls under test.
    SetAmount(PropData::PropIDEnergy, 10);
    SetAmount(PropData::PropIDExp, 5);
    archive_->SetRoleData(nullptr);
    int levelUps = 0;
    core::GameHelper::Instance().OnRoleLevelUp.Add([&levelUps](int, int) { ++levelUps; });

    archive_->LostEnergy(3);
    // 1000 would be enough for level 4, which needs 600 in all, so the unchanged 5 and the missing
    // level-up come from the refusal and not from too little experience.
    archive_->AddExp(1000);

    EXPECT_EQ(archive_->Energy(), 7);
    EXPECT_EQ(archive_->Exp(), 5);
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(CountContaining(log_, LogLevel::Warning, "no role archive"), 2);
}

// ---------------------------------------------------------------- experience

class ExpTest : public PropsArchiveTest {
protected:
    void SetUp() override {
        // The base setup comes first because it resets GameHelper; handlers added before that
        // would be at risk of being dropped.
        PropsArchiveTest::SetUp();
        core::GameHelper& helper = core::GameHelper::Instance();
        helper.OnRoleLevelUp.Add([this](int from, int to) {
            // All three handlers write to one list, so a test can check the order between
            // different events and not just how many came.
            events_.push_back("levelUp");
            levelUps_.emplace_back(from, to);
        });
        helper.OnRoleLevelChanged.Add([this] { events_.push_back("levelChanged"); });
        helper.OnPlayerInfoChanged.Add([this] { events_.push_back("playerInfo"); });
    }
    std::vector<std::string> events_;
    std::vector<std::pair<int, int>> levelUps_;
};

TEST_F(ExpTest, TwoLevelsAtOnceRaiseOneLevelUpAndFillEnergyToTheFinalCap) {
    SetAmount(PropData::PropIDExp, 50);
    SetAmount(PropData::PropIDEnergy, 10);

    archive_->AddExp(280);  // 330: 100 to level 2, 200 to level 3, 30 left (level 3 needs 300)

    EXPECT_EQ(Role().RoleLevel, 3);
    EXPECT_EQ(archive_->Exp(), 30);
    // Filled to the cap of level 3, the level finally reached, and not to the 40 of level 2 that
    // was passed on the way.
    EXPECT_EQ(archive_->Energy(), 50);
    EXPECT_EQ(levelUps_, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(events_, (std::vector<std::string>{"levelUp", "levelChanged", "playerInfo"}));
}

TEST_F(ExpTest, ALevelUpNeverLowersEnergy) {
    // 45 lies above the level-2 cap of 40, so filling up to the cap would take 5 away. The
    // level-up still raises its three events.
    SetAmount(PropData::PropIDEnergy, 45);
    archive_->AddExp(100);
    EXPECT_EQ(Role().RoleLevel, 2);
    EXPECT_EQ(archive_->Energy(), 45);
    EXPECT_EQ(events_.size(), 3u);
}

TEST_F(ExpTest, ExperienceShortOfTheNextLevelOrAtTheTopIsKeptWithoutEvents) {
    archive_->AddExp(99);
    EXPECT_EQ(Role().RoleLevel, 1);
    EXPECT_EQ(archive_->Exp(), 99);

    Role().RoleLevel = 4;  // NextExp 0
    // The level is set by hand, so the 99 from before stays and 99 + 5000 = 5099 piles up. Row 4
    // asks for 0 and no row 5 exists, so nothing is deducted.
    archive_->AddExp(5000);
    EXPECT_EQ(Role().RoleLevel, 4);
    EXPECT_EQ(archive_->Exp(), 5099);
    EXPECT_TRUE(events_.empty());
}

TEST_F(ExpTest, ALevelMissingFromTheRoleTableIsNotEntered) {
    core::GameHelper::Instance().RoleDataDic.Remove(3);
    SetAmount(PropData::PropIDEnergy, 0);

    archive_->AddExp(1000);  // 100 to level 2; level 3 has no row

    EXPECT_EQ(Role().RoleLevel, 2);
    // 1000 - 100 = 900. Level 2 asks for 200, but as level 3 cannot be entered its price is not
    // taken. The events and the energy fill then follow the level really reached, 2.
    EXPECT_EQ(archive_->Exp(), 900);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到主角属性数据！3"));
    EXPECT_EQ(levelUps_, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(archive_->Energy(), 40);

    // The current level's row missing: nothing to rise from.
    Role().RoleLevel = 9;
    // Without a row for the current level the experience is still added, 900 + 1 = 901, in
    // contrast to a missing role record, where it is refused.
    archive_->AddExp(1);
    EXPECT_EQ(Role().RoleLevel, 9);
    EXPECT_EQ(archive_->Exp(), 901);
}

}  // namespace
