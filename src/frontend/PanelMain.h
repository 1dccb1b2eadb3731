#pragma once
// The main menu: the buttons that open every other page and offer, their badges and lock
// marks, the team power, the nickname with its region flag, the version notice, the nickname
// request once the early levels are passed, and the remote op-code lock of the whole menu.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GameHelper.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace frontend {

class EntryUIController;
class WidgetMainBtn;
class WidgetMainVideoADBtn;

/// The main menu page.
class PanelMain : public engine::Behaviour {
    LS_COMPONENT(PanelMain, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> optionBtn;
    engine::Handle<engine::GameObject> contactBtn;
    engine::Handle<engine::GameObject> goVersionNotify;
    engine::Handle<engine::ui::Label> versionLabel;
    engine::Handle<engine::ui::Grid> btnListGrid;
    engine::Handle<WidgetMainBtn> goNewbiePosterBtn;
    engine::Handle<WidgetMainBtn> goPaySeniorBtn;
    engine::Handle<WidgetMainBtn> goPayPTBtn;
    engine::Handle<WidgetMainBtn> goPayDeluxeBtn;
    engine::Handle<WidgetMainBtn> goRebateBtn;
    engine::Handle<WidgetMainVideoADBtn> goVideoADBtn;
    engine::Handle<engine::GameObject> goRankBtn;
    engine::Handle<engine::GameObject> goRankLock;
    engine::Handle<engine::GameObject> goUnchartedBtn;
    engine::Handle<engine::GameObject> goUnchartedLock;
    engine::Handle<engine::GameObject> freeDiamondBtn;
    engine::Handle<engine::GameObject> charInfoBtn;
    engine::Handle<engine::GameObject> taskBtn;
    engine::Handle<engine::GameObject> battleBtn;
    engine::Handle<engine::GameObject> dungeonBtn;
    engine::Handle<engine::GameObject> goDungeonLock;
    engine::Handle<engine::GameObject> shopBtn;
    engine::Handle<engine::GameObject> wareHouseBtn;
    engine::Handle<engine::GameObject> posterBtn;
    engine::Handle<engine::GameObject> goDailyBtn;
    engine::Handle<engine::GameObject> goLotteryBtn;
    engine::Handle<engine::GameObject> goVipBtn;
    engine::Handle<engine::GameObject> goHeroWeaponBtn;
    engine::Handle<engine::ui::Label> teamPowerLabel;
    engine::Handle<engine::ui::Sprite> regionSprite;
    engine::Handle<engine::ui::Label> nickNameLabel;
    engine::Handle<engine::GameObject> goComplainPhone;
    engine::Handle<engine::ui::Label> testDataLabel;
    // Left unbound, as the page has always left them.
    engine::Handle<engine::GameObject> goRateBtn;
    engine::Handle<engine::GameObject> goFacebookBtn;
    engine::Handle<EntryUIController> entryUIController;

    /// Shows the page (entered by the controller for Main).
    void EnterShow();
    /// A nickname is due: level "81105" unlocked, no valid nickname, no tutorial step on screen.
    bool NeedNickName() const;
    /// The flag, the nickname and the rank button as the nickname allows.
    void RefreshNickName();
    /// The role's op-code, or the cloud's when a cloud list entry matched, locks the menu.
    bool IsOpCodeLocked();
    /// Shows the menu's root unless locked; the free-diamond button stays hidden.
    void OnCloudPayTypeChanged();

    // --- event handlers ---
    void OnRoleLevelChanged();
    void OnRoleOpTypeChanged(core::RoleOpType type);
    void OnTaskChanged();
    void OnDailyChanged();
    void OnNetDayChanged();
    void OnLotteryChanged();
    void OnNotifyFlagChanged();
    void OnRebateChanged();
    void OnUpdatePayHistory();

    // --- buttons ---
    void OnOptionBtnClick(engine::GameObject* sender);
    void OnContactBtnClick(engine::GameObject* sender);
    void OnNewbiePosterBtnClick(engine::GameObject* sender);
    void OnPaySeniorBtnClick(engine::GameObject* sender);
    void OnPayPTBtnClick(engine::GameObject* sender);
    void OnPayDeluxeBtnClick(engine::GameObject* sender);
    void OnRebateBtnClick(engine::GameObject* sender);
    void OnVideoADBtnClick(engine::GameObject* sender);
    void OnRankBtnClick(engine::GameObject* sender);
    void OnUnchartedBtnClick(engine::GameObject* sender);
    void OnFreeDiamondBtnClick(engine::GameObject* sender);
    void OnCharInfoBtnClick(engine::GameObject* sender);
    void OnTaskBtnClick(engine::GameObject* sender);
    void OnBattleBtnClick(engine::GameObject* sender);
    /// Also the map's last-level button.
    void OnDungeonBtnClick(engine::GameObject* sender);
    void OnShopBtnClick(engine::GameObject* sender);
    void OnWareHouseBtnClick(engine::GameObject* sender);
    void OnNothingClick(engine::GameObject* sender);
    void OnDailyBtnClick(engine::GameObject* sender);
    void OnLotteryBtnClick(engine::GameObject* sender);
    void OnVipBtnClick(engine::GameObject* sender);
    void OnHeroWeaponBtnClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckNetOnEnter();
    void RefreshNewbiePoster();
    void RepositionGrid();
    void Push(GameUIType type);
};

}  // namespace frontend
