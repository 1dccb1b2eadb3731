#pragma once
// The warehouse's item and part pages: the flagged props with a prop record, battle items
// (kinds 1 and 2) on one page and parts and materials (kinds 4 and 5) on the other, by id.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

/// The item page of the warehouse.
class WareHouseProp : public engine::Behaviour {
    LS_COMPONENT(WareHouseProp, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> propGroup;
    engine::Handle<engine::GameObject> propTemp;
    engine::Handle<engine::GameObject> goEntryRoot;

    /// Lists the items again; nothing before the page is created.
    void LoadProps();
    /// Redraws the listed cells.
    void RefreshProps();
    /// The id texts, ascending.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    core::GridItemList m_List;
};

/// The part page of the warehouse.
class WareHousePart : public engine::Behaviour {
    LS_COMPONENT(WareHousePart, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> partGroup;
    engine::Handle<engine::GameObject> partTemp;
    engine::Handle<engine::GameObject> goEntryRoot;

    /// Lists the parts again; nothing before the page is created.
    void LoadParts();
    /// Redraws the listed cells.
    void RefreshParts();
    /// The id texts, ascending.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    core::GridItemList m_List;
};

}  // namespace shop
