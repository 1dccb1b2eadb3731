/*
 * Shows the warehouse and passes each role-operation change to the page it concerns. Awake takes
 * the pages from one root object and subscribes HandleRoleOpChange; OnDestroy ends that
 * subscription. From then on the event type alone decides which page reloads its list, which one
 * only redraws, and whether the fragment badge is worked out again. EnterShow only activates the
 * page and sets the default tab; it loads no list itself.
 */
#include "src/shop/PanelWareHouse.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Toggle.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/NotifyNewFlag.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/WareHouseFragment.h"
#include "src/shop/WareHouseMerc.h"
#include "src/shop/WareHouseProp.h"
#include "src/shop/WareHouseSkin.h"
#include "src/shop/WareHouseWeapon.h"

namespace shop {

// The page handles and the controller are not registered because Awake looks them up.
LS_REGISTER_COMPONENT(PanelWareHouse, "shop.PanelWareHouse") {
    t.Field("backBtn", &PanelWareHouse::backBtn);
    t.Field("goShopBtn", &PanelWareHouse::goShopBtn);
    t.Field("goWareHouseRoot", &PanelWareHouse::goWareHouseRoot);
    t.Field("goFragmentBtn", &PanelWareHouse::goFragmentBtn);
    t.Field("defaultToggle", &PanelWareHouse::defaultToggle);
}

// The accessors return null before Awake has run, so callers have to test the result.
WareHouseWeapon* PanelWareHouse::WeaponPage() const { return weaponPage_.Get(); }
WareHouseSkin* PanelWareHouse::SkinPage() const { return skinPage_.Get(); }
WareHouseMerc* PanelWareHouse::MercPage() const { return mercPage_.Get(); }
WareHouseFragment* PanelWareHouse::FragmentPage() const { return fragmentPage_.Get(); }
WareHouseProp* PanelWareHouse::PropPage() const { return propPage_.Get(); }
WareHousePart* PanelWareHouse::PartPage() const { return partPage_.Get(); }

// Subscribing comes after the lookups, so the handler finds the page handles already filled.
// Without a root they stay null and each event skips those pages.
void PanelWareHouse::Awake() {
    controller_ = GetComponent<frontend::EntryUIController>();
    if (engine::GameObject* root = goWareHouseRoot.Get()) {
        weaponPage_ = root->GetComponent<WareHouseWeapon>();
        skinPage_ = root->GetComponent<WareHouseSkin>();
        mercPage_ = root->GetComponent<WareHouseMerc>();
        fragmentPage_ = root->GetComponent<WareHouseFragment>();
        propPage_ = root->GetComponent<WareHouseProp>();
        partPage_ = root->GetComponent<WareHousePart>();
    }
    core::GameHelper::Instance().RoleOpTypeChangedEvent.Add(this, &PanelWareHouse::HandleRoleOpChange);
}

// Has to name the same object and method as the Add in Awake. Otherwise the event would keep a
// handler for a panel that is gone.
void PanelWareHouse::OnDestroy() {
    core::GameHelper::Instance().RoleOpTypeChangedEvent.Remove(this, &PanelWareHouse::HandleRoleOpChange);
}

// The controller is fetched at the click, not at binding, so a missing one makes the buttons do
// nothing.
void PanelWareHouse::Start() {
    if (engine::GameObject* b = backBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            if (frontend::EntryUIController* c = controller_.Get()) c->BackPrevPanel();
        });
    if (engine::GameObject* b = goShopBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            if (frontend::EntryUIController* c = controller_.Get()) c->ShowNextPanel(frontend::GameUIType::Shop);
        });
}

void PanelWareHouse::EnterShow() {
    frontend::EntryUIController* controller = controller_.Get();
    engine::GameObject* page = controller ? controller->goPanelWarehouse.Get() : nullptr;
    // Covers a missing controller as well as a missing page. Returning here also skips the tab and
    // the poster set, which belong to a visible page.
    if (page == nullptr) {
        engine::Log::Error("Missing root of PanelWareHouse error!");
        return;
    }
    page->SetActive(true);
    if (engine::ui::Toggle* toggle = defaultToggle.Get()) toggle->Set(true);
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S4_Warehouse_Enter, true);
}

// Changes that add or remove entries call a Load method, while a new amount or equipped state
// calls a Refresh method on the existing list. For example, WeaponEquip runs RefreshWeapons alone,
// but WeaponAddRemove runs LoadWeapons. A new kind of change needs its own case, or it passes
// without effect.
void PanelWareHouse::HandleRoleOpChange(core::RoleOpType type) {
    using T = core::RoleOpType;
    WareHouseWeapon* weapons = weaponPage_.Get();
    WareHouseSkin* skins = skinPage_.Get();
    WareHouseFragment* fragments = fragmentPage_.Get();
    WareHouseProp* props = propPage_.Get();
    WareHousePart* parts = partPage_.Get();
    switch (type) {
        // Reloads five of the six pages; the mercenary page is left out here as it is in its own
        // two cases below.
        case T::All:
            if (weapons) weapons->LoadWeapons();
            if (skins) skins->LoadSkins();
            if (fragments) fragments->LoadFragments();
            if (props) props->LoadProps();
            if (parts) parts->LoadParts();
            RefreshFragmentFlag();
            break;
        case T::WeaponAddRemove:
            if (weapons) weapons->LoadWeapons();
            break;
        case T::WeaponEquip:
            if (weapons) weapons->RefreshWeapons();
            break;
        case T::FragmentAddRemove:
            if (fragments) fragments->LoadFragments();
            // Runs even when the fragment page is missing, because the badge depends on the static
            // IsExchangeEnable and not on the page.
            RefreshFragmentFlag();
            break;
        case T::FragmentAmountChange:
            if (fragments) fragments->RefreshFragments();
            // An amount can make an exchange possible or impossible without any fragment being
            // added or removed, so the badge must follow this change too.
            RefreshFragmentFlag();
            break;
        case T::PropAddRemove:
            if (props) props->LoadProps();
            break;
        case T::PropAmountChange:
            if (props) props->RefreshProps();
            break;
        case T::PartAddRemove:
            if (parts) parts->LoadParts();
            break;
        case T::PartAmountChange:
            if (parts) parts->RefreshParts();
            break;
        case T::SkinAddRemove:
            if (skins) skins->LoadSkins();
            break;
        case T::SkinEquip:
            if (skins) skins->RefreshSkins();
            break;
        case T::MercAddRemove:
        case T::MercEquip:
            break;
    }
}

// Sets the badge both ways, so it also disappears once no exchange is left. Without the tab or its
// NotifyNewFlag the exchange check is not made at all.
void PanelWareHouse::RefreshFragmentFlag() {
    engine::GameObject* tab = goFragmentBtn.Get();
    if (auto* flag = tab ? tab->GetComponent<frontend::NotifyNewFlag>() : nullptr)
        flag->Refresh(WareHouseFragment::IsExchangeEnable());
}

}  // namespace shop
