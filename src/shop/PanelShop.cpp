/*
 * Runs the shop page: finds the category components on one root object, shows one of them at a
 * time and carries out purchases for them. Awake collects the categories and binds the buttons and
 * two game events; SwitchCategory then turns a button into a position and the position into a
 * category. EnterShow ends in the same SwitchCategory as a click, so both follow the same hiding
 * and fallback rules. Purchases go through GameHelper, and their result picks the dialog that the
 * entry controller shows.
 */
#include "src/shop/PanelShop.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Toggle.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/MercData.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/ShopCategoryBase.h"
#include "src/shop/ShopHotSell.h"
#include "src/shop/ShopMagic.h"
#include "src/shop/ShopMerc.h"
#include "src/shop/ShopPack.h"
#include "src/shop/ShopSkin.h"
#include "src/shop/ShopWeapon.h"

namespace shop {

// Only the handles set from outside are registered. The category handles are filled in Awake and
// m_CacheGo by SetSpecialToggle.
LS_REGISTER_COMPONENT(PanelShop, "shop.PanelShop") {
    t.Field("backBtn", &PanelShop::backBtn);
    t.Field("goShopRoot", &PanelShop::goShopRoot);
    t.Field("defaultToggle", &PanelShop::defaultToggle);
    t.Field("goShopCategoryBtns", &PanelShop::goShopCategoryBtns);
}

namespace {

// Category names by place, for the warning about a missing one.
constexpr std::array<const char*, PanelShop::kCategoryCount> kCategoryNames = {
    "ShopHotSell", "ShopPack", "ShopWeapon", "ShopSkin", "ShopMerc", "ShopMagic"};
// The place used when a button is not found in goShopCategoryBtns.
constexpr int kHotSell = 0;

}  // namespace

// Must run before any switch or reload: until then every category handle is empty and Category()
// gives null. A root without one of the components leaves just that handle empty.
void PanelShop::Awake() {
    m_EntryUIController = GetComponent<frontend::EntryUIController>();
    engine::GameObject* root = goShopRoot.Get();
    if (root != nullptr) {
        m_ShopHotSell = root->GetComponent<shop::ShopHotSell>();
        m_ShopPack = root->GetComponent<shop::ShopPack>();
        m_ShopWeapon = root->GetComponent<shop::ShopWeapon>();
        m_ShopSkin = root->GetComponent<shop::ShopSkin>();
        m_ShopMerc = root->GetComponent<shop::ShopMerc>();
        m_ShopMagic = root->GetComponent<shop::ShopMagic>();
    }
    // An empty slot gets no listener but still counts as a position, so with slot 1 empty the
    // button in slot 2 still opens the weapons.
    for (const auto& button : goShopCategoryBtns)
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* sender) {
                SwitchCategory(sender);
            });
    auto& helper = core::GameHelper::Instance();
    helper.BuyWeaponSuccessEvent.Add(*this, [this](core::BuyType type) { ReloadCategories(type); });
    // A pay-history change does not say what was bought, so it reloads as All.
    helper.OnUpdatePayHistoryEvent.Add(*this, [this]() { ReloadCategories(core::BuyType::All); });
}

void PanelShop::Start() {
    if (engine::GameObject* b = backBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            if (frontend::EntryUIController* c = m_EntryUIController.Get()) c->BackPrevPanel();
        });
}

// The order of the cases must match both kCategoryNames and the buttons in goShopCategoryBtns. A
// change in one place without the others opens or names the wrong category.
ShopCategoryBase* PanelShop::Category(int index) const {
    switch (index) {
        case 0: return m_ShopHotSell.Get();
        case 1: return m_ShopPack.Get();
        case 2: return m_ShopWeapon.Get();
        case 3: return m_ShopSkin.Get();
        case 4: return m_ShopMerc.Get();
        case 5: return m_ShopMagic.Get();
        default: return nullptr;
    }
}

shop::ShopWeapon* PanelShop::ShopWeapon() const { return m_ShopWeapon.Get(); }

void PanelShop::SwitchCategory(engine::GameObject* button) {
    if (button == nullptr) return;
    // EnterShow gets here without a click, so the toggle is set here to make the button row agree
    // with the category shown.
    if (auto* toggle = button->GetComponent<engine::ui::Toggle>()) toggle->Set(true);
    // Hiding comes before the position is known, so a button at position 6 or later leaves the
    // page with no category at all.
    for (int i = 0; i < kCategoryCount; ++i)
        if (ShopCategoryBase* category = Category(i)) category->Hide();
    const auto it = std::find_if(goShopCategoryBtns.begin(), goShopCategoryBtns.end(),
                                 [button](const engine::Handle<engine::GameObject>& b) { return b.Get() == button; });
    // For example, a match three places after begin() gives 3, the skins; no match gives end() and
    // therefore 0.
    const int index = it == goShopCategoryBtns.end() ? kHotSell : static_cast<int>(it - goShopCategoryBtns.begin());
    // Also keeps the index inside m_MissingWarned and kCategoryNames, which both have six entries.
    if (index >= kCategoryCount) return;
    if (ShopCategoryBase* category = Category(index)) {
        category->EnterShow();
    } else if (!m_MissingWarned[static_cast<std::size_t>(index)]) {
        // Said once: a place without its category shows nothing, silently from then on.
        m_MissingWarned[static_cast<std::size_t>(index)] = true;
        engine::Log::Warning(std::string("Missing shop category ") + kCategoryNames[static_cast<std::size_t>(index)] +
                             " on goShopRoot!");
    }
}

// The page is activated first, then the category is chosen, and the poster set runs last. Without
// a request and without a default toggle, the categories stay as they were.
void PanelShop::EnterShow() {
    frontend::EntryUIController* controller = m_EntryUIController.Get();
    if (controller != nullptr)
        if (engine::GameObject* page = controller->goPanelShop.Get()) page->SetActive(true);
    if (engine::GameObject* cached = m_CacheGo.Get()) {
        // Cleared before the switch so that the request serves one entry only; the next one falls
        // back to defaultToggle.
        m_CacheGo = nullptr;
        SwitchCategory(cached);
    } else if (engine::ui::Toggle* toggle = defaultToggle.Get()) {
        SwitchCategory(toggle->GetGameObject());
    }
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S3_Shop_Enter, true);
}

// A rejected index leaves an earlier request in place, while a valid index whose slot is empty
// clears it. With six buttons, 5 is the last valid index and 6 logs "6/6".
void PanelShop::SetSpecialToggle(int shopCategoryBtnIndex) {
    const int count = static_cast<int>(goShopCategoryBtns.size());
    if (shopCategoryBtnIndex >= 0 && shopCategoryBtnIndex < count) {
        m_CacheGo = goShopCategoryBtns[static_cast<std::size_t>(shopCategoryBtnIndex)].Get();
        return;
    }
    engine::Log::Warning("商店分类按钮设定不足错误！" + std::to_string(shopCategoryBtnIndex) + "/" +
                         std::to_string(count));
}

// Every category is tested for null on its own, so a missing one does not stop the others from
// reloading.
void PanelShop::ReloadCategories(core::BuyType buyType) {
    switch (buyType) {
        case core::BuyType::All:
            if (shop::ShopPack* packs = m_ShopPack.Get()) packs->LoadPack();
            if (shop::ShopWeapon* weapons = m_ShopWeapon.Get()) weapons->LoadWeapons();
            if (shop::ShopSkin* skins = m_ShopSkin.Get()) skins->LoadSkins();
            if (shop::ShopMerc* mercs = m_ShopMerc.Get()) mercs->LoadDatas();
            if (shop::ShopHotSell* hot = m_ShopHotSell.Get()) hot->LoadDatas();
            break;
        case core::BuyType::SkinBuy:
            if (shop::ShopSkin* skins = m_ShopSkin.Get()) skins->LoadSkins();
            break;
        case core::BuyType::WeaponBuy:
        case core::BuyType::MercBuy:
            break;
    }
}

// The currency id alone picks the dialog: "63002" gives the coin one, any other id the diamond
// one.
void PanelShop::ShowShortage(const std::string& priceId) {
    frontend::EntryUIController* controller = m_EntryUIController.Get();
    if (controller == nullptr) return;
    if (priceId == "63002")
        controller->ShowConfirmPayDialog(data::PayData::PayPropType::Coin, std::string(),
                core::Localize("TIP_BUY_FAIL_COIN1"));
    else
        controller->ShowConfirmPayDialog(data::PayData::PayPropType::Diamond, std::string(),
                                         core::Localize("TIP_BUY_FAIL_DIAMOND1"));
}

// The price is handed on as given and is not multiplied by count here. seqId starts empty, goes
// through BuyWithCurrency and is then passed to the equip dialog together with the goods id.
void PanelShop::BuyGoods(const std::string& priceId, int price, EquipConfirmDialog::EquipItemType equipItemType,
                         const std::string& skinId, int count) {
    std::string seqId;
    if (!core::GameHelper::Instance().BuyWithCurrency(core::ObtainMethodType::ShopBuy, priceId, price, skinId, count,
                                                      seqId)) {
        ShowShortage(priceId);
        return;
    }
    if (frontend::EntryUIController* controller = m_EntryUIController.Get())
        controller->ShowEquipDialog(std::string(), core::Localize("TIP_BUY_CHECK_SUCC1"), equipItemType, skinId, seqId);
}

// Buys exactly one and asks for no seqId, since a plain confirmation follows instead of an offer
// to equip.
void PanelShop::BuyMerc(const data::MercData& mercData) {
    if (!core::GameHelper::Instance().BuyWithCurrency(core::ObtainMethodType::ShopBuy, mercData.PriceType,
                                                      mercData.Price, mercData.ShopSellID, 1)) {
        ShowShortage(mercData.PriceType);
        return;
    }
    if (frontend::EntryUIController* controller = m_EntryUIController.Get())
        controller->ShowConfirmDialog(core::Localize("TIP_BUY_SUCC1"));
}

}  // namespace shop
