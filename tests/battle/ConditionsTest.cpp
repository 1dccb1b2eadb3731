// Pass and star conditions: when they are complete, how the progress resets, and their texts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "src/core/LocalizationUtility.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/LevelData.h"
#include "tests/support/GameFixture.h"

namespace {

using data::CondPassType;
using data::LevelData;

// A star condition made from the level table's three numbers, with its progress written.
struct StarCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the table and
    // hold only letters, digits or underscores.
    const char* name;
    // What `second` means depends on `kind`: with kind 6 it is the id of the prop, as in one use
    // of 61001.
    int kind, first, second;
    int kills;
    float time, hp;
    int props;
    bool completed;
};

class StarCompletion : public ::testing::TestWithParam<StarCase> {};

// All four counters are written whatever the kind is. The result is checked twice because
// CheckCompleted returns it and also leaves it in IsCompleted.
TEST_P(StarCompletion, ProgressAgainstTheTarget) {
    const StarCase& c = GetParam();
    const auto star = LevelData::MakeStarCondition(c.kind, c.first, c.second);
    star->KilledCount = c.kills;
    star->TimedCount = c.time;
    star->HpPercentedCount = c.hp;
    star->PropUsedCount = c.props;
    EXPECT_EQ(star->CheckCompleted(), c.completed);
    EXPECT_EQ(star->IsCompleted, c.completed);
}

// Both limits include their own value but point opposite ways: 120.0 s meets a limit of 120 and
// 120.25 misses it, while 60.0 hp meets a threshold of 60 and 59.75 misses it. Quarters are exact
// in a float, so rounding cannot blur the edge.
INSTANTIATE_TEST_SUITE_P(
    Battle, StarCompletion,
    ::testing::Values(StarCase{"TimerAtItsLimit", 4, 120, 0, 0, 120.0f, 0, 0, true},
                      StarCase{"TimerPastItsLimit", 4, 120, 0, 0, 120.25f, 0, 0, false},
                      StarCase{"HpAtItsThreshold", 5, 60, 0, 0, 0, 60.0f, 0, true},
                      StarCase{"HpBelowItsThreshold", 5, 60, 0, 0, 0, 59.75f, 0, false},
                      StarCase{"HeadKillsShort", 3, 3, 0, 2, 0, 0, 0, false},
                      StarCase{"HeadKillsReached", 3, 3, 0, 3, 0, 0, 0, true},
                      StarCase{"PropsSpent", 6, 1, 61001, 0, 0, 0, 1, true},
                      StarCase{"KindZeroIsAlwaysEarned", 0, 0, 0, 0, 500.0f, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PassCompletion, KillAllEnemyIsNeverCompleteByItselfOnlyWhenTheControllerSaysSo) {
    const auto all = LevelData::MakePassCondition(1, 0, 0);
    // Kind 1 has no number to reach, so even 100 kills leave it open; CheckCompleted then passes
    // on the flag that was set from outside.
    all->KilledCount = 100;
    EXPECT_FALSE(all->CheckCompleted());
    all->IsCompleted = true;
    EXPECT_TRUE(all->CheckCompleted());

    const auto some = LevelData::MakePassCondition(3, 3, 2);
    some->KilledCount = 3;
    EXPECT_TRUE(some->CheckCompleted());
    // `KilledCount` is the progress and `killCount` the target. The reset may clear only the
    // first, or the condition would lose the 3 it asks for.
    some->ResetProgress();
    EXPECT_EQ(some->KilledCount, 0);
    EXPECT_FALSE(some->IsCompleted);
    EXPECT_EQ(some->killCount, 3) << "the target stays";
}

TEST(StarReset, ProgressGoesTheTargetsStay) {
    const auto star = LevelData::MakeStarCondition(4, 120, 0);
    star->TimedCount = 200;
    star->KilledCount = 4;
    // Set by hand, since 200 s against a limit of 120 would not earn the star; this gives the
    // reset a flag to clear.
    star->IsCompleted = true;
    star->ResetProgress();
    EXPECT_EQ(star->TimedCount, 0.0f);
    EXPECT_EQ(star->KilledCount, 0);
    EXPECT_FALSE(star->IsCompleted);
    EXPECT_EQ(star->timeCount, 120.0f);
}

// The texts with a small dictionary; other keys read as "<key>".
class ConditionTexts : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        MakeGame();
        ASSERT_TRUE(LoadGameData());
        core::LocalizationUtility::SetTableLookup([](const std::string& key, bool) -> std::string {
            static const std::map<std::string, std::string> texts = {
                {"TIP_PASS_KILL_MSG_COND1", "Kill {0} "}, {"TIP_PASS_KILL_MSG1_1", "enemies"},
                {"TIP_PASS_KILL_MSG1_9", "bosses"},      {"TIP_PASS_KILL_MSG4", "Use {0} {1}"},
                {"TIP_PASS_KILL_MSG2", "Within {0} s"},  {"PROP_NAME_61001", "grenade"}};
            // A key without a text comes back in angle brackets, so a test can check which key was
            // asked for without an entry for it.
            const auto it = texts.find(key);
            return it != texts.end() ? it->second : "<" + key + ">";
        });
    }
    void TearDown() override {
        // The lookup is static state of the class; left in place, it would hand these few texts to
        // tests that run later.
        core::LocalizationUtility::SetTableLookup({});
        GameFixture::TearDown();
    }
};

TEST_F(ConditionTexts, KillTargetsShowTheirProgressOnceThereIsSome) {
    struct Case {
        int killed;
        const char* text;
    };
    // With no kills {0} is the bare target 10, with 3 it becomes "3/10", and 12 is capped to
    // "10/10".
    for (const Case& c : {Case{0, "Kill 10 enemies"}, Case{3, "Kill 3/10 enemies"}, Case{12, "Kill 10/10 enemies"}}) {
        const auto cond = LevelData::MakePassCondition(3, 10, 0);
        cond->KilledCount = c.killed;
        EXPECT_EQ(cond->ToString(), c.text) << c.killed;
    }
}

TEST_F(ConditionTexts, EachKindNamesItsTarget) {
    EXPECT_EQ(LevelData::MakePassCondition(3, 1, 2)->ToString(), "Kill 1 bosses");
    EXPECT_EQ(LevelData::MakePassCondition(1, 0, 0)->ToString(), "<TIP_PASS_KILL_MSG5>");
    EXPECT_EQ(LevelData::MakePassCondition(2, 0, 0)->ToString(), "<TIP_PASS_KILL_MSG6>");
    EXPECT_EQ(LevelData::MakeStarCondition(2, 5, 0)->ToString(), "Kill 5 enemies");
    // The bracketed key holds no {0}, so the count 3 drops out. It also ends without a blank: the
    // space before "bosses" elsewhere comes from the entry "Kill {0} ".
    EXPECT_EQ(LevelData::MakeStarCondition(3, 3, 2)->ToString(), "<TIP_PASS_KILL_MSG_COND3>bosses");
    EXPECT_EQ(LevelData::MakeStarCondition(6, 1, 61001)->ToString(), "Use 1 grenade");
    EXPECT_EQ(LevelData::MakeStarCondition(4, 120, 0)->ToString(), "Within 120 s");
    EXPECT_EQ(data::CondStar::GetKillTargetText(true, data::RoleType::Merc), "");
    EXPECT_EQ(data::CondStar::GetKillTargetText(true, data::RoleType::Identity), "<TIP_PASS_KILL_MSG0>");
}

TEST(ConditionDictionaries, EveryConditionKeyHasATextInBothLanguages) {
    std::vector<std::string> keys = {"TIP_PASS_KILL_MSG0",      "TIP_PASS_KILL_MSG_COND1", "TIP_PASS_KILL_MSG_COND2",
                                     "TIP_PASS_KILL_MSG_COND3", "TIP_PASS_KILL_MSG2",      "TIP_PASS_KILL_MSG3",
                                     "TIP_PASS_KILL_MSG4",      "TIP_PASS_KILL_MSG5",      "TIP_PASS_KILL_MSG6"};
    for (int i = 1; i <= 16; ++i)
        keys.push_back("TIP_PASS_KILL_MSG1_" + std::to_string(i));
    for (const char* language : {"English", "ChineseSimplified"}) {
        std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/Localization/" + language + "/Dictionaries/Default.xml");
        std::stringstream text;
        text << in.rdbuf();
        // The closing quote is part of the search; without it TIP_PASS_KILL_MSG1_1 would be found
        // inside TIP_PASS_KILL_MSG1_10. A dictionary that cannot be opened reads as empty text, so
        // its keys all fail.
        for (const std::string& key : keys)
            EXPECT_NE(text.str().find("Key=\"" + key + "\""), std::string::npos) << language << " " << key;
    }
}

}  // namespace
