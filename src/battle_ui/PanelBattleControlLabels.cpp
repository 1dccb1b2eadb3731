/*
 * Connects the panel to the player's events and writes health, ammunition, prop counts and money
 * into the labels. ConnectPlayer fills weaponControl, which the bullet methods here and the frame
 * update rely on. After that the labels change when an event arrives rather than each frame. Prop
 * counts come from the player archive and go two ways: to the buttons and, through
 * RefreshPropBullets, into the weapons.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

// --- player connection and labels ---

void PanelBattleControl::ConnectPlayer() {
    battle::RolePlayer* player = Player();
    if (player == nullptr) {
        engine::Log::Error("Missing playerController!");
        return;
    }
    // The health and weapon-change handlers are added before the weapon control is checked, so
    // they work even if that check fails.
    player->OnHpChanged.Add(this, &PanelBattleControl::OnPlayerHpChanged);
    player->OnChangeWeaponBegan.Add(this, &PanelBattleControl::PlayChangeGunFlag);
    // Update does the main part of its work only while this handle is alive.
    weaponControl = player->WeaponControl();
    battle::WeaponControlPlayer* weapons = weaponControl.Get();
    if (weapons == nullptr) {
        engine::Log::Error("Missing weaponController!");
        return;
    }
    weapons->OnGunChanged.Add(this, &PanelBattleControl::RefreshChangeGunIcons);
    weapons->OnGunBulletChanged.Add(this, &PanelBattleControl::RefreshGunBullets);
}

void PanelBattleControl::OnPlayerHpChanged(bool fromDamage) {
    battle::RolePlayer* player = Player();
    const battle::HpDamage* hp = player != nullptr ? player->HpDamage() : nullptr;
    if (hp == nullptr) return;
    // A total of 0 gives an empty bar instead of a division by zero.
    const float fraction = hp->hpTotal > 0 ? static_cast<float>(hp->hp) / static_cast<float>(hp->hpTotal) : 0.0f;
    if (engine::ui::ProgressBar* bar = hpProgressBar.Get()) bar->SetValue(fraction);
    SetText(hpLabel, std::to_string(hp->hp) + "/" + std::to_string(hp->hpTotal));
    // The warning follows the value read back from the bar, or the computed fraction when there is
    // no bar. Health of 15 out of 100 gives 0.15 and shows it.
    const float shown = hpProgressBar.Alive() ? hpProgressBar->Value() : fraction;
    SetShown(goBloodWarning1, shown <= 0.2f);
    engine::GameObject* flash = goBloodWarning2.Get();
    if (flash == nullptr) return;
    // Only damage flashes; a change without damage, such as healing, also puts out a flash still
    // showing.
    flash->SetActive(fromDamage);
    if (!fromDamage) return;
    if (engine::ui::Tween* tween = flash->GetComponent<engine::ui::Tween>()) {
        // Reset first, so a second hit during the flash starts it again from the beginning.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PanelBattleControl::PlayChangeGunFlag() {
    if (engine::ui::Sprite* flag = changeGunFlag.Get())
        if (engine::ui::Tween* tween = flag->GetComponent<engine::ui::Tween>()) tween->PlayForward();
}

void PanelBattleControl::RefreshChangeGunIcons(battle::WeaponArmPlayer* weapon) {
    if (weapon == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto& archive = weapon->WeaponDataArchive();
    if (archive == nullptr) return;
    auto sprite = [](const std::shared_ptr<data::WeaponStarData>& star) {
        // A missing weapon gives an empty sprite name, so its icon slot is still written.
        return star != nullptr && star->WeaponBaseData != nullptr ? star->WeaponBaseData->Sprite : std::string();
    };
    std::string first, second;
    // The comparison is by object and not by content: it asks which of the two carried weapons
    // this one is. The weapon passed in takes the first icon and the other takes the second. A
    // weapon that is neither of them leaves both icons unchanged.
    if (archive == gh.WeaponDataArchive()) {
        first = sprite(gh.GetWeaponStarDataNo1());
        second = sprite(gh.GetWeaponStarDataNo2());
    } else if (archive == gh.GetWeaponDataArchive()) {
        first = sprite(gh.GetWeaponStarDataNo2());
        second = sprite(gh.GetWeaponStarDataNo1());
    } else {
        return;
    }
    if (engine::ui::Sprite* s = changeGunWeapon1.Get()) s->SetSpriteName(first);
    if (engine::ui::Sprite* s = changeGunWeapon2.Get()) s->SetSpriteName(second);
}

void PanelBattleControl::RefreshGunBullets(int left, int magazine) {
    // The weapon is looked up only to see whether its bullets are infinite; without one the
    // numbers are shown, such as 7/30.
    const battle::WeaponArmPlayer* weapon = weaponControl.Alive() ? weaponControl->CurWeapon.Get() : nullptr;
    if (weapon != nullptr && weapon->IsInfiniteBullet())
        SetText(bulletsGunLabel, core::LocalizationUtility::GetValue4("TIP_BULLET_INFINITE"));
    else
        SetText(bulletsGunLabel, std::to_string(left) + "/" + std::to_string(magazine));
}

void PanelBattleControl::OnRoleStateChanged(core::RoleStateChangeType type, core::StateChangeType, int) {
    core::GameHelper& gh = core::GameHelper::Instance();
    archive::PlayerArchive* pa = gh.PlayerArchive.get();
    if (pa == nullptr) return;
    engine::Log::Info("读取战斗武器配置 步枪id=" + pa->WeaponSeqID1() + " 狙击id=" + pa->WeaponSeqID2() + " 重生=" +
                      std::to_string(pa->Revive()) + " 医疗包=" + std::to_string(pa->Aid()) + " 火箭弹=" +
                      std::to_string(pa->Rpg()) + " 手雷=" + std::to_string(pa->Grenade()) + " 集火=" +
                      (gh.IsConvergeFire ? "True" : "False"));
    using T = core::RoleStateChangeType;
    // A prop with none left shows its button greyed: it has a count, not a cooldown.
    auto count = [](const engine::Handle<engine::ui::Label>& label, const engine::Handle<engine::GameObject>& button, int left) {
        SetText(label, std::to_string(left));
        if (engine::GameObject* b = button.Get())
            if (auto* sprite = b->GetComponent<engine::ui::Sprite>()) sprite->SetTint(left > 0 ? engine::Color::White() : engine::Color::Gray());
    };
    // All refreshes the three counts together, while a single change touches just its own label
    // and button.
    if (type == T::All || type == T::AidChange) count(aidLabel, goAidBtn, pa->Aid());
    if (type == T::All || type == T::RpgChange) count(bulletsRpgLabel, goRpgBtn, pa->Rpg());
    if (type == T::All || type == T::GrenadeChange) count(bulletsGrenadeLabel, goGrenadeBtn, pa->Grenade());
    // Runs for each change type, so the weapons get the current grenade and rocket counts even
    // when another value changed.
    RefreshPropBullets();
}

void PanelBattleControl::RefreshPropBullets() {
    battle::WeaponControlPlayer* weapons = weaponControl.Get();
    archive::PlayerArchive* pa = core::GameHelper::Instance().PlayerArchive.get();
    // Before ConnectPlayer has found the weapons there is nothing to update, and the counts wait
    // for a later call.
    if (weapons == nullptr || pa == nullptr) return;
    // The third weapon id goes with the grenade count and the fourth with the rocket count;
    // swapping them would load the wrong weapon.
    weapons->UpdateBullet(pa->WeaponSeqID3(), pa->Grenade());
    weapons->UpdateBullet(pa->WeaponSeqID4(), pa->Rpg());
}

void PanelBattleControl::OnMoneyChanged() { RefreshMoney(); }

void PanelBattleControl::RefreshMoney() {
    archive::PlayerArchive* pa = core::GameHelper::Instance().PlayerArchive.get();
    // Without an archive the labels keep their last text instead of dropping to 0.
    if (pa == nullptr) return;
    SetText(diamondLabel, std::to_string(pa->Diamond()));
    SetText(coinLabel, std::to_string(pa->Coin()));
}

void PanelBattleControl::OnArchiveLoaded() {
    RefreshLevelBtns();
    RefreshMoney();
    RefreshConvergeFireBtn();
}

void PanelBattleControl::RefreshLevelBtns() {
    core::GameHelper& gh = core::GameHelper::Instance();
    // Uncharted levels lose the prop buttons and the weapon switch. This step only hides, so it
    // does not bring them back for another level type.
    if (gh.LevelTypeIsUncharted())
        for (const auto* b : {&goRpgBtn, &goGrenadeBtn, &goAidBtn, &goChangeGunRoot}) SetShown(*b, false);
    const auto level = gh.GetCurrentLevelData();
    if (level != nullptr && level->IsSniperStage()) SetShown(goConvergeFireBtn, false);
}

// The state is read at the moment of the call, so fielding a merc later shows only after another
// refresh.
void PanelBattleControl::RefreshConvergeFireBtn() { SetShown(goConvergeFireBtn, core::GameHelper::Instance().HasFieldedMerc()); }

}  // namespace battle_ui
