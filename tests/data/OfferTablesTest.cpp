// Pay items, packs, the hot-sale rotation and the month card's days.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/HotSellData.h"
#include "src/data/MonthCardData.h"
#include "src/data/OfferLookups.h"
#include "src/data/PackData.h"
#include "src/data/PayData.h"

namespace {

using nlohmann::json;

// Tests pay items, packs, hot sales and the month card with a fresh GameHelper facade for each
// test. Plain records are filled from json and asked directly, while the hot-sale and month-card
// lookups read what a test has put into the facade. Two static flags of GameHelper steer the price
// text, so the fixture remembers them and puts them back.
class OfferTables : public ::testing::Test {
protected:
    void SetUp() override { core::GameHelper::ResetForTests(); }
    void TearDown() override {
        // Tests assign these statics directly, so a value left behind would change price texts in
        // whichever test runs next.
        core::GameHelper::IsPayDataLoading = savedLoading_;
        core::GameHelper::IsChannelSP = savedChannel_;
        core::GameHelper::ResetForTests();
    }

    engine::LogCapture log_;
    // Initialized when the fixture is built, which is before SetUp, so it holds the value from
    // before the reset and before the test's own changes.
    const bool savedLoading_ = core::GameHelper::IsPayDataLoading;
    const bool savedChannel_ = core::GameHelper::IsChannelSP;
};

// Two kinds of default meet here. A new record has "63002" in all six reward slots, but once a row
// is loaded, a slot without a column is empty with amount 0.
TEST_F(OfferTables, PayRowReadsItsColumnsAndAMissingRewardIsEmpty) {
    const data::PayData fresh;
    EXPECT_EQ(fresh.ID, "2001");
    EXPECT_EQ(fresh.BackendID, "2001");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(fresh.RewardID(i), "63002");

    data::PayData pay;
    pay.SetData({{"ID", "2013"}, {"BackendID", "sku_2013"}, {"Name", "S级武器"}, {"Desc", "立即获得"},
                 {"Price", 1800}, {"RewardID1", "1100501"}, {"Amount1", 1}, {"RewardID2", "63003"},
                 {"Amount2", "300"}});
    EXPECT_EQ(pay.ID, "2013");
    EXPECT_EQ(pay.Price(), 1800);
    EXPECT_EQ(pay.Name(), "S级武器");  // plain text, not a localization key
    EXPECT_EQ(pay.Desc(), "立即获得");
    EXPECT_EQ(pay.RewardID1, "1100501");
    EXPECT_EQ(pay.Amount2, 300);
    EXPECT_EQ(pay.RewardID3, "");  // the missing-key value, not the new-record default
    EXPECT_EQ(pay.Amount3, 0);
    // Slots run from 1 to 6. An index outside them gives an empty id or amount 0 instead of
    // failing.
    EXPECT_EQ(pay.RewardID(7), "");
    EXPECT_EQ(pay.Amount(0), 0);
}

TEST_F(OfferTables, StoreValuesTakeThePlaceOfTableValues) {
    data::PayData pay;
    pay.SetData({{"ID", "2001"}, {"Name", "钻石"}, {"Desc", "d"}, {"Price", 500}});
    pay.I18nName = "Diamonds";
    pay.I18nDesc = "A pile";
    // Price() returns this number unscaled: 699 goes in and 699 comes out, in place of the table's
    // 500.
    pay.I18nPriceAmountMicros = 699;
    EXPECT_EQ(pay.Name(), "Diamonds");
    EXPECT_EQ(pay.Desc(), "A pile");
    EXPECT_EQ(pay.Price(), 699);
    const std::string text = pay.ToString();
    // ToString prints the values after the store's have taken over, so the table's name and price
    // don't appear here.
    EXPECT_NE(text.find("Name=Diamonds Desc=A pile Price=699"), std::string::npos) << text;
    EXPECT_NE(text.find("RewardID6="), std::string::npos) << text;
}

// The text is chosen in a fixed order: the store's ready-made price first, then the loading text,
// then the table price in a format picked by the channel flag.
TEST_F(OfferTables, PriceDisplay) {
    data::PayData pay;
    pay.SetData({{"Price", 500}});
    pay.I18nPriceAmountMicros = 999;  // never shown through the price format

    core::GameHelper::IsPayDataLoading = true;
    core::GameHelper::IsChannelSP = false;
    EXPECT_EQ(pay.PriceDisplay(), core::Localize("TIP_PRICE_LOADING"));

    core::GameHelper::IsPayDataLoading = false;
    // Shows the table's 500 although a store amount of 999 is set, unlike Price(), which would
    // return 999.
    EXPECT_EQ(pay.PriceDisplay(), engine::Format(core::Localize("TIP_BUY_PRICE2"), 500.0f));
    core::GameHelper::IsChannelSP = true;
    EXPECT_EQ(pay.PriceDisplay(), engine::Format(core::Localize("TIP_BUY_PRICE1"), 500.0f));

    pay.I18nPriceCurrency = "US$0.99";
    // Loading is switched on again to prove that the store's text wins over the loading text as
    // well.
    core::GameHelper::IsPayDataLoading = true;
    EXPECT_EQ(pay.PriceDisplay(), "US$0.99");
}

TEST_F(OfferTables, PayIds) {
    struct Case { const char* id; bool expected; };
    // The ids 2001 to 2018 are accepted, and only in exactly that spelling. " 2001" and "02001"
    // are refused although they stand for the same number, and null and empty text are simply no
    // pay id.
    const std::vector<Case> cases = {{"2001", true}, {"2010", true}, {"2018", true}, {"2019", false},
                                     {"2000", false}, {"-1", false}, {"", false}, {nullptr, false},
                                     {" 2001", false}, {"02001", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id ? c.id : "null");
        EXPECT_EQ(data::PayData::IsPayId(c.id), c.expected);
    }
    EXPECT_TRUE(data::PayData::IsPayId(std::string(data::PayData::PayID18_Senior_Y5800)));
    EXPECT_FALSE(data::PayData::IsPayId(std::string(data::PayData::PayIDNone_Invalid)));
}

// PriceType alone decides; the price of 680 is kept but plays no part. A null cell and a missing
// column both read as 0, so such a pack counts as a cash pack.
TEST_F(OfferTables, PriceTypeZeroIsACashPackWhateverThePrice) {
    struct Case { json priceType; bool cash; };
    const std::vector<Case> cases = {{0, true}, {"0", true}, {1, false}, {2, false}, {nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceType.dump());
        data::PackData pack;
        pack.SetData({{"ID", "3001"}, {"PriceType", c.priceType}, {"Price", 680}, {"PayID", "2011"}});
        EXPECT_EQ(pack.IsCashPack(), c.cash);
        EXPECT_EQ(pack.Price, 680);
    }
    data::PackData missing;
    missing.SetData({{"ID", "3002"}});
    EXPECT_TRUE(missing.IsCashPack());
}

TEST_F(OfferTables, DiamondPackContentsSkipEmptyItems) {
    data::PackData pack;
    // Item4 and Item6 are left out, so there is a gap before Item5.
    pack.SetData({{"ID", "3003"}, {"Name", "PACK_NAME_3003"}, {"NamePlain", "PACK_PLAIN_3003"}, {"PriceType", 1},
                  {"Price", 300}, {"Item1", "61001"}, {"Item1Amount", 5}, {"Item2", "61002"}, {"Item2Amount", 3},
                  {"Item3", "62001"}, {"Item3Amount", 2}, {"Item5", "63002"}, {"Item5Amount", 5000}});
    std::vector<std::string> granted;
    // Has to visit all six slots. Stopping at the first empty one, slot 4, would lose the 5000 of
    // item 63002 in slot 5.
    for (int i = 1; i <= 6; ++i)
        if (!pack.Item(i).empty()) granted.push_back(pack.Item(i) + "x" + std::to_string(pack.ItemAmount(i)));
    EXPECT_EQ(granted, (std::vector<std::string>{"61001x5", "61002x3", "62001x2", "63002x5000"}));
    EXPECT_EQ(pack.Name(), core::Localize("PACK_NAME_3003"));
    EXPECT_EQ(pack.NamePlain(), core::Localize("PACK_PLAIN_3003"));
    pack.SetDBName("PACK_NAME_X");
    EXPECT_EQ(pack.DBName(), "PACK_NAME_X");
    // Empty slots are still listed in the text, with a blank id and amount 0.
    EXPECT_NE(pack.ToString().find("Item4= Item4Amount=0"), std::string::npos) << pack.ToString();
}

// The counter wraps round the list in both directions. With three rows, 7 gives index 1 and -1
// gives the last row. The % operator alone would leave -1 negative, outside the list.
TEST_F(OfferTables, HotSaleRotatesByTheCounter) {
    // A reference to the facade's own list: the rows added here and the clear() below are what
    // GetCurrentHotSellData sees.
    auto& list = core::GameHelper::Instance().HotSellDataList;
    for (const char* id : {"1100501", "2100301", "5100101"}) {
        auto row = std::make_shared<data::HotSellData>();
        row->LoadData({{"PropID", id}, {"Discount", 0.5}});
        list.push_back(row);
    }
    struct Case { int count; std::string id; };
    const std::vector<Case> cases = {{0, "1100501"}, {1, "2100301"}, {7, "2100301"}, {9, "1100501"},
                                     {-1, "5100101"}, {-3, "1100501"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto offer = data::GetCurrentHotSellData(c.count);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->PropID, c.id);
    }
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();

    // With no rows there is nothing to wrap round, so the lookup must notice the empty list before
    // dividing by its size. This step logs an error and so comes after the check for a quiet log.
    list.clear();
    EXPECT_EQ(data::GetCurrentHotSellData(3), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "尚未设定限时特惠武器内容错误！")) << log_.Dump();
}

TEST_F(OfferTables, HotSalePriceIsTheFlooredDiscount) {
    struct Case { float discount; int shopPrice; int expected; };
    // 999 * 0.5 is 499.5 and is cut to 499. A negative discount would give -250, but the price
    // stops at 0.
    const std::vector<Case> cases = {{0.5f, 999, 499}, {0.8f, 1000, 800}, {1.0f, 1280, 1280}, {0.0f, 500, 0},
                                     {-0.5f, 500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        data::HotSellData row;
        row.Discount = c.discount;
        EXPECT_EQ(row.DiscountPrice(c.shopPrice), c.expected);
    }
    data::HotSellData row;
    row.LoadData({{"PropID", "1100501"}, {"Discount", "0.75"}});
    EXPECT_EQ(row.ToString(), "PropID=1100501 Discount=0.75");
}

// Days left are cards bought times DurationDays minus draws, and never below 0: 2 * 30 - 45 = 15,
// while 30 - 40 gives 0.
TEST_F(OfferTables, MonthCardDaysLeft) {
    data::MonthCardData card;
    card.LoadData({{"DurationDays", 30}, {"GiftID1", "63003"}, {"GiftAmount1", 100}, {"GiftID2", "63001"},
                   {"GiftAmount2", 0}});
    struct Case { int bought, draws, left; };
    const std::vector<Case> cases = {{2, 45, 15}, {1, 0, 30}, {1, 30, 0}, {1, 40, 0}, {0, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} bought, {1} draws", c.bought, c.draws));
        EXPECT_EQ(card.DaysLeft(c.bought, c.draws), c.left);
    }
    // A day's draw grants only gifts with an amount.
    std::vector<std::string> gifts;
    // Gift 2 has an id but amount 0, and gifts 3 and 4 have no columns, so only gift 1 is left.
    for (int i = 1; i <= 4; ++i)
        if (card.GiftAmount(i) > 0) gifts.push_back(card.GiftID(i));
    EXPECT_EQ(gifts, std::vector<std::string>{"63003"});
}

// Here the free function reads the card from the facade. No card and a card of 0 days both give 0
// days left, but each has its own warning, which tells the two apart.
TEST_F(OfferTables, MonthCardWithoutRowsOrDaysGivesNoDays) {
    auto& helper = core::GameHelper::Instance();
    // The first half needs a facade without a card. If the reset had left one, the results below
    // would mean nothing.
    ASSERT_EQ(helper.MonthCardData, nullptr);
    EXPECT_EQ(data::MonthCardDaysLeft(3, 0), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "月卡设定为空")) << log_.Dump();

    log_.Clear();
    helper.MonthCardData = std::make_shared<data::MonthCardData>();
    helper.MonthCardData->LoadData({{"DurationDays", 0}});
    EXPECT_EQ(data::MonthCardDaysLeft(3, 0), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "月卡设定天数为0")) << log_.Dump();

    log_.Clear();
    // Loads into the record the facade already holds, so the new 30 days count at once: 2 * 30 -
    // 45 = 15.
    helper.MonthCardData->LoadData({{"DurationDays", 30}});
    EXPECT_EQ(data::MonthCardDaysLeft(2, 45), 15);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
}

}  // namespace
