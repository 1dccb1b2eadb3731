/*
 * Shows one question or notice and passes on the button that answered it. The shorter EnterShow
 * and ShowDialog feed the five-argument EnterShow, and both button handlers meet in Press. Start
 * adds the listeners once, so callers choose what an answer does by assigning the callbacks, not
 * by binding the buttons again.
 */
#include "src/frontend/ConfirmDialog.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/core/LocalizationUtility.h"

namespace frontend {

LS_REGISTER_COMPONENT(ConfirmDialog, "frontend.ConfirmDialog") {
    t.Field("titleLabel", &ConfirmDialog::titleLabel);
    t.Field("contentLabel", &ConfirmDialog::contentLabel);
    t.Field("goOkBtn", &ConfirmDialog::goOkBtn);
    t.Field("okLabel", &ConfirmDialog::okLabel);
    t.Field("goCloseBtn", &ConfirmDialog::goCloseBtn);
    t.Field("videoIcon", &ConfirmDialog::videoIcon);
    t.Field("bindsOnePrompt", &ConfirmDialog::bindsOnePrompt);
}

void ConfirmDialog::Start() {
    if (engine::GameObject* b = goOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &ConfirmDialog::OnBtnOkClick);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &ConfirmDialog::OnBtnCloseClick);
}

void ConfirmDialog::EnterShow(const std::string& title, const std::string& content, bool showBtnOk,
                              bool showBtnClose, bool showVideoIcon) {
    if (engine::GameObject* b = goOkBtn.Get()) b->SetActive(showBtnOk);
    if (engine::GameObject* b = goCloseBtn.Get()) b->SetActive(showBtnClose);
    if (engine::ui::Label* l = titleLabel.Get(); l && !title.empty()) l->text = title;
    if (engine::ui::Label* l = contentLabel.Get(); l && !content.empty()) l->text = content;
    // Tested at each show, so a creation that failed or was skipped is tried again, and logged
    // again, the next time.
    if (!videoIcon.Get()) MakeVideoIcon();
    if (engine::GameObject* icon = videoIcon.Get()) icon->SetActive(showVideoIcon);
    // Written at each show, so a change of Bool1009 takes effect at the next one, and any other
    // text put on this label is lost.
    if (engine::ui::Label* l = okLabel.Get())
        l->text = core::LocalizationUtility::GetValue4(Bool1009 ? "TIP_BTN_BUY" : "TIP_BTN_OK");
    GetGameObject()->SetActive(true);
}

void ConfirmDialog::EnterShow(const std::string& title, const std::string& content) {
    EnterShow(title, content, true, true, false);
}

void ConfirmDialog::ShowDialog(const std::string& title, const std::string& content) {
    EnterShow(title, content, false, true, false);
}

void ConfirmDialog::MakeVideoIcon() {
    engine::GameObject* okBtn = goOkBtn.Get();
    if (okBtn == nullptr) {
        // The icon sits on the OK button; a dialog without one shows no icon.
        engine::Log::Warning("ConfirmDialog: no goOkBtn, the video icon is skipped");
        return;
    }
    engine::Engine* eng = engine::Engine::Current();
    const engine::Template* icon = eng ? eng->GetResources().Load<engine::Template>(kVideoIconResource) : nullptr;
    if (icon == nullptr) {
        engine::Log::Error(std::string("Missing ") + kVideoIconResource + " error!");
        return;
    }
    // As a child of the OK button the icon is hidden along with it: showBtnOk false with
    // showVideoIcon true shows no icon.
    engine::GameObject* made = engine::Instantiate(*icon, okBtn);
    if (made == nullptr) return;
    engine::Transform* t = made->GetTransform();
    // Local values, so the icon is placed relative to the OK button, whatever placement the
    // resource brings.
    t->SetLocalScale(engine::Vec3::One());
    t->SetLocalRotation(engine::Quat::Euler(1.0f, 1.0f, 1.0f));
    t->SetLocalPosition(engine::Vec3(92.0f, 22.0f, 0.0f));
    videoIcon = made;
}

void ConfirmDialog::OnBtnOkClick(engine::GameObject* /*button*/) { Press(OnOkBtnClick); }

void ConfirmDialog::OnBtnCloseClick(engine::GameObject* /*button*/) { Press(OnCloseBtnClick); }

void ConfirmDialog::Press(const engine::Callback<engine::GameObject*>& pressed) {
    // Hidden before the call because the handler may show this same dialog again; hiding it
    // afterwards would close the new prompt.
    GetGameObject()->SetActive(false);
    if (!bindsOnePrompt) {
        pressed(GetGameObject());
        return;
    }
    // Taken out before the call, so the handler may bind the next prompt.
    const engine::Callback<engine::GameObject*> handler = pressed;
    // Both are dropped, not just the pressed one. If close answers a load question, its OK handler
    // must not remain, or OK on the next notice would start the load.
    OnOkBtnClick.Reset();
    OnCloseBtnClick.Reset();
    handler(GetGameObject());
}

}  // namespace frontend
