// The component lifecycle: hook timing, order, activation, destruction and handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Behaviour {
    LS_COMPONENT(Recorder, Behaviour)
public:
    std::string label;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Note(const char* hook) { Journal().push_back(label + ":" + hook + "@" + std::to_string(Time::FrameCount())); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

LS_REGISTER_COMPONENT(Recorder, "tests.Recorder") { t.Field("label", &Recorder::label); }

namespace {

using testsupport::EngineFixture;

Recorder* AddRecorder(GameObject* o, const std::string& label, bool enabled = true) {
    auto r = std::make_unique<Recorder>();
    r->label = label;
    r->SetEnabled(enabled);
    return static_cast<Recorder*>(o->AddComponent(std::move(r)));
}

std::vector<std::string> Take() {
    auto out = Journal();
    Journal().clear();
    return out;
}

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        Journal().clear();
        MakeEngine();
    }
};

TEST_F(Lifecycle, RecorderShowsTheHookTimeline) {
    // Built detached so the whole tree attaches at once, as a scene or template does.
    auto tree = World().CreateDetached("Parent");
    GameObject* parent = tree.get();
    auto childTree = World().CreateDetached("Child");
    GameObject* child = childTree.get();
    child->SetActive(false);
    World().Attach(std::move(childTree), parent);
    AddRecorder(parent, "P1");
    AddRecorder(parent, "P2", false);
    AddRecorder(child, "C1");
    AddRecorder(child, "C2");
    World().Attach(std::move(tree), nullptr);

    // Creation: the disabled component wakes but is not enabled; the inactive child sleeps.
    EXPECT_EQ(Take(), (std::vector<std::string>{"P1:Awake@0", "P1:OnEnable@0", "P2:Awake@0"}));
    EXPECT_TRUE(parent->GetComponents<Recorder>()[1]->HasAwoken()) << "disabled, but awake";
    EXPECT_FALSE(child->GetComponent<Recorder>()->HasAwoken());

    Step();  // frame 1: first frames, then updates
    EXPECT_EQ(Take(), (std::vector<std::string>{"P1:Start@1", "P1:Update@1"}));

    // Activation creates the child; enabling starts the disabled one; both start next frame.
    child->SetActive(true);
    parent->GetComponents<Recorder>()[1]->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1:Awake@1", "C1:OnEnable@1", "C2:Awake@1", "C2:OnEnable@1",
                                                "P2:OnEnable@1"}));
    EXPECT_TRUE(child->GetComponent<Recorder>()->HasAwoken());
    Step();  // frame 2
    EXPECT_EQ(Take(), (std::vector<std::string>{"C1:Start@2", "C2:Start@2", "P2:Start@2", "P1:Update@2",
                                                "C1:Update@2", "C2:Update@2", "P2:Update@2"}));

    // Deactivating the parent disables in pre-order.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"P1:OnDisable@2", "P2:OnDisable@2", "C1:OnDisable@2",
                                                "C2:OnDisable@2"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrameAndOnesDestroyedAtOnceNeverStart) {
    GameObject* spawner = GameObject::Create("Spawner");
    Recorder* r = AddRecorder(spawner, "S");
    int calls = 0;
    r->onUpdate = [&](Recorder&) {
        if (calls++ > 0) return;
        AddRecorder(GameObject::Create("Made"), "M");
        GameObject* brief = GameObject::Create("Brief");
        AddRecorder(brief, "B");
        World().Destroy(brief);
    };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"S:Awake@0", "S:OnEnable@0", "S:Start@1", "S:Update@1", "M:Awake@1",
                                                "M:OnEnable@1", "B:Awake@1", "B:OnEnable@1", "B:OnDisable@1",
                                                "B:OnDestroy@1"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"M:Start@2", "S:Update@2", "M:Update@2"}));
}

TEST_F(Lifecycle, OnDestroyRunsOnlyAfterAwake) {
    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    AddRecorder(sleeping, "Z");
    World().Destroy(sleeping);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyedObjectStaysReadableUntilTheEndOfItsFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    Recorder* late = AddRecorder(child, "late");
    Recorder* killer = AddRecorder(GameObject::Create("Killer"), "K");
    Step();
    Take();

    Handle<GameObject> hp(parent), hc(child);
    bool sawAlive = false;
    killer->onUpdate = [&](Recorder&) {
        World().Destroy(parent);
        sawAlive = hp.Alive() && hc.PendingDestroy() && hc->GetName() == "Child";
    };
    // The killer started after `late`, so reorder: make the child's update come after.
    (void)late;
    Step();
    EXPECT_TRUE(sawAlive);
    EXPECT_FALSE(hp.Alive());
    EXPECT_FALSE(hc.Alive());
    EXPECT_EQ(hc.Get(), nullptr);
    const auto j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "late:OnDestroy@2"), j.end());

    // A new object at the same address must not revive the old handle.
    for (int i = 0; i < 50; ++i) GameObject::Create("Reuse");
    EXPECT_FALSE(hc.Alive());
}

TEST_F(Lifecycle, UpdatesSkipComponentsDestroyedOrDisabledEarlierInThePass) {
    GameObject* a = GameObject::Create("A");
    Recorder* first = AddRecorder(a, "first");
    Recorder* second = AddRecorder(a, "second");
    Recorder* third = AddRecorder(a, "third");
    Step();
    Take();
    first->onUpdate = [&](Recorder&) {
        World().Destroy(second);
        third->SetEnabled(false);
    };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"first:Update@2", "third:OnDisable@2", "second:OnDisable@2",
                                                "second:OnDestroy@2"}));
}

// Frame hooks overridden in several ways; each notes its hook. A pass calls only the types that
// override its hook, so these pin that none is left out and that the start order holds.
class HookFixed : public Behaviour {
    LS_COMPONENT(HookFixed, Behaviour)
    void FixedUpdate() override { Journal().push_back("Fixed:FixedUpdate"); }
};
class HookLate : public Behaviour {
    LS_COMPONENT(HookLate, Behaviour)
protected:
    void LateUpdate() override { Journal().push_back("Late:LateUpdate"); }
};
class HookNone : public Behaviour {
    LS_COMPONENT(HookNone, Behaviour)
};
// Update overridden privately in a base, reached by the subclass that adds nothing.
class HookPrivateBase : public Behaviour {
    LS_COMPONENT(HookPrivateBase, Behaviour)
    void Update() override { Journal().push_back(std::string(name) + ":Update"); }

protected:
    const char* name = "Base";
};
class HookFromBase : public HookPrivateBase {
    LS_COMPONENT(HookFromBase, HookPrivateBase)
public:
    HookFromBase() { name = "FromBase"; }
};
// A subclass without LS_COMPONENT: the passes cannot know what it overrides, so all visit it.
class HookUndeclared : public HookNone {
protected:
    void LateUpdate() override { Journal().push_back("Undeclared:LateUpdate"); }
};

LS_REGISTER_COMPONENT(HookFixed, "tests.HookFixed") {}
LS_REGISTER_COMPONENT(HookLate, "tests.HookLate") {}
LS_REGISTER_COMPONENT(HookNone, "tests.HookNone") {}
LS_REGISTER_COMPONENT(HookPrivateBase, "tests.HookPrivateBase") {}
LS_REGISTER_COMPONENT(HookFromBase, "tests.HookFromBase") {}

TEST_F(Lifecycle, EachPassCallsEveryTypeThatOverridesItsHookInStartOrder) {
    GameObject* o = GameObject::Create("Hooks");
    o->AddComponent(std::make_unique<HookLate>());
    o->AddComponent(std::make_unique<HookFromBase>());
    o->AddComponent(std::make_unique<HookNone>());
    o->AddComponent(std::make_unique<HookUndeclared>());
    o->AddComponent(std::make_unique<HookFixed>());
    o->AddComponent(std::make_unique<HookPrivateBase>());
    AddRecorder(o, "R");
    Step(1, 0.02f);  // starts them
    Take();
    Step(1, 0.02f);  // one fixed step, then the updates, then the late updates
    EXPECT_EQ(Take(), (std::vector<std::string>{"Fixed:FixedUpdate", "FromBase:Update", "Base:Update", "R:Update@2",
                                                "Late:LateUpdate", "Undeclared:LateUpdate"}));
    // The type that overrides nothing is in no pass; the undeclared one is in every pass.
    EXPECT_EQ(World().FramePassLength(kFixedUpdateHook), 2u);
    EXPECT_EQ(World().FramePassLength(kUpdateHook), 4u);
    EXPECT_EQ(World().FramePassLength(kLateUpdateHook), 2u);
    World().Destroy(o);
    Step(1, 0.02f);
    for (const FrameHook hook : {kFixedUpdateHook, kUpdateHook, kLateUpdateHook})
        EXPECT_EQ(World().FramePassLength(hook), 0u) << hook;
}

// One that is disabled before its first frame waits off the queue, and starts at the place it
// was queued at once it is enabled again, before those queued after it.
TEST_F(Lifecycle, AComponentEnabledAfterWaitingDisabledStartsAtItsQueuedPlace) {
    GameObject* o = GameObject::Create("Queue");
    Recorder* early = AddRecorder(o, "early");
    Recorder* late = AddRecorder(o, "late");
    Recorder* never = AddRecorder(o, "never");
    early->SetEnabled(false);
    late->SetEnabled(false);
    never->SetEnabled(false);
    Step(3);
    Take();
    late->SetEnabled(true);
    early->SetEnabled(true);
    AddRecorder(o, "fresh");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"late:OnEnable@3", "early:OnEnable@3", "fresh:Awake@3",
                                                "fresh:OnEnable@3", "early:Start@4", "late:Start@4", "fresh:Start@4",
                                                "early:Update@4", "late:Update@4", "fresh:Update@4"}));
    // Destroyed while it waits: it never starts, and the others go on.
    World().Destroy(never);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"early:Update@5", "late:Update@5", "fresh:Update@5",
                                                "never:OnDestroy@5"}));
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    GameObject* o = GameObject::Create("Later");
    World().Destroy(o, 0.5f);
    Handle<GameObject> h(o);
    Step();
    EXPECT_TRUE(h.Alive());
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_TRUE(h.Alive());
    Time::SetTimeScale(1);
    Step();
    EXPECT_FALSE(h.Alive());
}

TEST_F(Lifecycle, PersistentRootsAndParentCycles) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    World().KeepAcrossScenes(child);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "only works for root objects"));
    World().KeepAcrossScenes(root);
    EXPECT_EQ(root->GetScene(), World().PersistentScene());

    root->SetParent(child);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "descendant"));
    EXPECT_EQ(child->GetParent(), root);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
    GameObject* a = GameObject::Create("A");
    a->GetTransform()->SetPosition(Vec3(1, 2, 3));
    a->GetTransform()->SetLocalScale(Vec3(-1, 2, 2));
    a->GetTransform()->SetRotation(Quat::Euler(0, 90, 0));
    GameObject* b = GameObject::Create("B");
    b->GetTransform()->SetPosition(Vec3(5, 0, 0));
    b->SetParent(a, true);
    EXPECT_EQ(b->GetTransform()->GetPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(b->GetTransform()->GetRotation(), Quat::Identity());
    GameObject* c = GameObject::Create("C");
    c->GetTransform()->SetLocalPosition(Vec3(1, 0, 0));
    c->SetParent(a, false);
    // Mirrored, rotated, scaled parent: local (1,0,0) → scaled (-1,0,0) → turned → moved.
    EXPECT_EQ(c->GetTransform()->GetPosition(), Vec3(1, 2, 4));
}

TEST_F(Lifecycle, LookupsFollowSearchOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* hidden = GameObject::Create("Hidden", a);
    GameObject::Create("Leaf", hidden);
    hidden->SetActive(false);
    GameObject* c = GameObject::Create("B");
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("A/B"), b);
    EXPECT_EQ(GameObject::Find("/B"), c);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_NE(a->FindChild("Hidden/Leaf"), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Transform>(), a->GetTransform());
    EXPECT_EQ(a->GetComponentsInChildren<Transform>(false).size(), 2u);
    EXPECT_EQ(a->GetComponentsInChildren<Transform>(true).size(), 4u);
    b->SetAsFirstSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    hidden->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), hidden);
}

}  // namespace
}  // namespace engine
