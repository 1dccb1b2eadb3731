// The layout check over the battle's interface in the shipped sample chapter (level 81101): the
// controls, read-outs and tips as a battle starts, and the cards and panels laid over them, at
// three window shapes, in English and in Chinese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleLoading.h"
#include "src/battle_ui/PanelTryWeapon.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/RoleData.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/GameDriver.h"

namespace {

using layouttest::Page;

const std::string kControls = "BattleUI/PanelBattleControl/";

// From the main page into a level of the sample chapter, as the level-select's start does, until
// the player stands in it.
bool EnterLevel(testsupport::GameDriver& d, const char* id) {
    const auto level = d.Facade().GetLevelDataById(id);
    if (level == nullptr) return false;
    d.Facade().SelectNormalLevel(*level);
    if (!d.LoadScene("Chapter1")) return false;
    return d.StepUntil(
        [] {
            const battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
            return ui != nullptr && ui->GetRolePlayer() != nullptr;
        },
        240);
}

bool EnterFirstLevel(testsupport::GameDriver& d) { return EnterLevel(d, "81101"); }

battle_ui::PanelBattleControl* Controls(testsupport::GameDriver& d) {
    auto found = d.GetWorld().FindAll<battle_ui::PanelBattleControl>();
    return found.empty() ? nullptr : found.front();
}

// The first enemy skin of that kind the tables give.
std::shared_ptr<data::EnemySkinData> FirstSkin(testsupport::GameDriver& d, data::RoleType type) {
    for (const auto& [id, skin] : d.Facade().EnemySkinDataDic)
        if (skin->RoleType == type) return skin;
    return nullptr;
}

// The warning card of a boss or a VIP, as their arrival shows it.
layouttest::Opener EnemyCard(data::RoleType type) {
    return [type](testsupport::GameDriver& d) {
        if (!EnterFirstLevel(d)) return false;
        battle_ui::PanelBattleControl* controls = Controls(d);
        const auto skin = FirstSkin(d, type);
        if (controls == nullptr || skin == nullptr) return false;
        if (type == data::RoleType::EnemyBoss)
            controls->ShowBossWarning(skin);
        else
            controls->ShowVipWarning(skin);
        return d.IsShown(kControls + (type == data::RoleType::EnemyBoss ? "BossWarning" : "VipWarning"));
    };
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"BattleInterface", EnterFirstLevel},
        {"BossWarning", EnemyCard(data::RoleType::EnemyBoss)},
        {"VipWarning", EnemyCard(data::RoleType::EnemyVip)},
        // Level 81104 lends a sniper rifle after a combo of three: offered as that combo offers it.
        {"TryWeapon",
         [](testsupport::GameDriver& d) {
             battle_ui::PanelBattleControl* controls = EnterLevel(d, "81104") ? Controls(d) : nullptr;
             battle_ui::PanelTryWeapon* offer = controls != nullptr ? controls->panelTryWeapon.Get() : nullptr;
             if (offer == nullptr) return false;
             offer->EnterShow(3);
             return d.IsShown(kControls + "TryWeapon/TryWeaponTip");
         }},
        // Shown while a chapter loads and as the battle is left: opened as the controller shows it.
        {"PanelBattleLoading",
         [](testsupport::GameDriver& d) {
             if (!EnterFirstLevel(d)) return false;
             auto found = d.GetWorld().FindAll<battle_ui::PanelBattleLoading>();
             if (found.empty()) return false;
             found.front()->EnterShow();
             return d.IsShown("BattleUI/PanelBattleLoading");
         }},
    };
    return pages;
}
const layouttest::RegisteredTable kRegistered(Pages);

class BattleHudLayout : public testing::TestWithParam<layouttest::Case> {};

TEST_P(BattleHudLayout, FitsAtEveryWindowShape) { layouttest::ExpectFits(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pages, BattleHudLayout, testing::ValuesIn(layouttest::CasesOf(Pages())), layouttest::CaseName);

}  // namespace
