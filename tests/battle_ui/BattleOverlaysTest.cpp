// What the battle interface draws over the fight, on the sample chapter scene with small levels:
// the items that follow an enemy, the resistance row, the damage numbers and their pool, the
// pass tip's stars and last-enemy warning, the boss card, the power hit of the weapon skill
// panel and the mercenary-shot records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle_ui/PanelSkillMerc.h"
#include "src/battle/SkillMerc.h"
#include "engine/NavAgent.h"
#include "engine/ui/UITools.h"
#include <cmath>
#include <map>
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "src/archive/MercDataArchive.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/data/MercSkinData.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/FollowItemInUI.h"
#include "src/battle_ui/FollowItemTitle.h"
#include "src/battle_ui/MercShotItemData.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleEnterBoss.h"
#include "src/battle_ui/PanelBattleHp.h"
#include "src/battle_ui/PanelBattlePassTip.h"
#include "src/battle_ui/PanelSkillWeapon.h"
#include "src/battle_ui/PopupHpText.h"
#include "src/core/GameHelper.h"
#include "src/core/Utility1.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/WidgetPopupList.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::DamageType;
using namespace testsupport::battlejson;
using nlohmann::json;

// A battle path of one role standing at `at` on points `step` apart.
json PathAt(const std::string& name, const std::string& roleId, std::vector<float> at, int points = 1, float step = 0.0f,
            json pointFields = {{"stayTime", 1000.0}}) {
    // Builds the JSON of one path whose role appears at once and is born a single time, so a
    // killed role is not replaced. The long stay time keeps it on its point during a test. The
    // points are named under "EnemyBattlePaths/", the same parent RoleAt searches.
    return Node(name, {Component("BattlePathEnemy", {{"roleID", roleId}, {"comeStageTime", 0.0}, {"maxBirthCount", 1}})},
                LinkedPoints("EnemyBattlePaths/" + name, points, "BattlePoint", step, std::move(pointFields)), std::move(at));
}

// Unlike a fixture with one fixed battle, this one leaves the start to the tests: each calls Enter
// with the paths it needs, or just loads the archive when no scene is wanted.
class Overlays : public testsupport::BattleFixture {
protected:
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }

    // The sample chapter scene with a level of these battle paths.
    void Enter(std::vector<json> battles, const std::string& levelId = "81101") {
        // The steps depend on each other. The level data needs the archive, the small level must
        // be written under the prefab name before the scene loads it, and the scripted random must
        // be in place before the scene starts to draw numbers.
        LoadArchive();
        const auto level = Helper().GetLevelDataById(levelId);
        ASSERT_NE(level, nullptr);
        WriteLevel(level->LevelPrefab, Level({}, std::move(battles),
                                             {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {}));
        Helper().SelectNormalLevel(*Helper().GetLevelDataById(levelId));
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer is taken before ownership moves to the engine, so tests can still push
        // numbers into it.
        random_ = scripted.get();
        Eng().SetRandom(std::move(scripted));
        EnterScene(level->ChapterPrefab, 4);
        ASSERT_NE(UI()->GetRolePlayer(), nullptr);
        // The enemies fire back; the player never falls during these tests.
        battle::HpDamage* hp = UI()->GetRolePlayer()->HpDamage();
        // Total and current value are raised together, so the player still counts as having full
        // health.
        hp->hpTotal = hp->hp = 100000000;
    }
    // Gives null when the path, its nav component or its role is missing, and also when the role
    // is not a `Role`, because of the dynamic cast.
    template <class Role = battle::RoleBase>
    Role* RoleAt(const std::string& path) {
        engine::GameObject* p = UI()->GetLevelLoader()->LevelObject()->FindChild("EnemyBattlePaths/" + path);
        auto* nav = p != nullptr ? p->GetComponent<battle::NavPathBase>() : nullptr;
        return nav != nullptr ? dynamic_cast<Role*>(nav->PathRole()) : nullptr;
    }
    // Steps 0.25 s frames until the role of `path` is born.
    template <class Role = battle::RoleEnemy>
    Role* Born(const std::string& path) {
        // Waits up to 40 frames, which is 10 s. The check comes before the step, so a role already
        // alive is returned without time passing. Inactive and dead roles do not count, and null
        // means that none was born in time.
        for (int i = 0; i < 40; ++i) {
            Role* e = RoleAt<Role>(path);
            if (e != nullptr && e->GetGameObject()->ActiveSelf() && !e->HpDamage()->IsDead()) return e;
            Step(1);
        }
        return nullptr;
    }
    // Searches from the object of the battle UI and also finds hidden objects, which lets tests
    // ask for the flag of one that is not shown.
    engine::GameObject* At(const std::string& path) {
        engine::Transform* t = UI()->GetGameObject()->GetTransform()->Find(path);
        return t != nullptr ? t->GetGameObject() : nullptr;
    }
    // Counts hidden parents too: an active object under a hidden panel is not shown. A missing
    // object gives false, so a mistyped path looks the same as a hidden one.
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        engine::GameObject* o = At(path);
        const auto* label = o != nullptr ? o->GetComponent<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->text : "<none>";
    }
    battle_ui::PanelBattleHp& HpPanel() { return *UI()->panelBattleHp; }
    // The pool belongs to the damage number's template. GoList2 holds the numbers in use and
    // GoList1 those that have come back.
    core::ObjectPool& HpTextPool() {
        return battle::BattlePoolManager::Instance()->GetHpTextPool(
            Eng().GetResources().Load<engine::Template>("Widgets/Prefab_FollowHpText"));
    }
    // Fills both damage fields with the same number, so a test can show a hit directly, without
    // sending it through TakeDamage first.
    static std::shared_ptr<battle::WeaponArmPlayerData> Hit(int damage, DamageType type = DamageType::DamageBody) {
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->Damage = hit->FinalDamage = damage;
        hit->DamageType = type;
        return hit;
    }

    // Not owned: the engine keeps the object. Null until Enter has run, so a test that skips Enter
    // must not push numbers.
    engine::ScriptedRandom* random_ = nullptr;
};

// --- follow items ---

TEST_F(Overlays, AFollowItemKeepsToItsObjectAndStaysOnceItIsGone) {
    Enter({PathAt("E", "74001", {0, 0, 30})});
    battle::RoleEnemy* enemy = Born("E");
    ASSERT_NE(enemy, nullptr);
    // The enemy's bar, type mark and converge-fire mark sit on the overlay layer.
    for (const auto* item : {enemy->hpBar.Get(), enemy->typeIcon.Get(), enemy->convergeFireTip.Get()}) {
        ASSERT_NE(item, nullptr);
        // The items are children of the overlay panel and not of the enemy, so they have to be
        // moved after it every frame.
        EXPECT_EQ(item->GetTransform()->GetParent()->GetGameObject(), HpPanel().goPanelBattleHp.Get());
    }
    // The type mark is there from birth, while the bar stays hidden on an enemy that has not been
    // hit.
    EXPECT_TRUE(enemy->typeIcon->ActiveSelf());
    EXPECT_FALSE(enemy->hpBar->ActiveSelf());

    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* follow = engine::ui::UITools::AddChild(HpPanel().goPanelBattleHp.Get(), "Follow")->AddComponent<battle_ui::FollowItemInUI>();
    // The follower needs both cameras: one that sees the target in the world and one that draws
    // the overlay. The position is carried from the first to the second.
    follow->SetCam1(engine::Camera::Main());
    follow->SetCam2(engine::Camera::ForLayer(engine::Layers::NameToLayer("UI")));
    follow->SetItemTransform(target->GetTransform());
    // Two places are tried, so that a follower which moved only once would fail. The frame in
    // between gives it time to catch up.
    for (const engine::Vec3 p : {engine::Vec3{1, 2, 20}, engine::Vec3{-3, 0, 25}}) {
        target->GetTransform()->SetPosition(p);
        Step(1);
        const engine::Vec3 expected = core::Utility1::TransformPosition(follow->Cam1(), follow->Cam2(), p);
        EXPECT_LT(engine::Vec3::Distance(follow->GetTransform()->GetPosition(), expected), 1e-3f);
    }
    const engine::Vec3 last = follow->GetTransform()->GetPosition();
    target->GetWorld()->Destroy(target);
    // With its target destroyed the item must neither crash nor jump, so it is compared with the
    // last place it had.
    Step(2);
    EXPECT_EQ(follow->GetTransform()->GetPosition(), last);
}

TEST_F(Overlays, TwoConvergeFireStartsKeepTheMarkTwoSecondsAfterTheSecond) {
    Enter({PathAt("E", "74001", {0, 0, 30})});
    battle::RoleEnemy* enemy = Born("E");
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->convergeFireFollow.Get(), nullptr);
    engine::GameObject* mark = enemy->convergeFireFollow->goConvergeFire.Get();
    enemy->ConvergeFire();
    // The second start comes 1 s after the first. If the first timer still ran, the mark would go
    // out 1 s later; it must instead survive the next 1.75 s and go out at 2 s after the second
    // start.
    Step(4);
    enemy->ConvergeFire();
    Step(7);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(enemy->convergeFireFollow->IsConvergeFire());
    Step(1);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(enemy->convergeFireFollow->IsConvergeFire());
}

TEST_F(Overlays, TheResistanceRowIsBuiltOnceFromTheSkin) {
    // No battle is entered: the bar is made from its template and needs just the skin tables.
    LoadArchive();
    struct Case {
        const char* enemy;
        bool shown;
        std::vector<std::string> sprites;
    };
    const Case cases[] = {
        {"74001", false, {}},                              // no resistance entry
        {"74004", true, {}},                               // every resistance 0
        {"73001", true, {"Weapontype01", "Weapontype04"}}, // rifle and gatling
    };
    for (const Case& c : cases) {
        engine::GameObject* bar = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Widgets/Prefab_FollowHpBar"));
        auto* title = bar->GetComponent<battle_ui::FollowItemTitle>();
        ASSERT_NE(title, nullptr);
        auto skin = std::make_shared<data::EnemySkinData>();
        // Works on a copy, so the record in the shared table is left as it is.
        skin->AssignFrom(*Helper().EnemySkinDataDic.FindOrNull(c.enemy));
        title->SetSkinData(skin);
        // The second Refresh must not add the icons again: 73001 still has two afterwards, not
        // four.
        title->Refresh();
        title->Refresh();
        // A skin without an entry hides the row, while an entry with every value 0 shows the row
        // without icons.
        EXPECT_EQ(title->goRssRoot->ActiveSelf(), c.shown) << c.enemy;
        const auto icons = title->rssGrid->GetGameObject()->GetChildren();
        ASSERT_EQ(icons.size(), c.sprites.size()) << c.enemy;
        for (std::size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->GetComponentInChildren<engine::ui::Sprite>()->spriteName, c.sprites[i]) << c.enemy;
    }
}

TEST_F(Overlays, TheBarTitleShowsNameLevelAndHitPoints) {
    Enter({PathAt("E", "74001", {0, 0, 30})});
    battle::RoleEnemy* enemy = Born("E");
    ASSERT_NE(enemy, nullptr);
    battle_ui::FollowItemTitle* title = enemy->hpBarTitle.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->itemName->text, "Rifleman");
    EXPECT_EQ(title->itemLv->text, "Lv." + std::to_string(enemy->SkinData()->EquipLevel()));
    battle::HpDamage* hp = enemy->HpDamage();
    const int total = hp->hpTotal;
    // The bar is compared with the hit points really left, not with three quarters, so the
    // rounding of the division and any change to the hit on its way do not matter.
    hp->TakeDamage(Hit(total / 4));
    EXPECT_FLOAT_EQ(title->itemHpBar->Value(), static_cast<float>(hp->hp) / static_cast<float>(total));
}

// --- damage numbers ---

TEST_F(Overlays, ADamageNumberShowsTheHitColouredByItsKindAndGoesBackAfterASecond) {
    Enter({});
    struct Case {
        DamageType type;
        engine::Color colour;
        int draw;
    };
    const Case cases[] = {
        {DamageType::DamageCritical, engine::Color::Magenta(), 0},
        {DamageType::DamageHead, engine::Color::Red(), 1},
        {DamageType::DamageSkillAtk, engine::Color::White(), 0},
        {DamageType::DamageBody, engine::Color::White(), 1},
    };
    for (const Case& c : cases) {
        // Each number shown draws one integer for its direction, so the value must be pushed
        // before the call.
        random_->PushInt(c.draw);
        HpPanel().ShowDamageText(Hit(125, c.type));
        // Exactly one is in use in each pass, since the number of the pass before has gone back.
        ASSERT_EQ(HpTextPool().GoList2().size(), 1u);
        engine::GameObject* text = HpTextPool().GoList2().front().Get();
        auto* popup = text->GetComponent<battle_ui::PopupHpText>();
        EXPECT_EQ(popup->damageLabel->text, "-125");
        EXPECT_EQ(popup->damageLabel->color, c.colour);
        Step(1);
        // Drawn 1: the push's x is negated and the number flies left.
        EXPECT_EQ(popup->Body()->velocity.x < 0, c.draw == 1);
        EXPECT_GT(popup->Body()->velocity.y, 0.0f);
        // With the frame above this makes four, or 1 s, after which the number returns to the
        // pool.
        Step(3);
        EXPECT_TRUE(HpTextPool().GoList2().empty());
    }
    // Each use went back once: the pool reused one number throughout.
    EXPECT_EQ(HpTextPool().GoList1().size(), 1u);
}

TEST_F(Overlays, TheBulletTimeStartReleasesEveryNumberAndLaterOnesArePooledAsUsual) {
    Enter({});
    // Shown without a step between them, so none can run out and return before the next is made.
    for (int i = 0; i < 3; ++i) HpPanel().ShowDamageText(Hit(10 + i));
    EXPECT_EQ(HpTextPool().GoList2().size(), 3u);
    HpPanel().HideAllText();
    EXPECT_TRUE(HpTextPool().GoList2().empty());
    HpPanel().ShowDamageText(Hit(7));
    EXPECT_EQ(HpTextPool().GoList2().size(), 1u);
    Step(4);
    EXPECT_TRUE(HpTextPool().GoList2().empty());
    // Three and not four: the later number reused one of the released ones, and none was put back
    // twice.
    EXPECT_EQ(HpTextPool().GoList1().size(), 3u);
}

TEST_F(Overlays, ANumberStopsFallingOnceItMovesSidewaysNearTheTopOfItsJump) {
    Enter({});
    engine::GameObject* text = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Widgets/Prefab_FollowHpText"));
    auto* popup = text->GetComponent<battle_ui::PopupHpText>();
    // The template is used directly and not through the pool, so the push can be fixed before the
    // effect runs. The drawn 0 leaves the sideways push positive.
    popup->labelForce = {4.0f, 6.0f};
    popup->damageInfo = Hit(5);
    random_->PushInt(0);
    popup->RunEffect();
    Step(2);  // 0.5 s: still rising faster than 0.5
    EXPECT_FALSE(popup->Body()->isKinematic);
    Step(1);  // 0.75 s: past the top
    // Once the rise is slow enough the body becomes kinematic, and its speed then stays the same
    // for the rest of its life.
    EXPECT_TRUE(popup->Body()->isKinematic);
    EXPECT_LE(popup->Body()->velocity.y, popup->velocityStillY);
    const engine::Vec2 still = popup->Body()->velocity;
    Step(2);
    EXPECT_EQ(popup->Body()->velocity, still);
}

// --- pass tip ---

TEST_F(Overlays, TheStarsFollowTheirConditions) {
    Enter({PathAt("E", "74001", {0, 0, 30})});
    battle::PassController* pass = UI()->GetPassController();
    ASSERT_NE(pass, nullptr);
    const std::string tip = "PanelBattleControl/PassTip/";
    EXPECT_TRUE(Shown("PanelBattleControl/PassTip"));
    const auto level = Helper().GetCurrentLevelData();
    EXPECT_EQ(Text(tip + "Label1"), level->MakePassCondition()->ToString());
    EXPECT_EQ(Text(tip + "Label2"), level->GetStarCondition2()->ToString());
    EXPECT_EQ(Text(tip + "Label3"), level->GetStarCondition3()->ToString());
    struct Case {
        bool pass, star2, star3;
    };
    // The flags are written by hand and the event is raised after them, because the stars are
    // redrawn on the event. The order also turns stars off again, and star 3 lights without the
    // others, so each follows its own condition.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}, Case{false, false, true}}) {
        pass->GetCondPass()->IsCompleted = c.pass;
        pass->GetCondStars()[0]->IsCompleted = c.star2;
        pass->GetCondStars()[1]->IsCompleted = c.star3;
        pass->OnCondChanged.Raise();
        EXPECT_EQ(Shown(tip + "Star1"), c.pass);
        EXPECT_EQ(Shown(tip + "Star2"), c.star2);
        EXPECT_EQ(Shown(tip + "Star3"), c.star3);
    }
    // The log must be free of the line about pass conditions that were not set.
    EXPECT_EQ(CountLog("过关条件未设置三星错误！"), 0);
}

TEST_F(Overlays, TheLastEnemyTipShowsWithOneSpecialEnemyLeftAndStays) {
    // Level 81103 passes with three officers killed.
    Enter({PathAt("V1", "72001", {-4, 0, 30}, 3, 3.0f), PathAt("V2", "72001", {0, 0, 30}, 3, 3.0f),
           PathAt("V3", "72001", {4, 0, 30}, 3, 3.0f), PathAt("E", "74001", {8, 0, 30})},
          "81103");
    // The kill close-ups may hide the controls: the tip's own flag is what counts.
    const auto shown = [this] { return At("PanelBattleControl/PassTip/LastEnemyTip")->ActiveSelf(); };
    EXPECT_FALSE(shown());
    // Two of the three officers fall, which leaves one. The ordinary enemy is alive the whole time
    // and does not count towards the tip.
    for (const char* path : {"V1", "V2"}) {
        battle::RoleEnemy* vip = Born(path);
        ASSERT_NE(vip, nullptr) << path;
        vip->HpDamage()->TakeDamage(Hit(100000000));
        Step(1);
    }
    EXPECT_TRUE(shown());
    battle::RoleEnemy* last = Born("V3");
    ASSERT_NE(last, nullptr);
    last->HpDamage()->TakeDamage(Hit(100000000));
    Step(2);
    // The tip is not taken down when the last officer falls.
    EXPECT_TRUE(shown());
}

// --- boss card ---

TEST_F(Overlays, TheBossCardShowsTheWeaponAttackAtTheEnemyLevel) {
    Enter({});
    auto skin = std::make_shared<data::EnemySkinData>();
    // A copy is changed below, so the level, weapon and name of the shared record stay as they
    // are.
    skin->AssignFrom(*Helper().EnemySkinDataDic.FindOrNull("72001"));
    skin->SetEquipLevel(7);
    UI()->panelBattleControl->ShowBossWarning(skin);
    const std::string card = "PanelBattleControl/BossWarning/EnemyCard/";
    EXPECT_TRUE(Shown("PanelBattleControl/BossWarning"));
    // The expected attack is worked out apart from the card: the weapon's base data is found
    // through the star record of the skin's weapon and raised to the enemy's level 7. The card
    // shows it rounded down.
    const auto star = Helper().GetWeaponStarData(skin->WeaponId, core::OnMiss::Log);
    data::WeaponData weapon;
    weapon.UpdateData(star->WeaponBaseData.get());
    weapon.SetEquipLevel(7);
    EXPECT_EQ(Text(card + "Name"), "Enemy Officer");
    EXPECT_EQ(Text(card + "Atk"), std::to_string(static_cast<int>(std::floor(weapon.EquipP1Attack()))));
    EXPECT_EQ(Text(card + "Def"), std::to_string(skin->EquipP1Def()));
    EXPECT_EQ(Text(card + "Hp"), std::to_string(skin->EquipP0Hp()));

    // A card without a name label fills the rest.
    auto* vipCard = At("PanelBattleControl/VipWarning/EnemyCard")->GetComponent<battle_ui::PanelBattleEnterBoss>();
    vipCard->nameLabel = nullptr;
    UI()->panelBattleControl->ShowVipWarning(skin);
    EXPECT_EQ(Text("PanelBattleControl/VipWarning/EnemyCard/Name"), "");
    EXPECT_EQ(Text("PanelBattleControl/VipWarning/EnemyCard/Hp"), std::to_string(skin->EquipP0Hp()));

    // A weapon without a star record leaves the attack and logs one line.
    skin->WeaponId = "9999999";
    // The name is changed so the test can tell that the card was filled again. The attack keeps
    // its earlier text, because there is no record to work out a new one from.
    skin->SetDBName("ENEMY_NAME_73001");
    UI()->panelBattleControl->ShowBossWarning(skin);
    EXPECT_EQ(Text(card + "Name"), "Heavy Commander");
    EXPECT_EQ(Text(card + "Atk"), std::to_string(static_cast<int>(std::floor(weapon.EquipP1Attack()))));
    EXPECT_EQ(CountLogContaining("9999999"), 1);
}

// --- power hit ---

class PowerHit : public Overlays {
protected:
    // Enemies at the strike's anchor (0, 0, 42) and 20 away, a hostage at the anchor.
    void EnterStrike() {
        // The three paths differ in what a strike may touch: an enemy in its centre, an enemy out
        // of its reach, and a hostage in the centre who must be spared.
        Enter({PathAt("Near", "74001", {0, 0, 42}), PathAt("Far", "74001", {20, 0, 42}),
               PathAt("Hostage", "71001", {0, 0, 42})});
        for (const char* path : {"Near", "Far", "Hostage"}) {
            // Asked for as RoleBase, since the same loop also handles the hostage.
            battle::RoleBase* role = Born<battle::RoleBase>(path);
            ASSERT_NE(role, nullptr) << path;
            // Enough hit points to outlast several strikes, so the count of hits is not cut short
            // by a death.
            role->HpDamage()->hpTotal = role->HpDamage()->hp = 100000000;
            // Notes the time, damage and kind of each hit under the name of the path. The pointer
            // is captured by value and refers to a literal, so it stays valid after the loop.
            role->HpDamage()->OnTakeDamage.Add([this, path](const std::shared_ptr<battle::WeaponArmPlayerData>& hit) {
                hits[path].push_back({Clock(), hit->Damage, hit->DamageType});
            });
        }
        skill = At("PanelBattleControl/SkillWeapon")->GetComponent<battle_ui::PanelSkillWeapon>();
        // A weapon made for the test, so its figures are fixed: 333 attack at 150 percent.
        weapon = engine::GameObject::Create("PowerGun")->AddComponent<battle::WeaponArmPlayer>();
        auto data = std::make_shared<data::WeaponData>();
        data->equipP1Attack = 333.0f;
        data->PowerHitAtk = 150;
        data->PowerHitAmount = 2;
        weapon->SetWeaponData(data);
    }
    // Counts the frames run by Frames and not those of Step, so the clock starts at 0 once
    // EnterStrike is done. Tests that compare times must advance with Frames.
    float Clock() const { return static_cast<float>(frames) * 0.25f; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The counter goes up after the step, so a hit inside the 24th frame is noted as 5.75
            // s. That is why the tests allow one frame of difference.
            Step(1);
            ++frames;
        }
    }
    struct Record {
        float at;
        int damage;
        DamageType type;
    };
    // Keyed by path name. Asking for a path that was not hit gives an empty list.
    std::map<std::string, std::vector<Record>> hits;
    int frames = 0;
    battle_ui::PanelSkillWeapon* skill = nullptr;
    battle::WeaponArmPlayer* weapon = nullptr;
};

TEST_F(PowerHit, TheStrikeFollowsItsTimelineAndHitsOnlyEnemiesNearTheCentre) {
    EnterStrike();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->DefaultHitPoint()->GetTransform()->GetPosition(), (engine::Vec3{0, 0, 42}));
    skill->PowerHit(weapon, skill->DefaultHitPoint());
    EXPECT_TRUE(skill->TimerStart());
    EXPECT_EQ(skill->goTimeCD->FillAmount(), 1.0f);
    EXPECT_TRUE(skill->goPowerHitTipPanel->ActiveSelf());
    ASSERT_NE(skill->PowerHitEffect(), nullptr);
    // The tip is still up at 1.25 s and gone at 1.5 s.
    Frames(5);
    EXPECT_TRUE(skill->goPowerHitTipPanel->ActiveSelf());
    Frames(1);  // 1.5 s
    EXPECT_FALSE(skill->goPowerHitTipPanel->ActiveSelf());
    Frames(33);  // 9.75 s
    EXPECT_TRUE(skill->TimerStart());
    EXPECT_GT(skill->goTimeCD->FillAmount(), 0.0f);
    EXPECT_NE(skill->PowerHitEffect(), nullptr);
    // The cool-down ends between 9.75 s and 10.25 s, and the effect goes with it, although the
    // last hit is still to come.
    Frames(2);  // 10.25 s
    EXPECT_FALSE(skill->TimerStart());
    EXPECT_EQ(skill->goTimeCD->FillAmount(), 0.0f);
    EXPECT_EQ(skill->PowerHitEffect(), nullptr);
    // The extra 2 s let the last of the six hits land; they come about 1 s apart from 6 s on, so
    // the last is near 11 s.
    Frames(8);  // 12.25 s

    const std::vector<Record>& near = hits["Near"];
    ASSERT_EQ(near.size(), 6u);
    EXPECT_NEAR(near.front().at, 6.0f, 0.25f);
    for (std::size_t i = 0; i < near.size(); ++i) {
        // Compared with the first hit and not with the clock, so the one-frame tolerance of the
        // start does not add up.
        EXPECT_FLOAT_EQ(near[i].at - near.front().at, static_cast<float>(i)) << i;
        EXPECT_EQ(near[i].damage, 499);  // floor(333 × 150 / 100)
        EXPECT_EQ(near[i].type, DamageType::DamageSkillAtk);
    }
    // Both stay empty for different reasons: one is out of reach, the other is no enemy.
    EXPECT_TRUE(hits["Far"].empty());
    EXPECT_TRUE(hits["Hostage"].empty());
}

TEST_F(PowerHit, AnEnemyThatWalksInIsHitByTheFollowingStrikes) {
    EnterStrike();
    skill->PowerHit(weapon, skill->DefaultHitPoint());
    // 6.25 s, which is past the first hit and before the second.
    Frames(25);  // the first hit is done
    ASSERT_EQ(hits["Near"].size(), 1u);
    battle::RoleBase* walker = RoleAt("Far");
    // The nav agent and the transform are moved together so that they agree on the place, now 3
    // away from the centre.
    walker->GetGameObject()->GetComponent<engine::NavAgent>()->Warp({3, 0, 42});
    walker->GetTransform()->SetPosition({3, 0, 42});
    Frames(4);  // the second hit
    EXPECT_EQ(hits["Near"].size(), 2u);
    // One hit for the newcomer shows that the targets are looked up anew for each hit and not once
    // when the strike begins.
    EXPECT_EQ(hits["Far"].size(), 1u);
}

TEST_F(PowerHit, ThreeStrikesInARowKeepTheirSpacing) {
    EnterStrike();
    for (int strike = 0; strike < 3; ++strike) {
        // Each strike is counted by itself. The clock runs on, so only the gaps between hits are
        // compared.
        hits.clear();
        skill->PowerHit(weapon, skill->DefaultHitPoint());
        // The wait must cover the cool-down as well as the last hit, since a strike asked for
        // while cooling would not start.
        Frames(48);  // 12 s: every hit done, the cool-down over
        const std::vector<Record>& near = hits["Near"];
        ASSERT_EQ(near.size(), 6u) << strike;
        for (std::size_t i = 1; i < near.size(); ++i) EXPECT_FLOAT_EQ(near[i].at - near[i - 1].at, 1.0f) << strike;
    }
}

TEST_F(PowerHit, OneHitUsesTheWholeDurationAsItsInterval) {
    EnterStrike();
    // With six hits the first lands near 6 s and the rest follow 1 s apart, spreading over 5 s. A
    // single hit has no gaps to share that time between, so it waits the full 5 s and lands near
    // 10 s.
    skill->powerHitAtkTimes = 1;
    skill->PowerHit(weapon, skill->DefaultHitPoint());
    Frames(48);
    const std::vector<Record>& near = hits["Near"];
    ASSERT_EQ(near.size(), 1u);
    EXPECT_NEAR(near.front().at, 10.0f, 0.25f);
}

TEST_F(PowerHit, TheButtonCountsOneUseAndShowsTheEquipTipForAWeaponWithout) {
    EnterStrike();
    battle::WeaponControlPlayer* control = UI()->panelBattleControl->weaponControl.Get();
    ASSERT_NE(control, nullptr);
    // The weapon the player holds, not the one EnterStrike made, because the button works on the
    // weapon in hand.
    battle::WeaponArmPlayer* inHand = control->CurWeapon.Get();
    ASSERT_NE(inHand, nullptr);
    auto& panel = *UI()->panelBattleControl;

    // An amount of 0 in the weapon's data means it has no power hit, so the tap starts no
    // cool-down and shows the tip. The tip is still there after 2.75 s and goes at 3 s.
    inHand->WeaponData()->PowerHitAmount = 0;
    panel.OnBtnPowerClick();
    EXPECT_FALSE(skill->TimerStart());
    EXPECT_TRUE(skill->goEquipToUseTip->ActiveSelf());
    Frames(11);
    EXPECT_TRUE(skill->goEquipToUseTip->ActiveSelf());
    Frames(1);  // 3 s
    EXPECT_FALSE(skill->goEquipToUseTip->ActiveSelf());

    inHand->WeaponData()->PowerHitAmount = 2;
    inHand->WeaponData()->PowerHitAtk = 100;
    // Two members share a name: the one in the data must be above 0 for a strike, while the one on
    // the weapon counts the uses made.
    const int used = inHand->PowerHitAmount;
    panel.OnBtnPowerClick();
    EXPECT_TRUE(skill->TimerStart());
    EXPECT_EQ(inHand->PowerHitAmount, used + 1);
    EXPECT_EQ(skill->CurWeapon(), inHand);
    Frames(2);
    panel.OnBtnPowerClick();  // cooling: no use counted
    EXPECT_EQ(inHand->PowerHitAmount, used + 1);
    // Nothing under the crosshair: the strike falls on the anchor.
    EXPECT_EQ(skill->HitCenter(), skill->DefaultHitPoint());
}

// --- mercenary shots ---

TEST_F(Overlays, AMercenaryShotRecordShowsItsFields) {
    Enter({});
    const auto record = battle_ui::MercShotItemData::MakeShotItem("Head_1001", "Ann", 4, "Icon_M4", "Rifleman", 2, 125);
    EXPECT_EQ(record->ToString(),
              " ItemID= MercSprite=Head_1001 MercName=Ann MercLevel=4 MercWeaponSprite=Icon_M4 EnemyName=Rifleman"
              " EnemyLevel=2 Hp=125");
    frontend::WidgetPopupList* list = UI()->panelBattleControl->mercShotList.Get();
    ASSERT_NE(list, nullptr);
    list->AddPopupItem(record);
    // The entry is given one frame in the list before its widget is read.
    Step(1);
    ASSERT_EQ(list->Items.size(), 1u);
    auto* item = dynamic_cast<battle_ui::WidgetMercShotItem*>(list->Items.front().Get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(item->mercIcon->spriteName, "Head_1001");
    EXPECT_EQ(item->mercName->text, "Ann");
    // The record holds plain numbers; the widget adds "Lv." in front of levels and a minus in
    // front of the damage.
    EXPECT_EQ(item->mercLevel->text, "Lv.4");
    EXPECT_EQ(item->weaponIcon->spriteName, "Icon_M4");
    EXPECT_EQ(item->enemyName->text, "Rifleman");
    EXPECT_EQ(item->enemyLevel->text, "Lv.2");
    EXPECT_EQ(item->hpLabel->text, "-125");
}

TEST_F(Overlays, AMercenaryHitOnAnEnemyPostsItsRecord) {
    Enter({PathAt("E", "74001", {0, 0, 30})});
    battle::RoleEnemy* enemy = Born("E");
    ASSERT_NE(enemy, nullptr);
    engine::GameObject* owner = engine::GameObject::Create("Merc");
    // The mercenary is put together by hand instead of being fielded, so the test controls its id,
    // level and gun.
    owner->AddComponent<battle::HpDamage>();
    owner->AddComponent<battle::WeaponControlMerc>();
    auto* merc = owner->AddComponent<battle::RoleMerc>();
    merc->SetRoleSkinData(std::make_shared<data::MercSkinData>());
    auto archive = std::make_shared<archive::MercDataArchive>();
    archive->MercID = "100101";
    archive->Level = 6;
    merc->SetDataArchive(archive);
    auto* gun = engine::GameObject::Create("Gun", owner)->AddComponent<battle::WeaponArmPlayer>();
    // The hit will name only the gun. The gun leads to its control, which sits on the same object
    // as the mercenary, and so the record can give the shooter's name and level.
    gun->WeaponControl = owner->GetComponent<battle::WeaponControlMerc>();
    auto data = std::make_shared<data::WeaponData>();
    data->Sprite = "Icon_M4";
    gun->SetWeaponData(data);

    auto hit = Hit(40);
    hit->WeaponArmPlayer = gun;
    // Pushed so that a draw made while the hit is handled gives a known number.
    random_->PushFloat(0.0f);
    enemy->HpDamage()->TakeDamage(hit);
    Step(1);
    frontend::WidgetPopupList* list = UI()->panelBattleControl->mercShotList.Get();
    ASSERT_EQ(list->Items.size(), 1u);
    const auto* record = dynamic_cast<const battle_ui::MercShotItemData*>(list->Items.front()->ItemData().get());
    ASSERT_NE(record, nullptr);
    // The damage is read from the hit after it was dealt, so the record must show the final value
    // and not the 40 it began with.
    EXPECT_EQ(record->ToString(), " ItemID= MercSprite=MercIcon1001 MercName=Iron Fist MercLevel=6 MercWeaponSprite=Icon_M4"
                                  " EnemyName=Rifleman EnemyLevel=1 Hp=" + std::to_string(hit->FinalDamage));
    EXPECT_EQ(dynamic_cast<battle_ui::WidgetMercShotItem*>(list->Items.front().Get())->mercName->text, "Iron Fist");

    // The player's own hits post nothing.
    auto own = Hit(40);
    own->WeaponArmPlayer = UI()->panelBattleControl->weaponControl->CurWeapon;
    enemy->HpDamage()->TakeDamage(own);
    Step(1);
    // Still the one entry from the mercenary.
    EXPECT_EQ(list->Items.size(), 1u);
}

// --- mercenary skills ---

class MercSkills : public Overlays {
protected:
    // Two mercenaries fielded: "1001" with a passive skill and "1002" with a hand-fired one.
    void EnterWithMercs() {
        Enter({});
        int slot = 1;
        for (const char* id : {"100101", "100201"}) {
            auto m = std::make_shared<archive::MercDataArchive>();
            // The sequence ids become "901" and "902"; they tie the archive entry, the slot and
            // the button together.
            m->InitData(std::to_string(900 + slot), id, 1, 1, false);
            m->Equip = true;
            m->EquipNo = static_cast<archive::MercType>(slot);
            Helper().PlayerArchive->AttachMerc(*m);
            Helper().PlayerArchive->MercDatas().Set(m->SeqID, m);
            Helper().PlayerArchive->SetMercSeqID(slot, m->SeqID);
            ++slot;
        }
        // The mercenaries join after the scene is running, so the event is raised again to have
        // the battle take them up. The panel is looked up afterwards.
        Helper().OnArchiveLoaded.Raise();
        panel = At("PanelBattleControl/SkillMerc")->GetComponent<battle_ui::PanelSkillMerc>();
    }
    battle_ui::BattleItemSkillMerc* Button(int i) { return panel->skillItems[static_cast<std::size_t>(i)].Get(); }
    void Tap(int i) {
        // Raises the click on the button's own listener, so the panel's handler runs as it does
        // for a real tap.
        engine::GameObject* o = Button(i)->GetGameObject();
        engine::ui::PointerListener::Get(o)->onClick.Raise(o);
    }
    battle_ui::PanelSkillMerc* panel = nullptr;
};

// One role type for each side that matters. The order is that of the rows and columns of the
// factor table below.
constexpr data::RoleType kClasses[] = {data::RoleType::Player, data::RoleType::Merc, data::RoleType::EnemyBoss,
                                       data::RoleType::OilDrum};

TEST_F(MercSkills, TwoMercenariesFillTwoOfFourButtons) {
    EnterWithMercs();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->skillItems.size(), 4u);
    // The panel has four buttons whatever the team; those without a mercenary are hidden, not
    // removed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Button(i)->GetGameObject()->ActiveSelf(), i < 2) << i;
    EXPECT_EQ(Button(0)->mercIcon->spriteName, "MercIcon1001");
    EXPECT_EQ(Button(1)->skillIcon->spriteName, "MercSkill302");
    EXPECT_FALSE(Button(0)->IsManualSkill());
    EXPECT_TRUE(Button(1)->IsManualSkill());
    // The ready marks are read after a frame. The passive skill must not show one, as there is
    // nothing to tap.
    Step(1);
    EXPECT_FALSE(Button(0)->readyToUse->ActiveSelf());
    EXPECT_TRUE(Button(1)->readyToUse->ActiveSelf());
}

TEST_F(MercSkills, AHandFiredSkillChangesTheFactorsOfItsSideOnly) {
    EnterWithMercs();
    // Before a skill is fired each of the 16 pairs must give exactly 1, so the factors found later
    // come from the skill.
    for (const auto shooter : kClasses)
        for (const auto target : kClasses)
            EXPECT_FLOAT_EQ(battle_ui::PanelSkillMerc::ApplySkillEffect(shooter, target), 1.0f);

    battle::SkillMerc* passive = Button(0)->MercSkill();
    Tap(0);  // a passive skill ignores taps
    EXPECT_EQ(passive->FireCount, 0);

    battle::SkillMerc* driving = Button(1)->MercSkill();
    Tap(1);
    EXPECT_EQ(driving->FireCount, 1);
    EXPECT_EQ(CountLogContaining("释放技能"), 1);
    // The first tap has started the cool-down, so this one must not fire again.
    Tap(1);  // cooling
    EXPECT_EQ(driving->FireCount, 1);

    // The sample skill 302 raises the attack of the player's side to 150 %: the player's and the
    // mercenaries' hits rise, the enemies' hits stay as they were.
    ASSERT_EQ(driving->Skill->ID, "302");
    // Rows are shooters and columns are targets. An attack skill follows the shooter, so a whole
    // row changes whatever the target is; the boss and the oil drum keep 1.
    const float expected[4][4] = {
        {1.5f, 1.5f, 1.5f, 1.5f},
        {1.5f, 1.5f, 1.5f, 1.5f},
        {1, 1, 1, 1},
        {1, 1, 1, 1},
    };
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 4; ++t)
            EXPECT_FLOAT_EQ(battle_ui::PanelSkillMerc::ApplySkillEffect(kClasses[s], kClasses[t]), expected[s][t]) << s << t;
    // Repeats the check with an enemy type outside the table, once as target and once as shooter.
    EXPECT_FLOAT_EQ(battle_ui::PanelSkillMerc::ApplySkillEffect(data::RoleType::Player, data::RoleType::EnemyRifle), 1.5f);
    EXPECT_FLOAT_EQ(battle_ui::PanelSkillMerc::ApplySkillEffect(data::RoleType::EnemyRifle, data::RoleType::Player), 1.0f);
}

}  // namespace
