// The facade's reward dispatch by item id: which counters a grant or a cost changes, which
// events fire in which order and which analytics calls are made; buying with coins or diamonds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RandomBoxData.h"
#include "src/data/RewardData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameHelper;
using core::ObtainMethodType;
using core::ObtainMethodType2;
using engine::LogLevel;
using Counters = std::map<std::string, int>;
using Lines = std::vector<std::string>;

// Turns an enumerator into its registered name for the event texts below. An enum that is not
// registered and a value without a name both give "?", so a gap shows up as a readable mismatch
// instead of a crash.
template <class E>
std::string NameOf(E value) {
    const engine::EnumInfo* info = engine::EnumRegistry::Of<E>();
    return info != nullptr ? info->NameOf(static_cast<long long>(value)).value_or("?") : "?";
}

const char* kWarehouse = "62010";
const char* kPart4 = "64101";
const char* kPart5 = "64201";
const char* kBattleProp = "62005";
const char* kFragment = "71001";
const char* kWeapon = "300101";
const char* kSkin = "20001";
const char* kMerc = "100101";

// Builds a small catalogue, one role and an empty player archive around the shared helper, then
// records events and captured log lines. A test makes a call and compares up to three views of it:
// changed counters, events in order, and analytics lines.
class RewardDispatchTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The helper is one shared instance, so what an earlier test left in it has to go before
        // the engine and the catalogue are set up.
        GameHelper::ResetForTests();
        GameHelper::IsTestMode = false;
        MakeEngine();
        GameHelper& gh = Helper();
        // These ids share type 0 yet behave differently in the dispatch table (63002 moves coins,
        // 61001 raises a grenade event), so the type alone cannot pick the effect. The four props
        // after them have types 2 to 5.
        for (const char* id : {"61001", "61002", "62001", "62002", "63001", "63002", "63003", "63004", "66101",
                               "99999996"})
            AddProp(id, 0);
        AddProp(kWarehouse, 2);
        AddProp(kPart4, 4);
        AddProp(kPart5, 5);
        AddProp(kBattleProp, 3);

        auto fragment = std::make_shared<data::WeaponFragmentData>();
        fragment->ID = kFragment;
        gh.WeaponFragmentDataDic.Add(kFragment, fragment);

        auto base = std::make_shared<data::WeaponData>();
        base->DBName = "WEAPON_3001";
        auto star = std::make_shared<data::WeaponStarData>();
        star->WeaponID = kWeapon;
        star->Star = 1;
        star->WeaponBaseID = "3001";
        // A star record reaches its base data by pointer, and WeaponName reads the name through
        // it, so the link has to be set here as well as the base id.
        star->WeaponBaseData = base;
        gh.WeaponStarDataDic.Add(kWeapon, star);

        auto skin = std::make_shared<data::PlayerSkinData>();
        skin->ID = kSkin;
        skin->DBName = "SKIN_20001";
        gh.PlayerSkinDataDic.Add(kSkin, skin);

        auto merc = std::make_shared<data::MercData>();
        merc->ID = "1001";
        merc->SetDBName("MERC_1001");
        // Filed under 1001, while grants use the id 100101; the mercenary rows therefore also
        // cover the step from the granted id to this record.
        gh.MercDic.Add("1001", merc);

        auto role = std::make_shared<data::RoleData>();
        role->Level = 1;
        role->Energy = 100;
        // Far above the experience the tests add (10 in the table, 50 in the switch test), so no
        // grant reaches the next level and LevelUp stays out of the expected events.
        role->NextExp = 100000;
        gh.RoleDataDic.Add(1, role);

        archive_ = std::make_shared<archive::PlayerArchive>();
        auto roleRecord = std::make_shared<archive::RoleDataArchive>();
        roleRecord->RoleLevel = 1;
        archive_->SetRoleData(roleRecord);
        gh.PlayerArchive = archive_;
        Record();
    }
    void TearDown() override {
        archive_.reset();
        EngineFixture::TearDown();
        GameHelper::ResetForTests();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }
    static void AddProp(const std::string& id, int type) {
        auto prop = std::make_shared<data::PropData>();
        prop->ID = id;
        prop->PropType = type;
        Helper().PropDataDic.Add(id, prop);
    }

    // Every event of the facade that a grant or a cost may raise, in the order raised.
    void Record() {
        GameHelper& gh = Helper();
        gh.OnPlayerInfoChanged.Add([this] { events_.push_back("PlayerInfo"); });
        gh.OnPlayerMoneyChangedEvent.Add([this] { events_.push_back("Money"); });
        gh.OnBattlePropChanged.Add([this] { events_.push_back("BattleProp"); });
        gh.BuyWeaponSuccessEvent.Add([this](core::BuyType t) { events_.push_back("Buy:" + NameOf(t)); });
        gh.RoleOpTypeChangedEvent.Add([this](core::RoleOpType t) { events_.push_back("RoleOp:" + NameOf(t)); });
        // The parameters are written into the text, so a wrong kind, direction or amount fails the
        // same comparison as a wrong order. A grant of 3 grenades gives
        // "RoleState:GrenadeChange,Add,3".
        gh.OnRoleStateChanged.Add([this](core::RoleStateChangeType a, core::StateChangeType b, int v) {
            events_.push_back("RoleState:" + NameOf(a) + "," + NameOf(b) + "," + std::to_string(v));
        });
        gh.OnRoleLevelUp.Add([this](int, int) { events_.push_back("LevelUp"); });
    }

    // Returns 0 for an id without a record as well as for a record holding 0. Tests that care
    // whether a record exists look in PropDatas directly. Find gives a pointer to the stored
    // shared pointer, hence the two null checks.
    int Stored(const std::string& id) const {
        const auto* record = archive_->PropDatas().Find(id);
        return record != nullptr && *record != nullptr ? (*record)->Amount : 0;
    }
    // Reads the counters the dispatch may change into one map with fixed keys. It dereferences the
    // role record, so it cannot be used in a test that has set that record to null.
    Counters Snapshot() const {
        const archive::RoleDataArchive& role = *archive_->RoleData();
        Counters c = {{"coin", Stored("63002")},     {"diamond", Stored("63003")}, {"energy", Stored("63001")},
                      {"exp", Stored("63004")},      {"hot", Stored("99999996")},  {"grenade", Stored("61001")},
                      {"revive", Stored("62002")},   {"card1", Stored("66101")},   {"warehouse", Stored(kWarehouse)},
                      {"part4", Stored(kPart4)},     {"part5", Stored(kPart5)},    {"battle", Stored(kBattleProp)},
                      {"fragment", Stored(kFragment)}, {"freeCoin", role.FreeCoin}, {"freeDiamond", role.FreeDiamond},
                      {"weapons", static_cast<int>(archive_->WeaponDatas().Count())},
                      {"mercs", static_cast<int>(archive_->MercDatas().Count())},
                      {"skinRecords", static_cast<int>(archive_->SkinDatas().Count())}};
        // A skin has both an amount and a record count: granting the same skin twice raises skin
        // to 2 while skinRecords stays 1. Before the first grant there is no record, which reads
        // as 0.
        const auto skin = archive_->GetSkinDataArchive(kSkin, core::OnMiss::Quiet);
        c["skin"] = skin != nullptr ? skin->Amount : 0;
        return c;
    }
    // Keeps only counters that moved, so an expected map has to name them all and an unlisted
    // change fails the row. Coins going from 180 to 100 give coin -80. Both maps come from
    // Snapshot, so at finds each name; a missing one would throw.
    static Counters Diff(const Counters& before, const Counters& after) {
        Counters d;
        for (const auto& [name, value] : after) {
            if (value != before.at(name)) d[name] = value - before.at(name);
        }
        return d;
    }
    // Picks the log entries that start with the prefix, at whatever level, and cuts the prefix
    // off. rfind with position 0 matches only at the start of the text.
    Lines Analytics() const {
        Lines lines;
        const std::string prefix = "analytics: ";
        for (const engine::LogEntry& e : log_.Entries()) {
            if (e.text.rfind(prefix, 0) == 0) lines.push_back(e.text.substr(prefix.size()));
        }
        return lines;
    }
    static std::string WeaponName() { return Helper().WeaponStarDataDic.Find(kWeapon)->get()->WeaponBaseData->Name(); }
    static std::string SkinName() { return Helper().PlayerSkinDataDic.Find(kSkin)->get()->Name(); }
    static std::string MercName() { return Helper().MercDic.Find("1001")->get()->Name(); }

    std::shared_ptr<archive::PlayerArchive> archive_;
    // Filled by the handlers of Record and cleared right before the call under test, because
    // preparing balances raises events too.
    Lines events_;
};

// ---------------------------------------------------------------- the dispatch table

TEST_F(RewardDispatchTest, GrantsAndCostsByItemId) {
    enum class Op { Grant, Cost };
    struct Case {
        const char* name;
        Op op;
        std::string id;
        int amount;
        ObtainMethodType2 gain;
        ObtainMethodType cost;
        // The complete set of counters that must move, in the form Diff returns; an empty map
        // demands that none of them does.
        Counters change;
        Lines events;
        // Currency lines end in the amount and then the balance after the call. Coins run 100,
        // 150, 180 through the three grants, and the cost of 80 ends with "80 100"; diamonds run
        // 20, 30 and then 25.
        Lines analytics;
        const char* logLine;  // a line the call must log, or null
    };
    const auto G2 = ObtainMethodType2::GateReward;
    // The gain reason matters for currencies: task rewards add to freeCoin, while coins from a
    // cash pack raise only the balance. So over the three coin grants freeCoin grows by 130 while
    // coins grow by 180.
    const auto C0 = ObtainMethodType::Battle;
    // Rows run in order on one archive, so balances in the analytics lines accumulate.
    const std::vector<Case> cases = {
        {"coins, free reason", Op::Grant, "63002", 100, ObtainMethodType2::TaskReward, C0,
         {{"coin", 100}, {"freeCoin", 100}}, {"Money"}, {"gain coin 普通任务奖励 100 100"}, nullptr},
        {"coins, bought pack", Op::Grant, "63002", 50, ObtainMethodType2::CostCashBuyPack, C0,
         {{"coin", 50}}, {"Money"}, {"gain coin 使用现金购买礼包商品 50 150"}, nullptr},
        {"coins, bought coins count as free", Op::Grant, "63002", 30, ObtainMethodType2::CostCashBuyCoin, C0,
         {{"coin", 30}, {"freeCoin", 30}}, {"Money"}, {"gain coin 未知原因 30 180"}, nullptr},
        {"diamonds, free reason", Op::Grant, "63003", 20, G2, C0,
         {{"diamond", 20}, {"freeDiamond", 20}}, {"Money"}, {"gain coin 闯关胜利获得奖励物品 20 20"}, nullptr},
        {"diamonds, VIP gift", Op::Grant, "63003", 10, ObtainMethodType2::DailyRewardVip, C0,
         {{"diamond", 10}}, {"Money"}, {"gain coin VIP每日奖励 10 30"}, nullptr},
        {"energy", Op::Grant, "63001", 5, G2, C0, {{"energy", 5}}, {"Money"}, {}, nullptr},
        {"hot diamonds", Op::Grant, "99999996", 7, G2, C0, {{"hot", 7}}, {"Money"}, {}, nullptr},
        {"grenades", Op::Grant, "61001", 3, G2, C0, {{"grenade", 3}},
         {"RoleState:GrenadeChange,Add,3", "BattleProp"}, {}, nullptr},
        {"revives", Op::Grant, "62002", 1, G2, C0, {{"revive", 1}},
         {"RoleState:ReviveChange,Add,1", "BattleProp"}, {}, nullptr},
        {"mercenary cards", Op::Grant, "66101", 2, G2, C0, {{"card1", 2}}, {"PlayerInfo"}, {}, nullptr},
        {"warehouse prop", Op::Grant, kWarehouse, 4, G2, C0, {{"warehouse", 4}}, {"RoleOp:PropAddRemove"}, {}, nullptr},
        {"part", Op::Grant, kPart4, 6, G2, C0, {{"part4", 6}}, {"RoleOp:PartAddRemove"}, {}, nullptr},
        {"battle prop", Op::Grant, kBattleProp, 2, G2, C0, {{"battle", 2}}, {"BattleProp"}, {}, nullptr},
        {"fragment", Op::Grant, kFragment, 9, G2, C0, {{"fragment", 9}}, {"RoleOp:FragmentAddRemove"}, {}, nullptr},
        {"experience", Op::Grant, "63004", 10, G2, C0, {{"exp", 10}}, {"PlayerInfo"}, {}, nullptr},
        {"three weapons make one", Op::Grant, kWeapon, 3, G2, C0, {{"weapons", 1}},
         {"Buy:WeaponBuy", "RoleOp:WeaponAddRemove"}, {"武器获得 " + WeaponName() + "获得次数"}, "每次只能添加1把武器!3"},
        {"skin", Op::Grant, kSkin, 1, G2, C0, {{"skin", 1}, {"skinRecords", 1}},
         {"Buy:SkinBuy", "RoleOp:SkinAddRemove"}, {"皮肤获得 " + SkinName() + "获得次数"}, nullptr},
        {"the same skin again", Op::Grant, kSkin, 1, G2, C0, {{"skin", 1}},
         {"Buy:SkinBuy", "RoleOp:SkinAddRemove"}, {"皮肤获得 " + SkinName() + "获得次数"}, nullptr},
        {"mercenary", Op::Grant, kMerc, 1, G2, C0, {{"mercs", 1}},
         {"Buy:MercBuy", "RoleOp:MercAddRemove"}, {"皮肤获得 " + MercName() + "获得次数"}, nullptr},
        {"two mercenaries make a second record", Op::Grant, kMerc, 2, G2, C0, {{"mercs", 1}},
         {"Buy:MercBuy", "RoleOp:MercAddRemove"}, {"皮肤获得 " + MercName() + "获得次数"}, "每次只能添加1个佣兵!2"},
        {"unknown id", Op::Grant, "55555", 5, G2, C0, {}, {}, {}, nullptr},
        {"amount 0", Op::Grant, "63002", 0, G2, C0, {}, {}, {}, nullptr},
        {"negative grant refused", Op::Grant, "63002", -10, G2, C0, {}, {}, {}, "negative amount refused"},

        {"cost coins", Op::Cost, "63002", 80, G2, ObtainMethodType::ShopBuy, {{"coin", -80}}, {"Money"},
         {"lost coin 商店购买消耗物品 80 100"}, nullptr},
        {"cost diamonds", Op::Cost, "63003", 5, G2, ObtainMethodType::LotterySingle, {{"diamond", -5}}, {"Money"},
         {"lost diamond 单抽消耗物品 5 25"}, nullptr},
        {"cost energy", Op::Cost, "63001", 2, G2, ObtainMethodType::StartBattle, {{"energy", -2}}, {"Money"}, {},
         nullptr},
        {"cost grenade", Op::Cost, "61001", 1, G2, C0, {{"grenade", -1}},
         {"RoleState:GrenadeChange,Cost,1", "BattleProp"}, {}, nullptr},
        {"cost part", Op::Cost, kPart4, 2, G2, C0, {{"part4", -2}}, {"RoleOp:PartAddRemove"}, {}, nullptr},
        {"cost part of type 5 goes below 0", Op::Cost, kPart5, 1, G2, C0, {{"part5", -1}},
         {"RoleOp:PartAddRemove", "PlayerInfo"}, {}, nullptr},
        {"cost warehouse prop", Op::Cost, kWarehouse, 1, G2, C0, {{"warehouse", -1}}, {"RoleOp:PropAddRemove"}, {},
         nullptr},
        {"cost hot diamonds like a battle prop", Op::Cost, "99999996", 3, G2, C0, {{"hot", -3}}, {"BattleProp"}, {},
         nullptr},
        {"cost fragment", Op::Cost, kFragment, 4, G2, C0, {{"fragment", -4}}, {"RoleOp:FragmentAddRemove"}, {},
         nullptr},
        {"experience is never taken", Op::Cost, "63004", 5, G2, C0, {}, {}, {}, nullptr},
        {"a weapon is not taken", Op::Cost, kWeapon, 1, G2, C0, {}, {}, {}, nullptr},
        {"cost 0", Op::Cost, "63002", 0, G2, C0, {}, {}, {}, nullptr},
        {"negative cost refused", Op::Cost, "63002", -10, G2, C0, {}, {}, {}, "negative count refused"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the log is cleared, so nothing the snapshot itself might log counts against
        // the row.
        const Counters before = Snapshot();
        events_.clear();
        log_.Clear();
        // Starts out filled, so the check below shows that a grant without a new weapon empties
        // the output and does not merely leave it alone.
        std::string seqId = "stale";
        if (c.op == Op::Grant)
            Helper().GetReward(c.id, c.amount, 1, c.gain, seqId);
        else
            Helper().LostReward(c.id, c.amount, c.cost);
        EXPECT_EQ(Diff(before, Snapshot()), c.change);
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(Analytics(), c.analytics);
        // Either level is accepted, so the row fixes the text of the message but not its severity.
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log_.Contains(LogLevel::Warning, c.logLine) || log_.Contains(LogLevel::Error, c.logLine))
                << log_.Dump();
        }
        if (c.op == Op::Grant) {
            // Only a new weapon record hands back its sequence id.
            const bool weapon = c.id == kWeapon;
            EXPECT_EQ(seqId.empty(), !weapon);
            if (weapon) {
                EXPECT_NE(archive_->GetWeaponDataArchiveById(seqId), nullptr);
            }
        }
    }
}

TEST_F(RewardDispatchTest, ExperienceSwitchMultipliesOnlyAboveOne) {
    // The switch is a component, so the test needs a live game object; the assertion makes sure
    // that Instance gives this very component before its factor is changed.
    engine::GameObject* object = engine::GameObject::Create("GlobalSetting");
    auto* switches = object->AddComponent<core::GlobalSetting>();
    ASSERT_EQ(core::GlobalSetting::Instance(), switches);
    for (const auto& [factor, gained] : std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {3, 30}}) {
        SCOPED_TRACE(factor);
        switches->AddExpToRole = factor;
        // Experience accumulates over the rows (10, 20, 50), so each row compares with its own
        // start. Factors 0 and 1 both leave the 10 as it is; 3 turns it into 30.
        const int before = Stored("63004");
        Helper().AddPropAmount("63004", 10, ObtainMethodType2::TaskReward);
        EXPECT_EQ(Stored("63004") - before, gained);
    }
}

TEST_F(RewardDispatchTest, RewardRecordAndRemoval) {
    data::RewardData reward;
    reward.SetReward("63002", 40);
    Helper().AddReward(reward, ObtainMethodType2::GateRewardRake);
    EXPECT_EQ(Stored("63002"), 40);

    std::string seqId;
    Helper().AddReward(kWeapon, 1, ObtainMethodType2::GateReward, seqId);
    ASSERT_NE(archive_->GetWeaponDataArchiveById(seqId), nullptr);
    // Drops the events of the grant, which are the same two that the removal raises; left in, they
    // could be taken for those of the removal.
    events_.clear();
    Helper().RemoveWeapon("63002", seqId);  // not a weapon id: nothing
    EXPECT_TRUE(events_.empty());
    Helper().RemoveWeapon(kWeapon, seqId);
    EXPECT_EQ(archive_->WeaponDatas().Find(seqId), nullptr);
    EXPECT_EQ(events_, (Lines{"Buy:WeaponBuy", "RoleOp:WeaponAddRemove"}));
}

// ---------------------------------------------------------------- checked costs

TEST_F(RewardDispatchTest, TryLostRewardRefusesShortBalances) {
    // Starting balances of 50 coins and 3 fragments; the rows below run on them in order and are
    // not reset.
    Helper().AddPropAmount("63002", 50, ObtainMethodType2::TaskReward);
    Helper().AddPropAmount(kFragment, 3, ObtainMethodType2::TaskReward);
    struct Case {
        std::string id;
        int count;
        bool paid;
        int coinAfter;
        int fragmentAfter;
    };
    // 51 of 50 coins is refused and takes nothing, not even the 50; exactly 50 is paid. Fragments
    // go from 3 to 1 and then refuse another 2. A count of 0 counts as paid even at balance 0,
    // while a negative count, experience, a weapon and an unknown id are refused.
    const std::vector<Case> cases = {
        {"63002", 51, false, 50, 3}, {"63002", 50, true, 0, 3}, {"63002", 1, false, 0, 3},
        {kFragment, 2, true, 0, 1},  {kFragment, 2, false, 0, 1}, {"63002", 0, true, 0, 1},
        {"63002", -5, false, 0, 1},  {"63004", 1, false, 0, 1},   {kWeapon, 1, false, 0, 1},
        {"55555", 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " x" + std::to_string(c.count));
        EXPECT_EQ(Helper().TryLostReward(c.id, c.count, ObtainMethodType::ShopBuy), c.paid);
        EXPECT_EQ(Stored("63002"), c.coinAfter);
        EXPECT_EQ(Stored(kFragment), c.fragmentAfter);
    }
    // A short balance of an item never owned leaves no record behind.
    EXPECT_FALSE(Helper().TryLostReward(kWarehouse, 1, ObtainMethodType::ShopBuy));
    // Looks for the record itself, since Stored would give 0 with or without one.
    EXPECT_EQ(archive_->PropDatas().Find(kWarehouse), nullptr);
}

// ---------------------------------------------------------------- buying with currency

TEST_F(RewardDispatchTest, BuyWithCurrencyShortExactAndAmple) {
    struct Case {
        const char* name;
        std::string priceId;
        int balance;
        int price;
        bool bought;
        int balanceAfter;
        const char* goodsReason;  // analytics reason of the grant when bought
    };
    // For each currency: one below the price, exactly the price, and above it. At 99 against 100
    // nothing may be spent; at 100 the purchase succeeds and leaves 0.
    const std::vector<Case> cases = {
        {"coins short", "63002", 99, 100, false, 99, nullptr},
        {"coins exact", "63002", 100, 100, true, 0, "使用金币购买物品"},
        {"coins ample", "63002", 250, 100, true, 150, "使用金币购买物品"},
        {"diamonds short", "63003", 9, 10, false, 9, nullptr},
        {"diamonds exact", "63003", 10, 10, true, 0, "使用钻石购买物品"},
        {"diamonds ample", "63003", 30, 10, true, 20, "使用钻石购买物品"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without props, so the balance is exactly the one named and the grenades
        // bought in an earlier row do not add to the 2 expected.
        archive_->PropDatas().Clear();
        archive_->RoleData()->FreeDiamond = 0;
        Helper().AddPropAmount(c.priceId, c.balance, ObtainMethodType2::TaskReward);
        // Granting the balance has raised Money and written its own analytics line; both must be
        // gone before the purchase.
        events_.clear();
        log_.Clear();
        const bool bought = Helper().BuyWithCurrency(ObtainMethodType::ShopBuy, c.priceId, c.price, "61001", 2);
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(Stored(c.priceId), c.balanceAfter);
        EXPECT_EQ(Stored("61001"), c.bought ? 2 : 0);
        if (!c.bought) {
            EXPECT_TRUE(events_.empty());
            EXPECT_TRUE(Analytics().empty());
            continue;
        }
        // The payment raises the money event twice, then the goods their own events.
        EXPECT_EQ(events_, (Lines{"Money", "Money", "RoleState:GrenadeChange,Add,2", "BattleProp"}));
        const std::string lost = c.priceId == "63002" ? "lost coin 商店购买消耗物品 " : "lost diamond 商店购买消耗物品 ";
        // Grenades bring no analytics line of their own, so the payment is the only one: its price
        // and the balance left, "100 150" for 250 coins at a price of 100.
        EXPECT_EQ(Analytics(), (Lines{lost + std::to_string(c.price) + " " + std::to_string(c.balanceAfter)}));
    }

    // The grant carries the purchase reason: coins bought with diamonds count as free income.
    archive_->PropDatas().Clear();
    // The rows above granted coins as task rewards, which count as free, so the total is set to 0
    // for the 500 to be exact.
    archive_->RoleData()->FreeCoin = 0;
    Helper().AddPropAmount("63003", 10, ObtainMethodType2::CostCashBuyDiamond);
    log_.Clear();
    EXPECT_TRUE(Helper().BuyWithCurrency(ObtainMethodType::CoinBuy, "63003", 10, "63002", 500));
    EXPECT_EQ(Stored("63002"), 500);
    EXPECT_EQ(archive_->RoleData()->FreeCoin, 500);
    EXPECT_EQ(Analytics(), (Lines{"lost diamond 购买金币消耗物品 10 0", "gain coin 使用钻石购买物品 500 500"}));
}

TEST_F(RewardDispatchTest, BuyWithCurrencyReturnsNewWeaponSequenceId) {
    Helper().AddPropAmount("63002", 100, ObtainMethodType2::TaskReward);
    std::string seqId = "stale";
    // One coin short. The refusal still has to empty the output, so a caller cannot take an old id
    // for a new weapon.
    EXPECT_FALSE(Helper().BuyWithCurrency(ObtainMethodType::ShopBuy, "63002", 101, kWeapon, 1, seqId));
    EXPECT_EQ(seqId, "");
    EXPECT_TRUE(Helper().BuyWithCurrency(ObtainMethodType::ShopBuy, "63002", 100, kWeapon, 1, seqId));
    const auto weapon = archive_->GetWeaponDataArchiveById(seqId);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->WeaponID, kWeapon);
}

TEST_F(RewardDispatchTest, BuyWithCurrencyRefusesOtherPriceIdsAndNegativeValues) {
    Helper().AddPropAmount("63002", 100, ObtainMethodType2::TaskReward);
    Helper().AddPropAmount("63003", 100, ObtainMethodType2::TaskReward);
    Helper().AddPropAmount("63001", 100, ObtainMethodType2::TaskReward);
    struct Case {
        const char* name;
        std::string priceId;
        int price;
        int goodsAmount;
        const char* logLine;
    };
    // Taking a price of -10 would add 10 diamonds, and a balance of 100 is more than enough for
    // it, so a balance check alone would let it through; the sign has to be refused on its own.
    const std::vector<Case> cases = {
        {"energy is no price", "63001", 10, 1, "unknown price id 63001"},
        {"an unknown id is no price", "55555", 10, 1, "unknown price id 55555"},
        {"a negative price would grant", "63003", -10, 1, "negative price or amount refused"},
        {"a negative amount", "63002", 10, -1, "negative price or amount refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        log_.Clear();
        // The goods id is a plain grenade, which can be granted, so the refusal comes from the
        // price id, the price or the amount.
        EXPECT_FALSE(Helper().BuyWithCurrency(ObtainMethodType::ShopBuy, c.priceId, c.price, "61001", c.goodsAmount));
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.logLine)) << log_.Dump();
        EXPECT_TRUE(events_.empty());
        EXPECT_EQ(Stored("63001"), 100);
        EXPECT_EQ(Stored("63002"), 100);
        EXPECT_EQ(Stored("63003"), 100);
        EXPECT_EQ(Stored("61001"), 0);
    }
}

TEST_F(RewardDispatchTest, BuyWithCurrencySpendsNothingOnGoodsThatCannotArrive) {
    // A box is opened by its callers first; the dispatch itself grants no box.
    auto box = std::make_shared<data::RandomBoxData>();
    box->ID = "79001";
    Helper().RandomBoxDataDic.Add(box->ID, box);
    Helper().AddPropAmount("63002", 100, ObtainMethodType2::TaskReward);
    Helper().AddPropAmount("63003", 100, ObtainMethodType2::TaskReward);
    struct Case {
        const char* name;
        std::string goodsId;
        bool withRole;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"an id that names nothing", "55555", true, "no prop, fragment, weapon, skin or mercenary"},
        {"a random box", "79001", true, "no prop, fragment, weapon, skin or mercenary"},
        {"a weapon without a role record", kWeapon, false, "no role record"},
        {"a mercenary without a role record", kMerc, false, "no role record"},
    };
    // The loop takes the role record out of the archive for some rows and puts it back for others;
    // this pointer keeps it alive meanwhile.
    const std::shared_ptr<archive::RoleDataArchive> role = archive_->RoleData();
    for (const Case& c : cases) {
        for (const char* price : {"63002", "63003"}) {
            SCOPED_TRACE(std::string(c.name) + ", paid in " + price);
            archive_->SetRoleData(c.withRole ? role : nullptr);
            events_.clear();
            log_.Clear();
            std::string seqId = "stale";
            // A price of 10 against a balance of 100 rules out a short balance as the reason for
            // the refusal.
            EXPECT_FALSE(Helper().BuyWithCurrency(ObtainMethodType::ShopBuy, price, 10, c.goodsId, 1, seqId));
            EXPECT_EQ(seqId, "");
            EXPECT_TRUE(log_.Contains(LogLevel::Error, c.goodsId + " cannot be granted")) << log_.Dump();
            EXPECT_TRUE(log_.Contains(LogLevel::Error, c.reason)) << log_.Dump();
            // The payment must not be taken first and then paid back: that would restore the
            // balances but leave events and analytics lines behind.
            EXPECT_EQ(Stored("63002"), 100);
            EXPECT_EQ(Stored("63003"), 100);
            EXPECT_TRUE(events_.empty());
            EXPECT_TRUE(Analytics().empty());
            EXPECT_EQ(archive_->WeaponDatas().Count(), 0u);
            EXPECT_EQ(archive_->MercDatas().Count(), 0u);
        }
    }
}

TEST_F(RewardDispatchTest, AWeaponOrMercenaryWithoutARecordIsNoSuccess) {
    archive_->SetRoleData(nullptr);  // no counter: no sequence id for a new record
    for (const char* id : {kWeapon, kMerc}) {
        SCOPED_TRACE(id);
        events_.clear();
        log_.Clear();
        std::string seqId = "stale";
        // Calls the grant directly, without the check that a purchase makes beforehand, so the
        // failure appears while the record is being added.
        Helper().GetReward(id, 1, 1, ObtainMethodType2::GateReward, seqId);
        EXPECT_EQ(seqId, "");
        // A grant that stored nothing may not announce itself: listeners and analytics would
        // otherwise count a weapon that does not exist.
        EXPECT_TRUE(events_.empty());
        EXPECT_TRUE(Analytics().empty());
        EXPECT_TRUE(log_.Contains(LogLevel::Error, std::string(id) + " could not be added")) << log_.Dump();
        EXPECT_EQ(archive_->WeaponDatas().Count(), 0u);
        EXPECT_EQ(archive_->MercDatas().Count(), 0u);
    }
}

// ---------------------------------------------------------------- reason texts

TEST_F(RewardDispatchTest, ReasonTextsAndFreeIncome) {
    EXPECT_EQ(GameHelper::GetTipsByType(ObtainMethodType::MercLevelUp), "佣兵升级消耗物品");
    EXPECT_EQ(GameHelper::GetTipsByType(ObtainMethodType::PropBuy), "未知原因");
    EXPECT_EQ(GameHelper::GetTipsByType(ObtainMethodType::Battle), "战斗中消耗物品");
    EXPECT_EQ(GameHelper::GetTipsByType(static_cast<ObtainMethodType>(16)), "未知原因");
    EXPECT_EQ(GameHelper::GetObtainReasonText(ObtainMethodType2::CostCashBuyCoin), "未知原因");
    EXPECT_EQ(GameHelper::GetObtainReasonText(ObtainMethodType2::ChooseCardReward), "战斗胜利抽卡奖励");
    EXPECT_EQ(GameHelper::GetObtainReasonText(static_cast<ObtainMethodType2>(27)), "未知原因");

    // Numeric values of the reasons whose income does not count as free. The loop runs from -1 to
    // 30, past both ends of this list, so a number not listed here, such as -1 or 30, has to count
    // as free.
    const std::vector<int> notFree = {0, 1, 2, 4, 5, 6, 16, 17, 23, 25};
    for (int v = -1; v <= 30; ++v) {
        SCOPED_TRACE(v);
        const bool expected = std::find(notFree.begin(), notFree.end(), v) == notFree.end();
        EXPECT_EQ(GameHelper::ObtainMethodType2Valid(static_cast<ObtainMethodType2>(v)), expected);
    }
}

}  // namespace
