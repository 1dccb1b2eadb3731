#pragma once
// Star-up materials: the slots of the upgrade dialog, the chooser of owned copies that may fill
// a slot, and the dialog that shows a weapon's new star.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace archive {
class WeaponDataArchive;
}

namespace shop {

class WeaponUpDialog;
class WeaponStarMaterialItem;

using ItemClickHandler = std::function<void(engine::GameObject*)>;

/// The picture every material view shows of a weapon.
class WeaponPictureView : public engine::Behaviour {
    LS_COMPONENT(WeaponPictureView, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> weaponSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> starSprites;
    engine::Handle<engine::ui::Sprite> rankSprite;

    /// Shows the weapon; false when its star record is missing.
    bool ShowWeapon(const archive::WeaponDataArchive& weapon) const;
};

/// One material slot of the upgrade dialog.
class WeaponStarUpItem : public WeaponPictureView {
    LS_COMPONENT(WeaponStarUpItem, WeaponPictureView)
public:
    std::shared_ptr<archive::WeaponDataArchive> MaterialArchive;
    engine::Handle<WeaponUpDialog> OwnerDialog;
    ItemClickHandler OnClearBtnClick;
    ItemClickHandler OnAddBtnClick;
    engine::Handle<engine::GameObject> goHasGun;
    engine::Handle<engine::GameObject> goNoGun;
    engine::Handle<engine::GameObject> goClearBtn;
    engine::Handle<engine::GameObject> goAddBtn1;
    engine::Handle<engine::GameObject> goAddBtn2;

    void Refresh();
    void ChooseMaterial(WeaponStarMaterialItem* item);

protected:
    void Awake() override;
};

/// One candidate of the material chooser.
class WeaponStarMaterialItem : public WeaponPictureView {
    LS_COMPONENT(WeaponStarMaterialItem, WeaponPictureView)
public:
    std::shared_ptr<archive::WeaponDataArchive> archiveData;
    ItemClickHandler OnItemClick;
    engine::Handle<engine::GameObject> goChooseBtn;

    void Refresh();

protected:
    void Awake() override;
};

/// The chooser of material weapons for one slot.
class WeaponStarMaterialDialog : public engine::Behaviour {
    LS_COMPONENT(WeaponStarMaterialDialog, engine::Behaviour)
public:
    engine::Handle<WeaponStarUpItem> TargetSlot;
    engine::Handle<engine::GameObject> itemGrid;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> goCloseBtn;

    void EnterShow();
    /// The owned weapons that may fill the target slot, in archive order.
    std::vector<std::shared_ptr<archive::WeaponDataArchive>> CollectCandidates() const;
    const std::vector<std::shared_ptr<archive::WeaponDataArchive>>& Candidates() const { return candidates_; }
    const core::GridItemList& List() const { return list_; }

protected:
    void Awake() override;

private:
    void SetUpList();

    std::vector<std::shared_ptr<archive::WeaponDataArchive>> candidates_;
    core::GridItemList list_;
    bool listReady_ = false;
};

/// Shows the weapon that moved up a star: its stars and highest level before and after.
class WeaponStarUpSucDialog : public WeaponPictureView {
    LS_COMPONENT(WeaponStarUpSucDialog, WeaponPictureView)
public:
    std::shared_ptr<archive::WeaponDataArchive> toArchiveData;
    std::vector<engine::Handle<engine::ui::Sprite>> beforeStars;
    std::vector<engine::Handle<engine::ui::Sprite>> afterStars;
    engine::Handle<engine::ui::Label> beforeMaxLabel;
    engine::Handle<engine::ui::Label> afterMaxLabel;
    engine::Handle<engine::GameObject> goEffectTemplate;
    engine::Handle<engine::GameObject> goCloseBtn;

    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace shop
