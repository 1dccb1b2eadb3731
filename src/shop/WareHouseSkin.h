#pragma once
// The warehouse's skin page: the owned skins, strongest first, each with its worn mark or its
// equip button. It also equips straight after a shop purchase while the warehouse was never
// shown.
//
// Rules:
// - A skin without its configuration record is left out with an error.
// - Order: floored power bonus, highest first.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

/// The warehouse's skin page.
class WareHouseSkin : public engine::Behaviour {
    LS_COMPONENT(WareHouseSkin, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> skinGroup;
    engine::Handle<engine::GameObject> skinTemp;

    /// Lists the owned skins again; nothing before the page is created.
    void LoadSkins();
    /// Redraws the listed cells.
    void RefreshSkins();
    /// Equips a skin and raises the skin-equip and player-info events, also for the skin
    /// already worn.
    void EquipSkin(const std::string& skinId);
    /// -1 when a goes first, 1 when b does, 0 on a tie.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FillItem(engine::GameObject* item, const std::string& key);
    void OnEquipClick(engine::GameObject* cell);

    core::GridItemList m_List;
};

}  // namespace shop
