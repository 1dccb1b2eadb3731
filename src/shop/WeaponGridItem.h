#pragma once
// One weapon cell: the weapon record it shows and the widgets that draw it. The pages that
// list weapons fill the widgets; the cell reports its equip and enhance buttons.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace archive {
class WeaponDataArchive;
}

namespace shop {

/// A weapon list item.
class WeaponGridItem : public engine::Behaviour {
    LS_COMPONENT(WeaponGridItem, engine::Behaviour)
public:
    /// The weapon shown.
    std::shared_ptr<archive::WeaponDataArchive> dataArchive;
    /// Called with the cell's object by its equip button.
    engine::Callback<engine::GameObject*> OnEquipBtnClick;
    /// Called with the cell's object by its enhance button.
    engine::Callback<engine::GameObject*> OnEnhanceBtnClick;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> gunTypeLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;
    engine::Handle<engine::GameObject> equipBtn;
    engine::Handle<engine::GameObject> enhanceBtn;

protected:
    void Start() override;

private:
    void OnEquipClick(engine::GameObject* button);
    void OnEnhanceClick(engine::GameObject* button);
};

}  // namespace shop
