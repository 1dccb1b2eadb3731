// The game-service transport through libcurl against the fake service on loopback: what goes
// over the wire, failures, a service that never answers, and an address refused before any
// connection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "src/platform/HttpActionMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GameServiceFake.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::LogLevel;
using platform::HttpActionItem;
using platform::HttpActionMgr;
using testsupport::GameServiceFake;
using testsupport::HttpAnswer;

// Each test points the game-service address at the fake server, starts a request with Send and
// runs frames with StepUntil until a callback has written to result_. Real sockets are involved,
// so answers arrive some frames later and are not there when Send returns.
class GameServiceLoopbackTest : public testsupport::GameFixture {
protected:
    // Callbacks are counted and not just flagged, so one that fires twice, or fires after a stop,
    // is noticed.
    struct Result {
        int calls = 0;
        int stops = 0;
        bool isSuccess = false;
        std::string reply;
    };

    void SetUp() override {
        GameFixture::SetUp();
        // Port 0 means the server is not listening. A fatal failure in SetUp makes the test
        // framework skip the test body.
        ASSERT_NE(fake_.Server().Port(), 0);
        MakeEngine();  // the default transport: libcurl
        // Needs the engine, because the address is written into the engine's settings.
        UseBase(fake_.BaseUrl());
        mgr_ = engine::GameObject::Create("GlobalHttpUtil")->AddComponent<HttpActionMgr>();
        owner_ = engine::GameObject::Create("Owner")->AddComponent<HttpActionMgr>();
    }
    // Can be called again in the middle of a test to send the following requests elsewhere.
    void UseBase(const std::string& base) { Eng().GetSettings().LoadJson({{"gameServiceUrl", base}}); }

    bool Send(int code, float timeout = 30) {
        return mgr_->SendData(
            owner_, code, nullptr,
            [this](HttpActionItem&, const engine::WebRequest* request, bool ok) {
                // The callback may come without a request, in which case the reply is left empty.
                ++result_.calls;
                result_.isSuccess = ok;
                result_.reply = request ? request->Text() : "";
            },
            timeout, [this](HttpActionItem&) { ++result_.stops; });
    }
    // Steps frames in real time until `done` or five seconds passed.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.02f) {
        // The limit is in real time on a steady clock, independent of the game time that dt adds
        // per frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            Step(1, dt);
            if (done()) return true;
            // Leaves real time for the network between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    GameServiceFake fake_;
    HttpActionMgr* mgr_ = nullptr;
    engine::Component* owner_ = nullptr;
    Result result_;
};

TEST_F(GameServiceLoopbackTest, APostCarriesTheEnvelopeAndNoContentTypeOfOurOwn) {
    fake_.Script(5002, 200, 1767225600);
    ASSERT_TRUE(Send(5002));
    ASSERT_TRUE(StepUntil([&] { return result_.calls > 0; })) << log_.Dump();
    EXPECT_TRUE(result_.isSuccess);
    const nlohmann::json reply = nlohmann::json::parse(result_.reply);
    // The reply carries its own action number: 5002 is answered by 5003.
    EXPECT_EQ(reply["action"], 5003);
    EXPECT_EQ(reply["code"], 200);
    EXPECT_EQ(reply["msg"], 1767225600);

    const auto requests = fake_.Server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/travenor/gs.php");
    EXPECT_EQ(requests[0].query, "");
    // Compared as raw text, since parsing would hide spacing and the fact that the action and the
    // test flag travel as strings.
    EXPECT_EQ(requests[0].body, R"({"action":"5002", "isTest":"False", "msg":""})");
    // By default libcurl adds a form content type to a POST, so its absence has to be checked on
    // the wire.
    EXPECT_FALSE(requests[0].Header("Content-Type").has_value()) << requests[0].raw;
    EXPECT_FALSE(requests[0].Header("Expect").has_value());
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(requests[0].body.size()));
    EXPECT_EQ(fake_.Envelopes().at(0)["action"], "5002");
}

// Three ways to fail: an HTTP error status, a connection closed without a reply, and a port nobody
// listens on. Each must end in the callback with ok set to false.
TEST_F(GameServiceLoopbackTest, HttpErrorsAndARefusedConnectionFail) {
    fake_.Server().Answer("POST", "/travenor/gs.php", HttpAnswer::Reply(500, "down"));
    ASSERT_TRUE(Send(5002));
    ASSERT_TRUE(StepUntil([&] { return result_.calls > 0; }));
    EXPECT_FALSE(result_.isSuccess);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "数据发送错误: HTTP 500")) << log_.Dump();

    // A connection closed without a word.
    fake_.Script(5101, testsupport::ServiceReply{200, "", std::chrono::milliseconds(20), HttpAnswer::Kind::Close});
    // With the old count left in place, the next wait would end after its first frame.
    result_ = {};
    log_.Clear();
    ASSERT_TRUE(Send(5101));
    ASSERT_TRUE(StepUntil([&] { return result_.calls > 0; }));
    EXPECT_FALSE(result_.isSuccess);
    // The envelope did reach the service, so the failure comes from the missing reply.
    EXPECT_EQ(fake_.Envelopes().back()["action"], "5101");

    const int freePort = testsupport::UnusedLoopbackPort();
    ASSERT_NE(freePort, 0);
    UseBase("http://127.0.0.1:" + std::to_string(freePort));
    result_ = {};
    log_.Clear();
    ASSERT_TRUE(Send(5002));
    ASSERT_TRUE(StepUntil([&] { return result_.calls > 0; }));
    EXPECT_FALSE(result_.isSuccess);
    // The wording of a connection error is not fixed, so only the prefix and some text after it
    // are required.
    bool reported = false;
    for (const auto& e : log_.Entries())
        reported = reported || (e.level == LogLevel::Warning && e.text.rfind("数据发送错误: ", 0) == 0 &&
                                e.text.size() > std::string("数据发送错误: ").size());
    EXPECT_TRUE(reported) << log_.Dump();
}

TEST_F(GameServiceLoopbackTest, AServiceThatNeverAnswersTimesOutAndIsCancelled) {
    fake_.Script(5002, testsupport::ServiceReply{200, "", std::chrono::milliseconds(0), HttpAnswer::Kind::Silent});
    ASSERT_TRUE(Send(5002, 30));
    // Small steps keep the 30 seconds of game time from running out before the request is on the
    // wire.
    ASSERT_TRUE(StepUntil([&] { return fake_.Server().RequestCount() > 0; }));
    // At 0.25 per frame, 30 seconds take about 120 frames, well within the real limit of five
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return result_.stops > 0; }, 0.25f));
    EXPECT_EQ(result_.calls, 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "数据正在发送中，强制重置...5002"));
    // Runs on to catch a late completion or a second stop after the cancel.
    Step(20);
    EXPECT_EQ(result_.calls, 0);
    EXPECT_EQ(result_.stops, 1);
}

TEST_F(GameServiceLoopbackTest, PlainHttpToAnotherHostIsRefusedWithoutConnecting) {
    UseBase("http://game.example.invalid:8080");
    // Sending is still accepted; the refusal arrives through the callback like other failures.
    ASSERT_TRUE(Send(5002));
    ASSERT_TRUE(StepUntil([&] { return result_.calls > 0; }));
    EXPECT_FALSE(result_.isSuccess);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << log_.Dump();
    // A host name under .invalid never resolves, so a failed result alone would not prove the
    // refusal. The absent log line shows that no POST was started.
    EXPECT_FALSE(log_.Contains(LogLevel::Debug, "Web POST")) << log_.Dump();
    EXPECT_EQ(fake_.Server().RequestCount(), 0u);
}

}  // namespace
