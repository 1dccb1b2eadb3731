#pragma once
// The options page: sound, aiming sensitivity, graphics quality, a reset, the account and
// version read-outs, the screen metrics and the redeem entry. Two hidden letter buttons take
// six-letter codes that switch the payment routing and force reward videos.
//
// Rules:
// - Every change of a setting is stored in the role archive and followed by the facade's
//   settings-changed event; reset leaves the graphics quality alone.
// - The codes come from the build settings ("extPayKey", "rewardVideoKey"); the log shows how
//   many letters matched, never the letters.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace frontend {

class EntryUIController;

/// The options page.
class PanelOption : public engine::Behaviour {
    LS_COMPONENT(PanelOption, engine::Behaviour)
public:
    /// Settings keys of the two codes.
    static constexpr const char* kExtPayKeySetting = "extPayKey";
    static constexpr const char* kRewardVideoKeySetting = "rewardVideoKey";

    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> resetBtn;
    engine::Handle<engine::ui::Toggle> soundBtn;
    engine::Handle<engine::ui::Slider> sensitiveSlider;
    engine::Handle<engine::ui::InputField> accountInput;
    engine::Handle<engine::ui::Label> accountLabel;
    engine::Handle<engine::ui::Label> versionLabel;
    engine::Handle<engine::ui::Label> infoLabel;
    engine::Handle<engine::ui::Toggle> quality1;
    engine::Handle<engine::ui::Toggle> quality2;
    engine::Handle<engine::ui::Toggle> quality3;
    engine::Handle<engine::GameObject> goRedeemBtn;
    engine::Handle<engine::GameObject> goBtnA;
    engine::Handle<engine::GameObject> goBtnB;
    /// Switches between English and Simplified Chinese.
    engine::Handle<engine::GameObject> languageBtn;
    engine::Handle<EntryUIController> entryUIController;
    /// Letters entered so far.
    std::string HiddenInput;

    /// The payment-routing code, from the build settings.
    static std::string ExtPayKey();
    /// The forced-video code, from the build settings.
    static std::string RewardVideoKey();

    void EnterShow();
    void RefreshQualityToggles();
    void RefreshInfoLabel();
    /// The settings into the controls.
    void ApplyGraphicsQuality();
    void RefreshAccount();
    void OnAccountInputChanged(const std::string& text);
    /// Feeds one letter of a hidden code.
    void TryHiddenSequence(const std::string& letter);

    void OnBackBtnClick(engine::GameObject* sender);
    void OnResetBtnClick(engine::GameObject* sender);
    void OnSoundBtnClick(engine::GameObject* sender);
    void OnSensitiveChanged(engine::GameObject* sender);
    void OnQuality1Click(engine::GameObject* sender);
    void OnQuality2Click(engine::GameObject* sender);
    void OnQuality3Click(engine::GameObject* sender);
    void OnRedeemBtnClick(engine::GameObject* sender);
    void OnBtnAClick(engine::GameObject* sender);
    void OnBtnBClick(engine::GameObject* sender);
    void OnLanguageBtnClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetQuality(int quality);
    bool subscribedAnalyse_ = false;
    bool applying_ = false;
};

}  // namespace frontend
