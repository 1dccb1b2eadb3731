// The layout check over the battle's end panels on the shipped sample chapter (level 81101): the
// win panel and its card choice, the fail panel for each reason, the revive panel, the dungeon and
// uncharted results and the pause panel, each opened as the battle opens it, at three window
// shapes, in English and in Chinese.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/GameState.h"
#include "src/battle_ui/PanelBattleDungeonOver.h"
#include "src/battle_ui/PanelBattleUnchartedOver.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonKey.h"
#include "src/data/LevelData.h"
#include "src/rewards/ChooseCardItem.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/GameDriver.h"
#include "tests/support/LayoutCheck.h"

namespace {

using battle_ui::BattleUIController;
using battle_ui::FailType;
using layouttest::Page;

const std::string kUI = "BattleUI/";

using Show = std::function<bool(testsupport::GameDriver&, BattleUIController&)>;

// Loads the sample chapter for level 81101, as the level selection does, then opens a panel.
layouttest::Opener InBattle(Show show) {
    return [show = std::move(show)](testsupport::GameDriver& d) {
        core::GameHelper& helper = d.Facade();
        const auto level = helper.GetLevelDataById("81101");
        if (level == nullptr) return false;
        helper.SelectNormalLevel(*level);
        if (!d.LoadScene("Chapter1")) return false;
        d.Step(4);
        auto uis = d.GetWorld().FindAll<BattleUIController>();
        if (uis.empty()) return false;
        return show(d, *uis.front());
    };
}

Show Fail(FailType type) {
    return [type](testsupport::GameDriver& d, BattleUIController& ui) {
        ui.ShowFailPanel(type);
        d.Step(1);
        return d.IsShown(kUI + "PanelBattleFail");
    };
}

Show Revive(bool vip) {
    return [vip](testsupport::GameDriver& d, BattleUIController& ui) {
        if (vip) d.Facade().PlayerArchive->RoleVipData()->Level = 1;
        ui.ShowRevivePanel(FailType::TimeOut);
        d.Step(1);
        return d.IsShown(kUI + "PanelBattleRevive") && d.IsShown(kUI + (vip ? "PanelBattleRevive/ReviveVip" : "PanelBattleRevive/ReviveCommon"));
    };
}

// The card choice of a win, one card flipped: every card face up, the skin's offer shown.
bool FlipACard(testsupport::GameDriver& d, BattleUIController& ui) {
    ui.ShowWinPanel();
    d.Step(1);
    if (!d.IsShown(kUI + "PanelChooseCard") || !d.Click(kUI + "PanelChooseCard/Card1")) return false;
    // The other cards turn over once the flip is done, and the tip gives way to the offer.
    return d.StepUntil([&d] { return !d.IsShown(kUI + "PanelChooseCard/ChooseCardTip"); }, 600);
}

// The win panel, once the card choice is closed by its own button.
bool Win(testsupport::GameDriver& d, BattleUIController& ui) {
    if (!FlipACard(d, ui)) return false;
    const battle_ui::PanelChooseCard* cards = ui.panelBattleWin.Get()->chooseCard.Get();
    if (cards == nullptr) return false;
    // The close button shows a moment after the flip.
    d.StepUntil([cards] { return cards->CloseButton() != nullptr && cards->CloseButton()->ActiveInHierarchy(); }, 600);
    if (cards->CloseButton() == nullptr || !d.Click(testsupport::ObjectPath(*cards->CloseButton()))) return false;
    d.Step(3);
    return d.IsShown(kUI + "PanelBattleWin");
}

// A dungeon run failed in round three: the rows of rounds one and two.
bool Dungeon(testsupport::GameDriver& d, BattleUIController& ui) {
    data::DungeonKey key;
    key.ID = "89101";
    key.Round = 3;
    d.Facade().SelectDungeon(key);
    auto archive = d.Facade().PlayerArchive->GetDungeonDataArchive();
    if (archive == nullptr) return false;
    archive->LastRound = 3;
    archive->BestRound = 3;
    core::GameHelper::DungeonStartRound = 1;
    core::GameHelper::IsDungeonLastRoundCleared = false;
    ui.panelBattleDungeonOver.Get()->EnterShow();
    d.Step(2);
    return d.IsShown(kUI + "PanelBattleDungeonOver");
}

bool Uncharted(testsupport::GameDriver& d, BattleUIController& ui) {
    ui.panelBattleUnchartedOver.Get()->EnterShow();
    d.Step(2);
    return d.IsShown(kUI + "PanelBattleUnchartedOver");
}

bool Pause(testsupport::GameDriver& d, BattleUIController&) {
    if (!d.Click(kUI + "PanelBattleControl/PauseBtn")) return false;
    d.Step(2);
    return d.IsShown(kUI + "PanelBattlePause");
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"PanelBattleWin", InBattle(Win)},
        {"PanelChooseCard", InBattle(FlipACard)},
        {"PanelBattleFail_PlayerDeath", InBattle(Fail(FailType::PlayerDeath))},
        {"PanelBattleFail_TimeOut", InBattle(Fail(FailType::TimeOut))},
        {"PanelBattleFail_KillHostage", InBattle(Fail(FailType::KillHostage))},
        {"PanelBattleFail_VipGone", InBattle(Fail(FailType::VipGone))},
        {"PanelBattleFail_Identity", InBattle(Fail(FailType::Identity))},
        {"PanelBattleRevive", InBattle(Revive(false))},
        {"PanelBattleRevive_Vip", InBattle(Revive(true))},
        {"PanelBattleDungeonOver", InBattle(Dungeon)},
        {"PanelBattleUnchartedOver", InBattle(Uncharted)},
        {"PanelBattlePause", InBattle(Pause)},
    };
    return pages;
}
const layouttest::RegisteredTable kRegistered(Pages);

class BattleEndLayout : public testing::TestWithParam<layouttest::Case> {};

TEST_P(BattleEndLayout, FitsAtEveryWindowShape) { layouttest::ExpectFits(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Panels, BattleEndLayout, testing::ValuesIn(layouttest::CasesOf(Pages())), layouttest::CaseName);

}  // namespace
