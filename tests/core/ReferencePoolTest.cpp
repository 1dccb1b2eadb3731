/*
 * Checks the process-wide reference pool with small reference classes that record what happens to
 * them: one counts its constructions and clears, one holds text, one flags that it is in use. The
 * tests follow objects through acquire, release and the next acquire, and tell reuse from creation
 * by comparing pointers and construction counts. The pool outlives a single test, so the fixture
 * empties two of the free lists first and tests compare counts with a value read beforehand. The
 * log captured by the fixture shows which calls the pool refused.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "src/core/IReference.h"
#include "src/core/ReferencePool.h"
#include "src/core/ReferenceType.h"

namespace pooltest {

// Counts constructions so that "new object or reused one" is visible.
class Note : public core::IReference {
public:
    Note() { ++constructed; }
    void Clear() override {
        value = 0;
        // Not set back by clearing, so it counts the clears over the object's whole life.
        ++clears;
    }
    int value = 0;
    int clears = 0;
    // Never reset, so it keeps growing from test to test; only the difference between two readings
    // means anything.
    static inline int constructed = 0;
};

class Memo : public core::IReference {
public:
    void Clear() override { text.clear(); }
    std::string text;
};

class Ticket : public core::IReference {
public:
    // Has to run as part of a release: otherwise the flag would still be true at the next acquire
    // and the thread test would count a clash.
    void Clear() override { inUse = false; }
    std::atomic<bool> inUse{false};
};

}  // namespace pooltest

namespace {

using core::ReferencePool;
using pooltest::Memo;
using pooltest::Note;

// Counts entries whose level and whole text both match, so a test can demand exactly one line.
int CountLines(const engine::LogCapture& log, engine::LogLevel level, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += (e.level == level && e.text == text) ? 1 : 0;
    return n;
}

class ReferencePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is process-wide: start every test from empty free lists of its classes.
        ReferencePool::RemoveAll<Note>();
        ReferencePool::RemoveAll<Memo>();
    }
    engine::LogCapture log_;
};

TEST_F(ReferencePoolTest, ReusesReleasedObjectsFirstInFirstOutAfterClearing) {
    const int madeBefore = Note::constructed;
    auto a = ReferencePool::Acquire<Note>();
    auto b = ReferencePool::Acquire<Note>();
    ASSERT_NE(a, b);
    EXPECT_EQ(Note::constructed, madeBefore + 2) << "an empty collection makes a new object each time";

    a->value = 7;
    b->value = 8;
    ReferencePool::Release(a);
    ReferencePool::Release(b);
    EXPECT_EQ(a->clears, 1);
    EXPECT_EQ(a->value, 0);

    // a was released first and must come out first; a last-in, first-out list would return b here.
    EXPECT_EQ(ReferencePool::Acquire<Note>(), a);
    EXPECT_EQ(ReferencePool::Acquire<Note>(), b);
    EXPECT_EQ(Note::constructed, madeBefore + 2);

    const auto c = ReferencePool::Acquire<Note>();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(Note::constructed, madeBefore + 3);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(ReferencePoolTest, RefusesSecondReleaseOfAFreeObject) {
    auto a = ReferencePool::Acquire<Note>();
    ReferencePool::Release(a);
    ReferencePool::Release(a);

    EXPECT_EQ(CountLines(log_, engine::LogLevel::Error, "要归还的引用已在引用池中：pooltest::Note"), 1) << log_.Dump();
    EXPECT_EQ(a->clears, 1) << "a refused object is not cleared again";
    EXPECT_EQ(ReferencePool::Acquire<Note>(), a);
    // a left the free list on the line above, so getting it again would mean that the second
    // release had filed it too.
    EXPECT_NE(ReferencePool::Acquire<Note>(), a) << "the object was filed only once";

    // Once handed out again it may be released again.
    ReferencePool::Release(a);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(ReferencePool::Acquire<Note>(), a);
}

TEST_F(ReferencePoolTest, ReleasingNothingLogsAndChangesNoCollection) {
    const int count = ReferencePool::Count();
    ReferencePool::Release(nullptr);
    EXPECT_EQ(CountLines(log_, engine::LogLevel::Error, "要归还的引用为空"), 1) << log_.Dump();
    EXPECT_EQ(ReferencePool::Count(), count);
}

TEST_F(ReferencePoolTest, AddWarmsAndRemoveDropsUpToTheFreeCount) {
    struct Case {
        const char* name;
        int add;
        int remove;
        int newOnFourAcquires;  // objects the pool has to make for four acquisitions
    };
    const std::vector<Case> cases = {
        {"warm two", 2, 0, 2},
        {"nothing for a count of zero", 0, 0, 4},
        {"nothing for a negative count", -3, 0, 4},
        {"remove more than are free", 3, 10, 4},
        {"remove some", 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReferencePool::RemoveAll<Note>();
        const int before = Note::constructed;
        // Worked row: 3 added and 2 removed leave 1 free, so four acquires make 3 new objects.
        // Asking to remove 10 of 3 leaves none, so all 4 are new.
        ReferencePool::Add<Note>(c.add);
        ReferencePool::Remove<Note>(c.remove);
        const int afterWarm = Note::constructed;
        std::vector<std::shared_ptr<Note>> held;
        for (int i = 0; i < 4; ++i) held.push_back(ReferencePool::Acquire<Note>());
        EXPECT_EQ(afterWarm - before, std::max(c.add, 0));
        EXPECT_EQ(Note::constructed - afterWarm, c.newOnFourAcquires);
    }
}

TEST_F(ReferencePoolTest, FilesObjectsByTheirOwnClassAndServesRunTimeTypes) {
    std::shared_ptr<core::IReference> memo = std::make_shared<Memo>();
    static_cast<Memo&>(*memo).text = "draft";
    ReferencePool::Release(memo);  // released through the interface: filed as a Memo

    const auto noteNew = Note::constructed;
    const auto note = ReferencePool::Acquire<Note>();
    EXPECT_NE(std::shared_ptr<core::IReference>(note), memo);
    EXPECT_EQ(Note::constructed, noteNew + 1);

    const auto again = ReferencePool::Acquire(core::ReferenceType::Of<Memo>());
    ASSERT_EQ(again, memo);
    EXPECT_EQ(static_cast<Memo&>(*again).text, "");

    // The one released Memo is out again, so the pool must construct from the run-time descriptor
    // alone; the cast below proves the class.
    const auto made = ReferencePool::Acquire(core::ReferenceType::Of<Memo>());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Memo*>(made.get()), nullptr);
    EXPECT_EQ(core::ReferenceType::Of<Memo>().FullName(), "pooltest::Memo");
}

TEST_F(ReferencePoolTest, ClearAllEmptiesTheTable) {
    auto a = ReferencePool::Acquire<Note>();
    ReferencePool::Release(a);
    ASSERT_GE(ReferencePool::Count(), 1);

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    // The local a keeps the old object alive, so a new one cannot share its address and fail this
    // comparison by chance.
    EXPECT_NE(ReferencePool::Acquire<Note>(), a);
    EXPECT_EQ(ReferencePool::Count(), 1) << "a collection is made again on first use";
}

TEST_F(ReferencePoolTest, NeverHandsOneObjectToTwoThreads) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::atomic<int> clashes{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&clashes] {
            for (int i = 0; i < kRounds; ++i) {
                auto ticket = ReferencePool::Acquire<pooltest::Ticket>();
                // exchange sets the flag and returns the old value in one atomic step; true means
                // that another thread still holds this ticket.
                if (ticket->inUse.exchange(true)) ++clashes;
                // Gives other threads a chance to run while the ticket is held, so an overlap is
                // more likely to show.
                std::this_thread::yield();
                ReferencePool::Release(ticket);
            }
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_EQ(clashes.load(), 0);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
