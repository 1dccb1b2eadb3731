// Daily gifts by (week, day), story dialogue lines, and the task, redeem and VIP rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/Dic.h"
#include "src/core/Localize.h"
#include "src/data/DailogueData.h"
#include "src/data/DailyData.h"
#include "src/data/RedeemData.h"
#include "src/data/TaskData.h"
#include "src/data/VipData.h"

namespace {

using nlohmann::json;

// SetData fills dataKey from the Week and Day cells, and the container is then searched with a
// separately built key. The lookup can only succeed if the comparer looks at the two numbers and
// not at object identity.
TEST(DailyTables, GiftsAreFoundByTheValueOfTheirKey) {
    core::Dic<data::DailyKey, std::shared_ptr<data::DailyData>, data::DailyKeyComparer, data::DailyKeyComparer> dic;
    for (const json& row : {json{{"Week", 2}, {"Day", 3}, {"RewardType", "63003"}, {"Amount", 50}},
                            json{{"Week", 1}, {"Day", 3}, {"RewardType", "63002"}, {"Amount", 500}}}) {
        auto gift = std::make_shared<data::DailyData>();
        gift->SetData(row);
        ASSERT_TRUE(dic.Add(gift->dataKey, gift));
    }
    const data::DailyKey asked{2, 3};
    ASSERT_NE(dic.Find(asked), nullptr);
    EXPECT_EQ((*dic.Find(asked))->RewardType, "63003");
    // Swapping the two numbers must miss: (3, 2) is week 3 day 2, while the stored row is week 2
    // day 3.
    EXPECT_EQ(dic.Find(data::DailyKey{3, 2}), nullptr);
    // A second row for the same day is refused by the table's container.
    auto again = std::make_shared<data::DailyData>();
    // The cells are text here, yet they give the same key as the numeric 2 and 3 above, so Add
    // reports the duplicate by returning false.
    again->SetData({{"Week", "2"}, {"Day", "3"}});
    EXPECT_FALSE(dic.Add(again->dataKey, again));
}

TEST(DailyTables, VipPlayersGetTheBonusFromTheGiftsVipLevel) {
    // The doubled column counts extra shares, not the factor itself: a player at or above the
    // gift's level gets amount * (1 + doubled), so 10 with 2 becomes 30. Below that level the
    // plain amount is granted, as with 50 for a level 2 player on a level 3 gift. The tip depends
    // on the gift alone, so that same player still sees it.
    struct Case { int vip, doubled, amount, playerVip, granted; bool tip; };
    const std::vector<Case> cases = {
        {3, 1, 50, 3, 100, true},
        {3, 1, 50, 2, 50, true},
        {3, 1, 50, 5, 100, true},
        {0, 1, 50, 0, 100, false},  // Vip 0: every player gets the bonus, and no tip shows
        {2, 2, 10, 2, 30, true},
        {-1, 0, 10, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("Vip {0} Double {1}, player at {2}", c.vip, c.doubled, c.playerVip));
        data::DailyData gift;
        gift.SetData({{"Week", 1}, {"Day", 1}, {"RewardType", "63003"}, {"Amount", c.amount}, {"Vip", c.vip},
                      {"Double", c.doubled}});
        EXPECT_EQ(gift.GrantAmount(c.playerVip), c.granted);
        EXPECT_EQ(gift.ShowsVipTip(), c.tip);
    }
    data::DailyData gift;
    gift.SetData({{"Week", 2}, {"Day", 5}, {"RewardType", "63002"}, {"Amount", 800}, {"Vip", 3}, {"Double", 1}});
    // For this gift the tip takes the required level 3 and then 2, which is the factor GrantAmount
    // applies when Double is 1.
    EXPECT_EQ(gift.VipTip(), engine::Format(core::Localize("TIP_DAILY_ITEM"), 3, 2));
    EXPECT_EQ(gift.ToString(), "Week=2 Day=5 RewardType=63002 Amount=800 Vip=3 Double=1");
    // A huge bonus saturates.
    gift.Amount = 2000000000;
    // Level 3 meets the requirement, so the plain result would be 2000000000 * 2 = 4000000000,
    // beyond a 32-bit int. The grant has to stop at the largest int instead of wrapping to a
    // negative number.
    EXPECT_EQ(gift.GrantAmount(3), 2147483647);
    EXPECT_EQ(data::DailyData().RewardType, "63002");
}

TEST(DailyTables, DialogueLinesLeaveOutEmptyLines) {
    data::DailogueData dialogue;
    // Slots 1, 2 and 4 are complete. Slot 3 has a speaker but no content, while slots 5 and 6 have
    // content but the speakers "null" and "0", which both count as no speaker.
    dialogue.SetData({{"ID", "81101"},
                      {"SpeakerID1", "1"}, {"Content1", "STORY_81101_1"},
                      {"SpeakerID2", "2"}, {"Content2", "STORY_81101_2"},
                      {"SpeakerID3", "1"}, {"Content3", ""},
                      {"SpeakerID4", "1"}, {"Content4", "STORY_81101_4"},
                      {"SpeakerID5", "null"}, {"Content5", "STORY_81101_5"},
                      {"SpeakerID6", "0"}, {"Content6", "STORY_81101_6"}});
    const auto lines = dialogue.Lines();
    // The result is packed, so its indexes are not slot numbers: lines[2] comes from slot 4. The
    // size is asserted first because the checks below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].speakerId, "1");
    EXPECT_EQ(lines[0].text, core::Localize("STORY_81101_1"));
    EXPECT_EQ(lines[1].speakerId, "2");
    EXPECT_EQ(lines[2].text, core::Localize("STORY_81101_4"));
    EXPECT_EQ(dialogue.Content4(), core::Localize("STORY_81101_4"));
    // Slots are numbered from 1. The indexes 7 and 0 give empty text instead of failing.
    EXPECT_EQ(dialogue.SpeakerID(7), "");
    EXPECT_EQ(dialogue.Content(0), "");

    // DBContent3 stores the raw text key, whereas Content4() above returns the localized text.
    // Slot 3 already had speaker "1", so filling in its content is enough to raise the line count
    // from 3 to 4.
    dialogue.DBContent3("STORY_81101_3");
    EXPECT_EQ(dialogue.mContent3, "STORY_81101_3");
    EXPECT_EQ(dialogue.Lines().size(), 4u);
    const std::string text = dialogue.ToString();
    // Calling rfind with position 0 can only match at the very start, which makes this a prefix
    // check.
    EXPECT_EQ(text.rfind("ID=81101 SpeakerID1=1 Content1=", 0), 0u) << text;

    // A dialogue without an id shows nothing.
    dialogue.ID = "0";
    EXPECT_TRUE(dialogue.Lines().empty());
}

TEST(DailyTables, TaskRedeemAndVipRows) {
    data::TaskData task;
    // Amounts may be numbers or text: Reward4Amount is "1000" here and reads back as 1000. Slots 2
    // and 3 are left out to exercise the empty case.
    task.SetData({{"ID", "1011"}, {"SubID", "1011"}, {"Name", "TASK_NAME_1011"}, {"Dsc", "TASK_DSC_1011"},
                  {"TaskType", 1}, {"ExpireDay", 1}, {"Ar", 1}, {"Reward1", "63003"}, {"Reward1Amount", 20},
                  {"Reward4", "63002"}, {"Reward4Amount", "1000"}});
    EXPECT_EQ(task.SubID, "1011");
    EXPECT_TRUE(task.IsComp4());
    EXPECT_FALSE(task.IsComp1());
    EXPECT_EQ(task.Name(), core::Localize("TASK_NAME_1011"));
    EXPECT_EQ(task.DBDsc(), "TASK_DSC_1011");
    EXPECT_EQ(task.Ar, 1);
    EXPECT_EQ(task.Reward(1), "63003");
    EXPECT_EQ(task.RewardAmount(4), 1000);
    // A slot without a cell and the index 5 further down both read as empty text, so callers can
    // test for a reward without checking the index first.
    EXPECT_EQ(task.Reward(2), "");
    EXPECT_FALSE(task.HasReward(2));
    EXPECT_TRUE(task.HasReward(4));
    EXPECT_EQ(task.Reward(5), "");
    const data::TaskData fresh;
    EXPECT_EQ(fresh.TaskType, 1);
    EXPECT_EQ(fresh.ExpireDay, 1);
    data::TaskData gifts;
    // Only SubID is set on this record, so the completion kinds must come from it and not from ID.
    // They are not exclusive: "1009" is kind 1 and kind 3 at once, while "1011" above is kind 4
    // and not kind 1.
    gifts.SubID = "1009";
    EXPECT_TRUE(gifts.IsComp1() && gifts.IsComp3() && !gifts.IsComp2());

    data::RedeemData redeem;
    redeem.SetData({{"Code", "LONGSHOT2024"}, {"RewardType", "2010"}, {"Amount", 1}});
    EXPECT_EQ(redeem.ToString(), "Code=LONGSHOT2024 RewardType=2010 Amount=1");
    EXPECT_EQ(data::RedeemData().RewardType, "63002");

    data::VipData vip;
    // The switches come in three cell forms: a JSON true, the text "false" and the number 0. The
    // first two read as written.
    vip.LoadData({{"Level", 2}, {"Price", 3000}, {"DailyBuyEnergy", 4}, {"ReviveCount2", 3}, {"RakeOneKey1", true},
                  {"RakeInstant", "false"}, {"RakeOneKey2", 0}, {"GiftID1", "63003"}, {"GiftAmount1", 200}});
    EXPECT_EQ(vip.Level, 2);
    EXPECT_EQ(vip.Price, 3000);
    EXPECT_EQ(vip.DailyBuyEnergy, 4);
    EXPECT_EQ(vip.ReviveCount2, 3);
    EXPECT_TRUE(vip.RakeOneKey1);
    EXPECT_FALSE(vip.RakeInstant);
    EXPECT_TRUE(vip.RakeOneKey2);  // a 0 cell reads as true: tables must write false
    EXPECT_EQ(vip.GiftID(1), "63003");
    EXPECT_EQ(vip.GiftAmount(1), 200);
    EXPECT_EQ(vip.GiftID(2), "");
    // Switches are printed as True and False with a capital letter, unlike the lower-case form
    // used in the table cells.
    EXPECT_NE(vip.ToString().find("RakeOneKey1=True RakeInstant=False"), std::string::npos) << vip.ToString();
}

}  // namespace
