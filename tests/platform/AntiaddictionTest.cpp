// Identity verification and the play-time poll against loopback services: the stored-state
// routing, the form's input, the requests as sent, adults and minors by birthday, the poll's
// limits, unreadable replies, the log kept free of personal data, the loading label; and the
// gate in the start scene as the game boots.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "engine/testing/FakeTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "src/core/Localize.h"
#include "src/platform/AntiaddictionComponent.h"
#include "src/platform/VerifiedPanel.h"
#include "tests/support/GameBoot.h"
#include "tests/support/GameDriver.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

// The tip's time left as the current language words it.
std::string LeftTime(int minutes) { return engine::Format(core::Localize("UI_VERIFY_LEFT_TIME"), minutes); }

using platform::AntiaddictionComponent;
using platform::VerifiedPanel;
using testsupport::HttpAnswer;

// The run of hex digits inside is also looked for by itself in the log test, so a log line that
// drops the prefix but keeps part of the rest is still caught.
constexpr const char* kCredential = "APPCODE 0123456789abcdef0123456789abcdef";
// The blank and the ampersand both need escaping in a query; a bare ampersand would end the name
// and begin another parameter.
constexpr const char* kName = "张 三&x";
constexpr const char* kNumber = "11010120000101123X";
// One loopback server plays both services, so the path is what tells their requests apart in To.
constexpr const char* kIdPath = "/lianzhuo/idcard";
constexpr const char* kReportPath = "/polymerization-tools/antiindulge/set-auth-status";
constexpr const char* kPollPath = "/polymerization-tools/antiindulge/game-duration-today";

// Today's local date minus `days`, as "yyyy-MM-dd".
std::string DaysAgo(int days) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // The way through sys_days lets the subtraction cross months and leap days: one day before
    // 2024-03-01 gives 2024-02-29. std::tm counts years from 1900 and months from 0, hence the two
    // corrections.
    const sys_days today{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const year_month_day then{today - std::chrono::days{days}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(then.year()),
                  static_cast<unsigned>(then.month()), static_cast<unsigned>(then.day()));
    return text;
}

// The identity service's reply for a name and number that belong together. Only the birthday
// varies, since it decides between adult and minor.
std::string Match(const std::string& birthday) {
    return nlohmann::json{{"data", {{"sex", "男"}, {"address", "某地"}, {"birthday", birthday}}},
                          {"resp", {{"code", 0}, {"desc", "匹配"}}}}
        .dump();
}

// The poll's reply. The duration played today is in milliseconds, so 10 minutes are 10 * 60000.
std::string Online(int canPlay, int holiday, long long duration) {
    return nlohmann::json{{"result", "ok"}, {"message", ""}, {"is_holiday", holiday}, {"can_play", canPlay},
                          {"content", {{"game_id", 5}, {"card_id", kNumber}, {"real_name", kName},
                                       {"duration_today", duration}}}}
        .dump();
}

// Runs the component in a booted game against a real HTTP server on the loopback interface. A test
// sets the replies and the stored state, calls Start, then steps frames until a request, a stored
// value or a panel shows that the component has moved on.
class AntiaddictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server_.Port(), 0);
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        // Replaces the driver's transport after booting, so requests really go through curl and a
        // socket, and what the server records is what was sent.
        engine::WebRequest::SetTransport(d_.GetEngine(), std::make_shared<engine::CurlTransport>());
        // Works on a copy of the settings and loads it back whole, so the other settings keep
        // their values. This comes after StartGame, so it reaches the components that Start
        // creates, not the boot.
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["antiaddictionEnable"] = true;
        settings["identityServiceUrl"] = server_.BaseUrl();
        settings["antiAddictionUrl"] = server_.BaseUrl();
        settings["identityServiceCredential"] = kCredential;
        d_.GetEngine().GetSettings().LoadJson(settings);
        server_.Answer("POST", kReportPath, HttpAnswer::Reply(200, R"({"ok":true})"));
    }
    // A component started in the running game, after `prepare` set it up.
    AntiaddictionComponent* Start(const std::function<void(AntiaddictionComponent&)>& prepare = {}) {
        engine::GameObject* o = engine::GameObject::Create("Anti");
        // The object stays inactive while it is put together, so the component does not start
        // before its loading panel, its label and the changes of prepare are in place. Activating
        // it and running one frame then starts it.
        o->SetActive(false);
        auto* c = o->AddComponent<AntiaddictionComponent>();
        auto* loading = engine::GameObject::Create("Loading");
        loading->SetParent(o);
        loading->SetActive(false);
        c->loadingPanel = loading;
        c->loadingLabel = loading->AddComponent<engine::ui::Label>();
        if (prepare) prepare(*c);
        o->SetActive(true);
        d_.Step(1);
        return c;
    }
    // Null as long as the canvas does not exist, for instance when the component is switched off.
    VerifiedPanel* Panel() {
        engine::GameObject* canvas = d_.Find("Anti/CanvasVerified");
        return canvas != nullptr ? canvas->GetComponent<VerifiedPanel>() : nullptr;
    }
    bool FormShown() { return d_.IsShown("Anti/CanvasVerified/Form"); }
    // Fills in the form and calls the button's handler directly, without a frame in between. The
    // assertion for a missing panel leaves only this helper; the calling test goes on.
    void Confirm(const std::string& name, const std::string& number) {
        VerifiedPanel* p = Panel();
        ASSERT_NE(p, nullptr);
        p->nameInput.Get()->SetText(name);
        p->idInput.Get()->SetText(number);
        p->OnConfirmClick();
    }
    // Needs the canvas to exist, as Panel's result is used without a null check; call it only
    // after a Start that brings the panel up.
    bool ButtonEnabled() { return Panel()->confirmBtn.Get()->IsEnabled(); }
    bool ErrorShown() { return d_.IsShown("Anti/CanvasVerified/Form/Error"); }
    // The limit is five seconds of real time, because replies arrive over a socket from another
    // thread, and the short sleep gives them room. Game time runs on meanwhile: at most 5000 turns
    // of 0.02, so up to 100 seconds of it can pass in one wait.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.02f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, dt);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Requests pile up on the server over a whole test, so callers take the size before an action
    // and wait for it to grow.
    std::vector<testsupport::RecordedRequest> To(const std::string& path) {
        std::vector<testsupport::RecordedRequest> out;
        for (auto& r : server_.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    engine::Prefs& Store() { return d_.GetEngine().GetPrefs(); }

    testsupport::GameDriver d_;
    testsupport::LoopbackHttpServer server_;
};

TEST_F(AntiaddictionTest, TheStoredStateDecidesTheWay) {
    struct Case {
        const char* name;
        bool enable;
        bool clear;
        int stored;  // -1: none
        bool canvas;
        bool form;
        bool polls;
    };
    // The stored value picks the way: 0 or none shows the form, 1 polls, 2 does neither, and an
    // unknown value such as 7 does not even bring up the canvas. The second row holds an adult's
    // 2, yet gets the form, because ClearDataRuntime wipes it at the start.
    const Case cases[] = {
        {"switched off", false, false, 0, false, false, false},
        {"cleared at start", true, true, 2, true, true, false},
        {"not verified", true, false, 0, true, true, false},
        {"none stored", true, false, -1, true, true, false},
        {"a minor", true, false, 1, true, false, true},
        {"an adult", true, false, 2, true, false, false},
        {"another value", true, false, 7, false, false, false},
    };
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(1, 0, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences outlive a row, so the row with no stored value would otherwise inherit
        // the 0 of the one before it.
        Store().DeleteKey(AntiaddictionComponent::kVerifiedKey);
        if (c.stored >= 0) Store().SetInt(AntiaddictionComponent::kVerifiedKey, c.stored);
        Store().SetString(AntiaddictionComponent::kIdentityNumKey, kNumber);
        const std::size_t before = To(kPollPath).size();
        // Written in each row, because the first one switches the component off and the next ones
        // need it on again.
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["antiaddictionEnable"] = c.enable;
        d_.GetEngine().GetSettings().LoadJson(settings);
        AntiaddictionComponent* a = Start([&](AntiaddictionComponent& x) { x.ClearDataRuntime = c.clear; });
        d_.Step(2);
        EXPECT_EQ(d_.Find("Anti/CanvasVerified") != nullptr, c.canvas);
        EXPECT_EQ(FormShown(), c.form);
        if (c.polls) {
            EXPECT_TRUE(StepUntil([&] { return To(kPollPath).size() > before; }));
            EXPECT_EQ(a->IdentityNum(), kNumber);
            EXPECT_TRUE(d_.IsShown("Anti/Loading"));
        }
        if (c.clear) {
            // A deleted key and a stored 0 look alike here, as both read as 0; either one means
            // not verified.
            EXPECT_EQ(Store().GetInt(AntiaddictionComponent::kVerifiedKey, 0), 0);
            EXPECT_EQ(Store().GetString(AntiaddictionComponent::kIdentityNumKey, ""), "");
        }
        // The checks find objects by paths under "Anti", so this one has to be gone before the
        // next row creates another of the same name.
        d_.GetWorld().Destroy(a->GetGameObject());
        d_.Step(1);
    }
}

TEST_F(AntiaddictionTest, TheFormSendsOnlyAFullNumberEscaped) {
    // A mismatch keeps the form open after the reply, which lets one started component take the
    // rows one after another.
    server_.Answer("GET", kIdPath, HttpAnswer::Reply(200, R"({"resp":{"code":1,"desc":"不匹配"}})"));
    struct Case {
        const char* number;
        bool sent;
        const char* query;
    };
    // Length is what decides: 17 characters are refused, while 18 are sent even with a letter in
    // the middle or an ampersand at the end. The ampersand has to arrive as %26.
    const Case cases[] = {
        {"11010120000101123", false, ""},
        {"1101012000a1011234", true, "cardno=1101012000a1011234&name="},
        {kNumber, true, "cardno=11010120000101123X&name="},
        {"11010120000101123&", true, "cardno=11010120000101123%26&name="},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const std::size_t before = To(kIdPath).size();
        Confirm(kName, c.number);
        if (!c.sent) {
            // Checked straight after Confirm, with no frame between: the refusal comes from the
            // form itself and not from a reply. The frames below then give a request the chance to
            // appear, so that its absence means something.
            EXPECT_TRUE(ErrorShown());
            EXPECT_EQ(d_.LabelText("Anti/CanvasVerified/Form/Error"), "请输入正确的身份信息");
            EXPECT_TRUE(ButtonEnabled());
            d_.Step(3);
            EXPECT_EQ(To(kIdPath).size(), before);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return To(kIdPath).size() > before; }));
        const auto request = To(kIdPath).back();
        EXPECT_EQ(request.query, std::string(c.query) + engine::UrlEscape(kName));
        EXPECT_EQ(request.Header("Authorization").value_or(""), kCredential);
        // The button comes back once the reply has been handled; without this wait the next row
        // would confirm while a request is still out.
        ASSERT_TRUE(StepUntil([&] { return ButtonEnabled(); }));
    }
    EXPECT_EQ(To(kIdPath).back().query.find(' '), std::string::npos);
}

TEST_F(AntiaddictionTest, TheBirthdayDecidesAdultOrMinor) {
    struct Case {
        int days;
        int stored;
    };
    // The border lies at 18 * 365 = 6570 days of age: exactly that many is stored as 2, an adult,
    // and one day fewer as 1, a minor.
    const Case cases[] = {{6570, 2}, {6569, 1}};
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(1, 0, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        server_.Answer("GET", kIdPath, HttpAnswer::Reply(200, Match(DaysAgo(c.days))));
        // The wait below ends on a value other than 0, so the result of the previous row must not
        // still be there.
        Store().DeleteKey(AntiaddictionComponent::kVerifiedKey);
        AntiaddictionComponent* a = Start();
        const std::size_t polls = To(kPollPath).size();
        Confirm(kName, kNumber);
        ASSERT_TRUE(StepUntil([&] { return Store().GetInt(AntiaddictionComponent::kVerifiedKey, 0) != 0; }))
            << d_.GetLog().Dump();
        EXPECT_EQ(Store().GetInt(AntiaddictionComponent::kVerifiedKey, 0), c.stored);
        EXPECT_EQ(Store().GetString(AntiaddictionComponent::kIdentityNumKey, ""), kNumber);
        // The stored number is readable by its owner only.
        const auto prefs = d_.GetEngine().GetStorage().FullPath("prefs.json");
        ASSERT_TRUE(prefs.has_value());
        // The mask leaves only the read, write and execute bits, which must be exactly 0600.
        EXPECT_EQ(std::filesystem::status(*prefs).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // There is no wait here, so the report has to reach the server before the verified state
        // is stored. Code that stored first would make this check depend on timing.
        ASSERT_FALSE(To(kReportPath).empty());
        const auto body = nlohmann::json::parse(To(kReportPath).back().body);
        // Compared as JSON, so the order of the fields does not matter, but gameid has to be the
        // text "5" and not a number.
        EXPECT_EQ(body, (nlohmann::json{{"gameid", "5"}, {"cardid", kNumber}, {"realname", kName}}));
        ASSERT_TRUE(StepUntil([&] { return !FormShown(); }));
        if (c.stored == 1) {
            EXPECT_TRUE(StepUntil([&] { return To(kPollPath).size() > polls; }));
        }
        d_.GetWorld().Destroy(a->GetGameObject());
        d_.Step(1);
    }
}

TEST_F(AntiaddictionTest, ThePollHoldsAMinorToTheDailyLimit) {
    struct Case {
        const char* name;
        int canPlay;
        int holiday;
        long long duration;
        bool tip;
        std::string left;
        bool curfew;
        bool quits;
    };
    // The texts of the current language.
    const std::string over = engine::Format(core::Localize("UI_VERIFY_TIMEUP"), 5);
    const std::string night = core::Localize("UI_VERIFY_NIGHT");
    // Stops the test if the key itself came back as its text, since comparing the label with that
    // would prove little.
    ASSERT_NE(night, "UI_VERIFY_NIGHT");
    // Minutes left are the limit less the full minutes played. One millisecond short of 90 minutes
    // counts as 89 and leaves 1; exactly 90 leaves 0, shows the second panel and leads to
    // quitting. A count beyond a day stops at 0 left, and a negative one at the full 90. The
    // curfew row shows its panel without a tip and does not quit.
    const Case cases[] = {
        {"curfew", 0, 0, 0, false, "", true, false},
        {"89 minutes", 1, 0, 90 * 60000 - 1, true, LeftTime(1), false, false},
        {"90 minutes", 1, 0, 90 * 60000, true, LeftTime(0), true, true},
        {"a holiday's 179", 1, 1, 179 * 60000, true, LeftTime(1), false, false},
        {"a holiday's 180", 1, 1, 180 * 60000, true, LeftTime(0), true, true},
        // Hostile counts: past any day, and below zero.
        {"a count past any day", 1, 0, std::numeric_limits<long long>::max(), true, LeftTime(0), true, true},
        {"a count below zero", 1, 0, -5 * 60000, true, LeftTime(90), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(c.canPlay, c.holiday, c.duration)));
        Store().SetInt(AntiaddictionComponent::kVerifiedKey, 1);
        Store().SetString(AntiaddictionComponent::kIdentityNumKey, kNumber);
        // The device's quit count is not reset between rows, so a row compares with its own start.
        const int quits = engine::Device::Current().QuitCount();
        AntiaddictionComponent* a = Start();
        const bool answered = StepUntil([&] {
            return d_.IsShown("Anti/CanvasVerified/Tips") || d_.IsShown("Anti/CanvasVerified/Curfew");
        });
        ASSERT_TRUE(answered) << d_.GetLog().Dump();
        // The wait ends on whichever panel shows first; two more frames let the other one follow
        // where both are expected.
        d_.Step(2);
        EXPECT_EQ(d_.IsShown("Anti/CanvasVerified/Tips"), c.tip);
        if (c.tip) {
            EXPECT_EQ(d_.LabelText("Anti/CanvasVerified/Tips/LeftTime"), c.left);
        }
        EXPECT_EQ(d_.IsShown("Anti/CanvasVerified/Curfew"), c.curfew);
        if (c.curfew) {
            EXPECT_EQ(d_.LabelText("Anti/CanvasVerified/Curfew/Text"), c.quits ? over : night);
        }
        // The limit comes from the holiday flag of the reply: 180 minutes with it, 90 without.
        EXPECT_EQ(a->CanPlayTime(), c.holiday == 1 ? 180 : 90);
        // Brackets the delay before quitting: none yet after 4.5 seconds, exactly one after 5.5.
        d_.StepSeconds(4.5f, 0.5f);
        EXPECT_EQ(engine::Device::Current().QuitCount(), quits);
        d_.StepSeconds(1.0f, 0.5f);
        EXPECT_EQ(engine::Device::Current().QuitCount(), quits + (c.quits ? 1 : 0));
        d_.GetWorld().Destroy(a->GetGameObject());
        d_.Step(1);
    }
}

TEST_F(AntiaddictionTest, TheTipComesOnceAndAFailingQueryChangesNothing) {
    // Three replies for three polls: 10 minutes played, a server error, 20 minutes played. The
    // tip's 80 is 90 - 10, so it belongs to the first.
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(1, 0, 10 * 60000)));
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(500, "down"));
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(1, 0, 20 * 60000)));
    Store().SetInt(AntiaddictionComponent::kVerifiedKey, 1);
    Store().SetString(AntiaddictionComponent::kIdentityNumKey, kNumber);
    Start();
    ASSERT_TRUE(StepUntil([&] { return d_.IsShown("Anti/CanvasVerified/Tips"); }));
    EXPECT_EQ(d_.LabelText("Anti/CanvasVerified/Tips/LeftTime"), LeftTime(80));
    // Hidden by hand, so that a second tip would be seen as the panel coming back.
    d_.Find("Anti/CanvasVerified/Tips")->SetActive(false);
    for (int poll = 0; poll < 2; ++poll) {
        const std::size_t before = To(kPollPath).size();
        // Large steps bring the next poll on in game time; the wait after them gives the socket
        // real time, and the five frames let the component take in the reply.
        d_.StepSeconds(20.0f, 0.5f);
        ASSERT_TRUE(StepUntil([&] { return To(kPollPath).size() > before; }));
        d_.Step(5, 0.02f);
    }
    EXPECT_FALSE(d_.IsShown("Anti/CanvasVerified/Tips"));
    EXPECT_FALSE(d_.IsShown("Anti/CanvasVerified/Curfew"));
}

TEST_F(AntiaddictionTest, AnUnreadableReplyFreesTheForm) {
    // From no JSON at all, over JSON without the expected fields, to a match whose birthday is
    // unreadable or absent. None of them may store a state or send a report.
    for (const char* reply : {"not json", "null", R"({"data":{}})", R"({"resp":{"desc":"匹配"},"data":{"birthday":"x"}})",
                              R"({"resp":{"desc":"匹配"}})"}) {
        SCOPED_TRACE(reply);
        server_.Answer("GET", kIdPath, HttpAnswer::Reply(200, reply));
        AntiaddictionComponent* a = Start();
        Confirm(kName, kNumber);
        // Read before a frame runs: the button locks as soon as the request starts, so the wait
        // below sees a real change and not the state from before.
        EXPECT_FALSE(ButtonEnabled());
        ASSERT_TRUE(StepUntil([&] { return ButtonEnabled(); })) << d_.GetLog().Dump();
        EXPECT_TRUE(ErrorShown());
        EXPECT_EQ(Store().GetInt(AntiaddictionComponent::kVerifiedKey, 0), 0);
        d_.GetWorld().Destroy(a->GetGameObject());
        d_.Step(1);
    }
    EXPECT_TRUE(To(kReportPath).empty());
}

TEST_F(AntiaddictionTest, AMissingCredentialFailsLikeTheNetwork) {
    nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
    // Without a credential the form ends as after a failed request, with the error shown and the
    // button free, but nothing is sent to the identity service.
    settings["identityServiceCredential"] = "";
    d_.GetEngine().GetSettings().LoadJson(settings);
    Start();
    Confirm(kName, kNumber);
    ASSERT_TRUE(StepUntil([&] { return ButtonEnabled(); }));
    EXPECT_TRUE(ErrorShown());
    EXPECT_TRUE(To(kIdPath).empty());
}

TEST_F(AntiaddictionTest, TheLogHoldsNoPersonalData) {
    // 5000 days is below 6570, so the player is a minor and the log covers the whole way: identity
    // request, report and poll.
    server_.Answer("GET", kIdPath, HttpAnswer::Reply(200, Match(DaysAgo(5000))));
    server_.Answer("GET", kPollPath, HttpAnswer::Reply(200, Online(1, 0, 0)));
    AntiaddictionComponent* a = Start([](AntiaddictionComponent& x) { x.TestMode = false; });
    Confirm(kName, kNumber);
    ASSERT_TRUE(StepUntil([&] { return Store().GetInt(AntiaddictionComponent::kVerifiedKey, 0) == 1; }));
    ASSERT_TRUE(StepUntil([&] { return d_.IsShown("Anti/CanvasVerified/Tips"); }));
    const std::string log = d_.GetLog().Dump();
    // The escaped name is on the list because the request's query carries it in that form, which a
    // search for the plain name would miss.
    for (const std::string& secret : {std::string(kName), std::string(kNumber), std::string(kCredential),
                                      engine::UrlEscape(kName), std::string("0123456789abcdef")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos);
    }
    (void)a;
}

TEST_F(AntiaddictionTest, TheLoadingLabelCycles) {
    // The poll gets no answer, so the loading panel stays up for as long as the label is watched.
    server_.Answer("GET", kPollPath, HttpAnswer::Silent());
    Store().SetInt(AntiaddictionComponent::kVerifiedKey, 1);
    AntiaddictionComponent* a = Start();
    ASSERT_TRUE(d_.IsShown("Anti/Loading"));
    // The first text is taken before time moves, then six single frames of 0.6 seconds change it
    // once each, giving seven entries: one to five dots, none, and one again.
    std::vector<std::string> seen{a->loadingLabel.Get()->text};
    for (int i = 0; i < 6; ++i) {
        d_.StepSeconds(0.6f, 0.6f);
        seen.push_back(a->loadingLabel.Get()->text);
    }
    const std::vector<std::string> expected = {"加载中.", "加载中..", "加载中...", "加载中....", "加载中.....", "加载中",
                                               "加载中."};
    EXPECT_EQ(seen, expected);
}

// The gate as the game boots: the start scene holds the entry scene back until the player may
// play. None of these ways reaches a service, so the fake transport sees no request.
TEST(AntiaddictionGate, TheStartSceneLetsTheEntrySceneInOnlyWhenThePlayerMayPlay) {
    constexpr const char* kGate = "Framework Root/Antiaddiction";
    struct Case {
        const char* name;
        bool enable;
        int stored;  // "IsVerified5"; -1: none
        bool entry;  // the entry scene loads, and in the first frame
        bool splash;
        bool form;
    };
    const Case cases[] = {
        {"on, not verified", true, -1, false, true, true},
        {"on, a stored adult", true, 2, true, true, false},
        {"off", false, -1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A driver of its own for each row, because the settings and the stored state must be in
        // place before the game boots.
        testsupport::GameDriver d;
        // Shipped off: no identity service or credential is configured for the form to pass.
        ASSERT_FALSE(d.GetEngine().GetSettings().GetBool("antiaddictionEnable", true));
        nlohmann::json settings = d.GetEngine().GetSettings().Raw();
        settings["antiaddictionEnable"] = c.enable;
        d.GetEngine().GetSettings().LoadJson(settings);
        if (c.stored >= 0) d.GetEngine().GetPrefs().SetInt(AntiaddictionComponent::kVerifiedKey, c.stored);

        // Frames of a quarter second: 48 of them run twice past the six-second splash.
        int frames = 0;
        bool splashSeen = false;
        const auto step = [&] {
            d.Step(1, 0.25f);
            ++frames;
            // Remembers that the splash was up at some time, as it is gone again by the time the
            // checks run.
            splashSeen = splashSeen || d.IsShown(std::string(kGate) + "/SplashCanvas");
        };
        const bool entered = testsupport::BootToEntryScene(d.GetEngine(), step, 48);
        EXPECT_EQ(entered, c.entry) << d.GetLog().Dump();
        if (entered) {
            EXPECT_LE(frames, 2);  // the start scene's frame, then the entry scene's first
            // When the entry scene came in after a frame or two, the splash is still running;
            // seven more seconds take it past its end. The row that is held back has already run
            // its 48 frames.
            d.StepSeconds(7.0f, 0.25f);
        } else {
            EXPECT_EQ(d.GetEngine().GetScenes().ActiveSceneName(), "Scene_Start");
        }
        EXPECT_EQ(splashSeen, c.splash);
        EXPECT_FALSE(d.IsShown(std::string(kGate) + "/SplashCanvas"));
        EXPECT_EQ(d.GetLog().Contains(engine::LogLevel::Info, "隐藏Splash"), c.splash);
        // The canvas exists whenever the gate is on, for a stored adult too; only the form inside
        // it tells whether the player is asked.
        EXPECT_EQ(d.Find(std::string(kGate) + "/CanvasVerified") != nullptr, c.enable);
        EXPECT_EQ(d.IsShown(std::string(kGate) + "/CanvasVerified/Form"), c.form);
        EXPECT_TRUE(d.GetTransport().Requests().empty());
    }
}

}  // namespace
