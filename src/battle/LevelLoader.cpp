/*
 * Builds the level object for the current level and moves a dungeon from one round to the next.
 * Start loads the first level through LoadLevelConfig, which replaces the level object, refills
 * the controller handles and raises OnLevelLoaded. DungeonNextLevel selects the next round and
 * shows its warning; when that ends, OnRoundWarningDone resets the level, swaps it or loads
 * another chapter scene. The two level IDs and roundChangePending_ carry the state across that
 * wait. Levels that cannot be loaded end in AbandonBattle.
 */
#include "src/battle/LevelLoader.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/GameState.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/core/TriggerTimer.h"
#include "src/data/DungeonData.h"
#include "src/data/LevelData.h"
#include "src/platform/AnalyseUtil.h"

namespace battle {

LS_REGISTER_COMPONENT(LevelLoader, "battle.LevelLoader") {}

RoundController* LevelLoader::CurRoundController() const { return roundController.Get(); }
PathController* LevelLoader::CurPathController() const { return pathController.Get(); }
PassController* LevelLoader::CurPassController() const { return passController.Get(); }
engine::GameObject* LevelLoader::LevelObject() const { return levelObject.Get(); }
RolePlayer* LevelLoader::CurRolePlayer() const { return rolePlayer.Get(); }
void LevelLoader::SetCurRolePlayer(RolePlayer* player) { rolePlayer = player; }

namespace {

// The leaving sequence runs only once the battle interface has started, a frame later.
engine::Routine ExitNextFrame() {
    co_await engine::wait::NextFrame();
    // Looked up after the wait, as the interface may not exist before it.
    if (auto* ui = battle_ui::BattleUIController::CurBattleUIController()) ui->BattleExit(battle_ui::LevelState::Exit);
}

core::TriggerTimer* RoundWarningTimer() {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    const battle_ui::PanelBattleControl* panel = ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
    // Null when any link from the interface to the timer is missing; DungeonNextLevel then goes on
    // without a warning.
    return panel != nullptr ? panel->roundWarningTimer.Get() : nullptr;
}

}  // namespace

// Noted before Start, because LoadLevelConfig loads the archive itself when it was missing and
// then picks the level by the active scene's name instead of the current selection.
void LevelLoader::Awake() { loadArchiveFirst = !core::GameHelper::Instance().IsArchiveLoaded; }

void LevelLoader::Start() { LoadLevelConfig(); }

void LevelLoader::LoadLevelConfig() {
    core::GameHelper& helper = core::GameHelper::Instance();
    if (!loadArchiveFirst) {
        LoadLevelConfig(helper.GetCurrentLevelData());
        return;
    }
    helper.LoadGameArchive();
    LoadLevelConfig(helper.GetLevelDataBySceneName(engine::Engine::Current()->GetScenes().ActiveSceneName()));
}

void LevelLoader::LoadLevelConfig(const std::shared_ptr<data::LevelData>& levelData) {
    if (levelData == nullptr) {
        engine::Log::Error("加载关卡配置失败，未检索到关卡数据！");
        AbandonBattle();
        return;
    }
    const data::LevelData& level = *levelData;
    engine::Log::Info(engine::Format("加载关卡配置!+ ID={0} Mode={1} Chapter={2} ChapterPrefab={3} Level={4} LevelPrefab={5}",
                                     level.ID, level.Mode, level.Chapter, level.ChapterPrefab, level.Level,
                                     level.LevelPrefab));

    // The kill counts live in the level's PassController, which is destroyed with the old level.
    // They are carried over here: 7 kills before the swap are 7 after it, and a first load starts
    // from 0.
    int headKills = 0, kills = 0, comboKills = 0, specialKills = 0;
    if (engine::GameObject* old = levelObject.Get()) {
        if (const PassController* pass = passController.Get()) {
            headKills = pass->HeadKillCount;
            kills = pass->KillCount;
            comboKills = pass->ComboKillCount;
            specialKills = pass->SpecialKillCount;
        }
        // The controllers are cleaned while their level object still exists.
        if (RoundController* round = roundController.Get()) round->Clean();
        if (PathController* paths = pathController.Get()) paths->Clean();
        old->GetWorld()->Destroy(old);
    }
    // Emptied before loading, so after a failure the accessors return null and not parts of the
    // old level.
    levelObject.Reset();
    roundController.Reset();
    pathController.Reset();
    passController.Reset();

    const std::string name = "Levels/" + level.LevelPrefab;
    const engine::Template* prefab = engine::Engine::Current()->GetResources().Load<engine::Template>(name);
    if (prefab == nullptr) {
        engine::Log::Error(engine::Format("关卡对象加载失败！ID={0} {1}", level.ID, name));
        AbandonBattle();
        return;
    }
    engine::GameObject* object = engine::Instantiate(*prefab, engine::Vec3::Zero(), engine::Quat::Identity());
    auto* round = object != nullptr ? object->GetComponent<RoundController>() : nullptr;
    auto* paths = object != nullptr ? object->GetComponent<PathController>() : nullptr;
    auto* pass = object != nullptr ? object->GetComponent<PassController>() : nullptr;
    // All three controllers are required. An incomplete object is destroyed at once, as no handle
    // refers to it yet.
    if (round == nullptr || paths == nullptr || pass == nullptr) {
        engine::Log::Error(engine::Format("关卡对象缺少关卡控制组件！ID={0} {1}", level.ID, name));
        if (object != nullptr) object->GetWorld()->Destroy(object);
        AbandonBattle();
        return;
    }
    levelObject = object;
    roundController = round;
    pathController = paths;
    passController = pass;
    round->levelData = levelData;
    pass->ParseLevelData(level);
    // Written after ParseLevelData, so the carried counts stand whatever that call sets.
    pass->HeadKillCount = headKills;
    pass->KillCount = kills;
    pass->ComboKillCount = comboKills;
    pass->SpecialKillCount = specialKills;
    // Raised last, when listeners can already reach the new controllers and their data.
    OnLevelLoaded.Raise();
    engine::Log::Info("加载关卡配置!-");
}

void LevelLoader::AbandonBattle() { StartRoutine(ExitNextFrame()); }

void LevelLoader::DungeonNextLevel() {
    // A second clear during the warning would skip a round and subscribe the handler twice.
    if (roundChangePending_) {
        engine::Log::Warning("回合切换尚未完成，忽略本次过关！");
        return;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    const std::shared_ptr<data::DungeonData> current = helper.GetCurrentDungeonData();
    if (current == nullptr) return;  // the lookup has logged it
    data::DungeonKey key;
    key.ID = current->dataKey.ID;
    // Rounds follow each other under the same ID: after round 4 comes round 5 of that dungeon. A
    // missing row means the last round is cleared.
    key.Round = current->dataKey.Round + 1;
    const std::shared_ptr<data::DungeonData> next = helper.GetGungeonData(key, core::OnMiss::Log);
    if (next == nullptr) {
        engine::Log::Info(engine::Format("回合{0}挑战成功! 已经是最后一回合!", current->dataKey.Round));
        core::GameHelper::IsDungeonLastRoundCleared = true;
        return;
    }
    engine::Log::Info(engine::Format("回合{0}/{1}挑战成功! 继续挑战下一回合{2}/{3}!", current->dataKey.Round, current->LevelID,
                                     next->dataKey.Round, next->LevelID));

    int lastRound = next->dataKey.Round;
    if (helper.PlayerArchive != nullptr)
        if (const auto dungeon = helper.PlayerArchive->GetDungeonDataArchive()) {
            dungeon->LastRound = next->dataKey.Round;
            // The best round only rises: with a best of 6, entering round 5 leaves it at 6, and
            // entering round 7 makes it 7.
            if (dungeon->BestRound < dungeon->LastRound) dungeon->BestRound = dungeon->LastRound;
            lastRound = dungeon->LastRound;
        }
    // Kept in members because the handler runs after the selection has moved on and could no
    // longer ask for the old level.
    prevLevelID_ = current->LevelID;
    nextLevelID_ = next->LevelID;
    const data::DungeonKey nextKey = next->dataKey;
    helper.SelectDungeon(nextKey);

    // Set before the direct call below, since the handler clears it; set afterwards it would stay
    // on and block every later round.
    roundChangePending_ = true;
    core::TriggerTimer* timer = RoundWarningTimer();
    if (timer == nullptr) {
        // Without the warning there is nothing to wait for.
        OnRoundWarningDone(nullptr, nullptr);
        return;
    }
    // Subscribed before the warning is shown. The interface and panel used next are present, as
    // the timer was found through them.
    timer->OnTriggerDone.Add(this, &LevelLoader::OnRoundWarningDone);
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    battle_ui::PanelBattleControl* panel = ui->panelBattleControl.Get();
    panel->ShowRoundWarning(lastRound);
    panel->ChangeRound();
}

void LevelLoader::OnRoundWarningDone(engine::GameObject*, engine::GameObject*) {
    // Each round change adds the handler again, so it is removed on every run; otherwise one
    // warning would trigger it several times.
    if (core::TriggerTimer* timer = RoundWarningTimer()) timer->OnTriggerDone.Remove(this, &LevelLoader::OnRoundWarningDone);
    roundChangePending_ = false;
    core::GameHelper& helper = core::GameHelper::Instance();

    // The same level in the next round keeps its object: the controllers are reset in place, with
    // no level reports and no OnLevelLoaded.
    if (prevLevelID_ == nextLevelID_) {
        engine::Log::Info("使用既有场景，重置当前关卡配置+");
        if (PassController* pass = passController.Get()) pass->Reset();
        if (RoundController* round = roundController.Get()) round->Reset();
        if (PathController* paths = pathController.Get()) paths->Reset();
        engine::Log::Info("使用既有场景，重置当前关卡配置-");
        return;
    }

    // The selection was already moved by DungeonNextLevel, so this is the new level, and the old
    // one is looked up by its saved ID.
    const std::shared_ptr<data::LevelData> current = helper.GetCurrentLevelData();
    platform::AnalyseUtil::LevelComplete(prevLevelID_);
    platform::AnalyseUtil::LevelBegin(current != nullptr ? current->ID : nextLevelID_);
    const std::shared_ptr<data::LevelData> previous = helper.GetLevelDataById(prevLevelID_);
    if (current == nullptr) {
        LoadLevelConfig(current);  // logs and leaves the battle
        return;
    }
    // The chapter names the scene. Levels of one chapter share it and need only a new level
    // object; an unknown previous level counts as a change of chapter.
    if (previous == nullptr || previous->ChapterPrefab != current->ChapterPrefab) {
        if (auto* ui = battle_ui::BattleUIController::CurBattleUIController()) ui->ShowLoadingPanel();
        const auto load = engine::Engine::Current()->GetScenes().LoadSceneAsync(current->ChapterPrefab);
        // A load that is not Ok right after the request leaves the battle, so the player is not
        // left on the loading panel.
        if (!load->Ok()) {
            engine::Log::Error("章节场景加载失败！" + current->ChapterPrefab);
            AbandonBattle();
        }
        return;
    }
    engine::Log::Info("使用既有场景，加载新的关卡配置+");
    // Same scene, different level: the level object is replaced and the kill counts go along.
    LoadLevelConfig(current);
    engine::Log::Info("使用既有场景，加载新的关卡配置-");
}

}  // namespace battle
