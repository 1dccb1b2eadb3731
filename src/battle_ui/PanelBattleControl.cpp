/*
 * Sets the battle panel up and ties it to the game's events. Awake subscribes to the battle
 * interface and to the shared GameHelper, Start finds the cameras, binds the controls and hides
 * the warnings, and OnDestroy takes the panel off the GameHelper events again. Start also begins a
 * countdown in game time, at whose end an entry poster set may run. The player is not stored: it
 * is fetched from the current battle interface whenever it is needed.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

// The strings stand apart from the member names, so renaming a member leaves its string as it was.
// Running state such as comboCount, changeMagElapsed and weaponControl is not listed, nor is
// battleCamera, which Start looks up.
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

void PanelBattleControl::Awake() {
    core::GameHelper& gh = core::GameHelper::Instance();
    // The flag lives in the shared helper, not in the panel, so a value left from an earlier
    // battle would otherwise carry over into this one.
    gh.IsConvergeFire = false;
    if (!goPanelBattleControl.Alive()) engine::Log::Error("Missing goPanelBattleControl error!");
    uiController_ = GetComponent<BattleUIController>();
    if (BattleUIController* ui = uiController_.Get()) {
        // The new state is ignored on purpose of the handler's job: every change lets go of the
        // trigger, so a fire button held down at that moment does not keep the gun firing.
        ui->OnGameChanged.Add(*this, [this](GameState) { ReleaseFireBtn(); });
        ui->OnRoleKilled.Add(this, &PanelBattleControl::OnPathRoleKilled);
    }
    if (!goPanelBattleKillDrop.Alive()) engine::Log::Error("Missing goPanelBattleKillDrop error!");
    // The path comes from the prebNameDrop field, so it has to be set before Awake. Without a
    // running engine the template stays null.
    if (engine::Engine* eng = engine::Engine::Current()) dropTemplate_ = eng->GetResources().Load<engine::Template>(prebNameDrop);
    // These three go to an object shared with the rest of the game, so each needs its matching
    // Remove in OnDestroy.
    gh.OnRoleStateChanged.Add(this, &PanelBattleControl::OnRoleStateChanged);
    gh.OnPlayerMoneyChangedEvent.Add(this, &PanelBattleControl::OnMoneyChanged);
    gh.OnArchiveLoaded.Add(this, &PanelBattleControl::OnArchiveLoaded);
}

// Each Remove names the same object and method as its Add in Awake. A GameHelper subscription
// added there needs its counterpart here, or the helper could still call a panel that is gone.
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
    // Cameras already set on the panel are kept; only empty handles are filled. The interface
    // camera is chosen by the panel's own layer, so the panel must be on the layer that camera
    // serves.
    if (!worldCamera.Alive()) worldCamera = main;
    if (!uiCamera.Alive()) uiCamera = engine::Camera::ForLayer(GetGameObject()->GetLayer());
    // With an aim sprite present, its width at this moment replaces whatever the field was set to.
    // Resizing the sprite before this line would change the base width.
    if (const engine::ui::Sprite* aim = crossHairAim.Get()) crossHairBaseWidth = static_cast<int>(aim->width);
    passTip_ = GetGameObject()->GetComponentInChildren<PanelBattlePassTip>(true);
    if (engine::ui::Label* fps = fpsLabel.Get()) fps->GetGameObject()->SetActive(fpsShown_);
    using engine::ui::PointerListener;
    // A control with a button of its own is bound through it, so the click a tutorial step hands
    // on to its handler ("OnClick") reaches the same handler as a tap.
    auto click = [this](engine::GameObject* object, void (PanelBattleControl::*fn)(engine::GameObject*)) {
        // A control that is not set is skipped, so a panel may do without it. The handler goes to
        // the button or to the listener, not to both, so that one tap calls it once.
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
    // Fire has two bindings: the click above, and this one, which reports both press and release
    // and so can tell how long the button is held. It uses the listener even when the click went
    // through a button.
    if (engine::GameObject* fire = goFireBtn.Get()) PointerListener::Get(fire)->onPress.Add(this, &PanelBattleControl::OnBtnFirePress);
    click(goChangeGunBtn.Get(), &PanelBattleControl::OnBtnChangeGunClick);
    click(goTutorialGunBtn.Get(), &PanelBattleControl::OnBtnTutorialGunClick);
    click(goGoldWeaponBuyBtn.Get(), &PanelBattleControl::OnBtnGoldWeaponBuyClick);
    // Despite their names these two handles hold sprites, as pauseBtn does, so the game object is
    // taken from the sprite after a null check.
    click(goLeftBtn.Get() != nullptr ? goLeftBtn->GetGameObject() : nullptr, &PanelBattleControl::OnBtnLeftClick);
    click(goRightBtn.Get() != nullptr ? goRightBtn->GetGameObject() : nullptr, &PanelBattleControl::OnBtnRightClick);
    SetShown(goChangeMagTime, false);
    // The four warnings start hidden and share one handler, which switches off the owner it is
    // given. A timer that is not set is passed over.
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

// A new call replaces the time still left. With 0 the set runs at the next update; a negative
// value cancels one that is waiting.
void PanelBattleControl::ShowEnterPoster(float seconds) { enterPosterLeft_ = seconds; }

// Counts before the player exists too: the wait is game time from the panel's start.
void PanelBattleControl::UpdateEnterPoster() {
    // Below 0 means nothing waits. From 2.0 with frames of 0.5 seconds the value goes 1.5, 1.0,
    // 0.5, 0, and the fourth call runs the set.
    if (enterPosterLeft_ < 0.0f) return;
    enterPosterLeft_ -= engine::Time::DeltaTime();
    if (enterPosterLeft_ > 0.0f) return;
    // Cleared before the run, so a new wait begun during RunEnterPoster would not be overwritten.
    enterPosterLeft_ = -1.0f;
    RunEnterPoster();
}

// Runs one set at most: the uncharted check comes first, and levels of other types run none. The
// countdown is already cleared by now, so if there is no poster object the set is dropped and not
// tried again.
void PanelBattleControl::RunEnterPoster() {
    core::GameHelper& gh = core::GameHelper::Instance();
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    if (posters == nullptr) return;
    if (gh.LevelTypeIsUncharted())
        posters->RunPosterSet(rewards::SmartPosterType::S11_Uncharted_Enter, true);
    else if (gh.LevelTypeIsDungeon())
        posters->RunPosterSet(rewards::SmartPosterType::S12_Dungeon_Enter, true);
}

// The owner tells the shared handler which of the warnings has finished.
void PanelBattleControl::OnWarningDone(engine::GameObject*, engine::GameObject* owner) {
    if (owner != nullptr) owner->SetActive(false);
}

void PanelBattleControl::EnterShow() { SetShown(goPanelBattleControl, true); }

// Null while there is no current battle interface or it has no player yet, so callers check the
// result. Asking anew each time avoids holding on to a player that has been replaced.
battle::RolePlayer* PanelBattleControl::Player() const {
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetRolePlayer() : nullptr;
}

// Reports a release to the player as if the finger had left the button. Until weaponControl is set
// there is no trigger to let go, and the call does nothing.
void PanelBattleControl::ReleaseFireBtn() {
    if (!weaponControl.Alive()) return;
    if (battle::RolePlayer* player = Player()) player->OnFireBtnPress(false);
}

}  // namespace battle_ui
