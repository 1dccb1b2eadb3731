/*
 * Finds the enemy under the crosshair and handles what follows a kill: the combo count, the kill
 * effect, and coins and diamonds with their flying icons. RaycastAimEnemy is the shared test
 * behind the aim position and the converge fire target. CheckComboKill and UpdateCombo share
 * comboCount and comboElapsed: a kill resets the elapsed time, and the frame update lets it run up
 * to comboWindow. Rewards are paid into the player's props directly, and the icons only show them.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

// --- kills, combo and rewards ---

bool PanelBattleControl::RaycastAimEnemy(engine::RayHit& hit, battle::RoleEnemy*& enemy) const {
    // Cleared first so that each false return leaves it null. hit is different: it is filled as
    // soon as the ray meets something, even if that turns out not to be a live enemy.
    enemy = nullptr;
    const auto found = CrosshairRay(battleCamera.Get());
    if (!found) return false;
    hit = *found;
    battle::HpDamage* hp = HitHpDamage(hit);
    if (hp == nullptr || hp->IsDead()) return false;
    const battle::RoleBase* role = hp->GetGameObject()->GetComponent<battle::RoleBase>();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return false;
    // An enemy role type is not enough, as the object must also carry a RoleEnemy.
    enemy = hp->GetGameObject()->GetComponent<battle::RoleEnemy>();
    return enemy != nullptr;
}

bool PanelBattleControl::GetAimEnemyPos(engine::Vec3& position) const {
    engine::RayHit hit;
    battle::RoleEnemy* enemy = nullptr;
    if (!RaycastAimEnemy(hit, enemy)) {
        // Zero is also a possible position in the world, so callers have to go by the return
        // value.
        position = engine::Vec3::Zero();
        return false;
    }
    // This is the position of the enemy's object, not the point where the ray met it.
    position = enemy->GetGameObject()->GetTransform()->GetPosition();
    return true;
}

void PanelBattleControl::UpdateConvergeFireInfo(battle::ConvergeFireData::PosType type) {
    engine::RayHit hit;
    battle::RoleEnemy* enemy = nullptr;
    // Without an aimed enemy the stored target is left alone, not cleared.
    if (!RaycastAimEnemy(hit, enemy)) return;
    const BattleUIController* ui = uiController_.Get();
    battle::PathController* path = ui != nullptr ? ui->GetPathController() : nullptr;
    if (path == nullptr) return;
    // The shot and aim targets are kept apart, and each takes the exact hit point and the object
    // hit together with its enemy.
    if (type == battle::ConvergeFireData::PosType::SHOT_POS)
        path->ConvergeFireTarget.SetShotEnemy(hit.point, hit.object.Get(), enemy);
    else
        path->ConvergeFireTarget.SetAimEnemy(hit.point, hit.object.Get(), enemy);
}

void PanelBattleControl::CheckComboKill(const battle::RoleNavData& data) {
    const battle::RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return;
    // UpdateCombo stops the elapsed time at comboWindow, so this test holds for as long as the
    // combo is over. With a window of 3, a kill after 2 seconds raises the count from 4 to 5, and
    // a kill after 3 or more starts again at 1.
    comboCount = comboElapsed >= comboWindow ? 1 : comboCount + 1;
    comboElapsed = 0.0f;
    if (comboCount >= comboMin) {
        // The combo is written into the kill's own weapon record, so code that reads the record
        // later sees it.
        if (data.WeaponArmPlayerData != nullptr) {
            data.WeaponArmPlayerData->IsComboKill = true;
            data.WeaponArmPlayerData->ComboCount = comboCount;
        }
        SetShown(goCombo, true);
        // The previous copy is removed before a new one is made from the template, so the labels
        // do not stack up.
        if (engine::ui::Label* old = comboLabel.Get()) old->GetGameObject()->GetWorld()->Destroy(old->GetGameObject());
        if (engine::ui::Label* templ = comboLabelTemplate.Get()) {
            engine::GameObject* copy = CopyInPlace(templ->GetGameObject());
            comboLabel = copy->GetComponent<engine::ui::Label>();
            comboLabel->text = "x" + std::to_string(comboCount);
        }
    }
    // Called for each enemy kill, including those still below comboMin.
    if (PanelTryWeapon* tryWeapon = panelTryWeapon.Get()) tryWeapon->EnterShow(comboCount);
}

void PanelBattleControl::UpdateCombo() {
    comboElapsed += engine::Time::DeltaTime();
    if (comboWindow <= comboElapsed) {
        comboElapsed = comboWindow;
        if (engine::ui::ProgressBar* bar = comboProgress.Get()) bar->SetValue(0.0f);
        SetShown(goCombo, false);
    } else if (engine::ui::ProgressBar* bar = comboProgress.Get()) {
        // Reached only while comboWindow is greater than comboElapsed: a window of 4 with 1
        // elapsed gives 0.75.
        bar->SetValue((comboWindow - comboElapsed) / comboWindow);
    }
}

void PanelBattleControl::OnPathRoleKilled(const battle::RoleNavData& data) {
    const battle::RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return;
    // A kill without a weapon record has no damage type, so it shows no effect but can still pay
    // its drops.
    const battle::DamageType damage = data.WeaponArmPlayerData != nullptr ? data.WeaponArmPlayerData->DamageType : battle::DamageType::Identity;
    engine::GameObject* effect = nullptr;
    switch (damage) {
        case battle::DamageType::DamageBody:
        case battle::DamageType::DamageExplode:
        case battle::DamageType::DamageCritical:
        case battle::DamageType::DamageSkillAtk: effect = goKillPlus.Get(); break;
        case battle::DamageType::DamageHead: effect = goHeadShot.Get(); break;
        default: break;
    }
    if (effect != nullptr) CopyInPlace(effect);
    const auto enemy = std::dynamic_pointer_cast<data::EnemySkinData>(skin);
    // The drop amounts exist only on EnemySkinData, so another kind of skin ends here, after the
    // effect.
    if (enemy == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    const engine::Camera* world = worldCamera.Get();
    const engine::Camera* ui = uiCamera.Get();
    const engine::Vec3 at = role->GetGameObject()->GetTransform()->GetPosition();
    // The icon flies in the UI, so the enemy's world position is carried over from the world
    // camera to the UI camera. If either camera is gone the world position is used as it is.
    const engine::Vec3 from = world != nullptr && ui != nullptr ? core::Utility1::TransformPosition(world, ui, at) : at;
    const engine::Vec3 to = dropDest.Alive() ? dropDest->GetTransform()->GetPosition() : engine::Vec3::Zero();
    if (enemy->DropDiamond > 0) {
        // Paid before the icon is made, so a failure in FlyDropIcon costs the player nothing.
        gh.AddPropAmount("63003", enemy->DropDiamond, core::ObtainMethodType2::BattleKillReward);
        FlyDropIcon("63003", from, to);
    }
    if (enemy->DropCoin >= 1) {
        gh.AddPropAmount("63002", enemy->DropCoin, core::ObtainMethodType2::BattleKillReward);
        FlyDropIcon("63002", from, to);
    }
}

void PanelBattleControl::FlyDropIcon(const std::string& itemId, const engine::Vec3& from, const engine::Vec3& to) {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    if (pools == nullptr || dropTemplate_ == nullptr) return;
    // A drop paid without its record still pays; it only flies nothing.
    const auto prop = core::GameHelper::Instance().GetPropDataById(itemId, core::OnMiss::Log);
    if (prop == nullptr) return;
    core::ObjectPool& pool = pools->GetKillDropPool(dropTemplate_);
    engine::GameObject* icon = pool.SpawnUI(goPanelBattleKillDrop.Get(), dropTemplate_);
    if (icon == nullptr) return;
    icon->GetTransform()->SetPosition(from);
    ResourcesMove* move = icon->GetComponent<ResourcesMove>();
    if (move != nullptr) move->StartMove(prop->Sprite, to);
    // The icon goes back to the pool when its flight ends, or after 1 second if it has no
    // ResourcesMove.
    const float duration = move != nullptr ? move->Duration : 1.0f;
    core::TriggerTimer* timer = core::Utility1::AddTriggerTimerComponent(icon, icon, duration);
    // A pooled icon is reused: its done-handler is set for this run, never added.
    engine::Handle<engine::GameObject> handle = icon;
    // The pool of the template the icon came from; the template is a cached resource.
    const engine::Template* templ = dropTemplate_;
    // The handler holds neither the panel nor a raw icon pointer, so it can run after the panel is
    // gone. An icon destroyed meanwhile gives a null handle, and nothing is released.
    timer->OnTriggerDone.Set([handle, templ](engine::GameObject*, engine::GameObject*) {
        battle::BattlePoolManager* p = battle::BattlePoolManager::Instance();
        engine::GameObject* object = handle.Get();
        if (p == nullptr || object == nullptr) return;
        p->GetKillDropPool(templ).Release(object);
    });
}

}  // namespace battle_ui
