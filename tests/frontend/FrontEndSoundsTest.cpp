// What the front end sounds like: taps click, pages open and close, goods and levels are heard;
// and the options page's music and effects volumes, which act as they move and are kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Slider.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Sounds.h"
#include "src/data/PropData.h"
#include "src/data/RewardData.h"
#include "src/data/RoleData.h"
#include "src/frontend/GameUIType.h"
#include "src/rewards/RewardDialog.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using frontend::GameUIType;

// Every test starts with the menu on the main page. Sounds are read back from the audio manager's
// records and volumes from its buses, so nothing has to be audible.
class FrontEndSoundsTest : public menutest::ChromeFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because StartOn needs the driver and the game it prepares.
        ChromeFixture::SetUp();
        StartOn(GameUIType::Main);
    }
    engine::AudioManager& Audio() { return *engine::AudioManager::Instance(); }
    // The clips played as one-shots since the records were last cleared, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        // Other kinds of audio record are left out, so music does not disturb the expected lists.
        for (const auto& r : Audio().RecordsOfKind("PlayOneShot")) out.push_back(r.name);
        return out;
    }
    // Reads the slider's position, not the bus volume, so a test can tell when the two drift
    // apart.
    float Slider(const char* name) {
        return UI(std::string("PanelRoot/PanelOption/Volume/") + name)->GetComponent<engine::ui::Slider>()->Value();
    }
    // A missing setting gives -1, which no volume can be, so it cannot be mistaken for a stored 0.
    float Stored(const char* setting) { return D().GetEngine().GetPrefs().GetFloat(setting, -1.0f); }
};

TEST_F(FrontEndSoundsTest, TapsPagesGoodsAndLevelsAreHeard) {
    std::string seq;
    struct Row {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> played;
    };
    // The first four rows depend on their order: the first opens the options page, the next two
    // use its controls and the fourth goes back to the main menu. Moving one of them breaks the
    // paths the others click.
    const std::vector<Row> rows = {
        {"a button opening a page clicks, then the page opens",
         [&] { ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption"))); },
         {"Ui_Click", "Ui_Open"}},
        {"a toggle clicks", [&] { ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Quality2"), true)); }, {"Ui_Click"}},
        {"a slider does not click", [&] { ASSERT_TRUE(D().SetSlider(PathOf("PanelRoot/PanelOption/Sensitive"), 0.4f)); }, {}},
        {"back clicks and closes the page", [&] { ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnBack"))); },
         {"Ui_Click", "Ui_Close"}},
        {"coins", [&] { D().Facade().AddReward(data::PropData::PropIDCoin, 100, core::ObtainMethodType2::RedeemReward, seq); },
         {"Ui_Coin"}},
        {"diamonds",
         [&] { D().Facade().AddReward(data::PropData::PropIDDiamond, 10, core::ObtainMethodType2::RedeemReward, seq); },
         {"Ui_Diamond"}},
        {"a reward dialog's page",
         [&] {
             auto* dialog = D().Find(PathOf("PanelRoot/RedeemRewardDialog"))->GetComponent<rewards::RewardDialog>();
             data::RewardList list;
             list.emplace_back(std::make_shared<data::RewardData>())->SetReward("62001", 2);
             dialog->SetRewardInfo(list);
             dialog->ShowRewardInfo();
         },
         {"Ui_Reward"}},
        {"a level-up's card",
         [&] {
             archive::PlayerArchive& pa = Archive();
             // Taken before the reward, because the role's level changes during the call and the
             // check below needs the old one.
             const int level = Role().RoleLevel;
             // Grants exactly the experience still missing. With NextExp at 100 and 30 already
             // earned, for example, it would add 70, enough for one level and no more.
             D().Facade().AddReward(data::PropData::PropIDExp, D().Facade().GetRoleDataInternal(level)->NextExp - pa.Exp(),
                                    core::ObtainMethodType2::RedeemReward, seq);
             ASSERT_EQ(Role().RoleLevel, level + 1);
         },
         {"Ui_LevelUp"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared right before the action, so the list holds this row's sounds only. It is
        // compared whole and in order, so an additional sound fails the row too.
        Audio().Clear();
        // An ASSERT inside the lambda leaves only the lambda. The comparison below still runs, and
        // the later rows as well.
        row.act();
        EXPECT_EQ(Played(), row.played);
    }
}

// The rows build on one another: music goes to 0.3, effects to 0.7, and every later row must find
// both unchanged. After each row the buses and the sliders are compared, so a value that reaches
// just one of them fails.
TEST_F(FrontEndSoundsTest, TheVolumesActAtOnceStayUnderTheSwitchAndAreKept) {
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption")));
    ASSERT_TRUE(Shown("PanelRoot/PanelOption/Volume"));
    struct Row {
        const char* what;
        std::function<void()> act;
        float music, effects;  // the buses and the sliders afterwards
    };
    const std::vector<Row> rows = {
        {"as stored at first: full", [] {}, 1.0f, 1.0f},
        // At once: before the page's first frame.
        {"the music slider", [&] { ASSERT_TRUE(D().SetSlider(PathOf("PanelRoot/PanelOption/Volume/Music"), 0.3f)); }, 0.3f, 1.0f},
        {"the effects slider", [&] { ASSERT_TRUE(D().SetSlider(PathOf("PanelRoot/PanelOption/Volume/Effects"), 0.7f)); }, 0.3f,
         0.7f},
        {"the sound switch off and on again",
         [&] {
             // The switch works on the master volume, apart from the two buses. That is why
             // turning it off and on brings back 0.3 and 0.7 and not full volume.
             ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Sound"), false));
             EXPECT_EQ(engine::AudioOutput::MasterVolume(), 0.0f);
             ASSERT_TRUE(D().SetToggle(PathOf("PanelRoot/PanelOption/Sound"), true));
             EXPECT_EQ(engine::AudioOutput::MasterVolume(), 1.0f);
         },
         0.3f, 0.7f},
        {"the page left and opened again",
         [&] {
             ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelOption/BtnBack")));
             ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnOption")));
         },
         0.3f, 0.7f},
        {"a new start of the menu applies the stored volumes",
         [&] {
             // Both buses are set to full behind the options page's back. If the new start did not
             // apply the stored settings, they would still read 1.0 below.
             Audio().SetMusicVolume(1.0f);
             Audio().SetEffectsVolume(1.0f);
             // Starting on the options page makes its sliders available for the comparison.
             StartOn(GameUIType::Option);
         },
         0.3f, 0.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_FLOAT_EQ(Audio().MusicVolume(), row.music);
        EXPECT_FLOAT_EQ(Audio().EffectsVolume(), row.effects);
        EXPECT_FLOAT_EQ(Slider("Music"), row.music);
        EXPECT_FLOAT_EQ(Slider("Effects"), row.effects);
    }
    // Checks the stored settings themselves; the rows above see them only through the buses and
    // sliders.
    EXPECT_FLOAT_EQ(Stored(core::sounds::kMusicVolumeSetting), 0.3f);
    EXPECT_FLOAT_EQ(Stored(core::sounds::kEffectsVolumeSetting), 0.7f);
}

}  // namespace
