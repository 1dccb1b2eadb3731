// The layout check over the front end's pages and dialogs: each opened as the menu opens it,
// at three window shapes, in English and in Chinese. A failure lists every offender by its
// object's path and the rule it breaks (tests/support/LayoutCheck.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/NickNameDialog.h"
#include "src/frontend/PanelEntryLevelUp.h"
#include "src/frontend/PanelUncharted.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/AntiaddictionComponent.h"
#include "src/shop/EquipConfirmDialog.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/GameDriver.h"

namespace {

using frontend::GameUIType;
using layouttest::ByMenu;
using layouttest::ByTaps;
using layouttest::Lang;
using layouttest::Menu;
using layouttest::Page;

// Runs the first tutorial from this step, as the menu does once its hook is on screen.
layouttest::Opener TutorialStep(int step) {
    return [step](testsupport::GameDriver&) {
        frontend::TutorialManager& tutorial = frontend::TutorialManager::Instance();
        tutorial.SetCurrentTutorial("900001", step);
        tutorial.TryStartCurrentEvent();
        return tutorial.CurPlayTutorial() != nullptr;
    };
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"PanelMain", ByMenu(GameUIType::Main)},
        {"PanelLevelSelect", ByMenu(GameUIType::LevelSelect)},
        {"PanelPreBattle", ByMenu(GameUIType::PreBattleNormal)},
        {"PanelPreBattleDungeon", ByMenu(GameUIType::PreBattleDungeon)},
        {"PanelCharInfo", ByMenu(GameUIType::CharInfo)},
        {"PanelMercSelect", ByMenu(GameUIType::MercSelect)},
        {"PanelMercUp", ByMenu(GameUIType::MercUp)},
        {"PanelOption", ByMenu(GameUIType::Option)},
        {"PanelContact", ByMenu(GameUIType::Contact)},
        {"PanelDailogue", ByMenu(GameUIType::Dailogue)},
        {"PanelLogin", ByMenu(GameUIType::Login)},
        {"ExitDialog", [](testsupport::GameDriver& d) { return static_cast<bool>(d.Back()); }},
        // Its main-page button stays locked for a new player: opened as the button opens it.
        {"DialogUncharted",
         [](testsupport::GameDriver& d) {
             auto panels = d.GetWorld().FindAll<frontend::PanelUncharted>();
             if (panels.empty()) return false;
             panels.front()->EnterShow();
             return true;
         }},
        {"PanelLoading", ByMenu(GameUIType::Loading)},
        {"UI_Prefab_Panel_OpenStory", ByMenu(GameUIType::OpenStory)},
        {"MiniLoading",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = Menu(d);
             if (menu == nullptr) return false;
             menu->ShowMiniLoading();
             return true;
         }},
        {"EquipDialog",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = Menu(d);
             if (menu == nullptr) return false;
             menu->ShowEquipDialog("New weapon", "Equip the M4 Assault Rifle now?", shop::EquipConfirmDialog::EquipItemType::EquipWeapon,
                                   "", "");
             return true;
         }},
        {"UI_Prefab_Panel_InputName",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = Menu(d);
             frontend::NickNameDialog* dialog = menu != nullptr ? menu->GetNickNameDialog() : nullptr;
             if (dialog == nullptr) return false;
             dialog->EnterShow();
             return true;
         }},
        {"PanelLevelUp",
         [](testsupport::GameDriver& d) {
             auto levelUps = d.GetWorld().FindAll<frontend::PanelEntryLevelUp>();
             if (levelUps.empty()) return false;
             levelUps.front()->OnRoleLevelUp(1, 2);
             return true;
         }},
        // The first tutorial's instructor over the main page, then its hand on the battle button.
        {"UI_Prefab_Panel_Totorial", TutorialStep(0)},
        {"UI_Prefab_Panel_Totorial_Hand", TutorialStep(1)},
        // The real-name form, as the identity check shows it to a player not yet verified.
        {"CanvasVerified",
         [](testsupport::GameDriver& d) {
             auto checks = d.GetWorld().FindAll<platform::AntiaddictionComponent>();
             return !checks.empty() && checks.front()->EnsureCanvas(true) != nullptr;
         }},
        {"ConfirmDialog",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = Menu(d);
             if (menu == nullptr) return false;
             menu->ShowConfirmDialog("Not enough coins.");
             return true;
         }},
    };
    return pages;
}
const layouttest::RegisteredTable kRegistered(Pages);

class FrontEndLayout : public testing::TestWithParam<layouttest::Case> {};

TEST_P(FrontEndLayout, FitsAtEveryWindowShape) { layouttest::ExpectFits(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pages, FrontEndLayout, testing::ValuesIn(layouttest::CasesOf(Pages())), layouttest::CaseName);

// Templates under resources/UI that no table of the check opens on their own, and why.
const std::map<std::string, std::string>& NotOpened() {
    static const std::map<std::string, std::string> why = [] {
        std::map<std::string, std::string> out;
        out["CloudArchiveEntry"] = "a group of two buttons: checked inside the options page";
        out["WidgetGifADBtn"] = "an advert button: checked inside the main page";
        out["RankItem"] = "a cell: checked inside the rankings page";
        out["TaskGridItem"] = "a cell: checked inside the tasks page";
        out["PanelStatus"] = "the status bar: checked on every page that shows it";
        out["Prefab_LoginScene_UI_Root"] = "the menu's root: its pages are opened one by one";
        return out;
    }();
    return why;
}

// Every page or dialog template is either opened by a table of the check or named above.
TEST(FrontEndLayoutCoverage, EveryTemplateIsOpenedOrExcusedByName) {
    std::set<std::string> opened;
    for (layouttest::Table table : layouttest::Tables())
        for (const Page& page : table()) opened.insert(page.name);
    std::vector<std::string> neither;
    for (const auto& file : std::filesystem::directory_iterator(std::string(LONGSHOT_RESOURCES_DIR) + "/UI")) {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string base = name.substr(0, name.size() - suffix.size());
        if (opened.count(base) == 0 && NotOpened().count(base) == 0) neither.push_back(base);
    }
    EXPECT_TRUE(neither.empty()) << "neither opened nor excused: " << testing::PrintToString(neither);
    for (const auto& [name, reason] : NotOpened()) {
        EXPECT_EQ(opened.count(name), 0u) << name << " is opened, yet excused: " << reason;
        std::cout << "not opened: " << name << " (" << reason << ")\n";
    }
}

// The battle's interface is one template: each of its panels is opened by a table of the check
// (a page named after it, or after it and "_" and a case) or named here with the reason. The
// level-up card and the confirm dialog are the front end's templates, opened under their names.
TEST(FrontEndLayoutCoverage, EveryBattlePanelIsOpenedOrExcusedByName) {
    const std::map<std::string, std::string> excused = {
        {"UI Camera", "the interface's camera: nothing drawn"},
        {"PanelBattleControl", "the controls and read-outs: opened as BattleInterface"},
        {"PanelBattleHp", "an empty holder of the damage numbers and enemy bars that follow the world"},
        {"ReviveDialog", "the front end's confirm dialog template: checked as ConfirmDialog"},
    };
    std::set<std::string> opened;
    for (layouttest::Table table : layouttest::Tables())
        for (const Page& page : table()) opened.insert(page.name);
    std::ifstream file(std::string(LONGSHOT_RESOURCES_DIR) + "/UI/Battle/BattleInterface.prefab.json");
    const nlohmann::json root = nlohmann::json::parse(file);
    std::vector<std::string> neither;
    for (const nlohmann::json& child : root.at("children")) {
        const std::string name = child.value("name", "");
        const bool isOpened = std::any_of(opened.begin(), opened.end(), [&](const std::string& page) {
            return page == name || page.rfind(name + "_", 0) == 0;
        });
        if (!isOpened && excused.count(name) == 0) neither.push_back(name);
        if (isOpened) {
            EXPECT_EQ(excused.count(name), 0u) << name << " is opened, yet excused";
        }
    }
    EXPECT_TRUE(neither.empty()) << "neither opened nor excused: " << testing::PrintToString(neither);
}

}  // namespace
