// What every role shares: hit points that only take hits while the battle runs, one death
// signal per death, a silent birth, timed invincibility, the death body, the two effects; and
// the battle pools handed out by template name.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/ObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class RoleParts : public testsupport::EngineFixture {
protected:
    // The templates are written before the engine is made. The battle UI has to exist because its
    // pause state decides whether hits count, and the pool manager because the tests reach it
    // through Instance().
    void SetUp() override {
        // The particles sit on a child, not on the root, so replaying the effect has to reach down
        // into its children.
        WriteResource("Widgets/Effect.prefab.json",
                      R"({"name": "Effect", "children": [{"name": "Sparks", "components": [{"type": "ParticleEffect"}]}]})");
        WriteResource("Widgets/Body.prefab.json", R"({"name": "Body"})");
        WriteResource("Widgets/Bullet.prefab.json", R"({"name": "Bullet"})");
        MakeEngine();
        GameObject::Create("BattleUI")->AddComponent<battle_ui::BattleUIController>();
        GameObject::Create("Pools")->AddComponent<battle::BattlePoolManager>();
    }
    // A bare HpDamage without a role around it: no damage rule listens, so whatever changes is the
    // component's own doing.
    battle::HpDamage* MakeHp() { return GameObject::Create("Role")->AddComponent<battle::HpDamage>(); }
    const engine::Template* Load(const char* name) { return Eng().GetResources().Load<engine::Template>(name); }
};

TEST_F(RoleParts, HitsArriveOnlyWhileTheBattleRuns) {
    battle::HpDamage* hp = MakeHp();
    // Set directly, without a birth. The role still counts as dead, and the hit arrives all the
    // same: TakeDamage asks about the battle, not about life.
    hp->hp = 50;
    int taken = 0;
    hp->OnTakeDamage.Add([&](const std::shared_ptr<battle::WeaponArmPlayerData>&) { ++taken; });
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();

    hp->TakeDamage(hit);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(hp->LastHit(), hit);
    EXPECT_EQ(hp->hp, 50);  // the role's rule decides the damage

    battle_ui::BattleUIController::CurBattleUIController()->PauseGame();
    // A fresh hit object, so that the check on LastHit can tell a dropped hit from a stored one.
    hp->TakeDamage(std::make_shared<battle::WeaponArmPlayerData>());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(hp->LastHit(), hit);
}

TEST_F(RoleParts, DeathIsSignalledOnceAndBirthIsSilent) {
    battle::HpDamage* hp = MakeHp();
    hp->hpTotal = 300;
    int deaths = 0;
    hp->OnDeath.Add([&] { ++deaths; });

    EXPECT_TRUE(hp->IsDead());  // dead until the first birth
    // Setting the state it already has is no death, so listeners aren't called.
    hp->SetIsDead(true);
    EXPECT_EQ(deaths, 0);
    // Birth fills hp from hpTotal, so the total must be set beforehand.
    hp->Birth();
    EXPECT_FALSE(hp->IsDead());
    EXPECT_EQ(hp->hp, 300);
    EXPECT_EQ(deaths, 0);
    hp->SetIsDead(true);
    hp->SetIsDead(true);
    EXPECT_EQ(deaths, 1);
}

TEST_F(RoleParts, InvincibilityEndsOnItsTimerWithOneHandler) {
    battle::HpDamage* hp = MakeHp();
    // Entering twice must renew the running timer, not add a second one: one child object remains
    // and the end is reported once.
    hp->EnterInvincible(2.0f);
    hp->EnterInvincible(2.0f);
    EXPECT_TRUE(hp->IsInvincible());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "进入无敌状态！2+"));
    EXPECT_EQ(hp->GetGameObject()->ChildCount(), 1u);
    // A step is 0.25 s here: 7 steps stay under the 2 s, and 2 more make 2.25 s, past the end.
    Step(7);  // 1.75 s
    EXPECT_TRUE(hp->IsInvincible());
    Step(2);
    EXPECT_FALSE(hp->IsInvincible());
    int ends = 0;
    for (const auto& e : log_.Entries()) ends += e.text == "退出无敌状态！-";
    EXPECT_EQ(ends, 1);
}

TEST_F(RoleParts, TheDeathBodyReplacesTheBodyWhileWanted) {
    battle::HpDamage* hp = MakeHp();
    GameObject* body = GameObject::Create("Mesh", hp->GetGameObject());
    // Lists the parts that are hidden while the death body shows; a part missing from it would
    // stay visible beside the body.
    hp->goBodys = {body};
    hp->goDeathReplacePrefab = engine::TemplateRef{"Widgets/Body", Load("Widgets/Body")};
    hp->GetTransform()->SetPosition({4, 0, 1});

    hp->ShowBodyRot();  // not wanted yet
    EXPECT_EQ(hp->DeathBody(), nullptr);

    // The wish alone creates nothing; ShowBodyRot makes the swap, and so has to come after it.
    hp->SetShowDeathBody(true);
    hp->ShowBodyRot();
    ASSERT_NE(hp->DeathBody(), nullptr);
    EXPECT_TRUE(hp->DeathBody()->ActiveSelf());
    EXPECT_FALSE(body->ActiveSelf());
    // The body hangs under a root of its own, not under the role, and takes over the role's
    // position when shown.
    EXPECT_EQ(hp->DeathBody()->GetParent()->GetName(), "NavPathDeathBodys");
    EXPECT_EQ(hp->DeathBody()->GetTransform()->GetPosition(), engine::Vec3(4, 0, 1));

    // Withdrawing the wish undoes the swap at once, without another ShowBodyRot. The death body is
    // hidden and kept, not destroyed.
    hp->SetShowDeathBody(false);
    EXPECT_FALSE(hp->DeathBody()->ActiveSelf());
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(RoleParts, WithoutADeathBodyTheRoleKeepsItsOwnBody) {
    battle::HpDamage* hp = MakeHp();
    GameObject* body = GameObject::Create("Mesh", hp->GetGameObject());
    hp->goBodys = {body};
    // Wanted, but no template is set: hiding the own body here would leave nothing to see.
    hp->SetShowDeathBody(true);
    hp->ShowBodyRot();
    EXPECT_EQ(hp->DeathBody(), nullptr);
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(RoleParts, EffectsShowAtAPointAndTheSecondRestartsTheFirst) {
    GameObject* object = GameObject::Create("Role");
    // Kept inactive while the component is added, so that the effect's name is in place before
    // activation, when the role prepares its effects.
    object->SetActive(false);
    auto* role = object->AddComponent<battle::RoleBase>();
    role->prebNameEfxFirstAid = "Widgets/Effect";
    object->SetActive(true);
    ASSERT_NE(role->Go1(), nullptr);
    // No respawn name was given, so its counterpart stays null.
    EXPECT_EQ(role->Go2(), nullptr);

    role->ShowExfFirstAid({1, 2, 3});
    GameObject* first = role->Go3();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParent(), object);
    EXPECT_EQ(first->GetTransform()->GetPosition(), engine::Vec3(1, 2, 3));
    // Lets the particles run for a frame; without it a time of 0 below wouldn't prove a restart.
    Step(1);
    role->ShowExfFirstAid({5, 0, 0});
    // The second call moves and replays the same object, so a role never gathers spare copies of
    // this effect.
    EXPECT_EQ(role->Go3(), first);
    auto* sparks = first->GetComponentInChildren<engine::ParticleEffect>();
    EXPECT_EQ(sparks->PlayCount(), 2);
    EXPECT_EQ(sparks->Time(), 0.0f);

    role->ShowEfxRespawn({0, 0, 0});  // no respawn template: nothing, and no fault
    EXPECT_EQ(role->Go4(), nullptr);
}

TEST_F(RoleParts, PoolsAreSharedByTemplateNameAndKindsShareTheirRoot) {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    GameObject* bullet = GameObject::Create("Bullet");
    // A different object with the same name: pools are found by name, not by identity, so two
    // unlike templates must not share one.
    GameObject* sameName = GameObject::Create("Bullet");
    GameObject* rocket = GameObject::Create("Rocket");

    core::ObjectPool& a = pools->GetBulletPool(bullet);
    EXPECT_EQ(&pools->GetBulletPool(bullet), &a);
    EXPECT_EQ(&pools->GetBulletPool(sameName), &a);
    // A template asset stands for its root: "Widgets/Bullet" is named "Bullet".
    EXPECT_EQ(&pools->GetBulletPool(*Load("Widgets/Bullet")), &a);
    core::ObjectPool& b = pools->GetBulletPool(rocket);
    EXPECT_NE(&b, &a);
    // The name is looked up within one kind: "Bullet" as a hit effect gets a different pool from
    // "Bullet" as a bullet.
    EXPECT_NE(&pools->GetHitPool(bullet), &a);
    EXPECT_EQ(a.Name, "BulletPool");
    // Pools of one kind differ by template but carry the same name and hang under one root, which
    // in turn hangs under the common root.
    EXPECT_EQ(pools->GetPoolRoot(a), pools->GetPoolRoot(b));
    EXPECT_EQ(pools->GetPoolRoot(a)->GetParent(), pools->GetPoolsRoot());

    struct Kind {
        // The getters take an Original, which a game object or a template converts to, so one
        // member pointer type fits the whole table.
        core::ObjectPool& (battle::BattlePoolManager::*get)(const core::ObjectPool::Original&);
        const char* name;
    };
    for (const Kind& k : {Kind{&battle::BattlePoolManager::GetKillDropPool, "KillDropPool"},
                          Kind{&battle::BattlePoolManager::GetHpTextPool, "HpTextPool"},
                          Kind{&battle::BattlePoolManager::GetHitPool, "HitPool"},
                          Kind{&battle::BattlePoolManager::GetShellPool, "ShellPool"},
                          Kind{&battle::BattlePoolManager::GetMuzzlePool, "MuzzlePool"},
                          Kind{&battle::BattlePoolManager::GetExplodePool, "ExplodePool"}}) {
        core::ObjectPool& pool = (pools->*k.get)(bullet);
        EXPECT_EQ(pool.Name, k.name);
        EXPECT_EQ(pools->GetPoolRoot(pool)->GetName(), k.name);
    }

    // Made on the first request and found by name after that. It stands at the top of the scene,
    // outside the pools' common root.
    GameObject* temp = pools->GetTempGoRoot("PathBattleEnemys");
    EXPECT_EQ(pools->GetTempGoRoot("PathBattleEnemys"), temp);
    EXPECT_EQ(temp->GetParent(), nullptr);
}

}  // namespace
