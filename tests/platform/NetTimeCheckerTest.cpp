// The server time check of the running menu: the game service over the fake transport, the
// time server on loopback, in the foreground and the background.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/DesktopHost.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/testing/FakeTransport.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/NetTimeChecker.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameServiceFake.h"
#include "tests/support/SntpResponder.h"

namespace {

using engine::LogLevel;
using platform::NetTimeChecker;
using testsupport::SntpReply;
using testsupport::SntpResponder;

// The service's address goes to the fake transport: nothing is sent anywhere.
constexpr const char* kServiceBase = "http://127.0.0.1:9";
// Has to equal the address the game builds from kServiceBase, because the fake transport's replies
// are registered by method and full address.
constexpr const char* kService = "http://127.0.0.1:9/travenor/gs.php";
// The cached date before each check. It is far from both sources, so any time that gets applied
// shows as a change.
constexpr const char* kOldDate = "2016-02-01";
// 2026-01-01 08:00:00 UTC, the service's time, and 2025-12-30 20:00:00 UTC, the time server's.
constexpr long long kServiceSeconds = 1767254400;
// The two sources lie 129600 seconds, or 36 hours, apart and fall on different dates, so the
// cached date alone tells which of them was used.
constexpr long long kNtpUnixSeconds = 1767124800;

// OutOfRange is a well-formed reply with code 200 whose time lies outside the accepted window;
// Code500 is the reverse, a good time under a bad code.
enum class Service { Answers, Fails, TimesOut, Code500, OutOfRange };
// Mode3 is a reply marked with the client's mode where a server sends 4. Dated1970 is correct in
// form but names a time that has to be refused.
enum class TimeServer { Answers, Silent, Mode3, Dated1970 };

class NetTimeCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        controller_ = d_.GetWorld().FindFirst<frontend::EntryUIController>();
        ASSERT_NE(controller_, nullptr);
        // The checker under test is the one the menu itself holds, so its loading panel and
        // confirm dialog react as in the running game.
        checker_ = controller_->timeChecker.Get();
        ASSERT_NE(checker_, nullptr);
        // Counts the ends of a check and does not just note one, because the tests demand exactly
        // one per check.
        checker_->OnCheckDone.Add(*checker_, [this](bool success) {
            ++done_;
            lastSuccess_ = success;
        });
        d_.Facade().OnDateChanged.Add(*checker_, [this] { ++dateChanges_; });
    }

    // The service and the time server for one check; the cached date back to the old one.
    void Prepare(Service service, const SntpReply& reply, long long serviceSeconds = kServiceSeconds) {
        // A new responder replaces the one of the previous check, so its request count starts at
        // 0. Its port has to go into the settings below.
        ntp_ = std::make_unique<SntpResponder>(reply);
        ASSERT_NE(ntp_->Port(), 0);
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = kServiceBase;
        settings["timeServerHost"] = "127.0.0.1";
        settings["timeServerPort"] = ntp_->Port();
        d_.GetEngine().GetSettings().LoadJson(settings);
        auto& transport = d_.GetTransport();
        // Without this a reply registered for an earlier case could still answer.
        transport.ClearReplies();
        switch (service) {
            // Both kinds send code 200; they differ in the seconds the caller passes.
            case Service::Answers:
            case Service::OutOfRange:
                transport.Reply("POST", kService, 200, testsupport::GameServiceFake::ReplyText(5002, 200, serviceSeconds));
                break;
            case Service::Fails: transport.Fail("POST", kService, "connection refused"); break;
            // The reply is held back by so large a delay that the request's own time-out ends it
            // first.
            case Service::TimesOut: transport.Reply("POST", kService, 200, "{}", 1000000); break;
            case Service::Code500:
                // The body carries a valid time, so the reply has to be rejected for its code
                // alone.
                transport.Reply("POST", kService, 200, testsupport::GameServiceFake::ReplyText(5002, 500, kServiceSeconds));
                break;
        }
        // Undoes the date a previous check may have applied. A test that needs another cached date
        // has to set it after Prepare.
        d_.Facade().PlayerArchive->RoleData()->CachedNetTime = kOldDate;
        done_ = 0;
        dateChanges_ = 0;
        // Clears the log because the cases count lines in it. A test that needs lines from the
        // game's start must not call Prepare before reading them.
        d_.GetLog().Clear();
        // Hides the dialog of the previous check, whose text DialogText would otherwise still
        // return.
        controller_->GetConfirmDialog()->GetGameObject()->SetActive(false);
    }
    // Steps frames of a quarter second in real time until the check ended or eight seconds passed.
    bool StepUntilDone() {
        // Needs both clocks: the time server answers over a real socket, while the quarter second
        // per frame moves the game's own waiting time along.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, 0.25f);
            if (done_ > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    static SntpReply Reply(TimeServer kind) {
        SntpReply reply;
        // FromUnix turns seconds since 1970 into seconds since 1900. For 0 that is 2208988800, the
        // value the warning for a refused time names later.
        reply.seconds = SntpReply::FromUnix(kind == TimeServer::Dated1970 ? 0 : kNtpUnixSeconds);
        reply.silent = kind == TimeServer::Silent;
        reply.mode = kind == TimeServer::Mode3 ? 3 : 4;
        return reply;
    }
    std::string DialogText() {
        frontend::ConfirmDialog* dialog = controller_->GetConfirmDialog();
        // A hidden dialog gives a fixed marker, so a stale label text cannot pass for a message
        // that is shown.
        return dialog->GetGameObject()->ActiveSelf() ? dialog->contentLabel->text : std::string("(hidden)");
    }
    bool LoadingShown() { return controller_->miniLoadingDialog->ActiveSelf(); }
    // Compares whole lines, unlike the log's Contains, which the tests below also use with the
    // beginning of a message.
    bool Logged(const std::string& text) {
        for (const auto& e : d_.GetLog().Entries())
            if (e.text == text) return true;
        return false;
    }
    std::string CachedDate() { return d_.Facade().PlayerArchive->RoleData()->CachedNetTime; }

    testsupport::GameDriver d_;
    frontend::EntryUIController* controller_ = nullptr;
    NetTimeChecker* checker_ = nullptr;
    std::unique_ptr<SntpResponder> ntp_;
    int done_ = 0;
    bool lastSuccess_ = false;
    int dateChanges_ = 0;
};

TEST_F(NetTimeCheckerTest, TheServiceThenTheTimeServer) {
    const std::string succ = core::LocalizationUtility::GetValue4("TIP_CHECK_TIME_SUCC");
    const std::string error = core::LocalizationUtility::GetValue4("TIP_CHECK_TIME_ERROR");
    struct ServiceCase {
        Service kind;
        long long msg;
    };
    // 100 years after the service's time: 2126-01-01.
    constexpr long long kCentury = 100LL * 36525 * 864;
    // The four out-of-range values cover different limits: the largest 64-bit number, which would
    // overflow if it were turned into milliseconds before the check, a negative time, zero, and a
    // time too far ahead. kCentury is 36525 days of 86400 seconds.
    const ServiceCase services[] = {
        {Service::Answers, kServiceSeconds},
        {Service::Fails, kServiceSeconds},
        {Service::TimesOut, kServiceSeconds},
        {Service::Code500, kServiceSeconds},
        {Service::OutOfRange, std::numeric_limits<long long>::max()},
        {Service::OutOfRange, -99999999999},
        {Service::OutOfRange, 0},
        {Service::OutOfRange, kServiceSeconds + kCentury},
    };
    // Runs every combination: 2 modes, 8 service cases and 4 time server cases make 64 checks on
    // one running game, which is why Prepare resets so much.
    for (const bool background : {false, true}) {
        for (const auto& [service, msg] : services) {
            for (const TimeServer time : {TimeServer::Answers, TimeServer::Silent, TimeServer::Mode3, TimeServer::Dated1970}) {
                SCOPED_TRACE(std::string(background ? "background " : "foreground ") + "service " +
                             std::to_string(static_cast<int>(service)) + " msg " + std::to_string(msg) +
                             " time server " + std::to_string(static_cast<int>(time)));
                Prepare(service, Reply(time), msg);
                if (background)
                    checker_->ReqNetTimeInBg();
                else
                    checker_->ReqNetTime();
                // Checked before any frame is stepped: a foreground check shows the loading panel
                // inside the call, a background check leaves it hidden.
                EXPECT_EQ(LoadingShown(), !background);
                const long long frameBefore = engine::Time::FrameCount();
                ASSERT_TRUE(StepUntilDone()) << d_.GetLog().Dump();

                const bool serviceOk = service == Service::Answers;
                // The time server matters only once the service has failed, and then it has to
                // give a usable time.
                const bool success = serviceOk || time == TimeServer::Answers;
                // One warning names the source and the value of every time outside the window.
                const auto refused = [&](const std::string& source, const std::string& value) {
                    int lines = 0;
                    for (const auto& e : d_.GetLog().Entries())
                        lines += e.level == LogLevel::Warning &&
                                 e.text == "网络时间超出有效范围，不采用！source=" + source + " value=" + value;
                    return lines;
                };
                // Expects one warning for a service time outside the window and none otherwise. A
                // time-out or a code 500 is a failure, but not a refused time.
                EXPECT_EQ(refused("service", std::to_string(msg) + " s since 1970"),
                          service == Service::OutOfRange ? 1 : 0);
                // The time server's refusal can appear only when the service has failed, since
                // otherwise it is not asked.
                EXPECT_EQ(refused("time server", "2208988800.000 s since 1900"),
                          !serviceOk && time == TimeServer::Dated1970 ? 1 : 0);
                EXPECT_EQ(done_, 1);
                EXPECT_EQ(lastSuccess_, success);
                EXPECT_FALSE(LoadingShown());
                // The event follows the cached date: it fires once when a time is applied and
                // stays quiet when both sources fail.
                EXPECT_EQ(dateChanges_, success ? 1 : 0);
                // The date names the source: 2026-01-01 is the service's, 2025-12-30 the time
                // server's, and the old date remains when neither gave a usable time.
                EXPECT_EQ(CachedDate(), serviceOk ? "2026-01-01" : success ? "2025-12-30" : kOldDate);
                // The time server is a fallback that is asked once per check and not repeated,
                // even when it stays silent.
                EXPECT_EQ(ntp_->Requests(), serviceOk ? 0 : 1);
                EXPECT_EQ(Logged("自有服务器时间获取失败!"), !serviceOk);
                EXPECT_EQ(Logged("NTP服务器时间获取失败!"), !success);
                EXPECT_EQ(Logged("尝试获取NTP服务器时间!"), !serviceOk);
                // The result line belongs to background checks; a foreground check reports through
                // the dialog.
                EXPECT_EQ(Logged(std::string("网络时间同步背景运行结果=") + (success ? "True" : "False")), background);
                if (success) {
                    bool applied = false;
                    // Only the start of the line is compared, because the time after the refresh
                    // depends on the source. The time before it is the old date that Prepare put
                    // back.
                    for (const auto& e : d_.GetLog().Entries())
                        applied = applied || e.text.rfind("获取服务器时间成功！刷新前=2016-02-01 00:00:00 刷新后=", 0) == 0;
                    EXPECT_TRUE(applied);
                }
                EXPECT_EQ(DialogText(), background ? "(hidden)" : success ? succ : error);
                if (time == TimeServer::Silent && !serviceOk) {
                    // The silent time server is awaited over many frames, not inside one.
                    EXPECT_GT(engine::Time::FrameCount() - frameBefore, 5);
                    // Searched by its beginning only, since the error code at the end of the line
                    // is the platform's.
                    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "NTP时间获取Socket异常！ntpServer=127.0.0.1 code="));
                }
                if (time == TimeServer::Mode3 && !serviceOk) {
                    // The logged reason names the mode that was refused, which keeps this apart
                    // from a socket failure.
                    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info, "NTP时间获取异常！ntpServer=127.0.0.1 msg=mode 3"));
                }
                if (success && !serviceOk) {
                    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Info,
                                                     "NTP时间获取完成！ntpServer=127.0.0.1 网络时间=2025-12-30 20:00:00"));
                }
            }
        }
    }
}

TEST_F(NetTimeCheckerTest, ACheckStartedWhileTheTimeServerIsAwaitedTakesItsMode) {
    // A silent time server keeps the check waiting long enough for a second one to be started
    // meanwhile.
    Prepare(Service::Fails, Reply(TimeServer::Silent));
    checker_->ReqNetTimeInBg();
    // The second call has to come in exactly this state: the service has failed and the time
    // server has been asked but not heard.
    ASSERT_TRUE(d_.StepUntil([&] { return checker_->IsAwaitingTimeServer(); }, 8, 0.25f));
    EXPECT_FALSE(LoadingShown());
    // Starts no second check. The one under way turns into a foreground check, so the loading
    // panel appears now and the result will go to the dialog.
    checker_->ReqNetTime();
    EXPECT_FALSE(checker_->IsBackground);
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(StepUntilDone());
    // Steps on after the end, so that a second completion or a second request would show in the
    // counts below.
    d_.Step(4, 0.25f);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(ntp_->Requests(), 1);
    EXPECT_EQ(DialogText(), core::LocalizationUtility::GetValue4("TIP_CHECK_TIME_ERROR"));
    EXPECT_FALSE(LoadingShown());
}

TEST_F(NetTimeCheckerTest, NoTimeServerNamedAsksNothing) {
    // The time server would answer here, so a count of 0 requests shows that the empty host
    // stopped the question.
    Prepare(Service::Fails, Reply(TimeServer::Answers));
    nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
    // Set after Prepare, which writes a host into the settings and would undo this.
    settings["timeServerHost"] = "";
    d_.GetEngine().GetSettings().LoadJson(settings);
    checker_->ReqNetTimeInBg();
    ASSERT_TRUE(StepUntilDone());
    EXPECT_FALSE(lastSuccess_);
    EXPECT_EQ(ntp_->Requests(), 0);
    EXPECT_TRUE(Logged("NTP服务器时间获取失败!"));
}

TEST_F(NetTimeCheckerTest, IsCheckTimePassSwitches) {
    core::GlobalSetting* switches = core::GlobalSetting::Instance();
    ASSERT_NE(switches, nullptr);
    // Has to live as long as the table below, where one case keeps a pointer to its characters.
    const std::string today = core::GameHelper::GetDateTime().ToDateText();
    const std::string standIn = "No game service or time server is set: the device clock stands in for the network time.";
    enum class Named { Service, TimeServer, Nothing };
    struct Case {
        bool byPhone;
        bool testDayChange;
        Named named;
        const char* cached;
        bool pass;
        std::string cachedAfter;
    };
    // CheckByPhoneTime takes the device clock and stores its date, and it wins when both switches
    // are set. TestNetDayChange alone passes without touching the cached date. With neither, the
    // cached date has to be today's. If no source is named the device clock is used as well.
    const Case cases[] = {
        {true, false, Named::TimeServer, kOldDate, true, today},
        {true, true, Named::TimeServer, kOldDate, true, today},
        {false, true, Named::TimeServer, kOldDate, true, kOldDate},
        {false, false, Named::TimeServer, kOldDate, false, kOldDate},
        {false, false, Named::Service, kOldDate, false, kOldDate},
        {false, false, Named::TimeServer, today.c_str(), true, today},
        // Nothing to ask: the device clock stands in, logged once in the run.
        {false, false, Named::Nothing, kOldDate, true, today},
        {false, false, Named::Nothing, kOldDate, true, today},
        {true, false, Named::Nothing, kOldDate, true, today},
    };
    // The log of the whole run, the start included.
    const auto standInLines = [&] {
        int lines = 0;
        for (const auto& e : d_.GetLog().Entries()) lines += e.text == standIn;
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.byPhone) + std::to_string(c.testDayChange) +
                     std::to_string(static_cast<int>(c.named)) + c.cached);
        nlohmann::json settings = d_.GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = c.named == Named::Service ? kServiceBase : "";
        settings["timeServerHost"] = c.named == Named::TimeServer ? "127.0.0.1" : "";
        d_.GetEngine().GetSettings().LoadJson(settings);
        switches->CheckByPhoneTime = c.byPhone;
        switches->TestNetDayChange = c.testDayChange;
        d_.Facade().PlayerArchive->RoleData()->CachedNetTime = c.cached;
        dateChanges_ = 0;
        const int linesBefore = standInLines();
        EXPECT_EQ(checker_->IsCheckTimePass(), c.pass);
        EXPECT_EQ(CachedDate(), c.cachedAfter);
        // The event is tied to a real change of the date: writing today over today gives none.
        EXPECT_EQ(dateChanges_, c.cachedAfter != c.cached ? 1 : 0);
        if (c.named == Named::Nothing) {
            EXPECT_EQ(standInLines(), 1);
        } else {
            EXPECT_EQ(standInLines(), linesBefore);
        }
    }
    // Both switches go back before the next part, which has to pass by the cached date and not by
    // a switch.
    switches->CheckByPhoneTime = false;
    switches->TestNetDayChange = false;

    // A check that already passes asks nothing and succeeds at once.
    Prepare(Service::Answers, Reply(TimeServer::Answers));
    // Set after Prepare, which puts the old date back; with the old date the check would go out to
    // the service.
    d_.Facade().PlayerArchive->RoleData()->CachedNetTime = today;
    checker_->ReqNetTime();
    // No frame has been stepped: the check ends inside ReqNetTime, so a subscriber has to expect
    // the event during the call.
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(lastSuccess_);
    EXPECT_EQ(DialogText(), core::LocalizationUtility::GetValue4("TIP_CHECK_TIME_SUCC"));
    EXPECT_TRUE(d_.GetTransport().Requests().empty() ||
                d_.GetTransport().RequestsTo("POST", kService).empty());
}

TEST_F(NetTimeCheckerTest, ASubscriberThatThrowsIsLogged) {
    // Added beside the fixture's own subscriber, which still counts the end of the check, so
    // StepUntilDone works despite the exception.
    checker_->OnCheckDone.Add(*checker_, [](bool) { throw std::runtime_error("boom"); });
    Prepare(Service::Answers, Reply(TimeServer::Answers));
    checker_->ReqNetTimeInBg();
    ASSERT_TRUE(StepUntilDone());
    d_.Step();
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning, "OnCheckDoneError:boom")) << d_.GetLog().Dump();
    // The time is applied all the same: a failing subscriber does not undo the check's result.
    EXPECT_EQ(CachedDate(), "2026-01-01");
}

// Uses static functions on raw bytes, so it needs neither a running game nor a socket.
TEST(SntpReplyTest, TransmitTimestamps) {
    auto bytes = [](std::uint32_t seconds, std::uint32_t fraction, int mode, std::size_t size) {
        SntpReply reply;
        reply.seconds = seconds;
        reply.fraction = fraction;
        reply.mode = mode;
        reply.size = size;
        return SntpResponder::Bytes(reply);
    };
    // The packet counts seconds from 1900, so the Unix time is converted first and the expected
    // milliseconds count from 1900 too.
    const std::uint32_t s = SntpReply::FromUnix(1767225600);
    struct Case {
        std::vector<std::uint8_t> reply;
        std::optional<std::uint64_t> ms;
    };
    // The fraction is in units of 1/2^32 second: 0x80000000 is one half and gives 500 ms, while
    // 0xFFFFFFFF is cut to 999 and not rounded up to 1000. A reply needs at least 48 bytes, and
    // longer ones are accepted. A second count of 1 is read as 2^32 + 1, after the 32-bit counter
    // has wrapped. A timestamp of zero counts as no time.
    const Case cases[] = {
        {bytes(s, 0, 4, 48), std::uint64_t{s} * 1000},
        {bytes(s, 0x80000000u, 4, 48), std::uint64_t{s} * 1000 + 500},
        {bytes(s, 0xFFFFFFFFu, 4, 48), std::uint64_t{s} * 1000 + 999},
        {bytes(s, 0, 4, 60), std::uint64_t{s} * 1000},
        {bytes(1, 0, 4, 48), ((1ull << 32) + 1) * 1000},  // seconds past 2036
        {bytes(s, 0, 4, 47), std::nullopt},
        {bytes(s, 0, 3, 48), std::nullopt},
        {bytes(0, 0, 4, 48), std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(NetTimeChecker::NtpMilliseconds(c.reply, why), c.ms) << why;
        // The reason is filled exactly when there is no result, so a caller can log it without a
        // further check.
        EXPECT_EQ(why.empty(), c.ms.has_value());
    }
    const auto request = NetTimeChecker::NtpRequest();
    ASSERT_EQ(request.size(), 48u);
    // The low three bits of this byte hold the mode: 0x1B & 7 is 3, the client's. A reply that
    // carries mode 3 is refused above.
    EXPECT_EQ(request[0], 0x1B);
}

}  // namespace
