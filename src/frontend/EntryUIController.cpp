/*
 * Moves the menu between its pages and runs the dialogs they share. ShowNextPanel pushes a page
 * kind on a history stack and BackPrevPanel pops it; both reach ShowUiByType, which hides the page
 * roots, finds the kind's row in kPages, turns on the dock and status bar as the row says and
 * enters the page. Awake has to run before any of this, since it fills the page handles the rows
 * use. Dialogs stand apart from the stack: showing or closing one does not change the history.
 */
#include "src/frontend/EntryUIController.h"

#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/core/GameHelper.h"
#include "src/core/Sounds.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/NickNameDialog.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/frontend/PanelContact.h"
#include "src/frontend/PanelDailogue.h"
#include "src/frontend/PanelEntryLevelUp.h"
#include "src/frontend/PanelLevelSelect.h"
#include "src/frontend/PanelLoading.h"
#include "src/frontend/PanelLogin.h"
#include "src/frontend/PanelMain.h"
#include "src/frontend/PanelMercSelect.h"
#include "src/frontend/PanelMercUp.h"
#include "src/frontend/PanelOpenStory.h"
#include "src/frontend/PanelOption.h"
#include "src/frontend/PanelPreBattle.h"
#include "src/frontend/PanelStatus.h"
#include "src/frontend/PanelUncharted.h"
#include "src/platform/NetTimeChecker.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/PanelDaily.h"
#include "src/rewards/PanelDungeonReward.h"
#include "src/rewards/PanelDungeonSelect.h"
#include "src/rewards/PanelFreeDiamond.h"
#include "src/rewards/PanelLottery.h"
#include "src/rewards/PanelRanking.h"
#include "src/rewards/PanelRedeem.h"
#include "src/rewards/PanelTask.h"
#include "src/rewards/PanelVip.h"
#include "src/rewards/RebateDialog.h"
#include "src/shop/ConfirmPayDialog.h"
#include "src/shop/HeroWeaponDialog.h"
#include "src/shop/PanelBuyDiamond.h"
#include "src/shop/PanelGunStatus.h"
#include "src/shop/PanelShop.h"
#include "src/shop/PanelWareHouse.h"
#include "src/shop/SellWeaponDialog.h"
#include "src/shop/WareHouseSkin.h"
#include "src/shop/WareHouseWeapon.h"

namespace frontend {

// The keys are plain strings, separate from the member names, so renaming a member does not rename
// its key. The page handles such as panelMain have no key; Awake fills them from the controller's
// own object.
LS_REGISTER_COMPONENT(EntryUIController, "frontend.EntryUIController") {
    t.Field("goPanelRoot", &EntryUIController::goPanelRoot);
    t.Field("goPanelDialogRoot", &EntryUIController::goPanelDialogRoot);
    t.Field("goPanelLogin", &EntryUIController::goPanelLogin);
    t.Field("goPanelMain", &EntryUIController::goPanelMain);
    t.Field("goPanelStatus", &EntryUIController::goPanelStatus);
    t.Field("goPanelLoading", &EntryUIController::goPanelLoading);
    t.Field("goPanelLottery", &EntryUIController::goPanelLottery);
    t.Field("goPanelVip", &EntryUIController::goPanelVip);
    t.Field("goPanelCharInfo", &EntryUIController::goPanelCharInfo);
    t.Field("goPanelMercSelect", &EntryUIController::goPanelMercSelect);
    t.Field("goPanelMercUp", &EntryUIController::goPanelMercUp);
    t.Field("goPanelCampaign", &EntryUIController::goPanelCampaign);
    t.Field("goPanelWarehouse", &EntryUIController::goPanelWarehouse);
    t.Field("goPanelOption", &EntryUIController::goPanelOption);
    t.Field("goPanelContact", &EntryUIController::goPanelContact);
    t.Field("goPanelShop", &EntryUIController::goPanelShop);
    t.Field("goPanelBuyDiamond", &EntryUIController::goPanelBuyDiamond);
    t.Field("goPanelTask", &EntryUIController::goPanelTask);
    t.Field("goPanelLevelSelect", &EntryUIController::goPanelLevelSelect);
    t.Field("goPanelDungeonSelect", &EntryUIController::goPanelDungeonSelect);
    t.Field("goPanelPreBattle", &EntryUIController::goPanelPreBattle);
    t.Field("goPanelDailogue", &EntryUIController::goPanelDailogue);
    t.Field("goPanelRanking", &EntryUIController::goPanelRanking);
    t.Field("goPanelCharDock", &EntryUIController::goPanelCharDock);
    t.Field("confirmDialog", &EntryUIController::confirmDialog);
    t.Field("confirmPayDialog", &EntryUIController::confirmPayDialog);
    t.Field("miniLoadingDialog", &EntryUIController::miniLoadingDialog);
    t.Field("equipDialog", &EntryUIController::equipDialog);
    t.Field("sellWeaponDialog", &EntryUIController::sellWeaponDialog);
    t.Field("heroWeaponDialog", &EntryUIController::heroWeaponDialog);
    t.Field("rebateDialog", &EntryUIController::rebateDialog);
    t.Field("nickNameDialogPrefab", &EntryUIController::nickNameDialogPrefab);
    t.Field("timeChecker", &EntryUIController::timeChecker);
}

namespace {

using engine::GameObject;
using EquipItemType = shop::EquipConfirmDialog::EquipItemType;

// An empty handle is skipped without a log, so a scene may leave out a root or the loading dialog.
void SetActive(const engine::Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// Runs the page's EnterShow; a page the scene lacks is logged, not repaired.
template <class Page, class Fn>
void Enter(const engine::Handle<Page>& page, const char* name, Fn&& enter) {
    // By the time this runs ShowUiByType has hidden the other pages, so a missing page leaves just
    // the dock and status bar its row turned on, and the log line is the only sign of the cause.
    if (Page* p = page.Get())
        enter(*p);
    else
        engine::Log::Error(std::string("Missing ") + name + " error!");
}
template <class Page>
void Enter(const engine::Handle<Page>& page, const char* name) {
    Enter(page, name, [](Page& p) { p.EnterShow(); });
}

// What each page kind shows with it and how it is entered, by GameUIType value.
struct PageRow {
    // The dock and status flags turn on goPanelCharDock and goPanelStatus. Both roots are hidden
    // at every page change, so a row that needs one has to say so.
    bool dock;
    bool status;
    // Null for a kind that opens no page here; ShowUiByType then leaves the screen with the page
    // roots hidden.
    void (*enter)(EntryUIController&);
};

using C = EntryUIController;
// The row's position is the lookup key: a type of value 2 takes the third row, Main. A new kind
// needs its row at the same position as its value and a larger array size. A row inserted or left
// out shifts those after it, and the wrong pages open without any error; a row missing at the end
// is filled with false and null.
constexpr std::array<PageRow, 22> kPages = {{
    /* OpenStory */ {false, false, nullptr},
    /* Login */
    {false, false,
     [](C& c) {
         // Written to a static of GameHelper, so the value is not tied to this controller and
         // remains after it is gone.
         core::GameHelper::OpenUIType = GameUIType::Login;
         // The login root is activated here, before the page is entered, so it appears even when
         // the panelLogin component is missing.
         SetActive(c.goPanelLogin, true);
         Enter(c.panelLogin, "panelLogin");
     }},
    /* Main */ {true, true, [](C& c) { Enter(c.panelMain, "panelMain"); }},
    /* Loading */ {false, false, [](C& c) { Enter(c.panelLoading, "panelLoading"); }},
    /* Lottery */ {false, true, [](C& c) { Enter(c.panelLottery, "panelLottery"); }},
    /* Vip */ {false, true, [](C& c) { Enter(c.panelVip, "panelVip"); }},
    /* CharInfo */ {true, true, [](C& c) { Enter(c.panelCharInfo, "panelCharInfo"); }},
    /* MercSelect */ {false, true, [](C& c) { Enter(c.panelMercSelect, "panelMercSelect"); }},
    /* MercUp */ {true, true, [](C& c) { Enter(c.panelMercUp, "panelMercUp"); }},
    /* Warehouse */ {false, true, [](C& c) { Enter(c.panelWarehouse, "panelWarehouse"); }},
    /* Option */ {false, true, [](C& c) { Enter(c.panelOption, "panelOption"); }},
    /* Contact */ {false, true, [](C& c) { Enter(c.panelContact, "panelContact"); }},
    /* Shop */ {false, true, [](C& c) { Enter(c.panelShop, "panelShop"); }},
    /* BuyDiamond */ {false, true, [](C& c) { Enter(c.panelBuyDiamond, "panelBuyDiamond"); }},
    /* Task */ {false, true, [](C& c) { Enter(c.panelTask, "panelTask"); }},
    /* LevelSelect */ {false, true, [](C& c) { Enter(c.panelLevelSelect, "panelLevelSelect"); }},
    /* DungeonSelect */ {false, true, [](C& c) { Enter(c.panelDungeonSelect, "panelDungeonSelect"); }},
    /* PreBattleNormal */
    {false, true,
     [](C& c) {
         // Both pre-battle kinds open the same page and differ only in the level type handed over.
         // They are still two kinds on the history stack, so going back restores the right one.
         Enter(c.panelPreBattle, "panelPreBattle", [](PanelPreBattle& p) { p.EnterShow(core::LevelType::Normal); });
     }},
    /* PreBattleDungeon */
    {false, true,
     [](C& c) {
         Enter(c.panelPreBattle, "panelPreBattle", [](PanelPreBattle& p) { p.EnterShow(core::LevelType::Dungeon); });
     }},
    /* Dailogue */ {false, false, [](C& c) { Enter(c.panelDailogue, "panelDailogue"); }},
    /* Leaderboard */ {false, false, [](C& c) { Enter(c.panelRanking, "panelRanking"); }},
    /* InBattle */ {false, false, nullptr},
}};

}  // namespace

EntryUIController::EntryUIController() : nickNameDialogPrefab(kNickNameDialogPrefab) {}

void EntryUIController::Awake() {
    // The scale is set through a static call, not per object, so a slowed or stopped value left
    // from earlier play could otherwise still hold in the menu.
    engine::Time::SetTimeScale(1.0f);
    GameObject* self = GetGameObject();
    // The pages are looked up on the controller's own object, not below it. One that is not there
    // leaves its handle empty, which shows up only when something tries to use that page.
    panelOpenStory = self->GetComponent<PanelOpenStory>();
    panelLogin = self->GetComponent<PanelLogin>();
    panelMain = self->GetComponent<PanelMain>();
    panelStatus = self->GetComponent<PanelStatus>();
    panelLoading = self->GetComponent<PanelLoading>();
    panelLottery = self->GetComponent<rewards::PanelLottery>();
    panelVip = self->GetComponent<rewards::PanelVip>();
    panelCharInfo = self->GetComponent<PanelCharInfo>();
    panelMercSelect = self->GetComponent<PanelMercSelect>();
    panelMercUp = self->GetComponent<PanelMercUp>();
    panelWarehouse = self->GetComponent<shop::PanelWareHouse>();
    panelOption = self->GetComponent<PanelOption>();
    panelContact = self->GetComponent<PanelContact>();
    panelShop = self->GetComponent<shop::PanelShop>();
    panelBuyDiamond = self->GetComponent<shop::PanelBuyDiamond>();
    panelTask = self->GetComponent<rewards::PanelTask>();
    panelLevelSelect = self->GetComponent<PanelLevelSelect>();
    panelDungeonSelect = self->GetComponent<rewards::PanelDungeonSelect>();
    panelPreBattle = self->GetComponent<PanelPreBattle>();
    panelDailogue = self->GetComponent<PanelDailogue>();
    panelRanking = self->GetComponent<rewards::PanelRanking>();
    panelUncharted = self->GetComponent<PanelUncharted>();
    panelFreeDiamond = self->GetComponent<rewards::PanelFreeDiamond>();
    panelGunStatus = self->GetComponent<shop::PanelGunStatus>();
    panelDaily = self->GetComponent<rewards::PanelDaily>();
    panelRedeem = self->GetComponent<rewards::PanelRedeem>();
    panelDungeonReward = self->GetComponent<rewards::PanelDungeonReward>();
    panelEntryLevelUp = self->GetComponent<PanelEntryLevelUp>();
    // Called for its side effect; the result is not needed.
    GetConfirmDialog();  // marks the shared dialog
    if (shop::EquipConfirmDialog* dialog = equipDialog.Get()) {
        // These three bindings and the three removals in OnDestroy must stay in step, since Remove
        // names the same object and method as Add.
        dialog->OnEquipNowBtnClick.Add(this, &EntryUIController::EquipItem);
        dialog->OnEquipLaterBtnClick.Add(this, &EntryUIController::OnEquipLaterClick);
        dialog->OnCloseBtnClick.Add(this, &EntryUIController::HideEquipDialog);
    }
}

void EntryUIController::Start() { engine::Application::SetTargetFrameRate(core::GameHelper::MenuFrameRate); }

void EntryUIController::OnDestroy() {
    // A dialog that outlives the controller would otherwise keep calling into a destroyed object.
    if (shop::EquipConfirmDialog* dialog = equipDialog.Get()) {
        dialog->OnEquipNowBtnClick.Remove(this, &EntryUIController::EquipItem);
        dialog->OnEquipLaterBtnClick.Remove(this, &EntryUIController::OnEquipLaterClick);
        dialog->OnCloseBtnClick.Remove(this, &EntryUIController::HideEquipDialog);
    }
}

// --- navigation ---

void EntryUIController::ShowNextPanel(GameUIType type) {
    // Only the page on top is refused, so a second tap neither plays the sound nor stacks the page
    // twice. A page deeper in the history may be pushed again: Main, Shop and then Main gives
    // three entries, and two steps back lead through Shop to the first Main.
    if (!m_GameUiList.empty() && m_GameUiList.back() == type) return;
    m_GameUiList.push_back(type);
    core::sounds::Play(core::sounds::kOpen);
    ShowUiByType(type);
}

void EntryUIController::BackPrevPanel() {
    // Nothing has been opened through the stack yet, so there is nothing to pop, and Main becomes
    // its first entry.
    if (m_GameUiList.empty()) {
        ShowNextPanel(GameUIType::Main);
        return;
    }
    // The top entry is the page being left; the one below it is shown again without a push. With
    // Main, Shop, Task on the stack, back removes Task and enters Shop, leaving Main, Shop.
    m_GameUiList.pop_back();
    core::sounds::Play(core::sounds::kClose);
    if (!m_GameUiList.empty()) {
        ShowUiByType(m_GameUiList.back());
        return;
    }
    engine::Log::Info("主页面中无法再返回上一个页面，默认显示主页面！");
    // Reached when the last entry was popped. Main is pushed again, so the stack is not left
    // empty: back on a lone Main ends with a lone Main, entered anew, after both the close and the
    // open sound.
    ShowNextPanel(GameUIType::Main);
}

void EntryUIController::ShowUiByType(GameUIType type) {
    // Must come first: the dock and status roots are among those it hides, so hiding later would
    // undo the lines below.
    HideAllPanel();
    const auto index = static_cast<std::size_t>(type);
    // Guards the table access. A value of 22 or more has no row, and a negative one turns into a
    // huge index, so either leaves the page roots hidden and opens nothing.
    if (index >= kPages.size()) return;
    const PageRow& row = kPages[index];
    if (row.dock) SetActive(goPanelCharDock, true);
    if (row.status) SetActive(goPanelStatus, true);
    // Last, so the dock and status bar are already active when the page's own code runs.
    if (row.enter) row.enter(*this);
}

void EntryUIController::HideAllPanel() {
    // Pointers to the handles are listed, so none is copied. A new page root has to be added here,
    // or it stays visible behind the next page. The shared dialogs are not in the list, so a page
    // change does not deactivate them through this method.
    for (const auto* root : {&goPanelLogin, &goPanelMain, &goPanelStatus, &goPanelLoading, &goPanelVip,
                             &goPanelLottery, &goPanelCharInfo, &goPanelMercSelect, &goPanelMercUp, &goPanelCampaign,
                             &goPanelWarehouse, &goPanelOption, &goPanelContact, &goPanelShop, &goPanelBuyDiamond,
                             &goPanelTask, &goPanelLevelSelect, &goPanelDungeonSelect, &goPanelPreBattle,
                             &goPanelDailogue, &goPanelCharDock, &goPanelRanking})
        SetActive(*root, false);
}

// --- shared dialogs ---

ConfirmDialog* EntryUIController::GetConfirmDialog() const {
    ConfirmDialog* dialog = confirmDialog.Get();
    // Set at each request, so a dialog placed in the handle after Awake is marked as well. The
    // method can be const because it changes the dialog, not the handle.
    if (dialog != nullptr) dialog->bindsOnePrompt = true;  // shared by every page of the menu
    return dialog;
}

void EntryUIController::ShowConfirmDialog(const std::string& content) {
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->EnterShow(std::string(), content);
    else
        engine::Log::Error("Missing confirmDialog error!");
}

void EntryUIController::ShowConfirmDialog(const std::string& title, const std::string& content) {
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->EnterShow(title, content);
    else
        engine::Log::Error("Missing confirmDialog error!");
}

void EntryUIController::ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose,
                                          bool showVideoIcon) {
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->EnterShow(std::string(), content, showBtnOk, showBtnClose, showVideoIcon);
    else
        engine::Log::Error("Missing confirmDialog error!");
}

void EntryUIController::ShowConfirmPayDialog(data::PayData::PayPropType payPropType, const std::string& title,
                                             const std::string& content) {
    using PayPropType = data::PayData::PayPropType;
    // A shortage of coins or diamonds tries a poster first; other kinds go straight to the dialog.
    if (payPropType == PayPropType::Coin || payPropType == PayPropType::Diamond) {
        const auto group = payPropType == PayPropType::Coin ? rewards::SmartPosterType::S21_No_Coin
                                                            : rewards::SmartPosterType::S22_No_Diamond;
        rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
        // Only a poster that really came up replaces the dialog. With no poster object, or a null
        // result from RunPosterSet, the player still gets the text below. For Coin the S21_No_Coin
        // group is tried, and the coin message is the fallback.
        if (posters != nullptr && posters->RunPosterSet(group, true) != nullptr) return;
    }
    ShowConfirmDialog(title, content);
}

// Fills the equip dialog without showing it, so an open one can be updated in place. The type and
// ids stored here are what EquipItem reads when the player accepts.
void EntryUIController::RefreshEquipDialog(const std::string& title, const std::string& content,
                                           EquipItemType type, const std::string& skinId,
                                           const std::string& weaponId) {
    shop::EquipConfirmDialog* dialog = equipDialog.Get();
    if (dialog == nullptr) {
        engine::Log::Error("Missing equipDialog error!");
        return;
    }
    // An empty title or content keeps the text already on the label.
    if (engine::ui::Label* l = dialog->titleLabel.Get(); l && !title.empty()) l->text = title;
    if (engine::ui::Label* l = dialog->contentLabel.Get(); l && !content.empty()) l->text = content;
    // Passed on even when empty, unlike the texts, because ids kept from an earlier offer could
    // equip the wrong item.
    dialog->SetEquipItemType(type);
    dialog->SetSkinId(skinId);
    dialog->SetWeaponId(weaponId);
}

void EntryUIController::ShowEquipDialog(const std::string& title, const std::string& content, EquipItemType type,
                                        const std::string& skinId, const std::string& weaponId) {
    // Filled before it is activated, so the dialog does not appear with the previous offer. When
    // it is missing, this call logs the error and the next line does nothing.
    RefreshEquipDialog(title, content, type, skinId, weaponId);
    if (shop::EquipConfirmDialog* dialog = equipDialog.Get()) dialog->GetGameObject()->SetActive(true);
}

// Acts on the type and id stored in the dialog, so the button itself needs no data. The warehouse
// subpages do the equipping, and they are reached through panelWarehouse, whichever page is
// showing.
void EntryUIController::EquipItem(GameObject* sender) {
    shop::EquipConfirmDialog* dialog = equipDialog.Get();
    if (dialog == nullptr) return;
    shop::PanelWareHouse* warehouse = panelWarehouse.Get();
    switch (dialog->CurEquipItemType()) {
        case EquipItemType::EquipSkin:
            // One null result covers both a missing warehouse and a warehouse without a skin page,
            // so the two end in the same log line.
            if (shop::WareHouseSkin* page = warehouse ? warehouse->SkinPage() : nullptr)
                page->EquipSkin(dialog->SkinId());
            else
                engine::Log::Error("Missing WareHouseSkin error!");
            break;
        case EquipItemType::EquipWeapon:
            if (shop::WareHouseWeapon* page = warehouse ? warehouse->WeaponPage() : nullptr)
                page->EquipWeapon(dialog->WeaponId());
            else
                engine::Log::Error("Missing WareHouseWeapon error!");
            break;
        case EquipItemType::EquipNone: break;
    }
    // Runs after a failure and for EquipNone too, so the dialog closes whatever came of the press.
    HideEquipDialog(sender);
}

void EntryUIController::OnEquipLaterClick(GameObject* sender) { HideEquipDialog(sender); }

void EntryUIController::HideEquipDialog(GameObject* /*sender*/) {
    if (shop::EquipConfirmDialog* dialog = equipDialog.Get()) dialog->GetGameObject()->SetActive(false);
}

void EntryUIController::ShowSellWeaponDialog(const std::string& weaponArchiveId) {
    shop::SellWeaponDialog* dialog = sellWeaponDialog.Get();
    if (dialog == nullptr) {
        engine::Log::Error("Missing sellWeaponDialog error!");
        return;
    }
    // EnterShow takes no argument, so the id has to be in the field before the call.
    dialog->SellWeaponArchiveId = weaponArchiveId;
    dialog->EnterShow();
}

void EntryUIController::ShowHeroWeaponDialog() {
    // A missing dialog is passed over without a log here, unlike the sell dialog above.
    if (shop::HeroWeaponDialog* dialog = heroWeaponDialog.Get()) dialog->EnterShow();
}

void EntryUIController::ShowRebateDialog() {
    if (rewards::RebateDialog* dialog = rebateDialog.Get()) dialog->EnterShow();
}

void EntryUIController::ShowBuyEnergyDialog() {
    PanelStatus* status = panelStatus.Get();
    // The energy dialog belongs to the status page, so either the page or its dialog may be
    // missing; both cases give null and one log line.
    ConfirmDialog* dialog = status ? status->energyDialog.Get() : nullptr;
    if (dialog == nullptr) {
        engine::Log::Error("Missing energyDialog error!");
        return;
    }
    // Activated directly and not through ConfirmDialog::EnterShow, so its texts, buttons and video
    // icon stay as they were set before.
    dialog->GetGameObject()->SetActive(true);
}

// Calls are not counted: after two shows a single HideMiniLoading hides it, so overlapping waits
// have to agree on who ends it.
void EntryUIController::ShowMiniLoading() { SetActive(miniLoadingDialog, true); }

void EntryUIController::HideMiniLoading() { SetActive(miniLoadingDialog, false); }

// Returns the nickname dialog, creating it on first use. The loaded template and the created
// object are kept separately, so a new object can be made without loading again. The caller gets
// null when the template, the object or its component is missing.
NickNameDialog* EntryUIController::GetNickNameDialog() {
    if (nickNameDialogPrefabGo_ == nullptr) {
        engine::Engine* eng = engine::Engine::Current();
        // A failed load leaves the pointer null, so the next call tries again.
        nickNameDialogPrefabGo_ = eng ? eng->GetResources().Load<engine::Template>(nickNameDialogPrefab) : nullptr;
        if (nickNameDialogPrefabGo_ == nullptr) {
            engine::Log::Error("Missing " + nickNameDialogPrefab + " error!");
            return nullptr;
        }
    }
    // Checked at each call, because the handle starts empty and the object it names may since have
    // been destroyed; in both cases a new one is made.
    if (!nickNameDialog_.Usable()) {
        GameObject* made = engine::Instantiate(*nickNameDialogPrefabGo_, goPanelDialogRoot.Get());
        if (made == nullptr) return nullptr;
        // The dialog is drawn at the dialog root's size, whatever the resource says.
        if (GameObject* root = goPanelDialogRoot.Get())
            made->GetTransform()->SetLocalScale(root->GetTransform()->GetLocalScale());
        // Stored before the component is looked up, so an object without a NickNameDialog is kept:
        // later calls log the error again but do not pile up copies.
        nickNameDialog_ = made;
    }
    NickNameDialog* dialog = nickNameDialog_->GetComponent<NickNameDialog>();
    if (dialog == nullptr) engine::Log::Error("Missing NickNameDialog error!");
    return dialog;
}

}  // namespace frontend
