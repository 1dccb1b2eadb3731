/*
 * Connects the pause menu's controls to the settings stored in the player's archive. A handler
 * that changes a setting writes it to the archive and raises the shared settings event; the panel
 * listens to that event itself and sets its controls back from the archive. The archive is thus
 * the one source of truth, and the controls only mirror it. Resume and leave go to the
 * BattleUIController on the same object and touch no setting.
 */
#include "src/battle_ui/PanelBattlePause.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattlePause, "battle_ui.PanelBattlePause") {
    using P = PanelBattlePause;
    t.Field("goPanelBattlePause", &P::goPanelBattlePause);
    t.Field("goOkBtn", &P::goOkBtn);
    t.Field("goBackBtn", &P::goBackBtn);
    t.Field("resetBtn", &P::resetBtn);
    t.Field("soundBtn", &P::soundBtn);
    t.Field("sensitiveSlider", &P::sensitiveSlider);
    t.Field("quality1", &P::quality1);
    t.Field("quality2", &P::quality2);
    t.Field("quality3", &P::quality3);
}

namespace {

// Null while there is no player archive; the callers then do nothing. The pointer is owned by the
// archive, so it is fetched anew for each use and not kept.
archive::RoleDataArchive* Settings() {
    archive::PlayerArchive* pa = core::GameHelper::Instance().PlayerArchive.get();
    return pa != nullptr ? pa->RoleData().get() : nullptr;
}

}  // namespace

void PanelBattlePause::Awake() {
    uiController = GetComponent<BattleUIController>();
    if (!goPanelBattlePause.Alive()) engine::Log::Error("Missing goPanelBattlePause error!");
    core::GameHelper::Instance().OnSettingsChanged.Add(this, &PanelBattlePause::ApplyGraphicsQuality);
}

void PanelBattlePause::OnDestroy() {
    // The event belongs to the shared GameHelper and not to this panel, so the subscription made
    // in Awake is taken out here.
    core::GameHelper::Instance().OnSettingsChanged.Remove(this, &PanelBattlePause::ApplyGraphicsQuality);
}

void PanelBattlePause::Start() {
    using engine::ui::PointerListener;
    // Objects that are not set are skipped, so a layout may leave out some of the controls.
    auto click = [this](engine::GameObject* object, void (PanelBattlePause::*fn)(engine::GameObject*)) {
        if (object != nullptr) PointerListener::Get(object)->onClick.Add(this, fn);
    };
    click(goOkBtn.Get(), &PanelBattlePause::OnBtnOkClick);
    click(goBackBtn.Get(), &PanelBattlePause::OnBtnBackClick);
    click(resetBtn.Get(), &PanelBattlePause::OnBtnResetClick);
    click(soundBtn.Alive() ? soundBtn->GetGameObject() : nullptr, &PanelBattlePause::OnBtnSoundClick);
    if (engine::ui::Slider* slider = sensitiveSlider.Get()) {
        // The value is stored on a click and at the end of a drag. The movement in between has no
        // handler here, so the settings event is not raised for every small step.
        slider->onClick.Add(this, &PanelBattlePause::OnSendsitiveSliderValueChanged);
        slider->onDragEnd.Add(this, &PanelBattlePause::OnSendsitiveSliderValueChanged);
    }
    click(quality1.Alive() ? quality1->GetGameObject() : nullptr, &PanelBattlePause::OnBtnQualityClick);
    click(quality2.Alive() ? quality2->GetGameObject() : nullptr, &PanelBattlePause::OnBtnQuality2Click);
    click(quality3.Alive() ? quality3->GetGameObject() : nullptr, &PanelBattlePause::OnBtnQuality3Click);
}

void PanelBattlePause::EnterShow() {
    if (engine::GameObject* root = goPanelBattlePause.Get()) root->SetActive(true);
}

void PanelBattlePause::OnBtnOkClick(engine::GameObject*) {
    if (BattleUIController* ui = uiController.Get()) ui->ShowNormalPanel();
}

// The leaving sequence of the battle saves the archive.
void PanelBattlePause::OnBtnBackClick(engine::GameObject*) {
    if (BattleUIController* ui = uiController.Get()) ui->BattleExit(LevelState::Exit);
}

void PanelBattlePause::OnBtnResetClick(engine::GameObject*) {
    archive::RoleDataArchive* settings = Settings();
    if (settings == nullptr) return;
    // Reset covers sound and sensitivity; the graphics quality keeps its stored value.
    settings->SoundOn = true;
    settings->OpSensitive = 0.5f;
    core::GameHelper::Instance().RaiseSettingsChanged();
}

void PanelBattlePause::OnBtnSoundClick(engine::GameObject*) {
    archive::RoleDataArchive* settings = Settings();
    if (settings == nullptr || !soundBtn.Alive()) return;
    // Takes over the toggle's own value instead of inverting the stored one, so the two cannot
    // drift apart. It relies on the toggle having switched before this handler runs.
    settings->SoundOn = soundBtn->value;
    core::GameHelper::Instance().RaiseSettingsChanged();
}

void PanelBattlePause::OnSendsitiveSliderValueChanged(engine::GameObject*) {
    archive::RoleDataArchive* settings = Settings();
    if (settings == nullptr || !sensitiveSlider.Alive()) return;
    settings->OpSensitive = sensitiveSlider->Value();
    core::GameHelper::Instance().RaiseSettingsChanged();
}

// The stored quality counts from 0, one below the number of the toggle.
void PanelBattlePause::OnBtnQualityClick(engine::GameObject*) { SetQuality(0); }
void PanelBattlePause::OnBtnQuality2Click(engine::GameObject*) { SetQuality(1); }
void PanelBattlePause::OnBtnQuality3Click(engine::GameObject*) { SetQuality(2); }

void PanelBattlePause::SetQuality(int quality) {
    archive::RoleDataArchive* settings = Settings();
    if (settings == nullptr) return;
    settings->GraphQuality = quality;
    core::GameHelper::Instance().RaiseSettingsChanged();
}

// Runs as the settings event's handler, and so after this panel's own changes as well. It must not
// raise that event itself, or it would be called again without end.
void PanelBattlePause::ApplyGraphicsQuality() {
    const archive::RoleDataArchive* settings = Settings();
    if (settings == nullptr) return;
    if (engine::ui::Toggle* t = soundBtn.Get()) t->Set(settings->SoundOn);
    if (engine::ui::Slider* s = sensitiveSlider.Get()) s->SetValue(settings->OpSensitive);
    const int q = settings->GraphQuality;
    // Any stored value other than 1 or 2 lights the first toggle, 0 as well as, say, 7, so exactly
    // one of the three is meant to be on.
    if (engine::ui::Toggle* t = quality1.Get()) t->Set(q != 1 && q != 2);
    if (engine::ui::Toggle* t = quality2.Get()) t->Set(q == 1);
    if (engine::ui::Toggle* t = quality3.Get()) t->Set(q == 2);
}

}  // namespace battle_ui
