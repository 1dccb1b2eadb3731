// The clone check and ExpectCloneEqual: a registered field that a hook breaks in the copy is
// named, while references remapped into the clone count as equal.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/testing/CloneEqual.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Its Awake reads `cap`, which is not registered: a clone has 0 there and loses its level.
class CloneGauge : public Behaviour {
    LS_COMPONENT(CloneGauge, Behaviour)
public:
    // The value under test: it is registered, so it is copied and compared, yet Awake may lower it
    // again in the copy.
    float level = 0;
    Handle<GameObject> owner;
    Handle<GameObject> watched;
    std::vector<Handle<GameObject>> marks;
    float cap = 0;

protected:
    void Awake() override {
        // Replaces whatever the copy put here, so a clone's owner names the clone while the
        // original's names the original. The comparison has to accept that pair as equal.
        owner = Handle<GameObject>(GetGameObject());
        // With level 80 and cap 100 the original keeps 80. Its clone wakes with level 80 and cap
        // 0, and since 80 > 0 the level drops to 0. With level and cap both 0 nothing changes,
        // which is how the other tests get a sound clone.
        if (level > cap) level = cap;
    }
};
LS_REGISTER_COMPONENT(CloneGauge, "tests.CloneGauge") {
    t.Field("level", &CloneGauge::level);
    t.Field("owner", &CloneGauge::owner);
    t.Field("watched", &CloneGauge::watched);
    t.Field("marks", &CloneGauge::marks);
}

namespace {

class CloneCheckTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        // Lies outside the trees that get cloned, so a reference to it must be kept as it is and
        // not remapped.
        outside_ = GameObject::Create("Outside");
    }

    // "Tank" with a gauge, and a child "Turret" with another; built inactive so that the
    // levels and caps are in place before Awake.
    GameObject* MakeTank(GameObject* parent, float level, float cap) {
        GameObject* tank = GameObject::Create("Tank", parent);
        tank->SetActive(false);
        GameObject* turret = GameObject::Create("Turret", tank);
        for (GameObject* o : {tank, turret}) {
            auto* g = o->AddComponent<CloneGauge>();
            g->level = level;
            g->cap = cap;
            g->watched = Handle<GameObject>(turret);
            // One list holds both kinds of reference: the first entry must survive cloning
            // unchanged, the second must move to the cloned tank.
            g->marks = {Handle<GameObject>(outside_), Handle<GameObject>(tank)};
        }
        // Awake runs here for both gauges, unless `parent` is inactive: then the tank is only
        // active by its own flag and its hooks stay pending.
        tank->SetActive(true);
        return tank;
    }

    GameObject* outside_ = nullptr;
};

TEST_F(CloneCheckTest, AFieldAHookBreaksInTheCloneIsLoggedByTypeFieldAndObject) {
    GameObject* tank = MakeTank(nullptr, 80, 100);
    // Shows that the original's own Awake left the level alone, so the difference below can only
    // arise in the clone.
    ASSERT_EQ(tank->GetComponent<CloneGauge>()->level, 80);
    log_.Clear();

    GameObject* clone = Instantiate(*tank);
    ASSERT_EQ(clone->GetComponent<CloneGauge>()->level, 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Clone of 'Tank' differs from its original in CloneGauge.level at 'Tank'"))
        << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "in CloneGauge.level at 'Tank/Turret'")) << log_.Dump();
    // The owner set by Awake names the clone itself, the other references were remapped or kept.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2) << log_.Dump();
    // The same count at Warning and above: the two errors are all that cloning logs.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 2) << log_.Dump();

    // An original whose hooks never ran (kept under an inactive parent) is not compared.
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    // Awake has not run on this tank, so its level is still the 80 that was assigned.
    GameObject* stored = MakeTank(shelf, 80, 100);
    log_.Clear();
    GameObject* woken = Instantiate(*stored);
    // The clone is made without the inactive shelf above it, so it does wake and cuts its level
    // from 80 to 0. The levels now differ, and the quiet log below shows that the comparison was
    // skipped.
    EXPECT_EQ(woken->GetComponent<CloneGauge>()->level, 0);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(CloneCheckTest, ASoundCloneIsEqualWithReferencesRemappedIntoIt) {
    GameObject* tank = MakeTank(nullptr, 0, 0);
    GameObject* clone = Instantiate(*tank);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    auto* gauge = clone->GetComponent<CloneGauge>();
    EXPECT_EQ(gauge->owner.Get(), clone);
    // The original's gauge watches its own turret, so the clone's must watch the turret found
    // under the clone.
    EXPECT_EQ(gauge->watched.Get(), clone->FindChild("Turret"));
    EXPECT_EQ(gauge->marks[0].Get(), outside_);
    EXPECT_EQ(gauge->marks[1].Get(), clone);
    testing::ExpectCloneEqual(*tank, *clone);
}

TEST_F(CloneCheckTest, ExpectCloneEqualNamesEachDifference) {
    GameObject* tank = MakeTank(nullptr, 0, 0);
    // One change to a fresh clone, and a part of the failure text that ExpectCloneEqual must give
    // for it.
    struct Case {
        const char* change;
        std::function<void(GameObject& clone)> apply;
        const char* failure;
    };
    const Case cases[] = {
        {"a field", [](GameObject& c) { c.GetComponent<CloneGauge>()->level = 5; }, "CloneGauge.level at 'Tank'"},
        {"a reference left on the original", [&](GameObject& c) {
             c.GetComponent<CloneGauge>()->watched = Handle<GameObject>(tank->FindChild("Turret"));
         }, "CloneGauge.watched at 'Tank'"},
        {"a list", [](GameObject& c) { c.FindChild("Turret")->GetComponent<CloneGauge>()->marks.pop_back(); },
         "CloneGauge.marks at 'Tank/Turret'"},
        {"a name", [](GameObject& c) { c.FindChild("Turret")->SetName("Hatch"); }, "name 'Hatch' instead of 'Turret'"},
        {"an active flag", [](GameObject& c) { c.FindChild("Turret")->SetActive(false); }, "active flag at 'Tank/Turret'"},
        {"a missing component", [&](GameObject& c) { World().Destroy(c.FindChild("Turret")->GetComponent<CloneGauge>()); },
         "components [] instead of [CloneGauge] at 'Tank/Turret'"},
        {"an enabled flag", [](GameObject& c) { c.GetComponent<CloneGauge>()->SetEnabled(false); },
         "CloneGauge enabled flag at 'Tank'"},
        {"an extra child", [](GameObject& c) { GameObject::Create("Extra", &c); }, "2 children instead of 1 at 'Tank'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new clone for each case keeps the changes from adding up.
        GameObject* clone = Instantiate(*tank);
        c.apply(*clone);
        // Passes only if the statement raises exactly one non-fatal failure whose message contains
        // the text, so a change reported twice would fail here as well.
        EXPECT_NONFATAL_FAILURE(testing::ExpectCloneEqual(*tank, *clone), c.failure);
    }
    // The changes are made after Instantiate has returned, so its own check saw equal copies and
    // had nothing to log.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
}  // namespace engine
