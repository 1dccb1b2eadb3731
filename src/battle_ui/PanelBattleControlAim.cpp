#include "src/battle_ui/PanelBattleControl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelTryWeapon.h"
#include "src/battle_ui/ResourcesMove.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObjectPool.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/PropData.h"
#include "src/data/RoleData.h"
#include "src/data/RoleType.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/platform/AdComponent.h"
#include "src/frontend/WidgetPopupList.h"
#include "src/battle_ui/PanelBattleEnterBoss.h"
#include "src/battle_ui/PanelBattlePassTip.h"
#include "src/battle_ui/PanelSkillWeapon.h"
#include "engine/Physics.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterSet.h"
#include "src/rewards/SmartPosterType.h"
#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

using control_util::CopyInPlace;
using control_util::CrosshairRay;
using control_util::HitHpDamage;
using control_util::OneDecimal;
using control_util::RunWarning;
using control_util::SetShown;
using control_util::SetText;

void PanelBattleControl::UpdateCrossHair() {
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
    hitMarkerLeft_ = hitMarkerTime;
    UpdateHitMarker();
}

// Real seconds: the mark fades at the same pace in bullet time.
void PanelBattleControl::UpdateHitMarker() {
    if (hitMarkerLeft_ <= 0.0f) return;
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
