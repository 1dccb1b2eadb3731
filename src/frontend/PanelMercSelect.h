#pragma once
// The choice of the mercenary for the slot open on the character screen: the free mercenaries
// and the slot's own, filtered by weapon type and sorted by power, the present and the chosen
// one side by side, their comparison, and into battle.
//
// Rules:
// - Each visit starts with the slot's own mercenary marked and nothing chosen; only a free
//   mercenary can be chosen, so the slot is only ever filled with one in no slot.
// - The page always goes back to the character screen: on the slot when it has a mercenary,
//   else on the player.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/core/GridItemList.h"
#include "src/data/WeaponTypes.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace archive {
class MercDataArchive;
}

namespace frontend {

class CharSelectItemMerc;
class EntryUIController;
class MercCompareDialog;

/// The mercenary choice for a team slot.
class PanelMercSelect : public engine::Behaviour {
    LS_COMPONENT(PanelMercSelect, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::ui::Label> battleMercName;
    engine::Handle<engine::ui::Label> battleMercPower;
    engine::Handle<engine::ui::Label> selectMercName;
    engine::Handle<engine::ui::Label> selectMercPower;
    engine::Handle<engine::GameObject> goCompareBtn;
    engine::Handle<engine::GameObject> goBattleBtn;
    engine::Handle<MercCompareDialog> mercCompareDialog;
    /// Tabs All, Rifle, Snipe, Scatter, Gatling.
    std::vector<engine::Handle<engine::GameObject>> goCategoryBtns;
    engine::Handle<engine::GameObject> itemGroup;
    engine::Handle<engine::GameObject> itemTemp;
    engine::Handle<engine::GameObject> goGridContent;
    engine::Vec3 gridStartPos;
    std::vector<std::shared_ptr<archive::MercDataArchive>> mercList;
    core::GridItemList gridList;
    data::WeaponTypes filterType = data::WeaponTypes::All;
    engine::Handle<EntryUIController> entryUIController;
    bool IsFirstLoad = false;

    void EnterShow();
    void LoadDatas();
    void RefreshMercs() { gridList.ForEachActiveItem(); }

    void OnBackBtnClick(engine::GameObject* button);
    void OnCompareBtnClick(engine::GameObject* button);
    void OnBattleBtnClick(engine::GameObject* button);
    void OnCategoryBtnClick(engine::GameObject* button);
    void OnMercSelectClick(engine::GameObject* button);

protected:
    void Awake() override;

private:
    CharSelectItemMerc* SlotButton() const;
    void FindBattleAndSelected(std::shared_ptr<archive::MercDataArchive>& battle,
                               std::shared_ptr<archive::MercDataArchive>& selected) const;
    void RefreshSelectInfo();
    void ReselectSlotOnReturn();
};

}  // namespace frontend
