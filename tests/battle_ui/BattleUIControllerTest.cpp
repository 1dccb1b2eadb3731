// The battle interface's hub: its state setters and what each state shows, the kill chain's
// order, the camera of a decisive kill, the enemy close-up, hot diamonds and a level that cannot
// load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/ReferencePool.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialEvent.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/AdComponent.h"
#include "src/platform/RewardedVideoAdEventArgs.h"
#include "tests/support/BattleFixture.h"

namespace killchain {

// Each stage of the kill chain writes its name here.
std::vector<std::string>& Calls() {
    // The list lives as long as the program and is shared by the four recording types below, so
    // names from an earlier kill stay in it until a test clears it.
    static std::vector<std::string> calls;
    return calls;
}

// Both overrides record a name and do not call the base, so the battle panel's own reaction to a
// kill is left out. They write different names because the chain calls this panel twice, and the
// order of those two calls is under test as well.
class RecordingPanel : public battle_ui::PanelBattleControl {
    LS_COMPONENT(RecordingPanel, battle_ui::PanelBattleControl)
public:
    void CheckComboKill(const battle::RoleNavData&) override { Calls().push_back("combo"); }
    void OnPathRoleKilled(const battle::RoleNavData&) override { Calls().push_back("panel"); }
};
// The scene JSON refers to this type by the last part of the registered name, RecordingPanel, so
// that part must match the string the kill chain test writes into the scene.
LS_REGISTER_COMPONENT(RecordingPanel, "tests.killchain.RecordingPanel") {}

// The name is written before the base class runs, so whatever the base calls in turn lands after
// "path" in the list. Forwarding keeps the real path handling as part of the chain.
class RecordingPath : public battle::PathController {
    LS_COMPONENT(RecordingPath, battle::PathController)
public:
    void OnPathRoleKilled(const battle::RoleNavData& data) override {
        Calls().push_back("path");
        PathController::OnPathRoleKilled(data);
    }
};
LS_REGISTER_COMPONENT(RecordingPath, "tests.killchain.RecordingPath") {}

// Records first and then forwards, as RecordingPath does, so "round" comes ahead of anything the
// base round handling triggers.
class RecordingRound : public battle::RoundController {
    LS_COMPONENT(RecordingRound, battle::RoundController)
public:
    void OnRoleKilled(const battle::RoleNavData& data) override {
        Calls().push_back("round");
        RoundController::OnRoleKilled(data);
    }
};
LS_REGISTER_COMPONENT(RecordingRound, "tests.killchain.RecordingRound") {}

// Records without forwarding: the real pass handling does not run, and a kill in the test cannot
// go on to whatever that handling would do.
class RecordingPass : public battle::PassController {
    LS_COMPONENT(RecordingPass, battle::PassController)
public:
    void OnRoleKilled(const battle::RoleNavData&) override { Calls().push_back("pass"); }
};
LS_REGISTER_COMPONENT(RecordingPass, "tests.killchain.RecordingPass") {}

}  // namespace killchain

namespace {

using battle_ui::FailType;
using battle_ui::GameState;
using namespace testsupport::battlejson;
using nlohmann::json;

// One PlayerPath node with two numbered points; the other lists handed to Level are empty. Tests
// that need an enemy therefore build one themselves, usually with MakeRole.
json SimpleLevel() {
    return Level({}, {}, {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {});
}

// Base fixture for the tests here. Enter brings up the battle scene, Ui, Shown and WarningShown
// read the interface, and MakeRole and PlayerRifleHit build the two halves of a kill: the victim
// and the hit. WriteLevel is made public because the broken-level cases call it from lambdas
// outside the class.
class BattleScene : public testsupport::BattleFixture {
public:
    using BattleFixture::WriteLevel;

protected:
    // The role, scene and level files are written before the archive is loaded and the scene
    // entered, so that loading finds them. A test varies the scene or level by passing its own
    // JSON. The final check matters because Ui() dereferences the same pointer.
    void Enter(json scene = Scene(), json level = SimpleLevel()) {
        WriteRoles();
        WriteJson("Scenes/Chapter1.scene.json", scene);
        WriteLevel("Level_81101", level);
        LoadArchive();
        EnterScene("Chapter1");
        ASSERT_NE(UI(), nullptr);
    }
    // Valid after Enter has succeeded; there is no null check here.
    battle_ui::BattleUIController& Ui() { return *UI(); }
    // The panel roots that are shown, in the order the interface hides them.
    std::string Shown() const {
        // Builds a comma-separated list without spaces, for example "Control,Pause" if those two
        // roots were active. A root that does not exist is skipped like a hidden one, and the text
        // stays empty when no root is active. The table rows compare this text exactly, so two
        // panels shown at once would fail them.
        std::string shown;
        engine::GameObject* ui = engine::GameObject::Find("BattleUI");
        for (const char* root : {"Control", "Pause", "Revive", "Fail", "Win", "DungeonOver", "UnchartedOver", "Loading"})
            if (engine::GameObject* o = ui->FindChild(root); o && o->ActiveSelf())
                shown += (shown.empty() ? "" : ",") + std::string(root);
        return shown;
    }
    // Reads the warning's own active flag, not that of its parent Control, so the answer does not
    // depend on whether Control is shown. The named child must exist, since the result of
    // FindChild is used unchecked.
    bool WarningShown(const char* name) const {
        return engine::GameObject::Find("BattleUI")->FindChild(std::string("Control/") + name)->ActiveSelf();
    }
    // Makes a role with a skin of the given type and no navigation component. The type is what the
    // camera and warning tests vary; the position matters where the kill camera's target is
    // compared.
    battle::RoleBase* MakeRole(data::RoleType type, engine::Vec3 position = {}) {
        engine::GameObject* o = engine::GameObject::Create("Role");
        o->GetTransform()->SetPosition(position);
        auto* role = o->AddComponent<battle::RoleBase>();
        auto skin = std::make_shared<data::EnemySkinData>();
        skin->RoleType = type;
        role->SetRoleSkinData(skin);
        return role;
    }
    // A hit by a player's rifle with one warhead, which may be shown in bullet time.
    std::shared_ptr<battle::WeaponArmPlayerData> PlayerRifleHit() {
        // Links the hit to its weapon, the weapon to its control, and the control to the scene's
        // own player as owner, so Enter must have run first. DamageType is left at its default,
        // which the Explosion case then overwrites.
        engine::GameObject* o = engine::GameObject::Create("Rifle");
        auto* control = o->AddComponent<battle::WeaponControlPlayer>();
        control->OwnerRole = Ui().GetRolePlayer();
        auto* weapon = o->AddComponent<battle::WeaponArmPlayer>();
        weapon->WeaponControl = control;
        auto config = std::make_shared<data::WeaponData>();
        config->SetData({{"WeaponType", 1}, {"P12Warhead", 1}, {"MaxP12Warhead", 1}});
        config->SetEquipLevel(1);
        // The config is handed over after its data and equip level are set, so the weapon never
        // sees it half filled.
        weapon->SetWeaponData(config);
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->WeaponArmPlayer = weapon;
        return hit;
    }
};

// --- the state setters ---

enum class Setter { Loading, Normal, Pause, PauseGame, Resume, BulletTime, EnemyPose, Revive, Fail, FailStored, Win, Exit };

// One row: the state to start from, the setter to call, then what must hold afterwards. The field
// raised says whether OnGameChanged fires, shown is in the format of Shown(), and nativeAds is the
// number of requests made by this one call, not a running total.
struct StateCase {
    GameState from;
    Setter setter;
    bool raised;
    GameState state;
    float timeScale;
    const char* shown;
    bool running;
    FailType failType;
    int nativeAds;
};

class StateSetters : public BattleScene, public ::testing::WithParamInterface<StateCase> {
protected:
    // Turns an enumerator into the matching call, so the table can hold plain values and Reach can
    // use the same calls to set up a starting state.
    void Apply(Setter setter) {
        battle_ui::BattleUIController& ui = Ui();
        switch (setter) {
            case Setter::Loading: ui.ShowLoadingPanel(); break;
            case Setter::Normal: ui.ShowNormalPanel(); break;
            case Setter::Pause: ui.ShowPausePanel(); break;
            case Setter::PauseGame: ui.PauseGame(); break;
            case Setter::Resume: ui.ResumeGame(); break;
            // The kill data is empty on purpose: these rows check the state and panels, while the
            // choice of camera is covered by CameraChoice.
            case Setter::BulletTime: ui.ShowBulletTime(battle::RoleNavData{}); break;
            case Setter::EnemyPose: ui.ShowEnemyPose(MakeRole(data::RoleType::EnemyBoss)); break;
            case Setter::Revive: ui.ShowRevivePanel(FailType::PlayerDeath); break;
            case Setter::Fail: ui.ShowFailPanel(FailType::TimeOut); break;
            // Called without a reason, so the panel keeps the one it already has. From Revive,
            // which stored PlayerDeath, the result is Fail with PlayerDeath.
            case Setter::FailStored: ui.ShowFailPanel(); break;
            case Setter::Win: ui.ShowWinPanel(); break;
            case Setter::Exit: ui.BattleExit(battle_ui::LevelState::Exit); break;
        }
    }
    // Starts from the Normal state that Enter leaves and gets to the wanted state through the
    // public setters. Normal falls to the default branch because it needs no call.
    void Reach(GameState state) {
        switch (state) {
            case GameState::Loading: Apply(Setter::Loading); break;
            case GameState::Pause: Apply(Setter::Pause); break;
            case GameState::PauseGame: Apply(Setter::PauseGame); break;
            // Resume is applied on top of PauseGame, so this state takes two calls to reach.
            case GameState::ResumeGame: Apply(Setter::PauseGame), Apply(Setter::Resume); break;
            case GameState::BulletTime: Apply(Setter::BulletTime); break;
            case GameState::EnemyPose: Apply(Setter::EnemyPose); break;
            case GameState::Revive: Apply(Setter::Revive); break;
            case GameState::Fail: Apply(Setter::Fail); break;
            case GameState::Win: Apply(Setter::Win); break;
            default: break;
        }
        // Stops here if the starting state was not reached; Normal is confirmed this way too,
        // although nothing was applied for it.
        ASSERT_EQ(Ui().GetGameState(), state);
    }
};

TEST_P(StateSetters, RaiseOnceStoreAndShowTheirPanels) {
    const StateCase& c = GetParam();
    Enter();
    Reach(c.from);
    int raised = 0;
    // Added after Reach, so the changes made on the way to the starting state are not counted.
    Ui().OnGameChanged.Add([&](GameState) { ++raised; });
    // Also taken after Reach. In the row that pauses twice, reaching Pause requests one ad and
    // raises the total; the second call adds none, so the difference is 0.
    const int adsBefore = core::GameEntry::Ad()->NativeAdRequests();

    Apply(c.setter);

    // Compares with exactly 1, so a setter that raised the event twice for one change would fail
    // as well.
    EXPECT_EQ(raised, c.raised ? 1 : 0);
    EXPECT_EQ(Ui().GetGameState(), c.state);
    EXPECT_EQ(engine::Time::TimeScale(), c.timeScale);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Ui().IsGameRunning(), c.running);
    EXPECT_EQ(Ui().panelBattleFail->currentFailType, c.failType);
    EXPECT_EQ(core::GameEntry::Ad()->NativeAdRequests() - adsBefore, c.nativeAds);
}

// The reason the fail panel holds before a revive or fail call has given it one.
constexpr FailType kNone = FailType::Identity;

// Pause and PauseGame both stop time, but Pause shows its panel and requests an ad, while
// PauseGame leaves Control in place. Resuming gives ResumeGame, a state of its own that counts as
// running just as Normal does. Setting the current state again raises nothing. The close-up is
// accepted from Normal and ResumeGame and refused from Pause and BulletTime. A fail reason
// outlives its state: after Revive and then Normal it is still PlayerDeath.
INSTANTIATE_TEST_SUITE_P(
    Battle, StateSetters,
    ::testing::Values(
        StateCase{GameState::Normal, Setter::Pause, true, GameState::Pause, 0, "Pause", false, kNone, 1},
        StateCase{GameState::Pause, Setter::Pause, false, GameState::Pause, 0, "Pause", false, kNone, 0},
        StateCase{GameState::Pause, Setter::Normal, true, GameState::Normal, 1, "Control", true, kNone, 0},
        StateCase{GameState::Normal, Setter::Normal, false, GameState::Normal, 1, "Control", true, kNone, 0},
        StateCase{GameState::Normal, Setter::PauseGame, true, GameState::PauseGame, 0, "Control", false, kNone, 0},
        StateCase{GameState::PauseGame, Setter::Resume, true, GameState::ResumeGame, 1, "Control", true, kNone, 0},
        StateCase{GameState::ResumeGame, Setter::Resume, false, GameState::ResumeGame, 1, "Control", true, kNone, 0},
        StateCase{GameState::Normal, Setter::Loading, true, GameState::Loading, 1, "Loading", false, kNone, 0},
        StateCase{GameState::Normal, Setter::BulletTime, true, GameState::BulletTime, 1, "", false, kNone, 0},
        StateCase{GameState::BulletTime, Setter::BulletTime, false, GameState::BulletTime, 1, "", false, kNone, 0},
        StateCase{GameState::Normal, Setter::EnemyPose, true, GameState::EnemyPose, 1, "", false, kNone, 0},
        StateCase{GameState::ResumeGame, Setter::EnemyPose, true, GameState::EnemyPose, 1, "", false, kNone, 0},
        StateCase{GameState::Pause, Setter::EnemyPose, false, GameState::Pause, 0, "Pause", false, kNone, 0},
        StateCase{GameState::BulletTime, Setter::EnemyPose, false, GameState::BulletTime, 1, "", false, kNone, 0},
        StateCase{GameState::Normal, Setter::Revive, true, GameState::Revive, 1, "Revive", false, FailType::PlayerDeath, 0},
        StateCase{GameState::Revive, Setter::Normal, true, GameState::Normal, 1, "Control", true, FailType::PlayerDeath, 0},
        StateCase{GameState::Revive, Setter::FailStored, true, GameState::Fail, 1, "Fail", false, FailType::PlayerDeath, 1},
        StateCase{GameState::Normal, Setter::Fail, true, GameState::Fail, 1, "Fail", false, FailType::TimeOut, 1},
        StateCase{GameState::BulletTime, Setter::Win, true, GameState::Win, 1, "Win", false, kNone, 1},
        // Win and Fail are final: only leaving is accepted.
        StateCase{GameState::Fail, Setter::Fail, false, GameState::Fail, 1, "Fail", false, FailType::TimeOut, 0},
        StateCase{GameState::Fail, Setter::Win, false, GameState::Fail, 1, "Fail", false, FailType::TimeOut, 0},
        StateCase{GameState::Fail, Setter::Revive, false, GameState::Fail, 1, "Fail", false, FailType::TimeOut, 0},
        StateCase{GameState::Fail, Setter::Normal, false, GameState::Fail, 1, "Fail", false, FailType::TimeOut, 0},
        StateCase{GameState::Win, Setter::Fail, false, GameState::Win, 1, "Win", false, kNone, 0},
        StateCase{GameState::Win, Setter::BulletTime, false, GameState::Win, 1, "Win", false, kNone, 0},
        StateCase{GameState::Win, Setter::EnemyPose, false, GameState::Win, 1, "Win", false, kNone, 0},
        StateCase{GameState::Win, Setter::Exit, true, GameState::Exit, 1, "Loading", false, kNone, 0},
        StateCase{GameState::Fail, Setter::Exit, true, GameState::Exit, 1, "Loading", false, FailType::TimeOut, 0}));

// --- the kill chain ---

TEST_F(BattleScene, AKillRunsTheChainInItsFixedOrder) {
    // The battle panel is swapped for the recorder by changing its type in the scene JSON. The
    // loops take references, so the edit reaches the scene itself, and the component's other
    // settings stay as they were.
    json scene = Scene();
    for (json& object : scene["objects"])
        if (object["name"] == "BattleUI")
            for (json& c : object["components"])
                if (c["type"] == "PanelBattleControl") c["type"] = "RecordingPanel";
    json level = SimpleLevel();
    // Replaces the level's component list with the three recorders, which take the round, path and
    // pass roles in the chain.
    level["components"] = {Component("RecordingRound"), Component("RecordingPath"), Component("RecordingPass")};
    Enter(scene, level);
    // Cleared after loading, so the list holds the names from the two kills below and nothing from
    // earlier.
    killchain::Calls().clear();

    battle::RoleNavData kill;
    kill.Role = MakeRole(data::RoleType::EnemyRifle);
    Ui().KillRole(kill);
    Ui().KillRole(kill);  // in bullet time too, the whole chain runs
    // Two kills give the five names twice, ten entries in all. Comparing whole lists catches a
    // missing, repeated or swapped stage.
    EXPECT_EQ(killchain::Calls(), (std::vector<std::string>{"combo", "panel", "path", "round", "pass", "combo", "panel",
                                                            "path", "round", "pass"}));
}

// --- the camera of a decisive kill ---

enum class Hit { None, BulletTimeRifle, Explosion };

// The last field is compared when the case has a hit; for Hit::None there is no hit data to carry
// the flag.
struct CameraCase {
    Hit hit;
    data::RoleType role;
    battle::SwitchCameraType view;
    bool inBulletTime;
};

class CameraChoice : public BattleScene, public ::testing::WithParamInterface<CameraCase> {};

// The state becomes BulletTime whichever camera is picked; what varies is the view and the flag on
// the hit. Bullet time needs both a hit that can be shown that way and an enemy as the victim.
TEST_P(CameraChoice, TakesBulletTimeOnlyForACapableHitOnAnEnemy) {
    const CameraCase& c = GetParam();
    Enter();
    battle::RoleNavData kill;
    kill.Role = MakeRole(c.role, {3, 0, 7});
    if (c.hit != Hit::None) {
        kill.WeaponArmPlayerData = PlayerRifleHit();
        // Explosion is the same rifle hit with a different damage type, so the damage type alone
        // accounts for the change of camera.
        if (c.hit == Hit::Explosion) kill.WeaponArmPlayerData->DamageType = battle::DamageType::DamageExplode;
    }
    battle::CameraManager* cameras = battle::CameraManager::Instance();

    Ui().ShowBulletTime(kill);

    EXPECT_EQ(Ui().GetGameState(), GameState::BulletTime);
    EXPECT_EQ(cameras->currentCameraType, c.view);
    if (kill.WeaponArmPlayerData) {
        EXPECT_EQ(kill.WeaponArmPlayerData->InBulletTime, c.inBulletTime);
    }
    // The warning must appear exactly when there is no hit data. Falling back to the kill camera
    // because of an explosion or a victim who is no enemy is a normal choice and logs no such
    // message.
    EXPECT_EQ(log_.Contains(engine::LogLevel::Warning, "最后一击特效未得到伤害信息错误！"), c.hit == Hit::None);
    // Each camera learns of the victim in its own way: the kill camera gets the position, here (3,
    // 0, 7), and the bullet time camera gets the kill data with the role in it.
    if (c.view == battle::SwitchCameraType::KillCamera) {
        EXPECT_EQ(cameras->KillCameraTarget, engine::Vec3(3, 0, 7));
    } else {
        EXPECT_EQ(cameras->bulletTimeCamera->Data().Role.Get(), kill.Role.Get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Battle, CameraChoice,
    ::testing::Values(CameraCase{Hit::None, data::RoleType::EnemyRifle, battle::SwitchCameraType::KillCamera, false},
                      CameraCase{Hit::BulletTimeRifle, data::RoleType::EnemyRifle, battle::SwitchCameraType::BulletTimeCamera, true},
                      CameraCase{Hit::BulletTimeRifle, data::RoleType::EnemyBoss, battle::SwitchCameraType::BulletTimeCamera, true},
                      CameraCase{Hit::BulletTimeRifle, data::RoleType::Hostage, battle::SwitchCameraType::KillCamera, false},
                      CameraCase{Hit::BulletTimeRifle, data::RoleType::Identity, battle::SwitchCameraType::KillCamera, false},
                      CameraCase{Hit::Explosion, data::RoleType::EnemyRifle, battle::SwitchCameraType::KillCamera, false}));

// --- the enemy close-up ---

TEST_F(BattleScene, TheCloseUpWarnsByKindShowsThePointsPoseAndReturnsOnItsTimeOut) {
    Enter();
    battle::CameraManager* cameras = battle::CameraManager::Instance();
    battle::EnemyPoseCamera* pose = cameras->enemyPoseCamera.Get();

    battle::RoleBase* vip = MakeRole(data::RoleType::EnemyVip);

    // Counts changes to Normal alone: the comparison adds 1 for that state and 0 for others.
    int normalRaised = 0;
    Ui().OnGameChanged.Add([&](GameState s) { normalRaised += s == GameState::Normal; });

    Ui().ShowEnemyPose(vip);
    EXPECT_EQ(Ui().GetGameState(), GameState::EnemyPose);
    EXPECT_TRUE(WarningShown("VipWarning"));
    EXPECT_FALSE(WarningShown("BossWarning"));
    EXPECT_EQ(cameras->currentCameraType, battle::SwitchCameraType::EnemyPoseCamera);

    // The time-out is called directly, so the test does not depend on how long the close-up lasts.
    pose->TimeOut();
    EXPECT_EQ(cameras->currentCameraType, battle::SwitchCameraType::PlayerCamera);
    EXPECT_EQ(Ui().GetGameState(), GameState::Normal);
    EXPECT_EQ(normalRaised, 1);

    // A late time-out leaves whatever followed the close-up alone: its state, the camera and the
    // panels. The result comes last, since nothing runs after it.
    struct Late {
        // A way of leaving the close-up early, and the state it must still be in after the late
        // time-out.
        const char* name;
        std::function<void()> enter;
        GameState state;
    };
    const Late rows[] = {
        {"revive", [&] { Ui().ShowRevivePanel(FailType::PlayerDeath); }, GameState::Revive},
        {"pause", [&] { Ui().ShowPausePanel(); }, GameState::Pause},
        {"result", [&] { Ui().ShowFailPanel(FailType::VipGone); }, GameState::Fail},
    };
    for (const Late& row : rows) {
        // Brings the interface back from the previous row, because a close-up is refused while
        // paused. This raises Normal itself in the later rows, so the count goes 1, 2, 3 over the
        // three rows and has to be sampled again in each.
        Ui().ShowNormalPanel();
        Ui().ShowEnemyPose(MakeRole(data::RoleType::EnemyBoss));
        EXPECT_TRUE(WarningShown("BossWarning")) << row.name;
        row.enter();
        ASSERT_EQ(Ui().GetGameState(), row.state) << row.name;
        // Sampled after the follow-up panel is shown and before the time-out, so a difference can
        // come from the time-out alone.
        const std::string shown = Shown();
        const int raised = normalRaised;
        pose->TimeOut();
        EXPECT_EQ(Ui().GetGameState(), row.state) << row.name;
        // The camera stays on the close-up: unlike the time-out tested above, a late one must not
        // switch to the player's view.
        EXPECT_EQ(cameras->currentCameraType, battle::SwitchCameraType::EnemyPoseCamera) << row.name;
        EXPECT_EQ(Shown(), shown) << row.name;
        EXPECT_EQ(normalRaised, raised) << row.name;
    }
}

TEST_F(BattleScene, TheCloseUpHidesTheTutorialStepAndItsTimeOutShowsItAgain) {
    Enter();
    battle::EnemyPoseCamera* pose = battle::CameraManager::Instance()->enemyPoseCamera.Get();
    frontend::TutorialManager& runner = frontend::TutorialManager::Instance();

    // No step handled: the close-up leaves the tutorial alone.
    Ui().ShowEnemyPose(MakeRole(data::RoleType::EnemyBoss));
    pose->TimeOut();
    EXPECT_EQ(runner.CurPlayTutorial(), nullptr);

    runner.SetCurrentTutorial("900001", 1);
    engine::GameObject* hookObject = engine::GameObject::Create("Hook");
    // The hook is kept inactive until its key is set, so it already has the key when activation
    // starts it. The key matches the tutorial made current just above; once the object is active,
    // the runner has a step to play.
    hookObject->SetActive(false);
    auto* hook = hookObject->AddComponent<frontend::TutorialEvent>();
    hook->tutorialKey = data::TutorialKey{"900001", 1};
    hookObject->SetActive(true);
    frontend::PlayTutorial* step = runner.CurPlayTutorial();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->goPortait->ActiveSelf());

    Ui().ShowEnemyPose(MakeRole(data::RoleType::EnemyBoss));
    // The step is hidden, not removed: the same step object is checked again after the time-out.
    EXPECT_FALSE(step->goPortait->ActiveSelf());
    pose->TimeOut();
    EXPECT_TRUE(step->goPortait->ActiveSelf());
}

TEST_F(BattleScene, TheCloseUpTakesThePoseOfTheEnemysCurrentPoint) {
    Enter();
    engine::GameObject* pathObject = engine::GameObject::Create("ClosePath");
    auto* path = pathObject->AddComponent<battle::NavPathBase>();
    auto* point = engine::GameObject::Create("Point", pathObject)->AddComponent<battle::NavPointBase>();
    // A recognisable value. The close-up reporting 55 shows that the pose came from this point,
    // the one point on the path.
    point->navPoseCamera.cameraFov = 55;
    path->SetNavPoints({point});
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    // Built by hand instead of with MakeRole because the role needs a navigation component and a
    // path. The object stays inactive until path and skin are in place, so it starts up fully
    // configured.
    enemy->SetActive(false);
    enemy->AddComponent<battle::RoleNavEnemy>()->SetRolePath(path);
    auto* role = enemy->AddComponent<battle::RoleBase>();
    auto skin = std::make_shared<data::EnemySkinData>();
    skin->RoleType = data::RoleType::EnemyBoss;
    role->SetRoleSkinData(skin);
    enemy->SetActive(true);

    Ui().ShowEnemyPose(role);

    const battle::NavPoseCamera* shown = battle::CameraManager::Instance()->enemyPoseCamera->GetNavPoseCamera();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cameraFov, 55);
}

// --- hot diamonds ---

struct VideoCase {
    // The field granted is the change in hot diamonds, so a row does not depend on how many the
    // archive starts with.
    const char* args;
    bool success;
    int granted;
};

class HotDiamonds : public BattleScene, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(HotDiamonds, OnlyASuccessfulHotCoinVideoGrantsTen) {
    Enter();
    const int before = core::GameHelper::Instance().PlayerArchive->HotDiamond();
    auto video = core::ReferencePool::Acquire<platform::RewardedVideoAdEventArgs>();
    video->Args = GetParam().args;
    video->IsSuccess = GetParam().success;
    // The balance is read straight afterwards without stepping a frame, so the reward has to be
    // given within this call.
    core::GameEntry::Event()->FireNow(nullptr, video);
    EXPECT_EQ(core::GameHelper::Instance().PlayerArchive->HotDiamond() - before, GetParam().granted);
}

// Each of the two zero rows breaks one condition: the right key with a failed video, and a
// successful video with another key.
INSTANTIATE_TEST_SUITE_P(Battle, HotDiamonds,
                         ::testing::Values(VideoCase{"AddHotCoin", true, 10}, VideoCase{"AddHotCoin", false, 0},
                                           VideoCase{"Revive", true, 0}));

// --- a level that cannot load ---

struct BrokenLevelCase {
    // The log text expected, the interface to return to, and the change that breaks the level.
    const char* logged;
    core::GameUIType returnTo;
    std::function<void(BattleScene&)> arrange;
};

class BrokenLevel : public BattleScene, public ::testing::WithParamInterface<BrokenLevelCase> {};

// Does the set-up steps itself instead of calling Enter, which writes a working level and expects
// the interface to exist. The change is made after the archive is loaded, since one case edits the
// archive, and before the scene is entered, since that is when the level is loaded.
TEST_P(BrokenLevel, IsLoggedAndLeftForTheEntryScene) {
    WriteRoles();
    WriteBattleScene();
    LoadArchive();
    GetParam().arrange(*this);
    EnterScene("Chapter1");
    // The scene change is checked after these steps, not directly after entering the battle scene.
    Step(3);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, GetParam().logged)) << log_.Dump();
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
    EXPECT_EQ(core::GameHelper::gameUIType, GetParam().returnTo);
}

// The three cases fail at different points: the prefab is gone, the prefab loads but lacks the
// level's controlling component, or the selected id has no level data. The last one returns to the
// level selection, the other two to the main interface.
INSTANTIATE_TEST_SUITE_P(
    Battle, BrokenLevel,
    ::testing::Values(BrokenLevelCase{"关卡对象加载失败！ID=81101 Levels/Level_81101", core::GameUIType::Main,
                                      [](BattleScene& t) { t.RemoveResource("Levels/Level_81101.prefab.json"); }},
                      BrokenLevelCase{"关卡对象缺少关卡控制组件！ID=81101", core::GameUIType::Main,
                                      [](BattleScene& t) {
                                          // Overwrites the level with a root whose one component
                                          // is a PathController, so the file loads and the failure
                                          // comes from the component check.
                                          t.WriteLevel("Level_81101", Node("Level", {Component("PathController")}));
                                      }},
                      BrokenLevelCase{"未检索到关卡数据", core::GameUIType::LevelSelect, [](BattleScene&) {
                                          // Breaks the selection, not the files: the level prefab
                                          // is still there, but the archive now points to an id
                                          // without data.
                                          core::GameHelper::Instance().PlayerArchive->RoleData()->SelectLevelID1 = "99999";
                                      }}));

}  // namespace
