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

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleControl, "battle_ui.PanelBattleControl") {
    using P = PanelBattleControl;
    t.Field("goPanelBattleControl", &P::goPanelBattleControl);
    t.Field("goCrossHairCrouch", &P::goCrossHairCrouch);
    t.Field("crossHairCrouch", &P::crossHairCrouch);
    t.Field("goCrossHairAim", &P::goCrossHairAim);
    t.Field("crossHairAim", &P::crossHairAim);
    t.Field("crossHairAimPoint", &P::crossHairAimPoint);
    t.Field("goSniperMask", &P::goSniperMask);
    t.Field("goHitMarker", &P::goHitMarker);
    t.Field("goHitMarkerHead", &P::goHitMarkerHead);
    t.Field("hitMarkerTime", &P::hitMarkerTime);
    t.Field("worldCamera", &P::worldCamera);
    t.Field("uiCamera", &P::uiCamera);
    t.Field("crossHairBaseWidth", &P::crossHairBaseWidth);
    t.Field("crossHairShakeScaleRate", &P::crossHairShakeScaleRate);
    t.Field("pauseBtn", &P::pauseBtn);
    t.Field("diamondLabel", &P::diamondLabel);
    t.Field("coinLabel", &P::coinLabel);
    t.Field("goPanelBattleKillDrop", &P::goPanelBattleKillDrop);
    t.Field("dropDest", &P::dropDest);
    t.Field("hpProgressBar", &P::hpProgressBar);
    t.Field("hpLabel", &P::hpLabel);
    t.Field("goTimePanel", &P::goTimePanel);
    t.Field("timeLabel", &P::timeLabel);
    t.Field("goRoundPanel", &P::goRoundPanel);
    t.Field("roundLabel", &P::roundLabel);
    t.Field("timeLeft", &P::timeLeft);
    t.Field("timeTotal", &P::timeTotal);
    t.Field("goChangeMagTime", &P::goChangeMagTime);
    t.Field("changeMagProgress", &P::changeMagProgress);
    t.Field("changeMagTimeLabel", &P::changeMagTimeLabel);
    t.Field("lookTouchPad", &P::lookTouchPad);
    t.Field("goShopBtn", &P::goShopBtn);
    t.Field("goRpgBtn", &P::goRpgBtn);
    t.Field("goGrenadeBtn", &P::goGrenadeBtn);
    t.Field("goAidBtn", &P::goAidBtn);
    t.Field("goConvergeFireBtn", &P::goConvergeFireBtn);
    t.Field("goChangeMagBtn", &P::goChangeMagBtn);
    t.Field("goCrouchBtn", &P::goCrouchBtn);
    t.Field("goPowerBtn", &P::goPowerBtn);
    t.Field("goPowerDisableBtn", &P::goPowerDisableBtn);
    t.Field("goFireBtn", &P::goFireBtn);
    t.Field("goChangeGunBtn", &P::goChangeGunBtn);
    t.Field("goChangeGunRoot", &P::goChangeGunRoot);
    t.Field("goTutorialGunBtn", &P::goTutorialGunBtn);
    t.Field("goGoldWeaponBuyBtn", &P::goGoldWeaponBuyBtn);
    t.Field("changeGunFlag", &P::changeGunFlag);
    t.Field("changeGunWeapon1", &P::changeGunWeapon1);
    t.Field("changeGunWeapon2", &P::changeGunWeapon2);
    t.Field("goLeftBtn", &P::goLeftBtn);
    t.Field("goRightBtn", &P::goRightBtn);
    t.Field("fpsLabel", &P::fpsLabel);
    t.Field("bulletsGunLabel", &P::bulletsGunLabel);
    t.Field("bulletsRpgLabel", &P::bulletsRpgLabel);
    t.Field("bulletsGrenadeLabel", &P::bulletsGrenadeLabel);
    t.Field("aidLabel", &P::aidLabel);
    t.Field("goHeadShot", &P::goHeadShot);
    t.Field("goKillPlus", &P::goKillPlus);
    t.Field("goCombo", &P::goCombo);
    t.Field("comboLabelTemplate", &P::comboLabelTemplate);
    t.Field("comboProgress", &P::comboProgress);
    t.Field("comboWindow", &P::comboWindow);
    t.Field("comboMin", &P::comboMin);
    t.Field("rpgWarningTimer", &P::rpgWarningTimer);
    t.Field("bossWarningTimer", &P::bossWarningTimer);
    t.Field("vipWarningTimer", &P::vipWarningTimer);
    t.Field("roundWarningTimer", &P::roundWarningTimer);
    t.Field("roundWarningLabel", &P::roundWarningLabel);
    t.Field("goBloodWarning1", &P::goBloodWarning1);
    t.Field("goBloodWarning2", &P::goBloodWarning2);
    t.Field("panelTryWeapon", &P::panelTryWeapon);
    t.Field("prebNameDrop", &P::prebNameDrop);
    t.Field("mercShotList", &P::mercShotList);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void RunWarning(const engine::Handle<core::TriggerTimer>& timer) {
    core::TriggerTimer* t = timer.Get();
    if (t == nullptr) return;
    t->GetGameObject()->SetActive(true);
    t->RunTrigger();
}

std::string OneDecimal(float value) { return engine::Format("{0:0.0}", value); }

// A copy of a template object, under the template's parent, where the template sits.
engine::GameObject* CopyInPlace(engine::GameObject* original) {
    engine::Transform* t = original->GetTransform();
    engine::GameObject* copy = engine::Instantiate(*original, t->GetPosition(), t->GetRotation(),
                                                   t->GetParent() != nullptr ? t->GetParent()->GetGameObject() : nullptr);
    copy->GetTransform()->SetLocalScale(t->GetLocalScale());
    copy->SetActive(true);
    return copy;
}

// The crosshair ray: from the battle camera along its forward, 1000 units, the default layers.
std::optional<engine::RayHit> CrosshairRay(const battle::BattleCamera* camera) {
    if (camera == nullptr) return std::nullopt;
    const engine::Transform* t = camera->GetGameObject()->GetTransform();
    return engine::Physics::RayCast(t->GetPosition(), t->Forward(), 1000.0f);
}

// The hit points of what the ray met: a head collider belongs to the role above it.
battle::HpDamage* HitHpDamage(const engine::RayHit& hit) {
    engine::GameObject* object = hit.object.Get();
    if (object == nullptr) return nullptr;
    if (object->CompareTag("RoleHead")) return object->GetComponentInParent<battle::HpDamage>();
    return object->GetComponent<battle::HpDamage>();
}

}  // namespace

void PanelBattleControl::Awake() {
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.IsConvergeFire = false;
    if (!goPanelBattleControl.Alive()) engine::Log::Error("Missing goPanelBattleControl error!");
    uiController_ = GetComponent<BattleUIController>();
    if (BattleUIController* ui = uiController_.Get()) {
        ui->OnGameChanged.Add(*this, [this](GameState) { ReleaseFireBtn(); });
        ui->OnRoleKilled.Add(this, &PanelBattleControl::OnPathRoleKilled);
    }
    if (!goPanelBattleKillDrop.Alive()) engine::Log::Error("Missing goPanelBattleKillDrop error!");
    if (engine::Engine* eng = engine::Engine::Current()) dropTemplate_ = eng->GetResources().Load<engine::Template>(prebNameDrop);
    gh.OnRoleStateChanged.Add(this, &PanelBattleControl::OnRoleStateChanged);
    gh.OnPlayerMoneyChangedEvent.Add(this, &PanelBattleControl::OnMoneyChanged);
    gh.OnArchiveLoaded.Add(this, &PanelBattleControl::OnArchiveLoaded);
}

void PanelBattleControl::OnDestroy() {
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.OnRoleStateChanged.Remove(this, &PanelBattleControl::OnRoleStateChanged);
    gh.OnPlayerMoneyChangedEvent.Remove(this, &PanelBattleControl::OnMoneyChanged);
    gh.OnArchiveLoaded.Remove(this, &PanelBattleControl::OnArchiveLoaded);
}

void PanelBattleControl::Start() {
    // The cameras are looked up here: the battle rig may come after the interface in the scene.
    engine::Camera* main = engine::Camera::Main();
    battleCamera = main != nullptr ? main->GetGameObject()->GetComponent<battle::BattleCamera>() : nullptr;
    if (!battleCamera.Alive()) engine::Log::Error("Missing battleCamera!");
    if (!worldCamera.Alive()) worldCamera = main;
    if (!uiCamera.Alive()) uiCamera = engine::Camera::ForLayer(GetGameObject()->GetLayer());
    if (const engine::ui::Sprite* aim = crossHairAim.Get()) crossHairBaseWidth = static_cast<int>(aim->width);
    using engine::ui::PointerListener;
    // A control with a button of its own is bound through it, so the click a tutorial step hands
    // on to its handler ("OnClick") reaches the same handler as a tap.
    auto click = [this](engine::GameObject* object, void (PanelBattleControl::*fn)(engine::GameObject*)) {
        if (object == nullptr) return;
        if (auto* button = object->GetComponent<engine::ui::Button>())
            button->onClick.Add(this, fn);
        else
            PointerListener::Get(object)->onClick.Add(this, fn);
    };
    click(pauseBtn.Get() != nullptr ? pauseBtn->GetGameObject() : nullptr, &PanelBattleControl::OnBtnPauseClick);
    if (engine::GameObject* pad = lookTouchPad.Get()) {
        PointerListener* l = PointerListener::Get(pad);
        l->onDragStart.Add(this, &PanelBattleControl::OnLookDragStart);
        l->onDragEnd.Add(this, &PanelBattleControl::OnLookDragEnd);
        l->onDrag.Add(this, &PanelBattleControl::OnLookDrag);
    }
    click(goShopBtn.Get(), &PanelBattleControl::OnBtnShopClick);
    click(goRpgBtn.Get(), &PanelBattleControl::OnBtnRpgClick);
    click(goGrenadeBtn.Get(), &PanelBattleControl::OnBtnGrenadeClick);
    click(goAidBtn.Get(), &PanelBattleControl::OnBtnAidClick);
    click(goConvergeFireBtn.Get(), &PanelBattleControl::OnBtnConvergeFireClick);
    click(goChangeMagBtn.Get(), &PanelBattleControl::OnBtnChangeMagClick);
    click(goCrouchBtn.Get(), &PanelBattleControl::OnBtnCrouchClick);
    click(goPowerBtn.Get(), &PanelBattleControl::OnBtnPowerClick);
    click(goFireBtn.Get(), &PanelBattleControl::OnBtnFireClick);
    if (engine::GameObject* fire = goFireBtn.Get()) PointerListener::Get(fire)->onPress.Add(this, &PanelBattleControl::OnBtnFirePress);
    click(goChangeGunBtn.Get(), &PanelBattleControl::OnBtnChangeGunClick);
    click(goTutorialGunBtn.Get(), &PanelBattleControl::OnBtnTutorialGunClick);
    click(goGoldWeaponBuyBtn.Get(), &PanelBattleControl::OnBtnGoldWeaponBuyClick);
    click(goLeftBtn.Get() != nullptr ? goLeftBtn->GetGameObject() : nullptr, &PanelBattleControl::OnBtnLeftClick);
    click(goRightBtn.Get() != nullptr ? goRightBtn->GetGameObject() : nullptr, &PanelBattleControl::OnBtnRightClick);
    SetShown(goChangeMagTime, false);
    for (const auto* timer : {&rpgWarningTimer, &bossWarningTimer, &vipWarningTimer, &roundWarningTimer}) {
        core::TriggerTimer* t = timer->Get();
        if (t == nullptr) continue;
        t->GetGameObject()->SetActive(false);
        t->OnTriggerDone.Add(this, &PanelBattleControl::OnWarningDone);
    }
    ShowEnterPoster(2.0f);
    ChangeRound();
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->HideBannerAd({});
}

void PanelBattleControl::ShowEnterPoster(float seconds) { enterPosterLeft_ = seconds; }

// Counts before the player exists too: the wait is game time from the panel's start.
void PanelBattleControl::UpdateEnterPoster() {
    if (enterPosterLeft_ < 0.0f) return;
    enterPosterLeft_ -= engine::Time::DeltaTime();
    if (enterPosterLeft_ > 0.0f) return;
    enterPosterLeft_ = -1.0f;
    RunEnterPoster();
}

void PanelBattleControl::RunEnterPoster() {
    core::GameHelper& gh = core::GameHelper::Instance();
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    if (posters == nullptr) return;
    if (gh.LevelTypeIsUncharted())
        posters->RunPosterSet(rewards::SmartPosterType::S11_Uncharted_Enter, true);
    else if (gh.LevelTypeIsDungeon())
        posters->RunPosterSet(rewards::SmartPosterType::S12_Dungeon_Enter, true);
}

void PanelBattleControl::OnWarningDone(engine::GameObject*, engine::GameObject* owner) {
    if (owner != nullptr) owner->SetActive(false);
}

void PanelBattleControl::EnterShow() { SetShown(goPanelBattleControl, true); }

battle::RolePlayer* PanelBattleControl::Player() const {
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetRolePlayer() : nullptr;
}

void PanelBattleControl::ReleaseFireBtn() {
    if (!weaponControl.Alive()) return;
    if (battle::RolePlayer* player = Player()) player->OnFireBtnPress(false);
}

// --- controls ---

void PanelBattleControl::OnBtnPauseClick(engine::GameObject* button) {
    if (battle::RolePlayer* player = Player()) player->OnPauseBtnClick(button);
    if (BattleUIController* ui = uiController_.Get()) ui->ShowPausePanel();
}

void PanelBattleControl::OnLookDragStart(engine::GameObject*) { lookDelta = engine::Vec2(0.0f, 0.0f); }
void PanelBattleControl::OnLookDragEnd(engine::GameObject*) { lookDelta = engine::Vec2(0.0f, 0.0f); }
void PanelBattleControl::OnLookDrag(engine::GameObject*, engine::Vec2 delta) { lookDelta = delta; }

void PanelBattleControl::OnBtnShopClick(engine::GameObject*) {
    if (BattleUIController* ui = uiController_.Get()) ui->PauseGame();
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    rewards::SmartPosterSet* set = posters != nullptr ? posters->RunPosterSet(rewards::SmartPosterType::S10_Battle_NoProp, false) : nullptr;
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
    if (!weapon->IsPowerHitCap()) {
        skill->ShowEquipToUseTip();
        return;
    }
    if (skill->TimerStart()) return;
    weapon->PowerHit();
    engine::GameObject* center = skill->DefaultHitPoint();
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

// --- player connection and labels ---

void PanelBattleControl::ConnectPlayer() {
    battle::RolePlayer* player = Player();
    if (player == nullptr) {
        engine::Log::Error("Missing playerController!");
        return;
    }
    player->OnHpChanged.Add(this, &PanelBattleControl::OnPlayerHpChanged);
    player->OnChangeWeaponBegan.Add(this, &PanelBattleControl::PlayChangeGunFlag);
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
    const float fraction = hp->hpTotal > 0 ? static_cast<float>(hp->hp) / static_cast<float>(hp->hpTotal) : 0.0f;
    if (engine::ui::ProgressBar* bar = hpProgressBar.Get()) bar->SetValue(fraction);
    SetText(hpLabel, std::to_string(hp->hp) + "/" + std::to_string(hp->hpTotal));
    const float shown = hpProgressBar.Alive() ? hpProgressBar->Value() : fraction;
    SetShown(goBloodWarning1, shown <= 0.2f);
    engine::GameObject* flash = goBloodWarning2.Get();
    if (flash == nullptr) return;
    flash->SetActive(fromDamage);
    if (!fromDamage) return;
    if (engine::ui::Tween* tween = flash->GetComponent<engine::ui::Tween>()) {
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
        return star != nullptr && star->WeaponBaseData != nullptr ? star->WeaponBaseData->Sprite : std::string();
    };
    std::string first, second;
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
    if (type == T::All || type == T::AidChange) SetText(aidLabel, std::to_string(pa->Aid()));
    if (type == T::All || type == T::RpgChange) SetText(bulletsRpgLabel, std::to_string(pa->Rpg()));
    if (type == T::All || type == T::GrenadeChange) SetText(bulletsGrenadeLabel, std::to_string(pa->Grenade()));
    RefreshPropBullets();
}

void PanelBattleControl::RefreshPropBullets() {
    battle::WeaponControlPlayer* weapons = weaponControl.Get();
    archive::PlayerArchive* pa = core::GameHelper::Instance().PlayerArchive.get();
    if (weapons == nullptr || pa == nullptr) return;
    weapons->UpdateBullet(pa->WeaponSeqID3(), pa->Grenade());
    weapons->UpdateBullet(pa->WeaponSeqID4(), pa->Rpg());
}

void PanelBattleControl::OnMoneyChanged() { RefreshMoney(); }

void PanelBattleControl::RefreshMoney() {
    archive::PlayerArchive* pa = core::GameHelper::Instance().PlayerArchive.get();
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
    if (gh.LevelTypeIsUncharted())
        for (const auto* b : {&goRpgBtn, &goGrenadeBtn, &goAidBtn, &goChangeGunRoot}) SetShown(*b, false);
    const auto level = gh.GetCurrentLevelData();
    if (level != nullptr && level->IsSniperStage()) SetShown(goConvergeFireBtn, false);
}

void PanelBattleControl::RefreshConvergeFireBtn() { SetShown(goConvergeFireBtn, core::GameHelper::Instance().HasFieldedMerc()); }

// --- per-frame display ---

void PanelBattleControl::Birth() {
    battle::RolePlayer* player = Player();
    const battle::HpDamage* hp = player != nullptr ? player->HpDamage() : nullptr;
    if (engine::ui::ProgressBar* bar = hpProgressBar.Get()) bar->SetValue(1.0f);
    if (hp != nullptr) SetText(hpLabel, std::to_string(hp->hp) + "/" + std::to_string(hp->hpTotal));
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    const battle::RoundController* round = ui != nullptr ? ui->GetRoundController() : nullptr;
    if (round != nullptr && round->levelData != nullptr) timeLeft = timeTotal = round->levelData->Time;
}

std::string PanelBattleControl::FormatTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return engine::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void PanelBattleControl::ChangeRound() {
    core::GameHelper& gh = core::GameHelper::Instance();
    if (!gh.LevelTypeIsDungeon() || gh.PlayerArchive == nullptr) return;
    const auto dungeon = gh.PlayerArchive->GetDungeonDataArchive();
    const int last = dungeon != nullptr ? dungeon->LastRound : 0;
    SetText(roundLabel, engine::Format(core::LocalizationUtility::GetValue4("TIP_THE_ROUND"), last));
}

void PanelBattleControl::ShowRoundWarning(int round) {
    SetText(roundWarningLabel, engine::Format(core::LocalizationUtility::GetValue4("TIP_THE_ROUND"), round));
    RunWarning(roundWarningTimer);
}

namespace {

// The enemy's card inside a warning.
void FillEnemyCard(const engine::Handle<core::TriggerTimer>& warning, const std::shared_ptr<data::EnemySkinData>& skin) {
    const core::TriggerTimer* timer = warning.Get();
    auto* card = timer != nullptr ? timer->GetGameObject()->GetComponentInChildren<PanelBattleEnterBoss>(true) : nullptr;
    if (card == nullptr) return;
    card->SetSkinData(skin);
    card->Rrefresh();
}

}  // namespace

void PanelBattleControl::ShowBossWarning(const std::shared_ptr<data::EnemySkinData>& skin) {
    FillEnemyCard(bossWarningTimer, skin);
    RunWarning(bossWarningTimer);
}

void PanelBattleControl::ShowVipWarning(const std::shared_ptr<data::EnemySkinData>& skin) {
    FillEnemyCard(vipWarningTimer, skin);
    RunWarning(vipWarningTimer);
}

void PanelBattleControl::ShowRPGWarning() { RunWarning(rpgWarningTimer); }

void PanelBattleControl::StopRPGWarning() {
    core::TriggerTimer* t = rpgWarningTimer.Get();
    if (t == nullptr) return;
    t->StopTrigger();
    t->GetGameObject()->SetActive(false);
}

bool PanelBattleControl::IsRPGWarning() const {
    const core::TriggerTimer* t = rpgWarningTimer.Get();
    return t != nullptr && t->GetGameObject()->ActiveSelf();
}

float PanelBattleControl::ReloadTime() const {
    const battle::WeaponArmPlayer* weapon = weaponControl.Alive() ? weaponControl->CurWeapon.Get() : nullptr;
    return weapon != nullptr && weapon->WeaponData() != nullptr ? weapon->WeaponData()->EquipP5Reload() : 0.0f;
}

void PanelBattleControl::ChangeMagStart() {
    changeMagElapsed = 0.0f;
    isChangingMag = true;
    SetText(changeMagTimeLabel, OneDecimal(ReloadTime()));
    if (engine::ui::Sprite* fill = changeMagProgress.Get()) fill->SetFillAmount(1.0f);
    SetShown(goChangeMagTime, true);
}

void PanelBattleControl::ChangeCrossHair(CrossHairType type) {
    currentCrossHair = type;
    if (type == CrossHairType::CrossHairAim) {
        SetShown(goCrossHairAim, true);
        SetShown(goCrossHairCrouch, false);
    } else if (type == CrossHairType::CrossHairCrouch) {
        SetShown(goCrossHairAim, false);
        SetShown(goCrossHairCrouch, true);
    }
}

void PanelBattleControl::Update() {
    UpdateEnterPoster();
    UpdateHitMarker();
    if (!weaponControl.Alive()) return;
    UpdateFps();
    UpdateLevelPanel();
    UpdateChangeMag();
    UpdateCombo();
    UpdatePowerBtn();
    battle::RolePlayer* player = Player();
    const bool dead = player == nullptr || player->HpDamage() == nullptr || player->HpDamage()->IsDead();
    UpdateMoveBtns();
    if (dead) {
        UpdateCrossHair();
        return;
    }
    UpdateInputAxis();
    UpdateCrossHair();
    UpdateCrossHairSize();
}

void PanelBattleControl::UpdateFps() {
    if (engine::Time::TimeScale() != 1.0f) return;
    frameTimeAvg += (engine::Time::UnscaledDeltaTime() - frameTimeAvg) * 0.1f;
    if (frameTimeAvg <= 0.0f) return;
    SetText(fpsLabel, engine::Format("FPS:{1:0.} fps {0:0.0} ms", frameTimeAvg * 1000.0f, 1.0f / frameTimeAvg));
}

void PanelBattleControl::UpdateLevelPanel() {
    if (auto* tip = GetGameObject()->GetComponentInChildren<PanelBattlePassTip>(true)) {
        if (core::GameHelper::Instance().LevelType == core::LevelType::Normal)
            tip->ShowPassTip();
        else
            tip->HidePassTip();
    }
    switch (core::GameHelper::Instance().LevelType) {
        case core::LevelType::Normal:
        case core::LevelType::Uncharted:
            SetShown(goTimePanel, true);
            SetShown(goRoundPanel, false);
            UpdateLevelTime();
            break;
        case core::LevelType::Dungeon:
            SetShown(goTimePanel, false);
            SetShown(goRoundPanel, true);
            break;
    }
}

void PanelBattleControl::UpdateLevelTime() {
    BattleUIController* ui = uiController_.Get();
    if (ui == nullptr || !ui->IsGameRunning()) return;
    SetText(timeLabel, FormatTime(timeLeft));
    if (timeLeft > 0.0f) {
        timeLeft -= engine::Time::DeltaTime();
        return;
    }
    timeLeft = 0.0f;
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto level = gh.GetCurrentLevelData();
    if (gh.LevelTypeIsUncharted() || (level != nullptr && level->IsSniperStage()))
        ui->ShowFailPanel(FailType::TimeOut);
    else
        ui->ShowRevivePanel(FailType::TimeOut);
}

void PanelBattleControl::UpdateChangeMag() {
    if (!isChangingMag) return;
    const float reload = ReloadTime();
    float remaining = reload - changeMagElapsed;
    if (remaining <= 0.0f) {
        changeMagElapsed = 0.0f;
        isChangingMag = false;
        SetShown(goChangeMagTime, false);
        remaining = 0.0f;
    }
    SetText(changeMagTimeLabel, OneDecimal(remaining));
    // A reload time of 0 ends the progress at once rather than dividing by it.
    if (engine::ui::Sprite* fill = changeMagProgress.Get()) fill->SetFillAmount(reload > 0.0f ? remaining / reload : 0.0f);
    if (isChangingMag) changeMagElapsed += engine::Time::DeltaTime();
}

void PanelBattleControl::UpdatePowerBtn() {
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto level = gh.GetCurrentLevelData();
    if (gh.LevelTypeIsUncharted() || (level != nullptr && level->IsSniperStage())) {
        SetShown(goPowerBtn, false);
        SetShown(goPowerDisableBtn, false);
        return;
    }
    const battle::WeaponArmPlayer* weapon = weaponControl->CurWeapon.Get();
    bool enabled = true;
    if (weapon != nullptr && weapon->IsPowerHitCap())
        enabled = weapon->IsPowerHitCountLeft();
    else if (weapon != nullptr && weapon->WeaponData() != nullptr)
        enabled = !weapon->WeaponData()->IsWeaponPropType();
    SetShown(goPowerBtn, enabled);
    SetShown(goPowerDisableBtn, !enabled);
}

void PanelBattleControl::UpdateMoveBtns() {
    battle::RolePlayer* player = Player();
    const battle::RoleNavBase* nav = player != nullptr ? player->RoleNavBase() : nullptr;
    if (engine::ui::Sprite* s = goLeftBtn.Get())
        s->SetTint(nav != nullptr && nav->HasPrevNavPoint() ? engine::Color::White() : engine::Color::Gray());
    if (engine::ui::Sprite* s = goRightBtn.Get())
        s->SetTint(nav != nullptr && nav->HasNextNavPoint() ? engine::Color::White() : engine::Color::Gray());
}

void PanelBattleControl::UpdateInputAxis() {
    battle::RolePlayer* player = Player();
    if (player == nullptr) return;
    player->moveAxis = engine::Vec2(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    player->zoomAxis = engine::Input::GetAxis("Mouse ScrollWheel");
    // A controller's right stick turns the view like a steady drag.
    constexpr float kStickPixelsPerSecond = 900.0f;
    lookDelta += engine::Vec2(engine::Input::GetAxis("Look Horizontal"), engine::Input::GetAxis("Look Vertical")) *
                 (kStickPixelsPerSecond * engine::Time::UnscaledDeltaTime());
    // Each drag event turns the view once: the delta is spent by this frame.
    if (battle::BattleCamera* camera = player->BattleCamera()) camera->RotatePivotByTouch(lookDelta);
    lookDelta = engine::Vec2(0.0f, 0.0f);
}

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

// --- kills, combo and rewards ---

bool PanelBattleControl::RaycastAimEnemy(engine::RayHit& hit, battle::RoleEnemy*& enemy) const {
    enemy = nullptr;
    const auto found = CrosshairRay(battleCamera.Get());
    if (!found) return false;
    hit = *found;
    battle::HpDamage* hp = HitHpDamage(hit);
    if (hp == nullptr || hp->IsDead()) return false;
    const battle::RoleBase* role = hp->GetGameObject()->GetComponent<battle::RoleBase>();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return false;
    enemy = hp->GetGameObject()->GetComponent<battle::RoleEnemy>();
    return enemy != nullptr;
}

bool PanelBattleControl::GetAimEnemyPos(engine::Vec3& position) const {
    engine::RayHit hit;
    battle::RoleEnemy* enemy = nullptr;
    if (!RaycastAimEnemy(hit, enemy)) {
        position = engine::Vec3::Zero();
        return false;
    }
    position = enemy->GetGameObject()->GetTransform()->GetPosition();
    return true;
}

void PanelBattleControl::UpdateConvergeFireInfo(battle::ConvergeFireData::PosType type) {
    engine::RayHit hit;
    battle::RoleEnemy* enemy = nullptr;
    if (!RaycastAimEnemy(hit, enemy)) return;
    const BattleUIController* ui = uiController_.Get();
    battle::PathController* path = ui != nullptr ? ui->GetPathController() : nullptr;
    if (path == nullptr) return;
    if (type == battle::ConvergeFireData::PosType::SHOT_POS)
        path->ConvergeFireTarget.SetShotEnemy(hit.point, hit.object.Get(), enemy);
    else
        path->ConvergeFireTarget.SetAimEnemy(hit.point, hit.object.Get(), enemy);
}

void PanelBattleControl::CheckComboKill(const battle::RoleNavData& data) {
    const battle::RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return;
    comboCount = comboElapsed >= comboWindow ? 1 : comboCount + 1;
    comboElapsed = 0.0f;
    if (comboCount >= comboMin) {
        if (data.WeaponArmPlayerData != nullptr) {
            data.WeaponArmPlayerData->IsComboKill = true;
            data.WeaponArmPlayerData->ComboCount = comboCount;
        }
        SetShown(goCombo, true);
        if (engine::ui::Label* old = comboLabel.Get()) old->GetGameObject()->GetWorld()->Destroy(old->GetGameObject());
        if (engine::ui::Label* templ = comboLabelTemplate.Get()) {
            engine::GameObject* copy = CopyInPlace(templ->GetGameObject());
            comboLabel = copy->GetComponent<engine::ui::Label>();
            comboLabel->text = "x" + std::to_string(comboCount);
        }
    }
    if (PanelTryWeapon* tryWeapon = panelTryWeapon.Get()) tryWeapon->EnterShow(comboCount);
}

void PanelBattleControl::UpdateCombo() {
    comboElapsed += engine::Time::DeltaTime();
    if (comboWindow <= comboElapsed) {
        comboElapsed = comboWindow;
        if (engine::ui::ProgressBar* bar = comboProgress.Get()) bar->SetValue(0.0f);
        SetShown(goCombo, false);
    } else if (engine::ui::ProgressBar* bar = comboProgress.Get()) {
        bar->SetValue((comboWindow - comboElapsed) / comboWindow);
    }
}

void PanelBattleControl::OnPathRoleKilled(const battle::RoleNavData& data) {
    const battle::RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    if (skin == nullptr || !data::RoleData::IsEnemyType(skin->RoleType)) return;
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
    if (enemy == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    const engine::Camera* world = worldCamera.Get();
    const engine::Camera* ui = uiCamera.Get();
    const engine::Vec3 at = role->GetGameObject()->GetTransform()->GetPosition();
    const engine::Vec3 from = world != nullptr && ui != nullptr ? core::Utility1::TransformPosition(world, ui, at) : at;
    const engine::Vec3 to = dropDest.Alive() ? dropDest->GetTransform()->GetPosition() : engine::Vec3::Zero();
    if (enemy->DropDiamond > 0) {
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
    const float duration = move != nullptr ? move->Duration : 1.0f;
    core::TriggerTimer* timer = core::Utility1::AddTriggerTimerComponent(icon, icon, duration);
    // A pooled icon is reused: its done-handler is set for this run, never added.
    engine::Handle<engine::GameObject> handle = icon;
    // The pool of the template the icon came from; the template is a cached resource.
    const engine::Template* templ = dropTemplate_;
    timer->OnTriggerDone.Set([handle, templ](engine::GameObject*, engine::GameObject*) {
        battle::BattlePoolManager* p = battle::BattlePoolManager::Instance();
        engine::GameObject* object = handle.Get();
        if (p == nullptr || object == nullptr) return;
        p->GetKillDropPool(templ).Release(object);
    });
}

}  // namespace battle_ui
