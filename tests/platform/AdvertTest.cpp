// Adverts of the running game: rewarded videos turned into events (simulated and from the
// host), native messages, the application type, quitting, and failing host calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/DesktopHost.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NativeMessages.h"
#include "engine/Time.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"
#include "src/platform/AdComponent.h"
#include "src/platform/HideBanner.h"
#include "src/platform/VideoIcon.h"
#include "src/platform/RewardedVideoAdEventArgs.h"
#include "tests/support/GameDriver.h"

namespace {

using engine::LogLevel;
using platform::RewardedVideoAdEventArgs;

// Boots the game and records rewarded-video events as short texts in events_, such as "AddHotCoin
// ok", so that a test can compare both their content and their number. The fixture frees neither
// ad_ nor owner_.
class AdvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // ad_ without a check of their own.
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        ad_ = core::GameEntry::Ad();
        ASSERT_NE(ad_, nullptr);
        owner_ = engine::GameObject::Create("Listener");
        core::GameEntry::Event()->Subscribe(RewardedVideoAdEventArgs::EventId(), *owner_,
                                            [this](engine::Object*, const core::GlobalEventArgs& e) {
                                                // The subscription is by this event's id, which is
                                                // what makes the downcast valid.
                                                const auto& video = static_cast<const RewardedVideoAdEventArgs&>(e);
                                                events_.push_back(video.Args + (video.IsSuccess ? " ok" : " failed"));
                                            });
    }

    testsupport::GameDriver d_;
    platform::AdComponent* ad_ = nullptr;
    engine::GameObject* owner_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(AdvertTest, RewardedVideosBecomeEvents) {
    // Simulated: the event is fired at the end of the frame, delivered at the next dispatch;
    // the host's own answer follows as a second one.
    ad_->SimulatedRewards = true;
    EXPECT_TRUE(ad_->ShowRewardedVideoAd({std::string("AddHotCoin")}));
    EXPECT_TRUE(events_.empty());
    d_.Step();
    EXPECT_TRUE(events_.empty());
    d_.Step();
    EXPECT_EQ(events_, std::vector<std::string>{"AddHotCoin ok"});
    d_.Step(3);
    // No automatic answer has been set on the host so far, so the simulated event stays the only
    // one; with it switched on below, one call gives two events.
    EXPECT_EQ(events_.size(), 1u);
    events_.clear();
    d_.GetHost().SetRewardedAdAutoReply(true);
    EXPECT_TRUE(ad_->ShowRewardedVideoAd({std::string("AddHotCoin")}));
    d_.Step(3);
    EXPECT_EQ(events_, (std::vector<std::string>{"AddHotCoin ok", "AddHotCoin ok"}));

    // Other adverts behave as without the simulation.
    d_.GetHost().SetRewardedAdAutoReply(std::nullopt);
    events_.clear();
    EXPECT_TRUE(ad_->ShowBannerAd());
    EXPECT_TRUE(ad_->ShowFullScreenAd());
    d_.Step(3);
    EXPECT_TRUE(events_.empty());

    // The host's failure, and an answer without argument, which only warns.
    engine::NativeMessages::Current().Post("Framework Root", "OnRewardedVideoAdFail", "AddHotCoin");
    // The empty argument must add no event: events_ then holds the failure alone, and what remains
    // of this message is the warning.
    engine::NativeMessages::Current().Post("Framework Root", "OnRewardedVideoAdSuccess", "");
    d_.Step(3);
    EXPECT_EQ(events_, std::vector<std::string>{"AddHotCoin failed"});
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning, "发放奖励【null or empty】失败."));
}

// The first answer is kept: past the limit the component returns what it got earlier, even though
// the host would now say something else.
TEST_F(AdvertTest, TheApplicationTypeIsAskedDuringTheFirstThirtySeconds) {
    d_.GetHost().SetAnswer("GetAppType", engine::HostAnswer::Text("-1"));
    EXPECT_EQ(ad_->GetAppType(), -1);
    EXPECT_TRUE(ad_->IsSea());
    EXPECT_FALSE(ad_->IsFreeApp());

    // The step lets the engine's time take up the new clock value; the assertion after it makes
    // sure the test really is past the limit.
    d_.GetClock().SetRealTime(31);
    d_.Step();
    ASSERT_GE(engine::Time::RealtimeSinceStartup(), 30.0);
    d_.GetHost().SetAnswer("GetAppType", engine::HostAnswer::Text("0"));
    // Read before the calls, since an unchanged count is the proof that they were answered without
    // the host.
    const int asked = d_.GetHost().CallCount("GetAppType");
    EXPECT_EQ(ad_->GetAppType(), -1);
    EXPECT_TRUE(ad_->IsOverseas());
    EXPECT_EQ(d_.GetHost().CallCount("GetAppType"), asked);
}

TEST_F(AdvertTest, QuitAndFailingHostCalls) {
    // The host keeps the quit: the language goes with it.
    d_.GetHost().SetAnswer("AllowEngineQuit", engine::HostAnswer::Int(1));
    const int language = static_cast<int>(core::GameEntry::Localization()->GetLanguage());
    EXPECT_TRUE(ad_->Quit());
    const auto quits = d_.GetHost().CallsTo("Quit");
    ASSERT_EQ(quits.size(), 1u);
    ASSERT_EQ(quits[0].args.size(), 1u);
    EXPECT_EQ(engine::HostArgText(quits[0].args[0]), std::to_string(language));
    EXPECT_EQ(engine::Device::Current().QuitCount(), 0);
    // The engine may quit: it does, and the host is not asked.
    d_.GetHost().SetAnswer("AllowEngineQuit", engine::HostAnswer::Int(0));
    // CallCount adds up over the test, so 1 after this second Quit means that the host got only
    // the first.
    EXPECT_TRUE(ad_->Quit());
    EXPECT_EQ(engine::Device::Current().QuitCount(), 1);
    EXPECT_EQ(d_.GetHost().CallCount("Quit"), 1);

    // A failing host call must come back as false, with a warning that names the method and the
    // host's message. Arguments are joined with a bar, as in top|2|true, and an empty list is
    // written as a word of its own.
    d_.GetHost().SetFailure("ShowBannerAd", "no banner today");
    d_.GetHost().SetFailure("ShowContact", "no contact page");
    EXPECT_FALSE(ad_->ShowBannerAd({std::string("top"), 2, true}));
    EXPECT_FALSE(ad_->ContactCustomerService());
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning,
                                     "调用Android层参数为【top|2|true】的方法【ShowBannerAd】时发生错误：no banner today"));
    EXPECT_TRUE(d_.GetLog().Contains(LogLevel::Warning,
                                     "调用Android层参数为【空】的方法【ShowContact】时发生错误：no contact page"));
}

}  // namespace

namespace {

TEST_F(AdvertTest, VideoIconsAndTheBannerHider) {
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // Set before the component is added, because the icon's state is read right after that,
        // with no frame between.
        ad_->RewardIconEnable = enabled;
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->AddComponent<platform::VideoIcon>();
        EXPECT_EQ(icon->ActiveSelf(), enabled);
    }
    const int hidden = d_.GetHost().CallCount("HideBannerAd");
    engine::GameObject::Create("Scene object")->AddComponent<platform::HideBanner>();
    d_.Step();
    EXPECT_EQ(d_.GetHost().CallCount("HideBannerAd"), hidden + 1);
}

}  // namespace
