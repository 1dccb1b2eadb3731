#pragma once
// The spine of the menu scene: it shows one page at a time by GameUIType, keeps the back stack
// of the pages visited, shows the status bar and the character dock with the pages that have
// them, and offers the menu's shared dialogs. A new controller, with an empty stack, comes
// with every load of the menu scene.
//
// Rules:
// - ShowNextPanel(t) with t on top of the stack does nothing; otherwise t is pushed and shown.
// - BackPrevPanel pops the top and shows the new top without pushing; when that emptied the
//   stack it logs "主页面中无法再返回上一个页面，默认显示主页面！" and shows Main; on an empty
//   stack it shows Main without the line.
// - ShowUiByType hides the 22 page roots, then activates the character dock and the status bar
//   where the page has them (the dock first), then runs the page's EnterShow. OpenStory,
//   InBattle and values outside the enum show nothing.
// - The shared confirm dialog binds for one prompt (see ConfirmDialog).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/PayData.h"
#include "src/frontend/GameUIType.h"
#include "src/shop/EquipConfirmDialog.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace platform {
class NetTimeChecker;
}
namespace rewards {
class PanelDaily;
class PanelDungeonReward;
class PanelDungeonSelect;
class PanelFreeDiamond;
class PanelLottery;
class PanelRanking;
class PanelRedeem;
class PanelTask;
class PanelVip;
class RebateDialog;
}  // namespace rewards
namespace shop {
class ConfirmPayDialog;
class HeroWeaponDialog;
class PanelBuyDiamond;
class PanelGunStatus;
class PanelShop;
class PanelWareHouse;
class SellWeaponDialog;
}  // namespace shop

namespace frontend {

class ConfirmDialog;
class NickNameDialog;
class PanelCharInfo;
class PanelContact;
class PanelDailogue;
class PanelEntryLevelUp;
class PanelLevelSelect;
class PanelLoading;
class PanelLogin;
class PanelMain;
class PanelMercSelect;
class PanelMercUp;
class PanelOpenStory;
class PanelOption;
class PanelPreBattle;
class PanelStatus;
class PanelUncharted;

/// The menu scene's controller.
class EntryUIController : public engine::Behaviour {
    LS_COMPONENT(EntryUIController, engine::Behaviour)
public:
    /// Resource of the nickname dialog.
    static constexpr const char* kNickNameDialogPrefab = "UI/UI_Prefab_Panel_InputName";

    /// Root of all pages; hidden while the opening story plays.
    engine::Handle<engine::GameObject> goPanelRoot;
    /// Parent of the nickname dialog.
    engine::Handle<engine::GameObject> goPanelDialogRoot;

    // The 22 page roots.
    engine::Handle<engine::GameObject> goPanelLogin;
    engine::Handle<engine::GameObject> goPanelMain;
    engine::Handle<engine::GameObject> goPanelStatus;
    engine::Handle<engine::GameObject> goPanelLoading;
    engine::Handle<engine::GameObject> goPanelLottery;
    engine::Handle<engine::GameObject> goPanelVip;
    engine::Handle<engine::GameObject> goPanelCharInfo;
    engine::Handle<engine::GameObject> goPanelMercSelect;
    engine::Handle<engine::GameObject> goPanelMercUp;
    engine::Handle<engine::GameObject> goPanelCampaign;
    engine::Handle<engine::GameObject> goPanelWarehouse;
    engine::Handle<engine::GameObject> goPanelOption;
    engine::Handle<engine::GameObject> goPanelContact;
    engine::Handle<engine::GameObject> goPanelShop;
    engine::Handle<engine::GameObject> goPanelBuyDiamond;
    engine::Handle<engine::GameObject> goPanelTask;
    engine::Handle<engine::GameObject> goPanelLevelSelect;
    engine::Handle<engine::GameObject> goPanelDungeonSelect;
    engine::Handle<engine::GameObject> goPanelPreBattle;
    engine::Handle<engine::GameObject> goPanelDailogue;
    engine::Handle<engine::GameObject> goPanelRanking;
    engine::Handle<engine::GameObject> goPanelCharDock;

    // The 28 page components, fetched from the controller's object when it is created.
    engine::Handle<PanelOpenStory> panelOpenStory;
    engine::Handle<PanelLogin> panelLogin;
    engine::Handle<PanelMain> panelMain;
    engine::Handle<PanelStatus> panelStatus;
    engine::Handle<PanelLoading> panelLoading;
    engine::Handle<rewards::PanelLottery> panelLottery;
    engine::Handle<rewards::PanelVip> panelVip;
    engine::Handle<PanelCharInfo> panelCharInfo;
    engine::Handle<PanelMercSelect> panelMercSelect;
    engine::Handle<PanelMercUp> panelMercUp;
    engine::Handle<shop::PanelWareHouse> panelWarehouse;
    engine::Handle<PanelOption> panelOption;
    engine::Handle<PanelContact> panelContact;
    engine::Handle<shop::PanelShop> panelShop;
    engine::Handle<shop::PanelBuyDiamond> panelBuyDiamond;
    engine::Handle<rewards::PanelTask> panelTask;
    engine::Handle<PanelLevelSelect> panelLevelSelect;
    engine::Handle<rewards::PanelDungeonSelect> panelDungeonSelect;
    engine::Handle<PanelPreBattle> panelPreBattle;
    engine::Handle<PanelDailogue> panelDailogue;
    engine::Handle<rewards::PanelRanking> panelRanking;
    engine::Handle<PanelUncharted> panelUncharted;
    engine::Handle<rewards::PanelFreeDiamond> panelFreeDiamond;
    engine::Handle<shop::PanelGunStatus> panelGunStatus;
    engine::Handle<rewards::PanelDaily> panelDaily;
    engine::Handle<rewards::PanelRedeem> panelRedeem;
    engine::Handle<rewards::PanelDungeonReward> panelDungeonReward;
    engine::Handle<PanelEntryLevelUp> panelEntryLevelUp;

    /// The shared confirm dialog.
    engine::Handle<ConfirmDialog> confirmDialog;
    /// The shop's pay confirmation (held only).
    engine::Handle<shop::ConfirmPayDialog> confirmPayDialog;
    /// Small busy overlay of network waits.
    engine::Handle<engine::GameObject> miniLoadingDialog;
    /// The offer to equip a just-bought weapon or skin.
    engine::Handle<shop::EquipConfirmDialog> equipDialog;
    /// The warehouse's sell confirmation.
    engine::Handle<shop::SellWeaponDialog> sellWeaponDialog;
    /// The weapon offer of the main menu.
    engine::Handle<shop::HeroWeaponDialog> heroWeaponDialog;
    /// The rebate dialog of the main menu.
    engine::Handle<rewards::RebateDialog> rebateDialog;
    /// Resource path of the nickname dialog.
    std::string nickNameDialogPrefab;
    /// The server-time checker the pages use.
    engine::Handle<platform::NetTimeChecker> timeChecker;
    /// The back stack, top at the end.
    std::vector<GameUIType> m_GameUiList;

    EntryUIController();

    /// The nickname dialog resource; null until first requested.
    const engine::Template* nickNameDialogPrefabGo() const { return nickNameDialogPrefabGo_; }
    /// The one nickname dialog instance; null until first requested.
    engine::GameObject* nickNameDialog() const { return nickNameDialog_.Get(); }

    // --- navigation ---
    /// Pushes `type` unless it is on top, and shows it.
    void ShowNextPanel(GameUIType type);
    /// Goes back one page; Main when nothing is left.
    void BackPrevPanel();
    /// Shows the page of `type` (see the rules above).
    void ShowUiByType(GameUIType type);
    /// Deactivates the 22 page roots.
    void HideAllPanel();

    // --- shared dialogs ---
    /// The shared confirm dialog (callers bind its OK and close), or null.
    ConfirmDialog* GetConfirmDialog() const;
    /// Shows the shared dialog with an empty title (the title keeps its text).
    void ShowConfirmDialog(const std::string& content);
    /// Shows the shared dialog with OK and close.
    void ShowConfirmDialog(const std::string& title, const std::string& content);
    /// Shows the shared dialog with an empty title and those buttons.
    void ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose, bool showVideoIcon);
    /// Coins and diamonds try their no-money poster group first; the dialog shows only when none runs.
    void ShowConfirmPayDialog(data::PayData::PayPropType payPropType, const std::string& title,
                              const std::string& content);
    /// Fills the equip dialog and shows it.
    void ShowEquipDialog(const std::string& title, const std::string& content,
                         shop::EquipConfirmDialog::EquipItemType type, const std::string& skinId,
                         const std::string& weaponId);
    /// Fills the equip dialog and leaves it hidden.
    void RefreshEquipDialog(const std::string& title, const std::string& content,
                            shop::EquipConfirmDialog::EquipItemType type, const std::string& skinId,
                            const std::string& weaponId);
    /// Equip now: equips the stored weapon or skin through the warehouse pages, then hides the dialog.
    void EquipItem(engine::GameObject* sender);
    /// Later: hides the equip dialog.
    void OnEquipLaterClick(engine::GameObject* sender);
    /// Close: hides the equip dialog.
    void HideEquipDialog(engine::GameObject* sender);
    /// Shows the main menu's weapon offer; nothing without the dialog.
    void ShowHeroWeaponDialog();
    /// Shows the main menu's rebate dialog; nothing without the dialog.
    void ShowRebateDialog();
    /// Shows the sell dialog for the weapon of that SeqID.
    void ShowSellWeaponDialog(const std::string& weaponArchiveId);
    /// Activates the status bar's energy dialog.
    void ShowBuyEnergyDialog();
    void ShowMiniLoading();
    void HideMiniLoading();
    /// The one nickname dialog, made under goPanelDialogRoot on first request; null when its
    /// resource is missing.
    NickNameDialog* GetNickNameDialog();

protected:
    /// Time scale 1, fetches the pages, binds the equip dialog.
    void Awake() override;
    /// The menu's frame rate.
    void Start() override;
    void OnDestroy() override;

private:
    const engine::Template* nickNameDialogPrefabGo_ = nullptr;
    engine::Handle<engine::GameObject> nickNameDialog_;
};

}  // namespace frontend
