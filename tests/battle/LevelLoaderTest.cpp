// The level loader: both ways into a chapter scene, the four counters carried to the next
// level object, and the dungeon's round change: reset of the same level, swap in the same
// chapter, change of chapter, the last round, the best round, and a second pass meanwhile.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/RoundController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonData.h"
#include "src/data/DungeonKey.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle_ui::GameState;
using namespace testsupport::battlejson;
using nlohmann::json;

// Drives the loader through real scenes built from a few written files, then judges it by its log
// lines, its current controllers and the counters on the pass controller. Prepare writes the
// files, EnterDungeon adds a round table and enters the first round, and the tests then call the
// loader and step frames until the change is done. A round change takes effect only after its
// warning, so the number of steps decides which stage a test sees. The levels written share this
// one small content and are told apart by their ids.
json SimpleLevel() { return Level({}, {}, {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {}); }

class Loading : public testsupport::BattleFixture {
protected:
    // Writes files and leaves the archive unloaded, so that a test can still choose to enter a
    // scene with no archive. Call it before LoadArchive or EnterScene.
    void Prepare() {
        WriteRoles();
        for (const char* scene : {"Chapter1", "Chapter_Dungeon"}) WriteBattleScene(scene);
        for (const char* id : {"81101", "85101", "85102"}) WriteLevel(std::string("Level_") + id, SimpleLevel());
    }
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    battle::LevelLoader& Loader() { return *UI()->GetLevelLoader(); }
    // Looked up anew at each call: a swap or a scene change replaces the controller, and a kept
    // reference would read the old one.
    battle::PassController& Pass() { return *Loader().CurPassController(); }
    // Four different values, so a counter copied into the wrong field shows up.
    void SetCounters() {
        Pass().KillCount = 7;
        Pass().HeadKillCount = 3;
        Pass().ComboKillCount = 4;
        Pass().SpecialKillCount = 2;
    }
    void ExpectCounters(int kills, int heads, int combo, int special) {
        EXPECT_EQ(Pass().KillCount, kills);
        EXPECT_EQ(Pass().HeadKillCount, heads);
        EXPECT_EQ(Pass().ComboKillCount, combo);
        EXPECT_EQ(Pass().SpecialKillCount, special);
    }
    // A dungeon "89101" whose rounds play these levels, entered at round 1.
    void EnterDungeon(std::vector<const char*> rounds) {
        json table = json::array();
        // Rounds count from 1: {"85101", "85102"} gives round 1 level 85101 and round 2 level
        // 85102.
        for (std::size_t i = 0; i < rounds.size(); ++i)
            table.push_back({{"ID", "89101"}, {"Round", static_cast<int>(i) + 1}, {"LevelID", rounds[i]}});
        WriteJson("Datas/bin_dungeon.json", table);
        Prepare();
        LoadArchive();
        data::DungeonKey key;
        key.ID = "89101";
        key.Round = 1;
        Helper().SelectDungeon(key);
        ASSERT_NE(Helper().PlayerArchive->GetDungeonDataArchive(), nullptr);
        // The scene comes from the current level, so the dungeon must be selected first.
        EnterScene(Helper().GetCurrentLevelData()->ChapterPrefab);
    }
    bool RoundWarningShown() { return engine::GameObject::Find("BattleUI/Control/RoundWarning") != nullptr; }
};

TEST_F(Loading, FromTheMenuTheCurrentLevelIsLoadedAndWired) {
    Prepare();
    LoadArchive();
    EnterScene("Chapter1");
    // False because the test has loaded the archive itself; entering the scene without one gives
    // true.
    EXPECT_FALSE(Loader().LoadArchiveFirst());
    EXPECT_EQ(CountLog("加载关卡配置!+ ID=81101 Mode=1 Chapter=1 ChapterPrefab=Chapter1 Level=1 LevelPrefab=Level_81101"), 1);
    EXPECT_EQ(CountLog("加载关卡配置!-"), 1);
    ASSERT_NE(Loader().LevelObject(), nullptr);
    EXPECT_EQ(Loader().CurRoundController()->levelData->ID, "81101");
    EXPECT_NE(Loader().CurPathController(), nullptr);
    EXPECT_NE(Pass().GetCondPass(), nullptr);
    EXPECT_EQ(Pass().GetCondStars().size(), 2u);
    EXPECT_NE(Loader().CurRolePlayer(), nullptr);
}

TEST_F(Loading, OpenedDirectlyTheArchiveIsLoadedFirstAndTheLevelChosenByTheScene) {
    Prepare();
    EnterScene("Chapter_Dungeon");
    EXPECT_TRUE(Loader().LoadArchiveFirst());
    EXPECT_TRUE(Helper().IsArchiveLoaded);
    EXPECT_TRUE(Helper().LevelTypeIsDungeon());
    EXPECT_EQ(Loader().CurRoundController()->levelData->ID, "85101");
    EXPECT_NE(Loader().CurRolePlayer(), nullptr);
}

TEST_F(Loading, ALevelObjectSwapCarriesTheFourCountersOnly) {
    Prepare();
    LoadArchive();
    EnterScene("Chapter1");
    SetCounters();
    int loaded = 0;
    // Added after the scene's own first load, so only the swap below is counted.
    Loader().OnLevelLoaded.Add([&] { ++loaded; });
    // A handle can still be asked about its object after the destruction, which a raw pointer
    // could not.
    engine::Handle<engine::GameObject> old = Loader().LevelObject();
    battle::RoundController* oldRound = Loader().CurRoundController();
    // Time must have run on the old round, or the zero checked after the swap would prove nothing.
    EXPECT_GT(oldRound->RoundElapsed, 0.0f);

    Loader().LoadLevelConfig(Helper().GetLevelDataById("85102"));

    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(old.PendingDestroy());
    EXPECT_EQ(CountLog("清空回合中数据+"), 1);
    EXPECT_EQ(CountLog("清空路径中数据+"), 1);
    EXPECT_EQ(Loader().CurRoundController()->levelData->ID, "85102");
    EXPECT_EQ(Loader().CurRoundController()->RoundElapsed, 0.0f);
    ExpectCounters(7, 3, 4, 2);
    // Destruction is deferred: the old object is only pending until a frame has passed.
    Step(1);
    EXPECT_FALSE(old.Alive());
}

TEST_F(Loading, TheSameLevelForTheNextRoundIsResetInPlaceKeepingEveryCounter) {
    EnterDungeon({"85101", "85101", "85102"});
    SetCounters();
    engine::GameObject* level = Loader().LevelObject();

    Loader().DungeonNextLevel();
    EXPECT_EQ(CountLog("回合1/85101挑战成功! 继续挑战下一回合2/85101!"), 1);
    EXPECT_TRUE(RoundWarningShown());
    // The round number moves on at once, while the level itself waits for the warning to end.
    EXPECT_EQ(Helper().GetCurrentDungeonData()->dataKey.Round, 2);
    Step(9);  // the warning lasts 2 s

    EXPECT_FALSE(RoundWarningShown());
    EXPECT_EQ(CountLog("使用既有场景，重置当前关卡配置+"), 1);
    EXPECT_EQ(CountLog("重置路径数据+"), 1);
    EXPECT_EQ(CountLog("重置回合控制数据+"), 1);
    EXPECT_EQ(Loader().LevelObject(), level);
    ExpectCounters(7, 3, 4, 2);
    // Not exactly zero, since frames may run between the reset and the end of the steps.
    EXPECT_LT(Loader().CurRoundController()->RoundElapsed, 1.0f);
}

TEST_F(Loading, AnotherLevelOfTheSameChapterIsSwappedIn) {
    EnterDungeon({"85101", "85102"});
    SetCounters();
    engine::GameObject* level = Loader().LevelObject();
    Loader().DungeonNextLevel();
    Step(9);
    EXPECT_EQ(CountLog("使用既有场景，加载新的关卡配置+"), 1);
    // The old pointer is only compared, never followed, as its object has been replaced.
    EXPECT_NE(Loader().LevelObject(), level);
    EXPECT_EQ(Loader().CurRoundController()->levelData->ID, "85102");
    ExpectCounters(7, 3, 4, 2);
}

TEST_F(Loading, ARoundInAnotherChapterLoadsItsSceneAndLosesTheCounters) {
    EnterDungeon({"85101", "81101"});
    SetCounters();
    Loader().DungeonNextLevel();
    Step(9);
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Chapter1");
    // The new scene needs these frames before its interface and level are looked up.
    Step(2);
    ASSERT_NE(UI(), nullptr);
    EXPECT_EQ(Loader().CurRoundController()->levelData->ID, "81101");
    // Counters pass from one level object to the next within a scene; a scene load starts them at
    // zero.
    ExpectCounters(0, 0, 0, 0);
}

TEST_F(Loading, ARoundInAnotherChapterShowsTheLoadingCoverFirst) {
    EnterDungeon({"85101", "81101"});
    Loader().DungeonNextLevel();
    GameState seen = GameState::Identity;
    UI()->OnGameChanged.Add([&](GameState s) { seen = s; });
    // One step fewer than the test above, which finds the new scene active after nine: here the
    // old interface and its cover still stand.
    Step(8);
    EXPECT_EQ(seen, GameState::Loading);
    EXPECT_NE(engine::GameObject::Find("BattleUI/Loading"), nullptr);
}

TEST_F(Loading, TheLastRoundEndsTheDungeonWithoutAWarningOrALoad) {
    EnterDungeon({"85101"});
    Loader().DungeonNextLevel();
    EXPECT_EQ(CountLog("回合1挑战成功! 已经是最后一回合!"), 1);
    EXPECT_TRUE(core::GameHelper::IsDungeonLastRoundCleared);
    EXPECT_FALSE(RoundWarningShown());
    Step(9);
    // The single load is the one made on entering; the nine steps would have been enough for
    // another round to load.
    EXPECT_EQ(CountLogContaining("加载关卡配置!+"), 1);
}

TEST_F(Loading, TheBestRoundNeverFalls) {
    EnterDungeon({"85101", "85101", "85101"});
    archive::DungeonDataArchive& dungeon = *Helper().PlayerArchive->GetDungeonDataArchive();
    // Above any round reached here: passing round 1 gives last round 2, and the best stays 5.
    dungeon.BestRound = 5;
    Loader().DungeonNextLevel();
    EXPECT_EQ(dungeon.LastRound, 2);
    EXPECT_EQ(dungeon.BestRound, 5);

    // The first change must finish, or the next pass would be ignored.
    Step(9);
    // Now below the round reached, so the best rises from 1 to 3.
    dungeon.BestRound = 1;
    Loader().DungeonNextLevel();
    EXPECT_EQ(dungeon.LastRound, 3);
    EXPECT_EQ(dungeon.BestRound, 3);
}

TEST_F(Loading, ASecondPassDuringTheRoundWarningSkipsNoRound) {
    // A third round exists, so a second pass wrongly accepted would show as round 3 instead of 2.
    EnterDungeon({"85101", "85101", "85101"});
    Loader().DungeonNextLevel();
    Loader().DungeonNextLevel();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "回合切换尚未完成，忽略本次过关！"));
    EXPECT_EQ(Helper().GetCurrentDungeonData()->dataKey.Round, 2);
    Step(9);
    EXPECT_EQ(CountLog("使用既有场景，重置当前关卡配置+"), 1);
}

}  // namespace
