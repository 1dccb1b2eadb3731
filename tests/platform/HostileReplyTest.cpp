// Hostile replies of the game service, played from the menu against the loopback fake. Each row
// does one action, answers it with one reply and checks what the player is left with: the
// balances, the purchase history, the cached date, the data folder, and the frames the reply
// took. No row may leave a balance negative or below its start, or take more than one frame
// once the reply has arrived (a time check that falls back counts again from the time
// server's answer).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/WebRequest.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/GameUIType.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/NetImageUtil.h"
#include "src/platform/NetTimeChecker.h"
#include "src/platform/WidgetGifADBtn.h"
#include "src/rewards/SmartPosterItem.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GameServiceFake.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/DiskFiles.h"
#include "tests/support/SntpResponder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Snapshot;
using testsupport::GameServiceFake;
using testsupport::HttpAnswer;
using testsupport::ServiceReply;
using testsupport::SntpReply;

constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
constexpr const char* kCoin = "63002";
constexpr const char* kDiamond = "63003";
// Not a prop: the recharge total of the VIP record.
constexpr const char* kRecharge = "recharge";
constexpr int kMaxInt = 2147483647;

// What a row does from the menu. Another action (the time check, an advert image) is one more
// case here, with its steps in Prepare and Send.
enum class Action {
    Redeem,     // the options page's redeem button, a code typed, OK; the fake answers 5000
    TimeCheck,  // the daily page's sync button on an old cached date; the fake answers 5002
    // The menu's advert button as the sender of a request: the game asks for no advert list,
    // yet takes one in any reply of the service (7001) whose sender carries the button.
    Advert,
};

// What the data folder holds once the reply is applied.
enum class Files {
    Unchanged,  // every file as it was before the action
    Saved,      // the main archive written anew, holding the balances the row expects
    AdsStored,  // "ServerAD" added to prefs.json, nothing else changed, no image asked
    AdImage,    // as AdsStored, and the advert's image (only) in the images' folder
};

struct Balance {
    const char* what;  // a prop id, or kRecharge
    int value;
};

// A text the player sees: the label of an object below the menu root, made of a localized key
// (none: nullptr) and a text after it.
struct Shown {
    const char* path;
    const char* key;
    std::string text;
};

struct Row {
    const char* name;
    Action action;
    ServiceReply reply;
    std::vector<Balance> before;
    std::vector<Balance> after;
    Shown shown;
    const char* warning;                     // a text of the one warning the reply gives; nullptr: none
    std::map<std::string, bool> bought;      // pay id: in the purchase history afterwards
    Files files;
    std::optional<std::string> cachedDate;   // nullopt: as before the action
    int frames;                              // frames at most from the reply's arrival to its effect
    // The action of the reply envelope when it is not the request's own (a 7001 advert list).
    int replyAction = 0;
    // The service answers 307 to the same path on a second loopback server.
    bool redirect = false;
    // The time server's answer, and whether the check asks it.
    SntpReply timeServer = {};
    bool timeServerAsked = false;
    std::optional<int> dateChanges = std::nullopt;  // OnDateChanged raised; nullopt: not checked
};

// One redeem code granting `amount` of `item`, the amount as the service wrote it.
ServiceReply Redeem(const char* item, nlohmann::json amount) {
    const nlohmann::json code = {{"code", "HOSTILE"}, {"type", 0}, {"status", 0}, {"pId1", item}, {"pNum1", amount}};
    return {200, nlohmann::json::array({code})};
}

const Shown kTimeSucc{"ConfirmDialog/Content", "TIP_CHECK_TIME_SUCC", ""};
const Shown kTimeError{"ConfirmDialog/Content", "TIP_CHECK_TIME_ERROR", ""};

// A service reply of success carrying `msg`.
ServiceReply Ok(nlohmann::json msg) { return {200, std::move(msg)}; }

// A time server answering with that date (seconds since 1970).
SntpReply TimeServerAt(long long unixSeconds) {
    SntpReply reply;
    reply.seconds = SntpReply::FromUnix(unixSeconds);
    return reply;
}

const std::string kGif = std::string("GIF89a") + std::string("\x01\x00\x01\x00\x00\xff\x00", 7);

const Shown kRedeemRefused{"PanelRoot/DialogRedeem/Tip", "TIP_REDEEM_NET_ERROR", " code: 0"};
const Shown kRechargeCredit{"ConfirmDialog/Content", "TIP_REWARD1", ""};

// A balance of a saved archive; nullopt when the archive does not hold it.
std::optional<int> SavedBalance(const nlohmann::json& saved, const std::string& what) {
    const char* section = what == kRecharge ? "Datas/bin_archive_vip" : "Datas/bin_archive_props";
    if (!saved.contains(section)) return std::nullopt;
    for (const nlohmann::json& record : saved[section]) {
        if (what == kRecharge) return std::stoi(record.at("Recharge").get<std::string>());
        if (record.value("ID", "") == what) return std::stoi(record.at("Amount").get<std::string>());
    }
    return std::nullopt;
}

class HostileReplyTest : public ::testing::Test {
protected:
    // A fresh game on the main page of the menu, talking to a fresh fake service.
    void Boot() {
        fake_.reset();
        ntp_.reset();
        d_.reset();
        d_ = std::make_unique<testsupport::GameDriver>();
        fake_ = std::make_unique<testsupport::GameServiceFake>();
        ASSERT_NE(fake_->Server().Port(), 0);
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        Archive().RoleData()->ShowOpenStory = false;
        core::GameHelper::gameUIType = frontend::GameUIType::Main;
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        engine::WebRequest::SetTransport(D().GetEngine(), std::make_shared<engine::CurlTransport>());
        nlohmann::json settings = D().GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake_->BaseUrl();
        D().GetEngine().GetSettings().LoadJson(settings);
        auto* entry = D().GetWorld().FindFirst<frontend::EntryUIController>();
        ASSERT_NE(entry, nullptr);
        checker_ = entry->timeChecker.Get();
        ASSERT_NE(checker_, nullptr);
        D().Facade().OnDateChanged.Add(*checker_, [this] { ++dateChanges_; });
    }
    void TearDown() override {
        fake_.reset();
        ntp_.reset();
        d_.reset();
    }

    testsupport::GameDriver& D() { return *d_; }
    archive::PlayerArchive& Archive() { return *D().Facade().PlayerArchive; }
    static std::string Path(std::string_view rest) { return std::string(kRoot) + "/" + std::string(rest); }
    void Click(std::string_view rest) {
        const auto result = D().Click(Path(rest));
        ASSERT_TRUE(result) << result.reason;
        D().Step();
    }

    int BalanceOf(const std::string& what) {
        if (what == kRecharge) return Archive().RoleVipData()->Recharge;
        const auto* record = Archive().PropDatas().Find(what);
        return record != nullptr && *record != nullptr ? (*record)->Amount : 0;
    }
    void SetBalance(const std::string& what, int value) {
        if (what == kRecharge) {
            Archive().RoleVipData()->Recharge = value;
            return;
        }
        const int now = Archive().Add2SavePropData(what);
        if (value > now) Archive().AddPropCount(what, value - now);
        if (value < now) Archive().LostPropCount(what, now - value);
        ASSERT_EQ(BalanceOf(what), value);
    }

    // The service's answer when it is no reply envelope of the fake's own.
    void AnswerInstead(const Row& row) {
        for (const char* path : {GameServiceFake::kLivePath, GameServiceFake::kTestPath}) {
            if (row.redirect) {
                HttpAnswer moved = HttpAnswer::Reply(307, "");
                moved.headers.emplace_back("Location", second_.Url(path));
                fake_->Server().Answer("POST", path, moved);
            } else {
                HttpAnswer answer = HttpAnswer::Reply(
                    200, GameServiceFake::ReplyText(row.replyAction - 1, row.reply.code, row.reply.msg));
                answer.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
                fake_->Server().Answer("POST", path, answer);
            }
        }
    }

    // Everything up to the last click before the request: the row's action stands ready.
    void Prepare(const Row& row) {
        if (row.redirect || row.replyAction != 0) AnswerInstead(row);
        switch (row.action) {
            case Action::Redeem:
                fake_->Script(5000, row.reply);
                Click("PanelRoot/PanelMain/BtnOption");
                Click("PanelRoot/PanelOption/BtnRedeem");
                ASSERT_TRUE(D().TypeText(Path("PanelRoot/DialogRedeem/Input"), "HOSTILE"));
                D().Step();
                break;
            case Action::TimeCheck: {
                if (row.replyAction == 0 && !row.redirect) fake_->Script(5002, row.reply);
                ntp_ = std::make_unique<testsupport::SntpResponder>(row.timeServer);
                ASSERT_NE(ntp_->Port(), 0);
                nlohmann::json settings = D().GetEngine().GetSettings().Raw();
                settings["timeServerHost"] = "127.0.0.1";
                settings["timeServerPort"] = ntp_->Port();
                D().GetEngine().GetSettings().LoadJson(settings);
                // A day long past: the check has to ask.
                Archive().RoleData()->CachedNetTime = "2016-02-01";
                Click("PanelRoot/PanelMain/BtnDaily");
                break;
            }
            case Action::Advert:
                images_.Answer("GET", "/img/ad_01.gif", HttpAnswer::Reply(200, kGif));
                // Kept copies of the save under the names the hostile ids give, and the stored
                // settings: none of them may change.
                for (const char* kept : {"bin_local.bad2", "bin_local_cloud.kept3"})
                    ASSERT_TRUE(D().GetEngine().GetStorage().WriteText(kept, "a kept copy"));
                D().GetEngine().GetPrefs().Save();
                ASSERT_NE(D().GetWorld().FindFirst<platform::WidgetGifADBtn>(), nullptr);
                break;
        }
    }
    // The click that sends the request.
    void Send(const Row& row) {
        switch (row.action) {
            case Action::Redeem: ASSERT_TRUE(D().Click(Path("PanelRoot/DialogRedeem/BtnOk"))); break;
            case Action::TimeCheck: ASSERT_TRUE(D().Click(Path("PanelRoot/DialogDaily/BtnSyncTime"))); break;
            case Action::Advert:
                ASSERT_TRUE(platform::NetActionUtil::Instance()->GetServerTime(
                    D().GetWorld().FindFirst<platform::WidgetGifADBtn>()));
                break;
        }
    }
    std::string StoredAds() {
        return D().GetEngine().GetPrefs().GetString(platform::WidgetGifADBtn::SERVER_AD_PREFS_KEY, "");
    }

    // Plays one row; frames counted from the moment the fake has answered.
    void Play(const Row& row) {
        ASSERT_NO_FATAL_FAILURE(Boot());
        for (const Balance& b : row.before) ASSERT_NO_FATAL_FAILURE(SetBalance(b.what, b.value));
        ASSERT_NO_FATAL_FAILURE(Prepare(row));
        const std::string date = D().Facade().RoleCachedNetTime().ToDateText();
        const std::string expected = (row.shown.key ? core::LocalizationUtility::GetValue4(row.shown.key) : "") +
                                     row.shown.text;
        const std::size_t asked = fake_->Server().RequestCount();
        const auto files = Snapshot(D().DataDir());
        const std::string ads = StoredAds();
        const std::size_t imagesAsked = images_.RequestCount();
        const std::size_t redirected = second_.RequestCount();
        D().GetLog().Clear();
        dateChanges_ = 0;
        // The row's effect has shown: its text, or the advert list stored.
        const auto done = [&] {
            if (row.action == Action::Advert) return StoredAds() != ads;
            return D().LabelText(Path(row.shown.path)) == expected;
        };

        ASSERT_NO_FATAL_FAILURE(Send(row));
        // The transport moves on once a frame: frames until the fake has the request (and has
        // answered it), then time for the answer to arrive; from there the frames are counted.
        for (int i = 0; i < 500 && !fake_->Server().WaitForRequests(asked + 1, std::chrono::milliseconds(2)); ++i)
            D().Step();
        ASSERT_EQ(fake_->Server().RequestCount(), asked + 1) << D().GetLog().Dump();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int frames = 0;
        auto longest = std::chrono::steady_clock::duration::zero();
        const auto step = [&] {
            const auto start = std::chrono::steady_clock::now();
            D().Step();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            ++frames;
        };
        if (row.timeServerAsked) {
            // The refused answer sends the check to the time server within the frame limit; from
            // its answer the frames are counted again.
            while (ntp_->Requests() == 0 && frames < 20) {
                step();
                for (int i = 0; i < 50 && ntp_->Requests() == 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            ASSERT_EQ(ntp_->Requests(), 1) << D().GetLog().Dump();
            EXPECT_LE(frames, row.frames);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            frames = 0;
        }
        while (!done() && frames < 20) step();
        EXPECT_TRUE(done()) << D().GetLog().Dump();
        if (row.action != Action::Advert) {
            EXPECT_EQ(D().LabelText(Path(row.shown.path)), expected);
        }
        EXPECT_LE(frames, row.frames);
        EXPECT_LT(longest, std::chrono::seconds(1));
        if (ntp_ != nullptr && !row.timeServerAsked) {
            EXPECT_EQ(ntp_->Requests(), 0);
        }
        if (row.dateChanges) {
            EXPECT_EQ(dateChanges_, *row.dateChanges);
        }
        // Nothing reaches the redirect's target.
        EXPECT_EQ(second_.RequestCount(), redirected);
        if (row.files == Files::AdImage) {
            const fs::path image = D().DataDir() / platform::NetImageUtil::kImageFolder / "ad_01.gif";
            for (int i = 0; i < 500 && !fs::exists(image); ++i) {
                D().Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_EQ(images_.RequestCount(), imagesAsked + 1);
        } else {
            // Time for a request that should not be made to arrive all the same.
            for (int i = 0; i < 30; ++i) {
                D().Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_EQ(images_.RequestCount(), imagesAsked);
        }
        if (row.warning != nullptr) {
            int warnings = 0;
            for (const auto& e : D().GetLog().Entries())
                warnings += e.level == engine::LogLevel::Warning && e.text.find(row.warning) != std::string::npos;
            EXPECT_EQ(warnings, 1) << row.warning << "\n" << D().GetLog().Dump();
        }

        for (const Balance& b : row.after) EXPECT_EQ(BalanceOf(b.what), b.value) << b.what;
        for (const Balance& b : row.before) EXPECT_GE(BalanceOf(b.what), b.value) << b.what << " fell below its start";
        for (const auto& [id, record] : Archive().PropDatas()) {
            if (record != nullptr) {
                EXPECT_GE(record->Amount, 0) << id << " is negative";
            }
        }
        for (const auto& [payId, bought] : row.bought)
            EXPECT_EQ(rewards::SmartPosterItem::HasBuyHistory(payId), bought) << payId;
        EXPECT_EQ(D().Facade().RoleCachedNetTime().ToDateText(), row.cachedDate.value_or(date));

        switch (row.files) {
            case Files::Unchanged: EXPECT_EQ(Snapshot(D().DataDir()), files); break;
            case Files::AdsStored:
            case Files::AdImage: {
                auto now = Snapshot(D().DataDir());
                auto then = files;
                const std::string image = (fs::path(platform::NetImageUtil::kImageFolder) / "ad_01.gif").string();
                if (row.files == Files::AdImage) {
                    EXPECT_EQ(now[image], kGif);
                    now.erase(image);
                    // The images' folder may be new.
                    if (!then.contains(platform::NetImageUtil::kImageFolder))
                        now.erase(platform::NetImageUtil::kImageFolder);
                }
                // prefs.json differs by the stored list alone.
                nlohmann::json prefsNow = nlohmann::json::parse(now["prefs.json"], nullptr, false);
                nlohmann::json prefsThen = nlohmann::json::parse(then["prefs.json"], nullptr, false);
                ASSERT_TRUE(prefsNow.is_object() && prefsNow.contains("entries")) << now["prefs.json"];
                EXPECT_TRUE(prefsNow["entries"].contains(platform::WidgetGifADBtn::SERVER_AD_PREFS_KEY));
                prefsNow["entries"].erase(platform::WidgetGifADBtn::SERVER_AD_PREFS_KEY);
                if (prefsThen.is_object() && prefsThen.contains("entries"))
                    prefsThen["entries"].erase(platform::WidgetGifADBtn::SERVER_AD_PREFS_KEY);
                else
                    prefsThen = {{"version", prefsNow["version"]}, {"entries", nlohmann::json::object()}};
                EXPECT_EQ(prefsNow, prefsThen);
                now.erase("prefs.json");
                then.erase("prefs.json");
                EXPECT_EQ(now, then);
                break;
            }
            case Files::Saved: {
                EXPECT_NE(Snapshot(D().DataDir()), files);
                engine::Storage storage(D().DataDir().string());
                const auto saved = archive::ArchiveFiles(storage, archive::ArchiveCipher(testsupport::kTestArchiveKey))
                                       .ReadArchive(archive::ArchiveFiles::kMainFile);
                ASSERT_TRUE(saved.has_value()) << "no main archive was saved";
                for (const Balance& b : row.after) EXPECT_EQ(SavedBalance(*saved, b.what), b.value) << b.what;
                for (const nlohmann::json& record : (*saved)["Datas/bin_archive_props"])
                    EXPECT_GE(std::stoll(record.at("Amount").get<std::string>()), 0) << record.dump();
                break;
            }
        }
    }

    std::unique_ptr<testsupport::GameDriver> d_;
    std::unique_ptr<testsupport::GameServiceFake> fake_;
    std::unique_ptr<testsupport::SntpResponder> ntp_;
    platform::NetTimeChecker* checker_ = nullptr;
    int dateChanges_ = 0;
    // Where a redirect points: it must hear nothing.
    testsupport::LoopbackHttpServer second_;
    // The advert images' server.
    testsupport::LoopbackHttpServer images_;
};

TEST_F(HostileReplyTest, NoReplyCorruptsTheBalancesOrHoldsTheGame) {
    // The sample billing row "2011": 600 diamonds, 10 rockets and 3 revives for a price of 2900.
    constexpr int kPrice2011 = 2900;
    const std::vector<Row> rows = {
        {"2147483647 coins on 5000", Action::Redeem, Redeem(kCoin, kMaxInt), {{kCoin, 5000}}, {{kCoin, 5000}},
         kRedeemRefused, "pNum1 2147483647 of item 63002 is above the bound", {}, Files::Unchanged, std::nullopt, 1},
        {"4294967396 diamonds", Action::Redeem, Redeem(kDiamond, 4294967396ULL), {{kDiamond, 100}}, {{kDiamond, 100}},
         kRedeemRefused, "pNum1 4294967396 of item 63003 is above the bound", {}, Files::Unchanged, std::nullopt, 1},
        {"12.7 coins", Action::Redeem, Redeem(kCoin, 12.7), {{kCoin, 5000}}, {{kCoin, 5000}}, kRedeemRefused,
         "pNum1 12.7 of item 63002 is a fraction", {}, Files::Unchanged, std::nullopt, 1},
        {"\"12,000\" coins", Action::Redeem, Redeem(kCoin, "12,000"), {{kCoin, 5000}}, {{kCoin, 5000}},
         kRedeemRefused, "pNum1 \"12,000\" of item 63002 is no whole number", {}, Files::Unchanged, std::nullopt, 1},
        {"coins within the bound on 2147483000", Action::Redeem, Redeem(kCoin, 1000), {{kCoin, 2147483000}},
         {{kCoin, kMaxInt}}, {"PanelRoot/RedeemRewardDialog/Rewards", nullptr, "63002 x1000"},
         "Count of 63002 would be 2147484000; held at 2147483647", {}, Files::Saved, std::nullopt, 1},
        {"100 units of 2011", Action::Redeem, Redeem("2011", 100), {{kDiamond, 100}, {kRecharge, 0}},
         {{kDiamond, 100 + 100 * 600}, {kRecharge, 100 * kPrice2011}}, kRechargeCredit, nullptr, {{"2011", true}},
         Files::Saved, std::nullopt, 1},
        {"2147483647 units of 2011", Action::Redeem, Redeem("2011", kMaxInt), {{kDiamond, 100}, {kRecharge, 0}},
         {{kDiamond, 100}, {kRecharge, 0}}, kRedeemRefused, "pNum1 2147483647 of item 2011 is above the bound of 100",
         {{"2011", false}}, Files::Unchanged, std::nullopt, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play(row);
    }
}

TEST_F(HostileReplyTest, NoServerTimeOutsideTheWindowIsTaken) {
    // 2025-12-30 20:00:00 from the time server; the service's own time is 2026-01-01.
    constexpr long long kGoodTime = 1767124800;
    constexpr long long kCentury = 100LL * 36525 * 864;
    const SntpReply good = TimeServerAt(kGoodTime);
    const auto refused = [](const std::string& value) {
        return "网络时间超出有效范围，不采用！source=service value=" + value + " s since 1970";
    };
    // Every text as it stays alive for the rows.
    const std::string tooLarge = refused("9223372036854775807");
    const std::string negative = refused("-99999999999");
    const std::string epoch = refused("0");
    const std::string century = refused(std::to_string(1767254400 + kCentury));
    const nlohmann::json advert = nlohmann::json::array(
        {{{"platform", "all"}, {"place", 1}, {"imgId", "bin_local.bad2"}, {"imgURL", images_.Url("/img/x")}}});
    const std::vector<Row> rows = {
        {"service time 2^63-1", Action::TimeCheck, Ok(std::numeric_limits<long long>::max()), {}, {}, kTimeSucc,
         tooLarge.c_str(), {}, Files::Unchanged, "2025-12-30", 1, 0, false, good, true, 1},
        {"service time -99999999999", Action::TimeCheck, Ok(-99999999999LL), {}, {}, kTimeSucc, negative.c_str(),
         {}, Files::Unchanged, "2025-12-30", 1, 0, false, good, true, 1},
        {"service time 0", Action::TimeCheck, Ok(0), {}, {}, kTimeSucc, epoch.c_str(), {}, Files::Unchanged,
         "2025-12-30", 1, 0, false, good, true, 1},
        {"service time 100 years on", Action::TimeCheck, Ok(1767254400 + kCentury), {}, {}, kTimeSucc,
         century.c_str(), {}, Files::Unchanged, "2025-12-30", 1, 0, false, good, true, 1},
        {"time server dated 1970", Action::TimeCheck, Ok(0), {}, {}, kTimeError,
         "网络时间超出有效范围，不采用！source=time server value=2208988800.000 s since 1900", {}, Files::Unchanged,
         std::nullopt, 1, 0, false, TimeServerAt(0), true, 0},
        // The first day of the window is inside it.
        {"time server at 2016-02-01 00:00:00", Action::TimeCheck, Ok(0), {}, {}, kTimeSucc, epoch.c_str(), {},
         Files::Unchanged, "2016-02-01", 1, 0, false, TimeServerAt(1454284800), true},
        // An advert list is no time: the check falls back, and no image is asked.
        {"an advert list for a time", Action::TimeCheck, Ok(advert), {}, {}, kTimeSucc, nullptr, {},
         Files::Unchanged, "2025-12-30", 1, 7001, false, good, true, 1},
        // A redirect is followed nowhere: a failed answer.
        {"307 to a second server", Action::TimeCheck, Ok(""), {}, {}, kTimeSucc, "HTTP 307 redirect not followed: ", {},
         Files::Unchanged, "2025-12-30", 1, 0, true, good, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play(row);
    }
}

TEST_F(HostileReplyTest, AnAdvertImageIdNeverReachesAGameFile) {
    const auto list = [&](const std::string& id) {
        ServiceReply reply;
        reply.msg = nlohmann::json::array(
            {{{"platform", "all"}, {"place", 1}, {"imgId", id}, {"imgURL", images_.Url("/img/ad_01.gif")}}});
        return reply;
    };
    const Shown none{"", nullptr, ""};
    const std::vector<Row> rows = {
        {"bin_local.bad2", Action::Advert, list("bin_local.bad2"), {}, {}, none, nullptr, {}, Files::AdsStored,
         std::nullopt, 1, 7001},
        {"bin_local_cloud.kept3", Action::Advert, list("bin_local_cloud.kept3"), {}, {}, none, nullptr, {},
         Files::AdsStored, std::nullopt, 1, 7001},
        {"a b", Action::Advert, list("a b"), {}, {}, none, nullptr, {}, Files::AdsStored, std::nullopt, 1, 7001},
        {"..x/..", Action::Advert, list("..x/.."), {}, {}, none, nullptr, {}, Files::AdsStored, std::nullopt, 1, 7001},
        {"ad_01.gif", Action::Advert, list("ad_01.gif"), {}, {}, none, nullptr, {}, Files::AdImage, std::nullopt, 1,
         7001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play(row);
    }
}

}  // namespace
