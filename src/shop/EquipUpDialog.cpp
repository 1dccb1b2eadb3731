/*
 * Shows the equipment of the current owner and raises its level for materials and coins. EnterShow
 * picks a category button; curCategory_ then decides the buff and material lists, and curMaterial_
 * decides the detail pane with the levels that produce the material. The lists take strings:
 * indexes into buffPairs_ and curMaterials_, and level ids for the drops. Their fill callbacks
 * turn these back into cell data, so each vector must be rebuilt before its list is filled.
 * TryEquipUp makes one raise and then calls Refresh, which keeps the shown levels, costs and
 * amounts in step with the owner.
 */
#include "src/shop/EquipUpDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "src/archive/IEquipOwner.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/EquipData.h"
#include "src/data/LevelData.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/frontend/CharInfoPages.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/shop/EquipUpCategoryBtn.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(EquipUpBuffItem, "shop.EquipUpBuffItem") {
    t.Field("buffName", &EquipUpBuffItem::buffName);
    t.Field("buffFrom", &EquipUpBuffItem::buffFrom);
    t.Field("buffTo", &EquipUpBuffItem::buffTo);
}

LS_REGISTER_COMPONENT(EquipUpMaterialItem, "shop.EquipUpMaterialItem") {
    t.Field("materialSprite", &EquipUpMaterialItem::materialSprite);
    t.Field("amountLabel", &EquipUpMaterialItem::amountLabel);
    t.Field("bgSprite", &EquipUpMaterialItem::bgSprite);
}

LS_REGISTER_COMPONENT(EquipDropLevelItem, "shop.EquipDropLevelItem") {
    t.Field("levelName", &EquipDropLevelItem::levelName);
    t.Field("goGoLevelBtn", &EquipDropLevelItem::goGoLevelBtn);
}

LS_REGISTER_COMPONENT(EquipUpDialog, "shop.EquipUpDialog") {
    t.Field("categoryBtns", &EquipUpDialog::categoryBtns);
    t.Field("equipName", &EquipUpDialog::equipName);
    t.Field("goBuffItemGroup", &EquipUpDialog::goBuffItemGroup);
    t.Field("goBuffItemTemp", &EquipUpDialog::goBuffItemTemp);
    t.Field("goMaterialItemGroup", &EquipUpDialog::goMaterialItemGroup);
    t.Field("goMaterialItemTemp", &EquipUpDialog::goMaterialItemTemp);
    t.Field("goEquipDropGroup", &EquipUpDialog::goEquipDropGroup);
    t.Field("goEquipDropTemp", &EquipUpDialog::goEquipDropTemp);
    t.Field("equipUpCoinLabel", &EquipUpDialog::equipUpCoinLabel);
    t.Field("equipUpBtn", &EquipUpDialog::equipUpBtn);
    t.Field("equipUpMaxBtn", &EquipUpDialog::equipUpMaxBtn);
    t.Field("goDismissBtn", &EquipUpDialog::goDismissBtn);
    t.Field("materialBGSprite", &EquipUpDialog::materialBGSprite);
    t.Field("materialSprite", &EquipUpDialog::materialSprite);
    t.Field("materialName", &EquipUpDialog::materialName);
    t.Field("materialAmount", &EquipUpDialog::materialAmount);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void Bind(engine::GameObject* button, engine::Behaviour& owner, std::function<void(engine::GameObject*)> fn) {
    // A null button is skipped, so callers can pass the result of a handle's Get directly.
    if (button) engine::ui::PointerListener::Get(button)->onClick.Add(owner, std::move(fn));
}

// Also passed to CheckCanUpgrade as the source of held amounts, so the check and the labels count
// alike. Without a player archive the count is 0.
int Held(const std::string& propId) {
    archive::PlayerArchive* archive = Helper().PlayerArchive.get();
    return archive ? archive->Add2SavePropData(propId) : 0;
}

}  // namespace

// --- cells ---

void EquipUpBuffItem::Refresh() {
    SetText(buffName, buffPair.buffName);
    SetText(buffFrom, core::DisplayDecimal(buffPair.buffFrom));
    SetText(buffTo, core::DisplayDecimal(buffPair.buffTo));
}

void EquipUpMaterialItem::Start() {
    // The object of the background sprite takes the press; the cell reports its own object, which
    // SelectMaterial then looks up in the list.
    if (engine::ui::Sprite* bg = bgSprite.Get())
        Bind(bg->GetGameObject(), *this, [this](engine::GameObject* sender) { OnBtnClick(sender); });
}

void EquipUpMaterialItem::Refresh() {
    const data::PropData* prop = materialData.propData.get();
    if (engine::ui::Sprite* s = materialSprite.Get()) s->SetSpriteName(prop ? prop->Sprite : std::string());
    // The text is held amount over needed amount: 3 held of 5 needed gives "3/5". A material
    // without a prop record shows 0 held, no sprite name and the colour for star 1.
    SetText(amountLabel, std::to_string(prop ? Held(prop->ID) : 0) + "/" + std::to_string(materialData.amount));
    if (engine::ui::Sprite* s = bgSprite.Get()) s->SetTint(WeaponQuality::GetPropColor(prop ? prop->Star : 1));
}

void EquipUpMaterialItem::OnBtnClick(engine::GameObject*) {
    if (OnMaterailClick) OnMaterailClick(GetGameObject());
}

void EquipDropLevelItem::Start() {
    Bind(goGoLevelBtn.Get(), *this, [this](engine::GameObject*) {
        if (OnGoLevelBtnClick) OnGoLevelBtnClick(GetGameObject());
    });
}

void EquipDropLevelItem::Refresh() {
    const data::LevelData* level = levelData.get();
    // The level's difficulty text comes before its name; a cell without a level gets an empty text
    // and a disabled button.
    SetText(levelName, level ? level->GetHardText() + " " + level->GetName() : std::string());
    engine::GameObject* go = goGoLevelBtn.Get();
    if (go == nullptr) return;
    go->SetActive(true);
    // A level without archive row is shown locked rather than offered.
    archive::PlayerArchive* archive = Helper().PlayerArchive.get();
    // A missing row is an expected case here, hence OnMiss::Quiet; it leads to the same disabled
    // button as a row that is not unlocked.
    const auto row = archive && level ? archive->GetLevelDataArchive(level->ID, core::OnMiss::Quiet) : nullptr;
    if (auto* button = go->GetComponent<engine::ui::Button>()) button->SetIsEnabled(row && row->UnLock);
}

// --- dialog ---

void EquipUpDialog::Awake() { BuildLists(); }

// Called from both Awake and EnterShow, so that the lists are ready whichever comes first;
// listsBuilt_ makes the later call do nothing.
void EquipUpDialog::BuildLists() {
    if (listsBuilt_) return;
    listsBuilt_ = true;
    buffs_.SetGrid(goBuffItemGroup.Get());
    buffs_.SetItemTemplate(goBuffItemTemp.Get());
    // The string is a position in buffPairs_. at() throws on a position past the end, so the list
    // must be refilled whenever the vector shrinks.
    buffs_.OnFillItem = [this](engine::GameObject* item, const std::string& data) {
        if (auto* cell = item->GetComponent<EquipUpBuffItem>()) cell->buffPair = buffPairs_.at(std::stoul(data));
    };
    buffs_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* cell = item->GetComponent<EquipUpBuffItem>()) cell->Refresh();
    };
    materials_.SetGrid(goMaterialItemGroup.Get());
    materials_.SetItemTemplate(goMaterialItemTemp.Get());
    // The string is a position in the whole of curMaterials_, including entries of amount 0 that
    // get no cell. The click is routed back to the dialog, which owns the choice.
    materials_.OnFillItem = [this](engine::GameObject* item, const std::string& data) {
        auto* cell = item->GetComponent<EquipUpMaterialItem>();
        if (cell == nullptr) return;
        cell->materialData = curMaterials_.at(std::stoul(data));
        cell->OnMaterailClick = [this](engine::GameObject* c) { SelectMaterial(c); };
    };
    materials_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* cell = item->GetComponent<EquipUpMaterialItem>()) cell->Refresh();
    };
    drops_.SetGrid(goEquipDropGroup.Get());
    drops_.SetItemTemplate(goEquipDropTemp.Get());
    // Unlike the other two lists, this one carries a level id and looks the level up. An unknown
    // id may leave levelData empty, which the cell's Refresh and OnGoLevel both allow for.
    drops_.OnFillItem = [this](engine::GameObject* item, const std::string& data) {
        auto* cell = item->GetComponent<EquipDropLevelItem>();
        if (cell == nullptr) return;
        cell->levelData = Helper().GetLevelDataById(data);
        cell->OnGoLevelBtnClick = [this](engine::GameObject* c) { OnGoLevel(c); };
    };
    drops_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* cell = item->GetComponent<EquipDropLevelItem>()) cell->Refresh();
    };
}

void EquipUpDialog::Start() {
    Bind(goDismissBtn.Get(), *this, [this](engine::GameObject* s) { OnBtnDismissClick(s); });
    for (const auto& b : categoryBtns) Bind(b.Get(), *this, [this](engine::GameObject* s) { OnBtnCategoryClick(s); });
    Bind(equipUpBtn.Get(), *this, [this](engine::GameObject* s) { OnBtnEquipUpClick(s); });
    Bind(equipUpMaxBtn.Get(), *this, [this](engine::GameObject* s) { OnBtnEquipUpMaxClick(s); });
}

EquipUpCategoryBtn* EquipUpDialog::CurCategoryBtn() const { return curCategory_.Get(); }

// Looked up anew on each call, so a change of the character in use on the entry screen is followed
// without a stored pointer.
archive::IEquipOwner* EquipUpDialog::Owner() const {
    return frontend::CharInfoEquipOwner(EntryUI.Get());
}

// An empty id means that no category is chosen yet; TryEquipUp relies on this to refuse.
std::string EquipUpDialog::CurEquipId() const {
    const EquipUpCategoryBtn* btn = curCategory_.Get();
    return btn ? btn->equipCategoryID : std::string();
}

std::string EquipUpDialog::CurEquipName() const {
    const auto equip = Helper().GetEquipData(CurEquipId());
    return equip ? equip->Name() : std::string();
}

// EntryUI should be set before this call, because the owner is found through it. Refresh comes
// first to hand EntryUI to the category buttons and update them. On the first opening no category
// is chosen yet, so the rest of Refresh has nothing to show until SelectCategory fills it. An id
// that no button carries opens the first category.
void EquipUpDialog::EnterShow(const std::string& equipId) {
    GetGameObject()->SetActive(true);
    BuildLists();
    Refresh();
    SelectCategory(FindCategoryIndex(equipId));
}

void EquipUpDialog::Refresh() {
    for (const auto& b : categoryBtns) {
        auto* btn = b.Get() ? b.Get()->GetComponent<EquipUpCategoryBtn>() : nullptr;
        if (btn == nullptr) continue;
        // The button finds the equipment owner through this handle, so it must be set before the
        // button's own Refresh.
        btn->EntryUI = EntryUI;
        btn->Refresh();
    }
    // The detail pane comes last because it reads the chosen material cell, whose data the refill
    // in RefreshMaterials may have changed.
    RefreshCategory();
    RefreshMaterials();
    RefreshMaterialDetail();
}

void EquipUpDialog::RefreshCategory() {
    if (!curCategory_.Get()) return;
    SetText(equipName, CurEquipName());
    BuildBuffPairs();
}

void EquipUpDialog::RefreshMaterials() {
    if (!curCategory_.Get()) return;
    const archive::IEquipOwner* owner = Owner();
    // Without an owner the costs of level 1 are shown.
    const int level = owner ? owner->GetEquipLevel(CurEquipId()) : 1;
    curMaterials_ = data::EquipData::GetUpgradeMaterials(CurEquipId(), level);
    materials_.BeginFill();
    // Entries of amount 0 get no cell, but the others keep their position in the vector: amounts
    // 3, 0, 2 add "0" and "2". Numbering the cells in a row instead would make the second cell
    // show the wrong material.
    for (std::size_t i = 0; i < curMaterials_.size(); ++i)
        if (curMaterials_[i].amount != 0) materials_.AddItem(std::to_string(i));
    materials_.EndFill();
    // The same GetNum(level) figure is what TryEquipUp takes for a raise from this level, so the
    // label and the charge agree.
    SetText(equipUpCoinLabel, std::to_string(data::EquipData::GetNum(level)));
}

// Compares each stat at the current level with the next one. Without a piece or an owner the
// vector stays empty and the list is emptied too.
void EquipUpDialog::BuildBuffPairs() {
    buffPairs_.clear();
    const auto equip = Helper().GetEquipData(CurEquipId());
    const archive::IEquipOwner* owner = Owner();
    if (equip && owner) {
        const int l = owner->GetEquipLevel(CurEquipId());
        const auto add = [&](const char* key, float from, float to) {
            // A stat that is 0 on either side gets no row: 10 to 12 is listed, while 0 to 5 is
            // not. The order of the calls below is the order of the rows.
            if (from == 0 || to == 0) return;
            buffPairs_.emplace_back();
            buffPairs_.back().Init(equip, core::LocalizationUtility::GetValue4(key), from, to);
        };
        add("TIP_EQUIP_POWER", equip->GetP0Power(l), equip->GetP0Power(l + 1));
        add("TIP_EQUIP_ATTACK", equip->GetP1Attack(l), equip->GetP1Attack(l + 1));
        add("TIP_EQUIP_CRT", equip->GetP2Critical(l), equip->GetP2Critical(l + 1));
        add("TIP_EQUIP_AC", static_cast<float>(equip->GetP3Def(l)), static_cast<float>(equip->GetP3Def(l + 1)));
        add("TIP_EQUIP_HP", static_cast<float>(equip->GetP4Hp(l)), static_cast<float>(equip->GetP4Hp(l + 1)));
        add("TIP_EQUIP_RELOAD", equip->GetP5Reload(l), equip->GetP5Reload(l + 1));
    }
    buffs_.BeginFill();
    for (std::size_t i = 0; i < buffPairs_.size(); ++i) buffs_.AddItem(std::to_string(i));
    buffs_.EndFill();
}

// The result indexes categoryBtns. An id that no button carries is logged and gives 0, so callers
// fall back to the first category instead of failing.
int EquipUpDialog::FindCategoryIndex(const std::string& equipId) const {
    for (std::size_t i = 0; i < categoryBtns.size(); ++i) {
        const auto* btn = categoryBtns[i].Get() ? categoryBtns[i].Get()->GetComponent<EquipUpCategoryBtn>() : nullptr;
        if (btn && btn->equipCategoryID == equipId) return static_cast<int>(i);
    }
    engine::Log::Error("查询装备分类错误！" + equipId);
    return 0;
}

// An index out of range, an unset button or one without the component is logged, and the former
// category stays chosen.
void EquipUpDialog::SelectCategory(int index) {
    engine::GameObject* go = index >= 0 && index < static_cast<int>(categoryBtns.size())
                                 ? categoryBtns[static_cast<std::size_t>(index)].Get()
                                 : nullptr;
    auto* btn = go ? go->GetComponent<EquipUpCategoryBtn>() : nullptr;
    if (btn == nullptr) {
        engine::Log::Error("分类选择错误！" + std::to_string(index));
        return;
    }
    // Must be set before the refreshes below, since they take the equipment id from it. The
    // materials must in turn be listed before the first of them can be selected.
    curCategory_ = btn;
    if (auto* toggle = go->GetComponent<engine::ui::Toggle>()) toggle->Set(true);
    RefreshCategory();
    RefreshMaterials();
    SelectMaterial(0);
}

// The index counts the cells of the list, not the entries of curMaterials_, which may hold more
// because of amounts of 0. If there is no such cell, the error is logged and the former material
// stays chosen.
void EquipUpDialog::SelectMaterial(int index) {
    const auto& items = materials_.GetItems();
    engine::GameObject* go =
        index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].Get() : nullptr;
    auto* cell = go ? go->GetComponent<EquipUpMaterialItem>() : nullptr;
    if (cell == nullptr) {
        engine::Log::Error("材料选择错误！" + std::to_string(index));
        return;
    }
    curMaterial_ = cell;
    RefreshMaterialDetail();
}

void EquipUpDialog::SelectMaterial(engine::GameObject* cell) {
    const auto& items = materials_.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Get() == cell) return SelectMaterial(static_cast<int>(i));
    // A cell that is not in the list is passed on as -1, which is out of range, so the index
    // version logs it and keeps the choice.
    SelectMaterial(-1);
}

void EquipUpDialog::RefreshMaterialDetail() {
    const EquipUpMaterialItem* cell = curMaterial_.Get();
    // With no material chosen, or its cell gone, the pane keeps what it shows.
    if (cell == nullptr) return;
    const data::PropData* prop = cell->materialData.propData.get();
    if (engine::ui::Sprite* s = materialBGSprite.Get()) s->SetTint(WeaponQuality::GetPropColor(prop ? prop->Star : 1));
    if (engine::ui::Sprite* s = materialSprite.Get()) s->SetSpriteName(prop ? prop->Sprite : std::string());
    SetText(materialName, prop ? prop->Name() : std::string());
    SetText(materialAmount, std::to_string(prop ? Held(prop->ID) : 0));
    // The fill is opened and closed even without a prop, so the levels of the former material do
    // not stay listed. The key of each entry is the level id that the fill callback looks up.
    drops_.BeginFill();
    if (prop)
        for (const auto& entry : prop->ProduceLevels()) drops_.AddItem(entry.first);
    drops_.EndFill();
}

void EquipUpDialog::OnGoLevel(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<EquipDropLevelItem>() : nullptr;
    if (item == nullptr || !item->levelData) return;
    // The dialog hides first, then the level is selected, and the panel opens last so that the
    // selection is already made when it appears. Without a controller the dialog still closes.
    GetGameObject()->SetActive(false);
    Helper().SelectNormalLevel(*item->levelData);
    if (frontend::EntryUIController* controller = EntryUI.Get())
        controller->ShowNextPanel(frontend::GameUIType::LevelSelect);
}

// Tries to raise the current piece by one level and returns whether it did. `showTip` decides
// whether a refusal opens a dialog; with no owner or no chosen category it returns false without
// one.
bool EquipUpDialog::TryEquipUp(bool showTip) {
    archive::IEquipOwner* owner = Owner();
    const std::string id = CurEquipId();
    if (owner == nullptr || id.empty()) return false;
    const int l = owner->GetEquipLevel(id);
    int reason = 0;
    // Everything is checked before anything is spent, so a material without record is never taken.
    if (data::EquipData::CheckCanUpgrade(id, l, owner->MercLevel(), Held, reason)) {
        core::GameHelper& helper = Helper();
        // The costs are those of `l`, the level before the raise, which was also the level
        // checked. Entries of amount 0 cost nothing and are passed over, as in the material list.
        for (const auto& m : data::EquipData::GetUpgradeMaterials(id, l))
            if (m.amount != 0 && m.propData)
                helper.LostReward(m.propData->ID, m.amount, core::ObtainMethodType::EquipLevelUp);
        helper.LostReward("63002", data::EquipData::GetNum(l), core::ObtainMethodType::EquipLevelUp);
        owner->AddEquipLevel(id, 1);
        // Runs after the spending and the raise, so the lists now show the next level's costs and
        // what is left. The two notifications follow once levels and amounts are both final.
        Refresh();
        helper.PlayerMoneyChangedEvent();
        helper.RaisePlayerInfoChanged();
        return true;
    }
    if (!showTip) return false;
    frontend::EntryUIController* controller = EntryUI.Get();
    if (controller == nullptr) return false;
    // Reasons 1 and 3 each show a message, and reason 2 offers to buy coins. Another value is
    // refused without a dialog.
    if (reason == 1) {
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_EQUIP_UP2"));
    } else if (reason == 3) {
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_EQUIP_UP4"));
    } else if (reason == 2) {
        controller->ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "",
                                         core::LocalizationUtility::GetValue4("TIP_EQUIP_UP3"));
    }
    return false;
}

void EquipUpDialog::OnBtnCategoryClick(engine::GameObject* sender) {
    const auto* btn = sender ? sender->GetComponent<EquipUpCategoryBtn>() : nullptr;
    // Pressing the category already chosen does nothing, which keeps the chosen material;
    // SelectCategory would go back to the first one.
    if (btn == nullptr || btn == curCategory_.Get()) return;
    SelectCategory(FindCategoryIndex(btn->equipCategoryID));
}

void EquipUpDialog::OnBtnEquipUpClick(engine::GameObject*) {
    archive::PlayerArchive* archive = Helper().PlayerArchive.get();
    // Tips are held back while the tutorial is handling input, so a refusal opens no dialog over
    // it; without an archive they are allowed.
    TryEquipUp(!(archive && archive->IsTutorialHandling()));
    // The press is counted whether or not the raise went through.
    platform::AnalyseUtil::CountEventLevelUpEquip("升级" + CurEquipName());
}

void EquipUpDialog::OnBtnEquipUpMaxClick(engine::GameObject*) {
    // The first try may explain a refusal; the repeats are silent, so running out after some
    // raises opens no dialog. From level 4 with means for three raises, the first call gives 5,
    // the loop gives 6 and 7, and the next check fails and ends it. Each raise does its own check,
    // payment and Refresh, because the costs depend on the level.
    if (TryEquipUp(true))
        while (TryEquipUp(false)) {
        }
    platform::AnalyseUtil::CountEventLevelUpEquip("一键升级" + CurEquipName());
}

void EquipUpDialog::OnBtnDismissClick(engine::GameObject*) { GetGameObject()->SetActive(false); }

}  // namespace shop
