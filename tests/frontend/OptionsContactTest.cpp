// The options page (settings, reset, quality, the hidden codes, the account read-out) and the
// contact page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/core/LangData.h"
#include "src/frontend/PanelOption.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "tests/frontend/ChromeFixture.h"
#include "tests/support/GameFixture.h"

namespace {

using frontend::GameUIType;

constexpr const char* kPaySwitched = "Dovric - Ignore - CallSaveSwitchPayType";

class OptionsContactTest : public menutest::ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        StartOn(GameUIType::Main);
        option_ = controller_->panelOption.Get();
        ASSERT_NE(option_, nullptr);
    }
    void OpenOptions() {
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption")));
        ASSERT_TRUE(Shown("PanelRoot/PanelOption"));
    }
    bool On(const char* toggle) { return UI(std::string("PanelRoot/PanelOption/") + toggle)->GetComponent<engine::ui::Toggle>()->value; }

    frontend::PanelOption* option_ = nullptr;
};

TEST_F(OptionsContactTest, TheHiddenCodesAsATable) {
    ASSERT_EQ(frontend::PanelOption::ExtPayKey(), "AABBAA");
    ASSERT_EQ(frontend::PanelOption::RewardVideoKey(), "BBABBA");
    struct Case {
        const char* name;
        const char* letters;
        int paySwitches;
        bool forcedVideo;
        const char* left;
    };
    const Case cases[] = {
        {"the payment code", "AABBAA", 1, false, ""},
        {"the video code", "BBABBA", 0, true, ""},
        {"a wrong letter clears, the next starts anew", "AABAAABBAA", 1, false, ""},
        {"the back button's Z clears", "AABZBAA", 0, false, "A"},
        {"again after a full match", "AABBAAAABBAA", 2, false, ""},
        {"a partial match is kept", "BBAB", 0, false, "BBAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        option_->HiddenInput.clear();
        core::LangData::IsForceVideo = false;
        D().GetLog().Clear();
        for (const char* l = c.letters; *l; ++l) option_->TryHiddenSequence(std::string(1, *l));
        EXPECT_EQ(Count(kPaySwitched), c.paySwitches);
        EXPECT_EQ(core::LangData::IsForceVideo, c.forcedVideo);
        EXPECT_EQ(option_->HiddenInput, c.left);
        // The log shows the count of letters, never the letters.
        EXPECT_GE(Count("匹配=1"), 1);
        for (const auto& e : D().GetLog().Entries()) EXPECT_EQ(e.text.find("匹配=A"), std::string::npos);
    }
}

TEST_F(OptionsContactTest, TheLetterButtonsFeedTheCodeAndBackClearsIt) {
    OpenOptions();
    for (const char* b : {"BtnA", "BtnA", "BtnB"}) ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelOption/") + b)));
    EXPECT_EQ(option_->HiddenInput, "AAB");
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnBack")));
    EXPECT_EQ(option_->HiddenInput, "");
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    EXPECT_EQ(HostCalls("ShowBannerAd"), 1);
    EXPECT_EQ(HostCalls("HideBannerAd"), 1);
}

TEST_F(OptionsContactTest, ResetKeepsTheQualityAndTheTogglesFollowTheSettings) {
    Role().GraphQuality = 2;
    Role().SoundOn = false;
    Role().OpSensitive = 0.9f;
    OpenOptions();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnReset")));
    EXPECT_TRUE(Role().SoundOn);
    EXPECT_FLOAT_EQ(Role().OpSensitive, 0.5f);
    EXPECT_EQ(Role().GraphQuality, 2);
    EXPECT_TRUE(On("Sound"));
    EXPECT_FLOAT_EQ(option_->sensitiveSlider->Value(), 0.5f);
    EXPECT_EQ(Text("PanelRoot/PanelOption/Version"), std::to_string(core::GameHelper::VersionCode) + "-");

    struct Case {
        int quality;
        const char* on;
    };
    const Case cases[] = {{0, "Quality1"}, {1, "Quality2"}, {2, "Quality3"}, {5, "Quality1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        Role().GraphQuality = c.quality;
        controller_->ShowUiByType(GameUIType::Option);
        EXPECT_TRUE(On(c.on));
        EXPECT_EQ(Role().GraphQuality, c.quality);  // showing a setting does not change it
    }
}

TEST_F(OptionsContactTest, SettingsSurviveARestart) {
    OpenOptions();
    int changes = 0;
    D().Facade().OnSettingsChanged.Add([&] { ++changes; });
    ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Sound"), false));
    ASSERT_TRUE(D().SetSlider(PathOf("PanelRoot/PanelOption/Sensitive"), 0.25f));
    ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Quality2"), true));
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(Role().SoundOn);
    EXPECT_FLOAT_EQ(Role().OpSensitive, 0.25f);
    EXPECT_EQ(Role().GraphQuality, 1);
    D().Facade().SaveArchiveToLocal();

    testsupport::ResetGameStatics();
    StartGame();
    option_ = controller_->panelOption.Get();
    EXPECT_FALSE(Role().SoundOn);
    EXPECT_FLOAT_EQ(Role().OpSensitive, 0.25f);
    EXPECT_EQ(Role().GraphQuality, 1);
    // The page is filled from the loaded settings before it is first shown.
    EXPECT_FALSE(On("Sound"));
    EXPECT_TRUE(On("Quality2"));
    EXPECT_FLOAT_EQ(option_->sensitiveSlider->Value(), 0.25f);
}

TEST_F(OptionsContactTest, TheAccountReadOutCannotBeEdited) {
    platform::AnalyseUtil* analyse = platform::AnalyseUtil::Instance();
    ASSERT_NE(analyse, nullptr);
    analyse->SetArgs("device-7");
    analyse->OnAnalyseChanged.Raise();
    EXPECT_EQ(Text("PanelRoot/PanelOption/Account"), "device-7");
    OpenOptions();
    ASSERT_TRUE(D().TypeText(PathOf("PanelRoot/PanelOption/AccountInput"), "x"));
    EXPECT_EQ(option_->accountInput->text, "device-7");
}

TEST_F(OptionsContactTest, TheContactPageShowsThePhoneOrTheChatGroup) {
    auto cloud = std::make_shared<platform::CloudTriggerData>();
    platform::CloudParamUtil::GetInstance().CloudTriggerDataList().push_back(cloud);
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        cloud->QQunEnable = group;
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnContact")));
        EXPECT_TRUE(Shown("PanelRoot/PanelContact/Contact"));
        EXPECT_FALSE(Shown("PanelRoot/PanelContact/EgameAbout"));
        EXPECT_EQ(Shown("PanelRoot/PanelContact/QQQunInfo"), group == 1);
        EXPECT_EQ(Shown("PanelRoot/PanelContact/PhoneInfo"), group != 1);
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelContact/BtnBack")));
        EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    }
}

}  // namespace
