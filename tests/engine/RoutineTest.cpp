// Routines and repeating calls on the frame loop (binary-exact deltas of 0.25 s).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Starts small coroutines on one behaviour and checks the exact frame on which their steps happen.
// The coroutines append lines tagged with the frame count to a Trace owned by the fixture, and
// comparing the whole list checks order and timing together. Step drives the frame loop, while
// SetTimeScale, SetActive and Destroy change the conditions between steps. The last tests do the
// same for plain callbacks, which record frame numbers or bump counters instead.
class RoutineHost : public Behaviour {
    LS_COMPONENT(RoutineHost, Behaviour)
};
LS_REGISTER_COMPONENT(RoutineHost, "tests.RoutineHost") {}

namespace {

using testsupport::EngineFixture;

struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& what) { lines.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

struct Guard {
    Trace* trace;
    // Runs when the coroutine frame holding the guard is destroyed, so the line marks the moment a
    // stopped routine releases its locals. The Trace has to outlive that frame.
    ~Guard() { trace->Add("destructed"); }
};

Routine WaitSeconds(Trace* t, float s) {
    t->Add("begin");
    co_await wait::Seconds(s);
    t->Add("resumed");
}

Routine Forever(Trace* t) {
    // The loop has no exit of its own, so a "destructed" line can only come from the routine being
    // ended from outside.
    Guard g{t};
    for (;;) {
        co_await wait::NextFrame();
        t->Add("tick");
    }
}

Routine EndOfFrameTwice(Trace* t) {
    co_await wait::EndOfFrame();
    t->Add("eof1");
    co_await wait::EndOfFrame();
    t->Add("eof2");
}

Routine Child(Trace* t) {
    co_await wait::NextFrame();
    co_await wait::NextFrame();
    t->Add("child done");
}

Routine Parent(Trace* t, RoutineHost* host) {
    t->Add("parent start");
    // The child is a routine of the same host, and awaiting the handle from StartRoutine suspends
    // the parent until the child ends.
    co_await host->StartRoutine(Child(t));
    t->Add("parent after child");
}

Routine Throws(Trace* t) {
    co_await wait::NextFrame();
    t->Add("before throw");
    throw std::runtime_error("boom");
}

Routine Until(Trace* t, const bool* flag) {
    co_await wait::Until([flag] { return *flag; });
    t->Add("until");
}

Routine RealTime(Trace* t) {
    co_await wait::RealSeconds(0.5f);
    t->Add("real");
}

class Routines : public EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        obj = GameObject::Create("Host");
        host = obj->AddComponent<RoutineHost>();
    }
    GameObject* obj = nullptr;
    RoutineHost* host = nullptr;
    Trace t;
};

TEST_F(Routines, SecondsResumeAfterTheirScaledTimeAndFreezeAtScaleZero) {
    Step();  // frame 1
    host->StartRoutine(WaitSeconds(&t, 0.5f));
    Step(2);
    // Started at 0.25 s, the wait is due at 0.75 s, which is frame 3. The "begin" line shows the
    // body runs up to its first wait inside StartRoutine.
    EXPECT_EQ(t.lines, (std::vector<std::string>{"begin@1", "resumed@3"}));

    t.lines.clear();
    host->StartRoutine(WaitSeconds(&t, 0.25f));
    Time::SetTimeScale(0);
    Step(4);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"begin@3"}));
    Time::SetTimeScale(2);  // 0.5 s per frame
    Step();
    // Time stood at 0.75 s through frame 7, so the wait was still due at 1.0 s; frame 8 jumps to
    // 1.25 s and passes it.
    EXPECT_EQ(t.lines.back(), "resumed@8");

    t.lines.clear();
    // A zero wait still suspends until the next frame.
    host->StartRoutine(WaitSeconds(&t, 0));
    Step();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"begin@8", "resumed@9"}));
}

TEST_F(Routines, RealSecondsIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    host->StartRoutine(RealTime(&t));
    Step(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"real@2"}));
}

TEST_F(Routines, EndOfFrameAwaitedInsideThatPassWaitsAFrame) {
    Step();
    host->StartRoutine(EndOfFrameTwice(&t));
    Step(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"eof1@2", "eof2@3"}));
}

TEST_F(Routines, DeactivationStopsForGoodButDisablingDoesNot) {
    auto h = host->StartRoutine(Forever(&t));
    Step(2);
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));
    // Deactivating destroys the coroutine at once, before another Step, and activating the object
    // again does not restart it.
    obj->SetActive(false);
    EXPECT_EQ(t.lines.back(), "destructed@3");
    EXPECT_FALSE(h.Running());
    obj->SetActive(true);
    host->SetEnabled(true);
    Step(2);
    EXPECT_EQ(t.lines.back(), "destructed@3");
}

TEST_F(Routines, DestroyedOwnerIsNeverResumed) {
    host->StartRoutine(Forever(&t));
    Step();
    World().Destroy(obj);
    EXPECT_EQ(t.lines.back(), "destructed@1");
    Step(2);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"tick@1", "destructed@1"}));
}

TEST_F(Routines, StopAllAndStopOneRunDestructors) {
    auto a = host->StartRoutine(Forever(&t));
    host->StartRoutine(Forever(&t));
    host->StopRoutine(a);
    EXPECT_FALSE(a.Running());
    EXPECT_EQ(World().RoutineCount(), 1u);
    host->StopAllRoutines();
    EXPECT_EQ(World().RoutineCount(), 0u);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"destructed@0", "destructed@0"}));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesAfterItEnds) {
    Step();
    host->StartRoutine(Parent(&t, host));
    Step(4);
    // The child uses frames 2 and 3 for its two waits, and the parent goes on in the frame after
    // the child's end.
    EXPECT_EQ(t.lines, (std::vector<std::string>{"parent start@1", "child done@3", "parent after child@4"}));
}

TEST_F(Routines, UntilChecksOnLaterFrames) {
    // The condition already holds at the start, yet the first check waits for frame 1.
    bool flag = true;
    host->StartRoutine(Until(&t, &flag));
    EXPECT_TRUE(t.lines.empty());
    Step();
    EXPECT_EQ(t.lines, (std::vector<std::string>{"until@1"}));
}

TEST_F(Routines, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    host->StartRoutine(Throws(&t));
    host->StartRoutine(Forever(&t));
    Step(2);
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "boom"));
    EXPECT_EQ(World().RoutineCount(), 1u);
    // Both routines were started at frame 0. The throw in frame 1 does not keep the second one
    // from ticking in that same frame.
    EXPECT_EQ(t.lines, (std::vector<std::string>{"before throw@1", "tick@1", "tick@2"}));
}

TEST_F(Routines, StartingOnAnInactiveObjectFails) {
    obj->SetActive(false);
    auto h = host->StartRoutine(Forever(&t));
    EXPECT_TRUE(h.Empty());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "inactive"));
    EXPECT_TRUE(t.lines.empty());  // the body never ran
}

TEST_F(Routines, RepeatingCallsFireInExactFrames) {
    std::vector<long long> frames;
    host->CallRepeating(0.001f, 1.0f, [&] { frames.push_back(Time::FrameCount()); });
    // Time after frame n is n * 0.25: due at 0.001, 1.001, 2.001, 3.001.
    Step(14);  // 3.5 s
    EXPECT_EQ(frames, (std::vector<long long>{1, 5, 9, 13}));

    frames.clear();
    obj->SetActive(false);  // keeps running while inactive
    Step(4);
    // The call due at 4.001 s falls in frame 17, at 4.25 s.
    EXPECT_EQ(frames, (std::vector<long long>{17}));

    frames.clear();
    Time::SetTimeScale(0);
    Step(8);
    EXPECT_TRUE(frames.empty());
    Time::SetTimeScale(1);
    // A long frame catches up one call a frame: next due = previous due + period.
    Step(1, 3.0f);
    Step(3);
    // Time is 4.5 s when the long frame takes it to 7.5 s. The calls due at 5.001, 6.001 and 7.001
    // go out in frames 27 to 29, and the one due at 8.001 is on time in frame 30.
    EXPECT_EQ(frames, (std::vector<long long>{27, 28, 29, 30}));

    frames.clear();
    World().Destroy(obj);
    Step(8);
    EXPECT_TRUE(frames.empty());
}

TEST_F(Routines, LaterCallsFireOnceAndCanBeCancelled) {
    int a = 0, b = 0;
    host->CallLater(0.5f, [&] { ++a; });
    CallHandle hb = host->CallLater(0.5f, [&] { ++b; });
    hb.Cancel();
    // Both calls are due in frame 2; the two further frames would expose a second firing.
    Step(4);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace engine
