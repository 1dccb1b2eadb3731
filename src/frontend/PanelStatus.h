#pragma once
// The status bar above most menu pages: energy with its countdown, coins, diamonds and hot
// diamonds. It recovers energy over time while the menu runs, sells energy and coins for
// diamonds and grants hot diamonds for a watched reward video.
//
// Rules:
// - Recovery credits whole intervals since the role's EnergyLastTime, up to the maximum of the
//   role row of the player's level. It never takes energy away: with the clock gone back it
//   credits nothing and moves the stamp to now. Without a role row it recovers nothing.
// - Purchases never go below zero diamonds; the energy purchase also has a daily limit.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine
namespace engine::ui {
class Label;
class ProgressBar;
}  // namespace engine::ui
namespace core {
class GlobalEventArgs;
}
namespace shop {
class BuyCoinDialog;
}

namespace frontend {

class ConfirmDialog;
class EntryUIController;

/// The status bar.
class PanelStatus : public engine::Behaviour {
    LS_COMPONENT(PanelStatus, engine::Behaviour)
public:
    static constexpr int EnergyPrice = 500;
    static constexpr int EnergyAmount = 120;
    static constexpr int CoinPrice = 100;
    static constexpr int CoinAmount = 5000;
    /// Tag of the hot-diamond reward video.
    static constexpr const char* kHotCoinVideo = "AddHotCoin";

    engine::Handle<engine::GameObject> goEnergy;
    engine::Handle<engine::ui::Label> energyLabel;
    /// The energy purchase dialog; the bar owns it and binds it once.
    engine::Handle<ConfirmDialog> energyDialog;
    engine::Handle<engine::ui::Label> energyTimeLabel;
    engine::Handle<engine::ui::ProgressBar> energyTimeProgress;
    engine::Handle<engine::GameObject> goCoin;
    engine::Handle<engine::ui::Label> coinLabel;
    engine::Handle<shop::BuyCoinDialog> coinDialog;
    engine::Handle<engine::GameObject> goDiamond;
    engine::Handle<engine::ui::Label> diamondLabel;
    engine::Handle<engine::GameObject> goHotDiamond;
    engine::Handle<engine::ui::Label> hotDiamondLabel;
    engine::Handle<EntryUIController> _entryUIController;
    /// Energy was below the maximum at the last refresh.
    bool energyNotFull = false;
    /// Seconds between recovery runs.
    int _addEnergyInterval = 30;

    /// The amounts into the labels.
    void RefreshPlayerStates();
    /// One recovery run.
    void AddEnergyAuto();
    /// The countdown to the next point, or none when full.
    void ShowEnergyTime(bool full, float remainder, float interval);

    void OnBtnEnergyClick(engine::GameObject* sender);
    void OnEnergyBuyOk(engine::GameObject* sender);
    void OnEnergyDialogClose(engine::GameObject* sender);
    void OnCoinBuyOk1(engine::GameObject* sender);
    void OnCoinBuyOk2(engine::GameObject* sender);
    void OnCoinDialogClose(engine::GameObject* sender);
    void OnBtnCoinClick(engine::GameObject* sender);
    void OnBtnDiamondClick(engine::GameObject* sender);
    void OnBtnHotDiamondClick(engine::GameObject* sender);
    void OnHotDiamondAddEvent(engine::Object* sender, const core::GlobalEventArgs& args);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuyCoins(int times);
    void Tell(const char* key);

    bool subscribedAdEvent_ = false;
    bool missingRowLogged_ = false;
};

}  // namespace frontend
