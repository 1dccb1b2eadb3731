// The shop's weapons: which rows are listed by type and condition, their order, the type
// buttons, the detail dialog and the purchase from the main menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/PanelShop.h"
#include "src/shop/ShopWeapon.h"
#include "src/shop/WeaponGridItem.h"
#include "src/shop/WeaponShopDialog.h"
#include "tests/shop/ShopFixture.h"

namespace {

using data::WeaponTypes;
using Ids = std::vector<std::string>;

// The tests open the shop on its weapons and read the listed ids from the cell names in grid
// order. The list depends on the type filter, the role level and the weapons owned, so a case sets
// these before entering and may then press a type button. The detail test rewrites a weapon row
// that the shop shares and checks the dialog's labels and bars against values worked out from that
// row. The last tests buy through the cell's button, once with the row present and once after its
// removal.
const std::string kTypeBtns = std::string(shoptest::kWeapons) + "/TypeBtns/";
const std::string kGrid = std::string(shoptest::kWeapons) + "/Scroll/Grid";
const std::string kDetail = std::string(shoptest::kWeapons) + "/WeaponDetail";

class ShopWeaponTest : public shoptest::ShopFixture {
public:
    // Requires the shop page to hold its weapons component; the pointer is followed without a
    // check.
    shop::ShopWeapon& Weapons() { return *Controller().panelShop.Get()->ShopWeapon(); }
    // The shop opens on the hot sale; the weapons are the third category.
    void Enter() {
        Controller().panelShop.Get()->SetSpecialToggle(2);
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    // The listed weapon ids in the grid's order (the inactive template and unused cells left out).
    Ids Listed() {
        Ids ids;
        // The cells carry their weapon id as name, so the order of the children is the order of
        // the list.
        for (engine::Transform* cell : UI(kGrid)->GetComponent<engine::ui::Grid>()->GetChildList())
            ids.push_back(cell->GetGameObject()->GetName());
        return ids;
    }
    void Own(const std::string& weaponId) { Archive().AddWeapon(weaponId, 1, 1); }
    bool ToggleOn(const char* button) {
        return UI(kTypeBtns + button)->GetComponent<engine::ui::Toggle>()->value;
    }
};

TEST_F(ShopWeaponTest, TheListByTypeAndCondition) {
    struct Case {
        const char* name;
        std::function<void(ShopWeaponTest&)> before;
        const char* button;  // pressed after entering, or null
        Ids listed;
    };
    // The pairs show where a condition turns. Level 9 lists no gatling and level 10 does. The
    // scatter 7010101 stays out until 7010102, another star of the same base, is owned.
    const std::vector<Case> cases = {
        // No grenade or rocket launcher whatever the filter; the level and owner rows wait.
        {"all at level 1", [](ShopWeaponTest&) {}, nullptr, {"1100501", "2100801", "1100301", "5100101"}},
        {"rifles", [](ShopWeaponTest&) {}, "BtnRifle", {"1100501", "1100301"}},
        {"snipers: the always-listed row", [](ShopWeaponTest&) {}, "BtnSnipe", {"2100801"}},
        {"scatter before owning its base", [](ShopWeaponTest&) {}, "BtnScatter", {}},
        {"scatter after owning another star of its base", [](ShopWeaponTest& t) { t.Own("7010102"); }, "BtnScatter",
         {"7010101"}},
        {"gatling at level 9", [](ShopWeaponTest& t) { t.Archive().RoleData()->RoleLevel = 9; }, "BtnGatling", {}},
        {"gatling at level 10", [](ShopWeaponTest& t) { t.Archive().RoleData()->RoleLevel = 10; }, "BtnGatling",
         {"6010101"}},
        {"knife requested", [](ShopWeaponTest& t) { t.Weapons().SetSpecialToggle(WeaponTypes::Knife); }, nullptr,
         {"5100101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Level, ownership and a requested type must be in place before the shop opens and builds
        // its list.
        c.before(*this);
        Enter();
        if (c.button != nullptr) Click(kTypeBtns + c.button);
        EXPECT_EQ(Listed(), c.listed);
        // This also covers the knife request: it filters the list but leaves the toggle on All, so
        // the toggle alone does not tell the filter in force.
        if (c.button == nullptr) {
            EXPECT_TRUE(ToggleOn("BtnAll"));
        } else {
            EXPECT_TRUE(ToggleOn(c.button));
        }
    }
}

TEST_F(ShopWeaponTest, PowersAreFlooredSoANearEqualPairKeepsTableOrder) {
    // 11003 is the stronger only after the decimal point; table order puts 1100501 first.
    Helper().GetWeaponStarData("1100301", core::OnMiss::Log)->WeaponBaseData->P0Power = 160.7f;
    // Both powers floor to 160, a tie that table order settles. Compared unfloored, 160.7 would
    // put 1100301 first.
    Helper().GetWeaponStarData("1100501", core::OnMiss::Log)->WeaponBaseData->P0Power = 160.2f;
    Enter();
    EXPECT_EQ(Listed(), (Ids{"1100501", "1100301", "2100801", "5100101"}));
}

TEST_F(ShopWeaponTest, PressingTheShownTypeNeitherReloadsNorResetsTheScroll) {
    Enter();
    engine::Transform* content = UI(std::string(shoptest::kWeapons) + "/Scroll")->GetTransform();
    const engine::Vec3 start = content->GetLocalPosition();
    // Moved by hand, so a reset to the starting position can be told from no change.
    const engine::Vec3 moved{start.x, start.y + 120, start.z};
    content->SetLocalPosition(moved);
    D().GetLog().Clear();
    // All is already shown, so this press must do nothing: the scroll stays and no load is logged.
    // The rifle press after it is a real change, which resets the scroll and loads once.
    Click(kTypeBtns + std::string("BtnAll"));
    EXPECT_EQ(content->GetLocalPosition(), moved);
    EXPECT_EQ(Count("显示武器分类All"), 0);
    Click(kTypeBtns + std::string("BtnRifle"));
    EXPECT_EQ(content->GetLocalPosition(), start);
    EXPECT_EQ(Count("显示武器分类Rifle"), 1);
}

// The shipped row of a weapon kind, as the loader read it.
nlohmann::json WeaponRow(const std::string& baseId) {
    // Reads the table's text again, so the test gets every column of the row and can hand a
    // changed copy back to SetData.
    const auto* table = engine::Engine::Current()->GetResources().Load<engine::TextAsset>("Datas/bin_weapons");
    // A missing table and an unknown id both end in an empty object, which the caller has to check
    // for.
    if (table == nullptr) return nlohmann::json::object();
    for (const nlohmann::json& row : nlohmann::json::parse(table->Text()))
        if (row.value("WeaponBaseID", "") == baseId) return row;
    return nlohmann::json::object();
}

TEST_F(ShopWeaponTest, TheDetailComparesLevelOneWithTheHighestLevel) {
    // This is the object the shop itself reads, so a SetData on it changes what the dialog shows
    // next.
    auto base = Helper().GetWeaponStarData("1100301", core::OnMiss::Log)->WeaponBaseData;
    nlohmann::json row = WeaponRow("11003");
    ASSERT_FALSE(row.empty());
    // Three decimals, so that the label must round: 33.333 has to appear as 33.33.
    row["MaxP2Critical"] = 33.333;
    row["P1Attack"] = 3000;  // past the bar's scale
    Enter();
    const int level = 60;  // the dialog's highest level, whatever the row's own maximum
    // Bars run from 0 to 1, but scaled values can leave that range: an attack of 3000 over 2500
    // gives 1.2 and must show as a full bar.
    const auto clamp = [](float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; };
    struct Case {
        int presetMaxLevel;  // 0: the row leaves the column out
        int expectedPreset;
    };
    // A maximum of 1 leaves no level to grow over, so the row keeps 60 with a warning.
    const char* const kNoGrowth = "Weapon 11003: PresetMaxLevel 1 leaves no growth; 60 is used";
    // A missing column and a maximum of 1 both end at 60, so the dialog's level is the weapon's
    // own maximum. With 70 it lies below, and the values come from the growth rates instead.
    for (const Case& preset : {Case{0, 60}, Case{70, 70}, Case{1, 60}}) {
        SCOPED_TRACE("PresetMaxLevel " + std::to_string(preset.presetMaxLevel));
        // A fresh copy for each case, so a column set for one does not stay for the next.
        nlohmann::json r = row;
        if (preset.presetMaxLevel != 0) r["PresetMaxLevel"] = preset.presetMaxLevel;
        // The warning is logged by SetData, so the log has to be emptied before that call.
        D().GetLog().Clear();
        base->SetData(r);
        // Stops here on a mismatch, because every expectation below is worked out from this
        // maximum.
        ASSERT_EQ(base->PresetMaxLevel, preset.expectedPreset);
        EXPECT_EQ(Count(kNoGrowth), preset.presetMaxLevel == 1 ? 1 : 0);
        const bool atMax = preset.expectedPreset == level;
        // At its own maximum the Max column; below it the line of the rate.
        const auto grown = [&](float b, float max, float rate) { return atMax ? max : b + rate * (level - 1); };
        // The dialog is opened anew for each case, so it reads the row just written.
        Click(kGrid + "/1100301/BtnDetail");
        ASSERT_TRUE(Shown(kDetail));
        struct Stat {
            const char* stat;
            float base;
            float atMax;
            // Turns a value into its share of the bar, before clamping.
            std::function<float(float)> scaled;
        };
        // Two bars do not start at zero. Reload runs backwards, so a shorter one fills more: 2
        // gives (5 - 2) / 5 = 0.6. Accuracy counts from 75: 95 gives 20 / 40 = 0.5.
        const Stat stats[] = {
            {"Attk", base->P1Attack, base->GetP1Attack(level), [](float v) { return v / 2500; }},
            {"Critical", base->P2Critical, grown(base->P2Critical, base->MaxP2Critical, base->RateP2Critical),
             [](float v) { return v / 150; }},
            {"Rate", base->P3Rate, grown(base->P3Rate, base->MaxP3Rate, base->RateP3Rate),
             [](float v) { return v / 40; }},
            {"Mag", static_cast<float>(base->P4Mag), static_cast<float>(base->GetPresetLevel(level)),
             [](float v) { return v / 500; }},
            {"Reload", base->P5Reload, grown(base->P5Reload, base->MaxP5Reload, base->RateP5Reload),
             [](float v) { return (5 - v) / 5; }},
            {"Acc", base->P6Acc, grown(base->P6Acc, base->MaxP6Acc, base->RateP6Acc),
             [](float v) { return (v - 75) / 40; }},
            {"Pierce", static_cast<float>(base->P11Pierce), static_cast<float>(base->GetP11Pierce(level)),
             [](float v) { return v / 500; }},
        };
        for (const Stat& c : stats) {
            SCOPED_TRACE(c.stat);
            const std::string stat = kDetail + "/" + c.stat;
            // The two columns are formatted by different rules: the level one value by the game's
            // decimal display, the highest one with at most two decimals.
            EXPECT_EQ(Text(stat + "/Label1"), core::DisplayDecimal(c.base));
            EXPECT_EQ(Text(stat + "/Label2"), engine::Format("{0:0.##}", c.atMax));
            EXPECT_FLOAT_EQ(UI(stat + "/Slider1")->GetComponent<engine::ui::Slider>()->Value(),
                            clamp(c.scaled(c.base)));
            EXPECT_FLOAT_EQ(UI(stat + "/Slider2")->GetComponent<engine::ui::Slider>()->Value(),
                            clamp(c.scaled(c.atMax)));
        }
        // At 60 the Max column; at 70 the line: 5 + 59 x (33.333 - 5) / 69 = 29.226...
        EXPECT_EQ(Text(kDetail + "/Critical/Label2"), atMax ? "33.33" : "29.23");
        // Growth starts from level 1, so level 60 is 59 steps of the rate above the base value.
        EXPECT_EQ(Text(kDetail + "/Attk/Label2"),
                  engine::Format("{0:0.##}", atMax ? base->MaxP1Attack : base->P1Attack + 59 * base->RateP1Attack));
        EXPECT_FLOAT_EQ(UI(kDetail + "/Attk/Slider1")->GetComponent<engine::ui::Slider>()->Value(), 1.0f);
        EXPECT_EQ(Text(kDetail + "/Level1"), "Lv.1");
        // Stays at 60 even where the row's own maximum is 70.
        EXPECT_EQ(Text(kDetail + "/LevelMax"), "Lv.60");
        EXPECT_EQ(Text(kDetail + "/Name"), base->Name() + "  Lv.1");
        // Closed at the end, so the next case's check that the dialog shows depends on its own
        // press.
        Click(kDetail + "/BtnClose");
        EXPECT_FALSE(Shown(kDetail));
    }
}

TEST_F(ShopWeaponTest, TheMainMenuLeadsToACoinPurchaseAndTheEquipOffer) {
    SetCoins(5000);
    Click("PanelRoot/PanelMain/BtnShop");
    Click("PanelRoot/PanelShop/CategoryBtns/BtnWeapon");
    ASSERT_TRUE(Shown(shoptest::kWeapons));
    // Noted after the page is open and before the press, so the one extra record is the purchase.
    const auto weaponsBefore = Archive().WeaponDatas().Count();
    EXPECT_EQ(Text(kGrid + "/1100301/Price"), " x3000");
    Click(kGrid + "/1100301/BtnBuy");
    // 5000 coins less the shown price of 3000.
    EXPECT_EQ(Archive().Coin(), 2000);
    ASSERT_EQ(Archive().WeaponDatas().Count(), weaponsBefore + 1);
    ASSERT_TRUE(Shown("EquipDialog"));
    // The equip offer must point at the new record, which the archive finds by the dialog's id.
    const auto bought = Archive().GetWeaponDataArchiveById(Controller().equipDialog.Get()->WeaponId());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->WeaponID, "1100301");
}

TEST_F(ShopWeaponTest, ABuyPressWhoseRowHasGoneBuysNothing) {
    SetCoins(5000);
    Enter();
    // Removed after entering, so the cell is still listed and its button can be pressed. The 5000
    // coins would cover the price of 3000, so only the absent row can stop the purchase.
    Helper().ShopWeaponDataDic.Remove("1100301");
    Click(kGrid + "/1100301/BtnBuy");
    EXPECT_EQ(Archive().Coin(), 5000);
    EXPECT_FALSE(Shown("EquipDialog"));
}

}  // namespace
