// The battle's heads-up panel on the sample chapter scene: each control reaches its player
// handler, the labels follow the events, the level timer runs out into revive or fail, kills
// build combos and pay, and the pause panel writes the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/HpDamage.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/ConvergeFireData.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattlePause.h"
#include "src/battle_ui/PanelSkillWeapon.h"
#include "src/battle_ui/PanelTryWeapon.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterSetData.h"
#include "src/rewards/SmartPosterType.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/RoleSkinData.h"
#include "src/data/TutorialKey.h"
#include "src/data/WeaponData.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialEvent.h"
#include "src/frontend/TutorialManager.h"
#include "tests/battle_ui/PointerActions.h"
#include "tests/support/TestRole.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::PlayerState;
using battle_ui::GameState;

// Drives the battle scene through its real interface objects and checks what the panels, the
// player and the archive hold afterwards. A test loads a level before it touches the interface,
// finds controls by their transform path, then taps them or raises the events behind them. Step
// moves the game on, by a quarter of a second unless a length is given, and the labels, active
// flags, tints and logged lines are read after it. The helper and its level data are shared with
// the running battle, so a test that changes the level type or the level data for a case puts it
// back.
class BattleControls : public testsupport::BattleFixture {
protected:
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    // The archive is loaded first, then the level is selected, and only then is the scene of the
    // same level's chapter built, so the battle finds its level in place. The id must exist, as
    // the lookup is dereferenced at once. The function returns void because an ASSERT leaves it
    // with a plain return.
    void EnterLevel(const char* levelId = "81101") {
        LoadArchive();
        Helper().SelectNormalLevel(*Helper().GetLevelDataById(levelId));
        EnterScene(Helper().GetLevelDataById(levelId)->ChapterPrefab, 4);
        ASSERT_NE(UI()->GetRolePlayer(), nullptr);
    }
    battle_ui::PanelBattleControl& Panel() { return *UI()->panelBattleControl; }
    // The path starts below the battle interface's own object and names each child on the way,
    // split by slashes. An unknown path gives null, while an inactive object is still found, which
    // the tests need to ask whether a hidden control is hidden.
    engine::GameObject* At(const std::string& path) {
        engine::Transform* t = UI()->GetGameObject()->GetTransform()->Find(path);
        return t != nullptr ? t->GetGameObject() : nullptr;
    }
    void Click(const std::string& path) { battletest::Tap(At(path), path); }
    std::string Text(const std::string& path) {
        engine::GameObject* o = At(path);
        const auto* label = o != nullptr ? o->GetComponent<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->text : "<none>";
    }
    // The object always comes from the same rifle template; the skin id decides what the role
    // counts as. The tests use 78001 as an enemy with drops, 74003 as one without and 71001 as a
    // hostage. The skin is set before Birth so that Birth runs with the skin's data in place.
    battle::RoleBase* Enemy(const char* skinId) {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Roles/EnemyRifle01"));
        auto* role = object->GetComponent<battle::RoleBase>();
        role->SetRoleSkinData(Helper().EnemySkinDataDic.FindOrNull(skinId));
        role->HpDamage()->Birth();
        return role;
    }
    // A battle tutorial step whose hook hands its click to the tutorial gun (no sample step does).
    void StartTutorialGunStep() {
        engine::GameObject* gun = At("PanelBattleControl/TutorialGunBtn");
        // The id and step set here have to equal the hook's tutorialKey below, since that pair
        // ties the hook to the current step.
        frontend::TutorialManager::Instance().SetCurrentTutorial("900001", 3);
        engine::GameObject* object = engine::GameObject::Create("TutorialGunHook");
        // The hook's object stays inactive while its fields are filled in. Switching it on as the
        // last act means the component starts with its key, click point and handler complete, not
        // half set.
        object->SetActive(false);
        object->SetLayer(gun->GetLayer());
        auto* hook = object->AddComponent<frontend::TutorialEvent>();
        hook->tutorialType = frontend::TutorialTypes::BtnClick;
        hook->tutorialKey = data::TutorialKey{"900001", 3};
        hook->clickPoint = gun;
        hook->activeDuringHandler = true;
        hook->handler = gun;
        object->SetActive(true);
    }
    // Builds the record that KillRole takes, with fresh weapon data on each call. The weapon data
    // sits behind a shared pointer, so a test that keeps the record can read back what KillRole
    // writes into it, even if the record itself is copied on the way.
    battle::RoleNavData Kill(battle::RoleBase* role, battle::DamageType damage = battle::DamageType::DamageBody) {
        battle::RoleNavData data;
        data.Role = role;
        data.WeaponArmPlayerData = std::make_shared<battle::WeaponArmPlayerData>();
        data.WeaponArmPlayerData->DamageType = damage;
        return data;
    }
};

TEST_F(BattleControls, EachControlReachesItsHandler) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    battle::WeaponControlPlayer& weapons = *player.WeaponControl();
    battle::RoleNavBase& nav = *player.RoleNavBase();
    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    auto* skill = At("PanelBattleControl/SkillWeapon")->GetComponent<battle_ui::PanelSkillWeapon>();
    ASSERT_NE(skill, nullptr);
    // The buy button's row counts a line logged by the poster component, so one must exist. It is
    // created only when no instance is there yet.
    if (rewards::GlobalPosterUtils::Instance() == nullptr) World().CreateObject("Posters")->AddComponent<rewards::GlobalPosterUtils>();
    // A sample battle on a new archive: no tutorial step asks for the tutorial gun.
    EXPECT_FALSE(At("PanelBattleControl/TutorialGunBtn")->ActiveSelf());
    EXPECT_FALSE(At("PanelBattleControl/GoldWeaponBuyBtn")->ActiveSelf());

    // Back in cover and standing still, after what the tap started.
    auto settled = [&] {
        return player.currentState == PlayerState::CrouchIdle && player.pendingState == PlayerState::Identity &&
               !nav.IsNaving();
    };
    // Steps until the player has settled, at most 120 frames, which is 30 seconds of game time. An
    // action that never ends therefore fails its row instead of hanging the test.
    auto playOut = [&] {
        for (int frame = 0; frame < 120 && !settled(); ++frame) Step(1);
        return settled();
    };
    // One tap: before prepares the player and may be empty, reached judges the result. A reached
    // function may step the game itself, so it has to read short-lived states before it does.
    struct Row {
        const char* control;
        std::function<void()> before;
        std::function<bool()> reached;
    };
    // Scratch values that a row's before function stores and its reached function compares with.
    // The lambdas capture them by reference and each row that needs one writes it anew, so nothing
    // carries over from an earlier row.
    int count = 0;
    int hp = 0;
    int point = 0;
    battle::WeaponArmPlayer* inHand = nullptr;
    // The rows run in this order in one scene and some build on the ones before. The left run
    // starts from the cover point that the right run reached, so there is a point to its left, and
    // the buy button can only be tapped because the tutorial gun's row made it appear.
    const Row rows[] = {
        {"PanelBattleControl/FireBtn", {}, [&] { return player.pendingState != PlayerState::Identity; }},
        {"PanelBattleControl/ConvergeFireBtn", {}, [&] { return Helper().IsConvergeFire; }},
        {"PanelBattleControl/RpgBtn", {},
         [&] {
             // Read before playOut, because settling requires the pending state to be back at
             // Identity; afterwards there would be no trace of the raised launcher.
             const bool raised = player.pendingState == PlayerState::AttackIdle4 &&
                                 weapons.CurWeapon.Get() == weapons.FindWeaponArm(pa.WeaponSeqID4());
             return playOut() && raised;
         }},
        {"PanelBattleControl/GrenadeBtn", [&] { count = pa.Grenade(); },
         [&] { return playOut() && pa.Grenade() == count - 1 && count > 0; }},
        {"PanelBattleControl/AidBtn",
         [&] {
             // Half health leaves room for the kit to heal. With a total of 101 the integer
             // division gives 50, and the expected result is 50 plus AidKitHp, but no more than
             // 101.
             battle::HpDamage& life = *player.HpDamage();
             life.hp = hp = life.hpTotal / 2;
             count = pa.Aid();
         },
         [&] {
             // No playOut here: both the count and the health have to be right as soon as the tap
             // returns. The test for a count above zero keeps an empty stock from passing.
             const battle::HpDamage& life = *player.HpDamage();
             return count > 0 && pa.Aid() == count - 1 && life.hp == std::min(life.hpTotal, hp + core::GameHelper::AidKitHp);
         }},
        {"PanelBattleControl/ChangeGunRoot/ChangeGunBtn", [&] { inHand = weapons.CurWeapon.Get(); },
         [&] {
             // The request is noted before the change plays out. Afterwards the weapon in hand has
             // to be a different one and has to come from slot 1 or slot 2, so a change to the
             // launcher would not pass.
             const bool requested = player.pendingState == PlayerState::CrouchChangeWeapon;
             return playOut() && requested && weapons.CurWeapon.Get() != inHand &&
                    (weapons.CurWeapon.Get() == weapons.weaponSlot1.Get() || weapons.CurWeapon.Get() == weapons.weaponSlot2.Get());
         }},
        {"PanelBattleControl/RightBtn", [&] { point = nav.CurPointIndex; },
         [&] {
             // IsNaving is true only during the run, so it is read together with the target index
             // before playOut waits for the player to arrive. The index already names the next
             // point when the tap returns.
             const bool running = player.pendingState == PlayerState::Run && nav.IsNaving() && nav.CurPointIndex == point + 1;
             return playOut() && running;
         }},
        {"PanelBattleControl/LeftBtn", [&] { point = nav.CurPointIndex; },
         [&] {
             const bool running = player.pendingState == PlayerState::Run && nav.IsNaving() && nav.CurPointIndex == point - 1;
             return playOut() && running;
         }},
        {"PanelBattleControl/PowerBtn",
         [&] {
             // The amount in the weapon data is the allowance, the one on the weapon itself counts
             // the hits used. A weapon without the skill is given an allowance of 2; with 0 used,
             // the tap has to bring the weapon's own count to 1 and start the skill's timer.
             inHand = weapons.CurWeapon.Get();
             if (!inHand->IsPowerHitCap()) inHand->WeaponData()->PowerHitAmount = 2;
             count = inHand->PowerHitAmount;
             Step(1);  // the button shows for a weapon with power hits left
         },
         [&] { return skill->TimerStart() && skill->CurWeapon() == inHand && inHand->PowerHitAmount == count + 1; }},
        {"PanelBattleControl/TutorialGunBtn",
         [&] {
             StartTutorialGunStep();
             EXPECT_TRUE(At("PanelBattleControl/TutorialGunBtn")->ActiveSelf()) << "shown while the step is handled";
             EXPECT_FALSE(At("PanelBattleControl/GoldWeaponBuyBtn")->ActiveSelf()) << "until the tutorial weapon is taken";
         },
         [&] {
             // The null test comes first because the weapon in hand is read through a plain
             // pointer. Besides the base id, the weapon control itself has to report that a
             // tutorial weapon is in use.
             const battle::WeaponArmPlayer* gun = weapons.CurWeapon.Get();
             return gun != nullptr && gun->WeaponData()->WeaponBaseID == "14001" && weapons.IsUsingTutorialWeapon() &&
                    At("PanelBattleControl/GoldWeaponBuyBtn")->ActiveSelf();
         }},
        {"PanelBattleControl/GoldWeaponBuyBtn", {}, [&] { return CountLog("播放海报组S57_PayID13_SWeapon") == 1; }},
        {"PanelBattleControl/PauseBtn", {},
         [&] { return UI()->GetGameState() == GameState::Pause && engine::Time::TimeScale() == 0.0f; }},
        {"PanelBattleControl/ShopBtn", {},
         [&] { return UI()->GetGameState() == GameState::PauseGame && engine::Time::TimeScale() == 0.0f; }},
    };
    // The converge-fire button shows with a fielded mercenary.
    At("PanelBattleControl/ConvergeFireBtn")->SetActive(true);
    // Each row starts from the normal panel with no pending state. This undoes the pause left by
    // the pause button before the shop button is tapped, and it makes sure that a pending state
    // seen afterwards was caused by this row's tap.
    for (const Row& row : rows) {
        UI()->ShowNormalPanel();
        player.pendingState = PlayerState::Identity;
        if (row.before) row.before();
        Click(row.control);
        EXPECT_TRUE(row.reached()) << row.control;
    }
    // No poster set: the shop pause lasts until the pause panel's OK.
    Step(1);
    EXPECT_EQ(UI()->GetGameState(), GameState::PauseGame);
    UI()->ShowPausePanel();
    Click("PanelBattlePause/OkBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The tutorial's hand over the tutorial gun hands the tap on: the gun is taken and the button
// goes again with the step.
TEST_F(BattleControls, TheTutorialHandOverTheTutorialGunGivesIt) {
    EnterLevel();
    battle::WeaponControlPlayer& weapons = *UI()->GetRolePlayer()->WeaponControl();
    StartTutorialGunStep();
    // The running step owns the object that takes the player's tap. It is fetched after the hook
    // was switched on, since the hook is what starts the step.
    frontend::PlayTutorial* step = frontend::TutorialManager::Instance().CurPlayTutorial();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(At("PanelBattleControl/TutorialGunBtn")->ActiveSelf());
    // The tap goes to the hand and not to the button below it, so this covers the way through the
    // hook's handler, which a direct tap on the button would pass by.
    battletest::Tap(step->goClick.Get(), "tutorial hand");
    ASSERT_NE(weapons.CurWeapon.Get(), nullptr);
    EXPECT_EQ(weapons.CurWeapon->WeaponData()->WeaponBaseID, "14001");
    EXPECT_TRUE(At("PanelBattleControl/GoldWeaponBuyBtn")->ActiveSelf());
    EXPECT_FALSE(At("PanelBattleControl/TutorialGunBtn")->ActiveSelf());
}

// No release is sent for the pressed button before the pause, so it is the state change that has
// to clear firePressed. Otherwise the trigger would still count as held once the battle resumes.
TEST_F(BattleControls, AStateChangeReleasesTheHeldTriggerAndTwoDragsTurnOnce) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    battletest::Press(At("PanelBattleControl/FireBtn"), "FireBtn", true);
    EXPECT_TRUE(player.firePressed);
    UI()->PauseGame();
    EXPECT_FALSE(player.firePressed);

    UI()->ResumeGame();
    engine::GameObject* pad = At("PanelBattleControl/LookTouchPad");
    // Both moves arrive without a step between them, as two pointer events within one frame do.
    battletest::DragStart(pad, "LookTouchPad");
    battletest::DragMove(pad, "LookTouchPad", engine::Vec2(5.0f, 0.0f));
    battletest::DragMove(pad, "LookTouchPad", engine::Vec2(2.0f, 1.0f));
    // The later move replaces the earlier one and is not added to it: (5, 0) followed by (2, 1)
    // leaves (2, 1), where a sum would give (7, 1).
    EXPECT_EQ(Panel().lookDelta.x, 2.0f);
    EXPECT_EQ(Panel().lookDelta.y, 1.0f);
}

// What the player hears of the battle, with the mix live as in the window: the first shot of a
// round sounds the alarm once, an empty magazine clicks before its reload, and the pause holds
// the world's sounds and the battle music while the pause page's own clicks are still heard.
TEST_F(BattleControls, TheFirstShotAlarmsTheEmptyGunClicksAndThePauseHoldsTheWorld) {
    engine::AudioManager& audio = *engine::AudioManager::Instance();
    engine::AudioMixer& mixer = audio.Mixer();
    // The mixer gets its clip folder and rate and is switched on before the level is entered, so
    // that the music started by the level is already mixed.
    mixer.SetClipFolder((std::filesystem::path(LONGSHOT_RESOURCES_DIR) / "Audio").string());
    mixer.SetOutputRate(48000);
    mixer.SetActive(true);
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    // The test holds the trigger for up to 240 steps, which is 60 seconds. An invincibility of
    // 1000 seconds keeps enemy fire from ending the battle in that time.
    player.HpDamage()->EnterInvincible(1000.0f);
    battle::WeaponControlPlayer& weapons = *player.WeaponControl();
    // Counts the records of one clip since the last Clear, so a sound played several times is seen
    // as such.
    const auto count = [&](const std::string& clip) {
        int n = 0;
        for (const auto& r : audio.Records()) n += r.name == clip;
        return n;
    };
    // Mixes the next block and returns its root mean square. The 4096 floats are 2048 frames of
    // two channels, about 43 ms at 48000 Hz. Each call uses up that much sound, so calling it and
    // dropping the result is also how the test lets sounds run on.
    const auto loudness = [&] {
        std::vector<float> out(4096);
        mixer.Mix(out.data(), 2048);
        double sum = 0;
        for (float v : out) sum += v * v;
        return std::sqrt(sum / static_cast<double>(out.size()));
    };
    ASSERT_GT(loudness(), 0.0) << "the battle music plays";

    // A round still sneaking, and two rounds left: the trigger held spends them, the first
    // raises the alarm, then the gun clicks and reloads.
    ASSERT_NE(weapons.CurWeapon.Get(), nullptr);
    // In this weapon field lies the number of rounds left in the magazine, whatever its name
    // suggests. Two rounds are enough to tell one alarm for the round from one alarm per shot.
    weapons.CurWeapon->PlayerArchiveId = 2;
    // With the flag down the next shot counts as the first of the round. The records are cleared
    // after that, so sounds from entering the level are not counted.
    UI()->GetRoundController()->RoundAlarmRaised = false;
    audio.Clear();
    // As a held key does: the tap raises the gun, the press holds the trigger.
    Click("PanelBattleControl/FireBtn");
    battletest::Press(At("PanelBattleControl/FireBtn"), "FireBtn", true);
    // Stops after the step in which the first reload sounds. Repeats within that same step are
    // still recorded, so the counts below would show them.
    for (int i = 0; i < 240 && count("Sfx_Reload") == 0; ++i) Step(1);
    battletest::Press(At("PanelBattleControl/FireBtn"), "FireBtn", false);
    EXPECT_EQ(count("Sfx_Alarm"), 1) << "one alarm for the round, not one per shot";
    EXPECT_EQ(count("Sfx_Empty"), 1) << "one click, not one per fixed step";
    EXPECT_EQ(count("Sfx_Reload"), 1) << "one reload, not one per fixed step";
    const auto& records = audio.Records();
    // Gives the first record of a clip as an iterator into the one record list, so comparing two
    // iterators compares the order in which the sounds were played. The counts above have already
    // checked that both clips occur.
    const auto at = [&](const char* clip) {
        return std::find_if(records.begin(), records.end(), [&](const engine::AudioRecord& r) { return r.name == clip; });
    };
    EXPECT_LT(at("Sfx_Empty"), at("Sfx_Reload")) << "the click comes before the reload";
    // Forty blocks of 2048 frames are about 1.7 seconds of sound.
    for (int i = 0; i < 40; ++i) loudness();  // the shots and the reload fade, the music goes on

    // One tap with the state it leads to. worldPaused is the hold on the battle's sounds; heard is
    // whether the block mixed right after the tap contains any sound at all, from the music or
    // from a click.
    struct Row {
        const char* what;
        const char* tap;  // below the battle interface; null for none
        GameState state;
        bool worldPaused;
        bool heard;
    };
    // The rows follow one another: the quality button can only be tapped on the page opened by the
    // first row, and OK closes that page again.
    const Row rows[] = {
        {"the pause button holds the music", "PanelBattleControl/PauseBtn", GameState::Pause, true, false},
        {"the pause page's buttons are heard", "PanelBattlePause/Quality2", GameState::Pause, true, true},
        {"OK plays on", "PanelBattlePause/OkBtn", GameState::Normal, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Click(row.tap);
        EXPECT_EQ(UI()->GetGameState(), row.state);
        EXPECT_EQ(audio.IsWorldPaused(), row.worldPaused);
        EXPECT_FALSE(engine::AudioOutput::Paused()) << "the pause is not the sound switch";
        // Silence means exactly zero. With the music held and no click playing, nothing is added
        // to the block, so even a very quiet sound would fail the first row. On the pause page the
        // click alone has to lift the value above zero.
        EXPECT_EQ(loudness() > 0.0, row.heard);
        for (int i = 0; i < 4; ++i) loudness();  // the click fades
    }
}

TEST_F(BattleControls, LabelsFollowTheEvents) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    battle::HpDamage& hp = *player.HpDamage();
    struct Row {
        float fraction;
        bool fromDamage;
        bool lowWarning;
    };
    // One fifth of the health still warns and 0.21 no longer does, which encloses the limit from
    // both sides. The first row switches both warnings on, so the next one also checks that a
    // change without damage switches them off again.
    for (const Row& row : {Row{0.2f, true, true}, Row{0.21f, false, false}, Row{1.0f, false, false}}) {
        // Adding 0.5 before the cast rounds to the nearest point, as a product just under a whole
        // number would otherwise lose one. A total of 1000 gives 200 for the first row and 210 for
        // the second.
        hp.hp = static_cast<int>(static_cast<float>(hp.hpTotal) * row.fraction + 0.5f);
        // The health is written first because the event carries only the damage flag; the label
        // has to take its numbers from the player.
        player.OnHpChanged.Raise(row.fromDamage);
        EXPECT_EQ(Text("PanelBattleControl/HpBar/HpLabel"), std::to_string(hp.hp) + "/" + std::to_string(hp.hpTotal));
        EXPECT_EQ(At("PanelBattleControl/BloodWarning1")->ActiveSelf(), row.lowWarning) << row.fraction;
        EXPECT_EQ(At("PanelBattleControl/BloodWarning2")->ActiveSelf(), row.fromDamage) << row.fraction;
    }

    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    using core::RoleStateChangeType;
    // The flags tell which of the three labels a change type has to rewrite. All rewrites the
    // three of them, a revive change none.
    struct StateRow {
        RoleStateChangeType type;
        bool aid, rpg, grenade;
    };
    for (const StateRow& row : {StateRow{RoleStateChangeType::All, true, true, true},
                                StateRow{RoleStateChangeType::RpgChange, false, true, false},
                                StateRow{RoleStateChangeType::GrenadeChange, false, false, true},
                                StateRow{RoleStateChangeType::AidChange, true, false, false},
                                StateRow{RoleStateChangeType::ReviveChange, false, false, false}}) {
        // The counts stay the same during the loop, so a needless refresh would write the same
        // number and go unseen. With "-" in place first, a label that was touched differs from one
        // that was left alone.
        for (const char* l : {"AidLabel", "BulletsRpgLabel", "BulletsGrenadeLabel"})
            At(std::string("PanelBattleControl/") + l)->GetComponent<engine::ui::Label>()->text = "-";
        Helper().RaiseRoleStateChanged(row.type, core::StateChangeType::Refresh, 0);
        EXPECT_EQ(Text("PanelBattleControl/AidLabel"), row.aid ? std::to_string(pa.Aid()) : "-");
        EXPECT_EQ(Text("PanelBattleControl/BulletsRpgLabel"), row.rpg ? std::to_string(pa.Rpg()) : "-");
        EXPECT_EQ(Text("PanelBattleControl/BulletsGrenadeLabel"), row.grenade ? std::to_string(pa.Grenade()) : "-");
    }

    // No event is raised by hand here: adding the coins has to bring the label up to date by
    // itself.
    Helper().AddPropAmount("63002", 7, core::ObtainMethodType2::BattleKillReward);
    EXPECT_EQ(Text("PanelBattleControl/CoinLabel"), std::to_string(pa.Coin()));
}

// A plain target: a role of that kind with hit points and a collider, alive.
battle::RoleBase* PlainTarget(engine::World& world, data::RoleType type) {
    engine::GameObject* object = world.CreateObject("Target");
    auto* role = object->AddComponent<testsupport::TestRole>();
    auto skin = std::make_shared<data::RoleSkinData>();
    // The role type is the one thing in which these targets differ, so a change of colour between
    // them comes from the type.
    skin->RoleType = type;
    role->SetRoleSkinData(skin);
    object->AddComponent<battle::HpDamage>()->SetIsDead(false);
    object->AddComponent<engine::BoxCollider>();
    return role;
}

TEST_F(BattleControls, TheCrosshairColourFollowsWhatTheRayMeets) {
    EnterLevel();
    battle_ui::PanelBattleControl& panel = Panel();
    ASSERT_NE(panel.battleCamera.Get(), nullptr);
    const engine::Color red = engine::Color::Red();
    const engine::Color white = engine::Color::White();
    enum class Target { EnemyHead, DeadEnemy, Merc, RoadBlock, Hostage, OilDrum, ExplodeBody, Nothing };
    // Rows that hit something start from the opposite colour, so a crosshair that never changes
    // would fail them. The two misses start once from red and once from white, to show that the
    // colour is kept and not reset.
    struct Row {
        const char* name;
        Target target;
        engine::Color before, expected;
    };
    const Row rows[] = {
        {"enemy head", Target::EnemyHead, white, red},     {"dead enemy", Target::DeadEnemy, red, white},
        {"mercenary", Target::Merc, red, white},           {"road block", Target::RoadBlock, red, white},
        {"hostage", Target::Hostage, white, red},          {"oil drum", Target::OilDrum, white, red},
        {"explosive body", Target::ExplodeBody, white, red}, {"miss keeps red", Target::Nothing, red, red},
        {"miss keeps white", Target::Nothing, white, white},
    };
    engine::ui::Sprite& aim = *panel.crossHairAim;
    engine::ui::Sprite& crouch = *panel.crossHairCrouch;
    for (const Row& row : rows) {
        // The colour of the row before: aim at a hostage for red, at nothing-alive for white.
        engine::Transform* eye = panel.battleCamera->GetGameObject()->GetTransform();
        // A point three units along the view, on the ray that picks the colour. It is worked out
        // again for each row because a miss moves the camera.
        const engine::Vec3 ahead = eye->GetPosition() + eye->Forward() * 3.0f;
        battle::RoleBase* setup = PlainTarget(World(), row.before == red ? data::RoleType::Hostage : data::RoleType::Merc);
        setup->GetGameObject()->GetTransform()->SetPosition(ahead);
        Step(1);
        // Objects can be pending destruction for a while, so the target is switched off first.
        // Otherwise its collider could still stop the ray meant for the row's own target.
        setup->GetGameObject()->SetActive(false);
        World().Destroy(setup->GetGameObject());
        battle::RoleEnemy* marked = nullptr;
        battle::RoleBase* target = nullptr;
        switch (row.target) {
            case Target::EnemyHead:
            case Target::DeadEnemy: {
                target = Enemy("78001");
                // The body's box would stop the ray first; the head collider alone is aimed at.
                if (row.target == Target::EnemyHead) target->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                else target->HpDamage()->SetIsDead(true);
                engine::Transform* head = target->GetGameObject()->GetTransform()->Find("Fbx_Char_Tr01/Head");
                // Shifting the root by this offset puts the head, not the feet, on the aim point.
                // With the head 1.6 above the root, the root goes 1.6 below the point.
                const engine::Vec3 offset = head->GetPosition() - target->GetGameObject()->GetTransform()->GetPosition();
                target->GetGameObject()->GetTransform()->SetPosition(ahead - offset);
                marked = target->GetGameObject()->GetComponent<battle::RoleEnemy>();
                // The health bar is hidden first, so finding it shown later proves that aiming at
                // the enemy brought it up.
                if (marked != nullptr) marked->SetHpBarShown(false);
                break;
            }
            case Target::Hostage:
                target = Enemy("71001");
                // The role's origin goes 0.9 below the aim point, so that the ray meets the body
                // and not its base.
                target->GetGameObject()->GetTransform()->SetPosition(ahead - engine::Vec3(0.0f, 0.9f, 0.0f));
                break;
            case Target::Merc: target = PlainTarget(World(), data::RoleType::Merc); break;
            case Target::RoadBlock: target = PlainTarget(World(), data::RoleType::RoadBlock); break;
            case Target::OilDrum: target = PlainTarget(World(), data::RoleType::OilDrum); break;
            case Target::ExplodeBody: target = PlainTarget(World(), data::RoleType::ExplodeBody); break;
            case Target::Nothing:
                // Far above the level the ray meets nothing at all.
                eye->SetPosition(eye->GetPosition() + engine::Vec3(0.0f, 5000.0f, 0.0f));
                break;
        }
        // The plain targets have no RoleEnemy component and are put on the aim point here. The
        // enemy and the hostage were placed above with an offset of their own, which this must not
        // overwrite.
        if (target != nullptr && target->GetGameObject()->GetComponent<battle::RoleEnemy>() == nullptr)
            target->GetGameObject()->GetTransform()->SetPosition(ahead);
        Step(1);
        // The panel has one sprite for aiming and one for crouching. Just the one in use is
        // checked, as that is the one the player sees.
        const engine::Color shown = panel.currentCrossHair == battle_ui::PanelBattleControl::CrossHairType::CrossHairAim ? aim.Tint() : crouch.Tint();
        EXPECT_EQ(shown, row.expected) << row.name;
        if (row.target == Target::EnemyHead) {
            ASSERT_NE(marked, nullptr);
            EXPECT_TRUE(marked->HpBarShown());
            engine::Vec3 at;
            EXPECT_TRUE(panel.GetAimEnemyPos(at));
            // The position returned is the origin of the role that was hit, not the point on the
            // head where the ray met it.
            EXPECT_EQ(at, marked->GetGameObject()->GetTransform()->GetPosition());
            // The converge-fire button marks the same enemy.
            Helper().IsConvergeFire = false;
            panel.UpdateConvergeFireInfo(battle::ConvergeFireData::PosType::AIM_POS);
            EXPECT_EQ(UI()->GetPathController()->ConvergeFireTarget.AimEnemy.Get(), marked);
        }
        if (row.target == Target::DeadEnemy) {
            // The vector starts away from zero, so the check below proves that the call clears it
            // even when it returns false.
            engine::Vec3 at{1.0f, 1.0f, 1.0f};
            EXPECT_FALSE(panel.GetAimEnemyPos(at));
            EXPECT_EQ(at, engine::Vec3::Zero());
        }
        // The step after the destruction lets the target go before the next row places its own.
        if (target != nullptr) World().Destroy(target->GetGameObject());
        Step(1);
    }
}

// A shot of the player that hits marks the crosshair, with its own mark for the head; a miss
// marks nothing, and the mark goes after its time.
TEST_F(BattleControls, APlayersHitMarksTheCrosshairAndAHeadShotHasItsOwnMark) {
    EnterLevel();
    battle_ui::PanelBattleControl& panel = Panel();
    battle::WeaponArmPlayer& gun = *UI()->GetRolePlayer()->WeaponControl()->CurWeapon;
    engine::GameObject& body = *panel.goHitMarker;
    engine::GameObject& head = *panel.goHitMarkerHead;
    enum class Aim { Body, Head, Nothing };
    // At most one mark is expected per shot: a head shot shows its own mark instead of the body's,
    // not in addition to it.
    struct Row {
        const char* name;
        Aim aim;
        bool bodyMark, headMark;
    };
    const Row rows[] = {{"body", Aim::Body, true, false}, {"head", Aim::Head, false, true}, {"miss", Aim::Nothing, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Transform* eye = panel.battleCamera->GetGameObject()->GetTransform();
        const engine::Vec3 ahead = eye->GetPosition() + eye->Forward() * 3.0f;
        battle::RoleBase* target = nullptr;
        if (row.aim != Aim::Nothing) {
            target = Enemy("78001");
            // With this much health the shot does not kill, so the row checks the mark of a hit
            // without the effects of a kill.
            target->HpDamage()->hp = 1000000;
            // The offset for a body shot; a head shot replaces it with the measured distance
            // between root and head.
            engine::Vec3 offset(0.0f, 0.9f, 0.0f);
            if (row.aim == Aim::Head) {
                // The body's box would stop the ray first; the head collider alone is aimed at.
                target->GetGameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
                offset = target->GetGameObject()->GetTransform()->Find("Fbx_Char_Tr01/Head")->GetPosition() -
                         target->GetGameObject()->GetTransform()->GetPosition();
            }
            target->GetGameObject()->GetTransform()->SetPosition(ahead - offset);
        } else {
            // Lifts the camera far above the level so that the shot meets nothing. The end of the
            // row brings it down by the same amount.
            eye->SetPosition(eye->GetPosition() + engine::Vec3(0.0f, 5000.0f, 0.0f));
        }
        // A steady aim: the shot flies along the view.
        gun.CurAccuracy = gun.WeaponData()->EquipP6Acc();
        // The time since the last shot is put past the firing interval and the magazine gets at
        // least one round, so neither the rate of fire nor an empty gun refuses the shot.
        gun.FireElapsed = gun.FireInterval + 1.0f;
        gun.PlayerArchiveId = std::max(gun.PlayerArchiveId, 1);
        ASSERT_TRUE(gun.Fire());
        // Checked without a step in between: the marks have to be set while Fire runs, since the
        // next step is already the one that ends them.
        EXPECT_EQ(body.ActiveSelf(), row.bodyMark);
        EXPECT_EQ(head.ActiveSelf(), row.headMark);
        // A single step a hundredth of a second longer than the mark's time is enough to hide
        // either mark.
        Step(1, panel.hitMarkerTime + 0.01f);
        EXPECT_FALSE(body.ActiveSelf());
        EXPECT_FALSE(head.ActiveSelf());
        if (target != nullptr) World().Destroy(target->GetGameObject());
        if (row.aim == Aim::Nothing) eye->SetPosition(eye->GetPosition() - engine::Vec3(0.0f, 5000.0f, 0.0f));
        Step(1);
    }
}

TEST_F(BattleControls, TheCrosshairHidesDuringAMagazineChangeAndTheMaskShowsOnlyWhenScoped) {
    EnterLevel();
    battle_ui::PanelBattleControl& panel = Panel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    // The mask needs everything at once: one of the two scoped states, a running battle and no
    // magazine change. The last three rows each take one of these away.
    struct Row {
        PlayerState state;
        bool changingMag, running, mask;
    };
    const Row rows[] = {
        {PlayerState::AttackIdle2, false, true, true}, {PlayerState::Attack2, false, true, true},
        {PlayerState::AttackIdle1, false, true, false}, {PlayerState::AttackIdle2, true, true, false},
        {PlayerState::Attack2, false, false, false},
    };
    for (const Row& row : rows) {
        if (row.running) UI()->ShowNormalPanel();
        else UI()->PauseGame();
        // The state and the magazine flag are set after the panel change, right before the step
        // that reads them. That step has zero length: the panel updates once, but the timer of the
        // magazine change does not move on and end it.
        player.currentState = row.state;
        panel.isChangingMag = row.changingMag;
        panel.changeMagElapsed = 0.0f;
        Step(1, 0.0f);
        EXPECT_EQ(At("PanelBattleControl/SniperMask")->ActiveSelf(), row.mask) << static_cast<int>(row.state);
        if (row.changingMag) {
            EXPECT_FALSE(panel.goCrossHairAim->ActiveSelf());
            EXPECT_FALSE(panel.goCrossHairCrouch->ActiveSelf());
        }
    }
    // The size: the base plus the truncated spread times the rate, in both directions, so the
    // picture widens without stretching.
    UI()->ShowNormalPanel();
    panel.isChangingMag = false;
    player.currentState = PlayerState::AttackIdle1;
    battle::WeaponArmPlayer& gun = *UI()->GetRolePlayer()->WeaponControl()->CurWeapon;
    // A spread of 3.5 times a rate of 1.5 is 5.25, cut to 5. Cutting the spread to 3 before
    // multiplying would give 4.5, so the expected 5 also fixes the order of the two operations.
    panel.crossHairShakeScaleRate = 1.5f;
    gun.crosshairWidth = 3.5f;
    Step(1, 0.0f);
    // The width is read from the aiming sprite, which says nothing unless that is the crosshair in
    // use.
    ASSERT_EQ(panel.currentCrossHair, battle_ui::PanelBattleControl::CrossHairType::CrossHairAim);
    EXPECT_EQ(panel.crossHairAim->width, static_cast<float>(panel.crossHairBaseWidth + 5));
    EXPECT_EQ(panel.crossHairAim->height, panel.crossHairAim->width);
}

TEST_F(BattleControls, InfiniteBulletsShowInAnUnchartedLevelWithARifleOnly) {
    EnterLevel();
    battle::WeaponControlPlayer& weapons = *UI()->GetRolePlayer()->WeaponControl();
    struct Row {
        core::LevelType type;
        int slot;
        std::string shown;
    };
    const std::string infinite = core::LocalizationUtility::GetValue4("TIP_BULLET_INFINITE");
    // Guards against a lookup that hands back the key for a missing text. Label and expected value
    // would then be the same key and the rows would pass without showing anything.
    ASSERT_NE(infinite, "TIP_BULLET_INFINITE");
    // The infinite text needs both the uncharted level and the slot-1 weapon. Each of the other
    // rows changes one of the two and gets plain numbers.
    for (const Row& row : {Row{core::LevelType::Uncharted, 1, infinite}, Row{core::LevelType::Uncharted, 2, "7/10"},
                           Row{core::LevelType::Normal, 1, "7/10"}}) {
        Helper().LevelType = row.type;
        weapons.CurWeapon = row.slot == 1 ? weapons.weaponSlot1 : weapons.weaponSlot2;
        // Raised directly with 7 of 10 rounds, so no shot has to be fired and the numbers do not
        // depend on the weapon's own magazine.
        weapons.OnGunBulletChanged.Raise(7, 10);
        EXPECT_EQ(Text("PanelBattleControl/BulletsGunLabel"), row.shown) << row.slot;
    }
    Helper().LevelType = core::LevelType::Normal;
}

TEST_F(BattleControls, ADungeonShowsItsRoundAndTheRoundWarningHidesItself) {
    EnterLevel();
    Helper().LevelType = core::LevelType::Dungeon;
    // ChangeRound takes no number, so the round it shows has to come from the archive. That is why
    // LastRound is written before the call.
    Helper().PlayerArchive->GetDungeonDataArchive()->LastRound = 2;
    Panel().ChangeRound();
    Step(1);
    const std::string format = core::LocalizationUtility::GetValue4("TIP_THE_ROUND");
    EXPECT_EQ(Text("PanelBattleControl/RoundPanel/RoundLabel"), engine::Format(format, 2));
    EXPECT_TRUE(At("PanelBattleControl/RoundPanel")->ActiveSelf());
    // In a dungeon the round panel takes the place of the level time.
    EXPECT_FALSE(At("PanelBattleControl/TimePanel")->ActiveSelf());
    Panel().ShowRoundWarning(3);
    EXPECT_EQ(Text("PanelBattleControl/RoundWarning/Label"), engine::Format(format, 3));
    EXPECT_TRUE(At("PanelBattleControl/RoundWarning")->ActiveSelf());
    // Sixteen steps are four seconds, by which time the warning has to be gone without any further
    // call.
    Step(16);
    EXPECT_FALSE(At("PanelBattleControl/RoundWarning")->ActiveSelf());
    Helper().LevelType = core::LevelType::Normal;
}

TEST_F(BattleControls, TheKillEffectFollowsTheDamageType) {
    EnterLevel();
    using battle::DamageType;
    struct Row {
        DamageType damage;
        int killPlus, headShot;
    };
    // Counts the active direct children of the panel whose names begin with the given text.
    // Comparing only the beginning allows for a suffix on the copies, and inactive objects or
    // those waiting to be destroyed are left out, so only effects the player can still see count.
    auto copies = [&](const char* name) {
        int n = 0;
        engine::Transform* panel = At("PanelBattleControl")->GetTransform();
        for (std::size_t i = 0; i < panel->ChildCount(); ++i) {
            engine::GameObject* child = panel->GetChild(i)->GetGameObject();
            if (child->GetName().rfind(name, 0) == 0 && child->ActiveSelf() && !child->IsPendingDestroy()) ++n;
        }
        return n;
    };
    const Row rows[] = {{DamageType::DamageBody, 1, 0},     {DamageType::DamageExplode, 1, 0},
                        {DamageType::DamageCritical, 1, 0}, {DamageType::DamageSkillAtk, 1, 0},
                        {DamageType::DamageHead, 0, 1},     {DamageType::Identity, 0, 0}};
    // No step runs between the kills, so the copies of earlier rows are still there. Each row
    // therefore compares the numbers before and after its own kill and not the totals.
    for (const Row& row : rows) {
        const int plus = copies("KillPlus");
        const int head = copies("HeadShot");
        UI()->KillRole(Kill(Enemy("78001"), row.damage));
        EXPECT_EQ(copies("KillPlus") - plus, row.killPlus) << static_cast<int>(row.damage);
        EXPECT_EQ(copies("HeadShot") - head, row.headShot) << static_cast<int>(row.damage);
    }
    // The copies remove themselves.
    Step(8);
    EXPECT_EQ(copies("KillPlus"), 0);
    EXPECT_EQ(copies("HeadShot"), 0);
}

TEST_F(BattleControls, APooledFlyIconIsReusedAndGoesBackOncePerUse) {
    EnterLevel();
    engine::Transform* drops = At("PanelBattleControl/KillDrop")->GetTransform();
    engine::GameObject* first = nullptr;
    for (int use = 0; use < 3; ++use) {
        // An enemy carrying coins only: one icon a kill.
        battle::RoleBase* enemy = Enemy("78001");
        // The skin is copied before its drops are changed, because the dictionary's entry is
        // shared with the other enemies of that id.
        auto skin = std::make_shared<data::EnemySkinData>(*Helper().EnemySkinDataDic.FindOrNull("78001"));
        skin->DropDiamond = 0;
        skin->DropCoin = 10;
        enemy->SetRoleSkinData(skin);
        UI()->KillRole(Kill(enemy));
        // Finds the one active icon among the children. The pool keeps returned icons as inactive
        // children, so the number of children alone would not tell which one is flying.
        engine::GameObject* icon = nullptr;
        for (std::size_t i = 0; i < drops->ChildCount(); ++i)
            if (drops->GetChild(i)->GetGameObject()->ActiveSelf()) icon = drops->GetChild(i)->GetGameObject();
        ASSERT_NE(icon, nullptr) << use;
        if (first == nullptr) first = icon;
        EXPECT_EQ(icon, first) << "the pool hands out the icon it got back";
        // Six steps are a second and a half, enough for the icon to arrive and go back to the pool
        // before the next kill asks for one.
        Step(6);
        EXPECT_FALSE(icon->ActiveSelf()) << use;
    }
    // This line is logged when an object handed back is not in the list of those in use. None
    // means that no icon was returned twice.
    EXPECT_EQ(CountLog("存活列表中未找到对象错误！"), 0);
}

TEST_F(BattleControls, TheEntryPosterRunsTwoSecondsIntoAnUnchartedLevel) {
    EnterLevel();
    if (rewards::GlobalPosterUtils::Instance() == nullptr) World().CreateObject("Posters")->AddComponent<rewards::GlobalPosterUtils>();
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    ASSERT_NE(posters, nullptr);
    posters->m_SmartPosterSetDataList.push_back(rewards::SmartPosterSetData::Create(rewards::SmartPosterType::S11_Uncharted_Enter, "4", false));
    Helper().LevelType = core::LevelType::Uncharted;
    Panel().ShowEnterPoster(2.0f);
    // Seven steps are 1.75 seconds, just short of the delay of 2; the eighth reaches it exactly.
    // The eight steps after that show that the poster does not run a second time.
    Step(7);
    EXPECT_EQ(CountLog("播放海报组S11_Uncharted_Enter"), 0);
    Step(1);
    EXPECT_EQ(CountLog("播放海报组S11_Uncharted_Enter"), 1);
    Step(8);
    EXPECT_EQ(CountLog("播放海报组S11_Uncharted_Enter"), 1);
    Helper().LevelType = core::LevelType::Normal;
}

TEST_F(BattleControls, TheTestAxesReachThePlayer) {
    EnterLevel();
    UI()->ShowNormalPanel();
    // Three different values, so that two axes swapped on the way to the player would be noticed.
    // All three are exact in binary, which allows plain equality below.
    engine::Input::SetAxis("Horizontal", 0.5f);
    engine::Input::SetAxis("Vertical", -1.0f);
    engine::Input::SetAxis("Mouse ScrollWheel", 0.25f);
    Step(1);
    const battle::RolePlayer& player = *UI()->GetRolePlayer();
    EXPECT_EQ(player.moveAxis.x, 0.5f);
    EXPECT_EQ(player.moveAxis.y, -1.0f);
    EXPECT_EQ(player.zoomAxis, 0.25f);
}

TEST_F(BattleControls, TheLevelTimerRunsOutIntoReviveOnce) {
    // The fraction is cut off, not rounded: 65.9 seconds count as 65, which is one minute and five
    // seconds.
    EXPECT_EQ(battle_ui::PanelBattleControl::FormatTime(65.9f), "01:05");
    EnterLevel();
    EXPECT_EQ(Panel().timeTotal, Helper().GetCurrentLevelData()->Time);
    // Half a second is used up by two steps. The four steps during the pause would therefore run
    // it out if the timer did not stand still.
    Panel().timeLeft = 0.5f;
    UI()->PauseGame();
    Step(4);
    EXPECT_EQ(Panel().timeLeft, 0.5f) << "held while the battle does not run";
    UI()->ResumeGame();
    Step(4);
    EXPECT_EQ(UI()->GetGameState(), GameState::Revive);
    EXPECT_EQ(CountLogContaining("等待复活"), 1);
    // The time stays at its end here, so a panel that asked again on each frame would log more
    // than one line.
    Step(4);
    EXPECT_EQ(CountLogContaining("等待复活"), 1);
    // Birth fills the timer up again with the level's full time.
    Panel().Birth();
    EXPECT_EQ(Panel().timeLeft, Helper().GetCurrentLevelData()->Time);
}

TEST_F(BattleControls, TheTimeOutFailsASniperStageAndAnUnchartedLevel) {
    struct Row {
        bool sniper;
        core::LevelType type;
        GameState expected;
    };
    for (const Row& row : {Row{true, core::LevelType::Normal, GameState::Fail},
                           Row{false, core::LevelType::Uncharted, GameState::Fail}}) {
        // Entered anew for each row, since the row before ended in a failed battle.
        EnterLevel();
        const auto level = Helper().GetCurrentLevelData();
        // The stage type belongs to shared level data, so the old value is kept and written back
        // at the end of the row. A sniper stage is set on a normal level to show that the stage
        // alone turns the revive offer into a failure.
        const auto stage = level->StageType;
        if (row.sniper) level->StageType = data::LevelData::EnemyType::Sinper;
        Helper().LevelType = row.type;
        Panel().timeLeft = 0.25f;
        Step(3);
        EXPECT_EQ(UI()->GetGameState(), row.expected) << row.sniper;
        level->StageType = stage;
        Helper().LevelType = core::LevelType::Normal;
    }
}

TEST_F(BattleControls, TheTryWeaponIsOfferedOnlyWhenEveryGuardPasses) {
    EnterLevel();
    const auto level = Helper().GetCurrentLevelData();
    // A copy of the whole level entry, written back at the end of the test, because the rows
    // change several fields of the shared one.
    const data::LevelData kept = *level;
    battle_ui::PanelTryWeapon& offer = *Panel().panelTryWeapon;
    struct Row {
        const char* id;
        int lastSec, afterCombo, combo;
        bool tried, trying, offered;
    };
    // The first row passes every guard and each other row breaks one: too small a combo, the id
    // "0", no duration, a trial already used, a trial still running. In the last row the combo of
    // 1 meets the level's limit of 1 and still brings no offer.
    const Row rows[] = {
        {"1400108", 5, 3, 3, false, false, true},  {"1400108", 5, 3, 1, false, false, false},
        {"0", 5, 3, 3, false, false, false},       {"1400108", 0, 3, 3, false, false, false},
        {"1400108", 5, 3, 3, true, false, false},  {"1400108", 5, 3, 3, false, true, false},
        {"1400108", 5, 3, 2, false, false, false}, {"1400108", 5, 1, 1, false, false, false},
    };
    for (const Row& row : rows) {
        level->TryWeaponID = row.id;
        level->TryWeaponLastSec = row.lastSec;
        level->TryWeaponAfterCombo = row.afterCombo;
        offer.HasTried = row.tried;
        offer.IsTrying = row.trying;
        // Hidden by hand before each call, so that a tip left up by an earlier offer is not taken
        // for a new one.
        At("PanelBattleControl/TryWeapon/TryWeaponTip")->SetActive(false);
        offer.EnterShow(row.combo);
        EXPECT_EQ(At("PanelBattleControl/TryWeapon/TryWeaponTip")->ActiveSelf(), row.offered) << row.id << " " << row.combo;
    }
    // The trial: the picture of the weapon the id's first five characters name, then the slot-1
    // weapon in hand.
    level->TryWeaponID = "1400108";
    level->TryWeaponLastSec = 2;
    level->TryWeaponLevel = 15;
    offer.HasTried = offer.IsTrying = false;
    offer.EnterShow(3);
    EXPECT_EQ(At("PanelBattleControl/TryWeapon/TryWeaponTip/Gun")->GetComponent<engine::ui::Sprite>()->spriteName, "Icon_Gatling");
    Click("PanelBattleControl/TryWeapon/TryWeaponTip/StartTryBtn");
    battle::WeaponControlPlayer& weapons = *UI()->GetRolePlayer()->WeaponControl();
    EXPECT_NE(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    // Twelve steps are three seconds, one more than the trial lasts, so the weapon has been handed
    // back by then.
    Step(12);
    EXPECT_TRUE(offer.HasTried);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    *level = kept;
}

TEST_F(BattleControls, KillsBuildCombosAndPayDiamondsBeforeCoins) {
    EnterLevel();
    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    battle::RoleBase* first = Enemy("78001");
    battle::RoleBase* second = Enemy("78001");
    battle::RoleBase* hostage = Enemy("71001");
    // Both balances are read before the first kill, so the sums below cover all three kills and
    // would also show a payment for the hostage.
    const int coins = pa.Coin();
    const int diamonds = pa.Diamond();
    UI()->KillRole(Kill(first));
    EXPECT_EQ(Panel().comboCount, 1);
    // Forty-nine and then fifty steps of a tenth put 9.9 seconds between the two enemy kills, just
    // inside the ten that keep a combo alive. The hostage killed in between neither raises the
    // count nor ends it: the second enemy makes it 2.
    for (int i = 0; i < 49; ++i) Step(1, 0.1f);
    UI()->KillRole(Kill(hostage));
    for (int i = 0; i < 50; ++i) Step(1, 0.1f);
    battle::RoleNavData kill = Kill(second, battle::DamageType::DamageHead);
    UI()->KillRole(kill);
    EXPECT_EQ(Panel().comboCount, 2);
    EXPECT_TRUE(kill.WeaponArmPlayerData->IsComboKill);
    EXPECT_EQ(kill.WeaponArmPlayerData->ComboCount, 2);
    EXPECT_EQ(Panel().comboLabel->text, "x2");
    // The two enemies carry the same drops, so each accounts for 200 coins and 2 diamonds.
    EXPECT_EQ(pa.Coin(), coins + 400);
    EXPECT_EQ(pa.Diamond(), diamonds + 4);
    // Two fly effects a kill; those of the first kill are back in their pool by now.
    EXPECT_EQ(At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount(), 2);
    Step(40);
    EXPECT_EQ(CountLog("存活列表中未找到对象错误！"), 0);
    for (int i = 0; i < 40; ++i) Step(1, 0.25f);
    UI()->KillRole(Kill(Enemy("78001")));
    EXPECT_EQ(Panel().comboCount, 1) << "10 s apart a new count begins";

    // An enemy without drops pays and flies nothing; a kill with no damage type shows no effect.
    Step(8);
    const int paidCoins = pa.Coin();
    const std::size_t shown = At("PanelBattleControl")->GetTransform()->ChildCount();
    const std::size_t icons = At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount();
    UI()->KillRole(Kill(Enemy("74003"), battle::DamageType::Identity));
    EXPECT_EQ(pa.Coin(), paidCoins);
    EXPECT_EQ(At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount(), icons);
    EXPECT_EQ(At("PanelBattleControl")->GetTransform()->ChildCount(), shown);
}

TEST_F(BattleControls, ThePausePanelWritesTheSettings) {
    EnterLevel();
    archive::RoleDataArchive& settings = *Helper().PlayerArchive->RoleData();
    int raised = 0;
    Helper().OnSettingsChanged.Add([&] { ++raised; });
    UI()->ShowPausePanel();
    struct Row {
        const char* control;
        std::function<bool()> written;
    };
    // The stored quality counts from zero, so it is one less than the number on the button. The
    // order 2, 3, 1 makes each tap a change from the one before.
    const Row rows[] = {
        {"PanelBattlePause/Quality2", [&] { return settings.GraphQuality == 1; }},
        {"PanelBattlePause/Quality3", [&] { return settings.GraphQuality == 2; }},
        {"PanelBattlePause/Quality1", [&] { return settings.GraphQuality == 0; }},
    };
    for (const Row& row : rows) {
        // Set to zero before each tap, so the check demands exactly one event for one choice.
        raised = 0;
        Click(row.control);
        EXPECT_TRUE(row.written()) << row.control;
        EXPECT_EQ(raised, 1) << row.control;
    }
    // The reset brings back the sound and the sensitivity but leaves the picture quality. The
    // value 2 set here has to survive it.
    settings.GraphQuality = 2;
    settings.SoundOn = false;
    settings.OpSensitive = 0.9f;
    Click("PanelBattlePause/ResetBtn");
    EXPECT_TRUE(settings.SoundOn);
    EXPECT_EQ(settings.OpSensitive, 0.5f);
    EXPECT_EQ(settings.GraphQuality, 2);

    // A stored quality outside 0 to 2 falls back to the first button in the display, so the page
    // does not open with none chosen.
    settings.GraphQuality = 7;
    Helper().RaiseSettingsChanged();
    EXPECT_TRUE(At("PanelBattlePause/Quality1")->GetComponent<engine::ui::Toggle>()->value);

    Click("PanelBattlePause/OkBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    UI()->ShowPausePanel();
    Click("PanelBattlePause/BackBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Exit);
}

}  // namespace

namespace {

// The pass tip counts up as the star conditions progress: level 81101's second star asks for
// three head shots.
TEST_F(BattleControls, ThePassTipShowsTheProgressOfItsConditions) {
    EnterLevel();
    const std::string before = Text("PanelBattleControl/PassTip/Label2");
    // Before any kill the tip shows no count, so the numbers found in the rows below come from the
    // kills.
    EXPECT_EQ(before.find("/3"), std::string::npos) << before;
    struct Row {
        battle::DamageType damage;
        const char* shown;
    };
    // The body shot in the middle must leave the count at 1, which shows that the condition counts
    // head shots and not kills.
    for (const Row& row : {Row{battle::DamageType::DamageHead, "1/3"}, Row{battle::DamageType::DamageBody, "1/3"},
                           Row{battle::DamageType::DamageHead, "2/3"}}) {
        UI()->KillRole(Kill(Enemy("78001"), row.damage));
        Step(1);
        const std::string shown = Text("PanelBattleControl/PassTip/Label2");
        // Only the count is searched for, since the rest of the label is translated text.
        EXPECT_NE(shown.find(row.shown), std::string::npos) << shown;
    }
}

// The level time and the pass tip's conditions are formatted only when what they show changes:
// the time follows its whole seconds frame by frame, and a text written over either label is
// put back at the next frame.
TEST_F(BattleControls, TheLevelTimeAndTheConditionsFollowTheirValuesEveryFrame) {
    EnterLevel();
    const std::string time = "PanelBattleControl/TimePanel/TimeLabel";
    std::set<std::string> seen;
    for (int frame = 0; frame < 9; ++frame) {
        // Taken before the step because the label shows the time as it was before that frame's
        // share was subtracted.
        const float before = Panel().timeLeft;
        Step(1);
        EXPECT_EQ(Text(time), battle_ui::PanelBattleControl::FormatTime(before)) << frame;
        seen.insert(Text(time));
        // Written after this frame's check, so it is the check of the next frame that finds the
        // proper time put back.
        if (frame == 4) At(time)->GetComponent<engine::ui::Label>()->text = "--:--";
    }
    // Quarter steps from 100.00 show 100 once, 99 for the four values down to 99.00 and 98 for the
    // four down to 98.00. Nine frames show three different texts from other starting quarters as
    // well.
    EXPECT_EQ(seen.size(), 3u) << "two seconds and a quarter cross two whole seconds";

    const std::string cond = "PanelBattleControl/PassTip/Label2";
    const std::string shown = Text(cond);
    At(cond)->GetComponent<engine::ui::Label>()->text = "stale";
    // No kill happens in between, so the label can only be restored because its text was changed,
    // not because a condition moved on.
    Step(1);
    EXPECT_EQ(Text(cond), shown);
}

// Aid kits, grenades and rockets have counts and no cooldown: none left greys the button.
TEST_F(BattleControls, APropWithNoneLeftGreysItsButton) {
    EnterLevel();
    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    // Holds a pointer to the archive's own count method, so one loop can ask for kits, grenades or
    // rockets.
    struct Row {
        const char* prop;
        const char* button;
        int (archive::PlayerArchive::*count)();
    };
    for (const Row& row : {Row{"62001", "PanelBattleControl/AidBtn", &archive::PlayerArchive::Aid},
                           Row{"61001", "PanelBattleControl/GrenadeBtn", &archive::PlayerArchive::Grenade},
                           Row{"61002", "PanelBattleControl/RpgBtn", &archive::PlayerArchive::Rpg}}) {
        auto tint = [&] { return At(row.button)->GetComponent<engine::ui::Sprite>()->Tint(); };
        // Makes sure there is at least one to begin with, so the button starts white and turning
        // grey is a real change.
        if ((pa.*row.count)() == 0) Helper().AddPropAmount(row.prop, 1, core::ObtainMethodType2::GateReward);
        Helper().RaiseRoleStateChanged(core::RoleStateChangeType::All, core::StateChangeType::Refresh, 0);
        EXPECT_EQ(tint(), engine::Color::White()) << row.button;
        // Takes away the whole stock at once by passing the current count as the amount to lose.
        Helper().LostReward(row.prop, (pa.*row.count)(), core::ObtainMethodType::Battle);
        Helper().RaiseRoleStateChanged(core::RoleStateChangeType::All, core::StateChangeType::Refresh, 0);
        EXPECT_EQ((pa.*row.count)(), 0) << row.prop;
        EXPECT_EQ(tint(), engine::Color::Gray()) << row.button;
    }
}

// The frame-rate read-out is a debug aid: hidden in a battle until F2, hidden again by F2.
TEST_F(BattleControls, TheFrameRateShowsOnlyAfterF2) {
    EnterLevel();
    Step(3);
    EXPECT_FALSE(At("PanelBattleControl/FpsLabel")->ActiveInHierarchy());
    // The text is empty too, so the read-out is not even written while it is hidden.
    EXPECT_EQ(Text("PanelBattleControl/FpsLabel"), "");
    // The same key is tapped twice: the first tap shows the read-out and the second hides it.
    for (const bool shown : {true, false}) {
        engine::Input::FeedKeyTap(engine::KeyCode::F2);
        Step(2);
        EXPECT_EQ(At("PanelBattleControl/FpsLabel")->ActiveInHierarchy(), shown);
    }
    // Hiding leaves the last text in the label, so it can still be read here; rfind at position 0
    // asks whether the text begins with "FPS:".
    EXPECT_EQ(Text("PanelBattleControl/FpsLabel").rfind("FPS:", 0), 0u) << Text("PanelBattleControl/FpsLabel");
}

}  // namespace
