// The facade's lottery draws: the pity rule between the ordinary and the S pool, the row pick,
// the card offered after a won level and the hot-sale rotation.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/ChooseCardData.h"
#include "src/data/HotSellData.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/LotteryData.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameHelper;
using data::LotteryType;
using engine::LogLevel;
using Calls = std::vector<std::pair<int, int>>;

/// Answers RangeInt from a script (min when it runs dry) and keeps every range it was asked for.
class TapeRandom : public engine::Random {
public:
    // Taken from the front, one per RangeInt call, and not checked against the requested range, so
    // a script must hold values that fit.
    std::deque<int> answers;
    // Each entry is one request as (min, max), in call order, which lets a test check both how
    // many draws were made and in what sequence.
    Calls calls;

    std::uint32_t NextUInt32() override { return 0; }
    int RangeInt(int min, int max) override {
        // Recorded before the empty check, so a request made after the script has run dry still
        // shows up in calls.
        calls.emplace_back(min, max);
        if (answers.empty()) return min;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Gives every test a fresh helper, engine and player archive. The tables start empty, and each
// test fills in the ones it needs.
class LotteryTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The helper is reached through a static instance, so tables filled by one test would
        // otherwise still be there for the next.
        GameHelper::ResetForTests();
        MakeEngine();
        auto tape = std::make_unique<TapeRandom>();
        // The raw pointer has to be taken before the move below, which hands ownership to the
        // engine and leaves the local unique_ptr empty.
        tape_ = tape.get();
        Eng().SetRandom(std::move(tape));
        archive_ = std::make_shared<archive::PlayerArchive>();
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        archive_->SetRoleLotteryData(std::make_shared<archive::LotteryDataArchive>());
        // The helper and the fixture refer to the same archive, so counters changed through
        // archive_ are the ones the draws read.
        Helper().PlayerArchive = archive_;
    }
    void TearDown() override {
        archive_.reset();
        GameHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }
    archive::LotteryDataArchive& Counters() { return *archive_->RoleLotteryData(); }

    // Rows are appended, and the first row of a kind is the one that counts, so the order of calls
    // matters.
    static void AddLottery(const std::string& id, LotteryType kind, int potRate) {
        auto row = std::make_shared<data::LotteryData>();
        row->ID = id;
        row->LotteryType = kind;
        row->PotRate1 = potRate;
        Helper().LotteryDataList.push_back(row);
    }
    /// Two rows of each pool rank (4 and 5) in both pools, and one of rank 3 that is never drawn.
    static void AddPools() {
        // Within a rank the "a" row goes in before the "b" row, so pick 0 means a4 or a5 and pick
        // 1 means b4 or b5. The rank 3 row would widen the asked range beyond {0, 2} if the rank
        // filter let it through.
        for (const auto& [id, rank] : std::vector<std::pair<std::string, int>>{
                 {"c3", 3}, {"a4", 4}, {"a5", 5}, {"b4", 4}, {"b5", 5}}) {
            auto single = std::make_shared<data::JackpotSingleData>();
            single->ID = id;
            single->Rank = rank;
            Helper().JackpotSingleDataDic.Add(id, single);
            auto adv = std::make_shared<data::JackpotAdvData>();
            adv->ID = id;
            adv->Rank = rank;
            Helper().JackpotAdvDataDic.Add(id, adv);
        }
    }
    bool HasInfo(const std::string& text) const {
        for (const auto& e : log_.Entries())
            if (e.level == LogLevel::Info && e.text == text) return true;
        return false;
    }
    // Counts the text that the single and the ten-draw line have in common, at any log level, so a
    // stray line from the other kind is noticed too.
    int PoolLines() const {
        int n = 0;
        for (const auto& e : log_.Entries())
            if (e.text.find("奖池品质=") != std::string::npos) ++n;
        return n;
    }

    // Not owned: usable only while the engine keeps the random source it was given in SetUp.
    TapeRandom* tape_ = nullptr;
    std::shared_ptr<archive::PlayerArchive> archive_;
};

TEST_F(LotteryTest, PityRuleChoosesThePoolFromTheDrawCounters) {
    struct Case {
        const char* name;
        LotteryType kind;
        int draws;   // SingleCount or AdvCount
        int sHits;   // SingleCountPotS or AdvCountPotS
        int rate;    // PotRate1 of the kind
        std::vector<int> script;  // answers: the pity draw (when asked), then the row pick
        Calls calls;              // the ranges asked of the random source
        std::string row;          // id of the drawn row
    };
    // With n draws, s S hits and interval r, the cases follow three ranges. Below s*r the draw is
    // ordinary, from s*r up to but not including (s+1)*r a pity draw decides, and from (s+1)*r on
    // it is S without asking. For s=1 and r=10, draw 9 is ordinary, draw 10 asks {0, 10} and draw
    // 20 is S. In the pity draw 0 hits, while 3 and 9 miss. A ten-draw count of 0 skips all this
    // and gives S.
    const std::vector<Case> cases = {
        {"first window, draw 0 hits", LotteryType::Single, 0, 0, 10, {0, 1}, {{0, 10}, {0, 2}}, "b5"},
        {"first window, draw 9 misses", LotteryType::Single, 9, 0, 10, {3, 0}, {{0, 10}, {0, 2}}, "a4"},
        {"first window over without a hit: draw 10 is S", LotteryType::Single, 10, 0, 10, {0}, {{0, 2}}, "a5"},
        {"after an early hit at 3, draw 4 is ordinary", LotteryType::Single, 4, 1, 10, {1}, {{0, 2}}, "b4"},
        {"after an early hit at 3, draw 9 is ordinary", LotteryType::Single, 9, 1, 10, {0}, {{0, 2}}, "a4"},
        {"second window opens at draw 10", LotteryType::Single, 10, 1, 10, {0, 0}, {{0, 10}, {0, 2}}, "a5"},
        {"second window, draw 19 misses", LotteryType::Single, 19, 1, 10, {9, 1}, {{0, 10}, {0, 2}}, "b4"},
        {"second window over: draw 20 is S", LotteryType::Single, 20, 1, 10, {1}, {{0, 2}}, "b5"},
        {"interval 0: every draw is S", LotteryType::Single, 7, 3, 0, {0}, {{0, 2}}, "a5"},
        {"first ten-draw ever is S", LotteryType::Advanced, 0, 0, 10, {1}, {{0, 2}}, "b5"},
        {"first ten-draw ever is S even with S hits on record", LotteryType::Advanced, 0, 2, 10, {0}, {{0, 2}}, "a5"},
        {"second ten-draw after an S first", LotteryType::Advanced, 1, 1, 10, {0}, {{0, 2}}, "a4"},
        {"ten-draw inside the first window hits", LotteryType::Advanced, 5, 0, 10, {0, 1}, {{0, 10}, {0, 2}}, "b5"},
        {"ten-draw past its window is S", LotteryType::Advanced, 12, 1, 5, {0}, {{0, 2}}, "a5"},
    };

    AddPools();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the rows of the previous case would come first and its interval would be
        // used again.
        Helper().LotteryDataList.clear();
        // Each kind reads its own interval and counters only.
        AddLottery("single", LotteryType::Single, c.kind == LotteryType::Single ? c.rate : 999);
        // The 999 makes a mix-up visible: a pity draw using the other kind's interval would ask
        // {0, 999}.
        AddLottery("adv", LotteryType::Advanced, c.kind == LotteryType::Advanced ? c.rate : 999);
        archive::LotteryDataArchive& k = Counters();
        // Assigned in place through the reference, so the archive the helper reads is reset rather
        // than replaced.
        k = archive::LotteryDataArchive();
        if (c.kind == LotteryType::Single) {
            k.SingleCount = c.draws;
            k.SingleCountPotS = c.sHits;
            // A count of 50 on the other kind lies far past the windows used here, so reading it
            // by mistake would change the log line and often the pool.
            k.AdvCount = 50;
        } else {
            k.AdvCount = c.draws;
            k.AdvCountPotS = c.sHits;
            k.SingleCount = 50;
        }
        // A copy, not a reference, so it keeps the values from before the draw.
        const archive::LotteryDataArchive before = k;
        tape_->answers.assign(c.script.begin(), c.script.end());
        tape_->calls.clear();
        log_.Clear();

        // The two getters return different row types, so id and rank are copied out for the shared
        // checks below.
        std::string drawn;
        int rank = 0;
        if (c.kind == LotteryType::Single) {
            const auto row = Helper().GetJackpotSingleData();
            ASSERT_NE(row, nullptr);
            drawn = row->ID;
            rank = row->Rank;
        } else {
            const auto row = Helper().GetJackpotAdvData();
            ASSERT_NE(row, nullptr);
            drawn = row->ID;
            rank = row->Rank;
        }

        EXPECT_EQ(drawn, c.row);
        // Compares order as well as ranges: the pity draw precedes the row pick, and a case
        // decided by the counters alone leaves just {0, 2}.
        EXPECT_EQ(tape_->calls, c.calls);
        // For "first window, draw 9 misses" this gives the numbers 9, 0, 10 and 4, the last being
        // the rank of the drawn row.
        const std::string line = std::string(c.kind == LotteryType::Single ? "单抽奖次数=" : "十连抽奖次数=") +
                                 std::to_string(c.draws) + " S级武器出现次数=" + std::to_string(c.sHits) +
                                 " S武器间隔设定次数=" + std::to_string(c.rate) + " 奖池品质=" + std::to_string(rank);
        // The first ten-draw is settled before the interval rule, and no pool line is logged for
        // it.
        if (c.kind == LotteryType::Advanced && c.draws == 0) {
            EXPECT_EQ(PoolLines(), 0) << log_.Dump();
        } else {
            EXPECT_TRUE(HasInfo(line)) << log_.Dump();
            EXPECT_EQ(PoolLines(), 1) << log_.Dump();
        }
        // Counting the draw is the lottery panel's.
        EXPECT_EQ(k.SingleCount, before.SingleCount);
        EXPECT_EQ(k.SingleCountPotS, before.SingleCountPotS);
        EXPECT_EQ(k.AdvCount, before.AdvCount);
        EXPECT_EQ(k.AdvCountPotS, before.AdvCountPotS);
        EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
    }
}

TEST_F(LotteryTest, MissingRowsAndEmptyPoolsGiveNothing) {
    // No lottery rows: neither kind draws, and nothing random is asked.
    AddPools();
    EXPECT_EQ(Helper().GetLotteryData(LotteryType::Single), nullptr);
    EXPECT_EQ(Helper().GetJackpotSingleData(), nullptr);
    EXPECT_EQ(Helper().GetJackpotAdvData(), nullptr);
    EXPECT_TRUE(tape_->calls.empty());

    // The first row of a kind counts; a pool without rows of the asked rank gives nothing.
    AddLottery("s1", LotteryType::Single, 0);
    AddLottery("s2", LotteryType::Single, 10);
    AddLottery("a1", LotteryType::Advanced, 0);
    EXPECT_EQ(Helper().GetLotteryData(LotteryType::Single)->ID, "s1");
    EXPECT_EQ(Helper().GetLotteryData(LotteryType::Advanced)->ID, "a1");
    // Both rank 5 rows go while ranks 3 and 4 stay, which shows that an S draw does not fall back
    // to a lower rank.
    Helper().JackpotSingleDataDic.Remove("a5");
    Helper().JackpotSingleDataDic.Remove("b5");
    Helper().JackpotAdvDataDic.Clear();
    log_.Clear();
    // Both kinds ask for rank 5 here without a pity draw: the single one because the interval of
    // s1 is 0, the ten-draw because its count is still 0.
    EXPECT_EQ(Helper().GetJackpotSingleData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "单抽奖池错误！0 5")) << log_.Dump();
    EXPECT_EQ(Helper().GetJackpotAdvData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "十连抽奖池错误！0 5")) << log_.Dump();
    // The rank 4 rows are untouched, and the dry script answers with min, so the pick lands on the
    // first of them.
    EXPECT_EQ(Helper().PickJackpotSingle(4)->Rank, 4);
}

TEST_F(LotteryTest, CardChoiceIsAUniformPickAndHotSaleRotates) {
    EXPECT_EQ(Helper().GetChooseCardData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "尚未设定过关抽卡内容错误！"));
    EXPECT_EQ(Helper().GetCurrentHotSellData(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "尚未设定限时特惠武器内容错误！"));

    for (const char* id : {"61001", "61002", "62001"}) {
        auto card = std::make_shared<data::ChooseCardData>();
        card->DrawPropID = id;
        Helper().ChooseCardDataList.push_back(card);
        auto offer = std::make_shared<data::HotSellData>();
        offer->PropID = id;
        Helper().HotSellDataList.push_back(offer);
    }
    tape_->calls.clear();
    // Answer 2 takes the third card and 0 the first. The asked range is {0, 3} for three cards, so
    // the upper bound is the list size and is itself excluded.
    tape_->answers = {2, 0};
    EXPECT_EQ(Helper().GetChooseCardData()->DrawPropID, "62001");
    EXPECT_EQ(Helper().GetChooseCardData()->DrawPropID, "61001");
    EXPECT_EQ(tape_->calls, (Calls{{0, 3}, {0, 3}}));

    struct Case { int count; const char* prop; };
    // The offer is the count modulo the list size: with three offers, 2 gives index 2, 3 wraps to
    // index 0 and 7 gives index 1.
    for (const Case& c : {Case{0, "61001"}, Case{2, "62001"}, Case{3, "61001"}, Case{7, "61002"}}) {
        SCOPED_TRACE(c.count);
        archive_->RoleData()->HotSellCount = c.count;
        EXPECT_EQ(Helper().GetCurrentHotSellData()->PropID, c.prop);
    }
    EXPECT_EQ(tape_->calls.size(), 2u);  // the rotation draws nothing
}

}  // namespace
