/*
 * Moves settings between the role archive and the page's controls, in a loop through the facade's
 * event. A control's handler writes its value into the role and raises the settings-changed event;
 * ApplyGraphicsQuality, subscribed to that event, then writes the role's values back into the
 * controls. The applying_ flag marks those writes so that the toggles don't take them for the
 * player's clicks. Without a loaded role the handlers store nothing. Separately, the letter
 * buttons and the back button feed one shared buffer that is compared with the two configured
 * codes.
 */
#include "src/frontend/PanelOption.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LangData.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/PlayerRecords.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/MenuHostCalls.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/GameInfoBase.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/RewardPages.h"

namespace frontend {

// The controller handle isn't registered here, since Awake fills it from the same object.
LS_REGISTER_COMPONENT(PanelOption, "frontend.PanelOption") {
    t.Field("backBtn", &PanelOption::backBtn);
    t.Field("resetBtn", &PanelOption::resetBtn);
    t.Field("soundBtn", &PanelOption::soundBtn);
    t.Field("sensitiveSlider", &PanelOption::sensitiveSlider);
    t.Field("accountInput", &PanelOption::accountInput);
    t.Field("accountLabel", &PanelOption::accountLabel);
    t.Field("versionLabel", &PanelOption::versionLabel);
    t.Field("infoLabel", &PanelOption::infoLabel);
    t.Field("quality1", &PanelOption::quality1);
    t.Field("quality2", &PanelOption::quality2);
    t.Field("quality3", &PanelOption::quality3);
    t.Field("goRedeemBtn", &PanelOption::goRedeemBtn);
    t.Field("goBtnA", &PanelOption::goBtnA);
    t.Field("goBtnB", &PanelOption::goBtnB);
    t.Field("languageBtn", &PanelOption::languageBtn);
}

namespace {

using core::GameHelper;

// Without an engine or without the setting the answer is false, so the metrics are hidden by
// default.
bool ShowDeviceInfo() {
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr && eng->GetSettings().GetBool("showDeviceInfo", false);
}

std::string Setting(const char* key) {
    engine::Engine* eng = engine::Engine::Current();
    return eng ? eng->GetSettings().GetString(key) : std::string();
}

// A key continues with `input`: (partial, full).
std::pair<bool, bool> MatchHiddenKey(const std::string& key, const std::string& input) {
    // rfind with position 0 tests only the start of the key, so this asks whether the key begins
    // with the input. For a key "AB", input "A" gives (true, false), "AB" gives (false, true), and
    // "B" or "ABA" gives (false, false). A code that isn't configured is empty and matches
    // nothing.
    if (key.empty() || key.rfind(input, 0) != 0) return {false, false};
    return {key != input, key == input};
}

void ShowRedeem(const engine::Handle<EntryUIController>& controller) { rewards::ShowRedeem(controller.Get()); }

}  // namespace

std::string PanelOption::ExtPayKey() { return Setting(kExtPayKeySetting); }

std::string PanelOption::RewardVideoKey() { return Setting(kRewardVideoKeySetting); }

void PanelOption::Awake() {
    entryUIController = GetComponent<EntryUIController>();
    // A settings change comes back through ApplyGraphicsQuality, so the handlers below only store
    // their value and raise the event; they don't touch the other controls.
    GameHelper::Instance().OnSettingsChanged.Add(this, &PanelOption::ApplyGraphicsQuality);
    if (platform::AnalyseUtil* analyse = platform::AnalyseUtil::Instance()) {
        analyse->OnAnalyseChanged.Add(this, &PanelOption::RefreshAccount);
        // Remembered so that OnDestroy removes the handler only if it was added here.
        subscribedAnalyse_ = true;
    }
}

void PanelOption::OnDestroy() {
    GameHelper::Instance().OnSettingsChanged.Remove(this, &PanelOption::ApplyGraphicsQuality);
    if (subscribedAnalyse_)
        if (platform::AnalyseUtil* analyse = platform::AnalyseUtil::Instance())
            analyse->OnAnalyseChanged.Remove(this, &PanelOption::RefreshAccount);
}

void PanelOption::Start() {
    BindClick(backBtn, this, &PanelOption::OnBackBtnClick);
    BindClick(resetBtn, this, &PanelOption::OnResetBtnClick);
    // Toggles report after their value changed; changes made by ApplyGraphicsQuality are not the player's.
    const auto onToggle = [this](const engine::Handle<engine::ui::Toggle>& toggle, auto handler, bool onlyOn) {
        // onlyOn drops the report of a toggle going off. When the choice moves from quality1 to
        // quality3, only quality3 coming on stores a value. The handlers ignore their sender, so
        // null is passed.
        if (engine::ui::Toggle* t = toggle.Get())
            t->onChange.Add(*this, [this, handler, onlyOn](bool on) {
                if (!applying_ && (on || !onlyOn)) (this->*handler)(nullptr);
            });
    };
    onToggle(soundBtn, &PanelOption::OnSoundBtnClick, false);
    // The value is stored on a click or at the end of a drag, so the settings event isn't raised
    // for each step while the player is still dragging.
    if (engine::ui::Slider* s = sensitiveSlider.Get()) {
        s->onClick.Add(this, &PanelOption::OnSensitiveChanged);
        s->onDragEnd.Add(this, &PanelOption::OnSensitiveChanged);
    }
    onToggle(quality1, &PanelOption::OnQuality1Click, true);
    onToggle(quality2, &PanelOption::OnQuality2Click, true);
    onToggle(quality3, &PanelOption::OnQuality3Click, true);
    BindClick(goRedeemBtn, this, &PanelOption::OnRedeemBtnClick);
    // Typed text isn't taken over: the handler leads to RefreshAccount, which puts the account
    // text back into the field.
    if (engine::ui::InputField* input = accountInput.Get())
        input->onChange.Add(*this, [this](const std::string& text) { OnAccountInputChanged(text); });
    BindClick(goBtnA, this, &PanelOption::OnBtnAClick);
    BindClick(goBtnB, this, &PanelOption::OnBtnBClick);
    BindClick(languageBtn, this, &PanelOption::OnLanguageBtnClick);
}

void PanelOption::EnterShow() {
    menuhost::ShowBannerAd();
    if (EntryUIController* controller = entryUIController.Get()) SetShown(controller->goPanelOption, true);
    RefreshQualityToggles();
    RefreshInfoLabel();
}

void PanelOption::RefreshQualityToggles() {
    const archive::RoleDataArchive* role = core::LoadedRole();
    const int quality = role ? role->GraphQuality : 0;
    // GraphQuality counts from 0 while the toggles count from 1: a stored 1 selects quality2 and 2
    // selects quality3. Zero, any other number or a missing role selects quality1.
    engine::ui::Toggle* on = quality == 1 ? quality2.Get() : quality == 2 ? quality3.Get() : quality1.Get();
    // The earlier value is restored instead of a plain false, so a caller that already holds the
    // guard doesn't lose it through this call.
    const bool was = applying_;
    applying_ = true;
    if (on != nullptr) on->Set(true);
    applying_ = was;
}

void PanelOption::RefreshInfoLabel() {
    engine::ui::Label* label = infoLabel.Get();
    const archive::RoleDataArchive* role = core::LoadedRole();
    if (label == nullptr) return;
    // The device metrics are for testers: shown only with the debug setting on.
    label->GetGameObject()->SetActive(ShowDeviceInfo());
    // The text is filled in even while the label is hidden. The rate is LengthXY divided by
    // LargeScreenInches, so a length of half that size reads 0.5; without a role the sensitivity
    // reads 0.
    label->text = engine::Format("x={0} y={1} xdpi={2} ydpi={3} dpi={4} inch={5} rate={6} sen={7}", GameHelper::X,
                                 GameHelper::Y, core::DisplayDecimal(GameHelper::DpiX),
                                 core::DisplayDecimal(GameHelper::DpiY), GameHelper::DensityDpi,
                                 core::DisplayDecimal(GameHelper::LengthXY),
                                 core::DisplayDecimal(GameHelper::LengthXY / GameHelper::LargeScreenInches),
                                 core::DisplayDecimal(role ? role->OpSensitive : 0.0f));
}

void PanelOption::ApplyGraphicsQuality() {
    const archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return;
    // If setting the toggle reports a change, this guard keeps OnSoundBtnClick from raising the
    // settings event, which would lead straight back here.
    applying_ = true;
    if (engine::ui::Toggle* t = soundBtn.Get()) t->Set(role->SoundOn);
    if (engine::ui::Slider* s = sensitiveSlider.Get()) s->SetValue(role->OpSensitive);
    applying_ = false;
    if (engine::ui::Label* l = versionLabel.Get())
        l->text = std::to_string(GameHelper::VersionCode) + "-" + GameHelper::VersionSuffix;
    RefreshQualityToggles();
    RefreshInfoLabel();
}

void PanelOption::RefreshAccount() {
    const platform::AnalyseUtil* analyse = platform::AnalyseUtil::Instance();
    const std::string args = analyse ? analyse->Args() : std::string();
    if (engine::ui::Label* l = accountLabel.Get()) l->text = args;
    // Written only when the text differs. A change reported by SetText comes back to this method,
    // and the second pass finds equal text and stops.
    if (engine::ui::InputField* input = accountInput.Get(); input && input->text != args) input->SetText(args);
}

void PanelOption::OnAccountInputChanged(const std::string& /*text*/) { RefreshAccount(); }

void PanelOption::TryHiddenSequence(const std::string& letter) {
    // Both codes share this one buffer, so their letters are collected together and each new
    // letter is checked against both.
    HiddenInput += letter;
    // The length only: the letters are a password.
    engine::Log::Info("匹配=" + std::to_string(HiddenInput.size()));
    const auto [payPartial, payFull] = MatchHiddenKey(ExtPayKey(), HiddenInput);
    if (payFull) platform::OskelAppUtil::SaveSwitchPayType(platform::SwitchPayType::Other);
    const auto [videoPartial, videoFull] = MatchHiddenKey(RewardVideoKey(), HiddenInput);
    if (videoFull) core::LangData::IsForceVideo = true;
    // The buffer lives on only while it is the unfinished start of at least one code. A completed
    // code clears it unless the other code continues with the same letters. A letter that fits
    // neither is dropped with the rest, so it doesn't count as the first letter of a new attempt.
    if (!payPartial && !videoPartial) HiddenInput.clear();
}

void PanelOption::OnBackBtnClick(engine::GameObject* /*sender*/) {
    menuhost::HideBannerAd();
    // Leaving the page counts as a letter too. The buffer is a member that EnterShow doesn't
    // clear, so a code containing this letter can be continued when the page is opened again.
    TryHiddenSequence("Z");
    if (EntryUIController* controller = entryUIController.Get()) controller->BackPrevPanel();
}

void PanelOption::OnResetBtnClick(engine::GameObject* /*sender*/) {
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return;
    role->SoundOn = true;
    role->OpSensitive = 0.5f;
    // The controls aren't set here; ApplyGraphicsQuality moves them to the new values on this
    // event.
    GameHelper::Instance().RaiseSettingsChanged();
}

void PanelOption::OnSoundBtnClick(engine::GameObject* /*sender*/) {
    archive::RoleDataArchive* role = core::LoadedRole();
    const engine::ui::Toggle* toggle = soundBtn.Get();
    if (role == nullptr || toggle == nullptr) return;
    // The toggle reports after its change, so its value is already the new one.
    role->SoundOn = toggle->value;
    GameHelper::Instance().RaiseSettingsChanged();
}

void PanelOption::OnSensitiveChanged(engine::GameObject* /*sender*/) {
    archive::RoleDataArchive* role = core::LoadedRole();
    const engine::ui::Slider* slider = sensitiveSlider.Get();
    if (role == nullptr || slider == nullptr) return;
    role->OpSensitive = slider->Value();
    GameHelper::Instance().RaiseSettingsChanged();
}

// Takes the stored number, 0 to 2, which is one less than the number in the toggle's name.
void PanelOption::SetQuality(int quality) {
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return;
    role->GraphQuality = quality;
    GameHelper::Instance().RaiseSettingsChanged();
}

void PanelOption::OnQuality1Click(engine::GameObject* /*sender*/) { SetQuality(0); }
void PanelOption::OnQuality2Click(engine::GameObject* /*sender*/) { SetQuality(1); }
void PanelOption::OnQuality3Click(engine::GameObject* /*sender*/) { SetQuality(2); }
void PanelOption::OnRedeemBtnClick(engine::GameObject* /*sender*/) { ShowRedeem(entryUIController); }
void PanelOption::OnBtnAClick(engine::GameObject* /*sender*/) { TryHiddenSequence("A"); }
void PanelOption::OnBtnBClick(engine::GameObject* /*sender*/) { TryHiddenSequence("B"); }

void PanelOption::OnLanguageBtnClick(engine::GameObject* /*sender*/) {
    // Without the localization component the click does nothing. A current language other than
    // English leads to English.
    core::LocalizationComponent* localization = core::GameEntry::Localization();
    if (localization == nullptr) return;
    // Two languages: the button takes the other one; the change reloads the menu in it.
    const core::Language next = localization->GetLanguage() == core::Language::English ? core::Language::ChineseSimplified
                                                                                         : core::Language::English;
    localization->ChangeLanguage(next);
}

}  // namespace frontend
