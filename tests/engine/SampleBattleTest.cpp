// A battle-like sample scene: a role walks a path with its agent and plays its controller; a
// shot ray finds its head and an explosion overlap finds its colliders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/NavAgent.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

class PathWalker : public Behaviour {
    LS_COMPONENT(PathWalker, Behaviour)
public:
    std::vector<Handle<GameObject>> points;
    int next = 0;
    int arrivals = 0;

protected:
    void Update() override {
        auto* agent = GetComponent<NavAgent>();
        auto* animator = GetComponent<Animator>();
        if (!agent->HasPath() && next < static_cast<int>(points.size())) {
            if (next > 0 || arrivals > 0) ++arrivals;
            agent->SetDestination(points[static_cast<std::size_t>(next++)]->GetTransform()->GetPosition());
        } else if (!agent->HasPath() && next == static_cast<int>(points.size()) && arrivals < next) {
            ++arrivals;
        }
        animator->SetFloat("moveSpeed", agent->HasPath() ? agent->speed : 0.0f);
    }
};
LS_REGISTER_COMPONENT(PathWalker, "tests.PathWalker") {}

namespace {

TEST(SampleBattle, ARoleWalksItsPathAndIsFoundByShotsAndExplosions) {
    testsupport::TempDir data;
    LogCapture log;
    EngineOptions opt;
    opt.resourcesDir = LONGSHOT_RESOURCES_DIR;
    opt.dataDir = data.Path().string();
    opt.clock = std::make_unique<FakeClock>();
    Engine eng(std::move(opt));
    ASSERT_TRUE(eng.GetScenes().LoadNow("SampleBattle"));

    GameObject* enemy = GameObject::Find("Enemy");
    ASSERT_NE(enemy, nullptr);
    auto* walker = enemy->AddComponent<PathWalker>();
    for (const char* p : {"Path/P2", "Path/P3", "Path/P1"}) walker->points.emplace_back(GameObject::Find(p));

    bool walked = false;
    for (int frame = 0; frame < 600; ++frame) {
        eng.Step(1.0f / 64.0f);
        if (frame == 60) {
            const AnimStateInfo info = enemy->GetComponent<Animator>()->GetCurrentStateInfo(0);
            walked = info.IsName("Walk");
        }
    }
    EXPECT_TRUE(walked);
    // 12 + 6 units at 2 units/s take 9 s: the first two legs are done after 600 frames.
    EXPECT_GE(walker->arrivals, 2);
    const Vec3 at = enemy->GetTransform()->GetPosition();

    // A sniper shot from the camera at the head.
    GameObject* head = enemy->FindChild("Head");
    const Vec3 origin = Camera::Main()->GetTransform()->GetPosition();
    const Vec3 dir = head->GetTransform()->GetPosition() - origin;
    auto hit = Physics::RayCast(origin, dir, 100.0f, LayerMask::Of(Layers::NameToLayer("Enemy")));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object.Get(), head);
    EXPECT_TRUE(hit->object->CompareTag("RoleHead"));

    // A grenade beside the role finds both of its colliders, not the ground outside the mask.
    auto found = Physics::OverlapSphere(at + Vec3(1, 0.5f, 0), 2.0f, LayerMask::Of(Layers::NameToLayer("Enemy")));
    EXPECT_EQ(found.size(), 2u);

    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
}  // namespace engine
