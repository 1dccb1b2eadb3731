#pragma once
// The result of a fragment exchange: the new weapon at level 1 with a one-shot effect, a
// fresh copy of an inactive template each time (the template's TimeDestroyer ends each copy).

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class WeaponFragmentData;
}

namespace shop {

/// The fragment exchange result dialog.
class FragmentExhangeDailog : public engine::Behaviour {
    LS_COMPONENT(FragmentExhangeDailog, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;
    /// Inactive; copied at each showing.
    engine::Handle<engine::GameObject> goEffectTemplate;
    engine::Handle<engine::GameObject> goDismissBtn;
    /// The fragment kind exchanged.
    std::shared_ptr<data::WeaponFragmentData> fragmentData;

    /// Shows the result for fragmentData.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace shop
