#pragma once
// The small windows of the mercenary screens: the comparison of the slot's mercenary with the
// chosen one, a mercenary's detail, the picker of star-up materials and the picker of a
// mercenary's weapon. Each shows and hides its own object; none is a page of the stack.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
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
class GridItemMerc;
}

namespace frontend {

/// The mercenary list order: higher level-1 power, then own power, then star.
bool MercSortBefore(engine::Transform* a, engine::Transform* b);
/// Fills a mercenary cell from a seq id and binds its select button.
void FillMercItem(engine::GameObject* item, const std::string& seqId,
                  std::function<void(engine::GameObject*)> onSelect);
/// The cell's warehouse drawing.
void RefreshMercItem(engine::GameObject* item);

/// The slot's mercenary beside the chosen one.
class MercCompareDialog : public engine::Behaviour {
    LS_COMPONENT(MercCompareDialog, engine::Behaviour)
public:
    enum class CompareLevel { CurrentLevel = 0, MaxLevel = 1 };

    engine::Handle<engine::GameObject> goCurrentBtn;
    engine::Handle<engine::GameObject> goMaxBtn;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::ui::Label> battlePowerLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> battleGoStars;
    engine::Handle<engine::ui::Sprite> battleAvatarSprite;
    engine::Handle<engine::ui::Sprite> battleGunTypeSprite;
    engine::Handle<engine::ui::Label> battleNameLabel;
    engine::Handle<engine::ui::Label> battleLevelLabel;
    engine::Handle<engine::ui::Label> battleHpLabel;
    engine::Handle<engine::ui::Label> battleDefLabel;
    engine::Handle<engine::ui::Label> battleAttkLabel;
    engine::Handle<engine::ui::Label> selectPowerLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> selectGoStars;
    engine::Handle<engine::ui::Sprite> selectAvatarSprite;
    engine::Handle<engine::ui::Sprite> selectGunTypeSprite;
    engine::Handle<engine::ui::Label> selectNameLabel;
    engine::Handle<engine::ui::Label> selectLevelLabel;
    engine::Handle<engine::ui::Label> selectHpLabel;
    engine::Handle<engine::ui::Label> selectDefLabel;
    engine::Handle<engine::ui::Label> selectAttkLabel;
    engine::Handle<engine::ui::Label> compareHpLabel;
    engine::Handle<engine::ui::Label> compareDefLabel;
    engine::Handle<engine::ui::Label> compareAttkLabel;
    std::shared_ptr<archive::MercDataArchive> BattleMerc;
    std::shared_ptr<archive::MercDataArchive> SelectedMerc;
    CompareLevel LevelMode = CompareLevel::CurrentLevel;

    void EnterShow();
    void Recalculate();

protected:
    void Awake() override;

private:
    void OnCurrentClick(engine::GameObject* button);
    void OnMaxClick(engine::GameObject* button);
    void OnOkClick(engine::GameObject* button);
};

/// A mercenary's description, skill and values at level 1 and 70.
class MercDetailDialog : public engine::Behaviour {
    LS_COMPONENT(MercDetailDialog, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> avatarSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> mercDescLabel;
    engine::Handle<engine::ui::Label> skillDescLabel;
    engine::Handle<engine::ui::Label> basePowerLabel;
    engine::Handle<engine::ui::Label> baseHpLabel;
    engine::Handle<engine::ui::Label> baseDefLabel;
    engine::Handle<engine::ui::Label> baseAttkLabel;
    engine::Handle<engine::ui::Label> maxPowerLabel;
    engine::Handle<engine::ui::Label> maxHpLabel;
    engine::Handle<engine::ui::Label> maxDefLabel;
    engine::Handle<engine::ui::Label> maxAttkLabel;
    /// Set by the shop before EnterShow.
    std::shared_ptr<data::MercData> configData;

    void EnterShow();
    void Recalculate();

protected:
    void Awake() override;

private:
    void OnBackClick(engine::GameObject* button);
};

/// The picker of the free copies given up by a star-up.
class MercStarUpSelectPanel : public engine::Behaviour {
    LS_COMPONENT(MercStarUpSelectPanel, engine::Behaviour)
public:
    /// Called after every click on an item.
    std::function<void(shop::GridItemMerc*)> OnSelectChanged;
    engine::Handle<engine::ui::Label> NeedMercNum;
    engine::Handle<engine::ui::Label> SelectMercNum;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> itemGroup;
    engine::Handle<engine::GameObject> itemTemp;
    engine::Handle<engine::GameObject> goGridContent;
    core::GridItemList gridList;
    std::shared_ptr<archive::MercDataArchive> TargetMerc;

    /// Free mercenaries of the same base at the material star.
    static std::vector<std::shared_ptr<archive::MercDataArchive>> GetValidArchives(const archive::MercDataArchive& merc);
    void EnterShow();
    void ClearSelected();
    int GetSelectedCount() const { return static_cast<int>(selectedMercs.size()); }
    const std::vector<std::shared_ptr<archive::MercDataArchive>>& SelectedMercs() const { return selectedMercs; }
    void RefreshMercs() { gridList.ForEachActiveItem(); }

protected:
    void Awake() override;

private:
    void LoadDatas();
    void RefreshSelectInfo();
    void OnMercSelectClick(engine::GameObject* button);
    void SelectMercItem(shop::GridItemMerc& item);
    void OnOkClick(engine::GameObject* button);

    std::vector<std::shared_ptr<archive::MercDataArchive>> selectedMercs;
};

/// The picker of a weapon for a mercenary.
class MercWeaponSelectPanel : public engine::Behaviour {
    LS_COMPONENT(MercWeaponSelectPanel, engine::Behaviour)
public:
    /// Called after a weapon is given.
    std::function<void()> OnWeaponChanged;
    engine::Handle<engine::GameObject> goItemGroup;
    engine::Handle<engine::GameObject> goItemTemp;
    engine::Handle<engine::GameObject> goGridContent;
    core::GridItemList gridList;
    std::shared_ptr<archive::MercDataArchive> OwnerMerc;

    void EnterShow();

protected:
    void Awake() override;

private:
    void LoadDatas();
    void OnWeaponEquipClick(engine::GameObject* item);
};

}  // namespace frontend
