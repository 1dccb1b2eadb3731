// The shop's mercenaries and skins: the lists and their order, the skin bonus lines, the
// bought mark, repeated mercenary purchases and the warehouse refresh of both cells.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "src/frontend/MercDialogs.h"
#include "src/shop/EquipConfirmDialog.h"
#include "src/shop/GridItemMerc.h"
#include "src/shop/GridItemSkin.h"
#include "src/shop/PanelShop.h"
#include "tests/shop/ShopFixture.h"

namespace {

using Ids = std::vector<std::string>;
using core::LocalizationUtility;

// These are namespace-level strings because the ordering cases keep pointers to them.
const std::string kSkinGrid = std::string(shoptest::kSkins) + "/Scroll/Grid";
const std::string kMercGrid = std::string(shoptest::kMercs) + "/Scroll/Grid";

// The value is passed as finished text, so the caller also fixes the number format: "0.5" must
// appear as +0.5, and "2" without decimals.
std::string Line(const char* key, const char* value) { return LocalizationUtility::GetValue4(key) + " +" + value; }

class ShopCharactersTest : public shoptest::ShopFixture {
public:
    // Opens the shop on a category by its button position.
    void Enter(int category) {
        // Set before the shop is shown, so that it opens on this category. The tests use 3 for
        // skins and 4 for mercenaries.
        Controller().panelShop.Get()->SetSpecialToggle(category);
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    // Cells are named by their ids, so the names in grid order give the order of the list.
    Ids Listed(const std::string& grid) {
        Ids ids;
        for (engine::Transform* cell : UI(grid)->GetComponent<engine::ui::Grid>()->GetChildList())
            ids.push_back(cell->GetGameObject()->GetName());
        return ids;
    }
    // Counts the records of one mercenary, which can be owned several times. Every entry is
    // dereferenced, so none may be null.
    int MercsOf(const std::string& mercId) {
        int n = 0;
        for (const auto& [seq, merc] : Archive().MercDatas()) n += merc->MercID == mercId;
        return n;
    }
};

TEST_F(ShopCharactersTest, ListsAreStrongestFirstAndTiesKeepTableOrder) {
    struct Case {
        const char* name;
        std::function<void(core::GameHelper&)> before;
        int category;
        const std::string* grid;
        Ids listed;
    };
    // Returns a function that edits the power later, once the case's game is running. Both
    // arguments are captured by value because they are gone by then.
    const auto mercPower = [](const char* id, int power) {
        return [id, power](core::GameHelper& h) { h.MercDic.FindOrNull(id)->P0PowerP1 = power; };
    };
    // Compare each edited case with the plain one before it. Power 10.9 moves skin 10001 from last
    // to third, and power 420 moves mercenary 100301 from last to second.
    const std::vector<Case> cases = {
        {"skins, the owned default one included", [](core::GameHelper&) {}, 3, &kSkinGrid,
         {"10002", "10003", "10004", "10001"}},
        {"skins floored: 10.9 ties with 10", [](core::GameHelper& h) { h.PlayerSkinDataDic.FindOrNull("10001")->P0Power = 10.9f; },
         3, &kSkinGrid, {"10002", "10003", "10001", "10004"}},
        {"mercenaries", [](core::GameHelper&) {}, 4, &kMercGrid, {"100201", "100101", "100301"}},
        {"mercenaries of equal power", mercPower("1003", 420), 4, &kMercGrid, {"100201", "100301", "100101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per case, because the edits change loaded records and the lists are filled
        // when the shop first shows.
        TearDown();
        SetUp();
        // Has to run before Enter(), since a list that is already filled would not show the edit.
        c.before(Helper());
        Enter(c.category);
        EXPECT_EQ(Listed(*c.grid), c.listed);
    }
}

TEST_F(ShopCharactersTest, AMercenaryWithoutItsStarRecordIsLeftOut) {
    // An id with no star record behind it. The mercenary is then skipped, and the other two keep
    // their order.
    Helper().MercDic.FindOrNull("1003")->ShopSellID = "999901";
    Enter(4);
    EXPECT_EQ(Listed(kMercGrid), (Ids{"100201", "100101"}));
}

TEST_F(ShopCharactersTest, TheMercenaryCellShowsLevelOneAndItsPrice) {
    Enter(4);
    // The table is keyed by the mercenary's id, 1002, while the cell is named by the longer sell
    // id, 100201.
    const auto merc = Helper().MercDic.FindOrNull("1002");
    const std::string cell = kMercGrid + "/100201";
    EXPECT_EQ(Text(cell + "/Name"), merc->Name());
    EXPECT_EQ(Text(cell + "/Power"), std::to_string(merc->GetP0Power(1)));
    EXPECT_EQ(Text(cell + "/Level"), "Lv.1");
    // The leading space is part of the label's text.
    EXPECT_EQ(Text(cell + "/Price"), " x68000");
}

TEST_F(ShopCharactersTest, TheMercenaryDetailShowsItsRecord) {
    Enter(4);
    Click(kMercGrid + "/100101/BtnDetail");
    ASSERT_TRUE(Shown("PanelRoot/MercDetailDialog"));
    // Compares pointers, so the dialog must hold the very record from the table and not an equal
    // copy.
    EXPECT_EQ(UI("PanelRoot/MercDetailDialog")->GetComponent<frontend::MercDetailDialog>()->configData,
              Helper().MercDic.FindOrNull("1001"));
    EXPECT_EQ(Count("佣兵详情！"), 1);
}

TEST_F(ShopCharactersTest, SkinBonusLines) {
    struct Case {
        const char* skin;
        std::vector<std::string> lines;  // buff1.. in order; the rest hidden
    };
    // Lines are packed from the first label with no gaps for missing bonuses: skin 10001 has only
    // the second bonus, and it stands in Buff1.
    const std::vector<Case> cases = {
        {"10004", {Line("TIP_WEAPON_P1", "2"), Line("TIP_WEAPON_P3", "0.5")}},
        {"10001", {Line("TIP_WEAPON_P2", "5")}},
        // all seven above 0: the accuracy line is the seventh and is not shown
        {"10002",
         {Line("TIP_WEAPON_P1", "5"), Line("TIP_WEAPON_P2", "8"), Line("TIP_WEAPON_P3", "3"),
          Line("TIP_WEAPON_P4", "8"), Line("TIP_WEAPON_P5", "150"), Line("TIP_WEAPON_P6", "10")}},
    };
    Enter(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // Goes through all six labels, not just the filled ones, so that unused labels are proved
        // hidden. For 10004, with two lines, Buff3 to Buff6 must be off.
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string label = kSkinGrid + "/" + c.skin + "/Buffs/Buff" + std::to_string(i + 1);
            SCOPED_TRACE(label);
            EXPECT_EQ(Shown(label), i < c.lines.size());
            // Past the end of the expected lines there is no text to compare, and indexing them
            // would be out of range.
            if (i < c.lines.size()) {
                EXPECT_EQ(Text(label), c.lines[i]);
            }
        }
    }
    // BuffLines() itself is not cut to the six labels, so the seventh line can be checked here.
    const auto all = shop::GridItemSkin::BuffLines(*Helper().GetPlayerSkinDataById("10002", core::OnMiss::Log));
    // Fatal, because the next line reads index 6.
    ASSERT_EQ(all.size(), 7U);
    EXPECT_EQ(all[6], Line("TIP_WEAPON_P7", "5"));
}

TEST_F(ShopCharactersTest, BuyingASkinShowsItsBoughtMarkAndOffersToEquipIt) {
    // Exactly the price of the skin, so the balance ends at 0.
    SetDiamonds(680);
    // Takes the player's route through the main page and the category button instead of Enter().
    Click("PanelRoot/PanelMain/BtnShop");
    Click("PanelRoot/PanelShop/CategoryBtns/BtnSkin");
    const std::string cell = kSkinGrid + "/10002";
    ASSERT_TRUE(Shown(cell + "/BtnBuy"));
    EXPECT_FALSE(Shown(cell + "/HasBuy"));
    // The default skin is owned from the start, so it carries the mark before anything is bought.
    EXPECT_TRUE(Shown(kSkinGrid + "/10001/HasBuy"));
    EXPECT_FALSE(Shown(kSkinGrid + "/10001/BtnBuy"));
    Click(cell + "/BtnBuy");
    EXPECT_EQ(Archive().Diamond(), 0);
    ASSERT_NE(Archive().GetSkinDataArchive("10002", core::OnMiss::Quiet), nullptr);
    EXPECT_TRUE(Shown(cell + "/HasBuy"));
    EXPECT_FALSE(Shown(cell + "/BtnBuy"));
    ASSERT_TRUE(Shown("EquipDialog"));
    const shop::EquipConfirmDialog& dialog = *Controller().equipDialog.Get();
    EXPECT_EQ(dialog.CurEquipItemType(), shop::EquipConfirmDialog::EquipItemType::EquipSkin);
    EXPECT_EQ(dialog.SkinId(), "10002");
}

TEST_F(ShopCharactersTest, EachMercenaryPurchaseAddsOne) {
    // Pays for two purchases at 300 each.
    SetDiamonds(600);
    Enter(4);
    // Taken as a baseline, so the check holds whether or not the archive already has this
    // mercenary.
    const int before = MercsOf("100101");
    Click(kMercGrid + "/100101/BtnBuy");
    // The same button must work a second time: unlike a skin, a bought mercenary stays on sale.
    Click(kMercGrid + "/100101/BtnBuy");
    EXPECT_EQ(MercsOf("100101"), before + 2);
    EXPECT_EQ(Archive().Diamond(), 0);
    EXPECT_EQ(Count("购买佣兵！"), 2);
}

TEST_F(ShopCharactersTest, WarehouseRefreshOfBothCells) {
    Enter(3);
    auto* skin = UI(kSkinGrid + "/10001")->GetComponent<shop::GridItemSkin>();
    // The mercenary list was filled when the shop first showed, whichever category shows.
    auto* merc = UI(kMercGrid + "/100201")->GetComponent<shop::GridItemMerc>();
    // Returns the new record's key, used below to fetch it. The 7 is the level that the label and
    // the power are checked against.
    const std::string seq = Archive().AddMerc("100201", 1, 7);
    // The test gives the shop cell an owned record, which the warehouse refresh then reads for
    // selection and level.
    merc->dataArchive = Archive().GetMercDataArchive(seq, core::OnMiss::Log);
    // On first, then off, so the refresh must also clear a mark that it set before.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Archive().GetSkinDataArchive("10001", core::OnMiss::Log)->Equip = on;
        skin->RefreshInWarehouse();
        // Reads the object's own flag rather than its visibility on screen, so the same check
        // works for the mercenary cell while the skin category is showing.
        EXPECT_EQ(skin->goHasEquip->ActiveSelf(), on);
        EXPECT_EQ(skin->goEquipBtn->ActiveSelf(), !on);
        merc->dataArchive->SetIsSelected(on);
        merc->RefreshInWarehouse();
        EXPECT_EQ(merc->goSelectTip->ActiveSelf(), on);
        EXPECT_EQ(merc->levelLabel->text, "Lv.7");
        EXPECT_EQ(merc->powerLabel->text, std::to_string(merc->configData->GetP0Power(7)));
    }
}

}  // namespace
