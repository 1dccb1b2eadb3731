#pragma once
// The chapter map of the normal levels: three difficulties, chapter pages of level buttons,
// the detail of the selected level, and the sweep dialog. Levels unlock lazily: every refresh
// asks the facade's unlock rule for each button, which stores an unlock once its rule holds.
// Nothing of its own is saved: the selection per difficulty, locks, stars and the marks of a
// new difficulty live in the archive.
//
// Rules:
// - A first tap on an unlocked button selects its level (it becomes the current level); a tap
//   on the selected one opens the pre-battle page, unless a tutorial step is being handled.
// - A locked button takes no clicks; one whose id has no level record shows locked and logs.
// - Switching difficulty clears its new mark for good and scrolls to the page of the level
//   last selected there; a locked remembered level selects nothing and the map stays.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Panel;
class Sprite;
class Toggle;
}  // namespace engine::ui
namespace rewards {
class LevelRakeDialog;
}

namespace frontend {

class EntryUIController;
class LevelBtn;

/// The level selection page.
class PanelLevelSelect : public engine::Behaviour {
    LS_COMPONENT(PanelLevelSelect, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::ui::Toggle> hardBtn1;
    engine::Handle<engine::ui::Toggle> hardBtn2;
    engine::Handle<engine::ui::Toggle> hardBtn3;
    engine::Handle<engine::GameObject> hardTip1;
    engine::Handle<engine::GameObject> hardTip2;
    engine::Handle<engine::GameObject> hardTip3;
    engine::Handle<engine::GameObject> rakeBtn;
    engine::Handle<engine::GameObject> startBtn;
    engine::Handle<engine::ui::Label> levelDec;
    engine::Handle<engine::ui::Sprite> levelShot;
    engine::Handle<engine::ui::Label> levelName;
    engine::Handle<engine::ui::Label> activePower;
    engine::Handle<engine::ui::Sprite> dropGoods1;
    engine::Handle<engine::ui::Sprite> dropGoods1Quality;
    engine::Handle<engine::ui::Label> dropGoods1Amount;
    engine::Handle<engine::ui::Sprite> dropGoods2;
    engine::Handle<engine::ui::Sprite> dropGoods2Quality;
    engine::Handle<engine::ui::Label> dropGoods2Amount;
    engine::Handle<engine::ui::Sprite> dropGoods3;
    engine::Handle<engine::ui::Sprite> dropGoods3Quality;
    engine::Handle<engine::ui::Label> dropGoods3Amount;
    engine::Handle<engine::ui::Sprite> dropGoods4;
    engine::Handle<engine::ui::Sprite> dropGoods4Quality;
    engine::Handle<engine::ui::Sprite> dropGoods5;
    engine::Handle<engine::ui::Sprite> dropGoods5Quality;
    engine::Handle<engine::ui::Label> chapterTitle;
    engine::Handle<engine::ui::Label> rolePower;
    engine::Handle<engine::ui::Label> recommandPower;
    engine::Handle<engine::ui::Label> starDsp1;
    engine::Handle<engine::ui::Label> starDsp2;
    engine::Handle<engine::ui::Label> starDsp3;
    engine::Handle<engine::ui::Label> starTotal;
    engine::Handle<engine::GameObject> giftBtn;
    /// Leads to the dungeon choice; optional.
    engine::Handle<engine::GameObject> goLastLevelBtn;
    /// Chapter pages in map order, each with a LevelChapter.
    std::vector<engine::Handle<engine::GameObject>> goChapters;
    /// The clipped map, which also carries the scroll view.
    engine::Handle<engine::ui::Panel> mapPanel;
    engine::Handle<rewards::LevelRakeDialog> levelRakeDialog;
    engine::Handle<EntryUIController> m_EntryUIController;
    /// Shown difficulty, 1..3.
    int m_LevelHardId = 1;

    /// The map panel's local position when the page was created.
    engine::Vec3 MapPanelPos() const { return mapPanelPos_; }
    /// The map panel's clip offset when the page was created.
    engine::Vec2 MapPanelOffset() const { return mapPanelOffset_; }

    /// Shows the map on the current level's difficulty.
    void EnterShow();
    /// Selects and shows the remembered level of the shown difficulty; null when it is locked or
    /// has no button.
    LevelBtn* GetLevelBtn();
    /// Redraws every button of every page.
    void RefreshLevelButtons();
    /// Shows the level of the button in the detail area and makes it the current level.
    void ShowLevelDetail(LevelBtn& button);
    /// Moves the map to the button's page; nothing for null.
    void ScrollToChapter(LevelBtn* button);
    void RefreshHardTips();
    void SelectCurrentHardToggle();

    void OnBtnHard1Click(engine::GameObject* button);
    void OnBtnHard2Click(engine::GameObject* button);
    void OnBtnHard3Click(engine::GameObject* button);
    void OnBtnBackClick(engine::GameObject* button);
    void OnBtnRakeClick(engine::GameObject* button);
    void OnBtnStartClick(engine::GameObject* button);
    void OnBtnGiftClick(engine::GameObject* button);
    void OnBtnLastLevelClick(engine::GameObject* button);
    void OnLevelBtnClick(engine::GameObject* button);
    void OnRakeMsgChange(engine::GameObject* sender, const std::string& message);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelDataChanged();
    void OnNetDayChanged();
    void OnHardClick(int hard);
    void BindLevelButtons();
    LevelBtn* FindLevelBtn(const std::string& id) const;

    engine::Vec3 mapPanelPos_;
    engine::Vec2 mapPanelOffset_;
};

}  // namespace frontend
