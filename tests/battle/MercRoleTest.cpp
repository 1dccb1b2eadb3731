// Mercenaries in battle: two fielded on their paths, their targets, the alarm, converge fire and
// the enemy the player shoots under it, the close-up and their hit points; and a mercenary turned
// into a display model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/NavAgent.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/CameraManager.h"
#include "src/battle/ConvergeFireData.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "tests/support/BattleFixture.h"

namespace {

using namespace testsupport::battlejson;
using nlohmann::json;
using State = battle::RoleMerc::MercState;

constexpr const char* kRifle = "74001";

json EnemyPath(const std::string& name, std::vector<float> position = {0, 0, 0}) {
    return Node(name, {Component("BattlePathEnemy", {{"roleID", kRifle}, {"maxBirthCount", 1}, {"level", 1}})},
                LinkedPoints("EnemyBattlePaths/" + name, 3), std::move(position));
}
json MercPath(const std::string& name) {
    return Node(name, {Component("BattlePathMerc")}, LinkedPoints("MercBattlePaths/" + name, 2));
}

class Mercs : public testsupport::BattleFixture {
protected:
    // The riflemen are the game's own enemies, standing apart ahead of the player; else plain
    // roles on one spot.
    virtual bool RealRiflemen() const { return false; }

    void SetUp() override {
        BattleFixture::SetUp();
        WriteRoles();
        // The game's own mercenary template, with its clips.
        WriteJson("Roles/Merc_1001.prefab.json", json{{"template", "Roles/Parts/Merc"}, {"name", "Merc_1001"}});
        if (RealRiflemen())
            WriteJson("Roles/EnemyRifle01.prefab.json", json{{"template", "Roles/Parts/Enemy"}, {"name", "EnemyRifle01"}});
        WriteBattleScene();
        const std::vector<float> atA = RealRiflemen() ? std::vector<float>{-10, 0, 30} : std::vector<float>{0, 0, 0};
        const std::vector<float> atB = RealRiflemen() ? std::vector<float>{6, 0, 30} : std::vector<float>{0, 0, 0};
        WriteLevel("Level_81101", Level({}, {EnemyPath("A", atA), EnemyPath("B", atB)},
                                        {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(3))},
                                        {MercPath("M1"), MercPath("M2")}));
        LoadArchive();
        auto& archive = *core::GameHelper::Instance().PlayerArchive;
        for (int slot = 1; slot <= 2; ++slot) {
            auto merc = std::make_shared<archive::MercDataArchive>();
            const std::string seq = "M" + std::to_string(slot);
            merc->InitData(seq, "100101", 1, 1, false);
            archive.MercDatas().Set(seq, merc);
            archive.SetMercSeqID(slot, seq);
        }
        EnterScene("Chapter1");
        mercs_ = UI()->GetRoleMercs();
        ASSERT_EQ(mercs_.size(), 2u);
        for (battle::RoleMerc* merc : mercs_) ASSERT_FALSE(merc->HpDamage()->IsDead());
        UI()->GetRoundController()->RoundAlarmRaised = false;  // no patrol: the level starts alarmed
        // The enemies of both paths alive where they stand.
        for (const char* name : {"A", "B"}) Path(name)->PathRole()->HpDamage()->Birth();
    }
    battle::NavPathBase* Path(const std::string& name) {
        engine::GameObject* o = UI()->GetLevelLoader()->LevelObject()->FindChild("EnemyBattlePaths/" + name);
        return o != nullptr ? o->GetComponent<battle::NavPathBase>() : nullptr;
    }
    // Muzzle flashes of the mercenaries' weapons so far.
    std::size_t Shots() {
        auto* control = mercs_[0]->GetComponent<battle::WeaponControlMerc>();
        const battle::WeaponArmPlayer* weapon = control != nullptr ? control->WeaponArmPlayer.Get() : nullptr;
        if (weapon == nullptr) return 0;
        return battle::BattlePoolManager::Instance()->GetMuzzlePool(weapon->goMuzzlePrefab).GoList1().size();
    }
    void RaiseAlarm() { UI()->GetRoundController()->RoundAlarmRaised = true; }

    std::vector<battle::RoleMerc*> mercs_;
};

TEST_F(Mercs, NeverFireBeforeTheAlarmAndFireAfterIt) {
    Step(20);
    for (battle::RoleMerc* merc : mercs_) {
        EXPECT_TRUE(merc->HasShotTarget());
        EXPECT_EQ(merc->CurrentState(), State::Idle);
    }
    EXPECT_EQ(Shots(), 0u);
    RaiseAlarm();
    Step(40);
    EXPECT_GT(Shots(), 0u);
}

TEST_F(Mercs, TakeANewTargetTheFrameAfterTheirTargetDies) {
    battle::RoleMerc* merc = mercs_[0];
    merc->SetShotTargetPath(Path("A"));
    Path("A")->PathRole()->HpDamage()->SetIsDead(true);
    EXPECT_EQ(merc->ShotTargetPath(), nullptr);
    Step(1);
    EXPECT_EQ(merc->ShotTargetPath(), Path("B"));
    Path("B")->PathRole()->HpDamage()->SetIsDead(true);
    Step(1);
    EXPECT_FALSE(merc->HasShotTarget()) << "no live path: no target";
}

TEST_F(Mercs, AConvergeFireTargetThatIsNoEnemyIsAimedAtTheOrigin) {
    battle::RoleMerc* merc = mercs_[0];
    merc->SetShotTargetPath(Path("A"));  // its role is no enemy role here
    core::GameHelper::Instance().IsConvergeFire = true;
    EXPECT_EQ(merc->ShotPoint(), engine::Vec3::Zero());
    core::GameHelper::Instance().IsConvergeFire = false;
    EXPECT_EQ(merc->ShotPoint(), Path("A")->PathRole()->GetRandomDamagePoint());
}

TEST_F(Mercs, TheConvergeFireCommandDropsTheTarget) {
    battle::RoleMerc* merc = mercs_[0];
    merc->SetShotTargetPath(Path("A"));
    core::GameHelper::Instance().OnConvergeFire();
    EXPECT_EQ(merc->ShotTargetPath(), nullptr);
}

TEST_F(Mercs, TheirHitPointsNeverChange) {
    battle::HpDamage* hp = mercs_[0]->HpDamage();
    const int before = hp->hp;
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    hit->Damage = before * 2;
    hp->TakeDamage(hit);
    EXPECT_EQ(hp->hp, before);
    EXPECT_FALSE(hp->IsDead());
}

TEST_F(Mercs, StayIdleDuringAnEnemyCloseUp) {
    RaiseAlarm();
    battle::CameraManager::Instance()->SwitchCamera(battle::SwitchCameraType::EnemyPoseCamera);
    Step(40);
    for (battle::RoleMerc* merc : mercs_) {
        EXPECT_EQ(merc->CurrentState(), State::Idle);
    }
    EXPECT_EQ(Shots(), 0u);
}

// Converge fire with the player's own shots, on the game's riflemen.
class MercsUnderConvergeFire : public Mercs {
protected:
    bool RealRiflemen() const override { return true; }
    void SetUp() override {
        Mercs::SetUp();
        player_ = UI()->GetRolePlayer();
        ASSERT_NE(player_, nullptr);
        // The game's riflemen enter at the alarm.
        RaiseAlarm();
        auto ready = [&] {
            for (const char* name : {"A", "B"}) {
                const auto* enemy = dynamic_cast<const battle::RoleEnemy*>(Path(name)->PathRole());
                if (enemy == nullptr || enemy->CurrentState() == battle::RoleEnemy::EnemyState::Identity) return false;
            }
            return player_->currentState == battle::PlayerState::CrouchIdle;
        };
        for (int i = 0; i < 200 && !ready(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(ready());
        Step(1, 0.05f);
        // The riflemen outlast the exchange.
        for (const char* name : {"A", "B"}) {
            battle::HpDamage* hp = Path(name)->PathRole()->HpDamage();
            hp->hpTotal = hp->hp = 1000000;
        }
    }
    // The crosshair on the body of the rifleman of a path, seen from clear in front of the player.
    void AimAt(const char* path) {
        engine::Transform* view = engine::Camera::Main()->GetTransform();
        view->SetPosition(player_->GetTransform()->GetPosition() + engine::Vec3(0, 1.6f, 1.5f));
        view->LookAt(Path(path)->PathRole()->GetTransform()->GetPosition() + engine::Vec3(0, 0.9f, 0));
    }
    // The player raises the gun and holds fire on the rifleman of a path until a shot has left.
    void ShootAt(const char* path) {
        player_->OnFireBtnClick();
        for (int i = 0; i < 100 && player_->currentState != battle::PlayerState::AttackIdle1; ++i) Step(1, 0.05f);
        ASSERT_EQ(player_->currentState, battle::PlayerState::AttackIdle1);
        battle::WeaponArmPlayer& gun = *player_->WeaponControl()->CurWeapon;
        const int before = gun.PlayerArchiveId;
        AimAt(path);
        player_->OnFireBtnPress(true);
        for (int i = 0; i < 100 && gun.PlayerArchiveId == before; ++i) {
            Step(1, 0.02f);
            AimAt(path);
        }
        player_->OnFireBtnPress(false);
        ASSERT_LT(gun.PlayerArchiveId, before) << "the player fired";
    }
    battle::ConvergeFireData& Marks() { return UI()->GetPathController()->ConvergeFireTarget; }

    battle::RolePlayer* player_ = nullptr;
};

TEST_F(MercsUnderConvergeFire, TheEnemyShotLastIsTheirNextTarget) {
    battle::RoleBase* a = Path("A")->PathRole();
    battle::RoleBase* b = Path("B")->PathRole();

    // Without converge fire a shot marks no one.
    ShootAt("B");
    EXPECT_EQ(Marks().ShotEnemy.Get(), nullptr);

    // Converge fire on A: the mercenaries drop their targets and take A.
    AimAt("A");
    UI()->panelBattleControl->OnBtnConvergeFireClick(nullptr);
    ASSERT_EQ(Marks().AimEnemy.Get(), a);
    Step(1, 0.02f);
    for (battle::RoleMerc* merc : mercs_) EXPECT_EQ(merc->ShotTargetPath(), Path("A"));

    // The player shoots B: B is the mark, while the mercenaries keep on A as long as it stands.
    ShootAt("B");
    EXPECT_EQ(Marks().ShotEnemy.Get(), b);
    EXPECT_EQ(Marks().RoleEnemy(), b);
    for (battle::RoleMerc* merc : mercs_) EXPECT_EQ(merc->ShotTargetPath(), Path("A"));

    // A's hit points are gone: their next target is B's path. (The kill report that follows in
    // the level ends converge fire; this is the choice the mercenaries make while it lasts.)
    a->HpDamage()->SetIsDead(true);
    Step(1, 0.02f);
    for (battle::RoleMerc* merc : mercs_) EXPECT_EQ(merc->ShotTargetPath(), Path("B"));
}

class MercModel : public testsupport::BattleFixture {};

TEST_F(MercModel, ShowModeLeavesOnlyTheModel) {
    const auto* prefab = Eng().GetResources().Load<engine::Template>("Roles/Merc_1001");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* object = engine::Instantiate(*prefab);
    ASSERT_NE(object->FindChild("Shadow"), nullptr);
    engine::GameObject* body = object->FindChild("Fbx_Char");
    ASSERT_NE(body->GetComponent<engine::AudioEventSound>(), nullptr);
    object->GetComponent<battle::RoleMerc>()->ShowMode();
    Step(1);
    EXPECT_EQ(object->GetComponent<battle::RoleMerc>(), nullptr);
    EXPECT_EQ(object->GetComponent<battle::HpDamage>(), nullptr);
    EXPECT_EQ(object->GetComponent<battle::WeaponControlMerc>(), nullptr);
    EXPECT_EQ(object->GetComponent<battle::RoleNavBase>(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::NavAgent>(), nullptr);
    EXPECT_EQ(object->FindChild("Shadow"), nullptr);
    EXPECT_EQ(body->GetComponent<engine::AudioEventSound>(), nullptr);
    EXPECT_NE(body->GetComponent<engine::Animator>(), nullptr);
}

}  // namespace
