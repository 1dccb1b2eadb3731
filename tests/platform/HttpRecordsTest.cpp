// The game-service payload records: round trips, the reading rules, the ranking list's cap,
// default and refresh boundary, and the keys of the redeem record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/GameHelper.h"
#include "src/platform/HttpChannelCountData.h"
#include "src/platform/HttpOrderPayData.h"
#include "src/platform/HttpRankingData.h"
#include "src/platform/HttpRedeemData.h"
#include "src/platform/HttpServerADData.h"
#include "src/platform/HttpUserData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RankEntries.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace platform;
using testsupport::SampleRankEntry;

// Writes a record and loads the result into a default-constructed one. Callers compare ToJson of
// both, so a key that is written but not read back shows as a difference as long as its value is
// not the default.
template <class R>
R ReadBack(const R& record) {
    R back;
    // ToJson gives an ordered_json. The conversion to plain json sorts the keys by name, so
    // LoadData has to find values by key and not by position.
    back.LoadData(json(record.ToJson()));
    return back;
}

class HttpRecordsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeEngine();
    }
};

TEST_F(HttpRecordsTest, UserDataRoundTripAndReadingRules) {
    const HttpUserData user = SampleRankEntry("acc-1");
    const ordered_json written = user.ToJson();
    // ordered_json keeps insertion order, which is why the first and last key can be checked along
    // with the count.
    ASSERT_EQ(written.size(), 28u);
    EXPECT_EQ(written.begin().key(), "userAccount");
    EXPECT_EQ((--written.end()).key(), "version");
    // Numbers are written as text too: the power 1234 goes out as "1234".
    for (const auto& item : written.items()) EXPECT_TRUE(item.value().is_string()) << item.key();
    EXPECT_EQ(ReadBack(user).ToJson(), written);
    EXPECT_EQ(user.ToString(), "userAccount=acc-1 nickName=狙击手 power=1234");

    struct Case {
        json node;
        std::string nickName;
        int power;
    };
    // Power is accepted as text or as a JSON number, and text that is no number reads as 0. For
    // nickName the texts "0" and "null" and a JSON null mean empty.
    const std::vector<Case> cases = {
        {{{"nickName", "Ace"}, {"power", "7"}}, "Ace", 7},
        {{{"nickName", "0"}, {"power", 5}}, "", 5},
        {{{"nickName", "null"}, {"power", ""}}, "", 0},
        {{{"nickName", ""}, {"power", "abc"}}, "", 0},
        {{{"nickName", nullptr}}, "", 0},
        {json::object(), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node.dump());
        // Starts from a filled record, so a missing key has to overwrite the old value with the
        // default and not just leave it alone.
        HttpUserData u = SampleRankEntry("x");
        u.LoadData(c.node);
        EXPECT_EQ(u.nickName, c.nickName);
        EXPECT_EQ(u.power, c.power);
        EXPECT_EQ(u.userAccount, "");  // every key is read: missing gives the default
    }
}

TEST_F(HttpRecordsTest, RankingListRoundTripCapAndDefaultTime) {
    HttpRankingData list;
    list.rankType = 2;
    list.sectionType = RankSection::User;
    list.intervalSec = 3600;
    list.userNum = 41;
    list.latestUpdateSec = 1767000000;
    list.datas = {SampleRankEntry("a"), SampleRankEntry("b")};
    const ordered_json written = list.ToJson();
    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"rankType", "sectionType", "intervalSec", "userNum", "datas",
                                              "latestUpdateSec"}));
    // The section enum goes out as the text of its number; RankSection::User is 1.
    EXPECT_EQ(written["sectionType"], "1");
    EXPECT_EQ(ReadBack(list).ToJson(), written);
    EXPECT_EQ(list.ToString(), "rankType=2 intervalSec=3600");

    struct Case {
        json node;
        int interval;
        bool latestIsNow;
    };
    // An interval is held between 0 and 86400: "100000" becomes 86400, -5 and "oops" become 0. A
    // fetch time that is missing, empty, negative or later than now is replaced by the current
    // time, while 5 is kept. 4294967396 is 2^32 + 100, so narrowing to 32 bits before the limit is
    // applied would give 100 and not 86400.
    const std::vector<Case> cases = {
        {{{"intervalSec", "100000"}, {"latestUpdateSec", "5"}}, 86400, false},
        {{{"intervalSec", 86400}, {"latestUpdateSec", 5}}, 86400, false},
        {{{"intervalSec", "oops"}, {"latestUpdateSec", ""}}, 0, true},
        {{{"intervalSec", 60}}, 60, true},
        // Hostile replies: a negative interval, and fetch times before 1970 or past now.
        {{{"intervalSec", -5}, {"latestUpdateSec", -1}}, 0, true},
        {{{"intervalSec", 4294967396LL}, {"latestUpdateSec", 9223372036854775807LL}}, 86400, true},
        {{{"intervalSec", 86400}, {"latestUpdateSec", core::GameHelper::XXTime() + 10}}, 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node.dump());
        // The copy holds two entries and rankType 2, so the empty datas and the 0 below come from
        // the reading and not from a fresh object.
        HttpRankingData read = list;
        read.LoadData(c.node);
        EXPECT_EQ(read.intervalSec, c.interval);
        EXPECT_EQ(read.latestUpdateSec, c.latestIsNow ? core::GameHelper::XXTime() : 5);
        EXPECT_TRUE(read.datas.empty());
        EXPECT_EQ(read.rankType, 0);
        // With a fetch time of 5 the refresh moment is long past, and the remainder has to stop at
        // 0 and not go negative.
        EXPECT_GE(read.SecondsToRefresh(), 0);
        EXPECT_LE(read.SecondsToRefresh(), read.intervalSec);
    }
}

TEST_F(HttpRecordsTest, RankingListRefreshBoundary) {
    const long long now = core::GameHelper::XXTime();
    struct Case {
        long long latest;
        bool due;
        long long left;
    };
    // A refresh is due once now - latest reaches the interval. 3599 seconds after the fetch one
    // second is left; at 3600 the list is due with 0 left, and at 3601 the remainder is still 0
    // and not -1.
    const std::vector<Case> cases = {
        {now - 3600 + 1, false, 1}, {now - 3600, true, 0}, {now - 3601, true, 0}, {now, false, 3600}};
    for (const Case& c : cases) {
        // Traces the offset from now, such as -3599, which names the case better than the absolute
        // time.
        SCOPED_TRACE(c.latest - now);
        HttpRankingData list;
        list.intervalSec = 3600;
        list.latestUpdateSec = c.latest;
        EXPECT_EQ(list.TimeValid(), c.due);
        EXPECT_EQ(list.SecondsToRefresh(), c.left);
    }
}

TEST_F(HttpRecordsTest, ServerAdvertOrderAndChannelRoundTrips) {
    HttpServerADData ad;
    ad.platform = 1;
    ad.verCode = 180;
    ad.country = "CN";
    ad.lang = "zh";
    ad.place = 2;
    ad.open = 1;
    ad.imgId = "ad7.gif";
    ad.imgURL = "https://img.test/ad7.gif";
    ad.downloadURL = "https://store.test/app";
    HttpServerADData adBack;
    // The advert record is read through ParseServerAd, so ReadBack, which calls LoadData, does not
    // fit here.
    adBack.ParseServerAd(json(ad.ToJson()));
    EXPECT_EQ(adBack.ToJson(), ad.ToJson());
    EXPECT_TRUE(adBack.IsAdOpen());
    EXPECT_EQ(ad.ToString(), "platform=1 imgId=ad7.gif");
    // Open is compared with a value and not taken as a plain non-zero flag: 1 is open, 2 is not.
    ad.open = 2;
    EXPECT_FALSE(ad.IsAdOpen());

    HttpOrderPayData order;
    order.orderId = "GPA.1";
    order.deviceId = "dev";
    order.idfa = "com.example";
    order.payId = "2015";
    order.ccCode = "CNY";
    order.price = 3299;
    // The purchase data is itself JSON text. It has to travel as a string with its quotes intact
    // and not turn into a nested object.
    order.iabData = "{\"x\":1}";
    order.iabSignature = "sig";
    order.isValid = 1;
    order.version = 180;
    EXPECT_EQ(ReadBack(order).ToJson(), order.ToJson());
    EXPECT_EQ(order.ToString(), "orderId=GPA.1 deviceId=dev idfa=com.example payId=2015 ccCode=CNY price=3299 "
                                "iabData={\"x\":1} iabSignature=sig isValid=1 version=180");

    HttpChannelCountData count;
    count.deviceId = "dev";
    count.idfa = "com.example";
    count.platform = HttpChannelCountData::PLATFORM_ID_ANDROID;
    count.channelId = HttpChannelCountData::CHANNEL_ID_GP;
    count.clickPlace = 3;
    EXPECT_EQ(ReadBack(count).ToJson(), count.ToJson());
    // Dumping through plain json sorts the keys, so this literal fixes names and text values but
    // not the order in which the record writes them.
    EXPECT_EQ(json(count.ToJson()).dump(),
              R"({"channelId":"1","clickPlace":"3","deviceId":"dev","idfa":"com.example","platform":"1"})");
    EXPECT_EQ(count.ToString(), "deviceId=dev idfa=com.example platform=1 channelId=1 clickPlace=3");
}

TEST_F(HttpRecordsTest, RedeemRecordReadsTheServiceKeysAndWritesFour) {
    // Mixes text and numbers as values, and carries a decoy "redeemType" of 9 beside the "type" of
    // 1 that has to win.
    const json reply = {{"code", "GIFT7"}, {"userVersion", "180"}, {"userId", "u-1"}, {"type", "1"},
                        {"status", 2},     {"pId1", "63002"},      {"pNum1", "100"}, {"pId6", "0"},
                        {"pNum6", "x"},    {"skipCheckPub", "1"},  {"redeemType", "9"}};
    HttpRedeemData r;
    r.LoadData(reply);
    EXPECT_EQ(r.code, "GIFT7");
    EXPECT_EQ(r.userVersion, 180);
    EXPECT_EQ(r.userId, "u-1");
    EXPECT_EQ(r.redeemType, 1);  // from "type", never from the field's own name
    EXPECT_EQ(r.redeemStatus, 2);
    EXPECT_EQ(r.propId1, "63002");
    EXPECT_EQ(r.propNum1, 100);
    // Unlike nickName in the user record, a prop id of "0" is not turned into an empty text. The
    // amount beside it, "x", still reads as 0.
    EXPECT_EQ(r.propId6, "0");  // texts as they are
    EXPECT_EQ(r.propNum6, 0);
    EXPECT_EQ(r.propId2, "");
    EXPECT_EQ(r.skipCheckPub, 1);

    const ordered_json written = r.ToJson();
    // Type, status and the prop slots are read but not written, so a record that is sent carries
    // four keys.
    EXPECT_EQ(json(written).dump(), R"({"code":"GIFT7","skipCheckPub":"1","userId":"u-1","userVersion":"180"})");
    HttpRedeemData back;
    back.LoadData(json(written));
    EXPECT_EQ(back.code, "GIFT7");
    EXPECT_EQ(back.userVersion, 180);
    EXPECT_EQ(back.skipCheckPub, 1);
    // The type was 1 in the first record; it is lost on the way through ToJson and comes back as
    // the default.
    EXPECT_EQ(back.redeemType, 0);
    EXPECT_EQ(r.ToString(),
              "code=GIFT7 userVersion=180 userId=u-1 redeemType=1 redeemStatus=2 propId1=63002 propNum1=100 "
              "skipCheckPub=1");
}

}  // namespace
