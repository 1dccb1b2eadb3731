// The options page (settings, reset, quality, the hidden codes, the account read-out) and the
// contact page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/core/GameEntry.h"
#include "src/core/LangData.h"
#include "src/core/LocalizationComponent.h"
#include "src/frontend/PanelOption.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "tests/frontend/ChromeFixture.h"
#include "tests/support/GameFixture.h"

namespace {

using frontend::GameUIType;

// Counted as a whole log line; one such line stands for one switch made by the payment code.
constexpr const char* kPaySwitched = "Dovric - Ignore - CallSaveSwitchPayType";

class OptionsContactTest : public menutest::ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        StartOn(GameUIType::Main);
        option_ = controller_->panelOption.Get();
        ASSERT_NE(option_, nullptr);
    }
    // The assertions end this helper only. The calling test goes on after a failure here, with the
    // failure recorded.
    void OpenOptions() {
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption")));
        ASSERT_TRUE(Shown("PanelRoot/PanelOption"));
    }
    bool On(const char* toggle) { return UI(std::string("PanelRoot/PanelOption/") + toggle)->GetComponent<engine::ui::Toggle>()->value; }

    // Points into the current scene, so it must be fetched again after a new StartGame.
    frontend::PanelOption* option_ = nullptr;
};

TEST_F(OptionsContactTest, TheHiddenCodesAsATable) {
    // The letter strings in the table are built around these two codes. If a code changes, the
    // test stops here instead of failing row by row.
    ASSERT_EQ(frontend::PanelOption::ExtPayKey(), "AABBAA");
    ASSERT_EQ(frontend::PanelOption::RewardVideoKey(), "BBABBA");
    struct Case {
        const char* name;
        const char* letters;
        int paySwitches;
        bool forcedVideo;
        const char* left;
    };
    // A letter is kept while the input is still the beginning of one of the codes; otherwise the
    // input is cleared and that letter is dropped too. In "AABAAABBAA" the fourth letter makes
    // "AABA", which clears, and the remaining "AABBAA" matches. In "AABZBAA" the Z clears, B is
    // kept as the start of the video code, "BA" clears again and the last A remains.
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
        // The input, the static flag and the log all outlive a row, so each is reset before the
        // letters are fed in.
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
    // Leaving the page must drop the half-entered code, so that it cannot be completed on a later
    // visit.
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnBack")));
    EXPECT_EQ(option_->HiddenInput, "");
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    // One call each for the whole round trip of opening the page and going back.
    EXPECT_EQ(HostCalls("ShowBannerAd"), 1);
    EXPECT_EQ(HostCalls("HideBannerAd"), 1);
}

TEST_F(OptionsContactTest, ResetKeepsTheQualityAndTheTogglesFollowTheSettings) {
    // Values that differ from what the reset gives for sound and sensitivity. The quality is set
    // as well, to show that the reset leaves it alone.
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
    // Stored qualities count from 0 and the toggles from 1, so quality 1 lights "Quality2". A
    // value outside the range, such as 5, lights "Quality1" while the stored 5 stays.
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
    // One notice per edit is expected. Choosing Quality2 also replaces the earlier quality, yet it
    // must raise the event only once, which gives 3 in total.
    D().Facade().OnSettingsChanged.Add([&] { ++changes; });
    ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Sound"), false));
    ASSERT_TRUE(D().SetSlider(PathOf("PanelRoot/PanelOption/Sensitive"), 0.25f));
    ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Quality2"), true));
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(Role().SoundOn);
    EXPECT_FLOAT_EQ(Role().OpSensitive, 0.25f);
    EXPECT_EQ(Role().GraphQuality, 1);
    // The settings must be written to disk before the statics are reset, since the restart below
    // reads them from there.
    D().Facade().SaveArchiveToLocal();

    // Clears the state held in memory but keeps the driver and with it the data folder. NewDriver
    // would start with a new folder and find no saved settings.
    testsupport::ResetGameStatics();
    StartGame();
    // StartGame has replaced controller_, and the old option_ belongs to the page from before the
    // restart.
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
    // The read-out is filled by this event, even while the options page is closed.
    analyse->OnAnalyseChanged.Raise();
    EXPECT_EQ(Text("PanelRoot/PanelOption/Account"), "device-7");
    OpenOptions();
    // Typing is accepted as an action, but the field must keep its text.
    ASSERT_TRUE(D().TypeText(PathOf("PanelRoot/PanelOption/AccountInput"), "x"));
    EXPECT_EQ(option_->accountInput->text, "device-7");
}

TEST_F(OptionsContactTest, TheContactPageShowsThePhoneOrTheChatGroup) {
    auto cloud = std::make_shared<platform::CloudTriggerData>();
    // The list shares this object, so changing QQunEnable in the loop is seen the next time the
    // page opens.
    platform::CloudParamUtil::GetInstance().CloudTriggerDataList().push_back(cloud);
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        cloud->QQunEnable = group;
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnContact")));
        EXPECT_TRUE(Shown("PanelRoot/PanelContact/Contact"));
        EXPECT_FALSE(Shown("PanelRoot/PanelContact/EgameAbout"));
        // The two blocks exclude each other: a value of 1 shows the chat group and hides the
        // phone, and 0 does the reverse.
        EXPECT_EQ(Shown("PanelRoot/PanelContact/QQQunInfo"), group == 1);
        EXPECT_EQ(Shown("PanelRoot/PanelContact/PhoneInfo"), group != 1);
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelContact/BtnBack")));
        EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    }
}

}  // namespace

// Any character of the CJK blocks.
bool HasCjk(const std::string& text) {
    // The bound asks for a full three-byte sequence, so short or empty text gives false. Stepping
    // byte by byte is fine, because continuation bytes lie in 0x80 to 0xBF and cannot pass for a
    // lead byte. "返" starts with 0xE8 and gives true; "Back" gives false.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        // Plain char may be signed, and 0xE8 would then be negative and miss the range.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000..U+9FFF in UTF-8
    }
    return false;
}

TEST_F(OptionsContactTest, TheLanguageButtonSwitchesTheVisibleCaptions) {
    core::LocalizationComponent* localization = core::GameEntry::Localization();
    ASSERT_NE(localization, nullptr);
    struct Words {
        core::Language language;
        const char* back;
        const char* options;
        const char* language_caption;
    };
    const Words english{core::Language::English, "Back", "Options", "Language: English"};
    const Words chinese{core::Language::ChineseSimplified, "返回", "设置", "语言：简体中文"};
    // The language at the start is not assumed; the steps are arranged around whichever one is
    // active.
    const bool startsInEnglish = localization->GetLanguage() == core::Language::English;
    // Two switches: to the other language and back.
    const Words steps[] = {startsInEnglish ? english : chinese, startsInEnglish ? chinese : english,
                           startsInEnglish ? english : chinese};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Words& now = steps[i];
        SCOPED_TRACE(now.back);
        Step(2);  // captions fill when their page starts
        EXPECT_EQ(localization->GetLanguage(), now.language);
        EXPECT_EQ(Text("PanelRoot/PanelMain/BtnOption/Caption"), now.options);
        OpenOptions();
        Step(2);
        EXPECT_EQ(Text("PanelRoot/PanelOption/BtnBack/Caption"), now.back);
        EXPECT_EQ(Text("PanelRoot/PanelOption/BtnLanguage/Caption"), now.language_caption);
        // The device metrics are for testers only.
        EXPECT_FALSE(Shown("PanelRoot/PanelOption/Info"));
        // Three states need only two switches, so the last round ends after its checks.
        if (i + 1 == std::size(steps)) break;
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnLanguage")));
        // Switching leads back to the main menu, where the next round starts, and takes a few
        // frames.
        Step(4);
        ASSERT_TRUE(Shown("PanelRoot/PanelMain"));
    }
}

TEST_F(OptionsContactTest, InEnglishTheContactLabelsAndTheQuitQuestionHoldNoChinese) {
    core::LocalizationComponent* localization = core::GameEntry::Localization();
    ASSERT_NE(localization, nullptr);
    for (core::Language language : {core::Language::English, core::Language::ChineseSimplified}) {
        SCOPED_TRACE(static_cast<int>(language));
        // The button toggles between the two languages, so it is clicked only when the wanted one
        // is not active yet.
        if (localization->GetLanguage() != language) {
            OpenOptions();
            ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnLanguage")));
            Step(4);
        }
        ASSERT_EQ(localization->GetLanguage(), language);
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnContact")));
        Step(2);
        const std::string mail = Text("PanelRoot/PanelContact/Contact/Text");
        EXPECT_NE(mail.find("support@example.invalid"), std::string::npos) << mail;
        // Checked in both directions: the English text must hold no Chinese, and the Chinese text
        // must hold some, which shows that the label really changed.
        EXPECT_EQ(HasCjk(mail), language == core::Language::ChineseSimplified) << mail;
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelContact/BtnBack")));
        // Going back from the main menu asks whether to quit. That dialog lies outside the menu
        // root, so its full path goes straight to the driver, without PathOf.
        ASSERT_TRUE(D().Back());
        Step(2);
        ASSERT_TRUE(D().IsShown("UI Root/ExitDialog"));
        const std::string quit = D().LabelText("UI Root/ExitDialog/Title");
        EXPECT_FALSE(quit.empty());
        EXPECT_EQ(HasCjk(quit), language == core::Language::ChineseSimplified) << quit;
        // Closes the question and stays in the game, so the next language starts from the main
        // menu.
        ASSERT_TRUE(D().Click("UI Root/ExitDialog/BtnContinue"));
    }
}
