/*
 * Runs the panel's frame: clocks, reload progress, button states, warnings and the input handed to
 * the player. Update sets the order, and its later steps depend on the earlier ones and on a live
 * weaponControl. Birth loads the level time that UpdateLevelTime counts down, and ChangeMagStart
 * sets the reload state that UpdateChangeMag ends and UpdateCrossHair reads. Time is mostly scaled
 * game time, while the frame rate and the look stick use unscaled time.
 */
#include "src/battle_ui/PanelBattleControl.h"

#include "src/battle_ui/PanelBattleControlUtil.h"

namespace battle_ui {

// --- per-frame display ---

void PanelBattleControl::Birth() {
    battle::RolePlayer* player = Player();
    const battle::HpDamage* hp = player != nullptr ? player->HpDamage() : nullptr;
    // The bar starts full whatever the health is, while the label takes the real numbers from the
    // player.
    if (engine::ui::ProgressBar* bar = hpProgressBar.Get()) bar->SetValue(1.0f);
    if (hp != nullptr) SetText(hpLabel, std::to_string(hp->hp) + "/" + std::to_string(hp->hpTotal));
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    const battle::RoundController* round = ui != nullptr ? ui->GetRoundController() : nullptr;
    // Both values start from the level's time; without level data they keep what they had.
    if (round != nullptr && round->levelData != nullptr) timeLeft = timeTotal = round->levelData->Time;
}

std::string PanelBattleControl::FormatTime(float seconds) {
    // Fractions of a second are dropped, not rounded: 125.9 becomes 125 and reads 02:05.
    const int whole = static_cast<int>(seconds);
    return engine::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void PanelBattleControl::ChangeRound() {
    core::GameHelper& gh = core::GameHelper::Instance();
    if (!gh.LevelTypeIsDungeon() || gh.PlayerArchive == nullptr) return;
    const auto dungeon = gh.PlayerArchive->GetDungeonDataArchive();
    // Without a dungeon archive the label shows round 0.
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
    // The skin has to be set before the refresh, which is what redraws the card.
    card->SetSkinData(skin);
    card->Rrefresh();
}

}  // namespace

void PanelBattleControl::ShowBossWarning(const std::shared_ptr<data::EnemySkinData>& skin) {
    // The card is filled before the warning runs, so it opens with this enemy and not with the one
    // from the warning before.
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
    // The timer is stopped as well as hidden. Hiding the object is what makes IsRPGWarning return
    // false, since that reads the object's active flag.
    t->StopTrigger();
    t->GetGameObject()->SetActive(false);
}

bool PanelBattleControl::IsRPGWarning() const {
    const core::TriggerTimer* t = rpgWarningTimer.Get();
    return t != nullptr && t->GetGameObject()->ActiveSelf();
}

float PanelBattleControl::ReloadTime() const {
    // The result is 0 when there is no weapon or no weapon data, and UpdateChangeMag then ends the
    // reload on its next run.
    const battle::WeaponArmPlayer* weapon = weaponControl.Alive() ? weaponControl->CurWeapon.Get() : nullptr;
    return weapon != nullptr && weapon->WeaponData() != nullptr ? weapon->WeaponData()->EquipP5Reload() : 0.0f;
}

void PanelBattleControl::ChangeMagStart() {
    changeMagElapsed = 0.0f;
    // This flag also hides the crosshair and the sniper mask, through UpdateCrossHair, until
    // UpdateChangeMag clears it.
    isChangingMag = true;
    SetText(changeMagTimeLabel, OneDecimal(ReloadTime()));
    if (engine::ui::Sprite* fill = changeMagProgress.Get()) fill->SetFillAmount(1.0f);
    SetShown(goChangeMagTime, true);
}

void PanelBattleControl::ChangeCrossHair(CrossHairType type) {
    // Another type would be recorded here but would leave both crosshair objects as they are.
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
    // These two do not need the player's weapons, so they come before the weaponControl test and
    // run even when it fails.
    UpdateEnterPoster();
    UpdateHitMarker();
    // UpdatePowerBtn and UpdateCrossHairSize use weaponControl without testing it again, so they
    // must stay below this line.
    if (!weaponControl.Alive()) return;
    UpdateFps();
    UpdateLevelPanel();
    // Placed before UpdateCrossHair so that the frame in which a reload ends already shows the
    // crosshair again.
    UpdateChangeMag();
    UpdateCombo();
    UpdatePowerBtn();
    battle::RolePlayer* player = Player();
    const bool dead = player == nullptr || player->HpDamage() == nullptr || player->HpDamage()->IsDead();
    UpdateMoveBtns();
    // With the player dead or absent the crosshair is still refreshed, but input is no longer
    // passed on and the crosshair keeps its size.
    if (dead) {
        UpdateCrossHair();
        return;
    }
    UpdateInputAxis();
    UpdateCrossHair();
    UpdateCrossHairSize();
}

// A debug aid, hidden until F2 shows it; the text is formatted only while it shows.
void PanelBattleControl::UpdateFps() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F2)) {
        fpsShown_ = !fpsShown_;
        if (engine::ui::Label* label = fpsLabel.Get()) label->GetGameObject()->SetActive(fpsShown_);
    }
    // Only frames at normal speed enter the average, so it stands still in slow motion and while
    // time is stopped.
    if (engine::Time::TimeScale() != 1.0f) return;
    // A running average that moves a tenth of the way to each new frame time: an average of 0.020
    // s and a frame of 0.030 s give 0.021 s.
    frameTimeAvg += (engine::Time::UnscaledDeltaTime() - frameTimeAvg) * 0.1f;
    if (!fpsShown_ || frameTimeAvg <= 0.0f) return;
    // The second argument is printed first: an average of 0.02 s reads as 50 fps and 20.0 ms.
    SetText(fpsLabel, engine::Format("FPS:{1:0.} fps {0:0.0} ms", frameTimeAvg * 1000.0f, 1.0f / frameTimeAvg));
}

void PanelBattleControl::UpdateLevelPanel() {
    if (PanelBattlePassTip* tip = passTip_.Get()) {
        if (core::GameHelper::Instance().LevelType == core::LevelType::Normal)
            tip->ShowPassTip();
        else
            tip->HidePassTip();
    }
    // The time and round panels exclude each other, and a level type not listed here leaves both
    // as they are.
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
    // The countdown stands still while the game is not running.
    if (ui == nullptr || !ui->IsGameRunning()) return;
    // The text shows whole seconds: it is made again when they change, or when the label was
    // given another text meanwhile.
    if (engine::ui::Label* label = timeLabel.Get()) {
        const int whole = static_cast<int>(timeLeft);
        if (whole != timeShownSeconds_ || label->text != timeShownText_) {
            timeShownSeconds_ = whole;
            timeShownText_ = FormatTime(timeLeft);
            label->text = timeShownText_;
        }
    }
    // The frame that takes the time to zero or below still returns here; the timeout is handled on
    // the next running frame.
    if (timeLeft > 0.0f) {
        timeLeft -= engine::Time::DeltaTime();
        return;
    }
    timeLeft = 0.0f;
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto level = gh.GetCurrentLevelData();
    // Running out of time ends an uncharted or sniper level outright, while other levels offer a
    // revive.
    if (gh.LevelTypeIsUncharted() || (level != nullptr && level->IsSniperStage()))
        ui->ShowFailPanel(FailType::TimeOut);
    else
        ui->ShowRevivePanel(FailType::TimeOut);
}

void PanelBattleControl::UpdateChangeMag() {
    if (!isChangingMag) return;
    // Read again each frame, so a weapon change during the reload changes its length. With a
    // reload of 2.0 and 0.5 elapsed, 1.5 remains and the fill is 0.75.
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
    // Time is added after drawing, so the first frame shows the full reload time.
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
    // Stays true when there is no weapon or no weapon data. A weapon with the power hit needs a
    // count left; another one is enabled unless it is a prop weapon.
    bool enabled = true;
    if (weapon != nullptr && weapon->IsPowerHitCap())
        enabled = weapon->IsPowerHitCountLeft();
    else if (weapon != nullptr && weapon->WeaponData() != nullptr)
        enabled = !weapon->WeaponData()->IsWeaponPropType();
    // The two buttons get opposite values, so one of them replaces the other.
    SetShown(goPowerBtn, enabled);
    SetShown(goPowerDisableBtn, !enabled);
}

void PanelBattleControl::UpdateMoveBtns() {
    battle::RolePlayer* player = Player();
    const battle::RoleNavBase* nav = player != nullptr ? player->RoleNavBase() : nullptr;
    // An arrow is white when the path has a point on that side, and grey at its end or when there
    // is no player or path.
    if (engine::ui::Sprite* s = goLeftBtn.Get())
        s->SetTint(nav != nullptr && nav->HasPrevNavPoint() ? engine::Color::White() : engine::Color::Gray());
    if (engine::ui::Sprite* s = goRightBtn.Get())
        s->SetTint(nav != nullptr && nav->HasNextNavPoint() ? engine::Color::White() : engine::Color::Gray());
}

void PanelBattleControl::UpdateInputAxis() {
    battle::RolePlayer* player = Player();
    if (player == nullptr) return;
    // Named once: a name past the short-string size would be allocated at every read.
    static const std::string kHorizontal = "Horizontal", kVertical = "Vertical", kWheel = "Mouse ScrollWheel",
                             kLookHorizontal = "Look Horizontal", kLookVertical = "Look Vertical";
    player->moveAxis = engine::Vec2(engine::Input::GetAxis(kHorizontal), engine::Input::GetAxis(kVertical));
    player->zoomAxis = engine::Input::GetAxis(kWheel);
    // A controller's right stick turns the view like a steady drag.
    constexpr float kStickPixelsPerSecond = 900.0f;
    // Stick movement is added to the drag, so both can turn the view in one frame. A stick at 0.5
    // for 0.02 s adds 0.5 * 900 * 0.02 = 9.
    lookDelta += engine::Vec2(engine::Input::GetAxis(kLookHorizontal), engine::Input::GetAxis(kLookVertical)) *
                 (kStickPixelsPerSecond * engine::Time::UnscaledDeltaTime());
    // Each drag event turns the view once: the delta is spent by this frame.
    if (battle::BattleCamera* camera = player->BattleCamera()) camera->RotatePivotByTouch(lookDelta);
    // Cleared even without a camera, so stick input does not pile up and swing the view once there
    // is one.
    lookDelta = engine::Vec2(0.0f, 0.0f);
}

}  // namespace battle_ui
