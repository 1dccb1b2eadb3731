// The weapon cell in its modes: the equipped texts of the warehouse, the shop and hot-sale
// prices, the mercenary modes, and a template without its optional widgets and buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponGridItem.h"
#include "tests/shop/ShopFixture.h"

namespace {

using archive::EquipNoType;
using core::LocalizationUtility;

// Wires the cell's public handles by hand in the fixture's scene, so a test picks a mode by
// setting dataArchive or weaponStarData and calling the matching Refresh method. LabelOf and
// ShownObj read the result back without dereferencing an empty handle.
class WeaponGridItemTest : public shoptest::ShopFixture {
public:
    // A cell with every widget, or only those every template has.
    shop::WeaponGridItem* MakeCell(bool full) {
        engine::GameObject* o = engine::GameObject::Create(full ? "Full" : "Bare");
        auto* cell = o->AddComponent<shop::WeaponGridItem>();
        cell->gunTypeSprite = Child<engine::ui::Sprite>(o, "GunType");
        cell->gunSprite = Child<engine::ui::Sprite>(o, "Gun");
        cell->powerLabel = Child<engine::ui::Label>(o, "Power");
        cell->priceLabel = Child<engine::ui::Label>(o, "Price");
        // In the bare cell these handles stay unset, so the Refresh methods have to get along with
        // the four assigned above.
        if (full) {
            cell->gunTypeLabel = Child<engine::ui::Label>(o, "GunTypeText");
            cell->gunNameLabel = Child<engine::ui::Label>(o, "Name");
            cell->fullPriceLabel = Child<engine::ui::Label>(o, "FullPrice");
            cell->fullPriceSprite = Child<engine::ui::Sprite>(o, "FullPriceSprite");
            cell->priceSprite = Child<engine::ui::Sprite>(o, "PriceSprite");
            engine::GameObject* group = engine::GameObject::Create("HasEquip", o);
            cell->goHasEquip = group;
            cell->hasEquipLabel = Child<engine::ui::Label>(group, "Label");
            // The buttons are made in one pass and then looked up by name, so the names here and
            // in the Find calls must agree. A misspelt one would leave its handle empty, and
            // ShownObj would report that button as hidden.
            for (const char* b : {"Equip", "Sell", "Enhance", "Buy", "Detail"}) engine::GameObject::Create(b, o);
            cell->equipBtn = Find(o, "Equip");
            cell->sellBtn = Find(o, "Sell");
            cell->enhanceBtn = Find(o, "Enhance");
            cell->buyBtn = Find(o, "Buy");
            cell->detailBtn = Find(o, "Detail");
            cell->goHasBuy = engine::GameObject::Create("HasBuy", o);
        }
        // One step passes between the wiring and the first Refresh call, so whatever the cell does
        // on its first frame finds the handles set.
        D().Step();
        return cell;
    }
    template <class T>
    static T* Child(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent)->AddComponent<T>();
    }
    // Looks at direct children and returns the first of that name, or null; the equipped label,
    // one level deeper under its group, is out of its reach.
    static engine::GameObject* Find(engine::GameObject* parent, const std::string& name) {
        for (engine::GameObject* c : parent->GetChildren())
            if (c->GetName() == name) return c;
        return nullptr;
    }
    // A missing label reads as "-", so a comparison with an expected text fails instead of
    // dereferencing null.
    static std::string LabelOf(const engine::Handle<engine::ui::Label>& l) { return l.Get() ? l.Get()->text : "-"; }
    // An unset handle counts as hidden, so a false result alone does not tell a hidden object from
    // an unwired one.
    static bool ShownObj(const engine::Handle<engine::GameObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }
};

// One cell passes through all four weapons, so each refresh also has to replace what the last one
// left. The unequipped weapon comes last, after three that showed the equipped text.
TEST_F(WeaponGridItemTest, TheWarehouseNamesWhereAnEquippedWeaponSits) {
    const auto shown = Helper().GetWeaponDataArchiveByShowWeapon();
    const auto other = Helper().GetWeaponDataArchiveNotShown();
    // Fatal checks, because the loop below reads the level through both pointers.
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(other, nullptr);
    // Both added weapons get the same three arguments and differ only in sequence ID and in the
    // Equipping call, so a difference in their cells comes from the equip state.
    const std::string onMercSeq = Archive().AddWeapon("1100501", 1, 3);
    const auto onMerc = Archive().GetWeaponDataArchiveById(onMercSeq);
    onMerc->Equipping(EquipNoType::OnMerc);
    const std::string freeSeq = Archive().AddWeapon("1100501", 1, 3);
    struct Case {
        const char* name;
        std::shared_ptr<archive::WeaponDataArchive> weapon;
        const char* key;  // null: not equipped
    };
    const Case cases[] = {
        {"on a mercenary", onMerc, "TIP_WEAPON_MERC_EQUIPED"},
        {"in the shown slot", shown, "TIP_WEAPON_MAIN_EQUIPED"},
        {"in the other slot", other, "TIP_WEAPON_ASSIST_EQUIPED"},
        {"not equipped", Archive().GetWeaponDataArchiveById(freeSeq), nullptr},
    };
    shop::WeaponGridItem* cell = MakeCell(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refresh takes no argument: the weapon has to be in dataArchive beforehand. The test
        // never sets weaponStarData in this mode, yet reads it below, so it relies on the refresh
        // to fill it.
        cell->dataArchive = c.weapon;
        cell->RefreshInWarehouse();
        // The equipped text and the two action buttons exclude each other: a weapon in use offers
        // neither equipping nor selling.
        EXPECT_EQ(ShownObj(cell->goHasEquip), c.key != nullptr);
        EXPECT_EQ(ShownObj(cell->equipBtn), c.key == nullptr);
        EXPECT_EQ(ShownObj(cell->sellBtn), c.key == nullptr);
        if (c.key != nullptr) {
            EXPECT_EQ(LabelOf(cell->hasEquipLabel), LocalizationUtility::GetValue4(c.key));
        }
        const auto& base = *cell->weaponStarData->WeaponBaseData;
        EXPECT_EQ(LabelOf(cell->gunNameLabel), base.Name() + "  Lv." + std::to_string(c.weapon->Level));
    }
}

// In the detail mode the equip and enhance buttons follow weapon->Equip; in the selecter the equip
// button is its opposite and the equipped text takes its place.
TEST_F(WeaponGridItemTest, TheMercenaryModesShowTheirButtons) {
    const auto equipped = Helper().GetWeaponDataArchiveByShowWeapon();
    const auto free = Archive().GetWeaponDataArchiveById(Archive().AddWeapon("1100501", 1, 1));
    shop::WeaponGridItem* cell = MakeCell(true);
    for (const auto& weapon : {equipped, free}) {
        SCOPED_TRACE(weapon->SeqID);
        cell->dataArchive = weapon;
        cell->RefreshInMercDetail();
        EXPECT_EQ(ShownObj(cell->equipBtn), weapon->Equip);
        EXPECT_EQ(ShownObj(cell->enhanceBtn), weapon->Equip);
        // Called straight after the detail mode, with no reset between: for either weapon the
        // equip button has to flip.
        cell->RefreshInMercWeaponSelecter();
        EXPECT_EQ(ShownObj(cell->equipBtn), !weapon->Equip);
        EXPECT_EQ(ShownObj(cell->goHasEquip), weapon->Equip);
        if (weapon->Equip) {
            EXPECT_EQ(LabelOf(cell->hasEquipLabel), LocalizationUtility::GetValue4("TIP_WEAPON_EQUIPING"));
        }
    }
}

TEST_F(WeaponGridItemTest, ShopAndHotSalePrices) {
    auto row = Helper().GetShopWeaponData("1100301", core::OnMiss::Log);
    ASSERT_NE(row, nullptr);
    const auto record = Helper().GetWeaponStarData("1100301", core::OnMiss::Log);
    struct Case {
        int price;
        float discount;  // 0: the shop mode
        const char* shownPrice;
    };
    // The hot-sale price is price times discount as a whole number: 100 at 0.75 gives 75, and 33.3
    // shows as 33. The last case catches a product formed in double and then cut, which would show
    // 69; in single precision 100 times 0.7f rounds to exactly 70.
    const Case cases[] = {
        {3000, 0, " x3000"}, {100, 0.75f, " x75"}, {100, 0.333f, " x33"},
        {100, 0.7f, " x70"},  // in double the float 0.7 gives 69.99999881
    };
    for (bool full : {true, false}) {
        shop::WeaponGridItem* cell = MakeCell(full);
        // A weapon on sale is described by its star record alone; dataArchive stays unset in this
        // test.
        cell->weaponStarData = record;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(full ? "full " : "bare ") + c.shownPrice);
            // The cell is handed no price, so it has to read this row anew at each refresh; the
            // write must come before the call.
            row->Price = c.price;
            if (c.discount == 0)
                cell->RefreshInShop();
            else
                cell->RefreshInHotSell(c.discount);
            EXPECT_EQ(LabelOf(cell->priceLabel), c.shownPrice);
            EXPECT_EQ(LabelOf(cell->powerLabel),
                      LocalizationUtility::GetValue4("TIP_POWER") + "100");
            // These handles exist in the full cell only, and priceSprite is dereferenced without a
            // check.
            if (full) {
                EXPECT_TRUE(ShownObj(cell->buyBtn));
                EXPECT_FALSE(ShownObj(cell->goHasBuy));
                EXPECT_EQ(cell->priceSprite.Get()->spriteName, "63002");
                // With no owned weapon to take a level from, the name is shown at level 1.
                EXPECT_EQ(LabelOf(cell->gunNameLabel), record->WeaponBaseData->Name() + "  Lv.1");
                if (c.discount != 0) {
                    EXPECT_EQ(LabelOf(cell->fullPriceLabel), " x" + std::to_string(c.price));
                }
            }
        }
    }
}

// Runs the three owned modes in a row with most handles unset. The sprite check at the end shows
// that the refreshes did their work rather than returning early.
TEST_F(WeaponGridItemTest, ATemplateWithoutButtonsWorksInTheOwnedModes) {
    shop::WeaponGridItem* cell = MakeCell(false);
    cell->dataArchive = Helper().GetWeaponDataArchiveByShowWeapon();
    cell->RefreshInWarehouse();
    cell->RefreshInMercDetail();
    cell->RefreshInMercWeaponSelecter();
    const auto& base = *cell->weaponStarData->WeaponBaseData;
    EXPECT_EQ(cell->gunSprite.Get()->spriteName, base.Sprite);
    EXPECT_FALSE(D().GetLog().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
