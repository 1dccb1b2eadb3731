// The rankings panel of the running menu: which lists it asks for, its refresh buttons, its
// rows and medals, and the whole road against the fake game service.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SocialPlatform.h"
#include "engine/WebRequest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/GameUIType.h"
#include "src/platform/NetActionUtil.h"
#include "src/rewards/PanelRanking.h"
#include "src/rewards/RankItem.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameServiceFake.h"
#include "tests/support/RankEntries.h"

namespace {

using platform::HttpRankingData;
using platform::NetActionUtil;
using platform::RankSection;
using rewards::PanelRanking;
using rewards::RankingState;
using rewards::RankItem;

constexpr const char* kRoot = "UI Root/Prefab_LoginScene_UI_Root";
constexpr const char* kPanel = "UI Root/Prefab_LoginScene_UI_Root/PanelRoot/PanelRanking";

// Makes a list with a single row whose age is counted back from the current time. The default
// interval is 21600 s, six hours, so an age of 3600 leaves five hours to wait and an age of 21600
// is just due. The row's name tells the top list from the player's own.
HttpRankingData List(RankSection section, long long fetchedAgo, int interval = 21600) {
    HttpRankingData list;
    list.sectionType = section;
    list.intervalSec = interval;
    list.latestUpdateSec = core::GameHelper::XXTime() - fetchedAgo;
    list.datas.emplace_back().nickName = section == RankSection::Top ? "Top0" : "Me";
    return list;
}

class RankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(fake_.Server().Port(), 0);
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        // The real transport goes in after the start, so requests from here on travel over HTTP to
        // the fake server.
        engine::WebRequest::SetTransport(d_.GetEngine(), std::make_shared<engine::CurlTransport>());
        // The settings are copied whole and only the service address is changed, because the other
        // keys have to survive the reload.
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake_.BaseUrl();
        d_.GetEngine().GetSettings().LoadJson(settings);
        // The component sits on the menu root, not on the PanelRanking object that holds the
        // visible parts.
        panel_ = d_.Find(kRoot)->GetComponent<PanelRanking>();
        ASSERT_NE(panel_, nullptr);
        net_ = NetActionUtil::Instance();
        ASSERT_NE(net_, nullptr);
    }
    void SignIn() {
        archive::GlobalCloudArchive::Instance()->Authenticate();
        // A failed assertion leaves only this helper and not the test that called it, so the
        // caller carries on without an account.
        ASSERT_TRUE(d_.StepUntil([] { return archive::GlobalCloudArchive::Instance()->IsAuthenticatedSuccess(); }, 8));
    }
    // Limited by five seconds of real time and not by a number of frames, since the answer comes
    // over a real connection. The short sleep gives it time to arrive between frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, 0.02f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The ranking request now in flight, 0 for none.
    int Sending() {
        for (int code : {5101, 5103, 5105})
            if (net_->IsSendingAction(code)) return code;
        return 0;
    }
    // The page root as the menu shows it once the player is in.
    void ShowPanel() {
        // Both objects have to be active: a panel under a hidden parent does not count as shown.
        d_.Find(std::string(kRoot) + "/PanelRoot")->SetActive(true);
        d_.Find(kPanel)->SetActive(true);
    }
    std::string Label(const std::string& path) { return d_.LabelText(std::string(kPanel) + "/" + path); }
    std::string Sprite(const std::string& path) { return d_.SpriteName(std::string(kPanel) + "/" + path); }
    bool Shown(const std::string& path) { return d_.IsShown(std::string(kPanel) + "/" + path); }

    testsupport::GameDriver d_;
    testsupport::GameServiceFake fake_;
    PanelRanking* panel_ = nullptr;
    NetActionUtil* net_ = nullptr;
};

// One request is chosen from the age of the lists: 5101 asks for both, 5103 for the top list and
// 5105 for the player's own. A list is due as soon as its age reaches the interval, so 21600 of
// 21600 already counts, and having no lists at all asks for both.
TEST_F(RankingTest, OnlyTheDueListsAreAskedFor) {
    struct Case {
        const char* name;
        bool signedIn;
        std::vector<HttpRankingData> lists;
        int asked;
    };
    const Case cases[] = {
        {"no account", false, {}, 0},
        {"no lists", true, {}, 5101},
        {"both due", true, {List(RankSection::Top, 21600), List(RankSection::User, 30000)}, 5101},
        {"only the top due", true, {List(RankSection::Top, 21600), List(RankSection::User, 60)}, 5103},
        {"only the own list due", true, {List(RankSection::Top, 3600), List(RankSection::User, 21600)}, 5105},
        {"neither", true, {List(RankSection::Top, 3600), List(RankSection::User, 60)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sign-in lasts for the rest of the loop, so the case without an account has to stay
        // first.
        if (c.signedIn && !archive::GlobalCloudArchive::Instance()->IsAuthenticatedSuccess()) SignIn();
        panel_->HttpRankingDataList = c.lists;
        panel_->RequestRankings();
        EXPECT_EQ(Sending(), c.asked);
        // Drops the request in flight; otherwise Sending would still report it in the next case.
        net_->RemoveAction(panel_);
    }
}

// A list's state comes from its age and from the request in flight. One fetched an hour ago has
// 21600 - 3600 = 18000 s left, shown as 05:00:00 in place of the button. A due list offers the
// button, unless a 5101 is on its way, which turns both lists to Loading. Without any lists the
// state is Unknown and both button and label are hidden.
TEST_F(RankingTest, RefreshButtonsFollowTheirLists) {
    const std::string loading = core::LocalizationUtility::GetValue4("TIP_COMMON_LOADING");
    struct Case {
        const char* name;
        std::vector<HttpRankingData> lists;
        bool sending;  // a 5101 in flight
        RankingState top;
        RankingState user;
        bool topButton;
        std::string topLabel;  // empty: hidden
    };
    const Case cases[] = {
        {"no lists", {}, false, RankingState::Unknown, RankingState::Unknown, false, ""},
        {"top fetched an hour ago", {List(RankSection::Top, 3600), List(RankSection::User, 21600)}, false,
         RankingState::Timing, RankingState::ManualRefresh, false, "05:00:00"},
        {"both due, nothing sent", {List(RankSection::Top, 21600), List(RankSection::User, 21600)}, false,
         RankingState::ManualRefresh, RankingState::ManualRefresh, true, ""},
        {"both due while asking", {List(RankSection::Top, 21600), List(RankSection::User, 21600)}, true,
         RankingState::Loading, RankingState::Loading, false, loading},
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sending) {
            // Sent before the redraw, because the redraw has to find the request already in
            // flight.
            ASSERT_TRUE(net_->GetRankingAll(panel_));
        }
        panel_->HttpRankingDataList = c.lists;
        ShowPanel();
        panel_->RedrawRankings();
        long long seconds = 0;
        EXPECT_EQ(panel_->RefreshStateOf(RankSection::Top, seconds), c.top);
        EXPECT_EQ(panel_->RefreshStateOf(RankSection::User, seconds), c.user);
        EXPECT_EQ(Shown("BtnRefreshTop"), c.topButton);
        EXPECT_EQ(Shown("RefreshTopLabel"), !c.topLabel.empty());
        if (!c.topLabel.empty()) {
            // Looks for the time or the loading text anywhere in the label, so other words around
            // it do not matter.
            EXPECT_NE(Label("RefreshTopLabel").find(c.topLabel), std::string::npos);
        }
        net_->RemoveAction(panel_);
    }
}

// A medal is reached exactly at its threshold: 99 kills still give Medal_01 and 100 give Medal_02.
// Above the last threshold the highest medal stays, so 320000 and 900000 both give Medal_33.
TEST_F(RankingTest, MedalsFollowTotalKills) {
    struct Case {
        int kills;
        bool found;
        std::string name;
    };
    const Case cases[] = {{0, true, "Medal_01"}, {99, true, "Medal_01"}, {100, true, "Medal_02"},
                          {319999, true, "Medal_32"}, {320000, true, "Medal_33"}, {900000, true, "Medal_33"},
                          {-1, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        // Starts as "x" to show that a miss clears the name and does not just leave it untouched.
        std::string name = "x";
        EXPECT_EQ(RankItem::QueryMedal(RankItem::MedalThresholds(), "Medal_", c.kills, name), c.found);
        EXPECT_EQ(name, c.name);
    }
    std::string name = "x";
    EXPECT_FALSE(RankItem::QueryMedal({}, "Medal_", 500, name));
    EXPECT_EQ(name, "");
    EXPECT_TRUE(d_.GetLog().Contains(engine::LogLevel::Info, "勋章级别设定错误！Medal_/500"));
}

TEST_F(RankingTest, ARowShowsItsEntry) {
    const auto star = core::GameHelper::Instance().GetWeaponStarData("1100301", core::OnMiss::Quiet);
    ASSERT_TRUE(star && star->WeaponBaseData);
    // The row shows its name, region and weapons; its medal counts every kill (100: Medal_02).
    platform::HttpUserData row = testsupport::SampleRankEntry("acc");
    row.nickName = "Sniper";
    row.country = 7;
    row.vip = 0;
    // The medal goes by the sum 60 + 30 + 10 = 100, which is just enough for Medal_02. Any one of
    // the three counts alone would give Medal_01.
    row.kill = 60;
    row.headShot = 30;
    row.killZombie = 10;
    row.roleWeaponId1 = 1100301;
    row.merc1Id = 999999;
    row.merc1Level = 2;
    HttpRankingData user = List(RankSection::User, 60);
    // The place in userNum counts from 0, so 41 is shown as 42.
    user.userNum = 41;
    user.datas = {row};
    panel_->HttpRankingDataList = {user};
    ShowPanel();
    panel_->Refresh();
    EXPECT_EQ(Label("RankItemUser/RankNum"), "42");
    // The country number is filled up to three digits to form the sprite name.
    EXPECT_EQ(Sprite("RankItemUser/Region"), "007");
    EXPECT_EQ(Label("RankItemUser/NickName"), "Sniper");
    EXPECT_FALSE(Shown("RankItemUser/VipLevel"));
    EXPECT_FALSE(Shown("RankItemUser/VipMedal"));
    EXPECT_EQ(Sprite("RankItemUser/Weapon1"), star->WeaponBaseData->Sprite);
    EXPECT_EQ(Label("RankItemUser/Weapon1/Level"), "LV.4");
    EXPECT_FALSE(Shown("RankItemUser/Weapon2"));
    EXPECT_EQ(Sprite("RankItemUser/Merc1"), "Unkown");
    EXPECT_FALSE(Shown("RankItemUser/Merc2"));
    EXPECT_EQ(Sprite("RankItemUser/Medal"), "Medal_02");

    row.vip = 3;
    // The list holds a copy of the row, so the new vip value has to be put into the list and the
    // list handed to the panel again.
    user.datas = {row};
    panel_->HttpRankingDataList = {user};
    panel_->Refresh();
    EXPECT_TRUE(Shown("RankItemUser/VipMedal"));
    EXPECT_EQ(Label("RankItemUser/VipLevel"), "3");
}

TEST_F(RankingTest, FirstOpeningAsksForAllAndCachesThem) {
    SignIn();
    const nlohmann::json top = {{"rankType", 0}, {"sectionType", 0}, {"intervalSec", 600}, {"userNum", 0},
                                {"datas", nlohmann::json::array({{{"nickName", "Ace"}}, {{"nickName", "Bee"}}})}};
    const nlohmann::json own = {{"rankType", 0}, {"sectionType", 1}, {"intervalSec", 600}, {"userNum", 5},
                                {"datas", nlohmann::json::array({{{"nickName", "Me"}}})}};
    // The answer has to be in place before the panel opens, since opening it sends the request.
    fake_.Script(5101, 200, nlohmann::json::array({top, own}));
    d_.Find(kRoot)->GetComponent<frontend::EntryUIController>()->ShowNextPanel(frontend::GameUIType::Leaderboard);
    ASSERT_TRUE(StepUntil([&] { return panel_->HttpRankingDataList.size() == 2; })) << d_.GetLog().Dump();
    const auto envelopes = fake_.Envelopes();
    // Both lists must come from a single request.
    ASSERT_EQ(envelopes.size(), 1u);
    EXPECT_EQ(envelopes[0]["action"], "5101");
    EXPECT_EQ(Label("TopGrid/0/NickName"), "Ace");
    EXPECT_EQ(Label("TopGrid/1/NickName"), "Bee");
    EXPECT_EQ(Label("TopGrid/1/RankNum"), "2");
    // userNum is 5 in the scripted list and counts from 0, hence place 6.
    EXPECT_EQ(Label("RankItemUser/RankNum"), "6");
    EXPECT_FALSE(d_.GetEngine().GetPrefs().GetString(NetActionUtil::RANK_PREFS_KEY, "").empty());
}

TEST_F(RankingTest, ASignInFailureShowsItsCodeAndTheCache) {
    // Fills the cache before the panel opens, so there is a top list to show although nothing can
    // be fetched.
    NetActionUtil::SaveRankCache({List(RankSection::Top, 60)});
    engine::SocialPlatform::Current().QueueAnswer(false);
    d_.Find(kRoot)->GetComponent<frontend::EntryUIController>()->ShowNextPanel(frontend::GameUIType::Leaderboard);
    const std::string expected = core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_LOGIN_ERROR") + " code:1";
    ASSERT_TRUE(d_.StepUntil([&] { return d_.LabelText(std::string(kRoot) + "/ConfirmDialog/Content") == expected; }, 16))
        << d_.LabelText(std::string(kRoot) + "/ConfirmDialog/Content");
    EXPECT_EQ(Label("TopGrid/0/NickName"), "Top0");
    // Without a sign-in the service must not be asked at all.
    EXPECT_TRUE(fake_.Envelopes().empty());
}

TEST_F(RankingTest, SignInHandlersOfAGonePanelDoNothing) {
    engine::SocialPlatform::Current().QueueAnswer(true);
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<PanelRanking>();
    gone->LoginAndRequest();
    // Destroyed before any frame has run, so the sign-in finishes when the panel that asked for it
    // is already gone.
    d_.GetWorld().Destroy(gone->GetGameObject());
    d_.Step(1);
    ASSERT_TRUE(d_.StepUntil([] { return archive::GlobalCloudArchive::Instance()->IsAuthenticatedSuccess(); }, 8));
    // Two more frames give a handler that still acted for the panel the chance to send its request
    // before the check.
    d_.Step(2);
    EXPECT_TRUE(fake_.Envelopes().empty());
}

}  // namespace
