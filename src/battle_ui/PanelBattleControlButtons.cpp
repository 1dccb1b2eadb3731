/*
 * Turns presses and drags on the battle panel into calls on the player, the battle UI, the poster
 * sets and the power-hit skill. Most handlers look the player up at the moment of the press and do
 * nothing when there is none. Look drags are not applied here: they are stored in lookDelta, which
 * UpdateInputAxis spends later. The converge fire and power buttons also use the enemy under the
 * crosshair, found by the same ray test.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

// --- controls ---

void PanelBattleControl::OnBtnPauseClick(engine::GameObject* button) {
    if (battle::RolePlayer* player = Player()) player->OnPauseBtnClick(button);
    if (BattleUIController* ui = uiController_.Get()) ui->ShowPausePanel();
}

// Clearing at both ends of a drag keeps movement from one drag out of the next.
void PanelBattleControl::OnLookDragStart(engine::GameObject*) { lookDelta = engine::Vec2(0.0f, 0.0f); }
void PanelBattleControl::OnLookDragEnd(engine::GameObject*) { lookDelta = engine::Vec2(0.0f, 0.0f); }
void PanelBattleControl::OnLookDrag(engine::GameObject*, engine::Vec2 delta) { lookDelta = delta; }

void PanelBattleControl::OnBtnShopClick(engine::GameObject*) {
    if (BattleUIController* ui = uiController_.Get()) ui->PauseGame();
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    rewards::SmartPosterSet* set = posters != nullptr ? posters->RunPosterSet(rewards::SmartPosterType::S10_Battle_NoProp, false) : nullptr;
    // The game resumes from the set's completion event and not from this click, so the pause lasts
    // while the set is open.
    if (set != nullptr) set->OnSmartPosterSetComplete.Add(*this, [this](rewards::SmartPosterSet*) { ResumeGame(); });
}

void PanelBattleControl::ResumeGame() {
    if (BattleUIController* ui = uiController_.Get()) ui->ResumeGame();
}

void PanelBattleControl::OnBtnRpgClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnRpgBtnClick(b);
}
void PanelBattleControl::OnBtnGrenadeClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnGrenadeBtnClick(b);
}
void PanelBattleControl::OnBtnAidClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnAidBtnClick(b);
}
void PanelBattleControl::OnBtnConvergeFireClick(engine::GameObject*) {
    core::GameHelper& gh = core::GameHelper::Instance();
    // The flag and the aimed target are stored before OnConvergeFire is raised, so whatever reacts
    // to it finds both in place. With no enemy under the crosshair the target from before stays,
    // and the event is still raised.
    gh.IsConvergeFire = true;
    UpdateConvergeFireInfo(battle::ConvergeFireData::PosType::AIM_POS);
    gh.OnConvergeFire();
}
void PanelBattleControl::OnBtnChangeMagClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnChangeMagBtnClick(b);
}
void PanelBattleControl::OnBtnCrouchClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnCrouchBtnClick(b);
}
void PanelBattleControl::OnBtnPowerClick(engine::GameObject*) {
    auto* skill = GetGameObject()->GetComponentInChildren<PanelSkillWeapon>(true);
    battle::WeaponControlPlayer* weapons = weaponControl.Get();
    battle::WeaponArmPlayer* weapon = weapons != nullptr ? weapons->CurWeapon.Get() : nullptr;
    if (skill == nullptr || weapon == nullptr) return;
    // A weapon without the power hit gets the equip tip instead, and neither the timer nor the hit
    // is started.
    if (!weapon->IsPowerHitCap()) {
        skill->ShowEquipToUseTip();
        return;
    }
    // A true result ends the click here, before PowerHit is called on the weapon.
    if (skill->TimerStart()) return;
    weapon->PowerHit();
    engine::GameObject* center = skill->DefaultHitPoint();
    // The hit is centred on the default point unless a live enemy is under the crosshair. In that
    // case the skill's enemy point is moved to that enemy and used instead; aimed is read only
    // after GetAimEnemyPos has returned true.
    if (engine::Vec3 aimed; GetAimEnemyPos(aimed) && skill->EnemyHitPoint() != nullptr) {
        center = skill->EnemyHitPoint();
        center->GetTransform()->SetPosition(aimed);
    }
    skill->PowerHit(weapon, center);
}
void PanelBattleControl::OnBtnFireClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnFireBtnClick(b);
}
void PanelBattleControl::OnBtnFirePress(engine::GameObject*, bool pressed) {
    if (battle::RolePlayer* p = Player()) p->OnFireBtnPress(pressed);
}
void PanelBattleControl::OnBtnChangeGunClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnChangeWeaponBtnClick(b);
}
void PanelBattleControl::OnBtnTutorialGunClick(engine::GameObject* b) {
    // The player handles the click first, because the test below reads which weapon is in hand
    // afterwards.
    if (battle::RolePlayer* p = Player()) p->OnTutorialWeaponBtnClick(b);
    // The offer to buy the gold weapon follows only a tutorial weapon actually in hand.
    const battle::WeaponControlPlayer* weapons = weaponControl.Get();
    if (weapons != nullptr && weapons->IsUsingTutorialWeapon()) SetShown(goGoldWeaponBuyBtn, true);
}
void PanelBattleControl::OnBtnGoldWeaponBuyClick(engine::GameObject*) {
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S57_PayID13_SWeapon, true);
}
void PanelBattleControl::OnBtnLeftClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnGoLeftBtnClick(b);
}
void PanelBattleControl::OnBtnRightClick(engine::GameObject* b) {
    if (battle::RolePlayer* p = Player()) p->OnGoRightBtnClick(b);
}

}  // namespace battle_ui
