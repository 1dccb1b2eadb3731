// The character screen and the mercenary pages played through the menu: the round trip of a
// team slot, the role choice by tutorial and level, the views, the choice, the upgrade and the
// pickers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Text.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/data/MercData.h"
#include "src/data/PropData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/TutorialKey.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MercDialogs.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/frontend/PanelMercSelect.h"
#include "src/frontend/PanelMercUp.h"
#include "src/shop/WeaponGridItem.h"
#include "engine/Transform.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using archive::MercType;

// Plays the character screen and mercenary pages by clicking nodes by path, then compares the
// archive with what the widgets show. Open brings up the main page with a tutorial state and
// player level, ToCharInfo enters the screen, and Click goes on from there; a few tests call a
// panel or its static functions directly. Test and menu share the archive, so a test fills it
// before entering a page or makes the page redraw. Some cells and dialogs need a Step before their
// buttons answer. The path prefixes end in a slash so that child names can be appended.
constexpr const char* kChar = "PanelRoot/PanelCharInfo/";
constexpr const char* kSelect = "PanelRoot/PanelMercSelect/";
constexpr const char* kUp = "PanelRoot/PanelMercUp/";
constexpr const char* kInfoMerc = "PanelRoot/PanelCharInfo/CharInfoRoot/InfoMerc/";

// The helpers that use ASSERT return void, as a fatal assertion requires. A failed one leaves just
// the helper, so the calling test runs on; Click therefore puts its path into the message.
class CharacterScreenTest : public menutest::RoadFixture {
public:
    /// The main page with the tutorial passed (or not) and the player at `level`.
    void Open(int level, bool tutorialPassed = true) {
        OpenMenu();
        // An empty key counts as a passed tutorial and the key 900001 as one still running, which
        // keeps the team slots locked whatever the level.
        Archive().SetCurrentTutorialKey(tutorialPassed ? data::TutorialKey{} : data::TutorialKey{"900001", 0});
        Role().RoleLevel = level;
    }
    void ToCharInfo() { ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnCharInfo"))); }
    void Click(const std::string& path) { ASSERT_TRUE(D().Click(PathOf(path))) << path; }
    frontend::PanelCharInfo& Screen() { return *controller_->panelCharInfo.Get(); }
    // The quiet lookup lets a test ask for a mercenary that has been used up: the result is then
    // null, which is how the star-up test sees that the material is gone.
    std::shared_ptr<archive::MercDataArchive> Merc(const std::string& seq) {
        return Archive().GetMercDataArchive(seq, core::OnMiss::Quiet);
    }
    std::string Label(const std::string& path) { return D().LabelText(PathOf(path)); }
    // Compares with the localized text of the key, so the tests do not depend on the wording. The
    // visibility check comes first, and the label is not read while the dialog is hidden.
    bool DialogShows(const std::string& key) {
        return Shown("ConfirmDialog") && D().LabelText(PathOf("ConfirmDialog/Content")) ==
                                             core::LocalizationUtility::GetValue4(key);
    }
    // Dereferences both lookups without a check, so the character screen must be loaded and n must
    // be the number of an existing slot button, 1 to 3.
    frontend::CharSelectItemMerc& SlotBtn(int n) {
        return *UI(std::string(kChar) + "RoleBtns/RoleMerc" + std::to_string(n))->GetComponent<frontend::CharSelectItemMerc>();
    }
    void OpenTheNoWeaponPrompt();
};

// Follows one mercenary through choice, level-up, star-up, arming and removal. Each stage starts
// from the state the one before left, so the blocks cannot be reordered.
TEST_F(CharacterScreenTest, ARoundTripOfOneTeamSlot) {
    Open(25);
    controller_ = D().Find("UI Root/Prefab_LoginScene_UI_Root")->GetComponent<frontend::EntryUIController>();
    // Two mercenaries of the same id: the level-9 one is to be fielded, and the level-1 one stays
    // free to serve as the star-up material later.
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
    // The grid cells are named by mercenary id, so both copies answer to this path and the click
    // goes to the one found first. The check on the chosen sequence id below depends on the sort
    // order.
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
    // Level 9 to 10 takes 485 experience and one large card gives 2000, so 1515 stays on the
    // mercenary. One of the three cards is spent, which leaves 2.
    EXPECT_EQ(Merc(hero)->Exp, 2000 - 485);
    EXPECT_EQ(Archive().Add2SavePropData("66103"), 2);
    // At the top level of its star the page swaps the level-up half for the star-up half; the two
    // are not shown together.
    EXPECT_FALSE(Shown(std::string(kUp) + "LevelUp"));
    ASSERT_TRUE(Shown(std::string(kUp) + "StarUp"));

    // Star up with the free copy.
    EXPECT_FALSE(Shown(std::string(kUp) + "StarUp/BtnStarUp"));
    // The star-up button is hidden until enough material is marked in the picker, and marking the
    // one copy is enough here, even before the picker is confirmed.
    Click(std::string(kUp) + "StarUp/BtnAdd1");
    ASSERT_TRUE(Shown(std::string(kUp) + "MaterialPicker"));
    Click(std::string(kUp) + "MaterialPicker/Grid/100101/BtnSelect");
    EXPECT_TRUE(Shown(std::string(kUp) + "StarUp/BtnStarUp"));
    Click(std::string(kUp) + "MaterialPicker/BtnOk");
    Click(std::string(kUp) + "StarUp/BtnStarUp");
    // The star-up changes the id from 100101 to 100102 on the same record: the sequence id and
    // level 10 stay, while the copy leaves the archive. The new star has a higher top level, so
    // the level-up half is back.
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
    const std::string offered = std::string(kChar) + "CharInfoRoot/WeaponSelecter/Grid/1100501";
    // A free weapon is offered with its equip button, not as in use.
    EXPECT_TRUE(Shown(offered + "/BtnEquip"));
    EXPECT_FALSE(Shown(offered + "/HasEquip"));
    Click(offered + "/BtnEquip");
    // Equipping is recorded on both sides: the mercenary stores the weapon's sequence id, and the
    // weapon knows that a mercenary carries it. Both must change together or the weapon would be
    // offered again.
    EXPECT_TRUE(Merc(hero)->WeaponEquip);
    EXPECT_EQ(Merc(hero)->WeaponSeqID, rifle);
    EXPECT_TRUE(Archive().GetWeaponDataArchiveById(rifle)->IsOnMerc());
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "HasWeapon"));
    // Both cards name the weapon with its level, its power and its picture.
    const auto rifleBase = core::GameHelper::Instance().GetWeaponStarData("1100501", core::OnMiss::Log)->WeaponBaseData;
    const std::string given = std::string(kInfoMerc) + "HasWeapon/Weapon";
    for (const std::string& card : {given, offered}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(Label(card + "/Name"), rifleBase->Name() + "  Lv.1");
        EXPECT_EQ(Label(card + "/Power"), core::LocalizationUtility::GetValue4("TIP_POWER") +
                                              engine::Format("{0:G7}", rifleBase->GetP0Power(1)));
        EXPECT_EQ(UI(card + "/Gun")->GetComponent<engine::ui::Sprite>()->spriteName, rifleBase->Sprite);
    }
    EXPECT_TRUE(Shown(given + "/BtnSwitch"));
    EXPECT_TRUE(Shown(given + "/BtnEnhance"));
    // The picker lists free weapons only; its card drawn for the weapon now in use shows the group.
    UI(offered)->GetComponent<shop::WeaponGridItem>()->RefreshInMercWeaponSelecter();
    // ActiveSelf asks for the node's own flag, so these two checks do not depend on whether the
    // picker around the card is open.
    EXPECT_FALSE(UI(offered + "/BtnEquip")->ActiveSelf());
    EXPECT_TRUE(UI(offered + "/HasEquip")->ActiveSelf());
    EXPECT_EQ(Label(offered + "/HasEquip/Text"), core::LocalizationUtility::GetValue4("TIP_WEAPON_EQUIPING"));

    // Out of the team: the slot empties, the weapon is free, the player is shown.
    Click(std::string(kInfoMerc) + "BtnClear");
    // Clearing undoes three links at once: the slot's sequence id, the mercenary's equipped mark
    // and the weapon's. The weapon must be freed too, or no other mercenary could be given it.
    EXPECT_TRUE(Archive().MercSeqID1().empty());
    EXPECT_FALSE(Merc(hero)->Equip);
    EXPECT_FALSE(Archive().GetWeaponDataArchiveById(rifle)->Equip);
    EXPECT_TRUE(Shown(std::string(kChar) + "CharInfoRoot/InfoPlayer"));
    EXPECT_TRUE(Shown(std::string(kChar) + "RoleBtns/RoleMerc1/Add"));
}

// Runs 2 tutorial states, 4 levels and 3 slots, 24 cases in all, through the same open screen.
// Each case has to leave the screen on the player with no dialog up, since the next one starts
// there.
TEST_F(CharacterScreenTest, TheRoleChoiceByTutorialAndLevel) {
    Open(0);
    // One free mercenary is needed: without it an unlocked empty slot answers with a dialog
    // instead of opening the choice.
    Archive().AddMerc("100101", 1, 1);
    ToCharInfo();
    struct Case {
        bool passed;
        int level;
        int slot;
        const char* key;  // the lock message, or null when the choice opens
        int unlock;
    };
    std::vector<Case> cases;
    for (bool passed : {false, true})
        for (int level : {0, 9, 10, 20})
            for (int slot : {1, 2, 3}) {
                // The slots unlock at levels 0, 10 and 20. The levels 9 and 10 test both sides of
                // the second slot's limit, and 20 is the first level that opens the third.
                const int unlock = slot == 1 ? 0 : slot == 2 ? 10 : 20;
                // The tutorial outranks the level: while it runs, slot 3 at level 20 still gives
                // TIP_LOCK_MERC3. Once it is passed, slot 2 at level 9 gives TIP_LOCK_MERC1 with
                // 10 as its number, and at level 10 it opens.
                const char* key = !passed ? "TIP_LOCK_MERC3" : level < unlock ? "TIP_LOCK_MERC1" : nullptr;
                cases.push_back({passed, level, slot, key, unlock});
            }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.passed) + " level " + std::to_string(c.level) + " slot " + std::to_string(c.slot));
        Archive().SetCurrentTutorialKey(c.passed ? data::TutorialKey{} : data::TutorialKey{"900001", 0});
        Role().RoleLevel = c.level;
        Screen().SelectPlayer();  // the buttons take the new state
        Click(std::string(kChar) + "RoleBtns/RoleMerc" + std::to_string(c.slot));
        if (c.key == nullptr) {
            EXPECT_TRUE(Shown("PanelRoot/PanelMercSelect"));
            Click(std::string(kSelect) + "BtnBack");
            ASSERT_TRUE(Shown("PanelRoot/PanelCharInfo"));
            EXPECT_TRUE(Shown(std::string(kChar) + "CharInfoRoot/InfoPlayer"));  // back from an empty slot: the player
            continue;
        }
        // The level message has a place for the unlock level and must be formatted; the tutorial
        // message is used as it is. The key is wrapped in a string because comparing two char
        // pointers would compare addresses.
        const std::string expected = std::string(c.key) == "TIP_LOCK_MERC1"
                                         ? engine::Format(core::LocalizationUtility::GetValue4(c.key), c.unlock)
                                         : core::LocalizationUtility::GetValue4(c.key);
        EXPECT_TRUE(Shown("ConfirmDialog"));
        EXPECT_EQ(D().LabelText(PathOf("ConfirmDialog/Content")), expected);
        EXPECT_TRUE(Shown(std::string(kChar) + "RoleBtns/RoleMerc" + std::to_string(c.slot) + "/Lock"));
        EXPECT_TRUE(Shown(std::string(kChar) + "CharInfoRoot/InfoPlayer"));
        Click("ConfirmDialog/BtnClose");
    }
}

// Covers the two ends of a slot click: with nobody to choose from there is a dialog and no voice,
// and with an occupant there is a voice and the mercenary's model.
TEST_F(CharacterScreenTest, AnEmptySlotWithoutFreeMercenariesAndTheVoiceOfAFilledOne) {
    Open(25);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    EXPECT_TRUE(DialogShows("TIP_MERC_NO_BATTLE"));
    EXPECT_TRUE(engine::AudioManager::Instance()->RecordsOfKind("PostEvent").empty());
    Click("ConfirmDialog/BtnClose");

    const std::string seq = Archive().AddMerc("100201", 1, 3);
    // The slot is filled through the archive, behind the screen's back. SelectPlayer then redraws
    // the role buttons, which would otherwise still show the add sign.
    Archive().SetMercSeqID2(seq);
    Screen().SelectPlayer();
    EXPECT_TRUE(Shown(std::string(kChar) + "RoleBtns/RoleMerc2/Head"));
    EXPECT_FALSE(Shown(std::string(kChar) + "RoleBtns/RoleMerc2/Add"));
    EXPECT_TRUE(Shown(std::string(kChar) + "RoleBtns/RoleMerc3/Add"));
    Click(std::string(kChar) + "RoleBtns/RoleMerc2");
    // Building the mercenary's model in the menu must not log a warning. The dump in the message
    // names the culprit when it does.
    EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 0) << D().GetLog().Dump();
    Click(std::string(kChar) + "RoleBtns/RoleMerc2");  // a re-selection speaks too
    const auto voices = engine::AudioManager::Instance()->RecordsOfKind("PostEvent");
    // Two clicks on slot 2 give two events, and the earlier click on the empty slot 1 gave none.
    // Mercenary 100201 speaks with the voice of its base id, 1002.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].name, "Event_1002Voice");

    // The mercenary's model: its animator under "Fbx_Char" with the female controller of its
    // default sniper, the weapon in its hand, the battle parts gone.
    engine::GameObject* model = Screen().PlayerShow.Get();
    ASSERT_NE(model, nullptr);
    // The model's name joins the mercenary id and the sequence id, which tells copies of one
    // mercenary apart.
    EXPECT_EQ(model->GetName(), "100201_" + seq);
    EXPECT_EQ(model->GetParent(), Screen().goCharBirthPoint.Get()->GetParent());
    ASSERT_NE(Screen().RoleAnimator.Get(), nullptr);
    EXPECT_EQ(Screen().RoleAnimator.Get()->GetGameObject()->GetName(), "Fbx_Char");
    EXPECT_EQ(Screen().RoleAnimator.Get()->GetController(), engine::AnimatorController::Load("Roles/Anim_Snipe_Female"));
    ASSERT_NE(Screen().WeaponShow.Get(), nullptr);
    EXPECT_EQ(Screen().WeaponShow.Get()->GetParent(), Screen().WeaponHand.Get());
    EXPECT_EQ(model->GetComponent<battle::RoleMerc>(), nullptr);
    EXPECT_EQ(Screen().WeaponShow.Get()->GetComponent<battle::WeaponArmPlayer>(), nullptr);
    // No weapon given: the type it needs is named.
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "NoWeapon"));
    EXPECT_EQ(D().LabelText(PathOf(std::string(kInfoMerc) + "NoWeapon/NeedGunTypeName")), data::WeaponData::GetWeaponTypeDsp(data::WeaponTypes::Snipe));

    // Back always leaves on the player.
    Click(std::string(kChar) + "BtnBack");
    // The cast brings both pointers to the base type, so the comparison asks whether the shown
    // info page is the player's own.
    EXPECT_EQ(Screen().CurrentInfo(), static_cast<frontend::CharInfoBase*>(Screen().PlayerInfo()));
}

// Checks the player's model on entry, then that a change notice rebuilds it although the screen is
// hidden, this time with the other weapon.
TEST_F(CharacterScreenTest, ThePlayerModelAndARefreshWhileHidden) {
    Open(25);
    ToCharInfo();
    // The battle templates are made in the menu without a battle scene, quietly.
    EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 0) << D().GetLog().Dump();
    engine::GameObject* model = Screen().PlayerShow.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponent<battle::RolePlayer>(), nullptr);
    EXPECT_EQ(Screen().RoleAnimator.Get()->GetController(), engine::AnimatorController::Load("Roles/Anim_Rifle_Male"));
    // The shown weapon is named by its sequence id, so the name tells which of the player's two
    // weapon slots the model was built from.
    EXPECT_EQ(Screen().WeaponShow.Get()->GetName(), Archive().WeaponSeqID1());
    EXPECT_EQ(D().LabelText(PathOf(std::string(kChar) + "CharInfoRoot/InfoPlayer/Level")), "25");
    // Setting the field alone draws nothing; the model has to be rebuilt before the second weapon
    // and its animator controller appear.
    Role().ShowWeapon = 2;
    Click(std::string(kChar) + "BtnBack");
    // The pointer is taken again after Back, because leaving selects the player and may replace
    // the model. The comparison below then concerns the notice alone.
    model = Screen().PlayerShow.Get();
    core::GameHelper::Instance().RaisePlayerInfoChanged();  // while the screen is hidden
    Step();
    ASSERT_NE(Screen().PlayerShow.Get(), nullptr);
    // A different object proves that the model was rebuilt; the weapon name and the sniper
    // controller then prove that the rebuild used the second weapon.
    EXPECT_NE(Screen().PlayerShow.Get(), model);
    EXPECT_EQ(Screen().WeaponShow.Get()->GetName(), Archive().WeaponSeqID2());
    EXPECT_EQ(Screen().RoleAnimator.Get()->GetController(), engine::AnimatorController::Load("Roles/Anim_Snipe_Male"));
}

// Mercenary 100201, who carries sniper rifles, in slot 1 with no weapon that fits: the prompt is up.
void CharacterScreenTest::OpenTheNoWeaponPrompt() {
    Open(25);
    // The default account's rifle does not help here: this mercenary needs a sniper weapon, so the
    // equip button finds nothing to offer and asks instead.
    const std::string seq = Archive().AddMerc("100201", 1, 3);
    Archive().SetMercSeqID1(seq);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "NoWeapon/BtnEquip");
    EXPECT_TRUE(DialogShows("TIP_MERC_NO_WEAPON"));
    Step();  // the dialog binds its buttons on its first frame
}

// The action behind the prompt's OK button must go away with the prompt, or a later, unrelated
// dialog would carry it out.
TEST_F(CharacterScreenTest, TheNoWeaponPromptClosedLeadsNowhere) {
    OpenTheNoWeaponPrompt();
    Click("ConfirmDialog/BtnClose");
    // The same dialog node is used again, now without an action. A handler left from the first
    // prompt would open the shop on this OK.
    controller_->ShowConfirmDialog("another prompt");
    Click("ConfirmDialog/BtnOk");
    EXPECT_FALSE(Shown("PanelRoot/PanelShop"));
    EXPECT_TRUE(Shown("PanelRoot/PanelCharInfo"));
}

TEST_F(CharacterScreenTest, TheNoWeaponPromptLeadsToTheWeaponsOfTheMercenarysType) {
    OpenTheNoWeaponPrompt();
    Click("ConfirmDialog/BtnOk");
    Step();
    const std::string weapons = "PanelRoot/PanelShop/ShopRoot/Weapons";
    ASSERT_TRUE(Shown("PanelRoot/PanelShop"));
    EXPECT_TRUE(Shown(weapons));
    EXPECT_FALSE(Shown("PanelRoot/PanelShop/ShopRoot/HotSell"));
    // Opening the right list is not enough: the type buttons must agree with it, so the sniper
    // toggle is on and the one for all types is off.
    EXPECT_TRUE(UI(weapons + "/TypeBtns/BtnSnipe")->GetComponent<engine::ui::Toggle>()->value);
    EXPECT_FALSE(UI(weapons + "/TypeBtns/BtnAll")->GetComponent<engine::ui::Toggle>()->value);
    // Both sniper rows on sale at level 25, and nothing else.
    std::vector<std::string> listed;
    for (engine::Transform* cell : UI(weapons + "/Scroll/Grid")->GetComponent<engine::ui::Grid>()->GetChildList()) {
        const auto* item = cell->GetGameObject()->GetComponent<shop::WeaponGridItem>();
        EXPECT_EQ(item->weaponStarData->WeaponBaseData->WeaponType, data::WeaponTypes::Snipe);
        listed.push_back(cell->GetGameObject()->GetName());
    }
    // The names are sorted because the test is about which weapons are listed, not about their
    // order in the grid.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"2100301", "2100801"}));

    // The request was for that entry only: the next one opens on the hot sale.
    Click("PanelRoot/PanelShop/BtnBack");
    Click(std::string(kChar) + "BtnBack");
    ASSERT_TRUE(Shown("PanelRoot/PanelMain"));
    Click("PanelRoot/PanelMain/BtnShop");
    Step();
    EXPECT_TRUE(Shown("PanelRoot/PanelShop/ShopRoot/HotSell"));
    EXPECT_FALSE(Shown(weapons));
}

TEST_F(CharacterScreenTest, TheLevelUpCostAsATable) {
    Open(30);
    // This record is never added to the archive. The cost query takes the mercenary as an argument
    // and the card stock from the archive.
    archive::MercDataArchive merc;
    merc.MercID = "100101";
    struct Case {
        const char* name;
        int need, has1, has2, has3;
        int cost1, cost2, cost3, exp;
    };
    // The cards are worth 100, 500 and 2000. A need of 2350 takes one large and, with no medium
    // ones, four small: 2400. Without small ones the missing 350 costs a second large: 4000. A
    // need of 5000 with a single large card takes it and six medium: 5000. A need of zero or below
    // costs nothing.
    const Case cases[] = {
        {"one large and small cards", 2350, 10, 0, 1, 4, 0, 1, 2400},
        {"small cards short: one more large", 2350, 0, 0, 3, 0, 0, 2, 4000},
        {"large short: made up in medium", 5000, 0, 10, 1, 0, 6, 1, 5000},
        {"carried experience covers the need", 0, 5, 5, 5, 0, 0, 0, 0},
        {"more carried than needed", -40, 5, 5, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        merc.Level = 20;
        // Sets the carried experience so that exactly the row's need is missing. For a need of -40
        // the mercenary carries 40 more than the level asks for.
        merc.Exp = data::MercData::LevelUpExp(merc.Level) - c.need;
        for (const auto& [id, n] : {std::pair{"66101", c.has1}, {"66102", c.has2}, {"66103", c.has3}}) {
            // The whole stock is taken away before the row's amount is added, so cards from the
            // row before cannot change the result.
            Archive().LostPropCount(id, Archive().Add2SavePropData(id));
            Archive().AddPropCount(id, n);
        }
        const auto cost = frontend::PanelMercUp::QueryLevelUpCost(merc);
        ASSERT_TRUE(cost.has_value());
        EXPECT_EQ(cost->CostAmount1, c.cost1);
        EXPECT_EQ(cost->CostAmount2, c.cost2);
        EXPECT_EQ(cost->CostAmount3, c.cost3);
        EXPECT_EQ(cost->CostTotalExp, c.exp);
    }
    for (const auto& [level, coins] : {std::pair{1, 100}, {10, 720}}) {
        merc.Level = level;
        EXPECT_EQ(frontend::PanelMercUp::QueryLevelUpCost(merc)->CostLevelUpCoin, coins);
    }
    // A card worth nothing refuses the level-up.
    core::GameHelper::Instance().GetPropDataById("66102", core::OnMiss::Log)->Param = 0;
    EXPECT_FALSE(frontend::PanelMercUp::QueryLevelUpCost(merc).has_value());
    EXPECT_FALSE(frontend::PanelMercUp::IsMercLevelUpEnable(merc));
    EXPECT_TRUE(Logged("佣兵经验卡配置错误！"));
}

// Starts with cards, coins and player level all lacking and removes one obstacle at a time, so
// each click shows which refusal is tested first: cards, then coins, then level.
TEST_F(CharacterScreenTest, TheLevelUpRefusalsInOrder) {
    Open(10);
    const std::string seq = Archive().AddMerc("100101", 1, 10);
    Archive().SetMercSeqID1(seq);
    auto merc = Merc(seq);
    // Star 1 ends at level 10, where the page would offer the star-up only. Star 2 keeps the
    // level-up button in reach at the same level.
    merc->MercID = "100102";  // star 2: levels up to 20
    Archive().LostCoin(Archive().Coin());
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "BtnLevelUp");
    Click(std::string(kUp) + "LevelUp/BtnLevelUp");
    EXPECT_TRUE(DialogShows("TIP_MERC_EXP_LACK"));
    Archive().AddPropCount("66103", 5);
    Click(std::string(kUp) + "LevelUp/BtnLevelUp");
    EXPECT_TRUE(DialogShows("TIP_MERC_COIN_LACK"));
    Archive().AddCoin(100000);
    Click(std::string(kUp) + "LevelUp/BtnLevelUp");
    // Cards and coins are there now, but mercenary and player are both at level 10, and a
    // mercenary may not pass the player. Nothing has been raised by the three attempts.
    EXPECT_TRUE(DialogShows("TIP_MERC_UP1"));
    EXPECT_EQ(merc->Level, 10);
    EXPECT_FALSE(frontend::PanelMercUp::IsMercLevelUpEnable(*merc));
    Click("ConfirmDialog/BtnClose");

    // Below the player's level, with cards and coins: the marks follow what the page offers, and
    // at the star's top level (20) it offers the star-up only.
    Role().RoleLevel = 30;
    struct Row {
        int level;
        bool enabled;
    };
    // Level 19 is the last that can still rise at star 2. At 20 the three checks of marks and
    // query turn off together and the page changes halves.
    for (const Row& r : {Row{19, true}, Row{20, false}}) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        merc->Level = r.level;
        merc->Exp = 0;
        EXPECT_EQ(frontend::PanelMercUp::IsMercLevelUpEnable(*merc), r.enabled);
        // The level was written straight to the record, so the test leaves the page and enters it
        // again to have the marks and the two halves drawn from it.
        Click(std::string(kUp) + "BtnBack");
        ASSERT_TRUE(Shown(std::string(kInfoMerc) + "BtnLevelUp"));
        EXPECT_EQ(Shown(std::string(kChar) + "RoleBtns/RoleMerc1/NewFlag/New"), r.enabled);
        EXPECT_EQ(Shown(std::string(kInfoMerc) + "BtnLevelUp/New"), r.enabled);
        Click(std::string(kInfoMerc) + "BtnLevelUp");
        EXPECT_EQ(Shown(std::string(kUp) + "LevelUp"), r.enabled);
        EXPECT_EQ(Shown(std::string(kUp) + "StarUp"), !r.enabled);
    }
}

// A star-up that cannot happen must change nothing: the mercenary keeps its id, the copy survives,
// and its mark is taken off so that it can be chosen again.
TEST_F(CharacterScreenTest, AStarUpWithoutANextStarKeepsTheMaterials) {
    Open(30);
    const std::string seq = Archive().AddMerc("100101", 1, 60);
    const std::string copy = Archive().AddMerc("100101", 1, 1);
    // Both records get the same id, one with no next star. They have to match, because the picker
    // offers the copy as material under that id.
    Merc(seq)->MercID = "100199";
    Merc(copy)->MercID = "100199";
    Archive().SetMercSeqID1(seq);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "BtnLevelUp");
    ASSERT_TRUE(Shown(std::string(kUp) + "StarUp"));
    Click(std::string(kUp) + "StarUp/BtnAdd1");
    Step();
    Click(std::string(kUp) + "MaterialPicker/Grid/100199/BtnSelect");
    Click(std::string(kUp) + "MaterialPicker/BtnOk");
    Click(std::string(kUp) + "StarUp/BtnStarUp");
    EXPECT_TRUE(Logged("进阶失败，不存在下一阶佣兵！"));
    EXPECT_EQ(Merc(seq)->MercID, "100199");
    EXPECT_NE(Merc(copy), nullptr);
    EXPECT_FALSE(Merc(copy)->IsSelected());
    EXPECT_TRUE(Shown(std::string(kUp) + "StarUp/BtnAdd1"));
}

// One copy is needed and two are free, so the second mark is one too many. Level 10 is the top of
// star 1, which makes the page open on the star-up.
TEST_F(CharacterScreenTest, TheMaterialPickerRefusesAMarkBeyondTheCount) {
    Open(30);
    const std::string seq = Archive().AddMerc("100101", 1, 10);
    Archive().AddMerc("100101", 1, 1);
    Archive().AddMerc("100101", 1, 2);
    Archive().SetMercSeqID1(seq);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "BtnLevelUp");
    Click(std::string(kUp) + "StarUp/BtnAdd1");
    Step();
    auto* picker = Screen().GetGameObject()->FindChild("PanelRoot/PanelMercUp/MaterialPicker")->GetComponent<frontend::MercStarUpSelectPanel>();
    const auto cells = picker->gridList.GetItems();
    ASSERT_GE(cells.size(), 2u);
    // The cells are named by mercenary, alike for copies: give them names to click by.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].Get()->SetName("Cell" + std::to_string(i));
    // The click path is read from the button at the time of the click, so it contains the cell's
    // new name and reaches exactly that cell.
    const auto clickCell = [&](std::size_t i) {
        engine::GameObject* button = cells[i].Get()->FindChild("BtnSelect");
        ASSERT_TRUE(D().Click(button->GetPath()));
    };
    clickCell(0);
    clickCell(1);
    EXPECT_TRUE(Logged("已经选中所需数量的佣兵！"));
    // The refused click neither adds a mark nor moves the first one: clicking cell 0 again takes
    // the count from 1 to 0.
    EXPECT_EQ(picker->GetSelectedCount(), 1);
    clickCell(0);  // unmarking leaves none and hides the star-up
    EXPECT_EQ(picker->GetSelectedCount(), 0);
    EXPECT_FALSE(Shown(std::string(kUp) + "StarUp/BtnStarUp"));
}

// Compares the slot's mercenary with a chosen one at level 1, then at the top level. Differences
// are counted from the present one, so a plus means that the exchange would gain.
TEST_F(CharacterScreenTest, TheComparisonInGreenAndRed) {
    Open(30);
    const std::string present = Archive().AddMerc("100101", 1, 1);
    Archive().AddMerc("100201", 1, 1);
    Archive().SetMercSeqID1(present);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "BtnExchange");
    Step();
    Click(std::string(kSelect) + "Scroll/Grid/100201/BtnSelect");
    ASSERT_TRUE(Shown(std::string(kSelect) + "BtnCompare"));
    Click(std::string(kSelect) + "BtnCompare");
    const std::string d = std::string(kSelect) + "CompareDialog/";
    const auto colour = [&](const char* name) { return UI(d + name)->GetComponent<engine::ui::Label>()->color; };
    EXPECT_EQ(D().LabelText(PathOf(d + "CompareAttk")), "+20");
    // A gain is drawn with full green and a loss with full red; the checks read that one channel.
    EXPECT_EQ(colour("CompareAttk").g, 1.0f);
    EXPECT_EQ(D().LabelText(PathOf(d + "CompareHp")), "-200");
    EXPECT_EQ(colour("CompareHp").r, 1.0f);
    Click(d + "BtnMax");
    EXPECT_EQ(D().LabelText(PathOf(d + "BattleLevel")), "Lv.70");
    EXPECT_EQ(D().LabelText(PathOf(d + "SelectLevel")), "Lv.70");
    Click(d + "BtnOk");
    // Opening the comparison again starts at the real levels: the switch to level 70 belongs to
    // one showing of the dialog.
    Click(std::string(kSelect) + "BtnCompare");
    EXPECT_EQ(D().LabelText(PathOf(d + "BattleLevel")), "Lv.1");
}

TEST_F(CharacterScreenTest, TheDetailAtLevelsOneAndSeventy) {
    Open(1);
    auto* dialog = UI("PanelRoot/MercDetailDialog")->GetComponent<frontend::MercDetailDialog>();
    // The dialog is opened directly, without a click, so its data must be set before EnterShow
    // fills the labels from it.
    dialog->configData = core::GameHelper::Instance().GetMercDataById("1001", core::OnMiss::Log);
    dialog->EnterShow();
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/MercDetailDialog/BasePower")), "300");
    // Level 70 lies 69 steps above level 1. Power grows by 25 a step, 300 + 1725 = 2025, and
    // health by 60 a step, 800 + 4140 = 4940.
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/MercDetailDialog/MaxPower")), std::to_string(300 + 25 * 69));
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/MercDetailDialog/MaxHp")), std::to_string(800 + 60 * 69));
}

TEST_F(CharacterScreenTest, TheWeaponPickerOffersFreeWeaponsOfTheType) {
    Open(30);
    const std::string seq = Archive().AddMerc("100101", 1, 1);
    Archive().SetMercSeqID1(seq);
    const std::string free1 = Archive().AddWeapon("1100501", 1, 1);
    const std::string hidden = Archive().AddWeapon("1100502", 1, 1);
    Archive().GetWeaponDataArchiveById(hidden)->IsHdieWeapon = true;
    Archive().AddWeapon("2100801", 1, 1);  // another type
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "NoWeapon/BtnEquip");
    Step();
    auto* picker = UI(std::string(kChar) + "CharInfoRoot/WeaponSelecter")->GetComponent<frontend::MercWeaponSelectPanel>();
    const auto listed = [&] {
        std::vector<std::string> out;
        // Cells that are gone or switched off are skipped, so the list holds what the picker
        // offers at the moment.
        for (const auto& h : picker->gridList.GetItems())
            if (h.Get() && h.Get()->ActiveSelf()) out.push_back(h.Get()->GetName());
        return out;
    };
    // The player's own rifle (slot 1) is equipped; the hidden one and the sniper are left out.
    EXPECT_EQ(listed(), std::vector<std::string>{"1100501"});
    Click(std::string(kChar) + "CharInfoRoot/WeaponSelecter/Grid/1100501/BtnEquip");
    EXPECT_EQ(Merc(seq)->WeaponSeqID, free1);
    // A second weapon replaces it; the first is offered again.
    const std::string free2 = Archive().AddWeapon("1100301", 1, 1);
    Step();  // the weapon cell binds its buttons on its first frame
    Click(std::string(kInfoMerc) + "HasWeapon/Weapon/BtnSwitch");
    Step();
    EXPECT_EQ(listed(), std::vector<std::string>{"1100301"});
    Click(std::string(kChar) + "CharInfoRoot/WeaponSelecter/Grid/1100301/BtnEquip");
    EXPECT_EQ(Merc(seq)->WeaponSeqID, free2);
    // The replaced weapon must be released by the exchange itself. The next opening shows it:
    // 1100501 is offered again and 1100301, now in use, is not.
    EXPECT_FALSE(Archive().GetWeaponDataArchiveById(free1)->Equip);
    Click(std::string(kInfoMerc) + "HasWeapon/Weapon/BtnSwitch");
    Step();
    EXPECT_EQ(listed(), std::vector<std::string>{"1100501"});
}

TEST_F(CharacterScreenTest, TheChoiceListsSortsAndFiltersByTab) {
    Open(30);
    // The levels are picked to set the sort rules against each other: 100101 has the lowest star
    // but level 5, while 100102 and 100103 share level 3 and differ by star alone.
    const std::string a = Archive().AddMerc("100101", 1, 5);
    const std::string b = Archive().AddMerc("100102", 1, 3);
    const std::string c = Archive().AddMerc("100103", 1, 3);
    const std::string sniper = Archive().AddMerc("100201", 1, 1);
    const std::string fielded = Archive().AddMerc("100301", 1, 1);
    Archive().SetMercSeqID2(fielded);  // in another slot: never offered
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    ASSERT_TRUE(Shown("PanelRoot/PanelMercSelect"));
    auto* page = controller_->panelMercSelect.Get();
    const auto listed = [&] {
        // In reading order: rows from the top, then left to right.
        std::vector<std::tuple<float, float, std::string>> out;
        for (const auto& h : page->gridList.GetItems())
            if (h.Get() && h.Get()->ActiveSelf()) {
                const engine::Vec3 p = h.Get()->GetTransform()->GetLocalPosition();
                // The y axis points up, so y is negated to bring the top row first: rows at 0 and
                // -100 get the keys 0 and 100. Cells in one row are then ordered by x.
                out.emplace_back(-p.y, p.x, h.Get()->GetName());
            }
        std::sort(out.begin(), out.end());
        std::vector<std::string> names;
        for (const auto& [row, x, name] : out) names.push_back(name);
        return names;
    };
    // The sniper's higher level-1 power first; then the same base by own power, then by star.
    EXPECT_EQ(listed(), (std::vector<std::string>{"100201", "100101", "100103", "100102"}));
    // With nobody in the slot and nobody chosen yet, the page shows a placeholder name and a power
    // of 0, and there is nothing to compare.
    EXPECT_EQ(D().LabelText(PathOf(std::string(kSelect) + "BattleName")), core::LocalizationUtility::GetValue4("TIP_NO_EQUIPED"));
    EXPECT_EQ(D().LabelText(PathOf(std::string(kSelect) + "SelectPower")), "0");
    EXPECT_FALSE(Shown(std::string(kSelect) + "BtnCompare"));

    Click(std::string(kSelect) + "Tabs/Tab2");  // snipers
    EXPECT_EQ(listed(), (std::vector<std::string>{"100201"}));
    page->OnCategoryBtnClick(UI(std::string(kSelect) + "BtnBack"));  // no tab: nothing listed
    EXPECT_TRUE(listed().empty());
    Click(std::string(kSelect) + "Tabs/Tab0");
    EXPECT_EQ(listed().size(), 4u);
}

// Exchanges the mercenary in a filled slot for another. The old one must lose its equipped mark in
// the same step, or it would count as fielded without a slot.
TEST_F(CharacterScreenTest, IntoBattleSwapsTheOccupant) {
    Open(30);
    const std::string first = Archive().AddMerc("100101", 1, 1);
    const std::string second = Archive().AddMerc("100201", 1, 1);
    Archive().SetMercSeqID1(first);
    ToCharInfo();
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    Click(std::string(kInfoMerc) + "BtnExchange");
    Step();
    // The slot's own mercenary is marked but not chosen.
    Click(std::string(kSelect) + "Scroll/Grid/100101/BtnSelect");
    EXPECT_FALSE(Shown(std::string(kSelect) + "BtnBattle"));
    EXPECT_FALSE(Shown(std::string(kSelect) + "BtnCompare"));
    Click(std::string(kSelect) + "Scroll/Grid/100201/BtnSelect");
    Click(std::string(kSelect) + "BtnBattle");
    EXPECT_EQ(Archive().MercSeqID1(), second);
    EXPECT_FALSE(Merc(first)->Equip);
    EXPECT_TRUE(Merc(second)->Equip);
    // Back on that slot, showing the new one.
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "Power"));
    // Compares the pointers: the button holds the archive's own record of the new mercenary, so
    // later changes to it reach the button's data.
    EXPECT_EQ(SlotBtn(1).ItemData, Merc(second));
    // Leaving the choice without choosing returns to the occupant of the slot, unlike the return
    // from an empty slot, which shows the player.
    Click(std::string(kInfoMerc) + "BtnExchange");
    Click(std::string(kSelect) + "BtnBack");
    EXPECT_TRUE(Shown(std::string(kInfoMerc) + "Power"));
}

TEST_F(CharacterScreenTest, TheSlotButtonsShowTheShownRolesLevels) {
    Open(30);
    const std::string seq = Archive().AddMerc("100101", 1, 1);
    // The two levels differ, 7 for the mercenary and 3 for the player, so the label tells whose
    // equipment the shared slot buttons show.
    Merc(seq)->EquipLevel1 = 7;
    Archive().SetMercSeqID1(seq);
    Role().EquipLevel1 = 3;
    ToCharInfo();
    const std::string slot = std::string(kChar) + "CharInfoRoot/InfoEquips/Slot1/Level";
    EXPECT_EQ(D().LabelText(PathOf(slot)), "Lv.3");
    Click(std::string(kChar) + "RoleBtns/RoleMerc1");
    EXPECT_EQ(D().LabelText(PathOf(slot)), "Lv.7");
    // A level-1 mercenary can raise nothing past its own level.
    EXPECT_FALSE(core::GameHelper::Instance().HasEquipUpgrade);
    Click(std::string(kChar) + "RoleBtns/RolePlayer");
    EXPECT_EQ(D().LabelText(PathOf(slot)), "Lv.3");
}

}  // namespace
