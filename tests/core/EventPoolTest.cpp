/*
 * Exercises EventComponent, which delivers an argument object to the handlers subscribed under its
 * id, either at once with FireNow or, after Fire, at the next OnUpdate. Arguments come from
 * ReferencePool and go back to it cleared after dispatch, so the tests keep a pointer and compare
 * it with what Acquire next returns. A recorder component writes each call into a journal that
 * shows the order of delivery, and the captured log shows refusals and handler errors. The pools
 * outlive a single test and are emptied before each one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/EventComponent.h"
#include "src/core/GlobalEventArgs.h"
#include "src/core/ReferencePool.h"
#include "tests/support/EngineFixture.h"

namespace eventtest {

// EventId names the class for subscribing and Id names an instance for dispatch. The two must
// agree, because handlers cast the argument on the strength of the id alone.
class PingArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<PingArgs>(); }
    int Id() const override { return EventId(); }
    // Runs when the argument goes back to the pool. Tests read the value 0 as proof of that.
    void Clear() override { value = 0; }
    int value = 0;
};

class PongArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<PongArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override { value = 0; }
    int value = 0;
};

// A subscriber living on an object, so that its destruction can be watched.
class EventRecorder : public engine::Behaviour {
    LS_COMPONENT(EventRecorder, engine::Behaviour)
public:
    void OnPing(engine::Object* sender, const core::GlobalEventArgs& e) {
        // The cast is unchecked, so this method may only be subscribed under PingArgs::EventId().
        const auto& ping = static_cast<const PingArgs&>(e);
        journal.push_back("ping " + std::to_string(ping.value) + " from " + (sender ? sender->GetName() : "-"));
        // The journal line is written before the hook runs, so events fired from the hook with
        // FireNow appear after the ping that caused them.
        if (onPing) onPing(ping);
    }
    void OnPong(engine::Object*, const core::GlobalEventArgs& e) {
        journal.push_back("pong " + std::to_string(static_cast<const PongArgs&>(e).value));
    }
    void OnPingAgain(engine::Object*, const core::GlobalEventArgs&) { journal.push_back("again"); }
    // The text "boom" is expected again at the end of the logged exception line.
    void Throw(engine::Object*, const core::GlobalEventArgs&) { throw std::runtime_error("boom"); }

    std::vector<std::string> journal;
    // Optional step run in the middle of a dispatch; left empty, OnPing only writes its journal
    // line.
    std::function<void(const PingArgs&)> onPing;
};

LS_REGISTER_COMPONENT(EventRecorder, "tests.EventRecorder") {}

}  // namespace eventtest

namespace {

using core::EventComponent;
using core::ReferencePool;
using eventtest::EventRecorder;
using eventtest::PingArgs;
using eventtest::PongArgs;
using Strings = std::vector<std::string>;

// A pooled argument may be one used before, so the value is set after each Acquire.
std::shared_ptr<PingArgs> Ping(int value) {
    auto e = ReferencePool::Acquire<PingArgs>();
    e->value = value;
    return e;
}

std::shared_ptr<PongArgs> Pong(int value) {
    auto e = ReferencePool::Acquire<PongArgs>();
    e->value = value;
    return e;
}

class EventPoolTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // A leftover argument from an earlier test would be returned by Acquire before the one a
        // test is waiting for, and the pointer comparisons would fail.
        ReferencePool::RemoveAll<PingArgs>();
        ReferencePool::RemoveAll<PongArgs>();
        MakeEngine();
        centre_ = engine::GameObject::Create("Centre");
        events_ = centre_->AddComponent<EventComponent>();
        recorder_ = engine::GameObject::Create("Listener")->AddComponent<EventRecorder>();
    }

    // Both level and full text must match, so a line that merely contains the text is not counted.
    int CountLines(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.Entries()) n += (e.level == level && e.text == text) ? 1 : 0;
        return n;
    }

    // Calls OnUpdate directly, so the test decides when the queue is drained and on which thread.
    void Update() { events_->OnUpdate(0.25f, 0.25f); }

    // Each call builds a new Handler. Object and method together identify it, so a handler built
    // later still matches the subscribed one in Check and Unsubscribe.
    EventComponent::Handler OnPing() { return {recorder_, &EventRecorder::OnPing}; }
    EventComponent::Handler OnPong() { return {recorder_, &EventRecorder::OnPong}; }

    engine::GameObject* centre_ = nullptr;
    EventComponent* events_ = nullptr;
    EventRecorder* recorder_ = nullptr;
};

TEST_F(EventPoolTest, ArgumentClassesHaveDistinctStableIds) {
    EXPECT_NE(PingArgs::EventId(), PongArgs::EventId());
    EXPECT_EQ(PingArgs::EventId(), Ping(0)->Id());
    EXPECT_EQ(PongArgs::EventId(), Pong(0)->Id());
}

TEST_F(EventPoolTest, QueuedEventsDrainInFiringOrderWithFollowUpsInTheSameUpdate) {
    events_->Subscribe(PingArgs::EventId(), OnPing());
    events_->Subscribe(PingArgs::EventId(), {recorder_, &EventRecorder::OnPingAgain});
    events_->Subscribe(PongArgs::EventId(), OnPong());
    // Fires during the dispatch of ping 1, when ping 2 is already waiting. The pong therefore
    // joins the end of the queue, yet is still delivered in the same update.
    recorder_->onPing = [this](const PingArgs& e) {
        if (e.value == 1) events_->Fire(nullptr, Pong(10));
    };

    // Holding both pointers keeps the objects alive, so an equal address later means the same
    // object and not a new one in reused memory.
    const auto first = Ping(1);
    const auto second = Ping(2);
    events_->Fire(centre_, first);
    events_->Fire(nullptr, second);
    EXPECT_TRUE(recorder_->journal.empty()) << "queued events wait for the update";

    Update();
    EXPECT_EQ(recorder_->journal, (Strings{"ping 1 from Centre", "again", "ping 2 from -", "again", "pong 10"}));

    // Both arguments went back cleared, in dispatch order.
    EXPECT_EQ(first->value, 0);
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), first);
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), second);

    recorder_->journal.clear();
    Update();
    EXPECT_TRUE(recorder_->journal.empty());
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(EventPoolTest, FireNowInsideAHandlerRunsBeforeTheHandlerGoesOn) {
    events_->Subscribe(PingArgs::EventId(), OnPing());
    events_->Subscribe(PongArgs::EventId(), OnPong());
    // FireNow does not wait for the running dispatch to end: "pong 5" lands between "ping 4" and
    // the line the hook writes after the call returns.
    recorder_->onPing = [this](const PingArgs&) {
        events_->FireNow(nullptr, Pong(5));
        recorder_->journal.push_back("ping goes on");
    };

    events_->FireNow(nullptr, Ping(4));
    EXPECT_EQ(recorder_->journal, (Strings{"ping 4 from -", "pong 5", "ping goes on"}));
}

TEST_F(EventPoolTest, RejectedSubscriptionsAreLogged) {
    const int id = PingArgs::EventId();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"check nothing", [&] { EXPECT_FALSE(events_->Check(id, {})); }, "事件处理方法为空"},
        {"subscribe nothing", [&] { events_->Subscribe(id, {}); }, "事件处理方法为空，无法订阅"},
        {"unsubscribe nothing", [&] { events_->Unsubscribe(id, {}); }, "事件处理方法为空，无法取消订阅"},
        {"subscribe twice", [&] { events_->Subscribe(id, OnPing()); }, "要订阅事件的处理方法已存在"},
    };
    // The first subscription must exist before the loop, as the last case is refused only because
    // it repeats this one.
    events_->Subscribe(id, OnPing());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        c.act();
        EXPECT_EQ(CountLines(engine::LogLevel::Error, c.line), 1) << log_.Dump();
        // Exactly one line in total: a refusal must not also set off a second message.
        EXPECT_EQ(log_.Entries().size(), 1u) << log_.Dump();
    }

    EXPECT_TRUE(events_->Check(id, OnPing()));
    // The same recorder with a different method is a different handler.
    EXPECT_FALSE(events_->Check(id, OnPong())) << "another method of the same object";
    EXPECT_FALSE(events_->Check(PongArgs::EventId(), OnPing()));
    events_->FireNow(nullptr, Ping(1));
    EXPECT_EQ(recorder_->journal, (Strings{"ping 1 from -"})) << "subscribed once, called once";
}

TEST_F(EventPoolTest, AnEventWithoutHandlersIsLoggedOnlyWhenItsIdWasSubscribed) {
    struct Case {
        const char* name;
        bool subscribeThenUnsubscribe;
        bool queued;
        int errorLines;
    };
    // An id stays known after its last handler is unsubscribed, so firing it logs one error by
    // either route. An id nobody subscribed to stays silent.
    const std::vector<Case> cases = {
        {"last handler unsubscribed, fired now", true, false, 1},
        {"last handler unsubscribed, queued", true, true, 1},
        {"never subscribed", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        // Makes the component forget the id subscribed in the case before. Without it the never
        // subscribed case would find a known id and log an error.
        events_->Shutdown();
        // With the pool empty, the Acquire at the end of the case can only match if this case's
        // argument was returned.
        ReferencePool::RemoveAll<PingArgs>();
        const int id = PingArgs::EventId();
        if (c.subscribeThenUnsubscribe) {
            events_->Subscribe(id, OnPing());
            events_->Unsubscribe(id, OnPing());
            EXPECT_FALSE(events_->Check(id, OnPing()));
        }
        const auto e = Ping(3);
        if (c.queued) {
            events_->Fire(nullptr, e);
            Update();
        } else {
            events_->FireNow(nullptr, e);
        }
        EXPECT_TRUE(recorder_->journal.empty());
        EXPECT_EQ(CountLines(engine::LogLevel::Error, "事件没有对应处理方法：" + std::to_string(id)), c.errorLines)
            << log_.Dump();
        EXPECT_EQ(log_.Entries().size(), static_cast<size_t>(c.errorLines)) << log_.Dump();
        EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), e) << "the argument went back to the pool";
    }
}

TEST_F(EventPoolTest, DestroyedSubscribersAreNeverCalled) {
    // A second subscriber that survives the first destruction shows that the event is still
    // delivered to the handlers that are left.
    auto* other = engine::GameObject::Create("Other")->AddComponent<EventRecorder>();
    events_->Subscribe(PingArgs::EventId(), OnPing());
    events_->Subscribe(PingArgs::EventId(), {other, &EventRecorder::OnPing});
    events_->Fire(nullptr, Ping(1));  // still queued when the subscriber goes

    World().Destroy(recorder_->GetGameObject());
    // A frame passes between Destroy and the dispatch, so the queued ping meets a subscriber that
    // is already gone.
    Step();
    Update();
    EXPECT_EQ(other->journal, (Strings{"ping 1 from -"}));

    World().Destroy(other->GetGameObject());
    Step();
    const auto e = Ping(2);
    events_->FireNow(nullptr, e);
    // Once both subscribers are destroyed the id counts as known but without handlers, just as
    // after Unsubscribe, and the argument still returns to the pool.
    EXPECT_EQ(CountLines(engine::LogLevel::Error, "事件没有对应处理方法：" + std::to_string(PingArgs::EventId())), 1)
        << log_.Dump();
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), e);
}

TEST_F(EventPoolTest, OwnerBoundLambdasAreDroppedWithTheirOwner) {
    const int id = PingArgs::EventId();
    Strings journal;
    auto note = [&journal](std::string who) {
        // The name is captured by value because the parameter ends when note returns; the journal
        // is captured by reference and must outlive the calls.
        return [&journal, who](engine::Object*, const core::GlobalEventArgs& e) {
            journal.push_back(who + " " + std::to_string(static_cast<const PingArgs&>(e).value));
        };
    };
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    // Lambdas can't be compared, so the returned Handler is what later identifies this one for
    // Check and Unsubscribe.
    const auto first = events_->Subscribe(id, *panel, note("first"));
    const auto second = events_->Subscribe(id, *panel, note("second"));
    // Its owner stays alive throughout, so its absence from the journal comes from Unsubscribe
    // alone.
    const auto removed = events_->Subscribe(id, *recorder_, note("removed"));
    EXPECT_FALSE(first == second) << "two lambdas of one owner are two handlers";
    EXPECT_TRUE(events_->Check(id, first));
    events_->Unsubscribe(id, removed);
    EXPECT_FALSE(events_->Check(id, removed));
    events_->FireNow(nullptr, Ping(1));
    EXPECT_EQ(journal, (Strings{"first 1", "second 1"}));

    events_->Fire(nullptr, Ping(2));  // still queued when the owner goes
    World().Destroy(panel);
    Step();
    Update();
    EXPECT_EQ(journal, (Strings{"first 1", "second 1"}));
    EXPECT_FALSE(events_->Check(id, first)) << "dropped, not only skipped";
    // The queued event finds the id known but without handlers, hence one error line and no new
    // journal entry.
    EXPECT_EQ(CountLines(engine::LogLevel::Error, "事件没有对应处理方法：" + std::to_string(id)), 1) << log_.Dump();
}

TEST_F(EventPoolTest, FireFromASecondThreadIsDispatchedOnTheMainThread) {
    constexpr int kEvents = 500;
    std::vector<int> values;
    std::vector<std::thread::id> threads;
    // Both vectors are touched only on the main thread, since handlers run inside Update. That is
    // why they need no lock although the events come from another thread.
    recorder_->onPing = [&](const PingArgs& e) {
        values.push_back(e.value);
        threads.push_back(std::this_thread::get_id());
    };
    events_->Subscribe(PingArgs::EventId(), OnPing());

    std::thread sender([this] {
        // Ping also takes its argument from the pool on this thread, while the main thread is
        // returning dispatched ones.
        for (int i = 0; i < kEvents; ++i) events_->Fire(nullptr, Ping(i));
    });
    // Drain while the other thread is still firing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline keeps lost events from hanging the test; the count check after the loop then
    // reports them.
    while (static_cast<int>(values.size()) < kEvents && std::chrono::steady_clock::now() < deadline) {
        Update();
        std::this_thread::yield();
    }
    // Must come before the assertions: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the program. The last Update picks up events fired after
    // the loop stopped.
    sender.join();
    Update();

    ASSERT_EQ(static_cast<int>(values.size()), kEvents);
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(values[i], i) << "firing order is kept";
    for (const auto& id : threads) ASSERT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(EventPoolTest, AThrowingHandlerIsLoggedAndDispatchGoesOn) {
    const int id = PingArgs::EventId();
    // Subscribed ahead of OnPing, so the journal shows that dispatch moved on to the next handler
    // after the exception.
    events_->Subscribe(id, {recorder_, &EventRecorder::Throw});
    events_->Subscribe(id, OnPing());
    const auto first = Ping(1);
    const auto second = Ping(2);
    events_->Fire(nullptr, first);
    events_->Fire(nullptr, second);

    EXPECT_NO_THROW(Update());
    EXPECT_EQ(recorder_->journal, (Strings{"ping 1 from -", "ping 2 from -"}));
    // Two events each meet the throwing handler once, which makes two lines.
    EXPECT_EQ(CountLines(engine::LogLevel::Exception, "事件处理方法出错：" + std::to_string(id) + "，boom"), 2)
        << log_.Dump();
    // An exception must not keep the argument out of the pool, and the return order is still the
    // dispatch order.
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), first);
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), second);

    // Both earlier arguments were taken out again just above, so the Acquire below can only match
    // if FireNow returned this one.
    const auto third = Ping(3);
    EXPECT_NO_THROW(events_->FireNow(nullptr, third));
    EXPECT_EQ(ReferencePool::Acquire<PingArgs>(), third);
}

TEST_F(EventPoolTest, ShutdownDropsQueuedEventsAndSubscriptions) {
    events_->Subscribe(PingArgs::EventId(), OnPing());
    events_->Fire(nullptr, Ping(1));
    events_->Shutdown();
    Update();
    EXPECT_TRUE(recorder_->journal.empty());
    EXPECT_FALSE(events_->Check(PingArgs::EventId(), OnPing()));
    // Shutdown forgets the id as well as the queued event, so the update has nothing to report as
    // lacking a handler.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
