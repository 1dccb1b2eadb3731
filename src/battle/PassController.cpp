/*
 * Counts kills, decides from them whether the level is failed or passed, and rates the pass with
 * one to three stars. Each kill goes through OnRoleKilled, which updates the counters, then looks
 * for a failure and only without one for a pass. The star conditions are refilled from the same
 * counters on every update and once more when a normal level is passed. Result panels that follow
 * a camera shot are opened by handlers set on the kill and bullet time cameras. Prop uses and
 * damage per role are collected separately, from role state changes and from hits.
 */
#include "src/battle/PassController.h"

#include <array>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ProgressBar.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/KillCamera.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlBase.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/LevelData.h"
#include "src/data/MercData.h"
#include "src/data/MercSkinData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"

namespace battle {

LS_REGISTER_COMPONENT(PassController, "battle.PassController") {}

namespace {

// Looks the key up without inserting it, so asking about a role or prop not seen yet leaves the
// map unchanged.
template <class Key>
int ValueOr0(const std::map<Key, int>& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// A role that is gone or has no skin gives Identity, which CheckFailCondition treats as neither
// hostage nor player.
data::RoleType RoleTypeOf(const RoleBase* role) {
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    return skin != nullptr ? skin->RoleType : data::RoleType::Identity;
}

// Without level data the answer is false, so a failure then offers the revive panel instead of the
// fail panel.
bool IsSniperStage() {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    return level != nullptr && level->IsSniperStage();
}

battle_ui::BattleUIController* UI() { return battle_ui::BattleUIController::CurBattleUIController(); }

}  // namespace

// Starts with a condition object because UpdateCondStars reads condPass without a null check and
// may run before ParseLevelData.
PassController::PassController() : condPass(std::make_shared<data::CondPass>()) {}
PassController::~PassController() = default;

void PassController::ParseLevelData(const data::LevelData& levelData) {
    condPass = levelData.MakePassCondition();
    // Cleared first, so parsing another level replaces the conditions instead of adding to them.
    // Only stars two and three have one; the first star comes with the pass itself.
    condStars.clear();
    condStars.push_back(levelData.GetStarCondition2());
    condStars.push_back(levelData.GetStarCondition3());
}

void PassController::Start() {
    core::GameHelper::Instance().OnRoleStateChanged.Add(this, &PassController::OnRoleStateChanged);
    // Remembers that Start ran, so OnDestroy removes only a handler that was really added.
    subscribed_ = true;
}

void PassController::OnDestroy() {
    if (subscribed_) core::GameHelper::Instance().OnRoleStateChanged.Remove(this, &PassController::OnRoleStateChanged);
}

// Runs every frame because the passed time and the health bar change without any kill.
void PassController::Update() { UpdateCondStars(); }

// --- kills ---

void PassController::OnRoleKilled(const RoleNavData& data) {
    // Counting comes first because the pass check reads the counters and must include this kill. A
    // kill that fails the level is never tested for a pass.
    CountKill(data);
    if (!CheckFailCondition(data)) CheckPassCondition(data);
}

// Keeps two sets of counters: totals for enemies only, and counts by id and by type for every
// role, hostages and the player included. Without hit data the kill still counts, but neither as a
// combo nor as a headshot.
void PassController::CountKill(const RoleNavData& data) {
    const RoleBase* role = data.Role.Get();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    const data::RoleType type = RoleTypeOf(role);
    const std::string id = skin != nullptr ? skin->ID : std::string();
    const WeaponArmPlayerData* hit = data.WeaponArmPlayerData.get();
    const bool combo = hit != nullptr && hit->IsComboKill;
    const int comboCount = hit != nullptr ? hit->ComboCount : 0;
    const bool head = hit != nullptr && hit->DamageType == DamageType::DamageHead;

    if (data::RoleData::IsEnemyType(type)) {
        ++KillCount;
        // Keeps the longest combo, not a sum: kills arriving with combo counts 2, 3 and 2 leave 3.
        if (combo && ComboKillCount < comboCount) ComboKillCount = comboCount;
        if (head) ++HeadKillCount;
        if (data::RoleData::IsSpecialRoleId(id)) ++SpecialKillCount;
    }
    ++killCountById[id];
    ++killCountByType[type];
    if (combo && comboKillByType[type] < comboCount) comboKillByType[type] = comboCount;
    if (head) ++headKillCountByType[type];
}

// Returns true for a dead hostage or player even when there is no UI to show it, so the pass check
// is skipped either way.
bool PassController::CheckFailCondition(const RoleNavData& data) {
    const data::RoleType type = RoleTypeOf(data.Role.Get());
    battle_ui::BattleUIController* ui = UI();
    if (type == data::RoleType::Hostage) {
        if (ui != nullptr) ui->ShowBulletTime(data);
        // The panel for a dead hostage waits for the camera to time out; a dead player gets one at
        // once.
        SetCameraTimeOuts(&PassController::OnHostageKillCameraDone);
        return true;
    }
    if (type == data::RoleType::Player) {
        if (ui != nullptr) {
            if (IsSniperStage())
                ui->ShowFailPanel(battle_ui::FailType::PlayerDeath);
            else
                ui->ShowRevivePanel(battle_ui::FailType::PlayerDeath);
        }
        return true;
    }
    return false;
}

void PassController::OnHostageKillCameraDone() {
    // The view goes back to the player's camera before the panel opens.
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SwitchCamera(SwitchCameraType::PlayerCamera);
    battle_ui::BattleUIController* ui = UI();
    if (ui == nullptr) return;
    if (IsSniperStage())
        ui->ShowFailPanel(battle_ui::FailType::KillHostage);
    else
        ui->ShowRevivePanel(battle_ui::FailType::KillHostage);
}

bool PassController::CheckPassCondition(const RoleNavData& data) {
    // A level passes once; later kills are still counted but stop here until Reset clears the
    // mark.
    if (levelPassed_) return false;
    const data::RoleType type = RoleTypeOf(data.Role.Get());
    const auto* ui = UI();
    const PathController* paths = ui != nullptr ? ui->GetPathController() : nullptr;
    switch (condPass->condPassType) {
        case data::CondPassType::KillNSpecailEnemy:
            if (!condPass->IsKillSpecial)
                condPass->KilledCount = KillCount;
            else if (type == condPass->killType)
                condPass->KilledCount = GetKillCountByType(type);
            break;
        case data::CondPassType::KillAllBoss:
            // The path controller decides whether the bosses are cleared; without one the
            // condition stays as it is.
            if (paths != nullptr && paths->IsBossClear()) condPass->IsCompleted = true;
            break;
        case data::CondPassType::KillAllEnemy:
            if (paths != nullptr && paths->IsEnemyClear()) condPass->IsCompleted = true;
            break;
        default: break;
    }
    const core::GlobalSetting* settings = core::GlobalSetting::Instance();
    // With this test setting on, the first kill that is not a failure passes the level, whatever
    // the condition says.
    const bool everyKillPasses = settings != nullptr && settings->IsTestBulletTime;
    if (!everyKillPasses && !condPass->CheckCompleted()) return false;
    // Set before the pass is handled, so a kill reported during that work cannot pass the level a
    // second time.
    levelPassed_ = true;
    OnLevelPassed(data);
    return true;
}

void PassController::OnLevelPassed(const RoleNavData& data) {
    core::GameHelper& helper = core::GameHelper::Instance();
    switch (helper.LevelType) {
        case core::LevelType::Normal:
            // The last update ran before this kill, so the stars are worked out again before they
            // are recorded.
            UpdateCondStars();
            engine::Log::Info("玩家 " + std::to_string(stars) + " 星过关！");
            if (helper.PlayerArchive != nullptr) helper.PlayerArchive->RecordLevelPass(stars);
            PlayWinCamera(data);
            break;
        case core::LevelType::Dungeon: {
            const auto* ui = UI();
            if (LevelLoader* loader = ui != nullptr ? ui->GetLevelLoader() : nullptr) loader->DungeonNextLevel();
            // Read after DungeonNextLevel, so it includes whatever that call changed; a round that
            // is not the last plays no win camera.
            if (core::GameHelper::IsDungeonLastRoundCleared) PlayWinCamera(data);
            break;
        }
        case core::LevelType::Uncharted: engine::Log::Info("秘境探险无法成功过关！"); break;
    }
}

void PassController::PlayWinCamera(const RoleNavData& data) {
    if (battle_ui::BattleUIController* ui = UI()) ui->ShowBulletTime(data);
    SetCameraTimeOuts(&PassController::OnWinCameraDone);
}

void PassController::OnWinCameraDone() {
    if (battle_ui::BattleUIController* ui = UI()) ui->ShowWinPanel();
}

// Gives both cameras the same handler, so it runs whichever of them times out. Assigning replaces
// an earlier handler, so a later hostage or win shot takes over from the one before.
void PassController::SetCameraTimeOuts(void (PassController::*handler)()) {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras == nullptr) return;
    // The call holds a handle instead of a bare pointer because the level object, and this
    // controller with it, may be replaced before the camera times out.
    const engine::Handle<PassController> self(this);
    auto call = [self, handler] {
        if (PassController* pass = self.Get()) (pass->*handler)();
    };
    if (KillCamera* kill = cameras->killCamera.Get()) kill->OnTimeOut = call;
    if (BulletTimeCamera* bulletTime = cameras->bulletTimeCamera.Get()) bulletTime->OnTimeOut = call;
}

// --- stars ---

void PassController::UpdateCondStars() {
    // The first star is for passing, so the two conditions can raise the result to three at most.
    stars = 1;
    const bool special = condPass->IsKillSpecial;
    const auto* ui = UI();
    const battle_ui::PanelBattleControl* panel = ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
    for (const auto& star : condStars) {
        // A star without a condition is skipped and can't be earned here.
        if (star == nullptr) continue;
        switch (star->condStarType) {
            case data::CondStarType::ComboKill:
                star->KilledCount = special ? GetComboKillByType(star->killType) : ComboKillCount;
                break;
            case data::CondStarType::NormalKill:
                star->KilledCount = special ? GetKillCountByType(star->killType) : KillCount;
                break;
            case data::CondStarType::HeadKill:
                star->KilledCount = special ? GetHeadKillCountByType(star->killType) : HeadKillCount;
                break;
            case data::CondStarType::Timer:
                // Without the battle panel the time keeps its last value.
                if (panel != nullptr) star->TimedCount = panel->PassedTime();
                break;
            case data::CondStarType::HpPercent:
                // The bar's value is scaled to a percentage: 0.75 becomes 75.
                if (const engine::ui::ProgressBar* bar = panel != nullptr ? panel->hpProgressBar.Get() : nullptr)
                    star->HpPercentedCount = bar->Value() * 100.0f;
                break;
            case data::CondStarType::PropUse: star->PropUsedCount = GetPropUseCount(star->propID); break;
            default: break;
        }
        if (star->CheckCompleted()) ++stars;
    }
    const core::GlobalSetting* settings = core::GlobalSetting::Instance();
    // Overrides only the number of stars; the progress written into the conditions stays real.
    if (settings != nullptr && settings->IsForceFullStar) stars = 3;
    // Raised on every call, whether or not anything changed, so listeners run each frame.
    OnCondChanged.Raise();
}

// Clears the progress of the conditions and the pass mark but leaves the kill and prop counters,
// so the next UpdateCondStars fills the conditions from the totals so far.
void PassController::Reset() {
    condPass->ResetProgress();
    for (const auto& star : condStars)
        if (star != nullptr) star->ResetProgress();
    levelPassed_ = false;
}

// --- counters ---

int PassController::GetKillDetail(const std::string& roleId) const { return ValueOr0(killCountById, roleId); }
int PassController::GetKillCountByType(data::RoleType type) const { return ValueOr0(killCountByType, type); }
int PassController::GetComboKillByType(data::RoleType type) const { return ValueOr0(comboKillByType, type); }
int PassController::GetHeadKillCountByType(data::RoleType type) const { return ValueOr0(headKillCountByType, type); }
int PassController::GetPropUseCount(const std::string& propId) const { return ValueOr0(propUseCountById, propId); }

// The first use of a prop starts from 0, since the map creates the missing entry.
void PassController::AddPropUse(const std::string& propId, int amount) { propUseCountById[propId] += amount; }

void PassController::OnRoleStateChanged(core::RoleStateChangeType change, core::StateChangeType state, int amount) {
    // Only spending counts as use; gaining a prop is ignored.
    if (state != core::StateChangeType::Cost) return;
    const char* id = nullptr;
    // Maps the change to the prop id under which PropUse stars look it up: a GrenadeChange cost of
    // 2 adds 2 to "61001". Other changes end here.
    switch (change) {
        case core::RoleStateChangeType::RpgChange: id = "61002"; break;
        case core::RoleStateChangeType::GrenadeChange: id = "61001"; break;
        case core::RoleStateChangeType::AidChange: id = "62001"; break;
        case core::RoleStateChangeType::ReviveChange: id = "62002"; break;
        default: return;
    }
    AddPropUse(id, amount);
}

// Adds a hit's damage to the row of the role that dealt it. Row 0 is the player and rows 1 to 4
// are the four mercenary slots.
void PassController::AtkStatistic(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    core::GameHelper& helper = core::GameHelper::Instance();
    const std::array<std::shared_ptr<archive::MercDataArchive>, 4> slots = {
        helper.GetMercDataArchiveSeqID1(), helper.GetMercDataArchiveSeqID2(), helper.GetMercDataArchiveSeqID3(),
        helper.GetMercDataArchiveSeqID4()};
    if (atkStatistics.empty()) {
        AtkStatisticData player;
        if (const auto skin = helper.GetCurrentPlayerSkinData()) player.Icon = skin->Sprite;
        atkStatistics.push_back(player);
        for (const auto& merc : slots) {
            AtkStatisticData row;
            if (merc != nullptr)
                if (const auto config = helper.GetMercData(*merc, core::OnMiss::Quiet)) row.Icon = config->Icon;
            // An empty slot still gets a row, without an icon, so that row number and slot number
            // stay in step.
            atkStatistics.push_back(row);
        }
    }
    const WeaponArmPlayer* weapon = hit != nullptr ? hit->WeaponArmPlayer.Get() : nullptr;
    const WeaponControlBase* control = weapon != nullptr ? weapon->WeaponControl.Get() : nullptr;
    const RoleBase* owner = control != nullptr ? control->OwnerRole.Get() : nullptr;
    const auto skin = owner != nullptr ? owner->RoleSkinData() : nullptr;
    // Past this point hit is not null, because the skin was reached through it.
    if (skin == nullptr) return;
    std::size_t row = 0;
    // The slot is matched by the identity of the archive object, not by an id: a mercenary whose
    // archive is in the third slot gets row 3.
    if (skin->RoleType != data::RoleType::Player)
        if (const auto* merc = dynamic_cast<const data::MercSkinData*>(skin.get()))
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i] != nullptr && slots[i].get() == merc->MercArchive()) row = i + 1;
    atkStatistics[row].Atk += hit->FinalDamage;
}

}  // namespace battle
