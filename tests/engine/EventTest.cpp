// Events: snapshot dispatch, removal rules, owners; and the callback holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// The two handlers write different prefixes into one shared vector, so a single comparison shows
// which methods ran, how often and in what order. The test must point out at a living vector
// before the first raise.
class Listener : public Behaviour {
    LS_COMPONENT(Listener, Behaviour)
public:
    std::vector<std::string>* out = nullptr;
    void OnHit(int v) { out->push_back("L" + std::to_string(v)); }
    void OnOther(int v) { out->push_back("O" + std::to_string(v)); }
};
LS_REGISTER_COMPONENT(Listener, "tests.Listener") {}

namespace {

TEST(Event, DispatchOverASnapshot) {
    std::vector<std::string> out;
    Event<int> ev;
    Connection late;
    Connection second;
    // The lambda captures late and second by reference because both are assigned only after or
    // during its own run. Raise(1) still reaches "b1" although second is removed in the middle of
    // it.
    ev.Add([&](int v) {
        out.push_back("a" + std::to_string(v));
        late = ev.Add([&](int w) { out.push_back("late" + std::to_string(w)); });  // not called now
        ev.Remove(second);                                                       // still called now
    });
    second = ev.Add([&](int v) { out.push_back("b" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1"}));
    out.clear();
    // This raise runs the first handler again, which adds another late handler and removes second
    // a second time. Exactly one "late2" shows that only the handler added during Raise(1) is
    // called.
    ev.Raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "late2"}));
}

TEST(Event, SelfRemovalAndReentrantRaises) {
    std::vector<std::string> out;
    Event<int> ev;
    Connection self;
    // The connection exists only once Add has returned, so the handler must see self by reference
    // to remove itself.
    self = ev.Add([&](int v) {
        out.push_back("once" + std::to_string(v));
        ev.Remove(self);
    });
    // Raise(1) gives once1, which removes itself, then r1. The nested raises find only this
    // handler and add r2 and r3, and the v < 3 test ends the recursion.
    ev.Add([&](int v) {
        out.push_back("r" + std::to_string(v));
        if (v < 3) ev.Raise(v + 1);
    });
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"once1", "r1", "r2", "r3"}));
}

// A lone handler is raised without a copied list: it must still outlive its own removal (its
// captures are read after it) and must not call what it adds.
TEST(Event, ALoneHandlerKeepsTheSnapshotRules) {
    std::vector<std::string> out;
    Event<int> ev;
    const std::string tag = "lone";
    // tag is captured by copy, so it lives inside the handler that Clear() takes off the event.
    // Reading it after Clear() and Add() proves that the running handler is still alive.
    ev.Add([&, tag](int v) {
        ev.Clear();
        ev.Add([&](int w) { out.push_back("added" + std::to_string(w)); });
        out.push_back(tag + std::to_string(v));
    });
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"lone1"}));
    ev.Raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"lone1", "added2"}));
}

TEST(Event, EmptyRaiseAndSetAndClear) {
    Event<> ev;
    EXPECT_TRUE(ev.Empty());
    ev.Raise();
    int a = 0, b = 0;
    ev.Add([&] { ++a; });
    // Set replaces what Add put there, so the next raise leaves a at 0 and counts b once.
    ev.Set([&] { ++b; });
    ev.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ev.Clear();
    ev.Raise();
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(ev.Empty());
}

class EventOwners : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
};

TEST_F(EventOwners, DuplicatesLastMatchRemovalAndDeadOwners) {
    std::vector<std::string> out;
    auto* l = GameObject::Create("L")->AddComponent<Listener>();
    l->out = &out;
    Event<int> ev;
    ev.Add(l, &Listener::OnHit);
    ev.Add(l, &Listener::OnOther);
    ev.Add(l, &Listener::OnHit);
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"L1", "O1", "L1"}));

    out.clear();
    // Which duplicate goes shows in the order: taking the first would leave O2, L2 instead of L2,
    // O2.
    EXPECT_TRUE(ev.Remove(l, &Listener::OnHit));  // the last one goes
    ev.Raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"L2", "O2"}));

    out.clear();
    // Destroy only marks the object. The next Step completes the destruction, so the raise in
    // between still finds its owner alive.
    World().Destroy(l->GetGameObject());
    ev.Raise(3);  // pending destruction: still called
    EXPECT_EQ(out, (std::vector<std::string>{"L3", "O3"}));
    Step();
    out.clear();
    ev.Raise(4);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ev.Count(), 0u);  // dropped with their owner
}

TEST_F(EventOwners, OwnerBoundLambdasAreSkippedAndDroppedWithTheirOwner) {
    std::vector<std::string> out;
    auto* l = GameObject::Create("L")->AddComponent<Listener>();
    GameObject* keeper = GameObject::Create("Keeper");
    Event<int> ev;
    ev.Add(*l, [&](int v) { out.push_back("component " + std::to_string(v)); });
    ev.Add(*l->GetGameObject(), [&](int v) { out.push_back("object " + std::to_string(v)); });
    // Removing by connection takes just this handler, though the same component also owns the
    // "component" one.
    const Connection early = ev.Add(*l, [&](int v) { out.push_back("removed " + std::to_string(v)); });
    ev.Add(*keeper, [&](int v) { out.push_back("keeper " + std::to_string(v)); });
    ev.Add([&](int v) { out.push_back("bare " + std::to_string(v)); });
    EXPECT_TRUE(ev.Remove(early));
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"component 1", "object 1", "keeper 1", "bare 1"}));

    World().Destroy(l->GetGameObject());
    out.clear();
    ev.Raise(2);  // pending destruction: still called, as the member form
    EXPECT_EQ(out.size(), 4u);
    Step();
    // Count is read before the next raise, so the handlers of the dead component and its object
    // are already out of the count. The keeper and bare ones remain.
    EXPECT_EQ(ev.Count(), 2u);
    out.clear();
    ev.Raise(3);
    EXPECT_EQ(out, (std::vector<std::string>{"keeper 3", "bare 3"}));
}

TEST(Callback, HoldsOneHandler) {
    Callback<int> cb;
    cb(1);  // empty: nothing happens
    int seen = 0;
    cb = [&](int v) { seen = v; };
    // Assignment replaces the earlier handler, so cb(2) sets seen to 10 * 2 = 20 and not to 2.
    cb = [&](int v) { seen = 10 * v; };
    cb(2);
    EXPECT_EQ(seen, 20);
    cb.Reset();
    EXPECT_FALSE(cb);
}

}  // namespace
}  // namespace engine
