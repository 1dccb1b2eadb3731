// The reward dialog's pages in the entry scene, the reward cell and the card of the card choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/RewardData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/rewards/ChooseCardItem.h"
#include "src/rewards/RewardDialog.h"
#include "src/rewards/RewardItem.h"
#include "tests/support/GameDriver.h"

namespace {

// Shows reward lists in the dialog and presses OK through them, then tests the reward cell and the
// choice card on their own. Rewards turns id and amount pairs into records; the dialog splits them
// into one page for each weapon and a last page with the other goods. The helpers read the result
// back from the scene: which page is active, how many gun effects are alive, and where the cells
// lie in the grid.
constexpr const char* kDialog = "UI Root/Prefab_LoginScene_UI_Root/PanelRoot/RedeemRewardDialog";

data::RewardList Rewards(const std::vector<std::pair<std::string, int>>& items) {
    data::RewardList list;
    // Every pair gets a record of its own, and emplace_back returns the new pointer, so the values
    // can be set in the same statement.
    for (const auto& [id, amount] : items) list.emplace_back(std::make_shared<data::RewardData>())->SetReward(id, amount);
    return list;
}

class RewardDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        d_.Find("UI Root/Prefab_LoginScene_UI_Root/PanelRoot")->SetActive(true);
    }

    // Looks the dialog up at each call and dereferences the result, so the game must have been
    // started.
    rewards::RewardDialog& Dialog() { return *d_.Find(kDialog)->GetComponent<rewards::RewardDialog>(); }
    // Active itself: the menu page above may be hidden in a bare start.
    bool Active(const std::string& path) { return d_.Find(path) != nullptr && d_.Find(path)->ActiveSelf(); }
    std::string Path(const std::string& below) const { return std::string(kDialog) + "/" + below; }
    // Counts the active direct children of the gun page named EffectGun; the comparison adds 1 or
    // 0 for each child.
    int EffectCopies() {
        int n = 0;
        engine::Transform* page = d_.Find(Path("ItemGun"))->GetTransform();
        for (std::size_t i = 0; i < page->ChildCount(); ++i) {
            engine::GameObject* child = page->GetChild(i)->GetGameObject();
            n += child->GetName() == "EffectGun" && child->ActiveSelf();
        }
        return n;
    }
    // The goods ids of the shown cells in grid order (rows from the top, left to right).
    std::vector<std::string> CellOrder() {
        // Child order need not be the order on screen, so the cells are sorted by position: the
        // larger y first, then the smaller x. Hidden cells are left out, as they may not hold data
        // of the current list.
        std::vector<engine::Transform*> cells;
        engine::Transform* grid = d_.Find(Path("ItemOther/Grid"))->GetTransform();
        for (std::size_t i = 0; i < grid->ChildCount(); ++i)
            if (grid->GetChild(i)->GetGameObject()->ActiveSelf()) cells.push_back(grid->GetChild(i));
        std::sort(cells.begin(), cells.end(), [](engine::Transform* a, engine::Transform* b) {
            const auto pa = a->GetLocalPosition();
            const auto pb = b->GetLocalPosition();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        std::vector<std::string> ids;
        for (engine::Transform* cell : cells)
            ids.push_back(cell->GetGameObject()->GetComponent<rewards::RewardItem>()->ItemData()->goodsID);
        return ids;
    }
    // The name belongs to the weapon's base data, which is reached through the star record of the
    // id.
    std::string WeaponName(const std::string& id) {
        return d_.Facade().GetWeaponStarData(id, core::OnMiss::Log)->WeaponBaseData->Name();
    }

    testsupport::GameDriver d_;
};

TEST_F(RewardDialogTest, PagesWeaponByWeaponThenTheOtherGoods) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> list;
        std::vector<std::string> weaponPages;
        std::vector<std::string> cells;
    };
    // Weapon pages follow the order of the list, while the cells follow the goods id. In the mixed
    // case the list 63003, 1100301, 61001, 2100301, 63002 gives the pages 1100301 and 2100301 and
    // then the cells 61001, 63002, 63003.
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"goods only", {{"63003", 5}, {"61001", 2}, {"63002", 500}}, {}, {"61001", "63002", "63003"}},
        {"two weapons and three goods",
         {{"63003", 5}, {"1100301", 1}, {"61001", 2}, {"2100301", 1}, {"63002", 500}},
         {"1100301", "2100301"},
         {"61001", "63002", "63003"}},
        {"three weapons", {{"1100301", 1}, {"2100301", 1}, {"1100502", 1}}, {"1100301", "2100301", "1100502"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int copiesBefore = EffectCopies();
        const data::RewardList list = Rewards(c.list);
        Dialog().SetRewardInfo(list);
        Dialog().ShowRewardInfo();
        d_.Step(1, 0.02f);
        for (std::size_t page = 0; page < c.weaponPages.size(); ++page) {
            SCOPED_TRACE(page);
            ASSERT_TRUE(Active(kDialog));
            EXPECT_TRUE(Active(Path("ItemGun")));
            EXPECT_FALSE(Active(Path("ItemOther")));
            EXPECT_EQ(d_.LabelText(Path("ItemGun/Name")), WeaponName(c.weaponPages[page]) + "  Lv.1");
            // Each weapon page adds one effect and the earlier ones are still running, since only
            // 0.02 s are stepped per page: the second page expects two more than before.
            EXPECT_EQ(EffectCopies(), copiesBefore + static_cast<int>(page) + 1);
            // OK turns to the next page, and on the last page it closes the dialog.
            ASSERT_TRUE(d_.Click(Path("BtnOk")));
            d_.Step(1, 0.02f);
        }
        // Without other goods there is no goods page: the last weapon's OK has closed the dialog
        // already, and an empty list never opens it.
        if (!c.cells.empty()) {
            ASSERT_TRUE(Active(kDialog));
            EXPECT_FALSE(Active(Path("ItemGun")));
            EXPECT_TRUE(Active(Path("ItemOther")));
            EXPECT_EQ(CellOrder(), c.cells);
            // The dialog holds the records it was given.
            EXPECT_EQ(Dialog().OtherDrops().front(), list.front());
            ASSERT_TRUE(d_.Click(Path("BtnOk")));
        }
        EXPECT_FALSE(Active(kDialog));
        // Both lists are used up when the dialog closes, so the next case starts without
        // leftovers.
        EXPECT_TRUE(Dialog().GunDrops().empty());
        EXPECT_TRUE(Dialog().OtherDrops().empty());
        // The copies live out their effect time.
        d_.StepSeconds(3.0f, 0.25f);
        EXPECT_EQ(EffectCopies(), 0);
    }
}

TEST_F(RewardDialogTest, CellsAndCards) {
    const auto* cell = d_.GetEngine().GetResources().Load<engine::Template>("UI/Parts/RewardItem");
    ASSERT_NE(cell, nullptr);
    struct CellCase {
        std::string id;
        int amount;
        std::string text;
    };
    // A weapon's cell shows its name in place of the amount; other goods show the amount after an
    // x.
    for (const CellCase& c : {CellCase{"1100301", 1, WeaponName("1100301")}, CellCase{"63002", 500, "x500"}}) {
        SCOPED_TRACE(c.id);
        auto* item = engine::Instantiate(*cell)->GetComponent<rewards::RewardItem>();
        item->SetItemData(Rewards({{c.id, c.amount}}).front());
        EXPECT_EQ(item->rewardAmountLabel->text, c.text);
    }

    archive::PlayerArchive& archive = *d_.Facade().PlayerArchive;
    engine::GameObject* object = engine::GameObject::Create("Card");
    engine::GameObject* mask = engine::GameObject::Create("Mask", object);
    engine::GameObject* drawn = engine::GameObject::Create("Drawn", object);
    auto* card = object->AddComponent<rewards::ChooseCardItem>();
    // The card is built by hand from an object with two children. Both fields are set before the
    // first frame, in which the card shows the mask and hides the drawn mark.
    card->goMask = mask;
    card->goAwardDraw = drawn;
    d_.Step(1);
    EXPECT_TRUE(mask->ActiveSelf());
    EXPECT_FALSE(drawn->ActiveSelf());
    // The reward has to be set before the draw, which reads it: 500 of 63002 are 500 coins.
    card->RewardData = Rewards({{"63002", 500}}).front();
    const int coins = archive.Coin();
    // Drawing grants the reward and swaps the two children.
    card->OpenDraw();
    EXPECT_EQ(archive.Coin(), coins + 500);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_TRUE(drawn->ActiveSelf());
    // Showing the drawn card again takes nothing back.
    card->OpenShow();
    EXPECT_EQ(archive.Coin(), coins + 500);
    EXPECT_FALSE(drawn->ActiveSelf());
}

}  // namespace
