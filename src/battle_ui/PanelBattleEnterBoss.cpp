/*
 * Fills the boss or VIP card from the enemy skin data set beforehand through SetSkinData. Name,
 * defence and hit points come straight from the skin, while the attack is computed from its
 * weapon's star record at the skin's equip level.
 */
#include "src/battle_ui/PanelBattleEnterBoss.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleEnterBoss, "battle_ui.PanelBattleEnterBoss") {
    t.Field("nameLabel", &PanelBattleEnterBoss::nameLabel);
    t.Field("atkLabel", &PanelBattleEnterBoss::atkLabel);
    t.Field("defLabel", &PanelBattleEnterBoss::defLabel);
    t.Field("hpLabel", &PanelBattleEnterBoss::hpLabel);
}

// Does nothing until skin data is set. It does not refresh itself, so call it again after each
// SetSkinData.
void PanelBattleEnterBoss::Rrefresh() {
    if (skinData_ == nullptr) return;
    if (engine::ui::Label* l = nameLabel.Get()) l->text = skinData_->Name();
    if (engine::ui::Label* l = defLabel.Get()) l->text = std::to_string(skinData_->EquipP1Def());
    if (engine::ui::Label* l = hpLabel.Get()) l->text = std::to_string(skinData_->EquipP0Hp());
    // A weapon without a star record leaves the attack as it was; the rest of the card stands.
    const auto star = core::GameHelper::Instance().GetWeaponStarData(skinData_->WeaponId, core::OnMiss::Quiet);
    if (star == nullptr || star->WeaponBaseData == nullptr) {
        engine::Log::Error("Missing boss weapon star data error! " + skinData_->WeaponId);
        return;
    }
    // A scratch weapon on the stack: it takes the base data and the enemy's level only to compute
    // the attack, which is rounded down, so 152.8 shows as 152.
    data::WeaponData weapon;
    weapon.UpdateData(star->WeaponBaseData.get());
    weapon.SetEquipLevel(skinData_->EquipLevel());
    if (engine::ui::Label* l = atkLabel.Get())
        l->text = std::to_string(static_cast<int>(std::floor(weapon.EquipP1Attack())));
}

}  // namespace battle_ui
