// The game-service transport over the fake transport, frame by frame: the envelope, busy
// senders, owners, time-outs, removal, chained requests, refused addresses and escaping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/FakeTransport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "src/core/GlobalSetting.h"
#include "src/platform/HttpActionItem.h"
#include "src/platform/HttpActionMgr.h"
#include "src/platform/HttpUserData.h"
#include "tests/support/GameFixture.h"

namespace tests_platform {

// The object a request runs for.
class Panel : public engine::Behaviour {
    LS_COMPONENT(Panel, engine::Behaviour)
};
LS_REGISTER_COMPONENT(Panel, "tests.platform.Panel") {}

}  // namespace tests_platform

namespace {

using engine::LogLevel;
using platform::HttpActionItem;
using platform::HttpActionMgr;
using tests_platform::Panel;

constexpr const char* kBase = "https://game.test";
constexpr const char* kLive = "https://game.test/travenor/gs.php";
constexpr const char* kTest = "https://game.test/travenortest/gs.php";

// Copies the recorded body byte for byte, so the tests can compare the exact text that went out,
// spaces included.
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Test bed for one manager on a fake transport. A test scripts replies, sends through SendData,
// advances frames with Step and then reads what the callbacks put into outcomes_. Nothing
// completes until frames are stepped.
class HttpActionTest : public testsupport::GameFixture {
protected:
    // What one callback saw, copied at the moment it ran. The checks come after the stepping, when
    // the sender may already have moved on.
    struct Outcome {
        std::string what;  // "done" or "stop"
        long long frame = 0;
        bool isSuccess = false;
        bool hadRequest = false;
        std::string reply;
        // Sampled inside the callback, so true means the sender had reset itself before calling
        // out. The done callback requires both sending flags to be down, the stop callback only
        // the IsDataSendingValid one.
        bool senderIdle = false;
    };

    void SetUp() override {
        GameFixture::SetUp();
        MakeEngine();
        Eng().GetSettings().LoadJson({{"gameServiceUrl", kBase}});
        fake_ = std::make_shared<engine::FakeTransport>();
        // The fake has to be in place before the first send, since each test scripts its replies
        // on it and counts its requests.
        engine::WebRequest::SetTransport(Eng(), fake_);
        mgr_ = engine::GameObject::Create("GlobalHttpUtil")->AddComponent<HttpActionMgr>();
        switches_ = engine::GameObject::Create("GlobalSetting")->AddComponent<core::GlobalSetting>();
    }

    Panel* NewOwner(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Panel>(); }

    // The request pointer may be null, as when the address was refused and no transfer took place,
    // so the reply text is read only if there is a request.
    HttpActionItem::SendCallback OnDone() {
        return [this](HttpActionItem& sender, const engine::WebRequest* request, bool isSuccess) {
            outcomes_.push_back({"done", engine::Time::FrameCount(), isSuccess, request != nullptr,
                                 request ? request->Text() : "", !sender.IsDataSendingValid() && !sender.IsDataSending()});
        };
    }
    HttpActionItem::StopSendCallback OnStop() {
        return [this](HttpActionItem& sender) {
            outcomes_.push_back({"stop", engine::Time::FrameCount(), false, false, "", !sender.IsDataSendingValid()});
        };
    }
    // Sends with both recorders attached. The timeout is in seconds of scaled time, and 0 turns it
    // off.
    bool Send(Panel* owner, int code, const nlohmann::ordered_json* payload = nullptr, float timeout = 30) {
        return mgr_->SendData(owner, code, payload, OnDone(), timeout, OnStop());
    }
    long long Frame() const { return engine_->GetTime().frameCount; }
    // Compares whole messages, not parts of them, so an expected text must match the log entry to
    // the last character.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }

    std::shared_ptr<engine::FakeTransport> fake_;
    HttpActionMgr* mgr_ = nullptr;
    core::GlobalSetting* switches_ = nullptr;
    std::vector<Outcome> outcomes_;
};

TEST_F(HttpActionTest, ServerTimeEnvelopeByteForByteOnBothEndpoints) {
    struct Case {
        bool testServer;
        const char* url;
        const char* body;
    };
    // The isTest field and the URL path both follow the ConnTestServer switch. The body has a
    // space after each comma and none after a colon, and a null payload is written as an empty msg
    // string.
    const std::vector<Case> cases = {
        {false, kLive, R"({"action":"5002", "isTest":"False", "msg":""})"},
        {true, kTest, R"({"action":"5002", "isTest":"True", "msg":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        switches_->ConnTestServer = c.testServer;
        // Start each round clean, so that Requests()[0], outcomes_[0] and the log counts below
        // belong to this case alone.
        fake_->ClearRequests();
        fake_->Reply("POST", c.url, 200, R"({"action":5003,"code":200,"msg":1767225600})");
        outcomes_.clear();
        log_.Clear();
        // A new owner in each round forces a new sender. With the old owner the existing sender
        // would be found, and the creation message expected below would be missing.
        Panel* owner = NewOwner(c.url);
        ASSERT_TRUE(Send(owner, 5002));
        const long long sent = Frame();
        ASSERT_EQ(fake_->Requests().size(), 1u);
        const auto& request = fake_->Requests()[0];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, c.url);
        EXPECT_TRUE(request.headers.empty());
        EXPECT_EQ(Text(request.body), c.body);
        EXPECT_TRUE(outcomes_.empty());  // never in the sending frame

        Step(3);
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_EQ(outcomes_[0].what, "done");
        // The reply arrives in the first frame after the send. Stepping three frames and still
        // finding one outcome shows that the callback does not repeat.
        EXPECT_EQ(outcomes_[0].frame, sent + 1);
        EXPECT_TRUE(outcomes_[0].isSuccess);
        EXPECT_EQ(outcomes_[0].reply, R"({"action":5003,"code":200,"msg":1767225600})");
        EXPECT_TRUE(outcomes_[0].senderIdle);
        EXPECT_EQ(Count("新建http发送对象5002"), 1);
        EXPECT_EQ(Count(std::string("SendUrl:") + c.url + " SendData:[Action]:5002  [Json]:"), 1) << log_.Dump();
        EXPECT_EQ(Count(std::string("发送数据=") + c.body), 1);
        EXPECT_EQ(Count(std::string("发送POST数据") + c.url), 1);
        EXPECT_EQ(Count("数据发送成功!"), 1);
    }
    // The loop ended with the switch on, so the address and a body built outside any send must
    // both show the test server.
    EXPECT_EQ(mgr_->ServerUrl(), kTest);
    EXPECT_EQ(Text(HttpActionItem::GetSendData(5002, nullptr)), R"({"action":"5002", "isTest":"True", "msg":""})");
}

TEST_F(HttpActionTest, ASecondSendOfTheSameOwnerAndCodeIsRefused) {
    // Two frames of delay keep the first request in flight while the second is tried.
    fake_->Reply("POST", kLive, 200, "{}", 2);
    Panel* owner = NewOwner("Ranking");
    EXPECT_TRUE(Send(owner, 5101));
    // Refusal is told by the return value alone. The two outcomes at the end belong to 5101 and
    // 5103, so the refused call fires neither callback.
    EXPECT_FALSE(Send(owner, 5101));
    EXPECT_EQ(Count("跳过处理，已经有数据正在发送中...5101"), 1);
    EXPECT_EQ(Count("找到既有http发送对象5101"), 1);
    EXPECT_TRUE(Send(owner, 5103));  // another code of the same owner runs beside it
    Step(4);
    EXPECT_EQ(fake_->Requests().size(), 2u);
    EXPECT_EQ(outcomes_.size(), 2u);
}

TEST_F(HttpActionTest, TwoOwnersOfOneCodeAndWhichOneIsAsked) {
    // Replies are handed out in the order of sending: A gets the one due after 1 frame, B the one
    // due after 4.
    fake_->Reply("POST", kLive, 200, "first", 1);
    fake_->Reply("POST", kLive, 200, "second", 4);
    Panel* a = NewOwner("A");
    Panel* b = NewOwner("B");
    ASSERT_TRUE(Send(a, 5002));
    ASSERT_TRUE(Send(b, 5002));
    HttpActionItem* senderA = mgr_->GetHttpActionItem(a, 5002);
    HttpActionItem* senderB = mgr_->GetHttpActionItem(b, 5002);
    ASSERT_NE(senderA, senderB);
    EXPECT_TRUE(HttpActionMgr::IsActionSending(senderA, a, 5002));
    // A sender is tied to its owner as well as its code, so the same code with another owner does
    // not match.
    EXPECT_FALSE(HttpActionMgr::IsActionSending(senderA, b, 5002));
    // The sender's object is named after the code only. Both senders here are called "5002", so a
    // name does not tell owners apart.
    EXPECT_EQ(senderA->GetGameObject()->GetName(), "5002");
    EXPECT_EQ(senderA->GetGameObject()->GetParent(), mgr_->GetGameObject());
    EXPECT_TRUE(mgr_->IsActionValid(5002));

    Step();
    // The first sender is idle now; the second, still transferring, is not asked.
    EXPECT_TRUE(senderB->IsDataSendingValid());
    // IsActionValid takes only a code and answers for the first sender it finds. A false result
    // therefore does not prove that no request of that code is running. A code without a sender,
    // such as 5101, also gives false.
    EXPECT_FALSE(mgr_->IsActionValid(5002));
    EXPECT_FALSE(mgr_->IsActionValid(5101));
    Step(4);
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_EQ(outcomes_[0].reply, "first");
    EXPECT_EQ(outcomes_[1].reply, "second");
}

TEST_F(HttpActionTest, TimeOutAfterThirtySecondsOfScaledTimeCancelsTheTransfer) {
    // The fake counts frames, not time: the reply is due after everything below.
    fake_->Reply("POST", kLive, 200, "late", 500);
    Panel* owner = NewOwner("Timer");
    ASSERT_TRUE(Send(owner, 5002, nullptr, 30));
    HttpActionItem* sender = mgr_->GetHttpActionItem(owner, 5002);

    // Nothing counts while the game stands still.
    engine::Time::SetTimeScale(0);
    // At 0.25 seconds a frame these 200 frames would make 50 seconds, well past the limit, if the
    // timer ignored the time scale.
    Step(200);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(sender->Timer(), 0.0f);
    EXPECT_TRUE(sender->IsDataSendingValid());
    engine::Time::SetTimeScale(1);

    // 119 frames of 0.25 seconds make 29.75, which a float holds exactly, so the equality check is
    // sound. The next frame brings the timer to 30 and ends the request.
    Step(119);
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(sender->Timer(), 29.75f);
    Step();
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_EQ(outcomes_[0].what, "stop");
    EXPECT_TRUE(outcomes_[0].senderIdle);
    EXPECT_FALSE(sender->IsDataSending());
    EXPECT_EQ(Count("数据正在发送中，强制重置...5002"), 1);
    // A time-out also cancels the transfer itself, so a late reply cannot reach the sender during
    // a later request.
    EXPECT_EQ(fake_->CancelledCount(), 1u);

    // 200 + 119 + 1 + 200 = 520 frames have now passed since the send, beyond the 500 at which the
    // reply was due.
    Step(200);  // the scripted reply would have come by now
    EXPECT_EQ(outcomes_.size(), 1u);
    // The sender takes the next request.
    fake_->ClearReplies();
    fake_->Reply("POST", kLive, 200, "again");
    EXPECT_TRUE(Send(owner, 5002));
    Step(2);
    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_EQ(outcomes_[1].reply, "again");
}

TEST_F(HttpActionTest, WithoutATimeoutOnlyTheCompletionEndsARequest) {
    fake_->Reply("POST", kLive, 200, "slow", 400);
    Panel* owner = NewOwner("Patient");
    ASSERT_TRUE(Send(owner, 5002, nullptr, 0));
    // 399 frames are almost 100 seconds, over three times the usual limit of 30, and still no stop
    // callback comes.
    Step(399);
    EXPECT_TRUE(outcomes_.empty());
    Step();
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_EQ(outcomes_[0].what, "done");
}

TEST_F(HttpActionTest, RemovedOrVanishedOwnersHearNothing) {
    fake_->Reply("POST", kLive, 200, "x", 3);
    Panel* removed = NewOwner("Removed");
    Panel* destroyed = NewOwner("Destroyed");
    Panel* kept = NewOwner("Kept");
    ASSERT_TRUE(Send(removed, 5101));
    ASSERT_TRUE(Send(removed, 5103));
    ASSERT_TRUE(Send(destroyed, 5101));
    ASSERT_TRUE(Send(kept, 5101));
    // Removing an owner takes away all of its senders at once, here those of 5101 and 5103, while
    // their transfers are still in flight.
    mgr_->RemoveAction(removed);
    EXPECT_EQ(Count("销毁http发送对象5101"), 1);
    EXPECT_EQ(Count("销毁http发送对象5103"), 1);
    // This owner vanishes without RemoveAction, so its sender remains with the manager for now and
    // must find out by itself that nobody is left to call.
    World().Destroy(destroyed->GetGameObject());
    Step(5);
    ASSERT_EQ(outcomes_.size(), 1u);  // only the kept owner's
    // The two cancelled transfers are those of the removed owner. The destroyed owner's transfer
    // is not cancelled; only its callback is dropped.
    EXPECT_EQ(fake_->CancelledCount(), 2u);

    // The next walk drops the sender whose owner is gone.
    EXPECT_FALSE(mgr_->IsActionValid(5101));
    Step();
    // The one child left is the sender of the kept owner, which stays for reuse after its request
    // has finished.
    EXPECT_EQ(mgr_->GetGameObject()->ChildCount(), 1u);
    mgr_->RemoveAction(nullptr);  // nothing
    EXPECT_FALSE(mgr_->SendData(nullptr, 5002, nullptr, OnDone(), 30, OnStop()));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "http发送源对象不能为空！"));
    EXPECT_EQ(mgr_->GetHttpActionItem(nullptr, 5002), nullptr);
}

TEST_F(HttpActionTest, ASendCallbackMayStartTheNextRequestOnTheSameSender) {
    fake_->Reply("POST", kLive, 200, "one");
    fake_->Reply("POST", kLive, 200, "two");
    Panel* owner = NewOwner("Chain");
    int done = 0;
    // The callback passes itself on, so it needs a declared type instead of auto, and the variable
    // must live until the last reply, which the stepping below ensures.
    HttpActionItem::SendCallback chain = [&](HttpActionItem& sender, const engine::WebRequest* request, bool ok) {
        ++done;
        EXPECT_TRUE(ok);
        if (done == 1) {
            EXPECT_EQ(request->Text(), "one");
            // Accepted because the sender goes idle before it calls back. If it reset itself only
            // afterwards, this send would be refused as still busy.
            EXPECT_TRUE(mgr_->SendData(owner, 5002, nullptr, chain, 30, OnStop()));
            // The new request has raised both flags again inside the old callback. The sender must
            // not clear them once the callback returns, or the second reply would be lost.
            EXPECT_TRUE(sender.IsDataSendingValid());
            EXPECT_TRUE(sender.IsDataSending());
        } else {
            EXPECT_EQ(request->Text(), "two");
        }
    };
    ASSERT_TRUE(mgr_->SendData(owner, 5002, nullptr, chain, 30, OnStop()));
    Step(4);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(fake_->Requests().size(), 2u);
    // The second send found the first one's sender instead of creating another.
    EXPECT_EQ(Count("找到既有http发送对象5002"), 1);
}

TEST_F(HttpActionTest, AFailedTransferReportsItsError) {
    fake_->Reply("POST", kLive, 500, "boom");
    Panel* owner = NewOwner("Unlucky");
    ASSERT_TRUE(Send(owner, 5002));
    Step(2);
    ASSERT_EQ(outcomes_.size(), 1u);
    // An HTTP error comes through the send callback with false, not through the stop callback. The
    // request is still passed, unlike for a refused address.
    EXPECT_FALSE(outcomes_[0].isSuccess);
    EXPECT_TRUE(outcomes_[0].hadRequest);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "数据发送错误: HTTP 500")) << log_.Dump();
}

TEST_F(HttpActionTest, OnlyHttpsOrLoopbackHttpIsUsed) {
    const std::vector<std::pair<std::string, bool>> urls = {
        {"https://game.test/travenor/gs.php", true},
        {"HTTPS://game.test:8443/travenor/gs.php", true},
        {"http://127.0.0.1:8080/travenor/gs.php", true},
        {"http://localhost/travenor/gs.php", true},
        {"http://[::1]:9000/travenor/gs.php", true},
        {"http://[::1]/travenor/gs.php", true},
        {"", false},
        {"/travenor/gs.php", false},
        {"http://game.test/travenor/gs.php", false},
        {"http://127.0.0.2/travenor/gs.php", false},
        {"http://localhost.game.test/travenor/gs.php", false},
        {"ftp://game.test/travenor/gs.php", false},
        {"https://user:pw@game.test/travenor/gs.php", false},
        {"https:///travenor/gs.php", false},
        {"https://game.test:0/travenor/gs.php", false},
        {"https://game.test:99999/travenor/gs.php", false},
        {"https://game.test:/travenor/gs.php", false},
        {"http://[::1/travenor/gs.php", false},
    };
    for (const auto& [url, usable] : urls) {
        SCOPED_TRACE(url);
        // EndpointRefusal returns the reason as text, and an empty string means the address may be
        // used.
        EXPECT_EQ(HttpActionItem::EndpointRefusal(url).empty(), usable) << HttpActionItem::EndpointRefusal(url);
    }
}

TEST_F(HttpActionTest, ARefusedAddressFailsOnALaterFrameWithoutConnecting) {
    const std::vector<std::string> bases = {"http://game.test", ""};
    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        Eng().GetSettings().LoadJson({{"gameServiceUrl", base}});
        outcomes_.clear();
        log_.Clear();
        platform::HttpUserData user;
        user.nickName = "Nick-7f3a";
        const nlohmann::ordered_json payload = user.ToJson();
        Panel* owner = NewOwner("Refused " + base);
        // The send is accepted even though the address is unusable. The failure arrives through
        // the callback a frame later, so callers handle it on the same path as a failed transfer.
        ASSERT_TRUE(Send(owner, 5101, &payload));
        EXPECT_TRUE(outcomes_.empty());
        Step();
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_FALSE(outcomes_[0].isSuccess);
        EXPECT_FALSE(outcomes_[0].hadRequest);
        EXPECT_TRUE(outcomes_[0].senderIdle);
        EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << log_.Dump();
        // The payload holds player data, so a refused send must not write it to the log.
        EXPECT_EQ(log_.Dump().find("Nick-7f3a"), std::string::npos) << log_.Dump();
        // 200 frames are 50 seconds. A timer still armed would have added a stop outcome by then.
        Step(200);  // the timer was disarmed by the failure
        EXPECT_EQ(outcomes_.size(), 1u);
    }
    EXPECT_TRUE(fake_->Requests().empty());
}

TEST_F(HttpActionTest, ANicknameOfQuotesBackslashesAndControlsParsesBackEqual) {
    fake_->Reply("POST", kLive, 200, "{}");
    platform::HttpUserData user;
    user.userAccount = "acc";
    // The literal is split because e is a hex digit: "\x01e" in one piece would be read as the
    // single character 0x1e. The tail imitates the end of the string followed by a second vip
    // field, which must remain part of the name.
    user.nickName = std::string("a\"b\\c\nd\x01") + "e\", \"vip\":\"99";
    user.vip = 2;
    const nlohmann::ordered_json payload = user.ToJson();
    ASSERT_TRUE(Send(NewOwner("Nick"), 5101, &payload));
    ASSERT_EQ(fake_->Requests().size(), 1u);
    const std::string body = Text(fake_->Requests()[0].body);
    EXPECT_NE(body.find("\\u0001"), std::string::npos) << body;
    const nlohmann::json parsed = nlohmann::json::parse(body);
    EXPECT_EQ(parsed["msg"]["nickName"], user.nickName);
    // The number 2 travels as the string "2". The 99 inside the nickname has not replaced it.
    EXPECT_EQ(parsed["msg"]["vip"], "2");
    EXPECT_EQ(parsed["msg"].size(), 28u);
    EXPECT_EQ(parsed.size(), 3u);
    // The compact form: no blank after a colon, one after each comma.
    EXPECT_EQ(body.rfind(R"({"action":"5101", "isTest":"False", "msg":{"userAccount":"acc", "deviceId":"", )", 0), 0u)
        << body;
}

}  // namespace
