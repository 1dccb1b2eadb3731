// Leaving a battle: whatever the outcome the kills go into the role record and the two kill
// tasks, the menu page to open is chosen by the kind and number of the level, a passed normal
// level advances to the next, the archive is saved with that choice, and the entry scene is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/SceneManager.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/battle/PassController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonKey.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

using core::GameUIType;
using core::LevelType;
using battle_ui::LevelState;
using namespace testsupport::battlejson;

struct LeaveCase {
    LevelType type;
    const char* level;  // the normal level played; unused for the other kinds
    LevelState state;
    GameUIType page;
    const char* selectedAfter;  // the selected level of the played level's difficulty afterwards
};

class Leaving : public testsupport::BattleFixture, public ::testing::WithParamInterface<LeaveCase> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The two kill tasks, best combo and kill total.
        std::ifstream in(resources_.Path() / "Datas" / "bin_tasks.json");
        nlohmann::json tasks = nlohmann::json::parse(in);
        for (const char* id : {"1001", "1002"})
            if (std::none_of(tasks.begin(), tasks.end(), [id](const nlohmann::json& row) { return row["ID"] == id; }))
                tasks.push_back({{"ID", id}, {"SubID", id}, {"Name", ""}, {"Dsc", ""}, {"TaskType", 2},
                                 {"ExpireDay", 3650}, {"Ar", 100}, {"Reward1", "63003"}, {"Reward1Amount", 10},
                                 {"Reward2", ""}, {"Reward2Amount", 0}, {"Reward3", ""}, {"Reward3Amount", 0},
                                 {"Reward4", ""}, {"Reward4Amount", 0}});
        WriteJson("Datas/bin_tasks.json", tasks);
        const nlohmann::json level =
            Level({}, {}, {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {});
        for (const char* id : {"81101", "81104", "82101", "85101", "84201"}) WriteLevel(std::string("Level_") + id, level);
        WriteRoles();
        WriteBattleScene();
        LoadArchive();
    }
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    archive::RoleDataArchive& Role() { return *Helper().PlayerArchive->RoleData(); }
    int TaskAmount(const char* id) { return Helper().PlayerArchive->GetTaskDataArchive(id)->Amount; }
};

TEST_P(Leaving, CountsSavesChoosesThePageAndReturnsToTheMenu) {
    const LeaveCase& c = GetParam();
    const auto played = Helper().GetLevelDataById(c.level);
    switch (c.type) {
        case LevelType::Normal: Helper().SelectNormalLevel(*played); break;
        case LevelType::Dungeon: {
            data::DungeonKey key;
            key.ID = "89101";
            key.Round = 1;
            Helper().SelectDungeon(key);
            break;
        }
        case LevelType::Uncharted: Helper().SetLevelData(*Helper().GetLevelDataById("84201")); break;
    }
    Helper().UnlockLevel("81102");
    Helper().UnlockLevel("81105");
    ASSERT_NE(Helper().PlayerArchive->GetTaskDataArchive("1001"), nullptr);
    Helper().PlayerArchive->GetTaskDataArchive("1001")->Amount = 4;
    Helper().PlayerArchive->GetTaskDataArchive("1002")->Amount = 4;
    Role().Kill = 10;

    EnterScene("Chapter1");
    battle::PassController* pass = UI()->GetPassController();
    ASSERT_NE(pass, nullptr);
    pass->KillCount = 5;
    pass->HeadKillCount = 2;
    pass->SpecialKillCount = 1;
    pass->ComboKillCount = 3;
    log_.Clear();

    UI()->BattleExit(c.state);

    EXPECT_EQ(Role().Kill, 15);
    EXPECT_EQ(Role().HeadShot, 2);
    EXPECT_EQ(Role().KillZombie, 1);
    EXPECT_EQ(TaskAmount("1001"), 4);  // a best value: a combo of 3 does not lower it
    EXPECT_EQ(TaskAmount("1002"), 9);  // a sum
    EXPECT_EQ(CountLog("保存存档+"), 1);
    EXPECT_EQ(core::GameHelper::gameUIType, c.page);
    EXPECT_EQ(Role().GetLevelHardById(played->HardLevel), c.selectedAfter);
    EXPECT_TRUE(engine::GameObject::Find("BattleUI/Loading") != nullptr);
    Step(2);
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");

    // The save already holds the choice: a game killed now restarts on that level.
    ASSERT_TRUE(RestartGame()) << log_.Dump();
    EXPECT_EQ(Role().GetLevelHardById(played->HardLevel), c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, Leaving,
    ::testing::Values(LeaveCase{LevelType::Normal, "81101", LevelState::Pass, GameUIType::Main, "81102"},
                      LeaveCase{LevelType::Normal, "81104", LevelState::Pass, GameUIType::LevelSelect, "81105"},
                      LeaveCase{LevelType::Normal, "81101", LevelState::Fail, GameUIType::Main, "81101"},
                      LeaveCase{LevelType::Normal, "82101", LevelState::Exit, GameUIType::LevelSelect, "82101"},
                      LeaveCase{LevelType::Dungeon, "81101", LevelState::Pass, GameUIType::DungeonSelect, "81101"},
                      LeaveCase{LevelType::Uncharted, "81101", LevelState::Pass, GameUIType::Main, "81101"}));

}  // namespace
