// The frame order and the fixed-step accounting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// The list is shared by every probe and system in the process and outlives each test, so a test
// that compares it must clear it first.
std::vector<std::string>& Phases() {
    static std::vector<std::string> p;
    return p;
}

// Each callback logs its own name, which turns the order of a frame into a list that can be
// compared. FixedUpdate also counts its runs and keeps the delta it saw, for the tests of step
// accounting.
class PhaseProbe : public Behaviour {
    LS_COMPONENT(PhaseProbe, Behaviour)
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;

protected:
    static Routine EveryFrame() {
        for (;;) {
            // The wait comes before the push, so the routine logs only when a frame resumes it and
            // not when it is started.
            co_await wait::NextFrame();
            Phases().push_back("routine");
        }
    }
    static Routine EveryEnd() {
        for (;;) {
            co_await wait::EndOfFrame();
            Phases().push_back("end of frame");
        }
    }
    void Awake() override {
        StartRoutine(EveryFrame());
        StartRoutine(EveryEnd());
        // The call is due at once and then every 0.25 s, so the 0.02 s frame of the order test
        // logs it once.
        CallRepeating(0, 0.25f, [] { Phases().push_back("repeating call"); });
    }
    void Start() override { Phases().push_back("start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::DeltaTime());
        Phases().push_back("fixed update");
    }
    void Update() override { Phases().push_back("update"); }
    void LateUpdate() override { Phases().push_back("late update"); }
    void OnDestroy() override { Phases().push_back("destroy"); }
};
LS_REGISTER_COMPONENT(PhaseProbe, "tests.PhaseProbe") {}

namespace {

class Frame : public testsupport::EngineFixture {};

TEST_F(Frame, PhasesRunInTheirFixedOrder) {
    WriteResource("Scenes/Two.scene.json", R"({"objects": [{"name": "Empty"}]})");
    MakeEngine();
    Engine& e = Eng();
    // The systems run long after this loop, so each lambda keeps its own copy of name.
    for (auto [phase, name] : std::vector<std::pair<FramePhase, std::string>>{
             {FramePhase::HostMessages, "host messages"},
             {FramePhase::Network, "network"},
             {FramePhase::Input, "input"},
             {FramePhase::FixedSteps, "physics"},
             {FramePhase::Animation, "animation"},
             {FramePhase::InputClear, "input clear"}})
        e.AddSystem(phase, [name] { Phases().push_back(name); });
    GameObject* probe = GameObject::Create("Probe");
    probe->AddComponent<PhaseProbe>();
    // Anything logged while the probe was being created is dropped, so the comparison covers one
    // frame only.
    Phases().clear();
    // A frame of 0.02 s holds exactly one fixed step, so "fixed update" and "physics" each appear
    // once.
    Step(1, 0.02f);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"host messages", "network", "input", "start", "fixed update",
                                                  "physics", "update", "repeating call", "routine", "animation",
                                                  "late update", "end of frame", "input clear"}));
    Phases().clear();
    World().Destroy(probe);
    e.GetScenes().LoadScene("Two");
    // This system is added after the "input clear" one in the same phase and so runs last. It
    // reads the active scene at that point, which shows that the requested load has taken effect
    // within the frame.
    e.AddSystem(FramePhase::InputClear, [&e] { Phases().push_back("after switch: " + e.GetScenes().ActiveSceneName()); });
    Step(1, 0.02f);
    EXPECT_EQ(Phases().back(), "after switch: Two") << log_.Dump();
    // The list ends with destroy, input clear, after switch: the probe is destroyed before the
    // InputClear phase starts.
    EXPECT_EQ(Phases()[Phases().size() - 3], "destroy");
}

TEST_F(Frame, FixedStepsPerDeltaAndScale) {
    MakeEngine();
    struct Case {
        float dt;
        float scale;
        std::vector<int> steps;  // per frame
    };
    // Scaled time gathers until it fills steps of 0.02 s, and the remainder carries over. Frames
    // of 0.05 s run 2 steps and keep 0.01 s, then have 0.06 s and run 3. At scale 0.5 a frame of
    // 0.04 s gives 0.02 s, one step.
    const std::vector<Case> cases = {
        {0.02f, 1, {1, 1, 1}},
        {0.01f, 1, {0, 1, 0, 1}},
        {0.05f, 1, {2, 3, 2, 3}},
        {0.04f, 0.5f, {1, 1}},
        {0.25f, 0, {0, 0}},
        {1.0f, 1, {8, 8}},  // capped, the excess dropped
    };
    Time::SetMaxFixedStepsPerFrame(8);  // the engine's own cap; the fixture runs every step
    for (const auto& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + " scale " + std::to_string(c.scale));
        GameObject* o = GameObject::Create("P");
        auto* p = o->AddComponent<PhaseProbe>();
        Step(1, 0.0f);  // starts the probe; no time passes
        // Time left over from an earlier case would shift the counts: 0.01 s carried into the
        // second case would give 1, 0, 1, 0.
        Eng().GetTime().fixedAccumulator = 0;
        Time::SetTimeScale(c.scale);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const int before = p->fixedSteps;
            Step(1, c.dt);
            got.push_back(p->fixedSteps - before);
        }
        EXPECT_EQ(got, c.steps);
        // Within FixedUpdate the delta is the fixed step, whatever the frame length or time scale.
        for (float d : p->fixedDeltas) EXPECT_EQ(d, 0.02f);
        // The scale belongs to the engine and would carry into the next case. The zero-length step
        // then finishes the destruction without running fixed steps.
        Time::SetTimeScale(1);
        World().Destroy(o);
        Step(1, 0.0f);
    }
}

TEST_F(Frame, TimeValues) {
    MakeEngine();
    Step(1, 0.5f);
    // The scale is clamped to the range 0 to 100.
    Time::SetTimeScale(500);
    EXPECT_EQ(Time::TimeScale(), 100.0f);
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(0.5f);
    Step(1, 0.25f);
    EXPECT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    // Scaled time is 0.5 + 0.25 * 0.5 = 0.625, while unscaled time is 0.5 + 0.25 = 0.75. These
    // values are exact in binary, so they can be compared with EXPECT_EQ.
    EXPECT_EQ(Time::GetTime(), 0.625);
    EXPECT_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.8f * 0.5f + 0.2f * 0.125f);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(Frame, SmoothDeltaTimeSlowsInBulletTimeAndStopsInAPause) {
    MakeEngine();
    Time::SetTimeScale(0.5f);
    Step(1, 0.25f);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.125f);  // the first frame takes its own scaled delta
    Time::SetTimeScale(0.2f);
    Step(1, 0.25f);
    // The smoothed value keeps 0.8 of itself and takes 0.2 of the new scaled delta: 0.8 * 0.125 +
    // 0.2 * 0.05 = 0.11.
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.8f * 0.125f + 0.2f * (0.25f * 0.2f));
    // Each frame leaves 0.8 of the distance to 0.05. After 40 frames the starting gap of 0.06 is
    // about 0.000008, just inside the tolerance.
    Step(40, 0.25f);
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.05f, 1e-5f);
    Time::SetTimeScale(0);
    float previous = Time::SmoothDeltaTime();
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.25f);
        // With a scaled delta of 0 each frame multiplies the value by 0.8, so it must fall every
        // time without jumping to 0.
        EXPECT_LT(Time::SmoothDeltaTime(), previous);
        previous = Time::SmoothDeltaTime();
    }
    EXPECT_LT(Time::SmoothDeltaTime(), 1e-5f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.25f);
}

TEST_F(Frame, TheFixedStepCapDropsTimeWithAWarningAtMostOnceASecond) {
    MakeEngine();
    GameObject* o = GameObject::Create("P");
    auto* p = o->AddComponent<PhaseProbe>();
    Step(1, 0.0f);
    // The default is read from a fresh TimeState because the fixture changes the cap of the
    // running engine.
    EXPECT_EQ(TimeState{}.maxFixedStepsPerFrame, 8);
    Time::SetMaxFixedStepsPerFrame(8);  // the engine's default; the fixture runs every step
    auto stepsOver = [&](int frames, float dt) {
        const int before = p->fixedSteps;
        Step(frames, dt);
        return p->fixedSteps - before;
    };
    // Counts over the whole captured log, so a caller who wants the warnings of one case must
    // clear the log first.
    auto dropWarnings = [&] {
        int n = 0;
        for (const auto& e : log_.Entries())
            if (e.level == LogLevel::Warning && e.text.find("Fixed steps fell behind") != std::string::npos) ++n;
        return n;
    };

    // Frames of 0.25 s need 12.5 steps: 8 run, the rest is dropped, a warning at t = 0.25 and 1.25.
    EXPECT_EQ(stepsOver(8, 0.25f), 64);
    // The eight frames end at t = 2.0, before a third warning could come at 2.25.
    EXPECT_EQ(dropWarnings(), 2) << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "cap of 8 steps of 0.02 s")) << log_.Dump();
    // Frames that fit under the cap drop nothing and warn no more.
    EXPECT_EQ(stepsOver(10, 0.1f), 50);
    EXPECT_EQ(dropWarnings(), 2);

    struct Case {
        int cap;
        int frames;
        float dt;
        int steps;
    };
    // A cap of 0 or less means no limit. Four frames of 0.25 s hold 1 s, which is 50 steps, while
    // a cap of 3 allows 4 * 3 = 12.
    const std::vector<Case> cases = {
        {0, 4, 0.25f, 50},    // no cap: every step runs
        {-1, 2, 1.0f, 100},
        {20, 4, 0.25f, 50},   // the cap is above what a frame needs
        {3, 4, 0.25f, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cap " + std::to_string(c.cap));
        Time::SetMaxFixedStepsPerFrame(c.cap);
        Eng().GetTime().fixedAccumulator = 0;
        log_.Clear();
        EXPECT_EQ(stepsOver(c.frames, c.dt), c.steps);
        // With a cap of 3 all four frames drop time, but they lie within 0.75 s, so the limit of
        // one warning a second lets just one through.
        EXPECT_EQ(dropWarnings(), c.cap == 3 ? 1 : 0) << log_.Dump();
    }
}


// Services are looked up many times a frame, so each type keeps its last answer; that answer
// must never outlive the engine, the service or the engine being current.
TEST_F(Frame, EachEngineFindsItsOwnServicesAsTheyAreAddedReplacedAndGone) {
    struct Probe {
        int value = 0;
    };
    Engine& a = MakeEngine();
    // Asking before anything is added matters: a remembered "none" must give way once the service
    // arrives.
    EXPECT_EQ(a.GetService<Probe>(), nullptr);
    Probe& first = a.AddService(std::make_shared<Probe>(Probe{1}));
    EXPECT_EQ(a.GetService<Probe>(), &first);
    Probe& second = a.AddService(std::make_shared<Probe>(Probe{2}));
    EXPECT_EQ(a.GetService<Probe>(), &second) << "a replaced service is not answered any more";
    {
        EngineOptions options;
        options.resourcesDir = resources_.Path().string();
        options.dataDir = data_.Path().string();
        Engine b(std::move(options));
        EXPECT_EQ(b.GetService<Probe>(), nullptr) << "another engine has none";
        Probe& own = b.AddService(std::make_shared<Probe>(Probe{3}));
        // The lookups alternate between two living engines, and the second round would expose an
        // answer remembered from the other engine.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(a.GetService<Probe>(), &second);
            EXPECT_EQ(b.GetService<Probe>(), &own);
        }
    }
    EngineOptions options;
    options.resourcesDir = resources_.Path().string();
    options.dataDir = data_.Path().string();
    // This engine may occupy the memory that b had, so an answer remembered by engine address
    // alone would hand out b's dead Probe.
    Engine c(std::move(options));
    EXPECT_EQ(c.GetService<Probe>(), nullptr) << "a new engine, wherever it is made, starts with none";
    EXPECT_EQ(a.GetService<Probe>()->value, 2);
}

}  // namespace
}  // namespace engine
