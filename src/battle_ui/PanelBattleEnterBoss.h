#pragma once
// The card shown with the boss or VIP warning: the enemy's name, the attack of its weapon at
// its level, its defence and hit points. Each label is optional.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui
namespace data {
class EnemySkinData;
}  // namespace data

namespace battle_ui {

/// The boss or VIP card.
class PanelBattleEnterBoss : public engine::Behaviour {
    LS_COMPONENT(PanelBattleEnterBoss, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> atkLabel;
    engine::Handle<engine::ui::Label> defLabel;
    engine::Handle<engine::ui::Label> hpLabel;

    const std::shared_ptr<data::EnemySkinData>& SkinData() const { return skinData_; }
    void SetSkinData(std::shared_ptr<data::EnemySkinData> value) { skinData_ = std::move(value); }

    /// Fills the card from SkinData.
    void Rrefresh();

private:
    std::shared_ptr<data::EnemySkinData> skinData_;
};

}  // namespace battle_ui
