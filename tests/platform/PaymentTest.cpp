// Purchases through the running game: settled in hot diamonds within CallPay, the result
// record's path (verification, booking, the pay-state event), and the buyer side every
// purchase shares (the pending pay id, the purchase history, one grant for the buyer that asked).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/DesktopHost.h"
#include "engine/Log.h"
#include "engine/NativeMessages.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MonthCardData.h"
#include "src/data/PayData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AdComponent.h"
#include "src/platform/GameInfoAndroid.h"
#include "src/platform/JavaPayData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/PayPurchase.h"
#include "src/rewards/SmartPosterItem.h"
#include "tests/support/GameDriver.h"

namespace tests_platform {

// A buyer as every shop page, dialog and poster is one: it grants what it asked for.
class TestBuyer : public engine::Behaviour {
    LS_COMPONENT(TestBuyer, engine::Behaviour)
public:
    // Holds the pay id this buyer waits for. Tests either set it through Pending() and let Settle
    // bring the result, or call Buy() to run the whole purchase.
    rewards::PayPurchase purchase;
    int grants = 0;

    // Separate from creation on purpose: a buyer hears nothing until this is called. The fixture's
    // listener_ never calls it, so it only serves as the subscriber for recording callbacks and
    // grants nothing.
    void Listen() { platform::OskelAppUtil::Instance()->OnPayStateChanged.Add(this, &TestBuyer::OnPayStateChanged); }
    // Every listening buyer receives every result, so Accept has to come before the grant. With
    // one buyer waiting on 2001 and another on 2002, a success for 2002 gets past this line in the
    // second buyer only.
    void OnPayStateChanged(std::string payId, platform::PayResType result) {
        if (!purchase.Accept(payId, result)) return;
        rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyPack);
        ++grants;
    }
};
LS_REGISTER_COMPONENT(TestBuyer, "tests.platform.TestBuyer") {}

}  // namespace tests_platform

namespace {

using engine::LogLevel;
using platform::PayResType;
using tests_platform::TestBuyer;

// Starts the real game for each test and records every pay-state event in results_, so a test can
// check what was reported, how often, and whether it came before CallPay returned.
class PaymentTest : public ::testing::Test {
protected:
    // One event as it was heard. insideCallPay is a copy of inCallPay_ at that moment, which tells
    // a purchase settled on the spot from one reported later.
    struct Result {
        std::string payId;
        PayResType kind;
        bool insideCallPay;
    };

    // The game must be running first, because the bridge and the ad component are fetched from it.
    // The null checks come before the subscription, which goes through bridge_.
    void SetUp() override {
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        bridge_ = platform::OskelAppUtil::Instance();
        ad_ = core::GameEntry::Ad();
        ASSERT_NE(bridge_, nullptr);
        ASSERT_NE(ad_, nullptr);
        listener_ = engine::GameObject::Create("Listener")->AddComponent<TestBuyer>();
        bridge_->OnPayStateChanged.Add(*listener_, [this](std::string payId, PayResType kind) {
            results_.push_back({std::move(payId), kind, inCallPay_});
        });
    }

    core::GameHelper& Facade() { return d_.Facade(); }
    archive::PlayerArchive& Archive() { return *Facade().PlayerArchive; }
    // Moves the balance by the difference through the archive's own add and lose calls. The
    // balance is read once, so at most one branch runs: going from 1000 to 600 loses 400, and an
    // equal value does nothing.
    void SetHot(int value) {
        const int now = Archive().HotDiamond();
        if (value > now) Archive().AddHotDiamond(value - now);
        if (value < now) Archive().LostHotDiamond(now - value);
    }
    // A running total that grows over a test, so callers take it before and after a purchase and
    // compare the difference.
    int Recharge() { return Archive().RoleVipData()->Recharge; }
    // The flag is up only while the bridge call is on the stack; the recording callback reads it
    // to fill insideCallPay.
    void CallPay(const std::string& payId) {
        inCallPay_ = true;
        bridge_->CallPay(payId);
        inCallPay_ = false;
    }
    // Buys `payId` with a host that answers the purchase with `answers`, as result records.
    void Settle(const std::string& payId, std::vector<std::string> answers) {
        // Answers from within Pay, so all records arrive in order while CallPay is still running.
        // Several answers make it possible to send a second result for a purchase the first one
        // already settled.
        class AnsweringHost : public platform::GameInfoAndroid {
        public:
            AnsweringHost(platform::OskelAppUtil& bridge, std::vector<std::string> answers)
                : bridge_(bridge), answers_(std::move(answers)) {}
            // The requested pay id is ignored: each record carries its own, which lets a case
            // answer a purchase of 2001 with a record for 2002.
            void Pay(const std::string&, bool) override {
                for (const std::string& text : answers_) bridge_.ChangeStatePay(text);
            }

        private:
            platform::OskelAppUtil& bridge_;
            std::vector<std::string> answers_;
        };
        // The bridge owns its host, so the real one is moved out, kept for the length of the call
        // and moved back. Without the last step later purchases in the same test would still get
        // these canned answers.
        std::unique_ptr<platform::GameInfoBase> kept = std::move(bridge_->GameInfo);
        bridge_->GameInfo = std::make_unique<AnsweringHost>(*bridge_, std::move(answers));
        CallPay(payId);
        bridge_->GameInfo = std::move(kept);
    }
    // All three values are text, as the host sends them. payResult "0" is a success; is3rd "1"
    // marks an external-pay result.
    static std::string Record(const std::string& payId, const std::string& payResult, const std::string& is3rd) {
        return nlohmann::json{{"payId", payId}, {"payResult", payResult}, {"is3rd", is3rd}}.dump();
    }
    // Null when no entry controller is in the world, so callers check or assert before using it.
    frontend::ConfirmDialog* MenuDialog() {
        auto* menu = d_.GetWorld().FindFirst<frontend::EntryUIController>();
        return menu ? menu->GetConfirmDialog() : nullptr;
    }

    testsupport::GameDriver d_;
    platform::OskelAppUtil* bridge_ = nullptr;
    platform::AdComponent* ad_ = nullptr;
    TestBuyer* listener_ = nullptr;
    std::vector<Result> results_;
    bool inCallPay_ = false;
};

TEST_F(PaymentTest, PurchasesInHotDiamonds) {
    const auto item = Facade().GetPayData("2001");
    ASSERT_NE(item, nullptr);
    // Pins the price so the cases can sit on its edge: 600 in hand leaves 0, 599 is one short.
    item->SetDBPrice(600);
    struct Case {
        const char* name;
        int hot;
        bool simulated;
        const char* payId;
        int hotAfter;
        // No value means that no event at all may be raised, which is different from an event that
        // reports Fail.
        std::optional<PayResType> result;
        int recharged;
        bool dialog;
    };
    // A normal purchase takes 600 and adds 600 to the recharge total. The simulated one adds the
    // same 600 but leaves the balance at 0. A shortage raises the dialog and no event, while an
    // unknown pay id raises Fail and no dialog.
    const Case cases[] = {
        {"enough", 1000, false, "2001", 400, PayResType::Succ, 600, false},
        {"exactly enough", 600, false, "2001", 0, PayResType::Succ, 600, false},
        {"one short", 599, false, "2001", 599, std::nullopt, 0, true},
        {"simulated", 0, true, "2001", 0, PayResType::Succ, 600, false},
        {"no billing item", 1000, false, "2099", 1000, PayResType::Fail, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHot(c.hot);
        ad_->SimulatedRewardsPay = c.simulated;
        // The "one short" case leaves the dialog open; unless it is closed here, the next case
        // would find it active and fail.
        if (auto* dialog = MenuDialog()) dialog->GetGameObject()->SetActive(false);
        results_.clear();
        d_.GetLog().Clear();
        const int rechargeBefore = Recharge();

        CallPay(c.payId);

        EXPECT_EQ(Archive().HotDiamond(), c.hotAfter);
        EXPECT_EQ(Recharge() - rechargeBefore, c.recharged);
        // Holds for the shortage and the unknown id too: a purchase that goes nowhere must not
        // leave the bridge marked as paying.
        EXPECT_FALSE(bridge_->IsPaying);
        if (c.result) {
            // An assertion rather than an expectation, since the lines below index the first
            // element.
            ASSERT_EQ(results_.size(), 1u) << d_.GetLog().Dump();
            EXPECT_EQ(results_[0].payId, c.payId);
            EXPECT_EQ(results_[0].kind, *c.result);
            EXPECT_TRUE(results_[0].insideCallPay);
        } else {
            EXPECT_TRUE(results_.empty());
        }
        frontend::ConfirmDialog* dialog = MenuDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetGameObject()->ActiveSelf(), c.dialog);
        if (c.dialog) {
            EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning, "炙热币不足600，弹窗提示充值"));
            EXPECT_EQ(dialog->contentLabel->text, core::LocalizationUtility::GetValue4("TIP_HOT_COIN_SHORT_CONFIRM"));
            ASSERT_NE(dialog->videoIcon.Get(), nullptr);
            EXPECT_TRUE(dialog->videoIcon->ActiveSelf());
        }
    }
    // Relies on "no billing item" being the last case: the log is cleared at the start of each
    // one, so only the last case's entries are left here.
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Error, "2099"));

    // The shortage dialog's OK offers the rewarded video for hot diamonds.
    SetHot(0);
    // With simulation on, a purchase at 0 would succeed and the shortage dialog would not open.
    ad_->SimulatedRewardsPay = false;
    // Drops earlier host calls so that the count of one below belongs to this click.
    d_.GetHost().ClearCalls();
    CallPay("2001");
    MenuDialog()->OnOkBtnClick(MenuDialog()->GetGameObject());
    const auto videos = d_.GetHost().CallsTo("ShowRewardedVideoAd");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(engine::HostArgText(videos[0].args.at(0)), "AddHotCoin");
}

TEST_F(PaymentTest, ResultRecords) {
    struct Case {
        std::string text;
        std::optional<PayResType> kind;
        bool booked;
    };
    // The codes 0 to 3 each have their own kind and an unlisted one such as 9 becomes Other. Only
    // 0 adds to the recharge total. Text that does not parse raises no event, as there is no pay
    // id to report.
    const Case cases[] = {
        {Record("2002", "0", "0"), PayResType::Succ, true},
        {Record("2002", "1", "0"), PayResType::Fail, false},
        {Record("2002", "2", "0"), PayResType::Cancel, false},
        {Record("2002", "3", "0"), PayResType::Carrier, false},
        {Record("2002", "9", "0"), PayResType::Other, false},
        {"not json {", std::nullopt, false},
    };
    const int price = Facade().GetPayData("2002")->Price();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        results_.clear();
        d_.GetLog().Clear();
        const int before = Recharge();
        Settle("2002", {c.text});
        // Checked for the unreadable answer as well: it must end the purchase just as a valid one
        // does.
        EXPECT_FALSE(bridge_->IsPaying);
        EXPECT_EQ(Recharge() - before, c.booked ? price : 0);
        if (c.kind) {
            ASSERT_EQ(results_.size(), 1u);
            EXPECT_EQ(results_[0].payId, "2002");
            EXPECT_EQ(results_[0].kind, *c.kind);
            EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "计费流程结束!-"));
        } else {
            EXPECT_TRUE(results_.empty());
            EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "计费返回参数错误！"));
            // A receipt is never written to the log.
            EXPECT_EQ(d_.GetLog().Dump().find("not json"), std::string::npos);
        }
    }

    // An external-pay result is counted outside test mode only.
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        core::GameHelper::IsTestMode = testMode;
        d_.GetLog().Clear();
        Settle("2002", {Record("2002", "0", "1")});
        // Integer division, so a price of 600 would be counted as 6.
        const std::string counted = "第三方计费购买 ALL 2002 " + std::to_string(price / 100);
        EXPECT_EQ(d_.GetLog().Dump().find(counted) != std::string::npos, !testMode) << d_.GetLog().Dump();
        EXPECT_EQ(d_.GetLog().Contains(LogLevel::Info, "测试模式跳过计费统计!"), testMode);
    }
}

TEST_F(PaymentTest, ASuccessIsBookedOnlyForThePurchaseBeingSettledAndOnce) {
    struct Case {
        const char* name;
        std::string buying;  // empty: no purchase is open
        std::vector<std::string> answers;
        int booked;
    };
    // In the last case the first record settles the purchase and the second arrives while Pay is
    // still running, so the total grows by one price and not two.
    const Case cases[] = {
        {"outside a purchase", "", {Record("2002", "0", "0")}, 0},
        {"for another pay id", "2001", {Record("2002", "0", "0")}, 0},
        {"twice for the pay id settled", "2002", {Record("2002", "0", "0"), Record("2002", "0", "0")}, 1},
    };
    const int price = Facade().GetPayData("2002")->Price();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results_.clear();
        d_.GetLog().Clear();
        const int before = Recharge();
        if (c.buying.empty()) {
            // Goes straight to the bridge with no CallPay before it, so there is no purchase the
            // record could belong to.
            for (const std::string& text : c.answers) bridge_->ChangeStatePay(text);
        } else {
            Settle(c.buying, c.answers);
        }
        EXPECT_EQ(Recharge() - before, c.booked * price);
        int successes = 0;
        // Counts successes only; results of other kinds are not judged here.
        for (const Result& r : results_) successes += r.kind == PayResType::Succ ? 1 : 0;
        EXPECT_EQ(successes, c.booked);
        // Expected in all three cases, the last one because of its second record. The message
        // names the record's pay id, so it reads 2002 even when 2001 was being bought.
        EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning, "计费结果不属于正在结算的购买，不予入账！payId=2002"));
    }
}

TEST_F(PaymentTest, TheRecordIsCompletedFromItsItem) {
    data::PayData item;
    item.SetDBPrice(600);
    platform::JavaPayData record;
    // The item has no currency code set yet, so the record falls back to CNY. The second call
    // below, on the same record, shows that a filled-in code is replaced.
    platform::OskelAppUtil::CompletePayRecord(record, item);
    EXPECT_EQ(record.ccCode, "CNY");
    EXPECT_EQ(record.price, 600);
    EXPECT_EQ(record.idfa, platform::OskelAppUtil::GetIdfa());
    item.I18nPriceCurrencyCode = "USD";
    platform::OskelAppUtil::CompletePayRecord(record, item);
    EXPECT_EQ(record.ccCode, "USD");

    // The JSON form: ten keys in order, every value a string.
    const auto json = record.ToJson();
    // Collected by iteration to check the order too. The expected order is not alphabetical, so
    // ToJson has to return a JSON type that keeps insertion order; the default nlohmann::json
    // sorts its keys.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"payId", "payResult", "is3rd", "orderId", "iabData", "iabSignature",
                                              "deviceId", "idfa", "ccCode", "price"}));
    EXPECT_EQ(json["price"], "600");

    // Read back: device facts blank as empty, integers from their text.
    platform::JavaPayData read;
    // "null" and "0" count as blank for the device fields only: idfa "0" becomes empty while
    // iabSignature "0" stays as it is. An empty price reads as 0 instead of failing.
    read.SetData(nlohmann::json{{"payId", "2003"}, {"payResult", "2"}, {"deviceId", "null"}, {"idfa", "0"},
                                {"price", ""}, {"iabSignature", "0"}});
    EXPECT_EQ(read.payId, "2003");
    EXPECT_EQ(read.payResult, 2);
    EXPECT_EQ(read.deviceId, "");
    EXPECT_EQ(read.idfa, "");
    EXPECT_EQ(read.price, 0);
    EXPECT_EQ(read.iabSignature, "0");
}

TEST_F(PaymentTest, PendingPayIdAcceptsOnlyItsOwnSuccess) {
    struct Case {
        const char* pending;
        const char* reported;
        PayResType kind;
        bool accepted;
        const char* pendingAfter;
    };
    // Any result for the pending id clears it, whether or not it is accepted. A result for another
    // id leaves it waiting, and with nothing pending even a success is refused.
    const Case cases[] = {
        {"2001", "2001", PayResType::Succ, true, ""},   {"2001", "2001", PayResType::Fail, false, ""},
        {"2001", "2001", PayResType::Other, false, ""}, {"2001", "2002", PayResType::Succ, false, "2001"},
        {"", "2001", PayResType::Succ, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pending) + "/" + c.reported);
        rewards::VarString pending;
        pending.SetValue(c.pending);
        d_.GetLog().Clear();
        EXPECT_EQ(pending.PayResValid5(c.reported, c.kind), c.accepted);
        EXPECT_EQ(pending.Value(), c.pendingAfter);
        // An empty pending id is no mismatch, so it logs nothing. Wrapping in std::string makes
        // this compare the text, not the pointers.
        const bool mismatch = !std::string(c.pending).empty() && std::string(c.pending) != c.reported;
        EXPECT_EQ(d_.GetLog().Contains(LogLevel::Info, std::string("计费错误:") + c.pending + "/" + c.reported),
                  mismatch);
    }
}

TEST_F(PaymentTest, PurchaseHistory) {
    using rewards::SmartPosterItem;
    archive::RoleDataArchive& role = *Archive().RoleData();
    int events = 0;
    Facade().OnUpdatePayHistoryEvent.Add(*listener_, [&] { ++events; });
    struct Case {
        const char* payId;
        bool bought;
    };
    // The last two ids match no poster: updating them still raises the event, but marks nothing as
    // bought.
    const Case cases[] = {{"2001", true}, {"2007", true}, {"2018", true}, {"2099", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payId);
        EXPECT_FALSE(SmartPosterItem::HasBuyHistory(c.payId));
        events = 0;
        SmartPosterItem::UpdatePayHistory(c.payId);
        // At least one, because only the notification matters here, not how many times one update
        // sends it.
        EXPECT_GE(events, 1);
        EXPECT_EQ(SmartPosterItem::HasBuyHistory(c.payId), c.bought);
    }
    // The digits after the 20 pick the flag: 2001 sets PayID1 and 2018 sets PayID18.
    EXPECT_TRUE(role.PayID1_Diamod500_HasBuy);
    EXPECT_TRUE(role.PayID18_Senior_HasBuy);
    EXPECT_TRUE(SmartPosterItem::HasPosterBuy(rewards::PayId4Poster::PayID18_Senior));
    EXPECT_FALSE(SmartPosterItem::HasPosterBuy(rewards::PayId4Poster::PayID16_PT));
    EXPECT_FALSE(SmartPosterItem::HasPosterBuy(rewards::PayId4Poster::PayIDNone_Free));

    // The month card counts as bought while it has days to draw, whatever its flag says.
    archive::MonthCardDataArchive& card = *Archive().RoleMonthCardData();
    // This one recharge comes from the 2007 update in the loop above; the step below depends on
    // it.
    ASSERT_EQ(card.RechargeCount, 1);
    ASSERT_NE(Facade().MonthCardData, nullptr);
    // One recharge with as many draws as the card has days leaves nothing to draw. The flag stays
    // true, yet both history queries now answer false.
    card.DrawCount = Facade().MonthCardData->DurationDays;
    EXPECT_TRUE(role.PayID7_MonthCard_HasBuy);
    EXPECT_FALSE(SmartPosterItem::HasBuyHistory("2007"));
    EXPECT_FALSE(SmartPosterItem::HasPosterBuy(rewards::PayId4Poster::PayID7_MonthCard));
}

TEST_F(PaymentTest, EachResultGrantsTheBuyerThatAskedOnce) {
    auto* a = engine::GameObject::Create("BuyerA")->AddComponent<TestBuyer>();
    auto* b = engine::GameObject::Create("BuyerB")->AddComponent<TestBuyer>();
    // Both subscribe, so each result below reaches both and only their pending ids decide who
    // grants.
    a->Listen();
    b->Listen();

    // Two buyers waiting on different ids: only the one asked is granted.
    a->purchase.Pending().SetValue("2001");
    // Set directly, because Buy would start a purchase of its own; Settle then supplies the single
    // result.
    b->purchase.Pending().SetValue("2002");
    Settle("2002", {Record("2002", "0", "0")});
    EXPECT_EQ(a->grants, 0);
    EXPECT_EQ(b->grants, 1);
    EXPECT_EQ(a->purchase.Pending().Value(), "2001");
    EXPECT_EQ(b->purchase.Pending().Value(), "");
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "计费错误:2001/2002"));
    // Clears the id left waiting by the mismatch, so the next part starts with neither buyer
    // pending.
    a->purchase.Pending().Reset();

    // A is short of hot diamonds; B then buys the same pay id: B is granted once, A never.
    SetHot(0);
    const int diamonds = Archive().Diamond();
    // True even though the balance is 0, so the return value does not mean paid. The pending id is
    // already empty afterwards, which is what keeps this buyer from taking the other one's success
    // for the same pay id.
    EXPECT_TRUE(a->purchase.Buy("2001"));
    EXPECT_EQ(a->purchase.Pending().Value(), "");
    // Exactly the price, so the balance must end at 0 after one purchase.
    SetHot(Facade().GetPayData("2001")->Price());
    EXPECT_TRUE(b->purchase.Buy("2001"));
    EXPECT_EQ(a->grants, 0);
    // One grant from the settled 2002 and one from this purchase.
    EXPECT_EQ(b->grants, 2);
    // Checks the goods as well as the counters: a second grant would add Amount1 twice.
    EXPECT_EQ(Archive().Diamond() - diamonds, Facade().GetPayData("2001")->Amount1);
    EXPECT_EQ(Archive().HotDiamond(), 0);
    EXPECT_TRUE(rewards::SmartPosterItem::HasBuyHistory("2001"));
}

TEST_F(PaymentTest, APaySuccessFromTheHostOutsideAPurchaseBooksNothing) {
    // A balance above zero makes a wrong deduction visible, not only a wrong booking.
    SetHot(1000);
    const int before = Recharge();
    // Sent as the host would, by object and method name, with nothing but a pay id. The step that
    // follows lets the running game handle the message.
    engine::NativeMessages::Current().Post("Framework Root", "OnPaySuccess", "2001");
    d_.Step();
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(Recharge(), before);
    EXPECT_EQ(Archive().HotDiamond(), 1000);
    // Shows that the message did arrive and was turned down; without it, the unchanged values
    // above would also fit a message that was never delivered.
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning, "OnPaySuccess ignored"));
}

}  // namespace
