// The sample chapter scene of the first level with its level object: it runs opened directly
// and from the menu, sorts its paths, places the player, and every role its tables name exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NavAgent.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PathController.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RolePlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/GameBoot.h"
#include "tests/support/TestRole.h"

namespace {

using battle::EntityType;

class SampleChapter : public testsupport::BattleFixture {
protected:
    // Loads the archive as a side effect, since the level data is read from it. A test that calls
    // this before EnterScene therefore plays the route from the menu, where the loader finds the
    // archive already loaded.
    std::string ChapterOf(const char* levelId) {
        LoadArchive();
        return core::GameHelper::Instance().GetLevelDataById(levelId)->ChapterPrefab;
    }
    battle::PathController& Paths() { return *UI()->GetPathController(); }
    // The default type is enough for points and roles; a test names the derived class when it
    // needs fields of its own, such as navBatch or the alarm point.
    template <class T = battle::NavPathBase>
    T* Path(const std::string& path) {
        return UI()->GetLevelLoader()->LevelObject()->FindChild(path)->GetComponent<T>();
    }
    // Shared end check of the three ways into the chapter. The exact counts of 1 also catch a
    // level that is set up twice.
    void ExpectLevelRuns() {
        ASSERT_NE(UI(), nullptr);
        EXPECT_EQ(CountLog("加载关卡配置!+ ID=81101 Mode=1 Chapter=1 ChapterPrefab=Chapter1 Level=1 LevelPrefab=Level_81101"), 1);
        // The patrol line describes a single rifle enemy, so each total above it is 1.
        EXPECT_EQ(CountLog("得到巡逻路径条数信息：AllExcludePlayer=1 Hostage=0 Enemy=1 EnemyVip=0 EnemyBoss=0 EnemyRifle=1 "
                           "EnemySnipe=0 EnemyGrenade=0 EnemyRpg=0 EnemyTank=0 EnemyHelicopter=0"),
                  1);
        // The numbers add up: one hostage and four enemies make 5, and the four are one VIP, one
        // boss and two rifles. Adding or removing a battle path in the sample level means changing
        // this line too.
        EXPECT_EQ(CountLog("得到战斗路径条数信息：AllExcludePlayer=5 Hostage=1 Enemy=4 EnemyVip=1 EnemyBoss=1 EnemyRifle=2 "
                           "EnemySnipe=0 EnemyGrenade=0 EnemyRpg=0 EnemyTank=0 EnemyHelicopter=0"),
                  1);
        battle::RolePlayer* player = UI()->GetRolePlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->HpDamage()->IsDead());
        // Compared exactly, so the player must be put on the first point itself and must not have
        // moved by the time of the check.
        EXPECT_EQ(player->GetTransform()->GetPosition(),
                  Path("PlayerBattlePaths/PlayerPath")->NavPointAt(0)->GetTransform()->GetPosition());
        EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
    }
};

TEST_F(SampleChapter, TheFirstLevelsChapterIsInTheBuildList) {
    const std::string chapter = ChapterOf("81101");
    // This test enters no scene, so it loads the build list itself before reading it.
    ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
    const auto& build = Eng().GetScenes().BuildList();
    EXPECT_NE(std::find(build.begin(), build.end(), chapter), build.end());
}

TEST_F(SampleChapter, RunsOpenedDirectly) {
    EnterScene("Chapter1", 4);
    // Nothing has loaded the archive before the scene, so the loader must do it; the menu tests
    // expect the opposite.
    EXPECT_TRUE(UI()->GetLevelLoader()->LoadArchiveFirst());
    ExpectLevelRuns();
}

TEST_F(SampleChapter, RunsFromTheMenu) {
    // The call must stay ahead of EnterScene: it supplies the name and also loads the archive, on
    // which the false below depends.
    const std::string chapter = ChapterOf("81101");
    EnterScene(chapter, 4);
    EXPECT_FALSE(UI()->GetLevelLoader()->LoadArchiveFirst());
    ExpectLevelRuns();
}

TEST_F(SampleChapter, FromTheMenuTheChapterDropsItsCopyOfThePersistentRootsAndReturns) {
    // The boot needs frames to pass, so it gets a callback that steps the fixture by one frame at
    // a time.
    ASSERT_TRUE(testsupport::BootToEntryScene(Eng(), [this] { Step(1); }));
    ASSERT_TRUE(Eng().GetScenes().LoadScene("Chapter1"));
    // The active scene is checked only after some frames, both here and after the exit below.
    Step(3);
    ASSERT_EQ(Eng().GetScenes().ActiveSceneName(), "Chapter1");
    EXPECT_EQ(CountLog("跳过二次实例化！GlobalComponent"), 1);
    // The entry scene has already made the GameEntry, and the chapter brings its own copy of the
    // persistent roots. Exactly one may remain, now and again after the return, when the entry
    // scene is loaded a second time.
    EXPECT_EQ(Eng().GetWorld().FindAll<core::GameEntry>().size(), 1u);
    EXPECT_FALSE(UI()->GetLevelLoader()->LoadArchiveFirst());
    ExpectLevelRuns();

    UI()->BattleExit(battle_ui::LevelState::Exit);
    Step(3);
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
    EXPECT_EQ(Eng().GetWorld().FindAll<core::GameEntry>().size(), 1u);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

TEST_F(SampleChapter, ThePatrolAlarmPointStaysOutOfTheChain) {
    EnterScene("Chapter1", 2);
    auto* patrol = Path<battle::PatrolPathEnemy>("EnemyPatrolPaths/PatrolPath1");
    // The alarm point belongs to the patrol path but not to its walk, so it must not be reported
    // as a second start or a second end.
    EXPECT_EQ(CountLog("检索到多个起始点错误！"), 0);
    EXPECT_EQ(CountLog("检索到多个终点错误！"), 0);
    ASSERT_NE(patrol->GetAlarmDest(), nullptr);
    EXPECT_EQ(patrol->GetAlarmDest()->GetGameObject()->GetName(), "AlarmPoint");
    EXPECT_EQ(patrol->NavPointCount(), 3);
    // The count of three does not tell which points were taken, so each one is compared with the
    // alarm point by identity.
    for (const auto& p : patrol->NavPoints()) EXPECT_NE(p.Get(), patrol->GetAlarmDest());
}

TEST_F(SampleChapter, TheLevelCarriesItsBatchStaysSpeedAndCloseUp) {
    EnterScene("Chapter1", 2);
    auto* first = Path<battle::BattlePathEnemy>("EnemyBattlePaths/BattlePath1");
    ASSERT_NE(first->navBatch, nullptr);
    std::vector<int> limits;
    for (const auto& p : first->navBatch->navPaths) limits.push_back(p->maxBirthCount);
    // The order counts as well as the values: the limits are collected in the order in which the
    // batch lists its paths.
    EXPECT_EQ(limits, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(Path("EnemyBattlePaths/BattlePath2")->NavPointAt(1)->enableNavSpeed);
    battle::NavPointBase* closeUp = Path("EnemyBattlePaths/BattlePath3")->NavPointAt(2);
    EXPECT_TRUE(closeUp->enableEnemyCamera);
    EXPECT_NE(closeUp->navPoseCamera.cameraTransform.Get(), nullptr);
    EXPECT_GT(first->NavPointAt(0)->stayTime, 0.0f);
    // Mercenary paths are counted apart from the five in the battle log line, which one hostage
    // and four enemies already fill.
    EXPECT_EQ(Paths().GetBattlePathCount(EntityType::Merc), 3);
}

TEST_F(SampleChapter, ATestRoleBornOnASamplePathWalksAllItsPoints) {
    // Has to come before EnterScene, so that the level finds the test roles when its paths look
    // for them.
    WriteRoles();  // the rifleman of the first battle path is now a walking test role
    EnterScene("Chapter1", 2);
    auto* path = Path("EnemyBattlePaths/BattlePath1");
    // Calls the birth directly, so the test does not depend on the entry time of the path or on
    // the alarm.
    path->RoleBirth();
    auto* role = dynamic_cast<testsupport::TestRole*>(path->PathRole());
    ASSERT_NE(role, nullptr);
    // 120 frames of 0.25 s are 30 s, which must cover the walk and the stay at the first point.
    Step(120);
    // Equality with the whole list means each point is reached once and in order, with none
    // skipped or reported twice.
    EXPECT_EQ(role->reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(role->GetTransform()->GetPosition(), path->NavPointAt(2)->GetTransform()->GetPosition());
}

TEST_F(SampleChapter, EveryRoleTheTablesNameHasItsTemplate) {
    LoadArchive();
    core::GameHelper& helper = core::GameHelper::Instance();
    // Enemies and hostages carry their animator on "Fbx_Char_Tr01", the player and mercenaries on "Fbx_Char".
    std::vector<std::pair<std::string, const char*>> prefabs;
    // Each prefab is paired with the child that must hold its animator. Duplicates are kept, so a
    // prefab shared by two ids is built and checked twice.
    for (const auto& [id, skin] : helper.EnemySkinDataDic) prefabs.emplace_back(skin->Prefab, "Fbx_Char_Tr01");
    for (const auto& [id, skin] : helper.PlayerSkinDataDic) prefabs.emplace_back(skin->Prefab, "Fbx_Char");
    for (const auto& [id, merc] : helper.MercDic) prefabs.emplace_back(merc->Prefab, "Fbx_Char");
    for (const auto& [prefab, body] : prefabs) {
        const engine::Template* t = Eng().GetResources().Load<engine::Template>("Roles/" + prefab);
        // ASSERT is used where the next lines dereference the result, EXPECT for the components,
        // so that one run lists everything a prefab lacks.
        ASSERT_NE(t, nullptr) << prefab;
        engine::GameObject* role = engine::Instantiate(*t);
        ASSERT_NE(role, nullptr) << prefab;
        EXPECT_NE(role->GetComponent<battle::RoleBase>(), nullptr) << prefab;
        EXPECT_NE(role->GetComponent<battle::HpDamage>(), nullptr) << prefab;
        EXPECT_NE(role->GetComponent<battle::RoleNavBase>(), nullptr) << prefab;
        EXPECT_NE(role->GetComponent<engine::NavAgent>(), nullptr) << prefab;
        ASSERT_NE(role->FindChild(body), nullptr) << prefab;
        EXPECT_NE(role->FindChild(body)->GetComponent<engine::Animator>(), nullptr) << prefab;
    }
    for (const char* controller : {"AnimController/1/AnimController_Male", "AnimController/1/AnimController_Female"})
        EXPECT_NE(Eng().GetResources().Load<engine::ControllerAsset>(controller), nullptr) << controller;
    // Covers all loads and instantiations above: a template that builds but logs an error still
    // fails the test.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

}  // namespace
