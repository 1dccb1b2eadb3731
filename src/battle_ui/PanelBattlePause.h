#pragma once
// The pause menu: resume, leave the battle, sound, aiming sensitivity and graphics quality. The
// controls always show the stored settings; other subscribers of the settings event apply them.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui

namespace battle_ui {

class BattleUIController;

/// The pause panel.
class PanelBattlePause : public engine::Behaviour {
    LS_COMPONENT(PanelBattlePause, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattlePause;
    engine::Handle<engine::GameObject> goOkBtn, goBackBtn, resetBtn;
    engine::Handle<engine::ui::Toggle> soundBtn;
    engine::Handle<engine::ui::Slider> sensitiveSlider;
    engine::Handle<engine::ui::Toggle> quality1, quality2, quality3;
    engine::Handle<BattleUIController> uiController;

    /// Shows the panel.
    void EnterShow();

    void OnBtnOkClick(engine::GameObject* = nullptr);
    void OnBtnBackClick(engine::GameObject* = nullptr);
    void OnBtnResetClick(engine::GameObject* = nullptr);
    void OnBtnSoundClick(engine::GameObject* = nullptr);
    void OnSendsitiveSliderValueChanged(engine::GameObject* = nullptr);
    void OnBtnQualityClick(engine::GameObject* = nullptr);
    void OnBtnQuality2Click(engine::GameObject* = nullptr);
    void OnBtnQuality3Click(engine::GameObject* = nullptr);
    /// Shows the stored settings.
    void ApplyGraphicsQuality();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetQuality(int quality);
};

}  // namespace battle_ui
