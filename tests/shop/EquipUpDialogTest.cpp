// The equipment upgrade dialog, opened from the character screen's equipment slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "src/archive/LevelDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/LevelData.h"
#include "src/shop/EquipUpDialog.h"
#include "tests/shop/ShopFixture.h"

namespace {

// Plays through the equipment upgrade dialog: opens it from a slot on the character screen,
// presses its buttons, and compares the labels and tips with what the archive holds. A test first
// sets role level, coins and materials through the fixture, then OpenSlot clicks its way to the
// dialog. The role level caps the equipment level, so a test that expects an upgrade has to raise
// it first. The last test leaves the dialog out and refreshes a hand-built drop level cell.
constexpr const char* kDialog = "PanelRoot/PanelCharInfo/CharInfoRoot/EquipUpDialog";

std::string Tip(const char* key) { return core::LocalizationUtility::GetValue4(key); }

class EquipUpDialogTest : public shoptest::ShopFixture {
public:
    std::string At(const std::string& child) const { return std::string(kDialog) + "/" + child; }
    shop::EquipUpDialog& Dialog() { return *UI(kDialog)->GetComponent<shop::EquipUpDialog>(); }
    archive::RoleDataArchive& Role() { return *Archive().RoleData(); }

    // Can be called repeatedly, since it goes through the main panel only when the character panel
    // is not yet shown. A failed ASSERT here leaves only this helper; the calling test carries on
    // with its next line.
    void OpenSlot(int n) {
        if (!Shown("PanelRoot/PanelCharInfo")) {
            ASSERT_TRUE(Click("PanelRoot/PanelMain/BtnCharInfo"));
        }
        ASSERT_TRUE(Click("PanelRoot/PanelCharInfo/CharInfoRoot/InfoEquips/Slot" + std::to_string(n)));
        ASSERT_TRUE(Shown(kDialog));
    }
    void Grant(const std::string& propId, int n) {
        Helper().AddPropAmount(propId, n, core::ObtainMethodType2::GateReward);
    }
    // Brings the held amount to exactly n by granting or removing the difference. With 5 held and
    // n = 0 the delta is -5 and five are taken away; a delta of 0 changes nothing.
    void SetHeld(const std::string& propId, int n) {
        const int delta = n - Archive().Add2SavePropData(propId);
        if (delta > 0) Grant(propId, delta);
        if (delta < 0) Helper().LostReward(propId, -delta, core::ObtainMethodType::EquipLevelUp);
    }
    /// The amount texts of the material cells shown.
    std::vector<std::string> MaterialTexts() {
        std::vector<std::string> texts;
        // Null or switched-off cells are skipped, so the result has one entry for each cell the
        // player sees, in list order.
        for (const auto& item : Dialog().MaterialList().GetItems())
            if (item.Get() && item.Get()->ActiveSelf())
                texts.push_back(item.Get()->GetComponent<shop::EquipUpMaterialItem>()->amountLabel.Get()->text);
        return texts;
    }
};

TEST_F(EquipUpDialogTest, SlotOpensTheDialogAndOnePressSpendsCoinsAndMaterial) {
    // Equipment starts at level 1 and may not pass the role level, so 3 leaves room for the press
    // and for the next price to show afterwards.
    Role().RoleLevel = 3;
    SetCoins(5000);
    Grant("65101", 1);
    OpenSlot(1);
    EXPECT_EQ(Text(At("BtnEquipUp/Coin")), "100");
    EXPECT_EQ(MaterialTexts(), (std::vector<std::string>{"1/1"}));

    ASSERT_TRUE(Click(At("BtnEquipUp")));
    EXPECT_EQ(Role().EquipLevel1, 2);
    EXPECT_EQ(Archive().Coin(), 4900);
    EXPECT_EQ(Archive().Add2SavePropData("65101"), 0);
    EXPECT_EQ(Text(At("Categories/Category1/Level")), "Lv.2");
    // The label has moved on to the price of the step from level 2 to 3.
    EXPECT_EQ(Text(At("BtnEquipUp/Coin")), "124");
}

TEST_F(EquipUpDialogTest, MaterialCellsAndCoinLabelFollowTheLevel) {
    struct Row {
        int level;
        std::vector<std::string> cells;
        std::string coins;
    };
    // The first cell asks for as many pieces as the level, and another cell joins after each ten
    // levels, asking for ten fewer. Level 10 shows one cell, level 11 adds one asking for 1, and
    // level 32 asks for 32, 22, 12 and 2. Nothing is held, hence the leading 0.
    for (const Row& row : {Row{10, {"0/10"}, "720"}, Row{11, {"0/11", "0/1"}, "839"},
                           Row{32, {"0/32", "0/22", "0/12", "0/2"}, "5209"}}) {
        SCOPED_TRACE(row.level);
        Role().RoleLevel = 60;
        Role().EquipLevel2 = row.level;
        OpenSlot(2);
        EXPECT_EQ(MaterialTexts(), row.cells);
        EXPECT_EQ(Text(At("BtnEquipUp/Coin")), row.coins);
        // Closing lets the next row open the slot afresh, with its level already stored.
        ASSERT_TRUE(Click(At("BtnDismiss")));
        EXPECT_FALSE(Shown(kDialog));
    }
}

TEST_F(EquipUpDialogTest, RefusalsShowTheirTipAndSpendNothing) {
    ShortagePostersBought();
    struct Row {
        const char* name;
        int roleLevel;
        int coins;
        int material;
        const char* tip;
    };
    // Each row isolates one refusal. The first has coins and material to spare, so only the cap at
    // role level 1 can refuse. The second lacks both, with 99 coins against a price of 100, and
    // proves that coins are checked before materials. The third has the coins but no material.
    for (const Row& row : {Row{"at the cap", 1, 5000, 5, "TIP_EQUIP_UP2"},
                           Row{"coins before materials", 5, 99, 0, "TIP_EQUIP_UP3"},
                           Row{"materials short", 5, 5000, 0, "TIP_EQUIP_UP4"}}) {
        SCOPED_TRACE(row.name);
        Role().RoleLevel = row.roleLevel;
        Role().EquipLevel1 = 1;
        SetCoins(row.coins);
        SetHeld("65101", row.material);
        // A refusal leaves the dialog open, so later rows need not open it again.
        if (!Shown(kDialog)) OpenSlot(1);

        ASSERT_TRUE(Click(At("BtnEquipUp")));
        EXPECT_EQ(ConfirmText(), Tip(row.tip));
        EXPECT_EQ(Role().EquipLevel1, 1);
        EXPECT_EQ(Archive().Coin(), row.coins);
        EXPECT_EQ(Archive().Add2SavePropData("65101"), row.material);
        ASSERT_TRUE(Click("ConfirmDialog/BtnOk"));
    }
}

TEST_F(EquipUpDialogTest, OneKeyGainsEveryAffordableLevelWithoutTip) {
    ShortagePostersBought();
    Role().RoleLevel = 4;
    // Exactly the price of three steps: 100, 124 and 162 make 386 coins, and the materials for
    // levels 1, 2 and 3 add up to 6. The run ends at level 4 with nothing left over.
    SetCoins(100 + 124 + 162);
    Grant("65101", 1 + 2 + 3);
    OpenSlot(1);
    ASSERT_TRUE(Click(At("BtnEquipUpMax")));
    EXPECT_EQ(Role().EquipLevel1, 4);
    EXPECT_EQ(Archive().Coin(), 0);
    EXPECT_EQ(ConfirmText(), "");

    // No level can be gained now, so the cap tip appears; the first press stayed quiet because it
    // gained some.
    ASSERT_TRUE(Click(At("BtnEquipUpMax")));
    EXPECT_EQ(ConfirmText(), Tip("TIP_EQUIP_UP2"));
}

TEST_F(EquipUpDialogTest, TutorialStepKeepsASinglePressQuiet) {
    // Role level 1 puts the level 1 equipment at its cap, so outside the tutorial this press would
    // bring up the cap tip.
    Role().RoleLevel = 1;
    OpenSlot(1);
    Archive().SetIsTutorialHandling(true);
    ASSERT_TRUE(Click(At("BtnEquipUp")));
    Archive().SetIsTutorialHandling(false);
    EXPECT_EQ(ConfirmText(), "");
}

// A drop level is offered only while its archive row is unlocked; a level without row stays locked.
TEST_F(EquipUpDialogTest, DropLevelIsLockedUnlessItsRowIsUnlocked) {
    const auto source = Helper().GetLevelDataById("81101");
    ASSERT_NE(source, nullptr);
    auto row = Archive().GetLevelDataArchive("81101", core::OnMiss::Quiet);
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        std::string levelId;
        bool unlocked;
        bool offered;
    };
    // The third case keeps the row of 81101 unlocked but gives the cell an ID without a row, which
    // shows that the lookup goes by the cell's own level ID.
    for (const Case& c : {Case{"unlocked row", "81101", true, true}, Case{"locked row", "81101", false, false},
                          Case{"no row", "no-such-level", true, false}}) {
        SCOPED_TRACE(c.name);
        row->UnLock = c.unlocked;
        engine::GameObject* cell = engine::GameObject::Create("DropCell");
        engine::GameObject* go = engine::GameObject::Create("BtnGo");
        go->SetParent(cell);
        go->AddComponent<engine::ui::Widget>();
        auto* button = go->AddComponent<engine::ui::Button>();
        auto* item = cell->AddComponent<shop::EquipDropLevelItem>();
        item->goGoLevelBtn = go;
        // A copy, so changing the ID does not touch the record in the game's table.
        auto level = std::make_shared<data::LevelData>(*source);
        level->ID = c.levelId;
        item->levelData = level;
        item->Refresh();
        EXPECT_EQ(button->IsEnabled(), c.offered);
    }
}

}  // namespace
