// The character screen and the mercenary pages played through the menu: the round trip of a
// team slot, the role choice by tutorial and level, the views, the choice, the upgrade and the
// pickers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/RolePlayer.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/TutorialKey.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MercDialogs.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/frontend/PanelMercUp.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using archive::MercType;

constexpr const char* kChar = "PanelRoot/PanelCharInfo/";
constexpr const char* kSelect = "PanelRoot/PanelMercSelect/";
constexpr const char* kUp = "PanelRoot/PanelMercUp/";
constexpr const char* kInfoMerc = "PanelRoot/PanelCharInfo/CharInfoRoot/InfoMerc/";

class CharacterScreenTest : public menutest::RoadFixture {
public:
    /// The main page with the tutorial passed (or not) and the player at `level`.
    void Open(int level, bool tutorialPassed = true) {
        OpenMenu();
        Archive().SetCurrentTutorialKey(tutorialPassed ? data::TutorialKey{} : data::TutorialKey{"900001", 0});
        Role().RoleLevel = level;
    }
    void ToCharInfo() { ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnCharInfo"))); }
    void Click(const std::string& path) { ASSERT_TRUE(D().Click(PathOf(path))) << path; }
    frontend::PanelCharInfo& Screen() { return *controller_->panelCharInfo.Get(); }
    std::shared_ptr<archive::MercDataArchive> Merc(const std::string& seq) {
        return Archive().GetMercDataArchive(seq, core::OnMiss::Quiet);
    }
    std::string Label(const std::string& path) { return D().LabelText(PathOf(path)); }
    bool DialogShows(const std::string& key) {
        return Shown("ConfirmDialog") && D().LabelText(PathOf("ConfirmDialog/Content")) ==
                                             core::LocalizationUtility::GetValue4(key);
    }
    frontend::CharSelectItemMerc& SlotBtn(int n) {
        return *UI(std::string(kChar) + "RoleBtns/RoleMerc" + std::to_string(n))->GetComponent<frontend::CharSelectItemMerc>();
    }
};

TEST_F(CharacterScreenTest, ARoundTripOfOneTeamSlot) {
    Open(25);
    controller_ = D().Find("UI Root/Prefab_LoginScene_UI_Root")->GetComponent<frontend::EntryUIController>();
    const std::string hero = Archive().AddMerc("100101", 1, 9);
    const std::string copy = Archive().AddMerc("100101", 1, 1);
    Archive().AddPropCount("66103", 3);
    Archive().AddCoin(100000);
    const std::string rifle = Archive().AddWeapon("1100501", 1, 1);

    ToCharInfo();
    EXPECT_TRUE(Shown(std::string(kChar) + "CharInfoRoot/InfoPlayer"));
    // An empty open slot with free mercenaries goes straight to the choice.
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    ASSERT_TRUE(Shown("PanelRoot/PanelMercSelect"));
    EXPECT_FALSE(Shown(std::string(kSelect) + "BtnBattle"));
    Click(std::string(kSelect) + "Scroll/Grid/100101/BtnSelect");

    EXPECT_TRUE(Shown(std::string(kSelect) + "BtnBattle"));
    Click(std::string(kSelect) + "BtnBattle");
    ASSERT_TRUE(Shown("PanelRoot/PanelCharInfo"));
    const std::string chosen = Archive().MercSeqID1();
    ASSERT_FALSE(chosen.empty());
    const std::string other = chosen == hero ? copy : hero;
    // The higher own power sorts first, so the level-9 one was chosen.
    EXPECT_EQ(chosen, hero);
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "Power"));
    EXPECT_EQ(Label(std::string(kInfoMerc) + "Level"), "9");

    // Level up: one large card takes it to its star's top level and keeps the rest.
    Click(std::string(kInfoMerc) + "BtnLevelUp");
    ASSERT_TRUE(Shown("PanelRoot/PanelMercUp"));
    EXPECT_TRUE(Shown(std::string(kUp) + "LevelUp"));
    EXPECT_FALSE(Shown(std::string(kUp) + "StarUp"));
    Click(std::string(kUp) + "LevelUp/BtnLevelUp");
    EXPECT_EQ(Merc(hero)->Level, 10);
    EXPECT_EQ(Merc(hero)->Exp, 2000 - 485);
    EXPECT_EQ(Archive().Add2SavePropData("66103"), 2);
    EXPECT_FALSE(Shown(std::string(kUp) + "LevelUp"));
    ASSERT_TRUE(Shown(std::string(kUp) + "StarUp"));

    // Star up with the free copy.
    EXPECT_FALSE(Shown(std::string(kUp) + "StarUp/BtnStarUp"));
    Click(std::string(kUp) + "StarUp/BtnAdd1");
    ASSERT_TRUE(Shown(std::string(kUp) + "MaterialPicker"));
    Click(std::string(kUp) + "MaterialPicker/Grid/100101/BtnSelect");
    EXPECT_TRUE(Shown(std::string(kUp) + "StarUp/BtnStarUp"));
    Click(std::string(kUp) + "MaterialPicker/BtnOk");
    Click(std::string(kUp) + "StarUp/BtnStarUp");
    EXPECT_EQ(Merc(hero)->MercID, "100102");
    EXPECT_EQ(Merc(hero)->Level, 10);
    EXPECT_EQ(Merc(other), nullptr);
    EXPECT_TRUE(Shown(std::string(kUp) + "LevelUp"));

    // Back on the slot; give it the rifle.
    Click(std::string(kUp) + "BtnBack");
    ASSERT_TRUE(Shown(std::string(kInfoMerc) + "NoWeapon"));
    Click(std::string(kInfoMerc) + "NoWeapon/BtnEquip");
    ASSERT_TRUE(Shown("PanelRoot/PanelCharInfo/CharInfoRoot/WeaponSelecter"));
    Step();  // the weapon cells bind their buttons on their first frame
    Click("PanelRoot/PanelCharInfo/CharInfoRoot/WeaponSelecter/Grid/1100501/BtnEquip");
    EXPECT_TRUE(Merc(hero)->WeaponEquip);
    EXPECT_EQ(Merc(hero)->WeaponSeqID, rifle);
    EXPECT_TRUE(Archive().GetWeaponDataArchiveById(rifle)->IsOnMerc());
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "HasWeapon"));

    // Out of the team: the slot empties, the weapon is free, the player is shown.
    Click(std::string(kInfoMerc) + "BtnClear");
    EXPECT_TRUE(Archive().MercSeqID1().empty());
    EXPECT_FALSE(Merc(hero)->Equip);
    EXPECT_FALSE(Archive().GetWeaponDataArchiveById(rifle)->Equip);
    EXPECT_TRUE(Shown(std::string(kChar) + "CharInfoRoot/InfoPlayer"));
    EXPECT_TRUE(Shown(std::string(kChar) + "RoleBtns/RoleMerc1/Add"));
}

}  // namespace
