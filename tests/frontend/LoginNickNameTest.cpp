// The login page and the nickname dialog: its naming rules, random names, region flags and
// the stored result.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/Transform.h"
#include "src/archive/LevelDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/NickNameDialog.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;
using frontend::NickNameDialog;
using frontend::RegionItem;

constexpr const char* kDialog = "DialogRoot/UI_Prefab_Panel_InputName";

class LoginNickNameTest : public menutest::ChromeFixture {
protected:
    // The main menu of a player who unlocked the nickname level without a name.
    NickNameDialog* OpenDialog() {
        StartOn(GameUIType::Main);
        // Two conditions must hold before the menu asks for a name: this level is unlocked and the
        // role has no nickname. Setting just one would leave the dialog closed.
        Archive().GetLevelDataArchive(GameHelper::NickNameLevelId, core::OnMiss::Log)->UnLock = true;
        Role().NickName.clear();
        // StartOn has already brought up the main menu once, before the two lines above changed
        // the role, so the page is shown again to judge the new state.
        controller_->ShowUiByType(GameUIType::Main);
        Step();
        engine::GameObject* dialog = UI(kDialog);
        // Fatal assertions need a void function, so a missing dialog comes back as null and the
        // tests assert on the pointer before using it.
        return dialog ? dialog->GetComponent<NickNameDialog>() : nullptr;
    }
    static std::vector<RegionItem*> Flags(NickNameDialog& dialog) {
        std::vector<RegionItem*> items;
        // The result keeps the grid's child order, which the tests rely on when they index it.
        // Children without a RegionItem and inactive ones are skipped, so a hidden template in the
        // grid would not be counted as a flag.
        for (engine::Transform* t : dialog.regionGrid->GetChildList())
            if (auto* item = t->GetGameObject()->GetComponent<RegionItem>(); item && t->GetGameObject()->ActiveSelf())
                items.push_back(item);
        return items;
    }
};

TEST_F(LoginNickNameTest, TheLoginButtonOpensTheMainMenuAndTheLinksGoToTheHost) {
    StartOn(GameUIType::Login);
    struct Case {
        const char* button;
        const char* method;
    };
    const Case cases[] = {{"BtnPrivacy", "PrivacyPolicy"},
                          {"BtnMoreWonderful", "MoreWonderful"},
                          {"BtnContact", "ContactCustomerService"}};
    // The links are tried before BtnLogin, because logging in hides PanelLogin and its buttons
    // with it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelLogin/") + c.button)));
        EXPECT_EQ(HostCalls(c.method), 1);
    }
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLogin/BtnLogin")));
    EXPECT_EQ(GameHelper::gameUIType, GameUIType::Main);
    EXPECT_EQ(HostCalls("HideBannerAd"), 1);
    EXPECT_EQ(HostCalls("ShowNativeIconAd"), 1);
    EXPECT_EQ(Count("analytics: tutorial 新手点击屏幕开始游戏"), 1);
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    EXPECT_FALSE(Shown("PanelRoot/PanelLogin"));
}

TEST_F(LoginNickNameTest, TheLoginPageShowsTheTitleAndAPromptToStart) {
    StartOn(GameUIType::Login);
    Step(2);
    const std::string title = "PanelRoot/PanelLogin/Title";
    const std::string prompt = "PanelRoot/PanelLogin/BtnLogin/Caption";
    ASSERT_TRUE(Shown(title));
    ASSERT_TRUE(Shown(prompt));
    // The words of the current language, never the keys.
    EXPECT_EQ(Text(title), core::LocalizationUtility::GetValue4("UI_GAME_TITLE"));
    EXPECT_EQ(Text(prompt), core::LocalizationUtility::GetValue4("UI_LOGIN_TAP_TO_START"));
    // Had the lookup handed back the key for a missing entry, both sides of the equality checks
    // above would be the same key and pass. These two checks catch that case.
    EXPECT_NE(Text(title), "UI_GAME_TITLE");
    EXPECT_NE(Text(prompt), "UI_LOGIN_TAP_TO_START");
    EXPECT_FALSE(Text(prompt).empty());
}

TEST_F(LoginNickNameTest, TheNamingRulesAsATable) {
    NickNameDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(std::string(kDialog) + "/NameMain"));
    EXPECT_EQ(dialog->inputName->charLimit, 16);
    struct Case {
        std::string name;
        std::string region;
        bool stored;
    };
    // One dialog serves the whole table, so the single accepted row has to stay last: it closes
    // the dialog and BtnOk goes with it. "Ace Bold" appears with "000" and with "042", which shows
    // that the region alone can refuse a good name. " 0 " is refused like "0", so surrounding
    // blanks do not turn a placeholder into a name.
    const std::vector<Case> cases = {
        {"   ", "042", false},    {"0", "042", false},     {"null", "042", false},  {"", "042", false},
        {"Ace:1", "042", false},  {"Ace\"1", "042", false}, {"Ace\\1", "042", false}, {"Ace'1", "042", false},
        {"Ace/1", "042", false},  {"Ace Bold", "000", false}, {" 0 ", "042", false},
        {"Ace Bold", "042", true},
    };
    // Never reset between rows: it stays 0 through the eleven refusals and reaches 1 on the
    // accepted row, which is what the check in the loop expects.
    int raised = 0;
    D().Facade().OnNickNameChanged.Add([&] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.name + "' " + c.region);
        dialog->inputName->SetText(c.name);
        // The region is read from the sprite name, so setting that name stands in for a choice on
        // the flag page.
        dialog->regionSprite->SetSpriteName(c.region);
        ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnOk")));
        EXPECT_EQ(Shown(kDialog), !c.stored);
        EXPECT_EQ(raised, c.stored ? 1 : 0);
    }
    EXPECT_EQ(Role().NickName, "Ace Bold");
    EXPECT_EQ(Role().RegionCode, "042");
    // Count compares whole log lines, so name and code must both match, and the line must have
    // been written just once.
    EXPECT_EQ(Count("玩家最终name=Ace Bold code=042"), 1);
    // The main menu shows the new name at once.
    EXPECT_EQ(Text("PanelRoot/PanelMain/NickName"), "Ace Bold");
    // A region code doubles as the sprite name of its flag, so the stored "042" is also what the
    // menu's flag must display.
    EXPECT_EQ(UI("PanelRoot/PanelMain/RegionFlag")->GetComponent<engine::ui::Sprite>()->spriteName, "042");
}

TEST_F(LoginNickNameTest, AChosenFlagIsStoredWithTheName) {
    NickNameDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<RegionItem*> flags = Flags(*dialog);
    // Codes are three digits, padded with zeros and counted from 1, so the flag at index i carries
    // the code i + 1: index 41 gives "042" and the last index, 266, gives "267".
    ASSERT_EQ(flags.size(), 267u);
    EXPECT_EQ(flags.front()->RegionCode, "001");
    EXPECT_EQ(flags[41]->RegionCode, "042");
    EXPECT_EQ(flags.back()->RegionCode, "267");
    EXPECT_FALSE(dialog->regionItemTemp->ActiveSelf());

    // The name is typed before the flag page is opened, so that the later check on the input text
    // proves it survives the change of page.
    ASSERT_TRUE(D().TypeText(PathOf(std::string(kDialog) + "/NameMain/Input"), "Ace"));
    // Confirming before a flag is chosen is refused.
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnOk")));
    EXPECT_TRUE(Shown(kDialog));
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnRegionList")));
    EXPECT_TRUE(Shown(std::string(kDialog) + "/RegionSelect"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "/NameMain"));
    // Two flags are picked in a row: the second pick has to clear the mark of the first, so that
    // one flag at most stays selected.
    dialog->OnRegionItemClick(flags[10]);
    dialog->OnRegionItemClick(flags[41]);
    EXPECT_FALSE(flags[10]->IsSelected);
    EXPECT_TRUE(flags[41]->IsSelected);
    EXPECT_TRUE(flags[41]->itemSelected->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Count("选中国家=042"), 1);
    // Confirming the flag page carries the choice over to the name page's sprite. Nothing is
    // stored in the role until the name page's own BtnOk is clicked.
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/RegionSelect/BtnOk")));
    EXPECT_EQ(dialog->regionSprite->spriteName, "042");
    EXPECT_EQ(dialog->inputName->text, "Ace");
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnOk")));
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(Role().NickName, "Ace");
    EXPECT_EQ(Role().RegionCode, "042");
}

TEST_F(LoginNickNameTest, ARandomNameHasOneBlankBetweenItsParts) {
    NickNameDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // With an empty list the button draws nothing, and the loop below would then fail for a reason
    // that has nothing to do with the form of the names.
    ASSERT_FALSE(dialog->firstNames.empty());
    // The draw is random, so several names are checked rather than one.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnRandom")));
        const std::string name = dialog->inputName->text;
        // The first search must find a blank and the second, starting just behind it, must not.
        // That gives exactly one blank, and the text before it has to be an entry of firstNames.
        const auto blank = name.find(' ');
        ASSERT_NE(blank, std::string::npos) << name;
        EXPECT_EQ(name.find(' ', blank + 1), std::string::npos) << name;
        EXPECT_NE(std::find(dialog->firstNames.begin(), dialog->firstNames.end(), name.substr(0, blank)),
                  dialog->firstNames.end());
        EXPECT_EQ(dialog->CurName, name);
    }
    // Without names the button only says so.
    dialog->firstNames.clear();
    // The field still holds the fifth drawn name here. The click must leave it as it was, neither
    // emptied nor replaced.
    const std::string before = dialog->inputName->text;
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/NameMain/BtnRandom")));
    EXPECT_EQ(dialog->inputName->text, before);
    EXPECT_EQ(Count("NickNameDialog: no random names to draw from"), 1);
    EXPECT_TRUE(Shown(kDialog));
}

}  // namespace
