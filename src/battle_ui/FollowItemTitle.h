#pragma once
// The title of an enemy's hit-point bar: its name, its level, the bar and the row of its
// resistances. The row is built once per title.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/WeaponTypes.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Grid;
class Label;
class ProgressBar;
}  // namespace engine::ui
namespace data {
class EnemySkinData;
}  // namespace data
namespace battle {
class HpDamage;
}  // namespace battle

namespace battle_ui {

/// The title over an enemy's bar.
class FollowItemTitle : public engine::Behaviour {
    LS_COMPONENT(FollowItemTitle, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> itemName;
    engine::Handle<engine::ui::Label> itemLv;
    engine::Handle<engine::ui::ProgressBar> itemHpBar;
    /// The resistance row, its grid and the template of one icon.
    engine::Handle<engine::GameObject> goRssRoot;
    engine::Handle<engine::ui::Grid> rssGrid;
    engine::Handle<engine::GameObject> goItemRssTemp;

    const std::shared_ptr<data::EnemySkinData>& SkinData() const { return skinData_; }
    void SetSkinData(std::shared_ptr<data::EnemySkinData> value) { skinData_ = std::move(value); }
    battle::HpDamage* RoleHpDamage() const { return roleHpDamage_.Get(); }
    void SetRoleHpDamage(battle::HpDamage* value) { roleHpDamage_ = value; }

    /// RefreshRss, RefreshName, RefreshHp.
    void Refresh();
    void RefreshRss();
    void RefreshName();
    void RefreshHp();

private:
    void AddRssItem(data::WeaponTypes type);

    std::shared_ptr<data::EnemySkinData> skinData_;
    engine::Handle<battle::HpDamage> roleHpDamage_;
};

}  // namespace battle_ui
