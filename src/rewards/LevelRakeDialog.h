#pragma once
// The sweep dialog of the level chosen on the map: a level cleared with three stars is played
// by sweep cards and energy instead, round by round. Everything is paid before the first round
// shows and granted only when the run completes; each round shows for 1.5 s.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"
#include "src/data/RakeRoundData.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Label;
}
}  // namespace engine
namespace archive {
class LevelDataArchive;
}
namespace data {
class LevelData;
}

namespace rewards {

/// The sweep dialog.
class LevelRakeDialog : public engine::Behaviour {
    LS_COMPONENT(LevelRakeDialog, engine::Behaviour)
public:
    static constexpr const char* kRakeCard = "62003";
    static constexpr const char* kEnergy = "63001";
    static constexpr const char* kCoin = "63002";
    static constexpr const char* kExp = "63004";
    /// Most rounds of a multi-sweep.
    static constexpr int kMaxRounds = 10;
    /// A doubled sweep costs this many times the cards.
    static constexpr int kDoubleCost = 3;
    /// Seconds each round shows.
    static constexpr float kRoundTime = 1.5f;

    engine::Handle<engine::GameObject> panelRakePrepare;
    engine::Handle<engine::GameObject> panelRaking;
    engine::Handle<engine::GameObject> panelRakeFinish;
    engine::Handle<engine::GameObject> closeBtn;

    engine::Handle<engine::ui::Label> levelNameLabel;
    engine::Handle<engine::ui::Label> rakeLeftLabel;
    engine::Handle<engine::ui::Label> ticketAmountLabel;
    engine::Handle<engine::ui::Label> energyLabel;
    engine::Handle<engine::ui::Label> energyMultiLabel;
    engine::Handle<engine::ui::Label> rakeTitleLabel1;
    engine::Handle<engine::ui::Label> rakeTitleLabel2;
    engine::Handle<engine::ui::Label> rakeTitleLabel3;
    engine::Handle<engine::ui::Label> rakeTitleLabel4;
    engine::Handle<engine::ui::Label> ticketCostLabel1;
    engine::Handle<engine::ui::Label> ticketCostLabel2;
    engine::Handle<engine::ui::Label> ticketCostLabel3;
    engine::Handle<engine::ui::Label> ticketCostLabel4;
    engine::Handle<engine::GameObject> rakeBtn1;
    engine::Handle<engine::GameObject> rakeBtn2;
    engine::Handle<engine::GameObject> rakeBtn3;
    engine::Handle<engine::GameObject> rakeBtn4;

    engine::Handle<engine::GameObject> finishBtn;
    engine::Handle<engine::ui::Label> roundLabel;
    engine::Handle<engine::ui::Label> coinAmountLabel;
    engine::Handle<engine::ui::Label> expAmountLabel;
    engine::Handle<engine::GameObject> goRewardGrid;
    engine::Handle<engine::GameObject> goRewardItemTemplate;

    engine::Handle<engine::ui::Label> totalCoinAmountLabel;
    engine::Handle<engine::ui::Label> totalExpAmountLabel;
    engine::Handle<engine::GameObject> goTotalRewardGrid;
    engine::Handle<engine::GameObject> goTotalRewardItemTemplate;
    /// The finish effect; kept hidden, only its copies run.
    engine::Handle<engine::GameObject> goEffectTemp;

    int rakeRoundCount = 0;
    int rakeRoundIndex = 0;
    std::vector<std::shared_ptr<data::RakeRoundData>> rakeRounds;
    /// Other drops summed by goods id at completion.
    std::map<std::string, std::shared_ptr<data::RewardData>> totalDrops;

    /// Called with the dialog's object and a message for the player.
    engine::Callback<engine::GameObject*, const std::string&> OnMsgChange;

    /// Shows the dialog for the current level.
    void EnterShow();
    void ShowPrepare();
    void RefreshPrepare();
    /// The rounds of a multi-sweep: the sweeps left when 1 to 9, else 10.
    int GetMultiRounds() const;
    /// Checks sweeps, cards and energy in that order and spends; false (with the message) spends nothing.
    bool TryPaySweep(int rounds, int cards);
    void StartSweep(int rounds, bool doubled);
    void BuildRounds(int rounds, bool doubled);
    void PlayRound(int index);
    void ShowRound(int index);
    void OnRoundTimer();
    void StopRoundTimer();
    void OnSaoDangComplete();
    void ShowFinishEffect();
    void SendMsg(const std::string& text);
    /// Reward cells by goods id, as text.
    static bool DropCustomSort(engine::Transform* a, engine::Transform* b);

    void OnBtnCloseClick(engine::GameObject* sender);
    void OnBtnRake1Click(engine::GameObject* sender);
    void OnBtnRake2Click(engine::GameObject* sender);
    void OnBtnRake3Click(engine::GameObject* sender);
    void OnBtnRake4Click(engine::GameObject* sender);
    void OnBtnFinishClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;

private:
    // The level and its record; false (logged) without either.
    bool Current(std::shared_ptr<data::LevelData>& level, std::shared_ptr<archive::LevelDataArchive>& record) const;
    void SetupRun();

    core::GridItemList roundList_;
    core::GridItemList totalList_;
    bool runReady_ = false;
};

}  // namespace rewards
