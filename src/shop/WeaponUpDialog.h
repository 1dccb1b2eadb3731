#pragma once
// The weapon upgrade dialog: one owned weapon with its stats now and at the next level, and the
// upgrade its state allows (level-up below its star's highest level, star-up at it unless that
// is level 60). It prices and shows; its buttons only report to the gun status panel.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace archive {
class WeaponDataArchive;
}
namespace data {
class PropData;
class WeaponStarData;
}  // namespace data

namespace shop {

class WeaponStarMaterialDialog;
class WeaponStarUpItem;
class WeaponStarUpSucDialog;

/// One required part of a level-up.
class WeaponPartUpItem : public engine::Behaviour {
    LS_COMPONENT(WeaponPartUpItem, engine::Behaviour)
public:
    std::string partID;
    int partHasAmount = 0;
    int partReqAmount = 0;
    engine::Handle<engine::ui::Sprite> partSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Sprite> qualitySprite;
    engine::Handle<engine::ui::Label> amountLabel;

    /// Shows the part (null: an empty cell that is never enough), held and required.
    void Refresh(const data::PropData* part, int held, int required);
    /// Held ≥ required, and the part is known.
    bool IsPartEnough() const { return known_ && partHasAmount >= partReqAmount; }

private:
    bool known_ = false;
};

/// The weapon upgrade dialog.
class WeaponUpDialog : public engine::Behaviour {
    LS_COMPONENT(WeaponUpDialog, engine::Behaviour)
public:
    using WeaponUpBtnClickHandler = std::function<void(engine::GameObject*)>;
    using PartGoBtnClickHandler = std::function<void(engine::GameObject*)>;

    std::shared_ptr<archive::WeaponDataArchive> UpgradeWeapon;
    bool CanLevelUp = false;
    bool CanStarUp = false;
    std::vector<std::shared_ptr<archive::WeaponDataArchive>> starUpMaterials;

    WeaponUpBtnClickHandler OnLevelUpBtnClick;
    WeaponUpBtnClickHandler OnLevelMaxBtnClick;
    WeaponUpBtnClickHandler OnStarUpCoinBtnClick;
    WeaponUpBtnClickHandler OnStarUpDiamondBtnClick;
    WeaponUpBtnClickHandler OnCloseBtnClick;
    PartGoBtnClickHandler OnPartGoBtnClick;

    // --- scene ---
    engine::Handle<engine::ui::Sprite> typeSprite;
    engine::Handle<engine::ui::Label> typeLabel;
    engine::Handle<engine::ui::Sprite> weaponSprite;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    engine::Handle<engine::ui::Label> dscLabel;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Label> curLevelLabel;
    engine::Handle<engine::ui::Label> nextLevelLabel;
    engine::Handle<engine::ui::Sprite> rankSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> starSprites;
    /// Attack, critical, rate, magazine, reload, accuracy, pierce: at the level, and at the next.
    std::vector<engine::Handle<engine::ui::Label>> statLabels1;
    std::vector<engine::Handle<engine::ui::ProgressBar>> statBars1;
    std::vector<engine::Handle<engine::ui::Label>> statLabels2;
    std::vector<engine::Handle<engine::ui::ProgressBar>> statBars2;
    engine::Handle<WeaponPartUpItem> partItem1;
    engine::Handle<WeaponPartUpItem> partItem2;
    engine::Handle<WeaponPartUpItem> partItem3;
    engine::Handle<WeaponPartUpItem> partItem4;
    engine::Handle<WeaponPartUpItem> partItem5;
    engine::Handle<engine::GameObject> goLevelUpGroup;
    engine::Handle<engine::GameObject> goLevelUpBtn;
    engine::Handle<engine::ui::Sprite> levelUpPriceSprite;
    engine::Handle<engine::ui::Label> levelUpPriceLabel;
    engine::Handle<engine::GameObject> goLevelMaxBtn;
    engine::Handle<engine::ui::Label> levelMaxPriceLabel;
    engine::Handle<engine::GameObject> goStarUpGroup;
    engine::Handle<engine::GameObject> goStarUpCoinBtn;
    engine::Handle<engine::ui::Label> starUpCoinLabel;
    /// The diamond star-up button; its price label sits on it.
    engine::Handle<engine::GameObject> goStarUpDiamondBtn;
    engine::Handle<engine::ui::Label> starUpDiamondLabel;
    engine::Handle<engine::GameObject> slotGrid;
    engine::Handle<engine::GameObject> slotTemplate;
    engine::Handle<WeaponStarMaterialDialog> starMaterialDailog;
    engine::Handle<WeaponStarUpSucDialog> starUpSucDailog;
    engine::Handle<engine::GameObject> goEffectTemplate;
    engine::Handle<engine::GameObject> goHelpPanel;
    engine::Handle<engine::GameObject> goHelpBtn;
    engine::Handle<engine::GameObject> goHelpCloseBtn;
    engine::Handle<engine::GameObject> goCloseBtn;
    float attkMax = 1000;
    float criticalMax = 150;
    float rateMax = 40;
    float magMax = 500;
    float reloadMax = 5;
    float accBase = 75;
    float accMax = 40;
    float pierceMax = 300;

    void ShowDialog();
    void RefreshDialog();
    void RefreshWeaponInfo();
    void RefreshLevelUpPrice();
    void RefreshStarUpPrice();
    int QueryLevelUpCoin() const;
    /// The weapon's star record, or null (logged).
    std::shared_ptr<data::WeaponStarData> QueryWeaponStar() const;
    int QueryStarUpCoin() const;
    int QueryStarUpDiamond() const;
    /// True when the weapon's base has a star-up price row, so a diamond star-up is offered.
    bool HasStarUpDiamond() const;
    bool IsMaterialFull() const;
    bool IsMaterialContain(const archive::WeaponDataArchive* weapon) const;
    void CostMaterials();
    void ChooseMaterial(WeaponStarUpItem* slot);
    void ShowUpEffect();
    /// The five part cells in category order.
    std::vector<WeaponPartUpItem*> PartItems() const;
    const core::GridItemList& SlotList() const { return slots_; }

protected:
    void Awake() override;

private:
    void RefreshPartItem(WeaponPartUpItem* cell, const std::string& category, int level);
    void RebuildSlots();
    void FillSlot(engine::GameObject* item, const std::string& data);
    void ClearSlot(engine::GameObject* item);

    core::GridItemList slots_;
};

}  // namespace shop
