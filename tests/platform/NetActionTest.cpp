// The network action facade of the running game against the fake game service on loopback:
// the ranking payload from the archive, replies dispatched to the waiting owners (one outcome
// each), the ranking cache, redeem replies applied whole or not at all, and the install-source
// count.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SocialPlatform.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/NetTimeChecker.h"
#include "src/rewards/PanelRanking.h"
#include "src/rewards/PanelRedeem.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameServiceFake.h"

namespace tests_platform {

// What a rankings panel heard.
class RankingOwner : public rewards::PanelRanking {
    LS_COMPONENT(RankingOwner, rewards::PanelRanking)
public:
    // One text per callback in order of arrival. Comparing the whole vector therefore checks the
    // number of outcomes as well as their content.
    std::vector<std::string> heard;
    // Replaced on each done callback, so it holds the lists of the latest one; an error leaves it
    // untouched.
    std::vector<platform::HttpRankingData> lists;
    void OnHttpDone(bool success, int code, const std::vector<platform::HttpRankingData>& l) override {
        heard.push_back("done " + std::string(success ? "true " : "false ") + std::to_string(code));
        lists = l;
    }
    void OnHttpError(platform::NetworkErrorType error) override {
        // The error type is recorded as its number. The tests below expect 0 for a reply that
        // cannot be used, 1 for a time-out and 2 for a missing platform account.
        heard.push_back("error " + std::to_string(static_cast<int>(error)));
    }
};
LS_REGISTER_COMPONENT(RankingOwner, "tests.platform.RankingOwner") {}

// What a redeem dialog heard.
class RedeemOwner : public rewards::PanelRedeem {
    LS_COMPONENT(RedeemOwner, rewards::PanelRedeem)
public:
    std::vector<std::string> heard;
    std::vector<data::RewardData> rewards;
    void OnHttpDone(bool success, const std::string& message, const std::vector<data::RewardData>& r) override {
        // A redeem dialog is handed a finished message where a rankings panel gets a code, so the
        // texts of the two owners differ: "done true 200" there, "done true " and the localized
        // text here.
        heard.push_back(std::string(success ? "done true " : "done false ") + message);
        rewards = r;
    }
    void OnHttpError(platform::NetworkErrorType error) override {
        heard.push_back("error " + std::to_string(static_cast<int>(error)));
    }
};
LS_REGISTER_COMPONENT(RedeemOwner, "tests.platform.RedeemOwner") {}

}  // namespace tests_platform

namespace {

using engine::LogLevel;
using platform::HttpRankingData;
using platform::NetActionUtil;
using testsupport::GameServiceFake;
using testsupport::ServiceReply;
using tests_platform::RankingOwner;
using tests_platform::RedeemOwner;

// Builds one ranking list as the service sends it, with a single entry that has just a nickName.
// The nickName serves as a mark that tells in the merge test which source a list came from.
nlohmann::json RankList(int rankType, int section, const std::string& firstNick) {
    return {{"rankType", rankType}, {"sectionType", section}, {"intervalSec", 600}, {"userNum", 0},
            {"latestUpdateSec", 1767225600}, {"datas", nlohmann::json::array({{{"nickName", firstNick}}})}};
}

class NetActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 would mean that the fake service is not listening, and each later request would
        // fail for that reason alone.
        ASSERT_NE(fake_.Server().Port(), 0);
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        // Requests have to travel over a real socket to reach the fake service on loopback, so the
        // engine gets the curl transport.
        engine::WebRequest::SetTransport(d_.GetEngine(), std::make_shared<engine::CurlTransport>());
        // The settings are copied, changed in one key and loaded again, which keeps the values the
        // game started with.
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake_.BaseUrl();
        d_.GetEngine().GetSettings().LoadJson(settings);
        net_ = NetActionUtil::Instance();
        ASSERT_NE(net_, nullptr);
        // The platform account: signed in to the cloud archive service.
        archive::GlobalCloudArchive::Instance()->Authenticate();
        // Signing in ends in a later frame. Without a platform id a ranking request fails before
        // it is sent, as NoAccountFailsBeforeTheCallReturns shows.
        ASSERT_TRUE(d_.StepUntil([] { return archive::GlobalCloudArchive::Instance()->IsAuthenticatedSuccess(); }, 8));
        ASSERT_FALSE(archive::GlobalCloudArchive::Instance()->GetPlatformId().empty());
    }

    template <class T>
    T* Owner(const std::string& name) {
        // Creates a new object for each call, so an owner starts with nothing heard and an outcome
        // of an earlier case cannot be mistaken for its own.
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    // Steps frames in real time until `done` or five seconds passed.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.02f) {
        // The limit is real time because the reply comes over a socket. The dt is the game time of
        // one frame and independent of it: with 0.5 the game clock runs far ahead of the wall
        // clock, which lets a game time-out pass quickly.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, dt);
            if (done()) return true;
            // Leaves the fake service a moment of real time to answer; stepping without a pause
            // would only burn frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    engine::Prefs& Store() { return d_.GetEngine().GetPrefs(); }
    archive::PlayerArchive& Archive() { return *d_.Facade().PlayerArchive; }

    testsupport::GameDriver d_;
    GameServiceFake fake_;
    NetActionUtil* net_ = nullptr;
};

TEST_F(NetActionTest, TheRankingPayloadComesFromTheArchive) {
    archive::RoleDataArchive& role = *Archive().RoleData();
    // The values set from here on differ from one another, so a payload key filled from the wrong
    // field shows up below.
    role.NickName = "Sniper";
    role.RegionCode = "86";
    role.Kill = 12;
    role.HeadShot = 5;
    role.KillZombie = 3;
    role.RoleLevel = 7;
    role.TotalData().TeamPower = 4321;
    Archive().RoleVipData()->Level = 2;
    // A skin id that is not a number has to be replaced in the payload; the check below expects
    // "70004".
    Archive().SetSkinID("no number");
    const auto weapon1 = Archive().GetWeaponDataArchiveById(Archive().WeaponSeqID1());
    ASSERT_NE(weapon1, nullptr);
    // An empty sequence id marks a slot without a mercenary; the payload still has to carry its
    // keys.
    Archive().SetMercSeqID1("");
    Archive().SetMercSeqID2("");
    Archive().SetMercSeqID3("");
    platform::AnalyseUtil::Instance()->SetArgs("device-1");
    // 5103 is the action number GetRankingTop sends. An empty list is enough of a reply, because
    // this test looks at the request.
    fake_.Script(5103, 200, nlohmann::json::array());

    auto* owner = Owner<RankingOwner>("Ranking");
    ASSERT_TRUE(net_->GetRankingTop(owner));
    ASSERT_TRUE(StepUntil([&] { return !owner->heard.empty(); })) << d_.GetLog().Dump();
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "获取全球排行榜数据"));

    // Parsed as ordered_json, since plain json would sort the keys and the order check below could
    // not hold.
    const auto envelope = nlohmann::ordered_json::parse(fake_.Server().Requests().back().body);
    EXPECT_EQ(envelope["action"], "5103");
    const auto& msg = envelope["msg"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : msg.items()) keys.push_back(key);
    // The full key list in the order sent, 28 names from userAccount to version. A field that is
    // added, dropped or moved in the record has to be changed here too.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "userAccount", "deviceId", "nickName", "power", "country", "vip", "kill", "headShot",
                        "killZombie", "skinId", "roleLevel", "roleWeaponId1", "roleWeaponLevel1", "roleWeaponId2",
                        "roleWeaponLevel2", "merc1Id", "merc1Level", "merc1WeaponId", "merc1WeaponLevel", "merc2Id",
                        "merc2Level", "merc2WeaponId", "merc2WeaponLevel", "merc3Id", "merc3Level", "merc3WeaponId",
                        "merc3WeaponLevel", "version"}));
    EXPECT_EQ(msg["userAccount"], archive::GlobalCloudArchive::Instance()->GetPlatformId());
    EXPECT_EQ(msg["deviceId"], "device-1");
    EXPECT_EQ(msg["nickName"], "Sniper");
    // The power sent is TeamPower from the role's total data, written as text like the other
    // numbers.
    EXPECT_EQ(msg["power"], "4321");
    EXPECT_EQ(msg["country"], "86");
    EXPECT_EQ(msg["vip"], "2");
    EXPECT_EQ(msg["kill"], "12");
    EXPECT_EQ(msg["headShot"], "5");
    EXPECT_EQ(msg["killZombie"], "3");
    EXPECT_EQ(msg["roleLevel"], "7");
    EXPECT_EQ(msg["skinId"], "70004");
    // Id and level are compared with the archive's own record for the slot, so the test does not
    // depend on which weapon a new game starts with.
    EXPECT_EQ(msg["roleWeaponId1"], weapon1->WeaponID);
    EXPECT_EQ(msg["roleWeaponLevel1"], std::to_string(weapon1->Level));
    const auto weapon2 = Archive().GetWeaponDataArchiveById(Archive().WeaponSeqID2());
    ASSERT_NE(weapon2, nullptr);
    EXPECT_EQ(msg["roleWeaponId2"], weapon2->WeaponID);
    // Empty mercenary slots give 0.
    for (const char* empty : {"merc1Id", "merc1Level", "merc1WeaponId", "merc1WeaponLevel", "merc2Id", "merc2Level",
                              "merc3Id", "merc3WeaponLevel"})
        EXPECT_EQ(msg[empty], "0") << empty;
    EXPECT_EQ(msg["version"], std::to_string(core::GameHelper::VersionCode));
}

TEST_F(NetActionTest, NoAccountFailsBeforeTheCallReturns) {
    // Signing out empties the platform id that SetUp waited for, which is the one condition this
    // test changes.
    engine::SocialPlatform::Current().SignOut();
    ASSERT_TRUE(archive::GlobalCloudArchive::Instance()->GetPlatformId().empty());
    auto* owner = Owner<RankingOwner>("Ranking");
    EXPECT_FALSE(net_->GetRankingUser(owner));
    // No frame is stepped between the call and this check: the owner hears the error inside
    // GetRankingUser, before it returns false. A caller has to be ready for the callback during
    // the call.
    EXPECT_EQ(owner->heard, std::vector<std::string>{"error 2"});
    // The failure is decided locally, so nothing reaches the service.
    EXPECT_EQ(fake_.Server().RequestCount(), 0u);
}

TEST_F(NetActionTest, RankingRepliesMergeIntoTheCache) {
    // Cached: rankType 1 Top and rankType 1 User; the reply: a new 1 User and a 2 Top.
    nlohmann::json cache = nlohmann::json::array({RankList(1, 0, "old top"), RankList(1, 1, "old user")});
    // The cache is a JSON array stored as text in the prefs under "Rank", in the same shape as the
    // service's list.
    Store().SetString("Rank", cache.dump());
    fake_.Script(5101, 200, nlohmann::json::array({RankList(1, 1, "new user"), RankList(2, 0, "new top")}));
    auto* owner = Owner<RankingOwner>("Ranking");
    ASSERT_TRUE(net_->GetRankingAll(owner));
    ASSERT_TRUE(StepUntil([&] { return !owner->heard.empty(); })) << d_.GetLog().Dump();
    // A list is identified by rankType and sectionType together. The reply's 1/1 takes the place
    // of the cached 1/1, the cached 1/0 stays although the reply does not mention it, and 2/0 is
    // added.
    EXPECT_EQ(owner->heard, std::vector<std::string>{"done true 200"});
    // Reduces each list to "rankType/section nickName", for example "1/1 new user", so a failing
    // comparison prints something readable.
    auto shape = [](const std::vector<HttpRankingData>& lists) {
        std::vector<std::string> out;
        for (const auto& l : lists)
            out.push_back(std::to_string(l.rankType) + "/" + std::to_string(static_cast<int>(l.sectionType)) + " " +
                          (l.datas.empty() ? "" : l.datas[0].nickName));
        return out;
    };
    const std::vector<std::string> expected{"1/0 old top", "1/1 new user", "2/0 new top"};
    EXPECT_EQ(shape(owner->lists), expected);
    // The merged result is also what was stored: reading the cache again gives the same three
    // lists.
    EXPECT_EQ(shape(net_->ReadRank()), expected);
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "得到最终排行数据3"));

    // With the cache disabled the merge starts empty, and the result is still stored.
    core::GlobalSetting::Instance()->DisableRankCache = true;
    fake_.Script(5101, 200, nlohmann::json::array({RankList(3, 0, "third")}));
    // Clears the first outcome; otherwise the wait below would end at once on the old entry.
    owner->heard.clear();
    ASSERT_TRUE(net_->GetRankingAll(owner));
    ASSERT_TRUE(StepUntil([&] { return !owner->heard.empty(); }));
    // The three lists stored before do not appear, because the merge did not start from the cache.
    EXPECT_EQ(shape(owner->lists), std::vector<std::string>{"3/0 third"});
    // The switch blocks reading as well, so the cache looks empty although the new result lies in
    // the store.
    EXPECT_TRUE(net_->ReadRank().empty());
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "禁止缓存排行榜数据到本地！"));
    // Has to be switched back before the next line, which reads the store to show that the third
    // list was written while the cache was disabled.
    core::GlobalSetting::Instance()->DisableRankCache = false;
    EXPECT_EQ(shape(net_->ReadRank()), std::vector<std::string>{"3/0 third"});
}

TEST_F(NetActionTest, EveryRequestEndsInOneOutcomeForItsOwner) {
    struct Case {
        const char* name;
        int request;          // 5002 asks as a time checker, 5000 as a redeem dialog, else a rankings panel
        int code;             // the scripted reply's code and msg (JSON text)
        const char* msg;
        bool silent;          // the service never answers
        std::string rawBody;  // replaces the envelope when set
        std::string heard;    // what the owner heard
    };
    // Error 0 stands for a reply that cannot be used. The action number inside the reply counts
    // too: 5104 still ends as a ranking outcome for a 5103 request, while 4242 and 5003 do not. A
    // ranking reply with code 500 or without msg reaches OnHttpDone as a failure with its code; a
    // msg of the wrong type is an error.
    const Case cases[] = {
        {"body not JSON", 5103, 200, "[]", false, "not json", "error 0"},
        {"unknown number", 5103, 200, "[]", false, R"({"action":4242,"code":200,"msg":[]})", "error 0"},
        {"another code's number", 5103, 200, "[]", false, R"({"action":5003,"code":200,"msg":1767225600})", "error 0"},
        {"ranking code 500", 5103, 500, "[]", false, "", "done false 500"},
        {"ranking without msg", 5103, 200, "[]", false, R"({"action":5104,"code":200})", "done false 200"},
        {"ranking msg no list", 5103, 200, R"("text")", false, "", "error 0"},
        {"ranking time-out", 5103, 200, "[]", true, "", "error 1"},
        {"server time code 500", 5002, 500, "1767225600", false, "", "自有服务器时间获取失败!"},
        {"server time no number", 5002, 200, R"("soon")", false, "", "自有服务器时间获取失败!"},
        {"redeem no list", 5000, 200, R"("text")", false, "", "error 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own service, so scripted answers do not carry over. The address
        // therefore has to be loaded into the settings again in every round.
        GameServiceFake fake;
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake.BaseUrl();
        d_.GetEngine().GetSettings().LoadJson(settings);
        if (c.rawBody.empty()) {
            // The msg column is JSON text: "[]" becomes an empty list, and the quoted "text"
            // becomes a JSON string, which is the wrong type for a list.
            ServiceReply reply{c.code, nlohmann::json::parse(c.msg)};
            if (c.silent) reply.kind = testsupport::HttpAnswer::Kind::Silent;
            fake.Script(c.request, reply);
        } else {
            // Answers with HTTP status 200 and the raw text, so the transport succeeds and the
            // failure has to come from reading the body.
            fake.Server().Answer("POST", GameServiceFake::kLivePath, testsupport::HttpAnswer::Reply(200, c.rawBody));
        }
        // The time checker's outcome is counted from the log, so lines of earlier cases have to go
        // first.
        d_.GetLog().Clear();
        std::function<std::vector<std::string>()> heard;
        if (c.request == 5002) {
            auto* checker = Owner<platform::NetTimeChecker>(std::string("Checker ") + c.name);
            checker->ReqNetTimeInBg();
            // Evaluated anew on every call. A failure reported twice would give two entries and
            // fail the comparison with the single expected text.
            heard = [this] {
                std::vector<std::string> out;
                for (const auto& e : d_.GetLog().Entries())
                    if (e.text == "自有服务器时间获取失败!") out.push_back(e.text);
                return out;
            };
        } else if (c.request == 5000) {
            auto* owner = Owner<RedeemOwner>(std::string("Redeem ") + c.name);
            ASSERT_TRUE(net_->GetRedeem(owner, "CODE1"));
            // Captures the pointer by value, because the local variable is gone by the time the
            // waiting loop calls the function.
            heard = [owner] { return owner->heard; };
        } else {
            auto* owner = Owner<RankingOwner>(std::string("Ranking ") + c.name);
            ASSERT_TRUE(net_->GetRankingTop(owner));
            heard = [owner] { return owner->heard; };
        }
        const bool timeOut = c.silent;
        // The silent case steps half a second of game time per frame, so the request's time-out
        // passes within the five real seconds that StepUntil allows.
        ASSERT_TRUE(StepUntil([&] { return !heard().empty(); }, timeOut ? 0.5f : 0.02f)) << d_.GetLog().Dump();
        // Two more frames give a second outcome the chance to appear before the count is checked.
        d_.Step(2);
        EXPECT_EQ(heard(), std::vector<std::string>{c.heard});
        if (timeOut) {
            EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "网络请求超时退出！"));
        }
    }
}

TEST_F(NetActionTest, RedeemRepliesApplyWholeOrNotAtAll) {
    // Builds one item with the service's own keys. "type" is read as redeemType and "status" as
    // redeemStatus; the other prop slots are left out and read as empty.
    auto code = [](const std::string& c, int type, int status, const std::string& prop, int num) {
        return nlohmann::json{{"code", c}, {"type", type}, {"status", status}, {"pId1", prop}, {"pNum1", num}};
    };
    // A seeded record that is not used yet, and one that is.
    auto seed = [&](const std::string& c, bool used) {
        // The record is stored under the same code it carries. IsDrawDone decides whether the code
        // still pays out.
        auto record = std::make_shared<archive::RedeemDataArchive>();
        record->SetData(c);
        record->IsDrawDone = used;
        Archive().RedeemDatas().Set(c, record);
    };
    seed("SEEDED", false);
    seed("USED", true);
    // The expected texts come from the same localization lookup as the game's, so the test does
    // not depend on the language in use.
    const std::string ok = core::LocalizationUtility::GetValue4("TIP_REDEEM_OK");
    const std::string error = core::LocalizationUtility::GetValue4("TIP_REDEEM_ERROR") + " code: ";
    struct Case {
        const char* name;
        int code;
        nlohmann::json msg;
        std::string heard;
        std::vector<std::string> rewards;
        std::vector<std::string> usedAfter;  // once-only codes marked used
    };
    // Type 0 is a once-only code that is marked used, type 1 is not. An item with a status above 0
    // gives no reward, yet the reply still counts as a success. FRESH stands before USED and still
    // must not be paid, so the reply has to be checked in full before it is applied. TWICE has no
    // record in the archive: its second appearance within the same reply is what fails it.
    const Case cases[] = {
        {"status above 0 skipped", 200, nlohmann::json::array({code("X", 0, 1, "63002", 100)}), "done true " + ok, {}, {}},
        {"code 500", 500, nlohmann::json::array(), "done false " + error + "500", {}, {}},
        {"new and seeded", 200,
         nlohmann::json::array({code("NEW", 0, 0, "63002", 100), code("SEEDED", 0, 0, "63003", 5),
                                code("MANY", 1, 0, "63002", 7)}),
         "done true " + ok, {"63002x100", "63003x5", "63002x7"}, {"NEW", "SEEDED"}},
        {"one used code fails the whole reply", 200,
         nlohmann::json::array({code("FRESH", 0, 0, "63002", 100), code("USED", 0, 0, "63003", 5)}),
         "done false " + error + "-1999", {}, {}},
        {"the same code twice", 200,
         nlohmann::json::array({code("TWICE", 0, 0, "63002", 1), code("TWICE", 0, 0, "63002", 1)}),
         "done false " + error + "-1999", {}, {}},
    };
    // The cases share one archive and run in order. NEW and SEEDED are used after the third case,
    // so a later case that pays out needs codes of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServiceFake fake;
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake.BaseUrl();
        d_.GetEngine().GetSettings().LoadJson(settings);
        fake.Script(5000, c.code, c.msg);
        auto* owner = Owner<RedeemOwner>(std::string("Redeem ") + c.name);
        // The code asked for differs from the codes in the replies: what is applied follows the
        // items of the reply.
        ASSERT_TRUE(net_->GetRedeem(owner, "ASKED"));
        ASSERT_TRUE(StepUntil([&] { return !owner->heard.empty(); })) << d_.GetLog().Dump();
        EXPECT_EQ(owner->heard, std::vector<std::string>{c.heard});
        std::vector<std::string> rewards;
        // Rewards are compared as goods id and amount, such as "63002x100", in the order of the
        // reply's items.
        for (const auto& r : owner->rewards) rewards.push_back(r.goodsID + "x" + std::to_string(r.amount));
        EXPECT_EQ(rewards, c.rewards);
        for (const std::string& used : c.usedAfter) {
            const auto record = Archive().FindRedeemDataArchive(used);
            // NEW had no record before, so applying the reply has to create one; SEEDED had one
            // that is now marked.
            ASSERT_NE(record, nullptr) << used;
            EXPECT_TRUE(record->IsDrawDone) << used;
            // The draw date comes from the cached network time and not from the device clock.
            EXPECT_EQ(record->DrawTime, d_.Facade().RoleCachedNetTime().ToDateText());
        }
        const auto envelope = fake.Envelopes().at(0);
        EXPECT_EQ(envelope["action"], "5000");
        // The request carries the typed code as it is and skipCheckPub as the text "0".
        EXPECT_EQ(envelope["msg"]["code"], "ASKED");
        EXPECT_EQ(envelope["msg"]["skipCheckPub"], "0");
    }
    // Nothing of a failing reply was stored.
    EXPECT_EQ(Archive().FindRedeemDataArchive("FRESH"), nullptr);
    EXPECT_EQ(Archive().FindRedeemDataArchive("TWICE"), nullptr);
    // MANY belongs to a reply that succeeded. Being of type 1 it leaves no record behind, so
    // nothing marks it as used.
    EXPECT_EQ(Archive().FindRedeemDataArchive("MANY"), nullptr);
}

TEST_F(NetActionTest, ChannelCount) {
    platform::AnalyseUtil::Instance()->SetArgs("device-1");
    // The count may be posted without an owner to report to.
    EXPECT_TRUE(net_->PostChannelCount(nullptr));
    // The test sets the flag of a finished count itself. With ChannelCount at 1 the next call
    // returns false and logs that the count is complete, naming the device id set above.
    Store().SetInt("ChannelCount", 1);
    d_.GetLog().Clear();
    EXPECT_FALSE(net_->PostChannelCount(nullptr));
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "来源统计已经完成. uid=device-1 idfa="));
    EXPECT_EQ(fake_.Server().RequestCount(), 0u);
}

}  // namespace
