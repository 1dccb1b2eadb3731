/*
 * Keeps the aiming display in step with the player: crosshair choice, colour and size, the sniper
 * mask and the hit marker. A ray from the battle camera picks the colour, and crossHairColor_
 * remembers it, so a frame in which the ray finds nothing keeps the last one. ChangeCrossHair has
 * to come before SetCrossHairColor, because the tint goes to the sprites of the type held in
 * currentCrossHair. The hit marker runs apart from this, on the countdown hitMarkerLeft_.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

void PanelBattleControl::UpdateCrossHair() {
    // The return matters as much as the hiding: ChangeCrossHair further down would show one of the
    // crosshairs again in the same frame.
    if (isChangingMag) {
        SetShown(goCrossHairAim, false);
        SetShown(goCrossHairCrouch, false);
        SetShown(goSniperMask, false);
        return;
    }
    battle::RolePlayer* player = Player();
    if (player == nullptr) return;
    ChangeCrossHair(player->IsCrossHairAimState() ? CrossHairType::CrossHairAim : CrossHairType::CrossHairCrouch);
    if (const auto hit = CrosshairRay(battleCamera.Get())) {
        engine::Color color = crossHairColor_;
        battle::HpDamage* hp = HitHpDamage(*hit);
        if (hp == nullptr || hp->IsDead()) {
            color = engine::Color::White();
        } else {
            const battle::RoleBase* role = hp->GetGameObject()->GetComponent<battle::RoleBase>();
            const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
            const data::RoleType type = skin != nullptr ? skin->RoleType : data::RoleType::Identity;
            if (data::RoleData::IsEnemyType(type)) {
                // Without its enemy role the colour stays as it was.
                if (auto* enemy = hp->GetGameObject()->GetComponent<battle::RoleEnemy>()) {
                    // Aiming at a live enemy also turns on its health bar, so this method does
                    // more than choose a colour.
                    enemy->SetHpBarShown(true);
                    color = engine::Color::Red();
                }
            } else if (type == data::RoleType::ExplodeBody || type == data::RoleType::OilDrum || type == data::RoleType::Hostage) {
                color = engine::Color::Red();
            } else {
                color = engine::Color::White();
            }
        }
        crossHairColor_ = color;
    }
    SetCrossHairColor(crossHairColor_);
    const battle::PlayerState state = player->currentState;
    const bool scoped = state == battle::PlayerState::AttackIdle2 || state == battle::PlayerState::Attack2;
    const BattleUIController* ui = uiController_.Get();
    SetShown(goSniperMask, scoped && ui != nullptr && ui->IsGameRunning());
}

void PanelBattleControl::SetCrossHairColor(const engine::Color& color) {
    if (currentCrossHair == CrossHairType::CrossHairAim) {
        if (engine::ui::Sprite* s = crossHairAim.Get()) s->SetTint(color);
        if (engine::ui::Sprite* s = crossHairAimPoint.Get()) s->SetTint(color);
    } else if (currentCrossHair == CrossHairType::CrossHairCrouch) {
        if (engine::ui::Sprite* s = crossHairCrouch.Get()) s->SetTint(color);
    }
}

void PanelBattleControl::ShowHitMarker(const battle::WeaponArmPlayerData& record) {
    const bool head = record.DamageType == battle::DamageType::DamageHead;
    SetShown(goHitMarker, !head);
    SetShown(goHitMarkerHead, head);
    // A full countdown makes the call below write alpha 1 at once, which clears the faded value
    // left on the sprites by an earlier mark.
    hitMarkerLeft_ = hitMarkerTime;
    UpdateHitMarker();
}

// Real seconds: the mark fades at the same pace in bullet time.
void PanelBattleControl::UpdateHitMarker() {
    if (hitMarkerLeft_ <= 0.0f) return;
    // Doubling the remaining share keeps the mark opaque for the first half and fades it over the
    // second. With hitMarkerTime 0.4 and 0.1 left, alpha is 2 * 0.1 / 0.4 = 0.5.
    const float alpha = hitMarkerTime > 0.0f ? std::clamp(2.0f * hitMarkerLeft_ / hitMarkerTime, 0.0f, 1.0f) : 0.0f;
    for (const auto* mark : {&goHitMarker, &goHitMarkerHead})
        if (engine::GameObject* o = mark->Get())
            if (auto* sprite = o->GetComponent<engine::ui::Sprite>()) sprite->color.a = alpha;
    hitMarkerLeft_ -= engine::Time::UnscaledDeltaTime();
    if (hitMarkerLeft_ > 0.0f) return;
    hitMarkerLeft_ = 0.0f;
    SetShown(goHitMarker, false);
    SetShown(goHitMarkerHead, false);
}

void PanelBattleControl::UpdateCrossHairSize() {
    if (currentCrossHair != CrossHairType::CrossHairAim) return;
    // Requires a live weaponControl; Update has tested that before it gets here.
    const battle::WeaponArmPlayer* weapon = weaponControl->CurWeapon.Get();
    if (weapon == nullptr) {
        battle::RolePlayer* player = Player();
        engine::Log::Warning(std::string("使用瞄准准星，但是武器尚未初始化！状态=") +
                             (player != nullptr ? engine::Format("{0}", player->currentState) : std::string()));
        return;
    }
    // Width and height together: the four ticks move apart instead of the picture stretching.
    if (engine::ui::Sprite* s = crossHairAim.Get())
        s->width = s->height = static_cast<float>(crossHairBaseWidth + static_cast<int>(weapon->crosshairWidth * crossHairShakeScaleRate));
}

}  // namespace battle_ui
