#pragma once
// The equipment upgrade dialog of the character screen: raises one piece of the shown owner
// (the player or a mercenary) by one level for coins and materials, previews the stats the
// level gives and tells where a material drops.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"
#include "src/data/EquipUpMaterialData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace archive {
class IEquipOwner;
}
namespace data {
class EquipData;
class LevelData;
}  // namespace data
namespace frontend {
class EntryUIController;
}

namespace shop {

class EquipUpCategoryBtn;

/// One stat line of the preview: the stat at the current level and at the next.
class EquipUpBuffPairData {
public:
    std::shared_ptr<data::EquipData> equipData;
    std::string buffName;
    float buffFrom = 0;
    float buffTo = 0;

    void Init(std::shared_ptr<data::EquipData> equip, const std::string& name, float from, float to) {
        equipData = std::move(equip);
        buffName = name;
        buffFrom = from;
        buffTo = to;
    }
};

/// A stat cell.
class EquipUpBuffItem : public engine::Behaviour {
    LS_COMPONENT(EquipUpBuffItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> buffName;
    engine::Handle<engine::ui::Label> buffFrom;
    engine::Handle<engine::ui::Label> buffTo;
    EquipUpBuffPairData buffPair;

    void Refresh();
};

/// A material cell; a click on its background reports the cell.
class EquipUpMaterialItem : public engine::Behaviour {
    LS_COMPONENT(EquipUpMaterialItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> materialSprite;
    engine::Handle<engine::ui::Label> amountLabel;
    engine::Handle<engine::ui::Sprite> bgSprite;
    data::EquipUpMaterialData materialData;
    std::function<void(engine::GameObject*)> OnMaterailClick;

    void Refresh();
    void OnBtnClick(engine::GameObject* sender);

protected:
    void Start() override;
};

/// A level that drops the selected material; locked while the level is.
class EquipDropLevelItem : public engine::Behaviour {
    LS_COMPONENT(EquipDropLevelItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> levelName;
    engine::Handle<engine::GameObject> goGoLevelBtn;
    std::shared_ptr<data::LevelData> levelData;
    std::function<void(engine::GameObject*)> OnGoLevelBtnClick;

    void Refresh();

protected:
    void Start() override;
};

/// The equipment upgrade dialog.
class EquipUpDialog : public engine::Behaviour {
    LS_COMPONENT(EquipUpDialog, engine::Behaviour)
public:
    std::vector<engine::Handle<engine::GameObject>> categoryBtns;
    engine::Handle<engine::ui::Label> equipName;
    engine::Handle<engine::GameObject> goBuffItemGroup;
    engine::Handle<engine::GameObject> goBuffItemTemp;
    engine::Handle<engine::GameObject> goMaterialItemGroup;
    engine::Handle<engine::GameObject> goMaterialItemTemp;
    engine::Handle<engine::GameObject> goEquipDropGroup;
    engine::Handle<engine::GameObject> goEquipDropTemp;
    engine::Handle<engine::ui::Label> equipUpCoinLabel;
    engine::Handle<engine::GameObject> equipUpBtn;
    engine::Handle<engine::GameObject> equipUpMaxBtn;
    engine::Handle<engine::GameObject> goDismissBtn;
    engine::Handle<engine::ui::Sprite> materialBGSprite;
    engine::Handle<engine::ui::Sprite> materialSprite;
    engine::Handle<engine::ui::Label> materialName;
    engine::Handle<engine::ui::Label> materialAmount;
    engine::Handle<frontend::EntryUIController> EntryUI;

    EquipUpCategoryBtn* CurCategoryBtn() const;
    EquipUpMaterialItem* CurMaterialItem() const { return curMaterial_.Get(); }
    const core::GridItemList& BuffList() const { return buffs_; }
    const core::GridItemList& MaterialList() const { return materials_; }
    const core::GridItemList& DropList() const { return drops_; }
    const std::vector<EquipUpBuffPairData>& BuffPairs() const { return buffPairs_; }

    /// Shows the dialog on one piece of the owner in use.
    void EnterShow(const std::string& equipId);
    /// Redraws the category buttons, the preview, the costs and the material detail.
    void Refresh();

    void OnBtnCategoryClick(engine::GameObject* sender);
    void OnBtnEquipUpClick(engine::GameObject* sender);
    void OnBtnEquipUpMaxClick(engine::GameObject* sender);
    void OnBtnDismissClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildLists();
    bool TryEquipUp(bool showTip);
    void SelectCategory(int index);
    int FindCategoryIndex(const std::string& equipId) const;
    void SelectMaterial(int index);
    void SelectMaterial(engine::GameObject* cell);
    void BuildBuffPairs();
    void RefreshCategory();
    void RefreshMaterials();
    void RefreshMaterialDetail();
    void OnGoLevel(engine::GameObject* cell);
    archive::IEquipOwner* Owner() const;
    std::string CurEquipId() const;
    std::string CurEquipName() const;

    core::GridItemList buffs_;
    core::GridItemList materials_;
    core::GridItemList drops_;
    bool listsBuilt_ = false;
    std::vector<data::EquipUpMaterialData> curMaterials_;
    std::vector<EquipUpBuffPairData> buffPairs_;
    engine::Handle<EquipUpCategoryBtn> curCategory_;
    engine::Handle<EquipUpMaterialItem> curMaterial_;
};

}  // namespace shop
