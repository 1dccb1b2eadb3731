// The camera manager and the battle view on the sample chapter: which views each switch starts
// and stops, the image effects of each graphics quality, the view of each player state, the
// touch scale and limits, the recoil kick, and saving and restoring the view's place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/CameraShakeExplode.h"
#include "src/battle/CameraShakeShot.h"
#include "src/battle/KillCamera.h"
#include "src/battle/RolePlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::CameraPointMode;
using battle::PlayerState;
using battle::SwitchCameraType;

// Checks the camera manager and the battle view inside a loaded chapter, partly through state and
// partly through the log. The fixture enters the scene once per test and keeps the manager and its
// battle view; the tests then switch cameras, change settings or set the player's state, and step
// frames where a result is eased or delayed. Switches and settings are checked without a frame in
// between, so they have to act at once. Many tests write the view's public fields first, to start
// from known angles and sensitivities.
class Cameras : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        cameras_ = battle::CameraManager::Instance();
        ASSERT_NE(cameras_, nullptr);
        view_ = cameras_->battleCamera.Get();
        ASSERT_NE(view_, nullptr);
        ASSERT_TRUE(view_->IsConnected());
    }
    // The log texts from the last one equal to `from` on.
    std::vector<std::string> LogFrom(const std::string& from) const {
        std::vector<std::string> out;
        for (const auto& e : log_.Entries()) {
            // Each match empties the list, so what remains starts at the last occurrence. Without
            // a match the whole log comes back, which then fails the comparison with a readable
            // difference.
            if (e.text == from) out.clear();
            out.push_back(e.text);
        }
        return out;
    }
    archive::RoleDataArchive& Role() { return *core::GameHelper::Instance().PlayerArchive->RoleData(); }

    battle::CameraManager* cameras_ = nullptr;
    battle::BattleCamera* view_ = nullptr;
};

struct SwitchCase {
    SwitchCameraType type;
    std::vector<std::string> calls;
};

class CameraSwitch : public Cameras, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CameraSwitch, StartsAndStopsTheViewsLeftToRight) {
    // Set before the switch, because starting the kill camera is what copies the target into
    // destPoint.
    cameras_->KillCameraTarget = engine::Vec3(3, 0, 7);
    cameras_->SwitchCamera(GetParam().type);
    const std::string head = engine::Format("切换镜头类型={0}", GetParam().type);
    std::vector<std::string> expected = {head};
    expected.insert(expected.end(), GetParam().calls.begin(), GetParam().calls.end());
    // The whole tail of the log is compared, so a missing, extra or reordered start or stop
    // message fails the case.
    EXPECT_EQ(LogFrom(head), expected);
    EXPECT_EQ(cameras_->currentCameraType, GetParam().type);
    EXPECT_EQ(cameras_->IsEnemyPoseCamera(), GetParam().type == SwitchCameraType::EnemyPoseCamera);
    if (GetParam().type == SwitchCameraType::KillCamera) {
        EXPECT_EQ(cameras_->killCamera->destPoint, engine::Vec3(3, 0, 7));
    }
}

// Each row names the battle view, bullet time, the kill camera and the boss close-up in that
// order, with one shown and the other three stopped. The last row has a fifth message because no
// pose was set, and the close-up reports that when it starts.
INSTANTIATE_TEST_SUITE_P(
    PerType, CameraSwitch,
    ::testing::Values(
        SwitchCase{SwitchCameraType::PlayerCamera, {"显示战斗镜头！", "停止子弹时间特效！", "停止胜利击杀镜头！", "停止BOSS特写镜头！"}},
        SwitchCase{SwitchCameraType::BulletTimeCamera,
                   {"停止战斗镜头！", "显示子弹时间特效！", "停止胜利击杀镜头！", "停止BOSS特写镜头！"}},
        SwitchCase{SwitchCameraType::KillCamera, {"停止战斗镜头！", "停止子弹时间特效！", "显示胜利击杀镜头！", "停止BOSS特写镜头！"}},
        SwitchCase{SwitchCameraType::EnemyPoseCamera,
                   {"停止战斗镜头！", "停止子弹时间特效！", "停止胜利击杀镜头！", "显示BOSS特写镜头！", "未设定敌人特效镜头相关信息错误！"}}));

TEST_F(Cameras, TheGraphicsQualityPicksTheImageEffects) {
    std::vector<engine::ImageEffect*> effects = view_->GetGameObject()->GetComponents<engine::ImageEffect>();
    ASSERT_EQ(effects.size(), 4u);
    // A missing effect returns false, which would satisfy a row that expects it off, so the lookup
    // records a failure of its own.
    auto enabled = [&](const char* kind) {
        for (engine::ImageEffect* e : effects)
            if (e->kind == kind) return e->IsEnabled();
        ADD_FAILURE() << kind;
        return false;
    };
    auto intensity = [&](const char* kind) {
        for (engine::ImageEffect* e : effects)
            if (e->kind == kind) return e->intensity;
        ADD_FAILURE() << kind;
        // No row expects a negative intensity, so a missing effect cannot match by chance.
        return -1.0f;
    };
    const engine::Camera* camera = view_->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The last row repeats quality 0 after quality 2, to show that lowering the setting also
    // switches effects off and brings the drawn distance back from 400 to 150.
    const struct {
        int quality;
        bool grading, antialiasing, shadows, fog;
        float drawnDistance;
        float shadowDetail;  // the shadow map: 1024 texels square at half, 2048 at full
    } cases[] = {{0, false, false, false, true, 150, 0.0f},
                 {1, true, false, true, true, 250, 0.5f},
                 {2, true, true, true, true, 400, 1.0f},
                 {0, false, false, false, true, 150, 0.0f}};
    for (const auto& c : cases) {
        Role().GraphQuality = c.quality;
        // Writing the archive field is not enough for the test: the notification is what makes the
        // view read the new quality, and the checks follow with no frame stepped.
        core::GameHelper::Instance().RaiseSettingsChanged();
        EXPECT_EQ(enabled("ColorGrading"), c.grading) << c.quality;
        EXPECT_EQ(enabled("Antialiasing"), c.antialiasing) << c.quality;
        EXPECT_EQ(enabled("Shadows"), c.shadows) << c.quality;
        EXPECT_EQ(enabled("Fog"), c.fog) << c.quality;
        EXPECT_FLOAT_EQ(camera->farClipPlane, c.drawnDistance) << c.quality;
        EXPECT_FLOAT_EQ(intensity("Shadows"), c.shadowDetail) << c.quality;
    }
}

TEST_F(Cameras, EachPlayerStateHasItsView) {
    struct Row {
        PlayerState state;
        CameraPointMode mode;
        float fov, sensitivity, speed;
    };
    // The sensitivities are taken from the view itself, so the table checks which of them a state
    // selects and stays valid when their values are tuned.
    const float n = view_->mouseSenNormal, a1 = view_->mouseSenAim1, a2 = view_->mouseSenAim2;
    // Three things set the rows apart: the second attack pair narrows to 10 degrees where the
    // other aiming states use 30, changing weapons aims when standing but not when crouching, and
    // running lowers the move speed from 15 to 2.
    const Row rows[] = {
        {PlayerState::Identity, CameraPointMode::Default, 60, n, 15},
        {PlayerState::StandIdle, CameraPointMode::Default, 60, n, 15},
        {PlayerState::StandIdle0, CameraPointMode::Default, 60, n, 15},
        {PlayerState::CrouchIdle, CameraPointMode::Default, 60, n, 15},
        {PlayerState::CrouchChangeWeapon, CameraPointMode::Default, 60, n, 15},
        {PlayerState::CrouchChangeMag, CameraPointMode::Default, 60, n, 15},
        {PlayerState::AttackIdle1, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::AttackIdle2, CameraPointMode::Aim, 10, a2, 15},
        {PlayerState::AttackIdle3, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::AttackIdle4, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::Attack1, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::Attack2, CameraPointMode::Aim, 10, a2, 15},
        {PlayerState::Attack3, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::Attack4, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::StandChangeWeapon, CameraPointMode::Aim, 30, a1, 15},
        {PlayerState::Run, CameraPointMode::Default, 60, n, 2},
        {PlayerState::Death, CameraPointMode::Default, 60, n, 15},
    };
    for (const Row& r : rows) {
        const auto v = view_->ViewOf(r.state);
        EXPECT_EQ(v.mode, r.mode) << engine::Format("{0}", r.state);
        EXPECT_EQ(v.fov, r.fov) << engine::Format("{0}", r.state);
        EXPECT_EQ(v.sensitivity, r.sensitivity) << engine::Format("{0}", r.state);
        EXPECT_EQ(v.moveSpeed, r.speed) << engine::Format("{0}", r.state);
    }
    // A state without a row of its own gets the default mode and keeps the sensitivity in force,
    // so 0.7 is set first to be recognisable in the result.
    view_->additionMouseSen = 0.7f;
    const auto other = view_->ViewOf(static_cast<PlayerState>(40));
    EXPECT_EQ(other.mode, CameraPointMode::Default);
    EXPECT_EQ(other.sensitivity, 0.7f);
}

TEST_F(Cameras, SnipingNarrowsTheViewAndLowersTheSensitivity) {
    battle::RolePlayer* player = UI()->GetRolePlayer();
    player->currentState = PlayerState::AttackIdle2;
    // Four seconds in total, enough for the eased field of view to come within 0.01 of 10 degrees.
    for (int i = 0; i < 40; ++i) Step(1, 0.1f);
    const engine::Camera* camera = view_->GetComponent<engine::Camera>();
    EXPECT_NEAR(camera->fieldOfView, 10.0f, 0.01f);
    EXPECT_EQ(view_->additionMouseSen, 0.4f);
    EXPECT_EQ(view_->cameraMode, CameraPointMode::Aim);
    EXPECT_EQ(view_->targetPoint.Get(), view_->GetAimAnchor());
}

TEST_F(Cameras, TheTouchScaleAndTheLimits) {
    EXPECT_EQ(view_->TouchScale(0.5f), 1.0f);
    // The screen factor is about 2 here, yet a setting of 0.5 still gives exactly 1: the middle
    // setting ignores the screen size.
    view_->screenSizeFactor = 9.31f / battle::BattleCamera::kReferenceDiagonal;
    EXPECT_EQ(view_->TouchScale(0.5f), 1.0f);
    // Off the middle setting the screen factor counts: 0.9 × 1.5 × 1.9994 is about 2.70.
    EXPECT_FLOAT_EQ(view_->TouchScale(0.4f), 0.9f * 1.5f * (9.31f / 4.656448f));

    view_->pivotYaw = 0;
    view_->pivotPitch = 0;
    view_->additionMouseSen = 1;
    view_->RotatePivotByTouch(engine::Vec2(100, 50));  // setting 0.5: 100 × 0.1 right, 50 × 0.08 up
    EXPECT_FLOAT_EQ(view_->pivotYaw, 10.0f);
    // Touching upwards lowers the pitch, so 50 × 0.08 gives -4.
    EXPECT_FLOAT_EQ(view_->pivotPitch, -4.0f);
    // Unlimited, the yaw would be 10 + 1000 and the pitch -4 + 800; they stop at 60 and 30.
    view_->RotatePivotByTouch(engine::Vec2(10000, -10000));
    EXPECT_EQ(view_->pivotYaw, 60.0f);
    EXPECT_EQ(view_->pivotPitch, 30.0f);
}

TEST_F(Cameras, ALargeScreenScalesTheTouchAtStart) {
    // Set before the new view exists, so that the view finds it when it starts; the view of the
    // scene started earlier with another value.
    core::GameHelper::LengthXY = 9.31f;
    auto* other = engine::GameObject::Create("Other")->AddComponent<battle::BattleCamera>();
    Step(1);
    EXPECT_FLOAT_EQ(other->screenSizeFactor, 9.31f / 4.656448f);
}

TEST_F(Cameras, ARecoilKickMakesOneEasingTwiceAsFast) {
    engine::Transform* pivot = view_->cameraPivot->GetTransform();
    view_->pivotYaw = 0;
    view_->pivotPitch = 0;
    Step(30, 0.1f);  // settled
    // Euler angles run from 0 to 360, so a small turn to the left reads as nearly 360. Subtracting
    // 360 above 180 makes 359 count as 1 degree.
    auto turned = [&] { return std::fabs(pivot->GetRotation().EulerAngles().y - (pivot->GetRotation().EulerAngles().y > 180 ? 360.0f : 0.0f)); };
    view_->pivotYaw = 10;
    // One very short frame leaves the pivot far from its target, where twice the rate gives nearly
    // twice the turn. After a long frame both easings would have arrived and the ratio would be
    // near 1.
    Step(1, 0.01f);
    const float normal = turned();
    // Back to the same settled start, so that both measurements cover the same 10 degrees.
    view_->pivotYaw = 0;
    Step(30, 0.1f);
    view_->RotatePivotByShot(engine::Vec2(10, 0));
    EXPECT_TRUE(view_->fastRotateOnce);
    Step(1, 0.01f);
    // One frame uses the flag up, so later turns ease at the normal rate again.
    EXPECT_FALSE(view_->fastRotateOnce);
    EXPECT_NEAR(turned() / normal, 2.0f, 0.1f);
}

TEST_F(Cameras, ARestoredPlacePicksTheAnchorAgain) {
    engine::Transform* eye = view_->GetTransform();
    const engine::Vec3 place = eye->GetPosition();
    view_->RestorePoint();  // nothing saved: nothing happens
    EXPECT_FALSE(view_->forceRefresh);
    // Leaving the battle view saves the eye's place and switches the view off.
    cameras_->SwitchCamera(SwitchCameraType::EnemyPoseCamera);  // without a pose: nothing moves the eye
    EXPECT_TRUE(view_->hasSavedPoint);
    EXPECT_FALSE(view_->IsEffectOn());
    // An arbitrary far place: if the view were still running, the two frames below would pull the
    // eye away from it.
    eye->SetPosition(engine::Vec3(50, 50, 50));
    Step(2);
    EXPECT_EQ(eye->GetPosition(), engine::Vec3(50, 50, 50));  // the view is off
    // Switching back restores the saved place at once and uses it up. forceRefresh then stays set
    // until the next frame has picked the anchor again.
    cameras_->SwitchCamera(SwitchCameraType::PlayerCamera);
    EXPECT_EQ(eye->GetPosition(), place);
    EXPECT_TRUE(view_->forceRefresh);
    EXPECT_FALSE(view_->hasSavedPoint);
    Step(1);
    EXPECT_FALSE(view_->forceRefresh);
}

TEST_F(Cameras, TheRecoilKicksAndTakesBackMostOfItATenthLater) {
    battle::CameraShakeShot* shake = cameras_->ShotShake.Get();
    ASSERT_NE(shake, nullptr);
    view_->pivotPitch = 0;
    shake->StartShaking(cameras_->ShotShakeAngle, cameras_->ShotShakeRecover);
    // The kick is applied inside StartShaking, before any frame runs.
    EXPECT_NEAR(view_->pivotPitch, -0.6f, 1e-5f);
    Step(1, 0.05f);
    EXPECT_NEAR(view_->pivotPitch, -0.6f, 1e-5f);
    // Half the delay has passed. The second shot settles the first one's recovery of 0.51 before
    // its own kick, giving -0.69; if that recovery were dropped, repeated shots would drive the
    // view steadily upwards.
    shake->StartShaking(cameras_->ShotShakeAngle, cameras_->ShotShakeRecover);  // the pending recovery first
    EXPECT_NEAR(view_->pivotPitch, -0.6f + 0.51f - 0.6f, 1e-5f);
    // That is 0.11 s after the first shot but 0.06 s after the second, so still shaking proves
    // that the delay restarted.
    Step(1, 0.06f);
    EXPECT_TRUE(shake->IsShaking);
    Step(1, 0.05f);
    EXPECT_FALSE(shake->IsShaking);
    EXPECT_NEAR(view_->pivotPitch, -0.6f + 0.51f - 0.6f + 0.51f, 1e-5f);
}

TEST_F(Cameras, TheRootCarriesTheExplosionShake) {
    ASSERT_NE(view_->CameraRoot(), nullptr);
    EXPECT_EQ(view_->CameraRoot()->GetName(), "CameraRoot");
    EXPECT_NE(cameras_->GetCameraShakeExplode(), nullptr);
    // Root, pivot and view form a chain of parents, so shaking the root moves the view without
    // touching the pivot's angles.
    EXPECT_EQ(view_->cameraPivot->GetParent(), view_->CameraRoot());
    EXPECT_EQ(view_->GetGameObject()->GetParent(), view_->cameraPivot.Get());
    // The view looks along the pivot's forward, as the crosshair ray expects.
    EXPECT_LT((view_->GetTransform()->Forward() - view_->cameraPivot->GetTransform()->Forward()).Magnitude(), 1e-4f);
}

}  // namespace
