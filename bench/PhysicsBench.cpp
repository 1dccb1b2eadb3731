// 10,000 ray casts against 200 colliders (boxes, spheres and capsules, turned and scaled)
// spread over a field in front of the rays' origin; about three rays in five hit one. The same
// over 2,000 colliders in the same field (ten times as dense) shows how the cost grows. One ray
// an iteration, over the same 10,000 directions in turn, gives the time a ray in the summary.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace bench {
namespace {

constexpr int kRays = 10000;

void AddCollider(engine::World& world, engine::Random& random, int index) {
    engine::GameObject* object = world.CreateObject("Target" + std::to_string(index));
    engine::Transform* t = object->GetTransform();
    t->SetLocalPosition({random.RangeFloat(-40, 40), random.RangeFloat(-5, 5), random.RangeFloat(10, 100)});
    t->SetLocalEulerAngles({random.RangeFloat(0, 360), random.RangeFloat(0, 360), 0});
    t->SetLocalScale(engine::Vec3::One() * random.RangeFloat(0.5f, 2));
    switch (index % 3) {
        case 0: object->AddComponent<engine::BoxCollider>()->size = {1, 2, 1}; break;
        case 1: object->AddComponent<engine::SphereCollider>()->radius = 0.75f; break;
        default: object->AddComponent<engine::CapsuleCollider>()->height = 2.5f; break;
    }
}

std::vector<engine::Vec3> MakeField(BenchEngine& eng, int colliders) {
    engine::Random& random = eng.Get().GetRandom();
    for (int i = 0; i < colliders; ++i) AddCollider(eng.GetWorld(), random, i);
    std::vector<engine::Vec3> directions(kRays);
    for (engine::Vec3& d : directions) d = {random.RangeFloat(-0.5f, 0.5f), random.RangeFloat(-0.1f, 0.1f), 1};
    return directions;
}

void RayCasts(benchmark::State& state, int colliders) {
    BenchEngine eng;
    const std::vector<engine::Vec3> directions = MakeField(eng, colliders);
    const engine::Vec3 origin = engine::Vec3::Zero();
    for (auto _ : state) {
        int hits = 0;
        for (const engine::Vec3& d : directions) hits += engine::Physics::RayCast(origin, d, 200).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}

void BM_RayCasts(benchmark::State& state) { RayCasts(state, 200); }

void BM_RayCastOne200(benchmark::State& state) {
    BenchEngine eng;
    const std::vector<engine::Vec3> directions = MakeField(eng, 200);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::RayCast(engine::Vec3::Zero(), directions[next], 200));
        next = next + 1 == directions.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_RayCasts2000(benchmark::State& state) { RayCasts(state, 2000); }

}  // namespace

BENCHMARK(BM_RayCasts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RayCasts2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RayCastOne200)->Unit(benchmark::kMicrosecond);
LS_BENCH_FIGURE("10,000 ray casts, 200 colliders", BM_RayCasts);
LS_BENCH_FIGURE("one ray cast, 200 colliders (goal 2 us)", BM_RayCastOne200);
LS_BENCH_PAIR("10,000 ray casts", "2,000 colliders", BM_RayCasts2000, "200 colliders", BM_RayCasts);

}  // namespace bench
