/*
 * Each public state method first asks SetState for the change and raises OnGameChanged only when
 * it is granted. OnGameStateChanged, added to that event in Start, then does the common work:
 * sound, time scale, panels and, for Exit, the way out through LeaveBattle. Camera work for a
 * decisive kill or an enemy close-up follows the raise, inside the method that asked for the
 * state. Data the handler needs, such as the fail reason or levelState_, is therefore stored
 * before the raise.
 */
#include "src/battle_ui/BattleUIController.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleDungeonOver.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/battle_ui/PanelBattleHp.h"
#include "src/battle_ui/PanelBattleLevelUp.h"
#include "src/battle_ui/PanelBattleLoading.h"
#include "src/battle_ui/PanelBattlePause.h"
#include "src/battle_ui/PanelBattleRevive.h"
#include "src/battle_ui/PanelBattleUnchartedOver.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/PropData.h"
#include "src/data/LevelData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/ExitDialog.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/AdComponent.h"
#include "src/platform/RewardedVideoAdEventArgs.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(BattleUIController, "battle_ui.BattleUIController") {
    t.Field("confirmDialog", &BattleUIController::confirmDialog);
    t.Field("reviveDialog", &BattleUIController::reviveDialog);
}

// Shared by every caller of CurBattleUIController and filled on demand; it is a handle, so it does
// not own the controller.
engine::Handle<BattleUIController> BattleUIController::m_BattleUIController;

namespace {

constexpr const char* kEntryScene = "Scene_Entry";
constexpr const char* kHotDiamondId = data::PropData::PropIDHotDiamond;
constexpr int kHotDiamondAmount = 10;

void SetRootActive(const engine::Handle<engine::GameObject>& root, bool active) {
    if (engine::GameObject* o = root.Get()) o->SetActive(active);
}

// Stores the lookup result even when it is empty and only logs the miss, so Awake carries on with
// the remaining panels and later code has to test the handle.
template <class Panel>
void Find(const BattleUIController& self, engine::Handle<Panel>& slot, const char* missing) {
    slot = self.GetComponent<Panel>();
    if (!slot.Alive()) engine::Log::Error(missing);
}

void ShowNativeAd() {
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->ShowNativeAd();
}

void HidePathBattleEnemys() {
    if (battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance())
        pools->GetTempGoRoot(battle::BattlePoolManager::kPathBattleEnemys)->SetActive(false);
}

}  // namespace

BattleUIController* BattleUIController::CurBattleUIController() {
    // The search runs only when the cached handle is not usable and an engine exists, so a call
    // made without an engine never reaches World::Current.
    if (!m_BattleUIController.Usable() && engine::Engine::Current() != nullptr)
        m_BattleUIController = engine::World::Current().FindFirst<BattleUIController>();
    return m_BattleUIController.Get();
}

// --- lifecycle ---

void BattleUIController::Awake() {
    Find(*this, panelBattleControl, "Missing panelBattleControl!");
    Find(*this, panelBattleHp, "Missing panelBattleHp!");
    Find(*this, panelBattleFail, "Missing panelBattleFail!");
    Find(*this, panelBattleWin, "Missing panelBattleWin!");
    Find(*this, panelBattleDungeonOver, "Missing panelBattleDungeonOver!");
    Find(*this, panelBattleUnchartedOver, "Missing panelBattleUnchartedOver!");
    Find(*this, panelBattlePause, "Missing panelBattlePause!");
    Find(*this, panelBattleRevive, "Missing panelBattleRevive!");
    Find(*this, panelBattleLoading, "Missing panelBattleLoading!");
    Find(*this, panelBattleLevelUp, "Missing panelBattleLevelUp!");
    // Not reported when missing, unlike the panels: GetLevelLoader repeats the lookup whenever
    // this handle is empty.
    levelLoader = GetComponent<battle::LevelLoader>();
}

void BattleUIController::Start() {
    if (core::EventComponent* events = core::GameEntry::Event()) {
        events->Subscribe(platform::RewardedVideoAdEventArgs::EventId(), {this, &BattleUIController::OnHotDiamondAddEvent});
        // Remembers that the event component was there, so OnDestroy unsubscribes only what was
        // really subscribed. Both calls must name the same id, object and method.
        subscribedAdEvent_ = true;
    }
    engine::Application::SetTargetFrameRate(core::GameHelper::BattleFrameRate);
    // State changes made before this point are stored by SetState but do not reach the handler
    // below, so they switch no panel and leave the time scale alone.
    OnGameChanged.Add(this, &BattleUIController::OnGameStateChanged);
}

void BattleUIController::OnDestroy() {
    // A battle left from its pause must not leave the front end's music waiting.
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->SetWorldPaused(false);
    if (!subscribedAdEvent_) return;
    if (core::EventComponent* events = core::GameEntry::Event())
        events->Unsubscribe(platform::RewardedVideoAdEventArgs::EventId(), {this, &BattleUIController::OnHotDiamondAddEvent});
}

// --- accessors ---

battle::LevelLoader* BattleUIController::GetLevelLoader() const {
    // The fallback serves calls that come before Awake has filled the handle. Its result is not
    // cached, since this method is const.
    if (battle::LevelLoader* loader = levelLoader.Get()) return loader;
    return GetComponent<battle::LevelLoader>();
}

battle::RoundController* BattleUIController::GetRoundController() const {
    const battle::LevelLoader* loader = GetLevelLoader();
    return loader != nullptr ? loader->CurRoundController() : nullptr;
}

battle::PathController* BattleUIController::GetPathController() const {
    const battle::LevelLoader* loader = GetLevelLoader();
    return loader != nullptr ? loader->CurPathController() : nullptr;
}

battle::PassController* BattleUIController::GetPassController() const {
    const battle::LevelLoader* loader = GetLevelLoader();
    return loader != nullptr ? loader->CurPassController() : nullptr;
}

battle::RolePlayer* BattleUIController::GetRolePlayer() const {
    const battle::LevelLoader* loader = GetLevelLoader();
    return loader != nullptr ? loader->CurRolePlayer() : nullptr;
}

// Entries whose handle no longer resolves are left out, so the list can be shorter than the
// loader's. The pointers own nothing; fetch the list anew rather than keeping it.
std::vector<battle::RoleMerc*> BattleUIController::GetRoleMercs() const {
    std::vector<battle::RoleMerc*> mercs;
    if (const battle::LevelLoader* loader = GetLevelLoader())
        for (const auto& merc : loader->CurRoleMercs())
            if (battle::RoleMerc* m = merc.Get()) mercs.push_back(m);
    return mercs;
}

frontend::ConfirmDialog* BattleUIController::GetConfirmDialog() const {
    frontend::ConfirmDialog* dialog = confirmDialog.Get();
    if (dialog != nullptr) dialog->bindsOnePrompt = true;  // shared by the battle's panels
    return dialog;
}

// ResumeGame is a state of its own and does not turn back into Normal, so a battle continued after
// PauseGame has to count as running too.
bool BattleUIController::IsGameRunning() const {
    return m_GameState == GameState::Normal || m_GameState == GameState::ResumeGame;
}

void BattleUIController::ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose,
                                           bool showVideoIcon) {
    // Fetched through GetConfirmDialog rather than the handle, so that bindsOnePrompt is set
    // before the dialog opens.
    frontend::ConfirmDialog* dialog = GetConfirmDialog();
    if (dialog == nullptr) {
        engine::Log::Warning("Missing confirmDialog!");
        return;
    }
    dialog->EnterShow(std::string(), content, showBtnOk, showBtnClose, showVideoIcon);
}

// The scene's dialog has no title line yet; the title shows once it has one.
void BattleUIController::ShowConfirmDialog(const std::string&, const std::string& content) {
    // Both buttons, no video icon.
    ShowConfirmDialog(content, true, true, false);
}

// --- state setters ---

bool BattleUIController::SetState(GameState state) {
    if (state == m_GameState || m_GameState == GameState::Exit) return false;
    // A won or lost battle only leaves; nothing may cancel the result.
    if ((m_GameState == GameState::Win || m_GameState == GameState::Fail) && state != GameState::Exit) return false;
    m_GameState = state;
    return true;
}

void BattleUIController::ShowLoadingPanel() {
    if (SetState(GameState::Loading)) OnGameChanged.Raise(GameState::Loading);
}

// m_GameState starts as Normal, so on a fresh controller this does nothing; another state, such as
// Loading, must come first for the handler to show the control panel.
void BattleUIController::ShowNormalPanel() {
    if (SetState(GameState::Normal)) OnGameChanged.Raise(GameState::Normal);
}

void BattleUIController::ShowPausePanel() {
    if (!SetState(GameState::Pause)) return;
    engine::Log::Info("战斗暂停");
    OnGameChanged.Raise(GameState::Pause);
}

void BattleUIController::PauseGame() {
    if (!SetState(GameState::PauseGame)) return;
    engine::Log::Info("暂停游戏");
    OnGameChanged.Raise(GameState::PauseGame);
}

void BattleUIController::ResumeGame() {
    if (!SetState(GameState::ResumeGame)) return;
    engine::Log::Info("继续游戏");
    OnGameChanged.Raise(GameState::ResumeGame);
}

void BattleUIController::ShowRevivePanel(FailType failType) {
    if (!SetState(GameState::Revive)) return;
    // The reason is kept on the fail panel although the state is Revive, so that ShowFailPanel
    // without an argument can use it if the battle is lost after all.
    if (PanelBattleFail* fail = panelBattleFail.Get()) fail->currentFailType = failType;
    engine::Log::Info(engine::Format("等待复活，失败原因={0}", failType));
    OnGameChanged.Raise(GameState::Revive);
}

void BattleUIController::ShowFailPanel(FailType failType) {
    if (!SetState(GameState::Fail)) return;
    // Set before the raise, because the handler opens the result panel. It also replaces a reason
    // left by an earlier revive offer.
    if (PanelBattleFail* fail = panelBattleFail.Get()) fail->currentFailType = failType;
    engine::Log::Info(engine::Format("战斗失败，失败原因={0}", failType));
    OnGameChanged.Raise(GameState::Fail);
}

void BattleUIController::ShowFailPanel() {
    const PanelBattleFail* fail = panelBattleFail.Get();
    // Without a fail panel there is no stored reason, and Identity stands in for it. The state
    // still changes to Fail.
    ShowFailPanel(fail != nullptr ? fail->currentFailType : FailType::Identity);
}

void BattleUIController::ShowWinPanel() {
    if (!SetState(GameState::Win)) return;
    engine::Log::Info("战斗胜利");
    OnGameChanged.Raise(GameState::Win);
}

void BattleUIController::BattleExit(battle_ui::LevelState levelState) {
    if (!SetState(GameState::Exit)) return;
    // Must precede the raise: the handler's LeaveBattle reads it to decide whether the next level
    // is selected.
    levelState_ = levelState;
    OnGameChanged.Raise(GameState::Exit);
}

// The state changes first, so the panels are hidden before a camera is picked. Bullet time needs
// hit data that permits it and a role whose type is known and not a hostage; anything else falls
// back to the kill camera. A hostage hit by a shot that allows bullet time therefore still gets
// the kill camera.
void BattleUIController::ShowBulletTime(const battle::RoleNavData& data) {
    if (!SetState(GameState::BulletTime)) return;
    engine::Log::Info("切换镜头");
    OnGameChanged.Raise(GameState::BulletTime);

    const std::shared_ptr<battle::WeaponArmPlayerData>& hit = data.WeaponArmPlayerData;
    bool bulletTime = false;
    if (hit != nullptr)
        bulletTime = hit->CanShowBulletTime();
    else
        engine::Log::Warning("最后一击特效未得到伤害信息错误！");

    const battle::RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    // A missing role or skin becomes Identity, which the test below sends to the kill camera.
    const data::RoleType type = skin != nullptr ? skin->RoleType : data::RoleType::Identity;
    battle::CameraManager* cameras = battle::CameraManager::Instance();
    if (cameras == nullptr) {
        engine::Log::Error("Missing cameraManager!");
        return;
    }
    // bulletTime can be true only when hit is set, so hit needs no null check inside this branch.
    if (type != data::RoleType::Identity && type != data::RoleType::Hostage && bulletTime) {
        // The camera gets its data before the switch, so it does not start on those of an earlier
        // kill.
        if (battle::BulletTimeCamera* camera = cameras->bulletTimeCamera.Get()) camera->SetData(data);
        hit->InBulletTime = true;
        cameras->SwitchCamera(battle::SwitchCameraType::BulletTimeCamera);
        return;
    }
    // The position is copied before the switch. Without a role the previous target stays in place.
    if (role != nullptr) cameras->KillCameraTarget = role->GetTransform()->GetPosition();
    // The flag is written on both paths because the hit data is shared: whoever else holds it must
    // see which camera was chosen.
    if (hit != nullptr) hit->InBulletTime = false;
    cameras->SwitchCamera(battle::SwitchCameraType::KillCamera);
}

namespace {

// The tutorial panel of the step being handled, or null when no step is on screen.
frontend::PlayTutorial* TutorialStepOnScreen() {
    // A step can be in progress without a panel to show for it, so callers test the result as
    // well.
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    if (archive == nullptr || !archive->IsTutorialHandling()) return nullptr;
    return frontend::TutorialManager::Instance().CurPlayTutorial();
}

}  // namespace

void BattleUIController::ShowEnemyPose(battle::RoleBase* enemy) {
    // SetState stands last because it changes the state: a null enemy or a battle that is not
    // running must leave everything as it was.
    if (enemy == nullptr || !IsGameRunning() || !SetState(GameState::EnemyPose)) return;
    engine::Log::Info("切换镜头");
    OnGameChanged.Raise(GameState::EnemyPose);

    // Hidden only for the length of the close-up; OnEnemyPoseTimeOut shows the step again.
    if (frontend::PlayTutorial* step = TutorialStepOnScreen()) step->HideTutorial();
    // The cast gives null when the role's skin is not an EnemySkinData. Such an enemy gets the
    // boss warning, with a null skin passed on.
    const auto skin = std::dynamic_pointer_cast<data::EnemySkinData>(enemy->RoleSkinData());
    if (PanelBattleControl* panel = panelBattleControl.Get()) {
        if (skin != nullptr && skin->RoleType == data::RoleType::EnemyVip)
            panel->ShowVipWarning(skin);
        else
            panel->ShowBossWarning(skin);
    }
    battle::CameraManager* cameras = battle::CameraManager::Instance();
    battle::EnemyPoseCamera* camera = cameras != nullptr ? cameras->enemyPoseCamera.Get() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error("Missing enemyPoseCamera!");
        return;
    }
    // Captures a handle instead of this, since the camera may time out after the controller is
    // gone; the callback then does nothing. It is assigned before the switch so that the close-up
    // cannot end without it.
    camera->OnTimeOut = [self = engine::Handle<BattleUIController>(this)] {
        if (BattleUIController* ui = self.Get()) ui->OnEnemyPoseTimeOut();
    };
    const battle::RoleNavBase* nav = enemy->RoleNavBase();
    const battle::NavPointBase* point = nav != nullptr ? nav->CurrentNavPoint() : nullptr;
    // Passes the address of the nav point's own camera data, not a copy, or null when the enemy
    // has no current nav point.
    camera->SetNavPoseCamera(point != nullptr ? &point->navPoseCamera : nullptr);
    cameras->SwitchCamera(battle::SwitchCameraType::EnemyPoseCamera);
}

void BattleUIController::OnEnemyPoseTimeOut() {
    // A late close-up must not cancel whatever followed it: a decisive shot, a revive, a pause or a result.
    if (m_GameState != GameState::EnemyPose) return;
    if (battle::CameraManager* cameras = battle::CameraManager::Instance())
        cameras->SwitchCamera(battle::SwitchCameraType::PlayerCamera);
    if (frontend::PlayTutorial* step = TutorialStepOnScreen()) step->ShowTutorial();
    // Comes last and goes through SetState, which accepts Normal because the state is still
    // EnemyPose here. The handler then sets the time scale to 1 and brings the control panel back.
    ShowNormalPanel();
}

// --- kills and rewards ---

void BattleUIController::KillRole(const battle::RoleNavData& data) {
    if (PanelBattleControl* panel = panelBattleControl.Get()) panel->CheckComboKill(data);
    OnRoleKilled.Raise(data);
}

void BattleUIController::AddHotDiamond() {
    // Each call adds 10, so two successful videos give 20. The source is passed as VideoADReward
    // whoever the caller is.
    core::GameHelper::Instance().AddPropAmount(kHotDiamondId, kHotDiamondAmount, core::ObtainMethodType2::VideoADReward);
}

void BattleUIController::OnHotDiamondAddEvent(engine::Object*, const core::GlobalEventArgs& eventArgs) {
    // The cast gives null for any other event type, and the Args test keeps videos watched for
    // other rewards from granting diamonds here.
    const auto* video = dynamic_cast<const platform::RewardedVideoAdEventArgs*>(&eventArgs);
    if (video != nullptr && video->Args == "AddHotCoin" && video->IsSuccess) AddHotDiamond();
}

// --- the state handler ---

void BattleUIController::HideAllPanel() {
    if (const auto* p = panelBattleControl.Get()) SetRootActive(p->goPanelBattleControl, false);
    if (const auto* p = panelBattlePause.Get()) SetRootActive(p->goPanelBattlePause, false);
    if (const auto* p = panelBattleRevive.Get()) SetRootActive(p->goPanelBattleRevive, false);
    if (const auto* p = panelBattleFail.Get()) SetRootActive(p->goPanelBattleFail, false);
    if (const auto* p = panelBattleWin.Get()) SetRootActive(p->goPanelBattleWin, false);
    if (const auto* p = panelBattleDungeonOver.Get()) SetRootActive(p->goPanelBattleDungeonOver, false);
    if (const auto* p = panelBattleUnchartedOver.Get()) SetRootActive(p->goPanelBattleUnchartedOver, false);
    if (const auto* p = panelBattleLoading.Get()) SetRootActive(p->goPanelBattleLoading, false);
}

void BattleUIController::OnGameStateChanged(GameState state) {
    // Both pauses stop the world's sounds and the battle's music; the pause page is still heard.
    if (engine::AudioManager* audio = engine::AudioManager::Instance())
        audio->SetWorldPaused(state == GameState::Pause || state == GameState::PauseGame);
    // PauseGame and ResumeGame return before HideAllPanel, so they freeze and release the battle
    // with its panels untouched. The pause page belongs to Pause and is closed by a state that
    // gets past this point, such as Normal.
    if (state == GameState::ResumeGame) {
        engine::Time::SetTimeScale(1.0f);
        return;
    }
    if (state == GameState::PauseGame) {
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    // Everything is hidden first, so each case below only turns on its own panel and needs no
    // knowledge of the state before it.
    HideAllPanel();
    switch (state) {
        case GameState::Loading:
            if (const auto* p = panelBattleLoading.Get()) SetRootActive(p->goPanelBattleLoading, true);
            break;
        case GameState::Normal:
            // Undoes the zero time scale that Pause leaves behind.
            engine::Time::SetTimeScale(1.0f);
            if (const auto* p = panelBattleControl.Get()) SetRootActive(p->goPanelBattleControl, true);
            break;
        case GameState::Pause:
            ShowNativeAd();
            engine::Time::SetTimeScale(0.0f);
            if (const auto* p = panelBattlePause.Get()) SetRootActive(p->goPanelBattlePause, true);
            break;
        case GameState::BulletTime:
            // HideAllPanel leaves the damage numbers alone, so they are cleared here. The camera
            // is chosen by ShowBulletTime after the raise.
            if (PanelBattleHp* p = panelBattleHp.Get()) p->HideAllText();
            break;
        // Hiding the panels is all that is needed; ShowEnemyPose adds the warning and the camera
        // afterwards.
        case GameState::EnemyPose:
            break;
        case GameState::Revive:
            if (PanelBattleRevive* p = panelBattleRevive.Get()) {
                // The root is made active before EnterShow, so the panel opens on an active
                // object.
                SetRootActive(p->goPanelBattleRevive, true);
                p->EnterShow();
            }
            break;
        case GameState::Fail:
        case GameState::Win:
            ShowNativeAd();
            HidePathBattleEnemys();
            ShowResultPanel();
            break;
        case GameState::Exit:
            LeaveBattle();
            break;
        default:
            engine::Log::Warning("未知UI状态类型！");
            break;
    }
}

// Dungeon and uncharted levels have one panel for both outcomes. Normal levels have two and choose
// by m_GameState, which SetState has already changed to Win or Fail. A missing win panel shows
// nothing; it does not fall through to the fail panel.
void BattleUIController::ShowResultPanel() {
    switch (core::GameHelper::Instance().LevelType) {
        case core::LevelType::Normal:
            if (m_GameState == GameState::Win) {
                if (PanelBattleWin* p = panelBattleWin.Get()) p->EnterShow();
            } else if (PanelBattleFail* p = panelBattleFail.Get()) {
                p->EnterShow();
            }
            break;
        case core::LevelType::Dungeon:
            if (PanelBattleDungeonOver* p = panelBattleDungeonOver.Get()) p->EnterShow();
            break;
        case core::LevelType::Uncharted:
            if (PanelBattleUnchartedOver* p = panelBattleUnchartedOver.Get()) p->EnterShow();
            break;
    }
}

// The order matters: counters and star totals first, then the menu page, then the next level, then
// the save that has to contain them all, and the scene change last. The loading panel is shown
// again because HideAllPanel has just hidden it.
void BattleUIController::LeaveBattle() {
    if (const auto* p = panelBattleLoading.Get()) SetRootActive(p->goPanelBattleLoading, true);
    core::GameHelper& helper = core::GameHelper::Instance();
    const std::shared_ptr<archive::PlayerArchive>& archive = helper.PlayerArchive;
    // The counters count whatever the outcome; an abandoned level without its controllers has none.
    if (archive != nullptr) {
        if (const battle::PassController* pass = GetPassController()) {
            if (const auto& role = archive->RoleData()) {
                // Added to the role's running totals: 120 kills before and 15 in this battle give
                // 135.
                role->Kill += pass->KillCount;
                role->HeadShot += pass->HeadKillCount;
                role->KillZombie += pass->SpecialKillCount;
            }
            archive->UpdateTaskInfo("1001", pass->ComboKillCount);
            archive->UpdateTaskInfo1("1002", pass->KillCount);
        }
        archive->RefreshStarTotals();
    }
    // Has to run before the next level is selected, so that the page is judged by the level just
    // played. After level 3 of HardLevel 1 the player returns to Main; judged by level 4 it would
    // be LevelSelect.
    ApplyReturnUIType();
    SelectNextLevelIfPassed();
    // The battle's rewards, purchases and the next level are written before the menu opens.
    helper.SaveArchiveToLocal();
    engine::Engine::Current()->GetScenes().LoadSceneAsync(kEntryScene);
}

void BattleUIController::ApplyReturnUIType() {
    core::GameHelper& helper = core::GameHelper::Instance();
    switch (helper.LevelType) {
        case core::LevelType::Uncharted: core::GameHelper::gameUIType = core::GameUIType::Main; break;
        case core::LevelType::Dungeon: core::GameHelper::gameUIType = core::GameUIType::DungeonSelect; break;
        case core::LevelType::Normal: {
            const auto level = helper.GetCurrentLevelData();
            // HardLevel 1 with Level 1 to 3 leads to Main. Level 4, or Level 1 of HardLevel 2,
            // leads to LevelSelect, and so does a level without data.
            const bool firstLevels = level != nullptr && level->HardLevel == 1 && level->Level >= 1 && level->Level <= 3;
            core::GameHelper::gameUIType = firstLevels ? core::GameUIType::Main : core::GameUIType::LevelSelect;
            break;
        }
    }
}

void BattleUIController::SelectNextLevelIfPassed() {
    core::GameHelper& helper = core::GameHelper::Instance();
    // Decided by the value given to BattleExit, not by the Win state: a won battle left with
    // another LevelState keeps the current level selected.
    if (helper.LevelTypeIsNormal() && levelState_ == battle_ui::LevelState::Pass) helper.SelectNextLevel();
}

}  // namespace battle_ui
