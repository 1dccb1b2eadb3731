#pragma once
// The warehouse's fragment page: every flagged fragment kind of a damage weapon, also at 0
// owned, most owned first.
//
// Rules:
// - A fragment whose weapon has no star or base record is left out with an error; it does
//   not count for the badge either, since it can never be exchanged.
// - The badge counts grenade and rocket fragments, which the page does not list.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

class FragmentExhangeDailog;

/// The fragment page of the warehouse.
class WareHouseFragment : public engine::Behaviour {
    LS_COMPONENT(WareHouseFragment, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> fragmentGroup;
    engine::Handle<engine::GameObject> fragmentTemp;
    engine::Handle<engine::GameObject> goEntryRoot;
    /// The exchange result dialog.
    engine::Handle<FragmentExhangeDailog> fragmentDailog;

    /// Lists the fragments again; nothing before the page is created.
    void LoadFragments();
    /// Redraws the listed cells.
    void RefreshFragments();
    /// Some flagged fragment is owned at least Amount times (and its weapon exists).
    static bool IsExchangeEnable();
    /// Amount owned, then floored base power, each highest first.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    core::GridItemList m_List;
};

}  // namespace shop
