#pragma once
// One level button of the chapter map and its unlock-condition lines. A button carries the
// level id of each of the three difficulties, its stars, a lock and the conditions that still
// keep it locked; the condition lines are made from the template once and reused.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class LevelData;
}

namespace frontend {

/// One condition line: a star icon (kind 1 only) and its text.
class LevelUnlockDscItem : public engine::Behaviour {
    LS_COMPONENT(LevelUnlockDscItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> starSprite;
    engine::Handle<engine::ui::Label> dscLabel;
};

/// One level button on a chapter page.
class LevelBtn : public engine::Behaviour {
    LS_COMPONENT(LevelBtn, engine::Behaviour)
public:
    std::string levelIDNormal = "81101";
    std::string levelIDHard = "82101";
    std::string levelIDHell = "83101";
    /// Selection highlight.
    engine::Handle<engine::GameObject> activeEffect;
    engine::Handle<engine::ui::Sprite> starEnable1;
    engine::Handle<engine::ui::Sprite> starDisable1;
    engine::Handle<engine::ui::Sprite> starEnable2;
    engine::Handle<engine::ui::Sprite> starDisable2;
    engine::Handle<engine::ui::Sprite> starEnable3;
    engine::Handle<engine::ui::Sprite> starDisable3;
    /// Shown while the level is locked.
    engine::Handle<engine::GameObject> lockIcon;
    /// Container of the condition lines.
    engine::Handle<engine::GameObject> goUnlockCond;
    /// The grid on goUnlockCond, taken when the button is created.
    engine::Handle<engine::ui::Grid> m_GoUnlockCond;
    /// Template of one condition line.
    engine::Handle<engine::GameObject> goUnlockDspTemp;
    /// Condition lines made so far.
    std::vector<engine::Handle<LevelUnlockDscItem>> m_LevelUnlockDscItemList;

    /// The id of difficulty 3, 2, or the normal one for anything else.
    const std::string& LevelID(int id) const;
    /// Lights the first `startNum` stars for 0..3; any other value changes nothing.
    void SetStar(int startNum);
    void HideUnlockCond();
    /// Shows a line per set unlock condition of the level.
    void ShowUnlockCond(const data::LevelData& record);
    /// The text of one condition; empty for a kind without text.
    static std::string GetUnlockCondText(int kind, int arg);

protected:
    void Awake() override;

private:
    void ShowUnlockDscItem(const std::string& text, int kind, LevelUnlockDscItem& line);
    LevelUnlockDscItem* NextLine(std::size_t index);
};

/// One chapter page of the map.
class LevelChapter : public engine::Behaviour {
    LS_COMPONENT(LevelChapter, engine::Behaviour)
public:
    /// The page's 1-based position on the map.
    int chapterNum = 1;

    /// Reloads the buttons below the page, in tree order.
    const std::vector<LevelBtn*>& LoadLevelBtns();
    /// The buttons as last loaded.
    const std::vector<LevelBtn*>& LevelBtnList() const { return _levelBtnList; }

private:
    std::vector<LevelBtn*> _levelBtnList;
};

}  // namespace frontend
