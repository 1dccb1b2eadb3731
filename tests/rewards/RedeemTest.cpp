// The redeem panel of the running menu against the fake game service, and the free-diamond
// panel's cloud codes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudRedeemData.h"
#include "src/platform/NetActionUtil.h"
#include "src/rewards/PanelFreeDiamond.h"
#include "src/rewards/PanelRedeem.h"
#include "src/rewards/RewardDialog.h"
#include "src/rewards/SmartPosterItem.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameServiceFake.h"

namespace {

using testsupport::ServiceReply;

// Redeems codes through the real panel and a real HTTP transport pointed at a local fake service,
// then checks the balance, the recharge credit, the tip and the dialogs. A test scripts the reply
// to action 5000 first, then calls Redeem, and WaitForAnswer steps frames until the panel reacts.
// SetUp has to direct the game to the fake and sign in before the panel is opened. The
// free-diamond test takes another way: its code record is put straight into the cloud parameter
// dictionary and needs no scripted reply.
constexpr const char* kRoot = "UI Root/Prefab_LoginScene_UI_Root";

std::string Path(const std::string& rest) { return std::string(kRoot) + "/" + rest; }

// Builds one code record as the service sends it, with status 0 and up to two goods. Leaving out
// the second pair gives an empty id and the amount 0.
nlohmann::json Code(const std::string& code, int type, const std::string& p1, int n1, const std::string& p2 = "",
                    int n2 = 0) {
    return {{"code", code}, {"type", type}, {"status", 0}, {"pId1", p1}, {"pNum1", n1}, {"pId2", p2}, {"pNum2", n2}};
}

class RedeemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(fake_.Server().Port(), 0);
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        // The request goes over a real socket, so its answer arrives in real time and not in step
        // with the driver's frames.
        engine::WebRequest::SetTransport(d_.GetEngine(), std::make_shared<engine::CurlTransport>());
        // A copy of the current settings is changed in one key and loaded back, so the other
        // settings keep their values. This has to come before the sign-in, which already needs the
        // fake's address.
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake_.BaseUrl();
        d_.GetEngine().GetSettings().LoadJson(settings);
        archive::GlobalCloudArchive::Instance()->Authenticate();
        ASSERT_TRUE(d_.StepUntil([] { return archive::GlobalCloudArchive::Instance()->IsAuthenticatedSuccess(); }, 8));
        panel_ = d_.Find(kRoot)->GetComponent<rewards::PanelRedeem>();
        ASSERT_NE(panel_, nullptr);
        // The parent is activated first, as the dialog below it could not be shown in a hidden
        // parent.
        d_.Find(Path("PanelRoot"))->SetActive(true);
        panel_->ShowDialog();
        d_.Step(1);
    }
    // Waits at most five real seconds while stepping the game. A pass advances the game by 0.02 s
    // but sleeps only about 1 ms, so game time can run far ahead of real time: 5000 passes would
    // be 100 game seconds.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, 0.02f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Types the code and presses OK.
    void Redeem(const std::string& code) {
        // An empty code skips the typing and leaves the input as it is. A failed ASSERT here ends
        // only this helper, not the calling test.
        if (!code.empty()) {
            ASSERT_TRUE(d_.TypeText(Path("PanelRoot/DialogRedeem/Input"), code));
        }
        ASSERT_TRUE(d_.Click(Path("PanelRoot/DialogRedeem/BtnOk")));
        d_.Step(1);
    }
    // Waits for the answer: the dialog closes or the tip changes from the loading text.
    bool WaitForAnswer() {
        const std::string loading = core::LocalizationUtility::GetValue4("TIP_REDEEM_LOADING");
        return StepUntil([&] {
            return !d_.IsShown(Path("PanelRoot/DialogRedeem")) || Tip() != loading;
        });
    }
    std::string Tip() { return d_.LabelText(Path("PanelRoot/DialogRedeem/Tip")); }
    std::string Confirm() { return d_.LabelText(Path("ConfirmDialog/Content")); }
    archive::PlayerArchive& Archive() { return *d_.Facade().PlayerArchive; }
    rewards::RewardDialog& Rewards() { return *panel_->rewardDialog.Get(); }

    testsupport::GameDriver d_;
    testsupport::GameServiceFake fake_;
    rewards::PanelRedeem* panel_ = nullptr;
};

TEST_F(RedeemTest, DiamondsAndRechargeCreditAreGranted) {
    // One code carries two goods of different kinds: 100 of 63003 go to the diamonds, 600 of 2099
    // to the recharge credit.
    fake_.Script(5000, 200, nlohmann::json::array({Code("GIFT1", 0, "63003", 100, "2099", 600)}));
    const int diamonds = Archive().Diamond();
    const int recharge = Archive().RoleVipData()->Recharge;
    Redeem("GIFT1");
    ASSERT_TRUE(WaitForAnswer()) << d_.GetLog().Dump();
    EXPECT_EQ(Archive().Diamond(), diamonds + 100);
    EXPECT_EQ(Archive().RoleVipData()->Recharge, recharge + 600);
    EXPECT_EQ(Confirm(), core::LocalizationUtility::GetValue4("TIP_REWARD1"));
    // Just the diamonds are listed as a reward; the recharge credit is booked without an entry.
    ASSERT_EQ(Rewards().RewardInfo().size(), 1u);
    EXPECT_EQ(Rewards().RewardInfo()[0].goodsID, "63003");
    EXPECT_EQ(Rewards().RewardInfo()[0].amount, 100);
    EXPECT_TRUE(d_.IsShown(Path("PanelRoot/RedeemRewardDialog")));
    EXPECT_FALSE(d_.IsShown(Path("PanelRoot/DialogRedeem")));
    EXPECT_FALSE(d_.IsShown(Path("MiniLoading")));
}

TEST_F(RedeemTest, APayItemIsGrantedAndBookedPerUnit) {
    const auto pay = d_.Facade().GetPayData("2011");
    ASSERT_NE(pay, nullptr);
    fake_.Script(5000, 200, nlohmann::json::array({Code("PACK", 0, "2011", 2)}));
    const int diamonds = Archive().Diamond();
    const int recharge = Archive().RoleVipData()->Recharge;
    // The history must be empty beforehand, or the check after the redemption would prove nothing.
    ASSERT_FALSE(rewards::SmartPosterItem::HasBuyHistory("2011"));
    Redeem("PACK");
    ASSERT_TRUE(WaitForAnswer()) << d_.GetLog().Dump();
    // Each of the two units brings 600 diamonds, so 1200 in all, and the recharge credit grows by
    // twice the price from the pay table.
    EXPECT_EQ(Archive().Diamond(), diamonds + 2 * 600);
    EXPECT_EQ(Archive().RoleVipData()->Recharge, recharge + 2 * pay->Price());
    EXPECT_TRUE(rewards::SmartPosterItem::HasBuyHistory("2011"));
    EXPECT_EQ(Confirm(), core::LocalizationUtility::GetValue4("TIP_REWARD1"));
    // A pay item is announced by the confirm dialog alone, without the reward dialog that the
    // plain goods open.
    EXPECT_FALSE(d_.IsShown(Path("PanelRoot/RedeemRewardDialog")));
}

TEST_F(RedeemTest, RefusalsAndFailuresEndInTheMessageLine) {
    const std::string netError = core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: ";
    struct Case {
        const char* name;
        bool closed;  // the connection closes without a reply
        std::string tip;
    };
    // The code is marked as drawn in the player's own archive. The service still answers 200 with
    // a valid record, so the refusal comes from the game's side.
    auto used = std::make_shared<archive::RedeemDataArchive>();
    used->SetData("ONCE");
    used->IsDrawDone = true;
    Archive().RedeemDatas().Set("ONCE", used);
    const Case cases[] = {
        {"a used once-only code", false, core::LocalizationUtility::GetValue4("TIP_REDEEM_ERROR") + " code: -1999"},
        {"a closed connection", true, netError + "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int diamonds = Archive().Diamond();
        ServiceReply reply{200, nlohmann::json::array({Code("ONCE", 0, "63003", 100)})};
        if (c.closed) reply.kind = testsupport::HttpAnswer::Kind::Close;
        fake_.Script(5000, reply);
        // The dialog is shown again for each case, so the second one does not start from the tip
        // the first one left.
        panel_->ShowDialog();
        d_.Step(1);
        Redeem("ONCE");
        ASSERT_TRUE(WaitForAnswer()) << d_.GetLog().Dump();
        EXPECT_EQ(Tip(), c.tip);
        // Neither a refusal nor a lost connection may change the balance.
        EXPECT_EQ(Archive().Diamond(), diamonds);
        EXPECT_FALSE(d_.IsShown(Path("MiniLoading")));
    }
}

TEST_F(RedeemTest, ATimeOutGivesCodeOne) {
    // The fake accepts the request and never replies, so the wait can end only on the game's side.
    fake_.Script(5000, ServiceReply{200, "", std::chrono::milliseconds(0), testsupport::HttpAnswer::Kind::Silent});
    Redeem("SLOW");
    // 31 s in frames of half a second are 62 frames, which take the request past its time limit.
    // WaitForAnswer then finds the tip changed to code 1, unlike the 0 of a closed connection.
    d_.StepSeconds(31.0f, 0.5f);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_EQ(Tip(), core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: 1");
    EXPECT_FALSE(d_.IsShown(Path("MiniLoading")));
}

TEST_F(RedeemTest, ASecondOkWhileTheFirstIsAskedIsRefused) {
    fake_.Script(5000, ServiceReply{200, "", std::chrono::milliseconds(0), testsupport::HttpAnswer::Kind::Silent});
    Redeem("FIRST");
    // The second press is meaningful only while the first request is still open, so this is
    // required before going on.
    ASSERT_TRUE(platform::NetActionUtil::Instance()->IsSendingAction(5000)) << d_.GetLog().Dump();
    Redeem("SECOND");
    // No wait is needed: the second press is refused locally within Redeem's own frame, with code
    // 3. The loading sign goes away too, although the first request has no answer yet.
    EXPECT_EQ(Tip(), core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: 3");
    EXPECT_FALSE(d_.IsShown(Path("MiniLoading")));
}

TEST_F(RedeemTest, AnEmptyInputDoesNothing) {
    Redeem("");
    // The sign-in in SetUp leaves no envelope, so an empty list shows that the press sent nothing.
    EXPECT_TRUE(fake_.Envelopes().empty());
    EXPECT_FALSE(d_.IsShown(Path("MiniLoading")));
    EXPECT_FALSE(d_.IsShown(Path("PanelRoot/DialogRedeem/Tip")));
}

TEST_F(RedeemTest, FreeDiamondsNeedAnAccount) {
    auto* free = d_.Find(kRoot)->GetComponent<rewards::PanelFreeDiamond>();
    ASSERT_NE(free, nullptr);
    // The record gives 50 of 63003 and is registered under the same id that is typed below.
    auto record = std::make_shared<platform::CloudRedeemData>();
    record->ID = "CLOUD1";
    record->Item1 = "63003";
    record->Item1Amount = 50;
    platform::CloudParamUtil::GetInstance().CloudRedeemDataDic().Set("CLOUD1", record);
    free->EnterShow();
    d_.Step(1);
    const int diamonds = Archive().Diamond();
    // Without an account the button is ignored.
    ASSERT_TRUE(d_.TypeText(Path("PanelRoot/DialogFreeDiamond/Input"), "CLOUD1"));
    ASSERT_TRUE(d_.Click(Path("PanelRoot/DialogFreeDiamond/BtnRedeem")));
    d_.Step(1);
    EXPECT_EQ(d_.LabelText(Path("PanelRoot/DialogFreeDiamond/Tip")), "");
    EXPECT_EQ(Archive().Diamond(), diamonds);

    // Setting the argument supplies the account. The typed code is still in the input, so a second
    // press is enough and the account is the one thing that changed.
    platform::AnalyseUtil::Instance()->SetArgs("device-1");
    ASSERT_TRUE(d_.Click(Path("PanelRoot/DialogFreeDiamond/BtnRedeem")));
    d_.Step(1);
    EXPECT_EQ(d_.LabelText(Path("PanelRoot/DialogFreeDiamond/Tip")), "兑换成功！");
    EXPECT_EQ(Archive().Diamond(), diamonds + 50);
    EXPECT_TRUE(d_.IsShown(Path("PanelRoot/DialogFreeDiamond/RewardDialog")));
    // The label shows the plain goods id with its amount, not a localized name.
    EXPECT_EQ(d_.LabelText(Path("PanelRoot/DialogFreeDiamond/RewardDialog/Rewards")), "63003 x50");
}

}  // namespace
