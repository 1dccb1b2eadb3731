/*
 * Shows weapons as pictures and lets the player fill a star-up slot with an owned weapon. An add
 * click in the upgrade dialog points the chooser at a slot and calls its EnterShow, which collects
 * the candidates and fills the list by index. Picking a candidate hands its archive entry to the
 * slot, and the slot passes itself on to the upgrade dialog, which keeps the choice and rebuilds
 * its slots. The success dialog stands apart from that path: it needs its weapon set before
 * EnterShow and draws the stars and maximum levels on both sides of the step.
 */
#include "src/shop/WeaponStarMaterial.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponQuality.h"
#include "src/shop/WeaponUpDialog.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponPictureView, "shop.WeaponPictureView") {
    t.Field("weaponSprite", &WeaponPictureView::weaponSprite);
    t.Field("nameLabel", &WeaponPictureView::nameLabel);
    t.Field("bannerSprite", &WeaponPictureView::bannerSprite);
    t.Field("bgSprite", &WeaponPictureView::bgSprite);
    t.Field("starSprites", &WeaponPictureView::starSprites);
    t.Field("rankSprite", &WeaponPictureView::rankSprite);
}

LS_REGISTER_COMPONENT(WeaponStarUpItem, "shop.WeaponStarUpItem") {
    t.Field("goHasGun", &WeaponStarUpItem::goHasGun);
    t.Field("goNoGun", &WeaponStarUpItem::goNoGun);
    t.Field("goClearBtn", &WeaponStarUpItem::goClearBtn);
    t.Field("goAddBtn1", &WeaponStarUpItem::goAddBtn1);
    t.Field("goAddBtn2", &WeaponStarUpItem::goAddBtn2);
}

LS_REGISTER_COMPONENT(WeaponStarMaterialItem, "shop.WeaponStarMaterialItem") {
    t.Field("goChooseBtn", &WeaponStarMaterialItem::goChooseBtn);
}

LS_REGISTER_COMPONENT(WeaponStarMaterialDialog, "shop.WeaponStarMaterialDialog") {
    t.Field("itemGrid", &WeaponStarMaterialDialog::itemGrid);
    t.Field("itemTemplate", &WeaponStarMaterialDialog::itemTemplate);
    t.Field("goCloseBtn", &WeaponStarMaterialDialog::goCloseBtn);
}

LS_REGISTER_COMPONENT(WeaponStarUpSucDialog, "shop.WeaponStarUpSucDialog") {
    t.Field("beforeStars", &WeaponStarUpSucDialog::beforeStars);
    t.Field("afterStars", &WeaponStarUpSucDialog::afterStars);
    t.Field("beforeMaxLabel", &WeaponStarUpSucDialog::beforeMaxLabel);
    t.Field("afterMaxLabel", &WeaponStarUpSucDialog::afterMaxLabel);
    t.Field("goEffectTemplate", &WeaponStarUpSucDialog::goEffectTemplate);
    t.Field("goCloseBtn", &WeaponStarUpSucDialog::goCloseBtn);
}

namespace {

// A button missing from the scene is skipped, so a layout may leave out any of them.
void OnClick(const engine::Handle<engine::GameObject>& button, const engine::Object& owner,
             std::function<void(engine::GameObject*)> fn) {
    if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(owner, std::move(fn));
}

// A missing sprite stays in the result as null, so the sprites after it keep their star positions.
std::vector<engine::ui::Sprite*> Sprites(const std::vector<engine::Handle<engine::ui::Sprite>>& handles) {
    std::vector<engine::ui::Sprite*> sprites;
    for (const auto& h : handles) sprites.push_back(h.Get());
    return sprites;
}

// List items carry their index as text. Text that does not start with a number, or a number too
// large for int, makes stoi throw and gives 0, so "7" gives 7 and "abc" gives 0.
int ParseIndex(const std::string& data) {
    try {
        return std::stoi(data);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// Both records are checked before any widget is touched, so on false the previous picture stays as
// it was. The star comes from the star record, while the level comes from the owned weapon.
bool WeaponPictureView::ShowWeapon(const archive::WeaponDataArchive& weapon) const {
    const auto record = Helper().GetWeaponStarData(weapon.WeaponID, core::OnMiss::Log);
    if (!record || !record->WeaponBaseData) return false;
    const data::WeaponData& base = *record->WeaponBaseData;
    const int star = record->Star;
    if (engine::ui::Label* l = nameLabel.Get()) {
        l->text = base.NameWithLevel(weapon.Level);
        l->color = WeaponQuality::GetGunNameColor(star);
    }
    if (engine::ui::Sprite* s = weaponSprite.Get()) s->SetSpriteName(base.Sprite);
    if (engine::ui::Sprite* s = bannerSprite.Get()) s->SetTint(WeaponQuality::GetBannerColor(star));
    if (engine::ui::Sprite* s = bgSprite.Get()) s->SetTint(WeaponQuality::GetBgColor(star));
    WeaponQuality::UpdateStars(star, Sprites(starSprites));
    if (engine::ui::Sprite* s = rankSprite.Get()) s->SetSpriteName(WeaponQuality::QueryRankName(base.Rank));
    return true;
}

// --- slot ---

void WeaponStarUpItem::Awake() {
    // The callback is looked up at click time, not here, so it may be set or replaced after Awake.
    // WeaponUpDialog relies on this when it assigns new handlers on each fill.
    const auto clear = [this](engine::GameObject*) {
        if (OnClearBtnClick) OnClearBtnClick(GetGameObject());
    };
    const auto add = [this](engine::GameObject*) {
        if (OnAddBtnClick) OnAddBtnClick(GetGameObject());
    };
    OnClick(goClearBtn, *this, clear);
    OnClick(goAddBtn1, *this, add);
    OnClick(goAddBtn2, *this, add);
}

void WeaponStarUpItem::Refresh() {
    const bool has = MaterialArchive != nullptr;
    if (engine::GameObject* o = goHasGun.Get()) o->SetActive(has);
    if (engine::GameObject* o = goNoGun.Get()) o->SetActive(!has);
    if (has) ShowWeapon(*MaterialArchive);
}

// The archive entry is stored before the owner is called, because the owner reads it back from
// this slot to fill its own material list. A null item, such as a candidate that is gone by the
// time of the click, changes nothing.
void WeaponStarUpItem::ChooseMaterial(WeaponStarMaterialItem* item) {
    if (item == nullptr) return;
    MaterialArchive = item->archiveData;
    if (WeaponUpDialog* owner = OwnerDialog.Get()) owner->ChooseMaterial(this);
}

// --- candidate ---

void WeaponStarMaterialItem::Awake() {
    OnClick(goChooseBtn, *this, [this](engine::GameObject*) {
        if (OnItemClick) OnItemClick(GetGameObject());
    });
}

void WeaponStarMaterialItem::Refresh() {
    if (archiveData) ShowWeapon(*archiveData);
}

// --- chooser ---

void WeaponStarMaterialDialog::Awake() { SetUpList(); }

void WeaponStarMaterialDialog::SetUpList() {
    // Shown for the first time by EnterShow, which fills the list before the dialog awakes.
    if (listReady_) return;
    listReady_ = true;
    list_.SetGrid(itemGrid.Get());
    list_.SetItemTemplate(itemTemplate.Get());
    // The data is an index into candidates_, written by EnterShow. An index outside the list
    // leaves the item without a weapon or click handler.
    list_.OnFillItem = [this](engine::GameObject* item, const std::string& data) {
        const int index = ParseIndex(data);
        auto* candidate = item->GetComponent<WeaponStarMaterialItem>();
        if (candidate == nullptr || index < 0 || static_cast<std::size_t>(index) >= candidates_.size()) return;
        candidate->archiveData = candidates_[static_cast<std::size_t>(index)];
        // The click holds handles and resolves them when it runs, so it does nothing if the
        // chooser is gone. The slot takes the weapon first, then the chooser hides, even when the
        // slot no longer exists.
        candidate->OnItemClick = [self = engine::Handle<WeaponStarMaterialDialog>(this),
                                  picked = engine::Handle<WeaponStarMaterialItem>(candidate)](engine::GameObject*) {
            WeaponStarMaterialDialog* chooser = self.Get();
            if (chooser == nullptr) return;
            if (WeaponStarUpItem* slot = chooser->TargetSlot.Get()) slot->ChooseMaterial(picked.Get());
            chooser->GetGameObject()->SetActive(false);
        };
        item->SetName(candidate->archiveData->SeqID);
    };
    list_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* candidate = item->GetComponent<WeaponStarMaterialItem>()) candidate->Refresh();
    };
    OnClick(goCloseBtn, *this, [this](engine::GameObject*) { GetGameObject()->SetActive(false); });
}

// Returns an empty list unless the target slot, its owner dialog, the weapon to upgrade and the
// player archive are all there. A candidate must have the required material ID, be neither flagged
// nor equipped, and be a different entry from the weapon being upgraded. One already placed in a
// slot is left out too, so the same copy cannot be offered twice.
std::vector<std::shared_ptr<archive::WeaponDataArchive>> WeaponStarMaterialDialog::CollectCandidates() const {
    std::vector<std::shared_ptr<archive::WeaponDataArchive>> found;
    const WeaponStarUpItem* slot = TargetSlot.Get();
    const WeaponUpDialog* owner = slot ? slot->OwnerDialog.Get() : nullptr;
    const auto& archive = Helper().PlayerArchive;
    if (owner == nullptr || !owner->UpgradeWeapon || !archive) return found;
    const auto& weapon = owner->UpgradeWeapon;
    const std::string required = WeaponQuality::QueryMaterialWeaponID(weapon->WeaponID);
    for (const auto& [seq, candidate] : archive->WeaponDatas()) {
        if (!candidate || candidate->WeaponID != required) continue;
        if (candidate->IsHdieWeapon || candidate->Equip) continue;
        if (candidate == weapon || owner->IsMaterialContain(candidate.get())) continue;
        found.push_back(candidate);
    }
    return found;
}

// TargetSlot must be set before this call. The candidates are replaced before the first AddItem,
// since the items find their weapon by index in that list.
void WeaponStarMaterialDialog::EnterShow() {
    SetUpList();
    list_.BeginFill();
    candidates_ = CollectCandidates();
    for (std::size_t i = 0; i < candidates_.size(); ++i) list_.AddItem(std::to_string(i));
    list_.EndFill();
    GetGameObject()->SetActive(true);
}

// --- success dialog ---

void WeaponStarUpSucDialog::Awake() {
    OnClick(goCloseBtn, *this, [this](engine::GameObject*) { GetGameObject()->SetActive(false); });
}

// Expects toArchiveData to hold the weapon as it is after the star-up, so the old state is worked
// out as one star less. A record with star 3 shows 2 stars and the maximum level of star 2 on the
// before side. Without a weapon or a star record the dialog is not activated.
void WeaponStarUpSucDialog::EnterShow() {
    if (!toArchiveData) return;
    const auto record = Helper().GetWeaponStarData(toArchiveData->WeaponID, core::OnMiss::Log);
    if (!record) return;
    const int star = record->Star;
    ShowWeapon(*toArchiveData);
    WeaponQuality::UpdateStars(star - 1, Sprites(beforeStars));
    WeaponQuality::UpdateStars(star, Sprites(afterStars));
    if (engine::ui::Label* l = beforeMaxLabel.Get()) l->text = std::to_string(WeaponQuality::QueryMaxLevel(star - 1));
    if (engine::ui::Label* l = afterMaxLabel.Get()) l->text = std::to_string(WeaponQuality::QueryMaxLevel(star));
    if (engine::GameObject* effect = goEffectTemplate.Get()) {
        // The template is switched off before cloning and the copy is switched on, so the template
        // itself stays hidden.
        effect->SetActive(false);
        if (engine::GameObject* clone = engine::Instantiate(*effect, effect->GetParent())) clone->SetActive(true);
    }
    GetGameObject()->SetActive(true);
}

}  // namespace shop
