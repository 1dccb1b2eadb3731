#pragma once
// The dungeon choice: two dungeons, a new run from round 1 or a continue from the round where
// the last run stopped. A continue costs 10 diamonds unless one is already paid for; the paid
// continue stays until a dungeon battle starts.

#include "src/data/DungeonKey.h"
#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace rewards {

class DungeonSelectBtn;

/// The dungeon choice.
class PanelDungeonSelect : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDungeonSelect, frontend::EntryPageStandIn)
public:
    /// Diamonds ("63003") a continue costs.
    static constexpr int ContinuePrice = 10;

    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goContinueBtn;
    engine::Handle<engine::ui::Label> continueCostLabel;
    engine::Handle<engine::GameObject> goNewBtn;
    engine::Handle<engine::GameObject> goRewardBtn;
    engine::Handle<engine::ui::Label> lastRound;
    engine::Handle<engine::ui::Label> bestRound;
    engine::Handle<DungeonSelectBtn> dungeonBtn1;
    engine::Handle<DungeonSelectBtn> dungeonBtn2;

    void EnterShow();
    /// The labels of the current dungeon's record.
    void Refresh();
    void OnBtnDungeon1Click(engine::GameObject* sender);
    void OnBtnDungeon2Click(engine::GameObject* sender);
    void OnBtnNewClick(engine::GameObject* sender);
    void OnBtnContinueClick(engine::GameObject* sender);
    void ContinueDungeon();
    void OnBtnRewardClick(engine::GameObject* sender);
    void OnBtnBackClick(engine::GameObject* sender);
    /// Fills the panel's one key; SelectDungeon copies it.
    const data::DungeonKey& MakeDungeonKey(const std::string& dungeonId, int round);

protected:
    engine::GameObject* PageRoot() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    data::DungeonKey key_;
};

}  // namespace rewards
