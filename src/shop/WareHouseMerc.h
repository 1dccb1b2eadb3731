#pragma once
// The warehouse's mercenary page: the owned mercenaries filtered by weapon type through five
// buttons, strongest first. It is loaded only when first shown and when its type changes.
//
// Rules:
// - A mercenary without its star or base record is left out with an error.
// - Type buttons: All, Rifle, Snipe, Scatter, Gatling; later ones match nothing. The selected
//   type pressed again neither reloads nor resets the scroll.
// - Order: power at level 1, then power at the record's level, then star, each highest first.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/core/GridItemList.h"
#include "src/data/WeaponTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

/// The warehouse's mercenary page.
class WareHouseMerc : public engine::Behaviour {
    LS_COMPONENT(WareHouseMerc, engine::Behaviour)
public:
    /// The five type buttons.
    std::vector<engine::Handle<engine::GameObject>> goCategoryBtns;
    /// The scrolled content.
    engine::Handle<engine::GameObject> goGridContent;
    engine::Handle<engine::GameObject> itemGroup;
    engine::Handle<engine::GameObject> itemTemp;
    engine::Handle<engine::GameObject> goEntryRoot;

    /// Lists the mercenaries again; nothing before the page is created.
    void LoadDatas();
    /// -1 when a goes first, 1 when b does, 0 on a tie.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    data::WeaponTypes CurrentType() const { return m_CurType; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTypeBtnClick(engine::GameObject* button);

    data::WeaponTypes m_CurType = data::WeaponTypes::All;
    engine::Vec3 m_ContentStart;
    core::GridItemList m_List;
};

}  // namespace shop
