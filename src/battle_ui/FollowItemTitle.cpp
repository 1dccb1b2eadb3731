/*
 * Fills an enemy's title from two sources: the skin data gives the name, the level and the
 * resistance icons, the hit-point component gives the bar. Refresh runs the three parts in turn,
 * and each part also works alone. Nothing here watches the sources, so they are set first and a
 * refresh is called after they change.
 */
#include "src/battle_ui/FollowItemTitle.h"

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "src/battle/HpDamage.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/EnemySkinData.h"
#include "src/shop/WeaponQuality.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(FollowItemTitle, "battle_ui.FollowItemTitle") {
    t.Field("itemName", &FollowItemTitle::itemName);
    t.Field("itemLv", &FollowItemTitle::itemLv);
    t.Field("itemHpBar", &FollowItemTitle::itemHpBar);
    t.Field("goRssRoot", &FollowItemTitle::goRssRoot);
    t.Field("rssGrid", &FollowItemTitle::rssGrid);
    t.Field("goItemRssTemp", &FollowItemTitle::goItemRssTemp);
}

void FollowItemTitle::Refresh() {
    RefreshRss();
    RefreshName();
    RefreshHp();
}

// The grid's child count is the only record that the row is built, so later calls add no second
// set of icons. The icon template must not sit under the grid: it would count as a child and stop
// the build.
void FollowItemTitle::RefreshRss() {
    engine::GameObject* root = goRssRoot.Get();
    if (skinData_ == nullptr || !skinData_->HasRss()) {
        if (root != nullptr) root->SetActive(false);
        return;
    }
    engine::ui::Grid* grid = rssGrid.Get();
    if (grid != nullptr && grid->GetTransform()->ChildCount() > 0) return;
    if (root != nullptr) root->SetActive(true);
    // The template is only a pattern to copy; left on, it would show as one icon too many.
    // AddRssItem switches each copy on.
    if (engine::GameObject* temp = goItemRssTemp.Get()) temp->SetActive(false);
    for (const auto& [key, value] : skinData_->RssDic())
        if (value > 0.0f) AddRssItem(data::EnemySkinData::RssKeyToWeaponType(key));
    // Laid out once, after the last icon is in.
    if (grid != nullptr) grid->Reposition();
}

void FollowItemTitle::AddRssItem(data::WeaponTypes type) {
    const engine::GameObject* temp = goItemRssTemp.Get();
    engine::ui::Grid* grid = rssGrid.Get();
    if (temp == nullptr || grid == nullptr) return;
    engine::GameObject* item = engine::Instantiate(*temp, grid->GetGameObject());
    item->SetActive(true);
    item->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
    if (auto* sprite = item->GetComponentInChildren<engine::ui::Sprite>(true))
        sprite->SetSpriteName(shop::WeaponQuality::WeaponTypeSprite(type));
}

void FollowItemTitle::RefreshName() {
    if (skinData_ == nullptr) return;
    if (engine::ui::Label* lv = itemLv.Get())
        lv->text = core::LocalizationUtility::GetValue4("TIP_LEVEL") + std::to_string(skinData_->EquipLevel());
    if (engine::ui::Label* name = itemName.Get()) name->text = core::LocalizationUtility::GetValue4(skinData_->DBName());
}

// The casts keep the fraction: 30 of 120 gives 0.25. Without a hit-point component, or with a
// total of 0, the bar is full, which also avoids dividing by zero.
void FollowItemTitle::RefreshHp() {
    engine::ui::ProgressBar* bar = itemHpBar.Get();
    if (bar == nullptr) return;
    const battle::HpDamage* hp = roleHpDamage_.Get();
    bar->SetValue(hp != nullptr && hp->hpTotal != 0 ? static_cast<float>(hp->hp) / static_cast<float>(hp->hpTotal) : 1.0f);
}

}  // namespace battle_ui
