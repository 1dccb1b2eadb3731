// The main menu: the nickname request, the op-code lock, the level locks, the arrival checks,
// the buttons and the task badge.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/PanelMain.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/rewards/PanelTask.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

constexpr const char* kNickNameDialog = "DialogRoot/UI_Prefab_Panel_InputName";

// Starts each test on the main menu. The tests change the role or a singleton, then either raise
// the matching event or show the page again, and read the result from the widgets.
class MainMenuTest : public menutest::ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        StartOn(GameUIType::Main);
        main_ = controller_->panelMain.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use main_
        // without checking it.
        ASSERT_NE(main_, nullptr);
    }
    // Some changes to the role, such as the nickname, raise no event in these tests. Showing the
    // page again makes it judge them as on a fresh arrival.
    void EnterMain() {
        controller_->ShowUiByType(GameUIType::Main);
        Step();
    }
    // Reads the enabled state instead of clicking, so checking an open button does not leave the
    // page.
    bool Clickable(const std::string& path) {
        const auto* button = UI(path)->GetComponent<engine::ui::Button>();
        return button != nullptr && button->IsEnabled();
    }
    // Builds the expected tip from the same localized pattern and the required level, so the tests
    // do not depend on the current language.
    static std::string Localized(const char* key, int level) {
        return engine::Format(core::LocalizationUtility::GetValue4(key), level);
    }

    // Not owned: the page belongs to the running menu and goes away with the driver.
    frontend::PanelMain* main_ = nullptr;
};

TEST_F(MainMenuTest, ANicknameIsAskedForOnceTheLevelIsUnlocked) {
    auto level = Archive().GetLevelDataArchive(GameHelper::NickNameLevelId, core::OnMiss::Log);
    ASSERT_NE(level, nullptr);
    struct Case {
        const char* nickName;
        bool unlocked;
        bool asked;
        bool labelShown;
    };
    // Asking and labelling follow different rules. "0" and "null" count as no name for the dialog,
    // yet the label prints them as they are and the rankings open. Only an empty name hides the
    // label and keeps BtnRank locked. The last row shows that an empty name alone does not bring
    // up the dialog while the level is locked.
    const Case cases[] = {
        {"", true, true, false},   {"0", true, true, true},    {"null", true, true, true},
        {"Ace", true, false, true}, {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.nickName + "'" + (c.unlocked ? " unlocked" : " locked"));
        // A dialog left open by the row before would make the next "not asked" row fail. It may
        // not have been made yet, hence the test for null.
        if (engine::GameObject* dialog = UI(kNickNameDialog)) dialog->SetActive(false);
        Role().NickName = c.nickName;
        level->UnLock = c.unlocked;
        EnterMain();
        EXPECT_EQ(Shown(kNickNameDialog), c.asked);
        EXPECT_EQ(Shown("PanelRoot/PanelMain/NickName"), c.labelShown);
        if (c.labelShown) {
            EXPECT_EQ(Text("PanelRoot/PanelMain/NickName"), c.nickName);
        }
        // Without a nickname the rankings stay locked.
        EXPECT_EQ(Clickable("PanelRoot/PanelMain/BtnRank"), c.labelShown);
        EXPECT_EQ(Shown("PanelRoot/PanelMain/BtnRank/Lock"), !c.labelShown);
    }
}

TEST_F(MainMenuTest, TheOpCodeLockAsATable) {
    // One object serves all twelve combinations. The list holds a pointer to it, so a new OpCode
    // is set on the object itself.
    auto cloud = std::make_shared<platform::CloudTriggerData>();
    for (int roleCode : {0, 1, 2})
        for (bool matched : {false, true})
            for (int cloudCode : {0, 1}) {
                SCOPED_TRACE("role " + std::to_string(roleCode) + (matched ? " matched " : " unmatched ") +
                             std::to_string(cloudCode));
                auto& list = platform::CloudParamUtil::GetInstance().CloudTriggerDataList();
                // CloudParamUtil is a singleton and keeps its list between rows. Without clearing,
                // an unmatched row would still find the entry of the row before.
                list.clear();
                cloud->OpCode = cloudCode;
                if (matched) list.push_back(cloud);
                // Has to be set again for each combination, since raising the event below can
                // overwrite the role's code with the cloud's.
                Role().OpCode = roleCode;
                platform::CloudParamUtil::GetInstance().OnCloudPayTypeChanged.Raise();
                // A role code of 2 is final and ignores the cloud. Otherwise a matched entry
                // replaces the role's code, and without one it stays. Role 1 with cloud code 0
                // becomes 0 and the menu is visible; role 1 unmatched stays 1 and the menu is
                // hidden.
                const int expectedCode = roleCode == 2 ? 2 : matched ? cloudCode : roleCode;
                EXPECT_EQ(Role().OpCode, expectedCode);
                // Any code other than 0 hides the whole PanelRoot, not just single buttons.
                EXPECT_EQ(Shown("PanelRoot"), expectedCode == 0);
                EXPECT_FALSE(Shown("PanelRoot/PanelMain/BtnFreeDiamond"));
            }
}

TEST_F(MainMenuTest, DungeonAndUnchartedUnlockByRoleLevel) {
    struct Case {
        int level;
        bool uncharted;
        bool dungeon;
    };
    // The rows sit on both sides of each limit: 9 and 10 for uncharted, 19 and 20 for the dungeon.
    // The required level itself already unlocks.
    const Case cases[] = {{9, false, false}, {10, true, false}, {19, true, false}, {20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Role().RoleLevel = c.level;
        // The event alone must refresh the locks; the page is not shown again and no frame is
        // stepped.
        D().Facade().OnRoleLevelChanged.Raise();
        EXPECT_EQ(Clickable("PanelRoot/PanelMain/BtnDungeon"), c.dungeon);
        EXPECT_EQ(Shown("PanelRoot/PanelMain/BtnDungeon/Lock"), !c.dungeon);
        EXPECT_EQ(Clickable("PanelRoot/PanelMain/BtnUncharted"), c.uncharted);
        EXPECT_EQ(Shown("PanelRoot/PanelMain/BtnUncharted/Lock"), !c.uncharted);

        // Called directly, because below the required level the button is disabled. The handler
        // checks the level on its own and answers with a tip that names the level needed.
        main_->OnDungeonBtnClick(nullptr);
        if (c.dungeon) {
            EXPECT_EQ(controller_->m_GameUiList.back(), GameUIType::DungeonSelect);
            // Returns to the main menu, so that the uncharted check and the next row do not start
            // from the dungeon page.
            controller_->BackPrevPanel();
        } else {
            EXPECT_EQ(ConfirmText(), Localized("TIP_UNLOCK_DUNGEON", 20));
        }
        main_->OnUnchartedBtnClick(nullptr);
        if (c.uncharted) {
            EXPECT_TRUE(Shown("PanelRoot/DialogUncharted"));
            UI("PanelRoot/DialogUncharted")->SetActive(false);
        } else {
            EXPECT_EQ(ConfirmText(), Localized("TIP_UNLOCK_UNCHARTED", 10));
        }
        // Hides the tip so it does not carry over into the next level's row.
        UI("ConfirmDialog")->SetActive(false);
    }
    // The label is filled even though it stays hidden, so its text can be read without showing it.
    EXPECT_EQ(Text("PanelRoot/PanelMain/TestData"), "累计免费金币:0 累计免费钻石:0");
    EXPECT_FALSE(Shown("PanelRoot/PanelMain/TestData"));
}

TEST_F(MainMenuTest, TheNetworkCheckRunsOncePerArrival) {
    // The arrival made by SetUp has already run the check once.
    EXPECT_EQ(Count("PostChannelCount"), 1);
    EXPECT_EQ(GameHelper::OpenUIType, GameUIType::Main);
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnBack")));
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    // Coming back from the options page shows the menu again but does not count as a new arrival,
    // so this stays at 1. The gif request below is sent on both showings and reaches 2.
    EXPECT_EQ(Count("PostChannelCount"), 1);
    EXPECT_EQ(Count("发送请求获取gif广告"), 2);
}

TEST_F(MainMenuTest, TheButtonsAsATable) {
    // Preconditions of the table: a nickname opens BtnRank, and level 20 opens both BtnDungeon and
    // BtnUncharted. The level takes effect through its event, the name when the page is shown
    // again.
    Role().NickName = "Ace";
    Role().RoleLevel = 20;
    D().Facade().OnRoleLevelChanged.Raise();
    EnterMain();
    struct Case {
        const char* button;
        GameUIType pushed;   // Main: nothing pushed
        const char* shown;   // an overlay below the menu root, or null
    };
    const Case cases[] = {
        {"BtnOption", GameUIType::Option, nullptr},         {"BtnContact", GameUIType::Contact, nullptr},
        {"BtnRank", GameUIType::Leaderboard, nullptr},      {"BtnCharInfo", GameUIType::CharInfo, nullptr},
        {"BtnTask", GameUIType::Task, nullptr},             {"BtnBattle", GameUIType::LevelSelect, nullptr},
        {"BtnDungeon", GameUIType::DungeonSelect, nullptr}, {"BtnShop", GameUIType::Shop, nullptr},
        {"BtnWareHouse", GameUIType::Warehouse, nullptr},   {"BtnLottery", GameUIType::Lottery, nullptr},
        {"BtnVip", GameUIType::Vip, nullptr},               {"BtnUncharted", GameUIType::Main, "PanelRoot/DialogUncharted"},
        {"BtnDaily", GameUIType::Main, "PanelRoot/DialogDaily"},
        {"BtnHeroWeapon", GameUIType::Main, "HeroWeaponDialog"},
        {"BtnList/BtnRebate", GameUIType::Main, "RebateDialog"},
        {"BtnPoster", GameUIType::Main, nullptr},           {"BtnComplainPhone", GameUIType::Main, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelMain/") + c.button)));
        // The back of the list is the current page. Overlays are not pushed there, so for them
        // Main has to stay last.
        EXPECT_EQ(controller_->m_GameUiList.back(), c.pushed);
        if (c.shown != nullptr) {
            EXPECT_TRUE(Shown(c.shown));
            // An overlay is not on the page list and BackPrevPanel is not used for it, so it is
            // hidden by hand before the next button is clicked.
            UI(c.shown)->SetActive(false);
        }
        // Going back is right only when a page was pushed; otherwise it would act on the main menu
        // itself.
        if (c.pushed != GameUIType::Main) controller_->BackPrevPanel();
        EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    }
}

TEST_F(MainMenuTest, TheTaskBadgeShowsACompletedTaskNotYetDrawn) {
    ASSERT_GT(Archive().TaskDatas().Count(), 0u);
    auto task = Archive().TaskDatas().begin()->second;
    // The task page is taken from the controller and never opened here, so its list must follow
    // OnTaskChanged while it is hidden.
    rewards::PanelTask* page = controller_->panelTask.Get();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* name;
        bool completed, drawn;
        const char* periodStart;  // of the task's record
        bool badge;
    };
    // The badge needs a task that is completed, not yet drawn and still in its current period. The
    // last row differs from the second only in the old record time, and that alone removes the
    // badge.
    const Case cases[] = {
        {"open", false, false, nullptr, false},
        {"completed", true, false, nullptr, true},
        {"completed and drawn", true, true, nullptr, false},
        {"completed in a period long over", true, false, "2000-01-01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Any finished task could light the badge, so all records are put back to open and stamped
        // with the current net time. After that the one task under test decides the result.
        for (const auto& [id, record] : Archive().TaskDatas()) {
            record->IsCompeleted = false;
            record->IsDraw = false;
            record->Time = Role().CachedNetTime;
        }
        task->IsCompeleted = c.completed;
        task->IsDraw = c.drawn;
        // Has to come after the reset loop, which would otherwise overwrite the old date. Null
        // keeps the current time.
        if (c.periodStart) task->Time = c.periodStart;
        D().Facade().OnTaskChanged.Raise();
        EXPECT_EQ(Shown("PanelRoot/PanelMain/BtnTask/New"), c.badge);
        // The page lists one task per sub-task id.
        EXPECT_EQ(page->shownTasks.count(task->SubID), 1u);
    }
}

}  // namespace
