// The framework's sample forms and behaviours: each drives its service as a user of the
// framework would (settings of each kind, a pooled event, advert calls, forms and languages).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DesktopHost.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/SettingComponent.h"
#include "src/samples/Demo_Ad.h"
#include "src/samples/Demo_MenuForm.h"
#include "src/samples/Demo_SelectForm.h"
#include "src/samples/Demo_Setting.h"
#include "src/samples/Demo_SettingForm.h"
#include "src/samples/EventArgsTest.h"
#include "src/samples/EventTestMain.h"
#include "src/samples/SettingTestObj.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;

// Runs the framework's sample behaviours in a live engine and checks what they log and which calls
// reach the host. SetUp installs a DesktopHost as the bridge and builds a component centre with
// the event and setting services, which tests also reach through core::GameEntry. A test then
// creates a sample object, steps a frame so its start code runs, and feeds key taps or clicks
// buttons. Log and host calls pile up within a test, so they are cleared where a check must see
// only the latest action.
class SamplesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        host_ = std::make_shared<engine::DesktopHost>();
        engine::HostBridge::Install(Eng(), host_);
        // A component centre with the two services the samples use.
        engine::GameObject* root = engine::GameObject::Create("Framework Root");
        engine::GameObject::Create("Event", root)->AddComponent<core::EventComponent>();
        engine::GameObject::Create("Setting", root)->AddComponent<core::SettingComponent>();
        // Goes on last, when both services already hang under the root; the Step after it gives
        // the new components a frame before a test uses them.
        root->AddComponent<core::GameEntry>();
        Step();
    }

    // The same host the bridge was given, so a test can script its answers and read back the calls
    // a sample made.
    std::shared_ptr<engine::DesktopHost> host_;
};

TEST_F(SamplesTest, SettingSampleLogsEachKind) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<samples::Demo_Setting>();
    Step();  // Start makes the default object
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* line;
    };
    // The order matters, because all cases share one demo object and one setting store. "get int"
    // finds 100 only because "set int" ran before it, and the two removals near the end turn later
    // reads into the defaults 0 and False.
    const std::vector<Case> cases = {
        {"object before set", [&] { demo->GetObject(); }, "获取到的 Object 为：Name is :Demo,Age is:18"},
        {"set int", [&] { demo->SetInt(); }, "设置 Int 为：100"},
        {"get int", [&] { demo->GetInt(); }, "获取到的 Int 为：100"},
        {"set bool", [&] { demo->SetBool(); }, "设置 Bool 为：True"},
        {"get bool", [&] { demo->GetBool(); }, "获取到的 Bool 为：True"},
        {"set float", [&] { demo->SetFloat(); }, "设置 Float 为：3.14"},
        {"get float", [&] { demo->GetFloat(); }, "获取到的 Float 为：3.14"},
        {"set string", [&] { demo->SetString(); }, "设置 String 为：Hello 设置"},
        {"get string", [&] { demo->GetString(); }, "获取到的 String 为：Hello 设置"},
        {"set object", [&] { demo->SetObject(); }, "设置 Object 为：Name is :Demo,Age is:18"},
        {"remove one", [&] { demo->RemoveSetting(); }, "删除 key为Test Int的 值"},
        {"int after removal", [&] { demo->GetInt(); }, "获取到的 Int 为：0"},
        {"remove all", [&] { demo->RemoveAllSettings(); }, "删除所有配置."},
        {"bool after clearing", [&] { demo->GetBool(); }, "获取到的 Bool 为：False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves only this case's output in the log, so a line from an earlier case cannot satisfy
        // the check and a failure dump stays short.
        log_.Clear();
        c.run();
        EXPECT_TRUE(log_.Contains(LogLevel::Info, c.line)) << log_.Dump();
    }
    // The keys drive the same operations.
    log_.Clear();
    engine::Input::FeedKeyTap(engine::KeyCode::Alpha6);
    Step();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "设置 Int 为：100"));
    // The last cases emptied the store, so the 100 read here can only come from the key press.
    EXPECT_EQ(core::GameEntry::Setting()->GetInt("Test Int"), 100);
    EXPECT_EQ(samples::SettingTestObj("A", 2).ToString(), "Name is :A,Age is:2");
}

TEST_F(SamplesTest, EventSampleFiresAndHearsItsEvent) {
    engine::GameObject::Create("Events")->AddComponent<samples::EventTestMain>();
    Step();  // Start subscribes
    engine::Input::FeedKeyTap(engine::KeyCode::Space);
    Step();  // fired, queued
    Step();  // dispatched by the event component
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "EventTest"));

    // Another argument class under the same id is not the sample's.
    struct Stranger : core::GlobalEventArgs {
        // Shares the sample's event id, so it reaches the sample's handler, which has to notice
        // the foreign type itself and log that instead of reading the arguments as its own.
        int Id() const override { return samples::EventArgsTest::EventId(); }
        void Clear() override {}
    };
    // FireNow delivers within the call, so the check can follow without a Step, unlike the queued
    // event fired by the Space key.
    core::GameEntry::Event()->FireNow(nullptr, std::make_shared<Stranger>());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Args is null"));
}

TEST_F(SamplesTest, AdvertSampleCallsTheHost) {
    engine::GameObject::Create("Ads")->AddComponent<samples::Demo_Ad>();
    Step();
    // Returns what one key press makes the host do. Old calls are dropped first, one frame handles
    // the tap, and each call is flattened to its method name followed by its arguments, so Pay
    // with 10 and 6001 reads "Pay 10 6001".
    auto press = [&](engine::KeyCode key) {
        host_->ClearCalls();
        engine::Input::FeedKeyTap(key);
        Step();
        std::vector<std::string> calls;
        for (const engine::HostCall& call : host_->Calls()) {
            std::string text = call.method;
            for (const engine::HostArg& arg : call.args) text += " " + engine::HostArgText(arg);
            calls.push_back(text);
        }
        return calls;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(press(engine::KeyCode::P), (V{"Pay 10 6001"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "支付"));
    EXPECT_EQ(press(engine::KeyCode::R), (V{"ShowRewardedVideoAd", "ShowRewardedVideoAd 20"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "播放解锁第20关视频"));
    // With no answer scripted for IsFreeApp the sample takes the full-screen branch; the answer 1
    // set below turns the same key to the interstitial and banner calls. Comparing whole vectors
    // also fixes the order of the calls.
    EXPECT_EQ(press(engine::KeyCode::O), (V{"IsFreeApp", "ShowFullScreenAd", "ShowFullScreenAd 6004"}));
    host_->SetAnswer("IsFreeApp", engine::HostAnswer::Int(1));
    EXPECT_EQ(press(engine::KeyCode::O), (V{"IsFreeApp", "ShowInterstitialAd", "ShowInterstitialAd 6004", "ShowBannerAd",
                                           "ShowBannerAd 6004"}));
    EXPECT_EQ(press(engine::KeyCode::Q), (V{"Quit 0"}));
}

TEST_F(SamplesTest, FormsSwitchAndTheLanguageHintFollowsTheChoice) {
    // These buttons get no parent, so hiding a form's object does not switch off its buttons.
    auto button = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::ui::Button>(); };
    engine::GameObject* menuObject = engine::GameObject::Create("Menu");
    engine::GameObject* selectObject = engine::GameObject::Create("Select");
    engine::GameObject* settingObject = engine::GameObject::Create("Settings");
    // Inactive before its form is added, so that form does not start with the others. It starts
    // only after the menu has activated the object, which is why another Step comes before the
    // back button is clicked.
    selectObject->SetActive(false);
    auto* menu = menuObject->AddComponent<samples::Demo_MenuForm>();
    menu->startButton = button("Start");
    menu->quitButton = button("Quit");
    menu->selectForm = selectObject;
    auto* select = selectObject->AddComponent<samples::Demo_SelectForm>();
    select->backButton = button("Back");
    select->menuForm = menuObject;

    auto* form = settingObject->AddComponent<samples::Demo_SettingForm>();
    auto* english = engine::GameObject::Create("English", settingObject)->AddComponent<engine::ui::Toggle>();
    engine::GameObject* hintObject = engine::GameObject::Create("Hint", settingObject);
    form->englishToggle = english;
    form->hint = hintObject->AddComponent<engine::ui::Widget>();
    form->submitButton = button("Submit");
    // The forms bind their buttons when they start, so every field above must be assigned before
    // this frame.
    Step();

    menu->startButton->Click();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "开始游戏"));
    EXPECT_FALSE(menuObject->ActiveSelf());
    EXPECT_TRUE(selectObject->ActiveSelf());
    Step();  // the select form starts and binds its buttons
    select->backButton->Click();
    EXPECT_TRUE(menuObject->ActiveSelf());
    EXPECT_FALSE(selectObject->ActiveSelf());
    host_->ClearCalls();
    menu->quitButton->Click();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "退出游戏"));
    EXPECT_EQ(host_->CallCount("Quit"), 1);

    // No language is set here: the choice matches until English is picked.
    Step();
    EXPECT_FALSE(hintObject->ActiveSelf());
    english->Set(true);
    // The selection is read straight from the toggle state, while the hint below changes only with
    // the next frame.
    EXPECT_EQ(form->GetSelectedLanguage(), core::Language::English);
    Step();
    EXPECT_TRUE(hintObject->ActiveSelf());
    // Only the range is checked, so the test does not depend on the exact alpha at this frame.
    const float alpha = form->hint->Alpha();
    EXPECT_GE(alpha, 0.0f);
    EXPECT_LE(alpha, 1.0f);
    form->submitButton->Click();
    EXPECT_FALSE(settingObject->ActiveSelf());
}

}  // namespace
