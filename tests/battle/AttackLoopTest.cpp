// The attack loop on a role whose controller has a looping one-second "Attack" clip, stepped in
// frames of 0.25 s: the callbacks it fires and the clip's normalized time at each.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "src/battle/RoleAttack.h"
#include "src/battle/RoleBase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestRole.h"

namespace {

// Drives a battle::RoleAttack frame by frame beside a real animator and records every callback it
// raises, with the position of the Attack clip at that moment. Init wires the callbacks, and all
// but the shot itself also start a clip, so the loop's own requests move the animator it runs
// beside. Frames steps the engine before the loop, and the tests then read fired_. That list and
// the attack object last through a whole test, so a test with a second phase clears or replaces
// them itself.
struct Fired {
    std::string what;
    float clipTime;  // the attack clip's normalized time, -1 while another state plays
};

class AttackLoop : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeEngine();
        std::string error;
        // The lengths are multiples of the 0.25 s frame: Attack advances by exactly 0.25 per
        // frame, so the tests can compare clip times with plain equality.
        const nlohmann::json doc = {{"defaultState", "Idle"},
                                    {"states",
                                     {{{"name", "Idle"}, {"length", 1.5}, {"loop", true}},
                                      {{"name", "AttackIdle"}, {"length", 0.5}},
                                      {{"name", "Attack"}, {"length", 1.0}, {"loop", true}}}}};
        controller_ = engine::AnimatorController::FromJson("AttackLoop", doc, error);
        ASSERT_NE(controller_, nullptr) << error;
        engine::GameObject* role = engine::GameObject::Create("Role");
        engine::GameObject* body = engine::GameObject::Create("Body", role);
        animator_ = body->AddComponent<engine::Animator>();
        // The animator gets a raw pointer; controller_ keeps the ownership and must outlive its
        // use.
        animator_->SetController(controller_.get());
        owner_ = role->AddComponent<testsupport::TestRole>();
    }
    // Wires the loop as a role does: each callback is recorded and plays its clip.
    void Init(int hashAttackIdle) {
        attack_.InitAttack(owner_, hashAttackIdle, engine::AnimHash("Attack"));
        attack_.OnIdleWait = [this] { Record("idle", "Idle"); };
        attack_.OnAttackIdleWait = [this] { Record("attackIdle", "AttackIdle"); };
        attack_.OnAttackAnimFire = [this] { Record("anim", "Attack"); };
        // The shot starts no clip, so Attack runs on and later clip times still count from its
        // start.
        attack_.OnAttackRealFire = [this] { Record("fire", nullptr); };
    }
    void Record(const char* what, const char* clip) {
        // Read before Play, so the entry shows the state that led to the callback: "anim" raised
        // out of Idle is stored with -1, not 0.
        const engine::AnimStateInfo info = animator_->GetCurrentStateInfo(0);
        fired_.push_back({what, info.IsName("Attack") ? info.normalizedTime : -1.0f});
        if (clip != nullptr && !info.IsName(clip)) animator_->Play(clip);
    }
    // One frame: the animator steps, then the loop.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1, 0.25f);
            attack_.UpdateAttack();  // reads the frame just stepped
        }
    }
    std::vector<Fired> Without(const char* what) const {
        std::vector<Fired> rest;
        for (const Fired& f : fired_)
            if (f.what != what) rest.push_back(f);
        return rest;
    }

    std::unique_ptr<engine::AnimatorController> controller_;
    engine::Animator* animator_ = nullptr;
    testsupport::TestRole* owner_ = nullptr;
    battle::RoleAttack attack_;
    std::vector<Fired> fired_;
};

TEST_F(AttackLoop, TheDefaultsWaitThreeSecondsFireOneShotAndWaitAgainAfterOneLoop) {
    Init(battle::RoleBase::HashAnimUnset);
    Frames(12);
    EXPECT_EQ(fired_.size(), 12u);
    EXPECT_EQ(Without("idle").size(), 0u) << "the idle state is asked for every frame of the interval";
    fired_.clear();
    // Frame 1 starts Attack, frame 2 fires at 0.25, and frames 3 to 5 reach 0.5, 0.75 and 1.0. A
    // time of exactly 1.0 does not end the clip yet, so the idle request comes on frame 6 at 1.25.
    Frames(6);
    ASSERT_EQ(fired_.size(), 3u);
    EXPECT_EQ(fired_[0].what, "anim");
    EXPECT_EQ(fired_[1].what, "fire");
    EXPECT_EQ(fired_[1].clipTime, 0.25f);
    EXPECT_EQ(fired_[2].what, "idle") << "the clip passed one loop";
    EXPECT_EQ(fired_[2].clipTime, 1.25f);
    EXPECT_EQ(attack_.AttackElapsed(), 0.0f) << "the next interval starts from 0";
    EXPECT_EQ(attack_.AttackedTimes(), 0);
}

TEST_F(AttackLoop, ABurstOfThreeFiresAboveItsFractionsAndEndsAboveThree) {
    Init(battle::RoleBase::HashAnimUnset);
    attack_.navAttackInfo.attackTimes = 3;
    attack_.navAttackInfo.attackInterval = 0.25f;
    Frames(20);
    std::vector<float> shots, ends;
    // Twenty frames can reach into the next burst, so only the first three shots and the first end
    // are compared. Shot 2 starts at 1.25, already above 1.2, yet leaves at 1.5: starting and
    // firing take separate frames.
    for (const Fired& f : fired_) {
        if (f.what == "fire") shots.push_back(f.clipTime);
        // Idle requests made while waiting carry -1; a positive time marks the request that ends a
        // burst.
        if (f.what == "idle" && f.clipTime > 0) ends.push_back(f.clipTime);
    }
    ASSERT_GE(shots.size(), 3u);
    // Shot n starts on the frame past n - 1 and leaves on the first frame past n - 1 + 0.2.
    EXPECT_EQ(std::vector<float>(shots.begin(), shots.begin() + 3), (std::vector<float>{0.25f, 1.5f, 2.5f}));
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front(), 3.25f);
}

TEST_F(AttackLoop, NoAttackTimesMeansNoCallbackAtAll) {
    Init(battle::RoleBase::HashAnimUnset);
    attack_.navAttackInfo.attackTimes = 0;
    Frames(30);
    EXPECT_TRUE(fired_.empty());
}

TEST_F(AttackLoop, OnlyARoleWithAnAttackIdleClipWaitsForIt) {
    Init(battle::RoleBase::HashAnimUnset);
    attack_.navAttackInfo.attackInterval = 0.25f;
    Frames(8);
    EXPECT_TRUE(std::none_of(fired_.begin(), fired_.end(), [](const Fired& f) { return f.what == "attackIdle"; }));

    fired_.clear();
    // The fresh object has lost its callbacks and settings, hence the second Init and the interval
    // set again. The animator is sent back to Idle because the first phase may have left it in
    // Attack.
    attack_ = battle::RoleAttack();
    animator_->Play("Idle");
    Init(engine::AnimHash("AttackIdle"));
    attack_.navAttackInfo.attackInterval = 0.25f;
    Frames(6);
    const std::vector<Fired> after = Without("idle");
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after.front().what, "attackIdle");
    const auto anim = std::find_if(after.begin(), after.end(), [](const Fired& f) { return f.what == "anim"; });
    EXPECT_NE(anim, after.end()) << "the shot starts once the attack-idle clip has played";
}

}  // namespace
