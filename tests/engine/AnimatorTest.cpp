// The animator on the test controller (tests/data/AnimController/Test): timeline, triggers,
// transitions, any-state, Play, events, resets; and the controller loader's refusals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Receives the test controller's events and notes when they came.
class AnimEventRecorder : public Behaviour {
    LS_COMPONENT(AnimEventRecorder, Behaviour)
public:
    // One delivered event. The frame is the engine's running count, so tests subtract a start
    // frame taken after Play.
    struct Entry {
        std::string name;
        long long frame;
        float normalizedTime;  // the animator's current state at delivery
    };
    std::vector<Entry> entries;
    // Lets a test act from inside an event, for example by calling Play while the animator is
    // still in its step.
    std::function<void(const std::string&)> onEvent;

    // The handlers are found by name, so the names registered below have to match the event names
    // in the test controller.
    void OnIdleStep() { Note("OnIdleStep"); }
    void OnShot() { Note("OnShot"); }
    void OnFallen() { Note("OnFallen"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : entries) n += e.name == name;
        return n;
    }

private:
    // Reads the Animator on its own object without a null check, so the recorder must share a
    // GameObject with an animator.
    void Note(const std::string& name) {
        entries.push_back({name, Time::FrameCount(), GetComponent<Animator>()->GetCurrentStateInfo(0).normalizedTime});
        // Runs after the entry is stored, so a handler that calls Play cannot change the time just
        // recorded.
        if (onEvent) onEvent(name);
    }
};

LS_REGISTER_COMPONENT(AnimEventRecorder, "tests.AnimEventRecorder") {
    t.Operation("OnIdleStep", &AnimEventRecorder::OnIdleStep);
    t.Operation("OnShot", &AnimEventRecorder::OnShot);
    t.Operation("OnFallen", &AnimEventRecorder::OnFallen);
}

namespace {

constexpr const char* kTestController = "AnimController/Test/AnimController_Test";

// An object with an animator and an event recorder, on the test controller. It starts in Idle, a
// looping state of one second; a plain Step() advances 0.25 s.
class AnimatorTimeline : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine(LONGSHOT_TEST_DATA_DIR);
        role_ = GameObject::Create("Role");
        anim_ = role_->AddComponent<Animator>();
        events_ = role_->AddComponent<AnimEventRecorder>();
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // animator without its controller.
        ASSERT_TRUE(anim_->SetController(kTestController)) << log_.Dump();
    }

    // The current state's name ("" when none), read back through the controller.
    std::string Current() const { return NameOf(anim_->GetCurrentStateInfo(0)); }
    std::string Next() const { return NameOf(anim_->GetNextStateInfo(0)); }
    // An AnimStateInfo identifies its state by name hash, so the name is found by trying the
    // states in turn. Since the loader refuses states with equal hashes, the match is unambiguous.
    // It needs a controller; tests without one read the hash directly.
    std::string NameOf(const AnimStateInfo& info) const {
        for (const AnimState& s : anim_->GetController()->States())
            if (info.IsName(s.name)) return s.name;
        return "";
    }
    float Normalized() const { return anim_->GetCurrentStateInfo(0).normalizedTime; }

    GameObject* role_ = nullptr;
    Animator* anim_ = nullptr;
    AnimEventRecorder* events_ = nullptr;
};

// Normalized time counts rounds of the clip and is neither wrapped for loops nor clamped for
// one-shot clips.
TEST_F(AnimatorTimeline, NormalizedTimeKeepsGrowingPastTheClipEnd) {
    struct Case {
        const char* state;
        float speedParam;  // keeps Walk from leaving, Idle from walking
        float dt;
        int steps;
        float expected;
        float length;
        bool loop;
    };
    // The expected time is steps * dt * state speed / length. The first Walk case gives 4 * 0.25 *
    // 2 / 0.5 = 4, and Death0 gives 10 * 0.25 / 2 = 1.25.
    const std::vector<Case> cases = {
        {"Idle", 0, 0.25f, 13, 3.25f, 1.0f, true},      // three loops and a quarter
        {"Walk", 1, 0.25f, 4, 4.0f, 0.5f, true},        // state speed 2 on a 0.5 s clip
        {"Walk", 1, 0.125f, 7, 3.5f, 0.5f, true},
        {"Death0", 0, 0.25f, 10, 1.25f, 2.0f, false},   // holds its last pose, time still grows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " dt " + std::to_string(c.dt));
        // Set before Play so that no transition condition holds while the steps run; a state
        // change would spoil the measured time.
        anim_->SetFloat("speed", c.speedParam);
        anim_->Play(c.state);
        Step(c.steps, c.dt);
        const AnimStateInfo info = anim_->GetCurrentStateInfo(0);
        EXPECT_EQ(Current(), c.state);
        // Exact comparison works because the time steps and lengths are sums of powers of two and
        // add up without rounding.
        EXPECT_EQ(info.normalizedTime, c.expected);
        // The length is the clip's own: Walk reports 0.5 although its speed of 2 plays it in a
        // quarter of a second.
        EXPECT_EQ(info.length, c.length);
        EXPECT_EQ(info.loop, c.loop);
        EXPECT_FALSE(anim_->IsInTransition(0));
    }
}

// Follows one trigger from being set in a state that ignores it, through the state that uses it,
// to its single effect.
TEST_F(AnimatorTimeline, TriggerIsConsumedOnceAndWaitsForATransitionThatUsesIt) {
    anim_->SetFloat("speed", 1);
    anim_->Play("Walk");
    anim_->SetTrigger("fire");
    Step(4);
    EXPECT_EQ(Current(), "Walk") << "Walk has no transition on fire";
    EXPECT_TRUE(anim_->GetBool("fire")) << "an unused trigger stays pending";

    anim_->SetFloat("speed", 0);
    // Walk to Idle and Idle to Shoot both have their conditions met by now, yet a step takes only
    // one transition. That is why Shoot needs the second Step below.
    Step();
    EXPECT_EQ(Current(), "Idle") << "one transition per step: Walk -> Idle only";
    EXPECT_TRUE(anim_->GetBool("fire"));
    Step();
    EXPECT_EQ(Current(), "Shoot");
    EXPECT_EQ(Normalized(), 0.0f);
    EXPECT_FALSE(anim_->GetBool("fire")) << "the transition consumed it";

    Step(4);  // Shoot reaches its exit time and blends back to Idle
    EXPECT_TRUE(anim_->IsInTransition(0));
    EXPECT_EQ(Next(), "Idle");
    // Long enough for the blend to end and for Idle to run on. A trigger still pending would have
    // sent it to Shoot again and raised the OnShot count to 2.
    Step(10);
    EXPECT_EQ(Current(), "Idle") << "a consumed trigger does not fire twice";
    EXPECT_EQ(events_->Count("OnShot"), 1);

    // A reset trigger never fires.
    anim_->SetTrigger("fire");
    // The reset comes before any step, so Idle does not see the trigger.
    anim_->ResetTrigger("fire");
    Step(2);
    EXPECT_EQ(Current(), "Idle");
}

// Counts the steps spent in the blend and checks source and target in each, for two step sizes.
TEST_F(AnimatorTimeline, TransitionLastsExactlyItsDuration) {
    for (const float dt : {0.25f, 0.125f}) {
        SCOPED_TRACE("dt " + std::to_string(dt));
        anim_->SetFloat("speed", 0);
        // Play takes effect without a step. Speed is 0 before it and 1 after it, so the blend
        // starts in the first step of the loop.
        anim_->Play("Idle");
        anim_->SetFloat("speed", 1);  // Idle -> Walk over 0.5 s
        const int frames = static_cast<int>(0.5f / dt);
        int inTransition = 0;
        // The two extra rounds leave room for a blend that lasts too long; the break ends the loop
        // on the first step outside the blend.
        for (int i = 1; i <= frames + 2; ++i) {
            Step(1, dt);
            if (!anim_->IsInTransition(0)) break;
            ++inTransition;
            EXPECT_EQ(Current(), "Idle") << "the source stays current during the blend";
            EXPECT_EQ(Normalized(), i * dt) << "and keeps advancing";
            EXPECT_EQ(Next(), "Walk");
            // The source advances first and the blend begins at the end of step 1, so the target
            // is one step behind. With dt 0.25 it stands at 0 after step 1 and at 0.25 * 2 / 0.5 =
            // 1 after step 2.
            EXPECT_EQ(anim_->GetNextStateInfo(0).normalizedTime, (i - 1) * dt * 2 / 0.5f) << "target from time 0";
        }
        // 0.5 s takes 2 steps at 0.25 and 4 steps at 0.125.
        EXPECT_EQ(inTransition, frames);
        EXPECT_EQ(Current(), "Walk");
        // Walk gained 0.5 * 2 / 0.5 = 2 rounds during the blend and goes on from there instead of
        // restarting.
        EXPECT_EQ(Normalized(), 2.0f) << "the target keeps the time it gained in the blend";
        EXPECT_EQ(anim_->GetNextStateInfo(0).shortNameHash, 0);
    }
}

// Two any-state transitions share the death trigger and differ in the deathType they ask for. They
// must work from every state tried, even from the other death state.
TEST_F(AnimatorTimeline, AnyStateDeathPicksTheClipByDeathType) {
    struct Case {
        const char* from;
        int deathType;
        const char* expected;
    };
    // With deathType 2 no death transition holds. Idle may begin its blend to Walk in that step,
    // but a blend leaves the source current, so Idle is still the expected name.
    const std::vector<Case> cases = {
        {"Idle", 0, "Death0"}, {"Idle", 1, "Death1"}, {"Walk", 1, "Death1"},
        {"Shoot", 0, "Death0"}, {"Death0", 1, "Death1"},
        {"Idle", 2, "Idle"},  // no transition holds: the trigger waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " deathType " + std::to_string(c.deathType));
        // Setting the same controller again clears the parameters. Otherwise the death trigger
        // left pending by one case would fire in the next.
        anim_->SetController(anim_->GetController());  // fresh parameters
        anim_->SetFloat("speed", 1);
        anim_->Play(c.from);
        anim_->SetInteger("deathType", c.deathType);
        anim_->SetTrigger("death");
        Step();
        ASSERT_EQ(Current(), c.expected);
        // Expected equal to the start means nothing fired, so the checks on a finished cut do not
        // apply. The std::string makes this compare the text, not the pointers.
        if (std::string(c.expected) == c.from) {
            EXPECT_TRUE(anim_->GetBool("death"));
            continue;
        }
        EXPECT_EQ(Normalized(), 0.0f) << "a cut starts the target at time 0";
        EXPECT_FALSE(anim_->GetBool("death"));

        // Without canSelf the any-state transition does not restart the state it is in.
        anim_->SetTrigger("death");
        // Two steps are 0.5 s of a two-second clip, hence 0.25. A restart would have put the time
        // back to 0. The trigger stays pending because no transition used it.
        Step(2);
        EXPECT_EQ(Current(), c.expected);
        EXPECT_EQ(Normalized(), 0.25f);
        EXPECT_TRUE(anim_->GetBool("death"));
    }

    // With canSelf it does.
    anim_->Play("Hit");
    Step();
    EXPECT_EQ(Normalized(), 0.5f);
    anim_->SetTrigger("hit");
    // The time falls from 0.5 back to 0, which is the only sign of a restart when source and
    // target are the same state.
    Step();
    EXPECT_EQ(Current(), "Hit");
    EXPECT_EQ(Normalized(), 0.0f);
}

// Play works outside the step: state, time and transition must be right when it returns, and a
// refused call must leave all three alone.
TEST_F(AnimatorTimeline, PlayActsAtOnceAndCancelsATransition) {
    anim_->SetFloat("speed", 1);
    // The first step with speed above the limit starts the blend from Idle to Walk, which gives
    // Play something to cancel.
    Step();
    ASSERT_TRUE(anim_->IsInTransition(0));

    // The third argument is the normalized start time, here the middle of the clip.
    anim_->Play("Shoot", 0, 0.5f);
    EXPECT_EQ(Current(), "Shoot");
    EXPECT_EQ(Normalized(), 0.5f);
    EXPECT_FALSE(anim_->IsInTransition(0));
    EXPECT_EQ(anim_->GetNextStateInfo(0).shortNameHash, 0);

    anim_->Play(AnimHash("Death1"), 0, 0.25f);
    EXPECT_EQ(Current(), "Death1");
    EXPECT_EQ(Normalized(), 0.25f);
    EXPECT_EQ(anim_->GetCurrentStateInfo(0).shortNameHash, AnimHash("Death1"));

    // Drops the earlier lines so that the warnings found below come from the two refused calls.
    log_.Clear();
    anim_->Play("Nowhere");
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no state 'Nowhere'"));
    anim_->Play("Idle", 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "only layer 0"));
    EXPECT_EQ(Current(), "Death1") << "refused calls change nothing";
    // Only layer 0 exists. Asking for another layer gives an empty info with hash 0 and length 0.
    const AnimStateInfo other = anim_->GetCurrentStateInfo(1);
    EXPECT_EQ(other.shortNameHash, 0);
    EXPECT_EQ(other.length, 0.0f);
    EXPECT_FALSE(anim_->IsInTransition(1));
}

// An event fires in the step that moves the time beyond it, not in the step that lands on it.
TEST_F(AnimatorTimeline, EventsFireOncePerLoopWhenTheirTimeIsCrossed) {
    struct Case {
        float dt;
        std::vector<long long> frames;  // Idle's event at 0.5 of a 1 s loop
    };
    // At dt 0.25 step 2 lands exactly on 0.5 and step 3 moves past it, so the event comes in frame
    // 3 and again every 4 frames. At dt 0.125 step 4 lands on it and step 5 fires, then every 8
    // frames.
    const std::vector<Case> cases = {{0.25f, {3, 7, 11}}, {0.125f, {5, 13, 21}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        anim_->Play("Idle");
        // Removes what the previous case recorded, since the entries are compared by index from 0.
        events_->entries.clear();
        const long long start = Time::FrameCount();
        // Three seconds, which is three loops of Idle and so three events.
        Step(static_cast<int>(3.0f / c.dt), c.dt);
        // Must stop the test on a mismatch, because the loop below indexes entries by the expected
        // count.
        ASSERT_EQ(events_->entries.size(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(events_->entries[i].name, "OnIdleStep");
            EXPECT_EQ(events_->entries[i].frame - start, c.frames[i]);
            // The handler already sees the advanced time, one dt past the event: in loop 0 at dt
            // 0.25 that is 0.75.
            EXPECT_EQ(events_->entries[i].normalizedTime, static_cast<float>(i) + 0.5f + c.dt);
        }
    }

    // A one-shot clip sends its event once, however long it is held; one at 1 fires as the
    // time passes the clip's end.
    events_->entries.clear();
    anim_->Play("Death1");
    const long long start = Time::FrameCount();
    Step(16);
    ASSERT_EQ(events_->entries.size(), 1u);
    EXPECT_EQ(events_->entries[0].name, "OnFallen");
    // Death1 lasts two seconds: step 8 lands on 1.0 and step 9 passes it. The remaining 7 steps
    // take the time to 2.0 without sending the event again.
    EXPECT_EQ(events_->entries[0].frame - start, 9);
    EXPECT_EQ(Normalized(), 2.0f);

    // A handler that jumps owns the state: no transition overrides it in that step.
    anim_->Play("Idle", 0, 0.5f);
    events_->onEvent = [this](const std::string&) { anim_->Play("Idle"); };
    // Idle would go to Shoot on this trigger in the same step. The handler's Play comes first, so
    // the step ends in Idle at time 0 with the trigger still pending.
    anim_->SetTrigger("fire");
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Normalized(), 0.0f);
    EXPECT_TRUE(anim_->GetBool("fire"));
    events_->onEvent = nullptr;
    // Without a jump in the way, the pending trigger now takes Idle to Shoot.
    Step();
    EXPECT_EQ(Current(), "Shoot");
}

// Contrasts three ways of stopping an animator: an inactive object, a disabled component and a
// time scale of 0.
TEST_F(AnimatorTimeline, ReactivationResetsStateAndParameters) {
    anim_->SetFloat("speed", 1);
    Step(3);
    ASSERT_EQ(Current(), "Walk");
    // Together with speed this sets one parameter of each type, float, int, bool and trigger, so
    // the reset is checked for all of them.
    anim_->SetInteger("deathType", 1);
    anim_->SetBool("crouch", true);
    anim_->SetTrigger("jump");

    role_->SetActive(false);
    const float held = Normalized();
    Step(2);
    EXPECT_EQ(Normalized(), held) << "an inactive animator is not stepped";
    role_->SetActive(true);
    // The reset happens during activation itself, before any step.
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Normalized(), 0.0f);
    EXPECT_EQ(anim_->GetFloat("speed"), 0.0f);
    EXPECT_EQ(anim_->GetInteger("deathType"), 0);
    EXPECT_FALSE(anim_->GetBool("crouch"));
    EXPECT_FALSE(anim_->GetBool("jump"));
    Step();
    EXPECT_EQ(Normalized(), 0.25f);

    anim_->SetEnabled(false);
    Step(2);
    EXPECT_EQ(Normalized(), 0.25f) << "a disabled animator is not stepped";
    anim_->SetEnabled(true);

    Time::SetTimeScale(0);
    Step(2);
    // The time stood at 0.25 while the animator was disabled, so the 0 also shows that enabling it
    // again restarted the state.
    EXPECT_EQ(Normalized(), 0.0f) << "scaled time: nothing moves at scale 0";
    Time::SetTimeScale(0.5f);
    Step();
    // 0.25 s at half scale is 0.125 s on a one-second clip.
    EXPECT_EQ(Normalized(), 0.125f);
    // The time scale is set through a static call, not on this animator, so it is put back to 1 at
    // the end.
    Time::SetTimeScale(1);
}

// The warning is tied to the name, so game code that sets a missing parameter every frame does not
// flood the log.
TEST_F(AnimatorTimeline, UnknownParametersWarnOncePerName) {
    log_.Clear();
    for (int i = 0; i < 3; ++i) anim_->SetFloat("nope", 1);
    EXPECT_EQ(anim_->GetFloat("nope"), 0.0f);
    // Three writes and one read of the same unknown name give a single line in total.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "'nope'"));

    anim_->SetTrigger("other");
    anim_->SetFloat("deathType", 3);  // an int parameter
    // One more for the unknown trigger and one for the wrong type. The refused write leaves
    // deathType at 0.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3);
    EXPECT_EQ(anim_->GetInteger("deathType"), 0);

    anim_->SetTrigger("fire");
    EXPECT_TRUE(anim_->GetBool("fire")) << "GetBool reads a pending trigger";
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3);
}

// An animator without a controller is a normal state, not an error: calls are accepted, do nothing
// and log nothing.
TEST_F(AnimatorTimeline, WithoutControllerEverythingIsSilentAndEmpty) {
    log_.Clear();
    anim_->SetController(nullptr);
    anim_->SetFloat("speed", 1);
    anim_->SetTrigger("death");
    anim_->Play("Idle");
    Step(2);
    EXPECT_EQ(anim_->GetCurrentStateInfo(0).shortNameHash, 0);
    EXPECT_EQ(anim_->GetCurrentStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(anim_->IsInTransition(0));
    EXPECT_FALSE(anim_->GetBool("death"));
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    // Asking for a controller that cannot be found is different: it returns false, logs an error
    // and leaves the animator without one.
    EXPECT_FALSE(anim_->SetController("AnimController/Test/Missing"));
    EXPECT_EQ(anim_->GetController(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "not found"));
}

TEST_F(AnimatorTimeline, TemplateFieldLoadsTheControllerAtAwake) {
    GameObject* holder = GameObject::Create("Holder");
    // Deactivated before the component is added, so that Awake waits and controllerName can still
    // be filled in, as a template does.
    holder->SetActive(false);
    auto* a = holder->AddComponent<Animator>();
    a->controllerName = kTestController;
    EXPECT_EQ(a->GetController(), nullptr);
    holder->SetActive(true);
    // Compares pointers: loading the same name twice must give the same controller object.
    EXPECT_EQ(a->GetController(), anim_->GetController()) << "one parsed controller per asset";
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Idle"));
}

// The expected numbers are fixed values of the standard hash, so a change of algorithm shows here.
// They are cast because AnimHash returns a signed int.
TEST(AnimHash, IsThirtyTwoBitFnv1a) {
    // An empty string gives the offset basis unchanged. Checking it at compile time also proves
    // that AnimHash can be used in constant expressions.
    static_assert(AnimHash("") == static_cast<int>(0x811c9dc5u));
    EXPECT_EQ(AnimHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(AnimHash("Idle"), static_cast<int>(0x45aa17b3u));
    EXPECT_EQ(AnimHash("altarage"), AnimHash("zinke")) << "the clash used below";
}

// Each case is well-formed JSON with one fault in its meaning, so the refusal comes from the
// controller loader and not from the parser.
TEST(AnimatorControllerFile, RefusesFaultyControllers) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;
    };
    // Some limits are visible only here. Event times are normalized and must lie in [0, 1]; key
    // times must strictly rise, so two keys at 0.5 are refused; floats cannot be tested with ==;
    // and once one state has a clip, a state without one is refused.
    const std::vector<Case> cases = {
        {"state hash clash", R"({"states": [{"name": "altarage", "length": 1}, {"name": "zinke", "length": 1}]})",
         "hash equals that of state 'altarage'"},
        {"duplicate state", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})", "declared twice"},
        {"no states", R"({"states": []})", "at least one state"},
        {"zero length", R"({"states": [{"name": "A", "length": 0}]})", "'length'"},
        {"event outside the clip", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "name": "E"}]}]})",
         "[0, 1]"},
        {"unknown default", R"({"defaultState": "B", "states": [{"name": "A", "length": 1}]})", "default state 'B'"},
        {"unknown target", R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B"}]})",
         "'B' is not a state"},
        {"unknown parameter", R"({"states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "p", "op": "trigger"}]}]})",
         "'p' is not a parameter"},
        {"float equality", R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "f", "op": "==", "value": 1}]}]})",
         "does not suit"},
        {"int without value", R"({"parameters": [{"name": "i", "type": "int"}], "states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "i", "op": ">"}]}]})",
         "'value' must be an integer"},
        {"canSelf on a state transition", R"({"states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "A", "to": "A", "canSelf": true}]})", "'canSelf'"},
        {"bad parameter type", R"({"parameters": [{"name": "d", "type": "double"}], "states": [{"name": "A", "length": 1}]})",
         "type 'double'"},
        {"not an object", R"([1, 2])", "JSON object"},
        {"state without a clip", R"({"clips": [{"name": "P", "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P"}, {"name": "B", "length": 1}]})", "state 1 'B': has no clip"},
        {"unknown clip", R"({"states": [{"name": "A", "length": 1, "clip": "P"}]})", "clip 'P' is not in 'clips'"},
        {"unknown variant clip", R"({"parameters": [{"name": "f", "type": "float"}],
            "clips": [{"name": "P", "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P", "variants": [{"param": "f", "above": 1, "clip": "Q"}]}]})",
         "clip 'Q' is not in 'clips'"},
        {"variant on a trigger", R"({"parameters": [{"name": "go", "type": "trigger"}],
            "clips": [{"name": "P", "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P", "variants": [{"param": "go", "above": 1, "clip": "P"}]}]})",
         "must be a float or int parameter"},
        {"variant without bounds", R"({"parameters": [{"name": "f", "type": "float"}],
            "clips": [{"name": "P", "tracks": [{"path": "Arm", "position": [[0, 0, 0, 0]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P", "variants": [{"param": "f", "clip": "P"}]}]})",
         "needs 'above' or 'below'"},
        {"key times falling", R"({"clips": [{"name": "P", "tracks": [{"path": "Arm",
            "rotation": [[0.5, 0, 0, 0], [0.5, 1, 0, 0]]}]}], "states": [{"name": "A", "length": 1, "clip": "P"}]})",
         "key times must rise"},
        {"short key", R"({"clips": [{"name": "P", "tracks": [{"path": "Arm", "position": [[0, 1, 2]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P"}]})", "[time, x, y, z]"},
        {"track without keys", R"({"clips": [{"name": "P", "tracks": [{"path": "Arm"}]}],
            "states": [{"name": "A", "length": 1, "clip": "P"}]})", "needs 'position' or 'rotation'"},
        {"track on the animator's own object", R"({"clips": [{"name": "P", "tracks": [{"path": "", "position": [[0, 0, 0, 0]]}]}],
            "states": [{"name": "A", "length": 1, "clip": "P"}]})", "'path' must be a non-empty string"},
        {"clip declared twice", R"({"clips": [{"name": "P", "tracks": []}, {"name": "P", "tracks": []}],
            "states": [{"name": "A", "length": 1, "clip": "P"}]})", "declared twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // A refusal is a null result plus a message. Only a part of the message is compared, so
        // its wording around that part may change.
        EXPECT_EQ(AnimatorController::FromJson("Faulty", nlohmann::json::parse(c.json), error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The counterpart to the refusals: an unknown key costs a warning, not the controller.
TEST(AnimatorControllerFile, ReadsAValidControllerAndWarnsAboutUnknownKeys) {
    LogCapture log;
    std::string error;
    const auto c = AnimatorController::FromJson("Ok", nlohmann::json::parse(R"({
        "defaultState": "B",
        "parameters": [{"name": "n", "type": "int", "default": 4}, {"name": "go", "type": "trigger"}],
        "states": [{"name": "A", "length": 1}, {"name": "B", "length": 0.5, "loop": true, "speed": 2, "colour": "red"}],
        "transitions": [{"from": "any", "to": "A", "conditions": [{"param": "go", "op": "trigger"}], "canSelf": true},
                        {"from": "B", "to": "A", "conditions": [{"param": "n", "op": "!=", "value": 4}],
                         "duration": 0.25, "exitTime": 0.5}]})"), error);
    ASSERT_NE(c, nullptr) << error;
    // The default state is kept as an index into States(), and B is the second entry.
    EXPECT_EQ(c->DefaultState(), 1);
    EXPECT_EQ(c->Parameters()[0].defaultInt, 4);
    EXPECT_EQ(c->States()[1].speed, 2.0f);
    // Both lists hold indices into Transitions(): the any-state transition is entry 0, and the one
    // leaving state 1 is entry 1.
    EXPECT_EQ(c->AnyStateTransitions(), std::vector<int>{0});
    EXPECT_EQ(c->TransitionsFrom(1), std::vector<int>{1});
    EXPECT_EQ(c->Transitions()[1].exitTime, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown key 'colour'"));
}

// Poses: a figure of two parts below the animator, and clips that move them.
class AnimatorPoses : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine(LONGSHOT_TEST_DATA_DIR);
        std::string error;
        // Keys are [time, x, y, z] with the time as a share of the state, so Sway's key at 0.5 is
        // reached after one second of the two-second Idle. The track on Figure/Missing has no
        // object in the figure built below and must not disturb the other tracks.
        controller_ = AnimatorController::FromJson("Poses", nlohmann::json::parse(R"({
            "parameters": [{"name": "crouch", "type": "float"}],
            "clips": [
              {"name": "Sway", "tracks": [
                {"path": "Figure", "position": [[0, 0, 1, 0], [0.5, 0, 2, 0], [1, 0, 1, 0]]},
                {"path": "Figure/Arm", "rotation": [[0, 0, 0, 0], [1, 90, 0, 0]]},
                {"path": "Figure/Missing", "position": [[0, 5, 5, 5]]}]},
              {"name": "Low", "tracks": [{"path": "Figure", "position": [[0, 0, 0.5, 0]]}]},
              {"name": "Fall", "tracks": [{"path": "Figure", "position": [[0, 0, 1, 0], [1, 0, 0, 0]]}]}],
            "states": [
              {"name": "Idle", "length": 2, "loop": true, "clip": "Sway",
               "variants": [{"param": "crouch", "above": 0.5, "below": 1.5, "clip": "Low"}]},
              {"name": "Death", "length": 1, "clip": "Fall"}]})"), error);
        ASSERT_NE(controller_, nullptr) << error;
        role_ = GameObject::Create("Role");
        // The object names form the paths that the clips use: Figure directly below the animator's
        // object, and Figure/Arm below that.
        figure_ = GameObject::Create("Figure")->GetTransform();
        figure_->SetParent(role_->GetTransform(), false);
        // This and the arm's 30 degrees are the rest pose. They are set before the animator gets
        // its controller, because that call poses the figure at once.
        figure_->SetLocalPosition({3, 0, 0});
        arm_ = GameObject::Create("Arm")->GetTransform();
        arm_->SetParent(figure_, false);
        arm_->SetLocalEulerAngles({0, 0, 30});
        anim_ = role_->AddComponent<Animator>();
        anim_->SetController(controller_.get());
    }

    // Owned by the fixture. The animator is handed a bare pointer, so the controller must stay
    // alive as long as the animator uses it.
    std::unique_ptr<AnimatorController> controller_;
    GameObject* role_ = nullptr;
    Transform* figure_ = nullptr;
    Transform* arm_ = nullptr;
    Animator* anim_ = nullptr;
};

// Poses follow the same normalized time as the state, wrapped for a looping state and held at the
// end for a one-shot state.
TEST_F(AnimatorPoses, ClipsAreSampledOnTheStatesNormalizedTime) {
    // The key replaces the position instead of adding to it: the rest value x = 3 is gone.
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 1, 0)) << "posed at once, at time 0";
    Step(1, 0.5f);  // a quarter of the two-second state
    // Time 0.25 lies halfway between the keys at 0 and 0.5, so y is halfway between 1 and 2. The
    // arm has one key pair over the whole clip and has turned a quarter of 90 degrees.
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 1.5f, 0));
    EXPECT_EQ(arm_->GetLocalRotation(), Quat::Euler(22.5f, 0, 0));
    Step(4, 0.5f);  // 2.5 s: looping, a quarter into the second round
    EXPECT_GT(anim_->GetCurrentStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 1.5f, 0));
    // Play poses the figure without a step. Halfway through Fall, y is halfway between 1 and 0.
    anim_->Play("Death", 0, 0.5f);
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(arm_->GetLocalRotation(), Quat::Euler(0, 0, 30)) << "what the clip does not key is back at rest";
    Step(8, 0.5f);
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 0, 0)) << "a clip that has ended holds its last pose";
}

TEST_F(AnimatorPoses, AVariantPlaysWhileItsParameterLiesBetweenItsBounds) {
    // Low plays for 1 only. The value 1.5 equals the upper bound and still gives Sway, so 'below'
    // does not include its bound.
    for (const auto& [crouch, y] : std::vector<std::pair<float, float>>{{0, 1}, {1, 0.5f}, {1.5f, 1}, {2, 1}}) {
        SCOPED_TRACE(crouch);
        // The parameter is set before Play because the clip is checked right afterwards, with no
        // step in between.
        anim_->SetFloat("crouch", crouch);
        anim_->Play("Idle");
        // CurrentClip is an index into the controller's clips, so the name is read back through
        // the controller.
        EXPECT_EQ(controller_->Clips()[static_cast<std::size_t>(anim_->CurrentClip())].name, crouch == 1 ? "Low" : "Sway");
        EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, y, 0));
    }
}

TEST_F(AnimatorPoses, ReactivationAndAnotherControllerStartFromTheRestPose) {
    // Leaves the figure at the end of Fall, with y = 0, so both the restart and the return to rest
    // have something to undo.
    anim_->Play("Death", 0, 1);
    role_->SetActive(false);
    role_->SetActive(true);
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(0, 1, 0)) << "the default state's first pose";
    // The cast picks the overload that takes a controller pointer. With no controller left, the
    // figure must return to the pose it had before the animator touched it.
    anim_->SetController(static_cast<const AnimatorController*>(nullptr));
    EXPECT_EQ(figure_->GetLocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(arm_->GetLocalRotation(), Quat::Euler(0, 0, 30));
}

// Has no SetUp because its test builds the engine on the game's own resources instead of the test
// data.
class AnimatorSamples : public testsupport::EngineFixture {};

// Runs the male and female controllers through walking, dying and being hit after death, once for
// each death type.
TEST_F(AnimatorSamples, PlayerControllersHaveTheirStatesAndDieByDeathType) {
    MakeEngine(LONGSHOT_RESOURCES_DIR);
    log_.Clear();  // only this module's lines count
    // The vectors are compared element by element, so the order of the states counts as well as
    // their names.
    const std::vector<std::string> expected = {"Idle",   "Walk",   "Run",    "Crouch", "CrouchWalk", "Aim",
                                               "CrouchAim", "Fire", "CrouchFire", "Reload", "Throw", "Switch",
                                               "Hit",    "Birth",  "Victory", "Death0", "Death1"};
    for (const char* name : {"AnimController/Default/AnimController_Male", "AnimController/Default/AnimController_Female"}) {
        SCOPED_TRACE(name);
        const AnimatorController* c = AnimatorController::Load(name);
        ASSERT_NE(c, nullptr) << log_.Dump();
        std::vector<std::string> names;
        for (const AnimState& s : c->States()) names.push_back(s.name);
        EXPECT_EQ(names, expected);
        for (const int deathType : {0, 1}) {
            // A new role for each death type, since the last one ends dead with its 'dead' flag
            // set.
            GameObject* role = GameObject::Create("Role");
            auto* a = role->AddComponent<Animator>();
            a->SetController(c);
            a->SetFloat("moveSpeed", 1);
            Step(2);
            EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Walk"));
            a->SetInteger("deathType", deathType);
            a->SetTrigger("death");
            // Death must win from Walk while moveSpeed still asks for walking.
            Step(2);
            EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName(deathType == 0 ? "Death0" : "Death1"));
            a->SetBool("dead", true);  // the game marks the dead
            // The trigger is set on a dead role, and the flag has to keep the hit transition from
            // taking it.
            a->SetTrigger("hit");
            Step(2);
            EXPECT_FALSE(a->GetCurrentStateInfo(0).IsName("Hit")) << "the dead are not hit";
            World().Destroy(role);
        }
    }
    // Covers loading both controllers and all the steps above, so an unknown key or a misspelt
    // parameter name would fail here.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
}  // namespace engine
