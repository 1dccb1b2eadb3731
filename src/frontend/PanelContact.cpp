/*
 * Drives the contact page, where two pairs of objects each show one side at a time. Start binds
 * the buttons and settles goContact against goEgameAbout from the support flag, which is read
 * there once. EnterShow settles goQQQunInfo against goPoneInfo from the cloud trigger data, which
 * it reads again at every show. Both button handlers work through the EntryUIController that Awake
 * finds on the same object, so that component has to sit beside this one.
 */
#include "src/frontend/PanelContact.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/RewardPages.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelContact, "frontend.PanelContact") {
    t.Field("backBtn", &PanelContact::backBtn);
    t.Field("goRedeemBtn", &PanelContact::goRedeemBtn);
    t.Field("goContact", &PanelContact::goContact);
    t.Field("goEgameAbout", &PanelContact::goEgameAbout);
    t.Field("egameVersionLabel", &PanelContact::egameVersionLabel);
    t.Field("goQQQunInfo", &PanelContact::goQQQunInfo);
    t.Field("goPoneInfo", &PanelContact::goPoneInfo);
}

namespace {

void ShowRedeem(const engine::Handle<EntryUIController>& controller) { rewards::ShowRedeem(controller.Get()); }

}  // namespace

void PanelContact::Awake() { entryUIController = GetComponent<EntryUIController>(); }

void PanelContact::Start() {
    BindClick(backBtn, this, &PanelContact::OnBackBtnClick);
    BindClick(goRedeemBtn, this, &PanelContact::OnRedeemBtnClick);
    const bool about = platform::OskelAppUtil::GetSupportAbout();
    SetShown(goContact, !about);
    SetShown(goEgameAbout, about);
    // The version is written only when the about block is the one shown; with about false the
    // label keeps its text.
    if (engine::ui::Label* l = egameVersionLabel.Get(); l && about) l->text = platform::OskelAppUtil::GetVersionName();
    SetShown(goQQQunInfo, false);
    SetShown(goPoneInfo, true);
}

void PanelContact::EnterShow() {
    if (EntryUIController* controller = entryUIController.Get()) SetShown(controller->goPanelContact, true);
    // One flag feeds both calls below with opposite values, so the two blocks cannot both be
    // switched on here.
    const bool group = platform::CloudParamUtil::GetInstance().GetCurTriggerData().QQunEnableIs1();
    SetShown(goQQQunInfo, group);
    SetShown(goPoneInfo, !group);
}

void PanelContact::OnBackBtnClick(engine::GameObject* /*sender*/) {
    if (EntryUIController* controller = entryUIController.Get()) controller->BackPrevPanel();
}

void PanelContact::OnRedeemBtnClick(engine::GameObject* /*sender*/) { ShowRedeem(entryUIController); }

}  // namespace frontend
