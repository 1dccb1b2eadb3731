// Web requests (fake and real transport over loopback), URL helpers and the UDP query.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/UdpQuery.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "engine/testing/FakeTransport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/LoopbackUdpResponder.h"
#include "tests/support/TempEngine.h"

using engine::FakeTransport;
using engine::LogCapture;
using engine::LogLevel;
using engine::WebRequest;
using testsupport::LoopbackHttpServer;
using testsupport::LoopbackUdpResponder;

namespace {

// The shared test engine, with a fake transport on demand.
class TestEngine : public testsupport::TempEngine {
public:
    // Installs and returns a fake transport.
    std::shared_ptr<FakeTransport> Fake() {
        // The engine and the test share this one object, so the test can go on scripting replies
        // and counting requests after the engine has taken it.
        auto fake = std::make_shared<FakeTransport>();
        WebRequest::SetTransport(**this, fake);
        return fake;
    }
};

// Runs a function in its Update, once.
class Sender : public engine::Behaviour {
    LS_COMPONENT(Sender, engine::Behaviour)
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The function is moved out before it is called, so it runs once even if the component is
        // updated again. An empty one is skipped.
        if (auto fn = std::exchange(onUpdate, nullptr)) fn();
    }
};

LS_REGISTER_COMPONENT(Sender, "tests.web.Sender") {}

// Copies the characters one by one; a zero byte within the view is kept, since its length decides
// and not a terminator.
std::vector<std::uint8_t> BytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// The frame in which `req` became done, stepping at most `maxFrames`; -1 when never.
long long StepUntilDone(TestEngine& eng, const WebRequest& req, int maxFrames) {
    // The check follows the step because results are applied during a frame. The returned number
    // is thus the frame in which the request was finished.
    for (int i = 0; i < maxFrames; ++i) {
        eng.Step();
        if (req.IsDone()) return eng->GetTime().frameCount;
    }
    return -1;
}

// Steps frames in real time until `done()` or the deadline; true when done.
bool StepRealTime(TestEngine& eng, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Stepping is what delivers a result, so waiting without it would not end. The short sleep
        // after a miss gives the network side time to work and keeps the loop from spinning.
        eng.Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A transport that reports every request finished at the very next poll, whatever the frame.
class InstantTransport : public engine::Transport {
public:
    engine::TransportId Start(const engine::TransportRequest&) override {
        // The completion is stored with the same id that is returned, as next_ goes up only
        // afterwards. The engine needs that match to find the request.
        ready_.push_back({next_, 200, BytesOf("now"), {}});
        return next_++;
    }
    void Cancel(engine::TransportId) override {}
    // Hands over what is ready and empties the list, so a completion is reported once. The frame
    // number is ignored, which makes this transport able to answer within the sending frame.
    std::vector<engine::TransportCompletion> Poll(long long) override { return std::exchange(ready_, {}); }

private:
    engine::TransportId next_ = 1;
    std::vector<engine::TransportCompletion> ready_;
};

}  // namespace

// --- Fake transport timing and results ---

TEST(WebRequestTest, FakeReplyIsDoneExactlyDelayFramesAfterSending) {
    struct Case {
        const char* name;
        int delay;
        bool sendInUpdate;
        long long expectedAfter;
    };
    const std::vector<Case> cases = {
        {"one frame, sent between frames", 1, false, 1},
        {"three frames, sent between frames", 3, false, 3},
        {"zero counts as one", 0, false, 1},
        {"two frames, sent in an update", 2, true, 2},
    };
    // A fresh engine per case, so that the frame count starts over and no script is left from the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine eng;
        auto fake = eng.Fake();
        fake->Reply("GET", "https://api.test/ping", 200, "pong", c.delay);
        eng.Step();  // frame 1
        auto req = WebRequest::Get("https://api.test/ping");
        // 0 stands for "not sent yet". That works because a frame has already run, so the frame
        // number of a real send is at least 1.
        long long sentFrame = 0;
        if (c.sendInUpdate) {
            // The object is created after frame 1, so its Update runs in a later frame. The
            // request then leaves in the middle of a frame instead of between two.
            auto* o = engine::GameObject::Create("Sender");
            o->AddComponent<Sender>()->onUpdate = [&] {
                req->Send();
                sentFrame = engine::Time::FrameCount();
            };
            // Steps until the Update has sent the request, but at most three times, so a component
            // that is not updated fails the assertion below instead of looping on.
            for (int i = 0; i < 3 && sentFrame == 0; ++i) eng.Step();
            ASSERT_GT(sentFrame, 1);
        } else {
            req->Send();
            sentFrame = eng->GetTime().frameCount;
        }
        EXPECT_FALSE(req->IsDone());
        EXPECT_TRUE(req->IsRunning());
        // The delay counts from the frame of the send. Sent after frame 1 with a delay of 3, the
        // reply comes in frame 4; sent during frame 2 with a delay of 2, also in frame 4. If
        // nothing arrives, -1 fails the comparison.
        EXPECT_EQ(StepUntilDone(eng, *req, 10), sentFrame + c.expectedAfter);
        EXPECT_EQ(req->Status(), 200);
        EXPECT_EQ(req->Text(), "pong");
        EXPECT_EQ(req->Error(), "");
        EXPECT_FALSE(req->IsRunning());
    }
}

TEST(WebRequestTest, ACompletionReportedInTheSendingFrameWaitsForTheNext) {
    TestEngine eng;
    WebRequest::SetTransport(*eng, std::make_shared<InstantTransport>());
    auto req = WebRequest::Get("https://api.test/now");
    // Sent in phase 2, before the transport is polled in phase 3 of the same frame.
    const int id = eng->AddSystem(engine::FramePhase::HostMessages, [&] {
        // The system runs in each frame until it is removed, so it sends only while the request is
        // still unused.
        if (!req->IsRunning() && !req->IsDone()) req->Send();
    });
    eng.Step();
    eng->RemoveSystem(id);
    // The transport has already reported the completion in this frame. The engine must hold it
    // back, so that the code that sent a request sees it unfinished for the rest of the frame.
    EXPECT_FALSE(req->IsDone());
    eng.Step();
    EXPECT_TRUE(req->IsDone());
    EXPECT_EQ(req->Text(), "now");
}

TEST(WebRequestTest, ErrorsForHttpFailuresAndNetworkFailures) {
    struct Case {
        const char* name;
        // Prepares the fake transport for one case. The lambdas refer to `url`, which must
        // therefore outlive the list.
        std::function<void(FakeTransport&)> script;
        int status;
        std::string error;
        std::string text;
        bool warns;
    };
    const std::string url = "https://api.test/item";
    // A status of 400 or more becomes an error text, "HTTP 404" for instance, but keeps its status
    // and body. 399 is the last value without an error. A failure below HTTP has status 0 and the
    // transport's own message. A request without a script fails too, and is the one case that also
    // logs a warning.
    const std::vector<Case> cases = {
        {"ok", [&](FakeTransport& f) { f.Reply("GET", url, 200, "{}"); }, 200, "", "{}", false},
        {"redirect-free 204", [&](FakeTransport& f) { f.Reply("GET", url, 204, ""); }, 204, "", "", false},
        {"399 is not an error", [&](FakeTransport& f) { f.Reply("GET", url, 399, "x"); }, 399, "", "x", false},
        {"404 keeps its body", [&](FakeTransport& f) { f.Reply("GET", url, 404, "missing"); }, 404, "HTTP 404", "missing", false},
        {"500", [&](FakeTransport& f) { f.Reply("GET", url, 500, ""); }, 500, "HTTP 500", "", false},
        {"network error", [&](FakeTransport& f) { f.Fail("GET", url, "Could not connect"); }, 0, "Could not connect", "", false},
        {"nothing scripted", [](FakeTransport&) {}, 0, "No scripted reply for GET https://api.test/item", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine eng;
        auto fake = eng.Fake();
        c.script(*fake);
        // Capturing starts before the send, so the warning of the unscripted case is counted.
        LogCapture capture;
        auto req = WebRequest::Get(url);
        req->Send();
        ASSERT_NE(StepUntilDone(eng, *req, 3), -1);
        EXPECT_EQ(req->Status(), c.status);
        EXPECT_EQ(req->Error(), c.error);
        EXPECT_EQ(req->Text(), c.text);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warns ? 1 : 0) << capture.Dump();
    }
}

TEST(WebRequestTest, RepliesAreUsedInOrderAndMatchWithoutTheQuery) {
    TestEngine eng;
    auto fake = eng.Fake();
    fake->Fail("GET", "https://api.test/user", "offline");
    fake->Reply("GET", "https://api.test/user", 200, "first");
    fake->Reply("GET", "https://api.test/user?id=7", 200, "exact");
    // The two scripts for the query-less address form a queue: the first request gets the failure,
    // the second the reply, and the third that reply again, as it is the last one. id=7 has a
    // script of its own, which wins over the query-less one.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"https://api.test/user?id=1", "offline"},  // no exact script: the query-less one
        {"https://api.test/user?id=2", "first"},
        {"https://api.test/user?id=3", "first"},    // the last reply repeats
        {"https://api.test/user?id=7", "exact"},
    };
    for (const auto& [url, outcome] : expected) {
        SCOPED_TRACE(url);
        auto req = WebRequest::Get(url);
        req->Send();
        ASSERT_NE(StepUntilDone(eng, *req, 2), -1);
        // A failed request has no text here, so the error stands for the outcome when there is
        // one.
        EXPECT_EQ(req->Error().empty() ? req->Text() : req->Error(), outcome);
    }
    EXPECT_EQ(fake->Requests().size(), 4u);
    // The method is written in lower case on purpose: the lookup ignores its case. The address is
    // matched with its query, so the other three requests are not counted.
    EXPECT_EQ(fake->RequestsTo("get", "https://api.test/user?id=7").size(), 1u);
}

TEST(WebRequestTest, PostRecordsExactlyTheCallersHeadersAndLogsNoSecrets) {
    TestEngine eng;
    auto fake = eng.Fake();
    // Scripted without the query, so the request below is matched by the rule for query-less
    // scripts. The user part does belong to the address and has to be the same.
    fake->Reply("POST", "https://user:pw@api.test/v1/login", 200, "ok");
    LogCapture capture;
    auto req = WebRequest::Post("https://user:pw@api.test/v1/login?device=12345", R"({"token":"s3cr3t"})");
    req->SetHeader("Content-Type", "application/json");
    req->SetHeader("X-Credential", "old-value");
    req->SetHeader("x-credential", "cred-42");  // same header, other case: replaced in place
    // A line break inside a value would start a new header line on the wire. The header is dropped
    // whole, not shortened, and a warning is logged.
    req->SetHeader("X-Bad", "a\r\nInjected: 1");
    req->Send();
    // What is sent is fixed by Send. A later header changes nothing and only earns a warning.
    req->SetHeader("X-Late", "1");
    ASSERT_NE(StepUntilDone(eng, *req, 2), -1);

    ASSERT_EQ(fake->Requests().size(), 1u);
    const auto& sent = fake->Requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://user:pw@api.test/v1/login?device=12345");
    // The replaced header keeps its second place but takes the spelling and value given last.
    // Comparing the whole list also shows that nothing was added to it.
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"Content-Type", "application/json"}, {"x-credential", "cred-42"}};
    EXPECT_EQ(sent.headers, headers);
    EXPECT_EQ(sent.body, BytesOf(R"({"token":"s3cr3t"})"));
    // No frame has run yet when Send is called, so the recorded frame is 0. The transport thus
    // gets the request at once and not in the next Step.
    EXPECT_EQ(sent.frame, 0);

    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "Web POST https://api.test/v1/login")) << capture.Dump();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << capture.Dump();  // the bad header, the late one
    for (const auto& e : capture.Entries()) {
        SCOPED_TRACE(e.text);
        // Pieces of what must stay out of the log: both header values, the body, the query, the
        // password and the rejected header. They are searched for in the entries of each level, so
        // the warnings have to leave them out too.
        for (const char* secret : {"cred-42", "old-value", "s3cr3t", "12345", "pw@", "Injected"})
            EXPECT_EQ(e.text.find(secret), std::string::npos);
    }
}

// --- Cancelling ---

TEST(WebRequestTest, DestroyedOwnerGetsNoCallbackAndItsRequestIsCancelled) {
    TestEngine eng;
    auto fake = eng.Fake();
    fake->Reply("GET", "https://api.test/a", 200, "A", 2);
    auto* kept = engine::GameObject::Create("Kept");
    auto* doomed = engine::GameObject::Create("Doomed");
    int keptCalls = 0;
    int doomedCalls = 0;
    std::string keptText;
    // The callers drop their references: the engine keeps callback requests alive.
    WebRequest::Get("https://api.test/a")->SendWithCallback(kept->AddComponent<Sender>(), [&](WebRequest& r) {
        ++keptCalls;
        keptText = r.Text();
    });
    WebRequest::Get("https://api.test/a")->SendWithCallback(doomed->AddComponent<Sender>(), [&](WebRequest&) {
        ++doomedCalls;
    });
    eng.Step();
    // Destroyed after one frame, while the reply needs two, so the request is still under way.
    // That is why the transport must see a cancel, and why its count of open requests ends at 0.
    eng->GetWorld().Destroy(doomed);
    for (int i = 0; i < 4; ++i) eng.Step();
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(keptText, "A");
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(fake->CancelledCount(), 1u);
    EXPECT_EQ(fake->PendingCount(), 0u);
}

TEST(WebRequestTest, AnEarlierCallbackOfTheSameFrameCanDestroyTheOwnerOrAbort) {
    TestEngine eng;
    auto fake = eng.Fake();
    fake->Reply("GET", "https://api.test/a", 200, "A");
    auto* victim = engine::GameObject::Create("Victim");
    int victimCalls = 0;
    auto polled = WebRequest::Get("https://api.test/a");
    // This request is sent first, so its callback runs before the other two completions of the
    // frame are handled. Without an owner it is not tied to a component's life.
    WebRequest::Get("https://api.test/a")->SendWithCallback(nullptr, [&](WebRequest&) {
        eng->GetWorld().Destroy(victim);
        polled->Abort();
    });
    WebRequest::Get("https://api.test/a")->SendWithCallback(victim->AddComponent<Sender>(), [&](WebRequest&) {
        ++victimCalls;
    });
    // Sent last, so its completion is behind the first callback. The engine has to check for an
    // abort or a lost owner just before it applies a result, not when it collects the results of
    // the frame.
    polled->Send();
    eng.Step();
    eng.Step();
    EXPECT_EQ(victimCalls, 0);
    EXPECT_FALSE(polled->IsDone());  // its reply had arrived, but the abort came first
}

TEST(WebRequestTest, AbortedOrDroppedRequestsNeverComplete) {
    TestEngine eng;
    auto fake = eng.Fake();
    fake->Reply("GET", "https://api.test/slow", 200, "late", 3);
    auto aborted = WebRequest::Get("https://api.test/slow");
    int calls = 0;
    aborted->SendWithCallback(nullptr, [&](WebRequest&) { ++calls; });
    auto dropped = WebRequest::Get("https://api.test/slow");
    dropped->Send();
    eng.Step();
    aborted->Abort();
    // This was the last reference. Unlike a request with a callback, one started by plain Send is
    // not kept alive by the engine, so dropping it cancels it.
    dropped.reset();
    EXPECT_EQ(fake->CancelledCount(), 2u);
    // The reply was due three frames after the send. Five more frames go well past that, so a
    // completion that was not stopped would have arrived.
    for (int i = 0; i < 5; ++i) eng.Step();
    EXPECT_FALSE(aborted->IsDone());
    EXPECT_TRUE(aborted->IsAborted());
    EXPECT_FALSE(aborted->IsRunning());
    EXPECT_EQ(aborted->Status(), 0);
    EXPECT_EQ(calls, 0);

    LogCapture capture;
    aborted->Send();  // an aborted request is not revived
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "aborted"));
    // The refused Send did not reach the transport: there are still just the two requests from the
    // start.
    EXPECT_EQ(fake->Requests().size(), 2u);
}

TEST(WebRequestTest, RequestsOutlivingTheirEngineAreSafe) {
    std::shared_ptr<WebRequest> req;
    {
        // This engine ends with the block, after one frame of the five the replies need, so both
        // requests are still open when it goes.
        TestEngine eng;
        auto fake = eng.Fake();
        fake->Reply("GET", "https://api.test/a", 200, "A", 5);
        req = WebRequest::Get("https://api.test/a");
        req->Send();
        // Its callback would fail the test. Shutting the engine down must drop the request without
        // calling it.
        WebRequest::Get("https://api.test/a")->SendWithCallback(nullptr, [](WebRequest&) { FAIL(); });
        eng.Step();
    }
    // The caller's object lives on without an engine. It was not completed, yet it no longer
    // counts as running, and aborting or releasing it must not reach for the engine that is gone.
    EXPECT_FALSE(req->IsDone());
    EXPECT_FALSE(req->IsRunning());
    req->Abort();
    req.reset();
}

// --- URL helpers ---

TEST(WebRequestTest, UrlEscapeAndLoggableUrl) {
    // Letters, digits and - _ . ~ stay as they are. Other characters become % and two upper-case
    // hex digits for each byte, so the two-byte é turns into %C3%A9. A space becomes %20, not a
    // plus sign. The last entry gives its length, because it contains a zero byte.
    const std::vector<std::pair<std::string, std::string>> escapes = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b+c", "a%20b%2Bc"},
        {"&=?/#%", "%26%3D%3F%2F%23%25"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "%E4%B8%AD%E6%96%87"},  // two Chinese characters
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("\0\x7F", 2), "%00%7F"},
    };
    for (const auto& [in, out] : escapes) {
        SCOPED_TRACE(in);
        EXPECT_EQ(engine::UrlEscape(in), out);
    }
    // The user part, query and fragment are removed; scheme, host, port and path stay. The user
    // part ends at the last @ before the path, so a@b@host leaves host, while the @ in /q@r
    // belongs to the path and is kept.
    const std::vector<std::pair<std::string, std::string>> logged = {
        {"https://user:pw@host:8080/p/a?x=1#f", "https://host:8080/p/a"},
        {"http://host?q=1", "http://host"},
        {"https://host/p#frag", "https://host/p"},
        {"https://a@b@host/p/q@r?x", "https://host/p/q@r"},
        {"/relative?x=1", "/relative"},
    };
    for (const auto& [in, out] : logged) {
        SCOPED_TRACE(in);
        EXPECT_EQ(engine::UrlForLog(in), out);
    }
}

// --- Real transport over loopback ---

namespace {

// Content-Length is taken from the body, 12 for "nothing here", so the client knows where the
// reply ends. Closing the connection means that the next request opens a new one.
std::string HttpReply(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The header lines of a raw request, without the request line.
std::vector<std::string> HeaderLines(const std::string& raw) {
    std::vector<std::string> lines;
    // The blank line marks the end of the headers, so `raw` has to contain a complete header
    // block.
    const auto end = raw.find("\r\n\r\n");
    std::size_t pos = raw.find("\r\n") + 2;
    // `end` is where the last header's own line break starts. After that header `pos` is two past
    // `end` and the loop stops, so the empty line is not added.
    while (pos < end) {
        const auto next = raw.find("\r\n", pos);
        lines.push_back(raw.substr(pos, next - pos));
        pos = next + 2;
    }
    return lines;
}

bool HasHeader(const std::vector<std::string>& lines, std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // Compares the start of the line with the name and a colon, both in lower case. The colon
    // matters: without it "Expect" would also match a longer name that begins the same way. rfind
    // with position 0 tests just the beginning of the line.
    return std::any_of(lines.begin(), lines.end(), [&](std::string line) {
        std::transform(line.begin(), line.end(), line.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return line.rfind(name + ":", 0) == 0;
    });
}

}  // namespace

TEST(WebCurlTest, PostOverLoopbackSendsOnlyTheCallersHeaders) {
    // The two replies are used in order, the first for the JSON post and the second for the plain
    // one.
    LoopbackHttpServer server({HttpReply(200, "OK", "hello"), HttpReply(200, "OK", "")});
    // Port 0 means that the server could not open its socket; the test stops here instead of
    // waiting for an answer.
    ASSERT_NE(server.Port(), 0);
    TestEngine eng;  // the default transport: libcurl
    auto json = WebRequest::Post(server.Url("/v1/pay?order=9"), R"({"sum":3})");
    json->SetHeader("Content-Type", "application/json");
    json->SetHeader("X-Credential", "abc");
    json->Send();
    // The answer comes over a real socket, so time has to pass between frames. Ten seconds is
    // merely the limit; the wait ends as soon as the request is done.
    ASSERT_TRUE(StepRealTime(eng, [&] { return json->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(json->Error(), "");
    EXPECT_EQ(json->Status(), 200);
    EXPECT_EQ(json->Text(), "hello");

    // Holds a zero byte and 255, to show that the body travels by its length and is not treated as
    // text.
    auto plain = WebRequest::Post(server.Url("/raw"), std::vector<std::uint8_t>{0, 1, 2, 255});
    plain->Send();
    ASSERT_TRUE(StepRealTime(eng, [&] { return plain->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(plain->Error(), "");

    std::vector<std::string> requests;
    for (const auto& r : server.Requests()) requests.push_back(r.raw);
    ASSERT_EQ(requests.size(), 2u);
    {
        SCOPED_TRACE(requests[0]);
        EXPECT_EQ(requests[0].rfind("POST /v1/pay?order=9 HTTP/1.1\r\n", 0), 0u);
        const auto lines = HeaderLines(requests[0]);
        // Exactly one such line: neither lost nor sent a second time.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Content-Type: application/json"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "X-Credential: abc"), 1);
        // libcurl can add an Expect header to a POST by itself, and would then wait for the
        // server's go-ahead before sending the body.
        EXPECT_FALSE(HasHeader(lines, "Expect"));
        EXPECT_EQ(requests[0].substr(requests[0].find("\r\n\r\n") + 4), R"({"sum":3})");
    }
    {
        SCOPED_TRACE(requests[1]);
        const auto lines = HeaderLines(requests[1]);
        // For a POST without a content type libcurl adds the one for web forms unless it is told
        // not to. The caller set none, so none may appear. Content-Length is needed by the server
        // to read the body.
        EXPECT_FALSE(HasHeader(lines, "Content-Type"));
        EXPECT_FALSE(HasHeader(lines, "Expect"));
        EXPECT_TRUE(HasHeader(lines, "Content-Length"));
        EXPECT_EQ(requests[1].substr(requests[1].find("\r\n\r\n") + 4), std::string("\0\1\2\xFF", 4));
    }
}

TEST(WebCurlTest, HttpAndConnectionFailuresOverLoopback) {
    LoopbackHttpServer server({HttpReply(404, "Not Found", "nothing here")});
    ASSERT_NE(server.Port(), 0);
    TestEngine eng;
    auto missing = WebRequest::Get(server.Url("/missing"));
    missing->Send();
    ASSERT_TRUE(StepRealTime(eng, [&] { return missing->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_EQ(missing->Error(), "HTTP 404");
    EXPECT_EQ(missing->Text(), "nothing here");

    // A port on which nothing listens, so the connection is refused at once. 0 would mean that
    // none was found.
    const int freePort = testsupport::UnusedLoopbackPort();
    ASSERT_NE(freePort, 0);
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(freePort) + "/");
    refused->Send();
    ASSERT_TRUE(StepRealTime(eng, [&] { return refused->IsDone(); }, std::chrono::seconds(10)));
    // Without a reply there is no status. The message comes from the network layer and may vary,
    // so the test just asks that there is one.
    EXPECT_EQ(refused->Status(), 0);
    EXPECT_FALSE(refused->Error().empty());

    // A scheme other than the web ones must end as a failed request with no bytes, even though the
    // file may exist on the machine.
    auto badScheme = WebRequest::Get("file:///etc/hostname");
    badScheme->Send();
    ASSERT_TRUE(StepRealTime(eng, [&] { return badScheme->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(badScheme->Error().empty());
    EXPECT_TRUE(badScheme->Bytes().empty());
}

TEST(WebCurlTest, ARedirectFailsTheRequestAndItsTargetHearsNothing) {
    LoopbackHttpServer server;
    LoopbackHttpServer elsewhere;
    ASSERT_NE(server.Port(), 0);
    ASSERT_NE(elsewhere.Port(), 0);
    // Both methods are answered, since a client that follows a redirect may turn a POST into a
    // GET. Either way the visit would be served and counted.
    for (const char* method : {"GET", "POST"}) elsewhere.Answer(method, "/taken", testsupport::HttpAnswer::Reply(200, "taken"));
    TestEngine eng;
    for (const int status : {301, 302, 307, 308}) {
        for (const std::string method : {"GET", "POST"}) {
            SCOPED_TRACE(method + " " + std::to_string(status));
            const std::string path = "/moved/" + std::to_string(status);
            auto answer = testsupport::HttpAnswer::Reply(status, R"({"action":5003,"code":200,"msg":1767254400})");
            answer.headers = {{"Location", elsewhere.Url("/taken")}};
            server.Answer(method, path, answer);
            // A new capture in each round, so the count of one warning holds for this request
            // alone.
            LogCapture capture;
            const std::string url = server.Url(path + "?token=abc");
            auto req = method == "GET" ? WebRequest::Get(url) : WebRequest::Post(url, R"({"action":"5002"})");
            req->Send();
            ASSERT_TRUE(StepRealTime(eng, [&] { return req->IsDone(); }, std::chrono::seconds(10)));
            EXPECT_EQ(req->Status(), status);
            EXPECT_EQ(req->Error(), "Redirect (HTTP " + std::to_string(status) + ") not followed");
            // Unlike a 404, a redirect does not pass its body on. The one sent here looks like a
            // normal answer, and a caller that read it could take it for one.
            EXPECT_TRUE(req->Bytes().empty());
            EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << capture.Dump();
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "HTTP " + std::to_string(status) +
                                                                " redirect not followed: " + server.Url(path)))
                << capture.Dump();
            for (const auto& e : capture.Entries()) EXPECT_EQ(e.text.find("token=abc"), std::string::npos) << e.text;
        }
    }
    // Four statuses times two methods. A higher count would mean that a request had been repeated.
    EXPECT_EQ(server.RequestCount(), 8u);
    // A followed redirect would have reached the target before the request was done.
    EXPECT_EQ(elsewhere.RequestCount(), 0u);
}

// --- UDP query ---

namespace {

// Consecutive byte values starting at `first`, wrapping to 0 after 255. Pattern(48, 0x24) runs
// from 0x24 to 0x53, so a shifted or shortened answer does not compare equal.
std::vector<std::uint8_t> Pattern(std::size_t n, std::uint8_t first) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(first + i);
    return v;
}

}  // namespace

TEST(UdpQueryTest, LoopbackResponderAnswers48Bytes) {
    const auto answer = Pattern(48, 0x24);
    LoopbackUdpResponder responder(answer);
    ASSERT_NE(responder.Port(), 0);
    TestEngine eng;
    engine::UdpQuery query;
    auto request = std::vector<std::uint8_t>(48, 0);
    request[0] = 0x1B;
    ASSERT_TRUE(query.Start("127.0.0.1", responder.Port(), request, 2000));
    // The result is taken over during a frame. As none has run since Start, the query is running
    // and not done, however fast the answer comes.
    EXPECT_TRUE(query.IsRunning());
    EXPECT_FALSE(query.IsDone());
    ASSERT_TRUE(StepRealTime(eng, [&] { return query.IsDone(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(query.Ok()) << query.ErrorText();
    EXPECT_EQ(query.ErrorCode(), 0);
    EXPECT_EQ(query.ErrorText(), "");
    EXPECT_EQ(query.Bytes(), answer);
    EXPECT_EQ(responder.Received(), request);
    EXPECT_FALSE(query.IsRunning());
}

TEST(UdpQueryTest, AnAnswerIsNotAppliedInTheFrameThatStartedTheQuery) {
    LoopbackUdpResponder responder(Pattern(48, 1));
    TestEngine eng;
    engine::UdpQuery query;
    // Started in phase 2; the answer is waited for before phase 3 of the same frame polls.
    const int id = eng->AddSystem(engine::FramePhase::HostMessages, [&] {
        // The system is called once per frame, and the query must be started only in the first
        // call.
        if (query.IsRunning() || query.IsDone()) return;
        query.Start("127.0.0.1", responder.Port(), {7}, 2000);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Holds the frame until the responder has answered, for at most two seconds. The further
        // 20 ms give the worker time to receive the datagram, so the result is ready when phase 3
        // comes.
        while (!responder.Answered() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    eng.Step();
    eng->RemoveSystem(id);
    // The result was there, but the query was started in this very frame. The same rule holds for
    // web requests.
    EXPECT_FALSE(query.IsDone());
    ASSERT_TRUE(StepRealTime(eng, [&] { return query.IsDone(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(query.Ok());
}

TEST(UdpQueryTest, SilentPortTimesOutWhileFramesKeepRunning) {
    // The port is open but does not reply. With a closed port the query would fail at once and
    // there would be no timeout to measure.
    LoopbackUdpResponder silent({}, /*answers=*/false);
    ASSERT_NE(silent.Port(), 0);
    TestEngine eng;
    engine::UdpQuery query;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(query.Start("127.0.0.1", silent.Port(), {1, 2, 3}, 300));
    int framesWhileWaiting = 0;
    std::chrono::steady_clock::duration longestFrame{};
    // The limit of five seconds ends the loop even if the timeout does not come.
    while (!query.IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        const auto before = std::chrono::steady_clock::now();
        eng.Step();
        // The longest single Step is kept. If the frame thread did the waiting itself, one step
        // would take about the whole 300 ms.
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
        ++framesWhileWaiting;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(query.IsDone());
    EXPECT_FALSE(query.Ok());
    EXPECT_EQ(query.ErrorCode(), ETIMEDOUT);
    EXPECT_NE(query.ErrorText().find("300 ms"), std::string::npos) << query.ErrorText();
    EXPECT_TRUE(query.Bytes().empty());
    // Slightly under the 300 ms asked for, to allow for rounding in the timers.
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    // At some 2 ms per round about 150 frames fit into the wait. 20 leaves ample room for a slow
    // machine and still shows that the frames went on.
    EXPECT_GT(framesWhileWaiting, 20);
    EXPECT_LT(longestFrame, std::chrono::milliseconds(100));
}

TEST(UdpQueryTest, FailuresAndRestarts) {
    TestEngine eng;
    // A closed loopback port answers with "port unreachable" at once.
    int closedPort = 0;
    {
        // Opened just to learn a port number. At the end of the block the socket is closed, and
        // the port is left without a listener.
        LoopbackUdpResponder gone({}, false);
        closedPort = gone.Port();
    }
    struct Case {
        const char* name;
        int port;
        int code;
    };
    // An invalid port is not refused by Start, which still returns true. The query finishes later
    // with EINVAL, so callers deal with it in the same place as with a network failure.
    const std::vector<Case> cases = {
        {"closed port", closedPort, ECONNREFUSED},
        {"port zero", 0, EINVAL},
        {"port too large", 70000, EINVAL},
    };
    engine::UdpQuery query;  // reused: a finished query may start again
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(query.Start("127.0.0.1", c.port, {1}, 2000));
        ASSERT_TRUE(StepRealTime(eng, [&] { return query.IsDone(); }, std::chrono::seconds(5)));
        EXPECT_FALSE(query.Ok());
        EXPECT_EQ(query.ErrorCode(), c.code) << query.ErrorText();
        EXPECT_FALSE(query.ErrorText().empty());
    }

    LoopbackUdpResponder silent({}, false);
    ASSERT_TRUE(query.Start("127.0.0.1", silent.Port(), {1}, 2000));
    LogCapture capture;
    // A running query cannot be started again: the call returns false and logs a warning.
    EXPECT_FALSE(query.Start("127.0.0.1", silent.Port(), {1}, 2000));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "still running"));
}

TEST(UdpQueryTest, HostNamesGoThroughTheResolverWhenOneIsSet) {
    LoopbackUdpResponder responder(Pattern(4, 9));
    TestEngine eng;
    engine::UdpQuery query;
    std::vector<std::string> asked;  // read only after the worker is done
    // The resolver returns an address as text, or an empty string with the reason in `why`. It
    // runs on the query's worker thread, so what it captures must stay valid until the lookup is
    // over.
    query.SetResolver([&asked](const std::string& host, std::string& why) {
        asked.push_back(host);
        if (host == "time.test") return std::string("127.0.0.1");
        if (host == "bad.test") return std::string("not-an-address");
        why = "unknown host";
        return std::string();
    });
    ASSERT_TRUE(query.Start("time.test", responder.Port(), {1}, 2000));
    ASSERT_TRUE(StepRealTime(eng, [&] { return query.IsDone(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(query.Ok()) << query.ErrorText();
    EXPECT_EQ(query.Bytes(), Pattern(4, 9));

    struct Case {
        const char* host;
        const char* text;
    };
    // Two ways to fail: no address at all, where the resolver's reason is quoted, and a text that
    // is not an address, where that text is quoted. Both end with EHOSTUNREACH, so only the
    // message tells them apart.
    for (const Case& c : {Case{"nowhere.test", "no IPv4 address for 'nowhere.test': unknown host"},
                          Case{"bad.test", "no IPv4 address for 'bad.test': 'not-an-address' is not an IPv4 address"}}) {
        SCOPED_TRACE(c.host);
        ASSERT_TRUE(query.Start(c.host, responder.Port(), {1}, 2000));
        ASSERT_TRUE(StepRealTime(eng, [&] { return query.IsDone(); }, std::chrono::seconds(5)));
        EXPECT_EQ(query.ErrorCode(), EHOSTUNREACH);
        EXPECT_EQ(query.ErrorText(), c.text);
    }
    // One lookup per Start, in order. A name that failed is not asked for again.
    EXPECT_EQ(asked, (std::vector<std::string>{"time.test", "nowhere.test", "bad.test"}));
}

TEST(UdpQueryTest, DestroyingAQueryStuckInANameLookupDoesNotWaitForIt) {
    // A lookup that hangs until the test lets it go, as a dead name server does.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        // Set by the worker once it is inside the lookup, as `open` is set by the test to let it
        // go on. Both are guarded by `mutex`, and `changed` announces either.
        bool entered = false;
        bool open = false;
    };
    // Shared, because the worker may still use it after the query is gone. The resolver holds a
    // copy of the pointer, so the use count also tells when the last copy of the resolver has been
    // released.
    auto gate = std::make_shared<Gate>();
    LoopbackUdpResponder responder(Pattern(4, 1));
    TestEngine eng;
    auto query = std::make_unique<engine::UdpQuery>();
    query->SetResolver([gate](const std::string&, std::string&) {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->changed.notify_all();
        // Bounded, so a destructor that waits fails the test instead of hanging it.
        gate->changed.wait_for(lock, std::chrono::seconds(2), [&] { return gate->open; });
        // A usable address, although the query has gone by then. A worker that did not check for
        // the cancel would send its datagram to the responder, and the check at the end would
        // notice.
        return std::string("127.0.0.1");
    });
    ASSERT_TRUE(query->Start("slow.test", responder.Port(), {1}, 2000));
    {
        std::unique_lock lock(gate->mutex);
        // Waits until the worker really is in the lookup. Without this the query could be
        // destroyed before the case under test exists.
        ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate->entered; }));
    }
    eng.Step();
    EXPECT_TRUE(query->IsRunning());
    const auto before = std::chrono::steady_clock::now();
    query.reset();
    const auto destroyTook = std::chrono::steady_clock::now() - before;
    // Far below the two seconds for which the lookup would hold, so a destructor that joined the
    // worker would fail here.
    EXPECT_LT(destroyTook, std::chrono::milliseconds(200));
    eng.Step();  // the engine no longer knows the query

    // Let the lookup end: the late result must go nowhere (the sanitizers watch this).
    {
        // The flag is changed under the lock, so the worker cannot miss the change between testing
        // it and going to sleep.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The test's own pointer counts as one. When the count falls to that, the worker has let go of
    // the resolver and its result has been dealt with.
    while (gate.use_count() > 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(gate.use_count(), 1) << "the detached worker ended";
    EXPECT_FALSE(responder.Answered()) << "a cancelled query sends nothing";
    eng.Step();
}

TEST(UdpQueryTest, DestroyingARunningQueryReturnsPromptly) {
    LoopbackUdpResponder silent({}, false);
    TestEngine eng;
    const auto start = std::chrono::steady_clock::now();
    {
        engine::UdpQuery query;
        // The timeout is much longer than the one second allowed below. The test can therefore
        // pass only if destroying the query ends the worker's wait early.
        ASSERT_TRUE(query.Start("127.0.0.1", silent.Port(), {1}, 5000));
        eng.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker now waits in recv
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    eng.Step();  // the engine no longer knows the query
}
