#pragma once
// The levels whose clearing drops a part, one row each, with a go button on the unlocked ones.

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace archive {
class LevelDataArchive;
}
namespace data {
class LevelData;
}

namespace shop {

/// One source level of a part.
class WeaponPartLevelItem : public engine::Behaviour {
    LS_COMPONENT(WeaponPartLevelItem, engine::Behaviour)
public:
    std::function<void(engine::GameObject*)> OnGoLevelBtnClick;
    engine::Handle<engine::ui::Label> chapterLabel;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::GameObject> goLockBtn;
    engine::Handle<engine::GameObject> goGoBtn;

    const std::shared_ptr<data::LevelData>& SourceLevel() const { return sourceLevel_; }
    /// Sets the level and fetches its archive record (none: shown locked).
    void SetSourceLevel(std::shared_ptr<data::LevelData> level);
    void Refresh();

protected:
    void Awake() override;

private:
    std::shared_ptr<data::LevelData> sourceLevel_;
    std::shared_ptr<archive::LevelDataArchive> levelArchive_;
};

/// The part source levels dialog.
class WeaponPartLevelDialog : public engine::Behaviour {
    LS_COMPONENT(WeaponPartLevelDialog, engine::Behaviour)
public:
    std::function<void(engine::GameObject*)> OnGoLevelBtnClick;
    std::function<void(engine::GameObject*)> OnCloseBtnClick;
    engine::Handle<engine::GameObject> levelGrid;
    engine::Handle<engine::GameObject> rowTemplate;
    engine::Handle<engine::GameObject> goHasDropInfo;
    engine::Handle<engine::GameObject> goNoDropInfo;
    engine::Handle<engine::GameObject> goCloseBtn;

    const std::string& PartId() const { return partId_; }
    /// A different part rebuilds the rows at the next ShowDialog.
    void SetPartId(const std::string& partId);
    void ShowDialog();
    const core::GridItemList& Rows() const { return rows_; }
    /// Number of rebuilds so far.
    int RebuildCount() const { return rebuilds_; }

protected:
    void Awake() override;

private:
    void Rebuild();

    std::string partId_;
    bool rebuild_ = true;
    int rebuilds_ = 0;
    core::GridItemList rows_;
};

}  // namespace shop
