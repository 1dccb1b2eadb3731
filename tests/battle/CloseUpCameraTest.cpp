// The close-up views and the explosion shake on the sample chapter: the kill camera's arrival,
// the boss close-up without a pose, the bullet-time shot's steps, waits and ends, and the
// shake's random amplitudes and rest pose.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/CameraShakeExplode.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/KillCamera.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::SwitchCameraType;

// Plays the special camera views through the camera manager and shakes a separate object, checking
// when each effect ends and what it puts back. The fixture supplies the manager, the main camera
// and a counter raised by the OnTimeOut callbacks the tests install. Two fixtures build on it: one
// prepares a kill for the bullet-time shot and follows the global time scale, the other seeds the
// random source for the explosion shake. In each case an effect is given its data first, then
// started, then stepped, and the end is checked for running once and leaving normal state behind.
class CloseUps : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        cameras_ = battle::CameraManager::Instance();
        ASSERT_NE(cameras_, nullptr);
        main_ = engine::Camera::Main();
        ASSERT_NE(main_, nullptr);
    }
    battle::CameraManager* cameras_ = nullptr;
    engine::Camera* main_ = nullptr;
    int timeOuts_ = 0;
};

// --- kill camera ---

TEST_F(CloseUps, TheKillCameraArrivesFromTenUnitsOnFrame52OncePerStart) {
    battle::KillCamera* kill = cameras_->killCamera.Get();
    kill->OnTimeOut = [this] { ++timeOuts_; };
    const engine::Vec3 target(100, 0, 100);
    // The callback is installed once and has to serve both starts, so the count must equal the
    // number of starts so far.
    for (int start = 1; start <= 2; ++start) {
        cameras_->KillCameraTarget = target;
        cameras_->SwitchCamera(SwitchCameraType::KillCamera);
        // Placed after the switch, so that the approach begins exactly 10 units from its end,
        // whatever the battle view had left.
        main_->GetTransform()->SetPosition(target + kill->destOffset + engine::Vec3(10, 0, 0));
        int frame = 0;
        // The limit ends the loop if the callback does not come; frame would then be 200 and fail
        // the check.
        while (timeOuts_ < start && frame < 200) {
            Step(1, 1.0f / 40.0f);
            ++frame;
        }
        // 52 frames of 1/40 s are 1.3 s.
        EXPECT_EQ(frame, 52);
        // More frames after the arrival must not raise the callback a second time.
        Step(10, 1.0f / 40.0f);
        EXPECT_EQ(timeOuts_, start);
    }
}

TEST_F(CloseUps, AKillCameraStoppedEarlyNeverCallsBack) {
    battle::KillCamera* kill = cameras_->killCamera.Get();
    kill->OnTimeOut = [this] { ++timeOuts_; };
    cameras_->KillCameraTarget = engine::Vec3(100, 0, 100);
    cameras_->SwitchCamera(SwitchCameraType::KillCamera);
    main_->GetTransform()->SetPosition(engine::Vec3(110, 1.7f, 97));
    // Ten frames are well before the arrival on frame 52, and the hundred after the switch go well
    // past it, so a forgotten timer would show.
    Step(10, 1.0f / 40.0f);
    cameras_->SwitchCamera(SwitchCameraType::PlayerCamera);
    Step(100, 1.0f / 40.0f);
    EXPECT_EQ(timeOuts_, 0);
}

TEST_F(CloseUps, ABossCloseUpWithoutAPoseLogsAndLeavesTheView) {
    cameras_->enemyPoseCamera->SetNavPoseCamera(nullptr);
    const engine::Vec3 before = main_->GetTransform()->GetPosition();
    // Started directly, not through a switch, so that the error is logged once and no other camera
    // moves the eye.
    cameras_->enemyPoseCamera->StartEffect();
    EXPECT_EQ(CountLog("未设定敌人特效镜头相关信息错误！"), 1);
    EXPECT_EQ(main_->GetTransform()->GetPosition(), before);
}

TEST_F(CloseUps, ABossCloseUpJumpsToItsPose) {
    engine::GameObject* at = engine::GameObject::Create("Pose");
    at->GetTransform()->SetPositionAndRotation(engine::Vec3(5, 6, 7), engine::Quat::Euler(10, 20, 0));
    battle::NavPoseCamera pose;
    pose.cameraTransform = at->GetTransform();
    pose.cameraFov = 25.0f;
    // The camera is given the address of a local, which therefore has to live until the close-up
    // has been checked.
    cameras_->enemyPoseCamera->SetNavPoseCamera(&pose);
    cameras_->SwitchCamera(SwitchCameraType::EnemyPoseCamera);
    // Checked without a frame: the close-up takes its pose when it starts and does not ease into
    // it.
    EXPECT_EQ(main_->GetTransform()->GetPosition(), engine::Vec3(5, 6, 7));
    EXPECT_FLOAT_EQ(main_->fieldOfView, 25.0f);
}

// --- bullet time ---

class BulletTime : public CloseUps {
protected:
    void SetUp() override {
        CloseUps::SetUp();
        camera_ = cameras_->bulletTimeCamera.Get();
        ASSERT_NE(camera_, nullptr);
        ASSERT_NE(camera_->Bullet(), nullptr);
        camera_->OnTimeOut = [this] { ++timeOuts_; };
        rifle_ = UI()->GetRolePlayer()->WeaponControl()->weaponSlot1.Get();
        ASSERT_NE(rifle_, nullptr);
        body_ = engine::GameObject::Create("Body");
    }
    // A kill 20 units ahead of the rifle's muzzle.
    battle::RoleNavData Kill(bool withWeapon = true) {
        // Falls back to the weapon's own transform when there is no birth point, so the hit point
        // is 20 units ahead either way.
        const engine::Transform* muzzle =
            rifle_->bulletBirthPoint.Usable() ? rifle_->bulletBirthPoint.Get() : rifle_->GetTransform();
        const engine::Vec3 hitPoint = muzzle->GetPosition() + engine::Vec3(0, 0, 20);
        body_->GetTransform()->SetPosition(hitPoint);
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        // Left out for the case in which the kill does not know its weapon; the rest of the hit
        // data stays complete.
        if (withWeapon) hit->WeaponArmPlayer = rifle_;
        hit->HitPoint = hitPoint;
        hit->HitTarget = body_;
        hit->HitEffectPrefab = rifle_->goHitBodyPrefab;
        hit->HitNormal = engine::Vec3::Up();
        battle::RoleNavData data;
        data.WeaponArmPlayerData = hit;
        return data;
    }
    void Steps(std::vector<std::pair<float, float>> scaleAndDistance) {
        // Replaces the steps set up in the scene, so each test decides their number.
        camera_->bulletTimeSteps.clear();
        for (const auto& [scale, distance] : scaleAndDistance) {
            battle::BulletTimeData step;
            step.flyTimeScale = scale;
            step.flyDistance = distance;
            camera_->bulletTimeSteps.push_back(step);
        }
    }
    void Start(const battle::RoleNavData& data) {
        // The data has to be there before the switch, because the switch starts the shot.
        camera_->SetData(data);
        cameras_->SwitchCamera(SwitchCameraType::BulletTimeCamera);
    }
    // Steps until `done` or `frames` ran out; the time scales seen, each once in order.
    std::vector<float> RunUntil(const std::function<bool()>& done, int frames = 400) {
        std::vector<float> scales;
        for (int i = 0; i < frames && !done(); ++i) {
            // The scale is read before each frame and stored when it differs from the last one.
            // The scale in force once `done` holds is therefore not in the list.
            if (scales.empty() || scales.back() != engine::Time::TimeScale()) scales.push_back(engine::Time::TimeScale());
            Step(1);
        }
        return scales;
    }

    battle::BulletTimeCamera* camera_ = nullptr;
    battle::WeaponArmPlayer* rifle_ = nullptr;
    engine::GameObject* body_ = nullptr;
};

TEST_F(BulletTime, EachStepEndsByItsDistanceOrTheArrivalAtItsOwnScale) {
    // Step 1 ends after its 5 units. Step 2 can't cover 1000 on a flight of 20, so the arrival
    // ends it, and step 3 has only the wait after the hit.
    Steps({{0.5f, 5.0f}, {0.25f, 1000.0f}, {0.1f, 1000.0f}});
    Start(Kill());
    const auto scales = RunUntil([&] { return camera_->StepIndex == 2; });
    // The run stops as step 3 begins, so its 0.1 is missing here and is checked on its own below.
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(CountLog("子弹到达目标位置！"), 1);
    EXPECT_EQ(CountLog("播放敌人死亡动画！"), 1);
    EXPECT_EQ(battle::BattlePoolManager::Instance()->GetHitPool(rifle_->goHitBodyPrefab).GoList1().size(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);

    // 3 s of the last step's scaled time: 30 real seconds in frames of 0.25 s.
    int frames = 0;
    while (timeOuts_ == 0 && frames < 200) {
        Step(1);
        ++frames;
    }
    // 3 / 0.1 / 0.25 = 120 frames; one more is allowed for rounding in the summed time.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 121);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Step(20);
    EXPECT_EQ(timeOuts_, 1);
}

TEST_F(BulletTime, AKillWithoutAWeaponWarnsButStillEnds) {
    Steps({{0.5f, 1000.0f}});
    Start(Kill(false));
    RunUntil([&] { return timeOuts_ > 0; });
    // The warning must not cut the shot short: the callback still comes and time runs normally
    // again, while the blood effect and the death animation are left out.
    EXPECT_EQ(timeOuts_, 1);
    EXPECT_EQ(CountLog("击杀信息或武器属性为空错误！"), 1);
    EXPECT_EQ(CountLog("播放敌人暴血特效！"), 0);
    EXPECT_EQ(CountLog("播放敌人死亡动画！"), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BulletTime, FewerAnchorsThanStepsUseTheStepsThatHaveOne) {
    Steps({{0.5f, 5.0f}, {0.4f, 10.0f}, {0.3f, 15.0f}, {0.2f, 1000.0f}});
    Start(Kill());
    EXPECT_EQ(CountLog("子弹时间的子弹prefab中，需设定和子弹时间参数列表数量相同的相机位置对象！"), 1);
    const auto scales = RunUntil([&] { return timeOuts_ > 0; });
    // The fourth scale, 0.2, does not appear: three steps have an anchor, and the shot ends after
    // them.
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.4f, 0.3f}));
    EXPECT_EQ(timeOuts_, 1);
}

// With an empty list there is nothing to index or wait for, so the first frame ends the shot and
// raises the callback.
TEST_F(BulletTime, WithoutAStepItEndsOnItsFirstFrame) {
    Steps({});
    Start(Kill());
    Step(1);
    EXPECT_EQ(timeOuts_, 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BulletTime, AShotStoppedBeforeItsEndGivesNormalTimeBack) {
    Steps({{0.1f, 1000.0f}});
    Start(Kill());
    // Two frames at scale 0.1 are 0.05 s of scaled time, so the shot is still under way when it is
    // stopped.
    Step(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
    cameras_->SwitchCamera(SwitchCameraType::KillCamera);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Being stopped by another camera is not a time-out, so the callback stays silent.
    EXPECT_EQ(timeOuts_, 0);
}

TEST_F(BulletTime, AnAnchorTakenAwayWithItsBodyIsMadeAgain) {
    Steps({{0.5f, 1000.0f}});
    camera_->SetData(Kill());
    ASSERT_TRUE(camera_->TargetAnchor.Usable());
    body_->GetWorld()->Destroy(body_);
    // The frame lets the destruction take effect, and the anchor goes with the body.
    Step(1);
    // body_ must point to a live object again before Kill places it.
    body_ = engine::GameObject::Create("Body2");
    Start(Kill());
    ASSERT_TRUE(camera_->TargetAnchor.Usable());
    RunUntil([&] { return timeOuts_ > 0; });
    EXPECT_EQ(timeOuts_, 1);
}

// --- explosion shake ---

class Shake : public CloseUps {
protected:
    void SetUp() override {
        CloseUps::SetUp();
        // A fixed seed makes every run draw the same amplitudes.
        Eng().SetRandom(std::make_unique<engine::SeededRandom>(7));
        engine::GameObject* root = engine::GameObject::Create("ShakeRoot");
        // A rest place other than the origin, so returning to rest cannot be confused with being
        // reset to zero.
        root->GetTransform()->SetLocalPosition(engine::Vec3(1, 2, 3));
        shake_ = root->AddComponent<battle::CameraShakeExplode>();
    }
    void StartRandom(int number) {
        const battle::CameraManager& m = *cameras_;
        shake_->StartShakingRandom(m.ExplodShakeMinDistance, m.ExplodShakeMaxDistance, m.ExplodShakeMinRotate,
                                   m.ExplodShakeMaxRotate, m.ExplodShakeSpeed, m.ExplodShakeMultiplier, number);
    }
    engine::Vec3 At() const { return shake_->GetTransform()->GetLocalPosition(); }
    battle::CameraShakeExplode* shake_ = nullptr;
};

TEST_F(Shake, RandomAmplitudesStayInRangeAndTheRestPoseComesBack) {
    // Several rounds on the same object also show that an ended shake leaves nothing behind for
    // the next.
    for (int i = 0; i < 5; ++i) {
        StartRandom(6);
        for (float v : {shake_->shakeDistance.x, shake_->shakeDistance.y, shake_->shakeDistance.z, shake_->rotationAmount.x,
                        shake_->rotationAmount.y, shake_->rotationAmount.z}) {
            EXPECT_GE(v, -0.05f);
            EXPECT_LE(v, 0.05f);
        }
        EXPECT_EQ(shake_->rotationAmount.w, 1.0f);
        // Speed and decrease vary by a fifth either way: 65 gives 52 to 78, and 0.4 gives 0.32 to
        // 0.48. The small margin absorbs float rounding.
        EXPECT_GE(shake_->currentShakeSpeed, 65.0f * 0.8f - 1e-4f);
        EXPECT_LE(shake_->currentShakeSpeed, 65.0f * 1.2f + 1e-4f);
        EXPECT_GE(shake_->currentDecrease, 0.4f * 0.8f - 1e-4f);
        EXPECT_LE(shake_->currentDecrease, 0.4f * 1.2f + 1e-4f);
        EXPECT_TRUE(shake_->shakesLeft == 5 || shake_->shakesLeft == 6) << shake_->shakesLeft;
        Step(2, 1.0f / 60.0f);
        EXPECT_TRUE(shake_->IsShaking);
        Step(120, 1.0f / 60.0f);
        EXPECT_FALSE(shake_->IsShaking);
        EXPECT_EQ(At(), engine::Vec3(1, 2, 3));
    }
}

TEST_F(Shake, ASecondStartRestartsFromTheRestPose) {
    StartRandom(6);
    Step(3, 1.0f / 60.0f);
    StartRandom(6);
    // Checked right after the restart. If the displaced position were taken as the new rest pose,
    // each interrupted shake would shift the camera for good.
    EXPECT_EQ(At(), engine::Vec3(1, 2, 3));
    EXPECT_TRUE(shake_->IsShaking);
}

TEST_F(Shake, NoShakesEndsAtOnce) {
    shake_->numberOfShakes = 0;
    // A large amplitude, so that even one unwanted shake would visibly move the object.
    shake_->startingShakeDistance = engine::Vec3(1, 1, 1);
    shake_->StartShaking();
    EXPECT_FALSE(shake_->IsShaking);
    EXPECT_EQ(At(), engine::Vec3(1, 2, 3));
}

TEST_F(Shake, AContinuousShakeRunsUntilStopped) {
    shake_->shakeContinuous = true;
    shake_->startingShakeDistance = engine::Vec3(0.1f, 0, 0);
    shake_->StartShaking();
    // Ten seconds, while the counted shakes above are over within about two.
    Step(600, 1.0f / 60.0f);
    EXPECT_TRUE(shake_->IsShaking);
    // Stopping by hand also puts the rest pose back at once, without another frame.
    shake_->StopShaking();
    EXPECT_FALSE(shake_->IsShaking);
    EXPECT_EQ(At(), engine::Vec3(1, 2, 3));
}

}  // namespace
