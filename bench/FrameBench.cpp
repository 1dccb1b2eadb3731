// One frame of a world of 1,000 objects carrying 3,000 components. The components have only
// update hooks (fixed, plain and late), so the frame's cost is the update passes and their
// dispatch; the frame delta is the fixed step, so each frame runs one fixed update too.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace bench {

// Counts fixed steps, as a cooldown timer would.
class Ticker : public engine::Behaviour {
    LS_COMPONENT(Ticker, engine::Behaviour)
public:
    int ticks = 0;

protected:
    void FixedUpdate() override { ++ticks; }
};

// Turns its object about the vertical axis.
class Spinner : public engine::Behaviour {
    LS_COMPONENT(Spinner, engine::Behaviour)
public:
    float degreesPerSecond = 90;

protected:
    void Update() override { GetTransform()->Rotate({0, degreesPerSecond * engine::Time::DeltaTime(), 0}); }
};

// Moves its object up and down once the updates are done.
class Bobber : public engine::Behaviour {
    LS_COMPONENT(Bobber, engine::Behaviour)
public:
    float height = 0.25f;

protected:
    void LateUpdate() override {
        engine::Transform* t = GetTransform();
        const engine::Vec3 p = t->GetLocalPosition();
        t->SetLocalPosition({p.x, height * static_cast<float>(std::sin(engine::Time::GetTime())), p.z});
    }
};

LS_REGISTER_COMPONENT(Ticker, "bench.Ticker") { t.Field("ticks", &Ticker::ticks); }
LS_REGISTER_COMPONENT(Spinner, "bench.Spinner") { t.Field("degreesPerSecond", &Spinner::degreesPerSecond); }
LS_REGISTER_COMPONENT(Bobber, "bench.Bobber") { t.Field("height", &Bobber::height); }

namespace {

constexpr int kGroups = 100;
constexpr int kChildrenPerGroup = 9;  // 100 groups of 10 objects: 1,000 objects, 3,000 components

void AddParts(engine::GameObject* object) {
    object->AddComponent<Ticker>();
    object->AddComponent<Spinner>();
    object->AddComponent<Bobber>();
}

void BM_FrameStep(benchmark::State& state) {
    BenchEngine eng;
    engine::World& world = eng.GetWorld();
    for (int g = 0; g < kGroups; ++g) {
        engine::GameObject* group = world.CreateObject("Group" + std::to_string(g));
        group->GetTransform()->SetLocalPosition({static_cast<float>(g % 10) * 4, 0, static_cast<float>(g / 10) * 4});
        AddParts(group);
        for (int c = 0; c < kChildrenPerGroup; ++c) {
            engine::GameObject* child = world.CreateObject("Part" + std::to_string(c), group);
            child->GetTransform()->SetLocalPosition({static_cast<float>(c), 1, 0});
            AddParts(child);
        }
    }
    const float dt = eng.Get().GetTime().fixedDeltaTime;
    eng.Get().Step(dt);  // the Start hooks, so the timed frames are steady ones
    for (auto _ : state) eng.Get().Step(dt);
}

}  // namespace

BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);
LS_BENCH_FIGURE("frame step, 1,000 objects / 3,000 components", BM_FrameStep);

}  // namespace bench
