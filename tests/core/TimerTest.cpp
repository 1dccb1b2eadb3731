// One-shot timers (the frame they fire in, stopping, restarting, the time scale, the shared
// timer of Utility1), the texture-offset scroll and the timed destroyer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "src/core/TexUVAnimation.h"
#include "src/core/TimeDestroyer.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::TriggerTimer;
using core::Utility1;
using engine::GameObject;
using engine::Vec2;

// Every call of a timer's subscriber, with the frame it came in.
struct Firing {
    // Absolute engine frame number; a test subtracts the count it took at the start to get "the
    // n-th frame after".
    long long frame;
    // Null when the timer was started without a target.
    GameObject* target;
    GameObject* owner;
};

class TimerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    // Adds one subscriber that appends to firings_. It captures the fixture, and a second call for
    // the same timer would list each firing twice, so call it once per timer.
    void Record(TriggerTimer* timer) {
        timer->OnTriggerDone.Add([this](GameObject* target, GameObject* owner) {
            firings_.push_back({engine::Time::FrameCount(), target, owner});
        });
    }

    // Shared by every timer passed to Record, so a late firing of an earlier timer also shows up
    // in the counts.
    std::vector<Firing> firings_;
};

// The count grows by dt each frame and fires once it is at least the delay. With 0.6 and 0.25 it
// goes 0.25, 0.5, 0.75, so frame 3. The steps are powers of two, so the sums are exact and the
// "reached exactly" rows don't depend on rounding.
TEST_F(TimerTest, FiresInTheFirstFrameWhereTheCountReachesTheDelay) {
    struct Case {
        float delay;
        float dt;
        long long frame;  // the frame it fires in, counting from the first after the start
    };
    const std::vector<Case> cases = {
        {0.0f, 0.25f, 1},    // no delay: the first frame after the start
        {0.5f, 0.25f, 2},    // reached exactly
        {0.6f, 0.25f, 3},    // never before the delay
        {0.25f, 0.125f, 2},
        {1.0f, 0.125f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " dt " + std::to_string(c.dt));
        // Timers of earlier rows stay on their objects, so the list has to start empty for the
        // count of one below to hold.
        firings_.clear();
        GameObject* owner = GameObject::Create("Owner");
        GameObject* target = GameObject::Create("Target");
        // The target comes first, then the owner that carries the timer. The call also starts it,
        // so no RunTrigger is needed.
        TriggerTimer* timer = Utility1::AddTriggerTimerComponent(target, owner, c.delay);
        ASSERT_NE(timer, nullptr);
        Record(timer);
        EXPECT_TRUE(timer->IsRunning());

        // Taken after the start and before any step, so that the first stepped frame counts as 1.
        const long long start = engine::Time::FrameCount();
        // Runs up to the frame just before the expected one. For delay 0 that is zero frames,
        // which shows that starting the timer doesn't fire it on the spot.
        Step(static_cast<int>(c.frame) - 1, c.dt);
        EXPECT_TRUE(firings_.empty());
        Step(1, c.dt);
        // An assertion that ends the test, because the lines below index the first entry.
        ASSERT_EQ(firings_.size(), 1u);
        EXPECT_EQ(firings_[0].frame - start, c.frame);
        EXPECT_EQ(firings_[0].target, target);
        EXPECT_EQ(firings_[0].owner, owner);
        // Firing leaves the timer as StopTrigger does: not running, with its count back at zero.
        EXPECT_FALSE(timer->IsRunning());
        EXPECT_EQ(timer->GetElapsed(), 0.0f);

        // One shot only.
        Step(10, c.dt);
        EXPECT_EQ(firings_.size(), 1u);
    }
}

TEST_F(TimerTest, StoppedOrPausedTimersDoNotFire) {
    GameObject* owner = GameObject::Create("Owner");
    // The overload without a target. At 0.25 s a frame, the default of Step, the delay of 0.5
    // takes two frames.
    TriggerTimer* timer = Utility1::AddTriggerTimerComponent(owner, 0.5f);
    Record(timer);
    Step(1);
    // Stopping at half time also throws the count away, so a later start can't carry on from 0.25.
    timer->StopTrigger();
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->GetElapsed(), 0.0f);
    // Eight frames are 2 s, four times the delay.
    Step(8);
    EXPECT_TRUE(firings_.empty());

    // Time scale 0 holds the count where it is.
    timer->RunTrigger();
    // RunTrigger without arguments kept the delay of 0.5, so one frame brings the count half way.
    Step(1);
    EXPECT_EQ(timer->GetElapsed(), 0.25f);
    engine::Time::SetTimeScale(0.0f);
    // Unscaled, these twenty frames would be 5 s. Scaled by 0 they add nothing, yet the timer
    // still counts as running.
    Step(20);
    EXPECT_TRUE(firings_.empty());
    EXPECT_EQ(timer->GetElapsed(), 0.25f);
    EXPECT_TRUE(timer->IsRunning());
    engine::Time::SetTimeScale(1.0f);
    // The held 0.25 plus this frame's 0.25 reaches 0.5. Had the count been lost during the hold,
    // nothing would fire here.
    Step(1);
    EXPECT_EQ(firings_.size(), 1u);
    EXPECT_EQ(firings_[0].target, nullptr);
}

TEST_F(TimerTest, RestartCountsFromZeroAndASubscriberMayStartItAgain) {
    GameObject* owner = GameObject::Create("Owner");
    TriggerTimer* timer = owner->AddComponent<TriggerTimer>();
    // A timer added directly has a default delay of 10 s and waits for RunTrigger, unlike one from
    // AddTriggerTimerComponent.
    EXPECT_EQ(timer->triggerTime, 10.0f);
    EXPECT_FALSE(timer->IsRunning());
    Record(timer);
    timer->RunTrigger(0.5f);
    Step(1);
    // The delay of 0.5 stays and the count returns to zero. Without that reset the next frame
    // would already reach 0.5 and fire.
    timer->RunTrigger();  // restart at half time
    Step(1);
    EXPECT_TRUE(firings_.empty());
    Step(1);
    ASSERT_EQ(firings_.size(), 1u);

    // Several subscribers; one of them starts the timer again with a target.
    GameObject* target = GameObject::Create("Target");
    int second = 0;
    // Restarts on its first call only; a restart on every call would keep the timer firing for as
    // long as frames run. It captures locals by reference, so the timer must not fire after this
    // test body ends.
    timer->OnTriggerDone.Add([&](GameObject*, GameObject*) {
        if (++second == 1) timer->RunTrigger(target, 0.25f);
    });
    // Calls the subscribers at once, with no frame in between and although the timer had already
    // stopped.
    timer->FireTrigger();
    EXPECT_EQ(firings_.size(), 2u);
    EXPECT_EQ(second, 1);
    // The restart made inside the subscriber survives the firing, so the timer's own stop and
    // reset must not come after the calls.
    EXPECT_TRUE(timer->IsRunning());
    Step(1);
    ASSERT_EQ(firings_.size(), 3u);
    EXPECT_EQ(firings_[2].target, target);
    EXPECT_EQ(second, 2);
}

TEST_F(TimerTest, UtilityReusesTheTimerOfAnObjectAndTheLaterStartWins) {
    GameObject* owner = GameObject::Create("Owner");
    GameObject* first = GameObject::Create("First");
    GameObject* later = GameObject::Create("Later");

    // Adds the missing timer and sets its delay, but doesn't start it.
    TriggerTimer* set = Utility1::UpdateTriggerTime(owner, 0.75f);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->triggerTime, 0.75f);
    EXPECT_FALSE(set->IsRunning());

    // Returns the same pointer: the timer already on the owner is started with the new target and
    // delay, and no second one is added.
    EXPECT_EQ(Utility1::AddTriggerTimerComponent(first, owner, 1.0f), set);
    Record(set);
    Step(2);
    // Replaces target, delay and count together. The first start would have come due after 1.0 s,
    // which is also the end of the two frames below, so a surviving first start would show there
    // as an extra firing or the wrong target.
    EXPECT_EQ(Utility1::AddTriggerTimerComponent(later, owner, 0.5f), set);
    EXPECT_EQ(owner->GetComponents<TriggerTimer>().size(), 1u);
    EXPECT_EQ(set->GetElapsed(), 0.0f);
    Step(2);
    ASSERT_EQ(firings_.size(), 1u);
    EXPECT_EQ(firings_[0].target, later);

    // Without an object both helpers return null instead of failing; AddTriggerTimerComponent also
    // logs a warning.
    EXPECT_EQ(Utility1::UpdateTriggerTime(nullptr, 1.0f), nullptr);
    EXPECT_EQ(Utility1::AddTriggerTimerComponent(nullptr, 1.0f), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Utility1::AddTriggerTimerComponent got no object"));
}

class TexUVAnimationTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    // A renderer whose material has the given texture properties.
    static engine::Renderer* AddRenderer(GameObject* object, const std::vector<std::string>& textures) {
        // Each call adds another renderer, so one object can hold several with different
        // properties.
        auto* r = object->AddComponent<engine::Renderer>();
        // Only the property name matters to these tests; the texture value is a filler.
        for (const std::string& t : textures) r->GetMaterial().SetTexture(t, "tex");
        return r;
    }

    // An effect made inactive, set up, then activated, as a scene would give it.
    core::TexUVAnimation* MakeEffect(GameObject* object, Vec2 speed, bool startPlay = true) {
        // The fields must be set before the component starts, since startPlay decides whether it
        // plays from its first frame.
        object->SetActive(false);
        auto* anim = object->AddComponent<core::TexUVAnimation>();
        anim->uvSpeed = speed;
        anim->startPlay = startPlay;
        object->SetActive(true);
        return anim;
    }
};

TEST_F(TexUVAnimationTest, OffsetAdvancesOncePerFrameAndWrapsToItsFraction) {
    struct Case {
        const char* name;
        Vec2 speed;
        std::vector<Vec2> offsets;  // after each frame of 0.25 s
    };
    // Each frame adds speed times 0.25 and keeps the fraction once the size passes 1. 1.5 gives
    // 0.375 a frame, so the third sum, 1.125, becomes 0.125. -4.5 gives -1.125, kept as -0.125. 4
    // gives exactly 1, which stays, and the next sum, 2, becomes 0.
    const std::vector<Case> cases = {
        {"1.5 per second: 0.5 after one second", Vec2(1.5f, 0), {{0.375f, 0}, {0.75f, 0}, {0.125f, 0}, {0.5f, 0}}},
        {"negative keeps its sign", Vec2(0, -4.5f), {{0, -0.125f}, {0, -0.25f}, {0, -0.375f}, {0, -0.5f}}},
        {"exactly 1 is kept", Vec2(4, 0), {{1, 0}, {0, 0}, {1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* effect = GameObject::Create("Effect");
        GameObject* child = GameObject::Create("Child", effect);
        GameObject* hidden = GameObject::Create("Hidden", effect);
        engine::Renderer* own = AddRenderer(effect, {"_MainTex"});
        // _MainTex is not the first property here, and the renderer must still be scrolled.
        engine::Renderer* childRenderer = AddRenderer(child, {"_BumpMap", "_MainTex"});
        engine::Renderer* hiddenRenderer = AddRenderer(hidden, {"_MainTex"});
        engine::Renderer* plain = AddRenderer(child, {"_Other"});
        hidden->SetActive(false);
        // Added last, so that the renderers exist and Hidden is already inactive when the effect
        // starts.
        core::TexUVAnimation* anim = MakeEffect(effect, c.speed);

        for (std::size_t frame = 0; frame < c.offsets.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame + 1));
            Step(1, 0.25f);
            const Vec2 want = c.offsets[frame];
            EXPECT_EQ(anim->GetOffset().x, want.x);
            EXPECT_EQ(anim->GetOffset().y, want.y);
            // Every renderer with the property shows the same offset.
            for (engine::Renderer* r : {own, childRenderer, hiddenRenderer}) {
                EXPECT_EQ(r->GetMaterial().textureOffset.x, want.x);
                EXPECT_EQ(r->GetMaterial().textureOffset.y, want.y);
            }
            // This renderer lacks _MainTex, so its offset must stay untouched although it sits on
            // the same object as a scrolled one.
            EXPECT_EQ(plain->GetMaterial().textureOffset.x, 0.0f);
            EXPECT_EQ(plain->GetMaterial().textureOffset.y, 0.0f);
        }
        World().Destroy(effect);
        Step(1);
    }
}

TEST_F(TexUVAnimationTest, PlayPauseTilingAndTimeScale) {
    GameObject* effect = GameObject::Create("Effect");
    engine::Renderer* r = AddRenderer(effect, {"_MainTex"});
    // A scale other than 1, so that the tiling option's change to 1 can be seen.
    r->GetMaterial().textureScale = Vec2(3, 3);
    effect->SetActive(false);
    auto* anim = effect->AddComponent<core::TexUVAnimation>();
    anim->uvSpeed = Vec2(0.5f, 0.25f);
    anim->startPlay = false;
    anim->tilingTexture = true;
    effect->SetActive(true);

    // While the effect isn't playing, neither the offset nor the scale is written, even with
    // tilingTexture set.
    Step(2);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(r->GetMaterial().textureOffset.x, 0.0f);
    EXPECT_EQ(r->GetMaterial().textureScale.x, 3.0f);

    anim->Play();
    // One frame gives 0.5 * 0.25 = 0.125 and 0.25 * 0.25 = 0.0625, and the tiling sets the scale
    // to 1 on both axes.
    Step(1);
    EXPECT_EQ(r->GetMaterial().textureOffset.x, 0.125f);
    EXPECT_EQ(r->GetMaterial().textureOffset.y, 0.0625f);
    EXPECT_EQ(r->GetMaterial().textureScale.x, 1.0f);
    EXPECT_EQ(r->GetMaterial().textureScale.y, 1.0f);

    engine::Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_EQ(r->GetMaterial().textureOffset.x, 0.125f);
    engine::Time::SetTimeScale(1.0f);

    // Pausing freezes the offset where it is and doesn't return it to zero.
    anim->Pause();
    Step(2);
    EXPECT_EQ(r->GetMaterial().textureOffset.x, 0.125f);
}

TEST_F(TimerTest, TimeDestroyerRemovesItsObjectAfterItsLifeTime) {
    GameObject* shell = GameObject::Create("Shell");
    // Inactive while lifeTime is set, so the component starts with 0.5 and not with its default.
    shell->SetActive(false);
    shell->AddComponent<core::TimeDestroyer>()->lifeTime = 0.5f;
    shell->SetActive(true);
    // The object is gone by the end of the test, so its state is asked through a handle and never
    // through the raw pointer.
    const engine::Handle<GameObject> handle(shell);

    Step(1, 0.25f);  // starts, and this frame already counts
    EXPECT_TRUE(handle.Usable());
    // 0.25 + 0.25 reaches the life time, and the object is gone by the end of this same step.
    Step(1, 0.25f);
    EXPECT_FALSE(handle.Alive());
}

}  // namespace
