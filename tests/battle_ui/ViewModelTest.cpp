// The first-person view on the sample chapter: the battle camera leaves the player's own body
// out, a second camera draws only the weapon in hand and is off while another view plays, and
// the weapon in hand shows the kind of weapon held, kicks on a shot, drops for a reload and goes
// away behind the scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Decal.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BattleCameraViewModel.h"
#include "src/battle/CameraManager.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::PlayerState;
using battle::SwitchCameraType;

// Each test runs inside the battle scene of level 81101. SetUp looks up the player, the camera
// manager, the weapon's camera and its view model once; the tests then force player states or
// camera types and read back what those objects show.
class ViewModel : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        LoadArchive();
        core::GameHelper& gh = core::GameHelper::Instance();
        // The level is chosen before its chapter scene is entered, and the pointers are taken only
        // afterwards, because they point at objects of that scene.
        gh.SelectNormalLevel(*gh.GetLevelDataById("81101"));
        EnterScene(gh.GetLevelDataById("81101")->ChapterPrefab, 4);
        player_ = UI()->GetRolePlayer();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_NE(player_, nullptr);
        cameras_ = battle::CameraManager::Instance();
        ASSERT_NE(cameras_, nullptr);
        hand_ = cameras_->battleCamera->viewModelCamera.Get();
        ASSERT_NE(hand_, nullptr);
        model_ = hand_->GetGameObject()->GetComponent<battle::BattleCameraViewModel>();
        ASSERT_NE(model_, nullptr);
    }
    // Holds the player in a state for a few frames of `dt`.
    void Hold(PlayerState state, int frames, float dt = 1.0f / 30.0f) {
        // Both fields are written again before every step, so a state change made during one frame
        // cannot carry into the next. At the default dt, 30 frames are one second and 60 are two.
        for (int i = 0; i < frames; ++i) {
            player_->currentState = state;
            player_->pendingState = PlayerState::Identity;
            Step(1, dt);
        }
    }
    // The position is local, so movement of the parent object does not enter the aim, kick and
    // reload comparisons.
    engine::Vec3 HandAt() const { return model_->weaponInHand->GetTransform()->GetLocalPosition(); }

    battle::RolePlayer* player_ = nullptr;
    battle::CameraManager* cameras_ = nullptr;
    engine::Camera* hand_ = nullptr;
    battle::BattleCameraViewModel* model_ = nullptr;
};

TEST_F(ViewModel, TheBattleViewLeavesOutThePlayersBodyAndTheSecondCameraDrawsOnlyTheWeaponInHand) {
    const int body = engine::Layers::NameToLayer("PlayerBody");
    const int inHand = engine::Layers::NameToLayer("ViewModel");
    // These checks are fatal because both numbers feed the mask and layer comparisons below.
    ASSERT_EQ(body, 16);
    ASSERT_EQ(inHand, 17);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_EQ(main, cameras_->battleCamera->GetGameObject()->GetComponent<engine::Camera>());
    EXPECT_FALSE(main->cullingMask.Contains(body));
    EXPECT_FALSE(main->cullingMask.Contains(inHand));
    // Mercenaries share the Player layer: it stays in view.
    for (const char* seen : {"Default", "Player", "Enemy", "Hostage", "GroundLayer"})
        EXPECT_TRUE(main->cullingMask.Contains(engine::Layers::NameToLayer(seen))) << seen;

    // The whole mask is compared, not just one layer, so an extra layer on the weapon's camera
    // fails too.
    EXPECT_EQ(hand_->cullingMask.bits, engine::LayerMask::Of(inHand).bits);
    // The weapon's depth must lie strictly between the battle view's and the interface's; an equal
    // depth fails as well.
    EXPECT_GT(hand_->depth, main->depth);
    const engine::Camera* ui = engine::Camera::ForLayer(engine::Layers::NameToLayer("UI"));
    ASSERT_NE(ui, nullptr);
    EXPECT_LT(hand_->depth, ui->depth);
    EXPECT_FALSE(hand_->GetGameObject()->CompareTag("MainCamera"));
    EXPECT_FALSE(hand_->orthographic);

    // Whatever the player's figure draws is on its own layer, and so is its shadow.
    int drawn = 0;
    for (const engine::Renderer* r : player_->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        EXPECT_EQ(r->GetGameObject()->GetLayer(), body) << r->GetGameObject()->GetPath();
        ++drawn;
    }
    // With no renderers the loop above would pass without checking anything, hence the count.
    // Decals are not counted, so a player without any still passes.
    EXPECT_GT(drawn, 0);
    for (const engine::Decal* d : player_->GetGameObject()->GetComponentsInChildren<engine::Decal>(true))
        EXPECT_EQ(d->GetGameObject()->GetLayer(), body) << d->GetGameObject()->GetPath();
    drawn = 0;
    for (const engine::Renderer* r : hand_->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        EXPECT_EQ(r->GetGameObject()->GetLayer(), inHand) << r->GetGameObject()->GetPath();
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(ViewModel, TheWeaponInHandIsOnlyDrawnWithTheBattleView) {
    struct Row {
        SwitchCameraType type;
        bool on;
    };
    // The player camera comes back between the other views, so each of them has to turn the weapon
    // off from on, and each return has to turn it on again.
    for (const Row row : {Row{SwitchCameraType::BulletTimeCamera, false}, Row{SwitchCameraType::PlayerCamera, true},
                          Row{SwitchCameraType::KillCamera, false}, Row{SwitchCameraType::PlayerCamera, true},
                          Row{SwitchCameraType::EnemyPoseCamera, false}, Row{SwitchCameraType::PlayerCamera, true}}) {
        cameras_->SwitchCamera(row.type);
        // No frame is stepped after the switch, so the camera has to change within SwitchCamera
        // itself.
        EXPECT_EQ(hand_->IsEnabled(), row.on) << static_cast<int>(row.type);
    }
}

TEST_F(ViewModel, AShotKicksTheWeaponBackAReloadDropsItAndTheScopePutsItAway) {
    battle::WeaponArmPlayer& gun = *player_->WeaponControl()->CurWeapon;
    engine::GameObject& drawn = *model_->weaponInHand;
    // Two seconds let the weapon settle in the aim before its position becomes the reference for
    // the rest of the test.
    Hold(PlayerState::AttackIdle1, 60);
    ASSERT_TRUE(drawn.ActiveSelf());
    const engine::Vec3 aimed = HandAt();
    EXPECT_NEAR(aimed.z, model_->aimPosition.z, 0.01f);

    // A shot: the weapon is pushed back along the view, and it settles again.
    gun.FireElapsed = gun.FireInterval + 1.0f;
    gun.PlayerArchiveId = std::max(gun.PlayerArchiveId, 1);
    ASSERT_TRUE(gun.Fire());
    // A frame with zero dt updates the view without letting time pass, so the kick is read before
    // it can fade.
    Hold(PlayerState::Attack1, 1, 0.0f);
    EXPECT_GT(model_->Kick(), 0.9f);
    // Back means a smaller z. With a recoilDistance of 0.1, the weapon must sit more than 0.08
    // behind its aimed z.
    EXPECT_LT(HandAt().z, aimed.z - model_->recoilDistance * 0.8f);
    Hold(PlayerState::AttackIdle1, 30);
    EXPECT_LT(model_->Kick(), 0.05f);
    EXPECT_NEAR(HandAt().z, aimed.z, 0.01f);

    // A reload lowers it out of the aim, and it comes back after.
    Hold(PlayerState::CrouchChangeMag, 30);
    // A reload only lowers the weapon and leaves its object active, unlike the scope, which
    // deactivates it.
    EXPECT_TRUE(drawn.ActiveSelf());
    EXPECT_LT(HandAt().y, aimed.y - 0.1f);
    Hold(PlayerState::AttackIdle1, 60);
    EXPECT_NEAR(HandAt().y, aimed.y, 0.01f);

    // Behind the scope the eye is at the glass.
    for (PlayerState scoped : {PlayerState::AttackIdle2, PlayerState::Attack2}) {
        // One frame has to be enough to hide it. The second pass starts with the weapon already
        // hidden, so it checks that firing while scoped does not bring it back.
        Hold(scoped, 1);
        EXPECT_FALSE(drawn.ActiveSelf()) << static_cast<int>(scoped);
    }
    Hold(PlayerState::CrouchIdle, 1);
    EXPECT_TRUE(drawn.ActiveSelf());
}

TEST_F(ViewModel, EachKindOfWeaponInHandShowsItsModel) {
    battle::WeaponControlPlayer& weapons = *player_->WeaponControl();
    struct Row {
        const char* name;
        battle::WeaponArmPlayer* weapon;
        bool rifle, scope, launcher, grenade;
    };
    // The sniper rifle expects two models at once, the rifle and the scope; the other rows expect
    // one.
    const Row rows[] = {{"rifle", weapons.weaponSlot1.Get(), true, false, false, false},
                        {"sniper rifle", weapons.weaponSlot2.Get(), true, true, false, false},
                        {"grenade", weapons.weaponSlot3.Get(), false, false, false, true},
                        {"rocket launcher", weapons.weaponSlot4.Get(), false, false, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.weapon, nullptr);
        ASSERT_NE(row.weapon->WeaponData(), nullptr);
        // The weapon is assigned directly, without a switching action, and the frame in Hold lets
        // the view model follow. CrouchIdle is a state in which the weapon is shown.
        weapons.CurWeapon = row.weapon;
        Hold(PlayerState::CrouchIdle, 1);
        // All four models are checked for each row, so one left on from the row before fails: the
        // grenade, coming after the sniper rifle, needs both rifle and scope off.
        EXPECT_EQ(model_->rifleModel->ActiveSelf(), row.rifle);
        EXPECT_EQ(model_->scopeModel->ActiveSelf(), row.scope);
        EXPECT_EQ(model_->launcherModel->ActiveSelf(), row.launcher);
        EXPECT_EQ(model_->grenadeModel->ActiveSelf(), row.grenade);
    }
}

}  // namespace
