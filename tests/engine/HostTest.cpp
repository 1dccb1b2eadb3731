// The host bridge, native messages and the device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/DesktopHost.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/NativeMessages.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "tests/support/TempEngine.h"

using engine::DesktopHost;
using engine::HostAnswer;
using engine::HostArgs;
using engine::HostBridge;
using engine::LogCapture;
using engine::LogLevel;
using engine::NativeMessages;

namespace {

// The shared test engine, with the desktop host it installs.
class TestEngine : public testsupport::TempEngine {
public:
    using TempEngine::TempEngine;
    // The first * yields this object and the second the engine it holds. The cast is to a
    // reference, so it throws std::bad_cast if the installed host is not a DesktopHost.
    DesktopHost& Host() { return dynamic_cast<DesktopHost&>(HostBridge::Of(**this)); }
};

// Records the native messages it receives.
class HostReceiver : public engine::Behaviour {
    LS_COMPONENT(HostReceiver, engine::Behaviour)
public:
    // The frame number is kept with each message because the tests check when it was delivered as
    // well as what it said.
    struct Got {
        std::string method;
        std::string text;
        long long frame;
    };
    std::vector<Got> got;

    void OnPaySuccess(const std::string& text) { Record("OnPaySuccess", text); }
    void OnRewardedVideoAdSuccess(const std::string& text) { Record("OnRewardedVideoAdSuccess", text); }
    void OnRewardedVideoAdFail(const std::string& text) { Record("OnRewardedVideoAdFail", text); }

private:
    void Record(const char* method, const std::string& text) { got.push_back({method, text, engine::Time::FrameCount()}); }
};

// A posted message names its method as text, and these strings tie that text to the member
// functions. They must match the names used in Post and in the rewarded ad reply.
LS_REGISTER_COMPONENT(HostReceiver, "tests.host.HostReceiver") {
    t.Operation("OnPaySuccess", &HostReceiver::OnPaySuccess);
    t.Operation("OnRewardedVideoAdSuccess", &HostReceiver::OnRewardedVideoAdSuccess);
    t.Operation("OnRewardedVideoAdFail", &HostReceiver::OnRewardedVideoAdFail);
}

// Runs a function in each Update.
class HostRunner : public engine::Behaviour {
    LS_COMPONENT(HostRunner, engine::Behaviour)
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, so a runner whose test has not set onUpdate yet
        // must skip the call.
        if (onUpdate) onUpdate();
    }
};

LS_REGISTER_COMPONENT(HostRunner, "tests.host.HostRunner") {}

// The object's name is the address that the posted messages and the rewarded ad reply use, so it
// must stay as spelled here.
HostReceiver* MakeFrameworkRoot() {
    return engine::GameObject::Create("Framework Root")->AddComponent<HostReceiver>();
}

// Sets or clears an environment variable for one scope.
class EnvGuard {
public:
    // A null value unsets the variable, which differs from setting it to an empty string. Only the
    // pointer to the name is stored, so the name must outlive the guard, as a string literal does.
    EnvGuard(const char* name, const char* value) : name_(name) {
        // The old value is copied because the text getenv returns may change or go away once
        // setenv or unsetenv runs.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is unset again rather than left empty.
    ~EnvGuard() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after another guard had changed it.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// --- Host calls ---

TEST(HostBridgeTest, CallsAreRecordedWithTheirArguments) {
    TestEngine eng;
    // One step makes the current frame 1, the number that the recorded call is expected to carry.
    eng.Step();
    HostBridge& host = HostBridge::Current();
    EXPECT_EQ(&host, &eng.Host());
    EXPECT_TRUE(host.CallVoid("Pay", {std::string("gem_pack_3"), 3, 1.5f, true}));
    EXPECT_TRUE(host.CallVoid("ShowContact"));
    EXPECT_EQ(host.CallInt("AllowEngineQuit"), 0);

    const auto& calls = eng.Host().Calls();
    // The int call is recorded along with the two void ones, in call order.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "Pay");
    EXPECT_EQ(calls[0].args, (HostArgs{std::string("gem_pack_3"), 3, 1.5f, true}));
    EXPECT_EQ(calls[0].kind, engine::HostCallKind::Void);
    EXPECT_EQ(calls[0].frame, 1);
    EXPECT_TRUE(calls[1].args.empty());
    EXPECT_EQ(calls[2].kind, engine::HostCallKind::Int);
    EXPECT_EQ(eng.Host().CallCount("Pay"), 1);
    EXPECT_EQ(eng.Host().CallsTo("ShowContact").size(), 1u);
}

TEST(HostBridgeTest, DefaultAnswers) {
    TestEngine eng;
    DesktopHost& host = eng.Host();
    // A language other than the default 0 shows that the answer comes from the setting.
    host.SetAppLanguage(2);
    struct Case {
        const char* method;
        std::optional<int> asInt;
        std::optional<std::string> asText;
    };
    // The same default answer serves both forms: the int 2 reads as the text "2". An unknown
    // method has no answer in either form.
    const std::vector<Case> cases = {
        {"AllowEngineQuit", 0, "0"},
        {"GetAppType", 0, "0"},
        {"GetAppLanguage", 2, "2"},
        {"GetSomethingElse", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(host.CallInt(c.method), c.asInt);
        // LastError describes the latest call only, so it has to be checked before the next call
        // replaces it.
        EXPECT_EQ(host.LastError().empty(), c.asInt.has_value());
        EXPECT_EQ(host.CallString(c.method), c.asText);
        EXPECT_EQ(host.LastError().empty(), c.asText.has_value());
        EXPECT_TRUE(host.CallVoid(c.method));  // void calls succeed whatever the method
        EXPECT_EQ(host.LastError(), "");
    }
    // These hosts are made without an engine and without a language being set, and still answer.
    EXPECT_NE(DesktopHost().CallString("GetAppType"), std::nullopt);  // language default 0 too
    EXPECT_EQ(DesktopHost().CallInt("GetAppLanguage"), 0);
}

TEST(HostBridgeTest, ScriptedAnswersAndFailures) {
    TestEngine eng;
    DesktopHost& host = eng.Host();
    host.SetFailure("Pay", "store unavailable");
    // With {4} the handler returns 40. Without arguments args.at(0) throws, and the host turns the
    // exception into an empty answer and an error that names the method.
    host.SetHandler("GetCoins", [](const HostArgs& args) {
        return HostAnswer::Int(std::get<int>(args.at(0)) * 10);  // a missing argument throws
    });
    host.SetAnswer("GetDeviceName", HostAnswer::Text("desk"));

    EXPECT_FALSE(host.CallVoid("Pay", {std::string("gem_pack_3")}));
    EXPECT_EQ(host.LastError(), "store unavailable");
    EXPECT_EQ(host.CallInt("GetCoins", {4}), 40);
    EXPECT_EQ(host.LastError(), "");
    EXPECT_EQ(host.CallInt("GetCoins"), std::nullopt);  // the handler threw
    EXPECT_NE(host.LastError().find("GetCoins"), std::string::npos) << host.LastError();
    EXPECT_EQ(host.CallString("GetDeviceName"), "desk");
    EXPECT_EQ(host.CallInt("GetDeviceName"), std::nullopt);  // a text answer is no int
    EXPECT_FALSE(host.LastError().empty());
    EXPECT_EQ(host.CallInt("GetAppType"), 0);  // a success clears the error
    EXPECT_EQ(host.LastError(), "");

    // ClearAnswer also lifts the failure set by SetFailure, so Pay succeeds again. Its count is 2:
    // the failed call and this one.
    host.ClearAnswer("Pay");
    EXPECT_TRUE(host.CallVoid("Pay"));
    EXPECT_EQ(host.CallCount("Pay"), 2);  // failed calls are recorded too
    EXPECT_EQ(host.CallCount("GetCoins"), 2);
}

TEST(HostBridgeTest, InstalledHostReplacesTheDesktopOne) {
    TestEngine eng;
    auto custom = std::make_shared<DesktopHost>();
    custom->SetAnswer("GetAppType", HostAnswer::Text("7"));
    HostBridge::Install(*eng, custom);
    EXPECT_EQ(&HostBridge::Current(), custom.get());
    EXPECT_EQ(HostBridge::Current().CallString("GetAppType"), "7");
    // The capture starts just before the null install, so the single warning counted belongs to
    // it. A null host is refused and the custom one stays in place.
    LogCapture capture;
    HostBridge::Install(*eng, nullptr);
    EXPECT_EQ(&HostBridge::Current(), custom.get());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // A float is written in its short form, not as the longer decimal value it really holds, and a
    // bool becomes a word and not a digit.
    EXPECT_EQ(engine::HostArgText(engine::HostArg(0.1f)), "0.1");
    EXPECT_EQ(engine::HostArgText(engine::HostArg(false)), "false");
}

// --- Native messages ---

TEST(NativeMessagesTest, AMessageReachesFrameworkRootInTheNextFrame) {
    TestEngine eng;
    // The inactive object is created first, so a lookup that ignored the active state would pick
    // it and root would receive nothing.
    auto* inactive = engine::GameObject::Create("Framework Root")->AddComponent<HostReceiver>();
    inactive->GetGameObject()->SetActive(false);
    HostReceiver* root = MakeFrameworkRoot();  // the first ACTIVE object of that name
    eng.Step();

    // Post only queues the message; the receiver hears of it during the next Step.
    NativeMessages::Current().Post("Framework Root", "OnPaySuccess", "order-1");
    EXPECT_TRUE(root->got.empty());
    eng.Step();
    ASSERT_EQ(root->got.size(), 1u);
    EXPECT_EQ(root->got[0].method, "OnPaySuccess");
    EXPECT_EQ(root->got[0].text, "order-1");
    EXPECT_EQ(root->got[0].frame, eng.Frame());

    // Posted during a frame: delivered in the one after it, not in the same.
    long long postedIn = 0;
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<HostRunner>();
    runner->onUpdate = [&] {
        // Update runs in each of the four frames below, and this check keeps it to a single post.
        if (postedIn != 0) return;
        postedIn = engine::Time::FrameCount();
        NativeMessages::Current().Post("Framework Root", "OnPaySuccess", "order-2");
    };
    // The extra frames give a repeated delivery time to show up, since exactly two messages are
    // expected in the end.
    for (int i = 0; i < 4; ++i) eng.Step();
    ASSERT_NE(postedIn, 0);
    ASSERT_EQ(root->got.size(), 2u);
    // Messages are handed out at the start of a frame, before Update, so one posted from Update
    // has to wait for the next frame.
    EXPECT_EQ(root->got[1].frame, postedIn + 1);
    EXPECT_TRUE(inactive->got.empty());
}

TEST(NativeMessagesTest, MissingObjectOrReceiverWarnsWithoutTheText) {
    TestEngine eng;
    engine::GameObject::Create("Bare");
    eng.Step();
    // Capturing begins after the first step, so the two warnings counted come from the deliveries
    // alone.
    LogCapture capture;
    NativeMessages& q = NativeMessages::Current();
    q.Post("Framework Root", "OnPaySuccess", "receipt-secret");
    q.Post("Bare", "OnPaySuccess", "receipt-secret");
    EXPECT_EQ(q.PendingCount(), 2u);
    eng.Step();
    // A message that cannot be delivered leaves the queue with its warning and is not tried again.
    EXPECT_EQ(q.PendingCount(), 0u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'OnPaySuccess' for 'Framework Root': no active object"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'OnPaySuccess' for 'Bare': no receiver"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    // The text of a message may be private, such as a receipt, so a warning names only the method
    // and the object.
    for (const auto& e : capture.Entries()) EXPECT_EQ(e.text.find("receipt-secret"), std::string::npos);
}

TEST(NativeMessagesTest, PostsFromOtherThreadsAllArriveInOrderPerThread) {
    TestEngine eng;
    HostReceiver* root = MakeFrameworkRoot();
    eng.Step();
    constexpr int kThreads = 4;
    // kEach must stay below 1000, because each text carries thread and index in one number: 2007
    // is message 7 of thread 2.
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it while the threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                NativeMessages::Current().Post("Framework Root", "OnPaySuccess", std::to_string(t * 1000 + i));
        });
    // Every post is queued before the step, so one frame must deliver all 200.
    for (auto& th : threads) th.join();
    eng.Step();
    ASSERT_EQ(root->got.size(), static_cast<std::size_t>(kThreads * kEach));
    // Starting from -1 lets index 0 pass the first comparison. Order is checked within a thread
    // only, since the threads may interleave freely.
    std::vector<int> lastOf(kThreads, -1);
    for (const auto& g : root->got) {
        const int v = std::stoi(g.text);
        EXPECT_GT(v % 1000, lastOf[v / 1000]);
        lastOf[v / 1000] = v % 1000;
    }
}

TEST(NativeMessagesTest, RewardedAdAutoReply) {
    struct Case {
        const char* name;
        // An empty optional turns the reply off, which is different from false, a reply that
        // reports failure.
        std::optional<bool> reply;
        const char* expectedMethod;
    };
    const std::vector<Case> cases = {
        {"success", true, "OnRewardedVideoAdSuccess"},
        {"failure", false, "OnRewardedVideoAdFail"},
        {"off", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the frame count afresh, so the reply is expected in
        // frame 2: one step before the call and one after it.
        TestEngine eng;
        eng.Host().SetRewardedAdAutoReply(c.reply);
        HostReceiver* root = MakeFrameworkRoot();
        eng.Step();
        EXPECT_TRUE(HostBridge::Current().CallVoid("ShowRewardedVideoAd", {std::string("revive"), 2}));
        eng.Step();
        if (!c.expectedMethod) {
            EXPECT_TRUE(root->got.empty());
            continue;
        }
        ASSERT_EQ(root->got.size(), 1u);
        EXPECT_EQ(root->got[0].method, c.expectedMethod);
        // The reply carries the first argument of the call as its text.
        EXPECT_EQ(root->got[0].text, "revive");
        EXPECT_EQ(root->got[0].frame, 2);
    }
}

// --- Device ---

TEST(DeviceTest, SystemLanguageFromTheEnvironmentOrTheOverride) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* locale;
        const char* language;
    };
    // The locale is cut at "." or "@", and the language is the part before "_": "de_DE@euro" gives
    // "de_DE" and "de". The plain C and POSIX locales give empty strings, as does text that is not
    // shaped like a locale.
    const std::vector<Case> cases = {
        {nullptr, "zh_CN.UTF-8", "zh_CN", "zh"},
        {"ja_JP.eucJP", "zh_CN.UTF-8", "ja_JP", "ja"},  // LC_ALL wins
        {"", "de_DE@euro", "de_DE", "de"},              // an empty LC_ALL is skipped
        {nullptr, "en", "en", "en"},
        {nullptr, "C.UTF-8", "", ""},
        {"POSIX", nullptr, "", ""},
        {nullptr, nullptr, "", ""},
        {nullptr, "../etc", "", ""},
    };
    TestEngine eng;
    engine::Device& device = engine::Device::Current();
    for (const auto& c : cases) {
        // A std::string must not be built from a null pointer, so an unset variable is shown as
        // "-".
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lang ? c.lang : "-"));
        EnvGuard all("LC_ALL", c.lcAll);
        EnvGuard lang("LANG", c.lang);
        // The same device serves every case, so it has to read the environment at each call and
        // not keep the first result.
        EXPECT_EQ(device.SystemLocale(), c.locale);
        EXPECT_EQ(device.SystemLanguage(), c.language);
    }
    // LC_ALL is unset as well, otherwise a value from the machine running the test would win over
    // LANG.
    EnvGuard lang("LANG", "fr_FR.UTF-8");
    EnvGuard all("LC_ALL", nullptr);
    // The override goes through the same cutting and is lowercased: "ZH_tw" gives "zh". Clearing
    // it brings back the environment's "fr".
    device.SetLanguageOverride("ZH_tw");
    EXPECT_EQ(device.SystemLanguage(), "zh");
    device.SetLanguageOverride(std::nullopt);
    EXPECT_EQ(device.SystemLanguage(), "fr");
}

TEST(DeviceTest, OpenUrlTakesOnlyWebLinks) {
    TestEngine eng;
    engine::Device& device = engine::Device::Current();
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case, a host name must follow it, and a space or
    // line break anywhere refuses the link.
    const std::vector<Case> cases = {
        {"https://example.com/help?user=42", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf /", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A capture for each case ties the one warning to the refused link just tried.
        LogCapture capture;
        EXPECT_EQ(device.OpenUrl(c.url), c.opened);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.opened ? 0 : 1);
        if (c.opened) {
            // Query text can hold user data, so opening a link must not write it to the log.
            EXPECT_EQ(capture.Dump().find("user=42"), std::string::npos);
        }
    }
    // Accepted links are kept in order and exactly as given, with the upper-case scheme unchanged.
    const std::vector<std::string> opened = {"https://example.com/help?user=42", "HTTP://example.com"};
    EXPECT_EQ(device.OpenedUrls(), opened);
}

TEST(DeviceTest, QuitEndsTheLoopAndPackageIdComesFromSettings) {
    {
        TestEngine eng;
        engine::Device& device = engine::Device::Of(*eng);
        EXPECT_EQ(device.PackageId(), engine::Device::kDefaultPackageId);
        EXPECT_FALSE(eng->QuitRequested());
        auto* runner = engine::GameObject::Create("Runner")->AddComponent<HostRunner>();
        long long quitFrame = 0;
        // Quit is called in every Update, so a QuitCount of 1 means that no further frame ran
        // after the first request.
        runner->onUpdate = [&] {
            if (quitFrame == 0) quitFrame = engine::Time::FrameCount();
            engine::Device::Current().Quit();
        };
        // The limit of 100 frames ends the test with a failure, not a hang, should Quit stop
        // working.
        EXPECT_EQ(eng->Run(100), 0);
        EXPECT_EQ(device.QuitCount(), 1);  // the loop ended after the quitting frame
        EXPECT_GT(quitFrame, 0);
        EXPECT_EQ(eng->GetTime().frameCount, quitFrame);
    }
    // The first engine is gone by now, and this one takes its package id from the settings text
    // passed in.
    TestEngine configured(R"({"packageId": "com.example.shooter"})");
    EXPECT_EQ(engine::Device::Of(*configured).PackageId(), "com.example.shooter");
}
