#pragma once
// The warehouse's skin page: equips an owned skin, also straight after a shop purchase while
// the warehouse was never shown.

#include <string>

#include "engine/Component.h"

namespace shop {

/// The warehouse's skin page.
class WareHouseSkin : public engine::Behaviour {
    LS_COMPONENT(WareHouseSkin, engine::Behaviour)
public:
    /// Equips a skin and raises the skin-equip and player-info events, also for the skin
    /// already worn.
    void EquipSkin(const std::string& skinId);
};

}  // namespace shop
