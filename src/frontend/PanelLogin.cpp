/*
 * Connects the five buttons of the title page to their actions. Start binds the clicks; the login
 * tap moves the game on to the main menu through the EntryUIController found in Awake, while the
 * other four pass straight to a host call and leave the page as it is.
 */
#include "src/frontend/PanelLogin.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/MenuHostCalls.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/OskelAppUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLogin, "frontend.PanelLogin") {
    t.Field("privacyPolicyBtn", &PanelLogin::privacyPolicyBtn);
    t.Field("moreWonderfulBtn", &PanelLogin::moreWonderfulBtn);
    t.Field("contactBtn", &PanelLogin::contactBtn);
    t.Field("moreBtn", &PanelLogin::moreBtn);
    t.Field("loginBtn", &PanelLogin::loginBtn);
}

void PanelLogin::Awake() { _entryUIController = GetComponent<EntryUIController>(); }

void PanelLogin::Start() {
    BindClick(privacyPolicyBtn, this, &PanelLogin::OnBtnPrivacyClick);
    BindClick(moreWonderfulBtn, this, &PanelLogin::OnBtnMoreWonderfulClick);
    BindClick(contactBtn, this, &PanelLogin::OnBtnContactCustomerServiceClick);
    BindClick(moreBtn, this, &PanelLogin::OnBtnMoreClick);
    BindClick(loginBtn, this, &PanelLogin::OnBtnLoginClick);
}

void PanelLogin::EnterShow() { platform::OskelAppUtil::ShowAd(0); }

void PanelLogin::OnBtnLoginClick(engine::GameObject* /*sender*/) {
    platform::AnalyseUtil::CountEventOnceTutorial("新手点击屏幕开始游戏");
    // The shared UI type is set first because the same value is handed to the controller below. It
    // changes even when there is no controller, in which case no panel is opened.
    core::GameHelper::gameUIType = GameUIType::Main;
    // Both advert calls precede the panel change, so the host is told to drop the title page's
    // adverts before the menu comes up.
    menuhost::HideBannerAd();
    menuhost::ShowNativeIconAd(false);
    if (EntryUIController* controller = _entryUIController.Get()) controller->ShowNextPanel(core::GameHelper::gameUIType);
}

void PanelLogin::OnBtnPrivacyClick(engine::GameObject* /*sender*/) { menuhost::PrivacyPolicy(); }

void PanelLogin::OnBtnMoreWonderfulClick(engine::GameObject* /*sender*/) { menuhost::MoreWonderful(); }

void PanelLogin::OnBtnContactCustomerServiceClick(engine::GameObject* /*sender*/) {
    menuhost::ContactCustomerService();
}

void PanelLogin::OnBtnMoreClick(engine::GameObject* /*sender*/) { platform::OskelAppUtil::MoreGame(); }

}  // namespace frontend
