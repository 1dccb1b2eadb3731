#pragma once
// The heads-up panel of a battle: the controls bound to the player's handlers, the labels fed by
// the player's, weapon's and archive's events, the frame step (level timer, magazine change,
// crosshair) and the kill feedback (combo, kill effects, coins and diamonds paid and flown).
// The panel never moves the player: every control only calls a RolePlayer handler.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/ConvergeFireData.h"

namespace engine {
class Camera;
class GameObject;
class Template;
struct RayHit;
}  // namespace engine
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace core {
class TriggerTimer;
enum class RoleStateChangeType;
enum class StateChangeType;
}  // namespace core
namespace data {
class EnemySkinData;
}  // namespace data
namespace battle {
class BattleCamera;
class RoleEnemy;
class RoleNavData;
class RolePlayer;
class WeaponArmPlayer;
class WeaponArmPlayerData;
class WeaponControlPlayer;
}  // namespace battle

namespace frontend {
class WidgetPopupList;
}  // namespace frontend

namespace battle_ui {
class PanelBattlePassTip;

class BattleUIController;
class PanelTryWeapon;

/// The battle's heads-up panel.
class PanelBattleControl : public engine::Behaviour {
    LS_COMPONENT(PanelBattleControl, engine::Behaviour)
public:
    enum class CrossHairType { CrossHairIdentity = 0, CrossHairCrouch = 1, CrossHairAim = 2 };

    /// The container the battle interface shows and hides (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleControl;
    CrossHairType currentCrossHair = CrossHairType::CrossHairIdentity;
    engine::Handle<engine::GameObject> goCrossHairCrouch;
    engine::Handle<engine::ui::Sprite> crossHairCrouch;
    engine::Handle<engine::GameObject> goCrossHairAim;
    engine::Handle<engine::ui::Sprite> crossHairAim;
    engine::Handle<engine::ui::Sprite> crossHairAimPoint;
    engine::Handle<engine::GameObject> goSniperMask;
    /// The marks at the crosshair of a shot that hit: any hit, and a head shot.
    engine::Handle<engine::GameObject> goHitMarker;
    engine::Handle<engine::GameObject> goHitMarkerHead;
    /// Seconds a hit mark shows, fading out over the last half.
    float hitMarkerTime = 0.3f;
    /// The battle camera of the main camera: the crosshair ray starts there.
    engine::Handle<battle::BattleCamera> battleCamera;
    /// Cameras of the fly icons' start point: the main camera and the interface camera if unset.
    engine::Handle<engine::Camera> worldCamera;
    engine::Handle<engine::Camera> uiCamera;
    int crossHairBaseWidth = 20;
    float crossHairShakeScaleRate = 1.0f;
    engine::Handle<engine::ui::Sprite> pauseBtn;
    engine::Handle<engine::ui::Label> diamondLabel;
    engine::Handle<engine::ui::Label> coinLabel;
    engine::Handle<engine::GameObject> goPanelBattleKillDrop;
    engine::Handle<engine::GameObject> dropDest;
    /// The player's hit points as a fraction (set on the panel object).
    engine::Handle<engine::ui::ProgressBar> hpProgressBar;
    engine::Handle<engine::ui::Label> hpLabel;
    engine::Handle<engine::GameObject> goTimePanel;
    engine::Handle<engine::ui::Label> timeLabel;
    engine::Handle<engine::GameObject> goRoundPanel;
    engine::Handle<engine::ui::Label> roundLabel;
    /// Seconds left of the level and seconds it allowed at the player's birth.
    float timeLeft = 300.0f;
    float timeTotal = 300.0f;
    engine::Handle<engine::GameObject> goChangeMagTime;
    engine::Handle<engine::ui::Sprite> changeMagProgress;
    engine::Handle<engine::ui::Label> changeMagTimeLabel;
    float changeMagElapsed = 0.0f;
    bool isChangingMag = false;
    engine::Handle<engine::GameObject> lookTouchPad;
    engine::Handle<engine::GameObject> goShopBtn, goRpgBtn, goGrenadeBtn, goAidBtn, goConvergeFireBtn, goChangeMagBtn,
        goCrouchBtn, goPowerBtn, goPowerDisableBtn, goFireBtn, goChangeGunBtn, goChangeGunRoot, goTutorialGunBtn,
        goGoldWeaponBuyBtn;
    engine::Handle<engine::ui::Sprite> changeGunFlag;
    engine::Handle<engine::ui::Sprite> changeGunWeapon1;
    engine::Handle<engine::ui::Sprite> changeGunWeapon2;
    engine::Handle<engine::ui::Sprite> goLeftBtn;
    engine::Handle<engine::ui::Sprite> goRightBtn;
    engine::Handle<engine::ui::Label> fpsLabel;
    engine::Handle<engine::ui::Label> bulletsGunLabel, bulletsRpgLabel, bulletsGrenadeLabel, aidLabel;
    /// Look-pad drag of this frame: the last delta only.
    engine::Vec2 lookDelta{0.0f, 0.0f};
    engine::Handle<battle::WeaponControlPlayer> weaponControl;
    float frameTimeAvg = 0.0f;
    engine::Handle<engine::GameObject> goHeadShot, goKillPlus;
    engine::Handle<engine::GameObject> goCombo;
    engine::Handle<engine::ui::Label> comboLabelTemplate;
    engine::Handle<engine::ui::ProgressBar> comboProgress;
    engine::Handle<engine::ui::Label> comboLabel;
    int comboCount = 0;
    float comboWindow = 10.0f;
    float comboElapsed = 10.0f;
    int comboMin = 2;
    engine::Handle<core::TriggerTimer> rpgWarningTimer;
    engine::Handle<core::TriggerTimer> bossWarningTimer;
    engine::Handle<core::TriggerTimer> vipWarningTimer;
    engine::Handle<core::TriggerTimer> roundWarningTimer;
    engine::Handle<engine::ui::Label> roundWarningLabel;
    engine::Handle<engine::GameObject> goBloodWarning1, goBloodWarning2;
    engine::Handle<PanelTryWeapon> panelTryWeapon;
    std::string prebNameDrop = "Widgets/Prefab_ResMoveEffect";
    /// The list the enemies post mercenary shots to.
    engine::Handle<frontend::WidgetPopupList> mercShotList;

    /// Seconds of the level used so far.
    float PassedTime() const { return timeTotal - timeLeft; }

    /// Shows the panel.
    void EnterShow();
    /// The living enemy under the crosshair and where the ray met it.
    bool RaycastAimEnemy(engine::RayHit& hit, battle::RoleEnemy*& enemy) const;
    /// The position of the enemy under the crosshair; the zero vector and false without one.
    bool GetAimEnemyPos(engine::Vec3& position) const;
    /// Marks the enemy under the crosshair as the converge-fire target.
    void UpdateConvergeFireInfo(battle::ConvergeFireData::PosType type);
    /// Runs the entry poster set of an uncharted or dungeon level after `seconds` of game time.
    void ShowEnterPoster(float seconds);
    /// Subscribes to the player and its weapon control once the player exists.
    void ConnectPlayer();
    /// Counts the kill into the combo, before the kill is raised.
    virtual void CheckComboKill(const battle::RoleNavData& data);
    /// The kill handler: kill effects and drops.
    virtual void OnPathRoleKilled(const battle::RoleNavData& data);
    /// Refreshes the round display of a dungeon.
    void ChangeRound();
    /// Shows the round warning and runs its timer.
    void ShowRoundWarning(int round);
    /// Shows the boss warning and runs its timer.
    void ShowBossWarning(const std::shared_ptr<data::EnemySkinData>& skin);
    /// Shows the VIP warning and runs its timer.
    void ShowVipWarning(const std::shared_ptr<data::EnemySkinData>& skin);

    /// A new life of the player: bar full, level time restarted at the level's full time.
    void Birth();
    /// The magazine-change progress runs.
    bool IsChangingMag() const { return isChangingMag; }
    /// Starts the magazine-change progress.
    void ChangeMagStart();
    /// Shows the warning of an enemy rocket in flight.
    void ShowRPGWarning();
    /// Stops it (the rocket exploded or was shot down).
    void StopRPGWarning();
    /// The rocket warning shows.
    bool IsRPGWarning() const;
    void ChangeCrossHair(CrossHairType type);
    /// Marks a hit of the player's shot at the crosshair: the head-shot mark for a head hit.
    void ShowHitMarker(const battle::WeaponArmPlayerData& record);
    /// "mm:ss" of the truncated seconds.
    static std::string FormatTime(float seconds);

    // --- control handlers ---
    void OnBtnPauseClick(engine::GameObject* = nullptr);
    void OnLookDragStart(engine::GameObject* = nullptr);
    void OnLookDragEnd(engine::GameObject* = nullptr);
    void OnLookDrag(engine::GameObject*, engine::Vec2 delta);
    void OnBtnShopClick(engine::GameObject* = nullptr);
    void OnBtnRpgClick(engine::GameObject* = nullptr);
    void OnBtnGrenadeClick(engine::GameObject* = nullptr);
    void OnBtnAidClick(engine::GameObject* = nullptr);
    void OnBtnConvergeFireClick(engine::GameObject* = nullptr);
    void OnBtnChangeMagClick(engine::GameObject* = nullptr);
    void OnBtnCrouchClick(engine::GameObject* = nullptr);
    void OnBtnPowerClick(engine::GameObject* = nullptr);
    void OnBtnFireClick(engine::GameObject* = nullptr);
    void OnBtnFirePress(engine::GameObject*, bool pressed);
    void OnBtnChangeGunClick(engine::GameObject* = nullptr);
    void OnBtnTutorialGunClick(engine::GameObject* = nullptr);
    void OnBtnGoldWeaponBuyClick(engine::GameObject* = nullptr);
    void OnBtnLeftClick(engine::GameObject* = nullptr);
    void OnBtnRightClick(engine::GameObject* = nullptr);

    // --- labels ---
    void OnPlayerHpChanged(bool fromDamage);
    void PlayChangeGunFlag();
    void RefreshChangeGunIcons(battle::WeaponArmPlayer* weapon);
    void RefreshGunBullets(int left, int magazine);
    void OnRoleStateChanged(core::RoleStateChangeType type, core::StateChangeType change, int count);
    void OnMoneyChanged();
    void OnArchiveLoaded();
    void ResumeGame();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnWarningDone(engine::GameObject* target, engine::GameObject* owner);
    void ReleaseFireBtn();
    battle::RolePlayer* Player() const;
    void RefreshPropBullets();
    void RefreshMoney();
    void RefreshLevelBtns();
    void RefreshConvergeFireBtn();
    float ReloadTime() const;
    void UpdateFps();
    void UpdateLevelPanel();
    void UpdateLevelTime();
    void UpdateChangeMag();
    void UpdateCombo();
    void UpdatePowerBtn();
    void UpdateMoveBtns();
    void UpdateInputAxis();
    void UpdateCrossHair();
    void UpdateCrossHairSize();
    void SetCrossHairColor(const engine::Color& color);
    void UpdateHitMarker();
    void FlyDropIcon(const std::string& itemId, const engine::Vec3& from, const engine::Vec3& to);

    void UpdateEnterPoster();
    void RunEnterPoster();

    engine::Handle<BattleUIController> uiController_;
    /// Seconds of game time left before the entry poster set; below 0 when none waits.
    float enterPosterLeft_ = -1.0f;
    /// The crosshair's colour: a ray that meets nothing keeps it.
    engine::Color crossHairColor_ = engine::Color::White();
    const engine::Template* dropTemplate_ = nullptr;
    /// Seconds the shown hit mark has left.
    float hitMarkerLeft_ = 0.0f;
    /// The pass tip under the panel, looked up once.
    engine::Handle<PanelBattlePassTip> passTip_;
    /// The frame-rate read-out is shown (F2, a debug aid).
    bool fpsShown_ = false;
    /// The level time as last written to its label, so it is formatted once a second.
    int timeShownSeconds_ = -1;
    std::string timeShownText_;
};

}  // namespace battle_ui
