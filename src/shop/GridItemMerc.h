#pragma once
// One mercenary cell of the mercenary lists: the owned mercenary, its record, and the select
// button it reports. The warehouse drawing is kept to what the mercenary screens read: the
// selection tip, name, level, power, stars, icon and weapon type.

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
class MercDataArchive;
}
namespace data {
class MercData;
}

namespace shop {

/// A mercenary list item.
class GridItemMerc : public engine::Behaviour {
    LS_COMPONENT(GridItemMerc, engine::Behaviour)
public:
    std::shared_ptr<archive::MercDataArchive> dataArchive;
    std::shared_ptr<data::MercData> configData;
    /// Called with the select button's object.
    engine::Callback<engine::GameObject*> OnSelectBtnClick;
    engine::Handle<engine::GameObject> selectBtn;
    engine::Handle<engine::GameObject> goSelectTip;
    engine::Handle<engine::ui::Sprite> iconSprite;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> levelLabel;
    engine::Handle<engine::ui::Label> powerLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;

    /// Draws the cell from dataArchive and configData.
    void RefreshInWarehouse();

protected:
    void Awake() override;

private:
    void OnSelectClick(engine::GameObject* button);
};

}  // namespace shop
