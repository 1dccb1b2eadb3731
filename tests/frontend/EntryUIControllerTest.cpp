// The menu's page stack: navigation over operation sequences, the page table's status bar and
// character dock, and the shared dialogs the controller offers.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "src/core/GameHelper.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/EquipConfirmDialog.h"
#include "src/shop/SellWeaponDialog.h"
#include "src/shop/WeaponEquipHandDialog.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using frontend::GameUIType;
using EquipItemType = shop::EquipConfirmDialog::EquipItemType;

// Has to match the controller's log text, since the tests count this line to tell a real step back
// from the fallback to the main page.
constexpr const char* kFallback = "主页面中无法再返回上一个页面，默认显示主页面！";

// The 22 page roots by object name.
const std::vector<std::string> kRoots = {
    "Login", "Main", "Status", "Loading", "Lottery", "Vip", "CharInfo", "MercSelect", "MercUp", "Campaign",
    "Warehouse", "Option", "Contact", "Shop", "BuyDiamond", "Task", "LevelSelect", "DungeonSelect", "PreBattle",
    "Dailogue", "Ranking", "CharDock"};

// Each test builds its own menu through MakeMenu and then drives the controller directly, with no
// clicks needed to change pages.
class EntryUIControllerTest : public menutest::MenuFixture {
protected:
    // Returns the names from kRoots whose root is on screen. Being a set, it compares without
    // regard to order, and an unexpected extra page fails a case just as a missing one does. A
    // page whose name is not in kRoots would go unnoticed.
    std::set<std::string> ShownRoots() const {
        std::set<std::string> shown;
        for (const std::string& r : kRoots)
            if (Shown("PanelRoot/Panel" + r)) shown.insert(r);
        return shown;
    }
};

// One navigation step. When back is true the type is not read.
struct Op {
    bool back;
    GameUIType type;
};
Op Next(GameUIType t) { return {false, t}; }
// Takes a raw number so that a case can push a value that no enumerator has, as Next(99) does.
Op Next(int raw) { return {false, static_cast<GameUIType>(raw)}; }
const Op Back{true, GameUIType::Main};

// One row of the navigation table. The stack is listed from the bottom page to the top, and
// fallbackLines is how often kFallback must appear in the log over the whole sequence.
struct NavCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<GameUIType> stack;
    int fallbackLines;
    std::set<std::string> shown;
};

// Runs every sequence on a new menu and compares the whole stack, the fallback count and the
// visible roots. Take the row Login, Back, Back: the first Back finds Login alone, logs and leaves
// Main; the second finds Main alone and logs again, so two lines are expected and the stack is
// still just Main. An empty stack also ends on Main, but without the line.
TEST_F(EntryUIControllerTest, NavigationOverOperationSequences) {
    using enum GameUIType;
    const std::set<std::string> main = {"Main", "Status", "CharDock"};
    const std::vector<NavCase> cases = {
        {"main shows the dock and the bar", {Next(Main)}, {Main}, 0, main},
        {"loading shows neither", {Next(Loading)}, {Loading}, 0, {"Loading"}},
        {"login shows neither", {Next(Login)}, {Login}, 0, {"Login"}},
        {"dialogue shows neither", {Next(Dailogue)}, {Dailogue}, 0, {"Dailogue"}},
        {"character screen shows both", {Next(CharInfo)}, {CharInfo}, 0, {"CharInfo", "Status", "CharDock"}},
        {"in battle hides every page", {Next(Main), Next(InBattle)}, {Main, InBattle}, 0, {}},
        {"a value outside the enum hides every page", {Next(Main), Next(99)}, {Main, GameUIType(99)}, 0, {}},
        {"the top again pushes nothing", {Next(Main), Next(Main)}, {Main}, 0, main},
        {"back shows the page below", {Next(Main), Next(CharInfo), Back}, {Main}, 0, main},
        {"back from the only page logs and shows main", {Next(LevelSelect), Back}, {Main}, 1, main},
        {"back on an empty stack shows main without the line", {Back}, {Main}, 0, main},
        {"back from main alone logs again", {Next(Login), Back, Back}, {Main}, 2, main},
        {"back out of battle", {Next(Main), Next(InBattle), Back}, {Main}, 0, main},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fallback and warning counts cover the whole log, so it is emptied before each menu
        // is made. Lines of an earlier row would otherwise be added to this one's.
        D().GetLog().Clear();
        frontend::EntryUIController* controller = MakeMenu();
        ASSERT_NE(controller, nullptr);
        for (const Op& op : c.ops) {
            if (op.back)
                controller->BackPrevPanel();
            else
                controller->ShowNextPanel(op.type);
        }
        EXPECT_EQ(controller->m_GameUiList, c.stack);
        EXPECT_EQ(Count(kFallback), c.fallbackLines);
        EXPECT_EQ(ShownRoots(), c.shown);
        EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 0) << D().GetLog().Dump();
        // The menu of this row is removed and a frame is run before the next row makes its own,
        // because pages are looked up by path and two menus would answer to the same paths.
        D().GetWorld().Destroy(controller->GetGameObject());
        Step();
    }
}

TEST_F(EntryUIControllerTest, PushingTheTopAgainRunsNoEnterShow) {
    frontend::EntryUIController* controller = MakeMenu();
    controller->ShowNextPanel(GameUIType::Main);
    // Hiding the page behind the controller's back is the probe: if the second push ran the page's
    // show again, the page would be visible afterwards.
    UI("PanelRoot/PanelMain")->SetActive(false);
    controller->ShowNextPanel(GameUIType::Main);
    EXPECT_FALSE(Shown("PanelRoot/PanelMain"));
    EXPECT_EQ(controller->m_GameUiList, std::vector<GameUIType>{GameUIType::Main});
}

// The stack may hold the same page more than once, and a push drops only a repeat of the current
// top. Main, LevelSelect, Main, LevelSelect therefore makes four entries, and three steps back
// uncover Main, LevelSelect and Main in turn.
TEST_F(EntryUIControllerTest, APageStandingSeveralTimesIsWalkedBackOneByOne) {
    using enum GameUIType;
    frontend::EntryUIController* controller = MakeMenu();
    for (GameUIType t : {Main, LevelSelect, Main, LevelSelect}) controller->ShowNextPanel(t);
    EXPECT_EQ(controller->m_GameUiList.size(), 4u);
    for (GameUIType expected : {Main, LevelSelect, Main}) {
        controller->BackPrevPanel();
        const std::string page = expected == Main ? "Main" : "LevelSelect";
        // Only the expected page is looked for here, so the status bar and the character dock do
        // not matter.
        EXPECT_EQ(ShownRoots().count(page), 1u) << page;
        EXPECT_EQ(controller->m_GameUiList.back(), expected);
    }
    EXPECT_EQ(controller->m_GameUiList, std::vector<GameUIType>{Main});
    // Each step back had a page beneath it, so the fallback never came into play.
    EXPECT_EQ(Count(kFallback), 0);
}

TEST_F(EntryUIControllerTest, LoginSetsTheOpenTypeAndOverlaysAreLeftAlone) {
    frontend::EntryUIController* controller = MakeMenu();
    // Set to something other than Login first, so that the value checked below can only come from
    // the push.
    core::GameHelper::OpenUIType = GameUIType::Main;
    UI("PanelRoot/DialogDaily")->SetActive(true);
    controller->ShowNextPanel(GameUIType::Login);
    EXPECT_EQ(core::GameHelper::OpenUIType, GameUIType::Login);
    EXPECT_TRUE(Shown("PanelRoot/DialogDaily"));
    EXPECT_TRUE(Shown("PanelRoot"));
}

TEST_F(EntryUIControllerTest, PayConfirmationGivesWayToTheNoMoneyPosterGroups) {
    using PayPropType = data::PayData::PayPropType;
    frontend::EntryUIController* controller = MakeMenu();
    // The built-in record's groups: S21 "3" (coins) and S22 "2" (diamonds), over the poster views.
    auto* posters = engine::GameObject::Create("Posters")->AddComponent<rewards::GlobalPosterUtils>();
    posters->goADPrefab.asset = D().GetEngine().GetResources().Load<engine::Template>("UI/PosterTemplate");
    posters->LoadPosters(engine::GameObject::Create("PosterRoot"));
    frontend::ConfirmDialog* dialog = controller->GetConfirmDialog();
    ASSERT_NE(dialog, nullptr);

    // A null posterLine means that the row expects no poster group and checks no log line.
    struct Case {
        PayPropType kind;
        bool posterRuns;
        bool dialogShown;
        const char* posterLine;
    };
    const Case cases[] = {
        {PayPropType::Coin, true, false, "播放海报组S21_No_Coin"},
        {PayPropType::Diamond, true, false, "播放海报组S22_No_Diamond"},
        {PayPropType::Weapon, false, true, nullptr},
        {PayPropType::Skin, false, true, nullptr},
        {PayPropType::Prop, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The dialog and the list of running sets outlive a row. Without this reset, the weapon
        // row would still see the diamond group running and the dialog state of the row before.
        dialog->GetGameObject()->SetActive(false);
        posters->m_RunningPosterSetList.clear();
        controller->ShowConfirmPayDialog(c.kind, "title", "content");
        EXPECT_EQ(posters->HasRunningSet(), c.posterRuns);
        EXPECT_EQ(dialog->GetGameObject()->ActiveSelf(), c.dialogShown);
        if (c.posterLine) {
            // At least one, not exactly one, because the log is not cleared between the rows.
            EXPECT_GE(Count(c.posterLine), 1);
        }
    }
    // With posters masked no group runs, so coins fall back to the dialog.
    posters->maskPoster = true;
    dialog->GetGameObject()->SetActive(false);
    // The content differs from the one used in the loop, so the label check proves that this call
    // filled the dialog.
    controller->ShowConfirmPayDialog(PayPropType::Coin, "title", "no coins");
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog->contentLabel->text, "no coins");
}

// An empty title leaves the one already shown, while the content is replaced. The last two
// arguments are the skin's id and the weapon's id, and the item type decides which of them is used
// when the player chooses to equip.
TEST_F(EntryUIControllerTest, TheEquipDialogKeepsAnOldTitleAndEquipsByKind) {
    frontend::EntryUIController* controller = MakeMenu();
    shop::EquipConfirmDialog* dialog = controller->equipDialog.Get();
    ASSERT_NE(dialog, nullptr);
    controller->ShowEquipDialog("Bought!", "Equip it now?", EquipItemType::EquipWeapon, "", "7");
    controller->ShowEquipDialog("", "Equip the skin?", EquipItemType::EquipSkin, "30002", "");
    EXPECT_EQ(dialog->titleLabel->text, "Bought!");
    EXPECT_EQ(dialog->contentLabel->text, "Equip the skin?");
    EXPECT_TRUE(Shown("EquipDialog"));

    struct Case {
        EquipItemType type;
        const char* button;
        bool skinEquipped;
        bool handChoice;  // the weapon's hand dialog opens
    };
    // The button decides whether anything is equipped and the type decides what. A skin is
    // equipped directly, a weapon first asks for the hand, and EquipNone just closes the dialog.
    // The later and close buttons equip nothing, whatever the type.
    const Case cases[] = {
        {EquipItemType::EquipSkin, "BtnEquipNow", true, false},
        {EquipItemType::EquipWeapon, "BtnEquipNow", false, true},
        {EquipItemType::EquipNone, "BtnEquipNow", false, false},
        {EquipItemType::EquipSkin, "BtnEquipLater", false, false},
        {EquipItemType::EquipWeapon, "BtnClose", false, false},
    };
    int skinEquips = 0;
    // Counts only SkinEquip events; the comparison adds 1 or 0. The listener captures the local
    // counter by reference, so it must not be called after this test returns.
    core::GameHelper::Instance().RoleOpTypeChangedEvent.Add(*controller->GetGameObject(), [&](core::RoleOpType t) {
        skinEquips += t == core::RoleOpType::SkinEquip;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        skinEquips = 0;
        // Both ids are passed in every row, so only the type can account for a different outcome.
        controller->ShowEquipDialog("", "", c.type, "30002", "7");
        Step();
        ASSERT_TRUE(D().Click(PathOf(std::string("EquipDialog/") + c.button)));
        EXPECT_FALSE(Shown("EquipDialog"));
        EXPECT_EQ(skinEquips, c.skinEquipped ? 1 : 0);
        EXPECT_EQ(Shown("WeaponEquipHandDialog"), c.handChoice);
        if (c.handChoice) {
            EXPECT_EQ(D().Find(PathOf("WeaponEquipHandDialog"))->GetComponent<shop::WeaponEquipHandDialog>()->WeaponId, "7");
        }
        // Hidden again so that the next row does not find the hand dialog still open from the
        // weapon row. The lookup has to find the object even while it is hidden, as it is in most
        // rows.
        D().Find(PathOf("WeaponEquipHandDialog"))->SetActive(false);
    }
    // RefreshEquipDialog fills it and leaves it hidden.
    controller->RefreshEquipDialog("Again", "", EquipItemType::EquipSkin, "30003", "");
    EXPECT_FALSE(Shown("EquipDialog"));
    EXPECT_EQ(dialog->titleLabel->text, "Again");
    EXPECT_EQ(dialog->SkinId(), "30003");
}

TEST_F(EntryUIControllerTest, SmallDialogsOfTheController) {
    frontend::EntryUIController* controller = MakeMenu();
    controller->ShowSellWeaponDialog("12");
    EXPECT_TRUE(Shown("SellWeaponDialog"));
    EXPECT_EQ(controller->sellWeaponDialog->SellWeaponArchiveId, "12");

    controller->ShowMiniLoading();
    EXPECT_TRUE(Shown("MiniLoading"));
    controller->HideMiniLoading();
    EXPECT_FALSE(Shown("MiniLoading"));

    // The energy dialog sits under the status bar, so it shows with the bar.
    controller->ShowNextPanel(GameUIType::Main);
    controller->ShowBuyEnergyDialog();
    EXPECT_TRUE(Shown("PanelRoot/PanelStatus/EnergyDialog"));

    controller->ShowConfirmDialog("Title", "Body");
    // The overload with one argument changes the content alone, so the title of the call before
    // must still stand.
    controller->ShowConfirmDialog("Only the body");
    frontend::ConfirmDialog* dialog = controller->GetConfirmDialog();
    EXPECT_EQ(dialog->titleLabel->text, "Title");
    EXPECT_EQ(dialog->contentLabel->text, "Only the body");
    EXPECT_TRUE(dialog->goOkBtn->ActiveSelf());
    EXPECT_TRUE(dialog->goCloseBtn->ActiveSelf());
    // The overload with flags switches parts of the dialog: here the OK button goes and the video
    // icon appears. The close button is not checked for this call.
    controller->ShowConfirmDialog("Notice", false, true, true);
    EXPECT_FALSE(dialog->goOkBtn->ActiveSelf());
    EXPECT_TRUE(dialog->videoIcon->ActiveSelf());
}

}  // namespace
