// The hero weapon dialog in the entry scene: fingers and captions by cloud record, the two
// offers bought with hot diamonds, and the draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/shop/HeroWeaponDialog.h"
#include "tests/support/GameDriver.h"

namespace {

// Root of every path the tests use: SetUp looks the dialog up by it and Path() prefixes it, so
// moving the dialog in the scene means changing this one string.
constexpr const char* kDialog = "UI Root/Prefab_LoginScene_UI_Root/HeroWeaponDialog";

class HeroWeaponDialogTest : public ::testing::Test {
protected:
    // Both checks are fatal, and gtest skips the test body when SetUp fails fatally, so the bodies
    // may use dialog_ without testing it for null.
    void SetUp() override {
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        // The lookup is guarded so that a missing object ends in the failed assertion below
        // instead of a null dereference.
        dialog_ = d_.Find(kDialog) != nullptr ? d_.Find(kDialog)->GetComponent<shop::HeroWeaponDialog>() : nullptr;
        ASSERT_NE(dialog_, nullptr);
    }

    archive::PlayerArchive& Archive() { return *d_.Facade().PlayerArchive; }
    archive::RoleDataArchive& Role() { return *Archive().RoleData(); }
    // Reaches the value by adding or losing the difference, as from 100 to 3000 adds 2900. The
    // balance is read once, so at most one branch runs, and an equal value changes nothing.
    void SetHot(int value) {
        const int now = Archive().HotDiamond();
        if (value > now) Archive().AddHotDiamond(value - now);
        if (value < now) Archive().LostHotDiamond(now - value);
    }
    std::string Path(const std::string& below) const { return std::string(kDialog) + "/" + below; }
    void Show() {
        dialog_->EnterShow();
        d_.Step(1);
    }
    // Counts the owned copies of one weapon ID. Null entries count as 0, because the null test
    // comes before the comparison.
    int WeaponsOf(const std::string& id) {
        int n = 0;
        for (const auto& [seq, weapon] : Archive().WeaponDatas()) n += weapon != nullptr && weapon->WeaponID == id;
        return n;
    }

    // Declared before dialog_, which only points into the game and owns nothing.
    testsupport::GameDriver d_;
    shop::HeroWeaponDialog* dialog_ = nullptr;
};

TEST_F(HeroWeaponDialogTest, FingersAndCaptionsFollowTheCloudRecord) {
    struct Case {
        int finger;
        bool offer1Bought;
        bool finger1, finger2;
        const char* key;
    };
    // Finger 0 shows no finger. With any other value here the finger marks offer 1 until it is
    // bought, then offer 2. The caption depends on the finger value alone: 0 and 1 share the buy
    // text.
    const Case cases[] = {
        {0, false, false, false, "TIP_BTN_BUY"}, {0, true, false, false, "TIP_BTN_BUY"},
        {1, false, true, false, "TIP_BTN_BUY"},  {1, true, false, true, "TIP_BTN_BUY"},
        {2, false, true, false, "TIP_BTN_OK"},   {2, true, false, true, "TIP_BTN_OK"},
        {3, false, true, false, "TIP_BTN_GET"},  {3, true, false, true, "TIP_BTN_GET"},
    };
    // Added to the list once and then changed in place through the shared pointer, so each case
    // sets its finger value without adding another record.
    auto record = std::make_shared<platform::CloudTriggerData>();
    platform::CloudParamUtil::GetInstance().CloudTriggerDataList().push_back(record);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finger) + (c.offer1Bought ? " offer 1 bought" : ""));
        record->HeroWeaponFinger = c.finger;
        Role().IsHeroWeaponBuy1 = c.offer1Bought;
        Show();
        EXPECT_EQ(d_.IsShown(Path("Offer1/Finger")), c.finger1);
        EXPECT_EQ(d_.IsShown(Path("Offer2/Finger")), c.finger2);
        EXPECT_EQ(d_.LabelText(Path("Offer2/BtnBuy/Caption")), core::LocalizationUtility::GetValue4(c.key));
        // A bought offer 1 hides its buy button, so its caption matters only while the offer is
        // open.
        if (!c.offer1Bought) {
            EXPECT_EQ(d_.LabelText(Path("Offer1/BtnBuy/Caption")), core::LocalizationUtility::GetValue4(c.key));
        }
        EXPECT_EQ(d_.IsShown(Path("Offer1/BtnBought")), c.offer1Bought);
        EXPECT_EQ(d_.IsShown(Path("Offer1/BtnBuy")), !c.offer1Bought);
    }
}

TEST_F(HeroWeaponDialogTest, BothOffersBoughtThenTheDraw) {
    // Enough for both offers at 2900 each: 10000 - 5800 leaves 4200.
    SetHot(10000);
    Show();
    EXPECT_EQ(d_.LabelText(Path("Offer1/Amount")), "x4350");
    ASSERT_TRUE(d_.Click(Path("Offer1/BtnBuy")));
    ASSERT_TRUE(d_.Click(Path("Offer2/BtnBuy")));
    EXPECT_EQ(Archive().HotDiamond(), 10000 - 2 * 2900);
    EXPECT_TRUE(Role().IsHeroWeaponBuy1);
    EXPECT_TRUE(Role().IsHeroWeaponBuy2);
    // There is no Show() between the clicks and these checks, so the purchases themselves must
    // switch the dialog from OK to the draw.
    EXPECT_FALSE(d_.IsShown(Path("BtnOk")));
    ASSERT_TRUE(d_.IsShown(Path("BtnDraw")));

    // Counted after both purchases, so the one extra weapon can come only from the draw.
    const int before = WeaponsOf(dialog_->rewardHeroWeaponID);
    ASSERT_TRUE(d_.Click(Path("BtnDraw")));
    EXPECT_EQ(WeaponsOf(dialog_->rewardHeroWeaponID), before + 1);
    EXPECT_TRUE(Role().IsHeroWeaponDraw);
    EXPECT_TRUE(d_.IsShown(Path("RewardDialog/ItemGun")));
    const auto star = d_.Facade().GetWeaponStarData(dialog_->rewardHeroWeaponID, core::OnMiss::Log);
    EXPECT_EQ(d_.LabelText(Path("RewardDialog/ItemGun/Name")), star->WeaponBaseData->Name() + "  Lv.1");
    EXPECT_FALSE(d_.IsShown(Path("BtnDraw")));
    EXPECT_TRUE(d_.IsShown(Path("BtnDrawn")));
    // Drawn once: the dialog shows it so again.
    Show();
    EXPECT_FALSE(d_.IsShown(Path("BtnDraw")));
    EXPECT_TRUE(d_.IsShown(Path("BtnDrawn")));
    EXPECT_TRUE(d_.IsShown(Path("Offer1/BtnBought")));
    EXPECT_TRUE(d_.IsShown(Path("Offer2/BtnBought")));
    EXPECT_EQ(WeaponsOf(dialog_->rewardHeroWeaponID), before + 1);
}

TEST_F(HeroWeaponDialogTest, AShortPurchaseLeavesItsOfferOpen) {
    // Below the price of 2900. The click itself still has to succeed; only the purchase is
    // refused.
    SetHot(100);
    Show();
    ASSERT_TRUE(d_.Click(Path("Offer1/BtnBuy")));
    EXPECT_FALSE(Role().IsHeroWeaponBuy1);
    // Nothing may stay pending after the refusal; the purchase of offer 2 below must mark offer 2
    // alone.
    EXPECT_EQ(dialog_->PendingOffer(), 0);
    EXPECT_TRUE(d_.IsShown(Path("Offer1/BtnBuy")));
    // Covers one offer at 2900, with 100 left over.
    SetHot(3000);
    ASSERT_TRUE(d_.Click(Path("Offer2/BtnBuy")));
    EXPECT_FALSE(Role().IsHeroWeaponBuy1);
    EXPECT_TRUE(Role().IsHeroWeaponBuy2);
    EXPECT_TRUE(d_.IsShown(Path("Offer1/BtnBuy")));
    EXPECT_TRUE(d_.IsShown(Path("Offer2/BtnBought")));
}

TEST_F(HeroWeaponDialogTest, AHeroWeaponThatNamesNothingIsNotDrawn) {
    dialog_->rewardHeroWeaponID = "15001";
    // The flags are set directly, which brings up the draw button without any purchase.
    Role().IsHeroWeaponBuy1 = true;
    Role().IsHeroWeaponBuy2 = true;
    Show();
    ASSERT_TRUE(d_.Click(Path("BtnDraw")));
    // A draw that grants nothing must not set the flag, and the button stays so that the draw is
    // still open.
    EXPECT_FALSE(Role().IsHeroWeaponDraw);
    EXPECT_FALSE(d_.IsShown(Path("RewardDialog")));
    EXPECT_TRUE(d_.IsShown(Path("BtnDraw")));
}

}  // namespace
