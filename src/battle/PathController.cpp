/*
 * Collects the enemy and hostage paths found under a level object, places the player and the
 * mercenaries on theirs, and tracks which enemy paths are finished. Start does the setup in a
 * fixed order: paths first, then the player, the mercenaries and the alarm state, which depends on
 * the collected patrol paths. Battle and patrol paths sit in separate maps keyed by entity type,
 * and one path can appear under several keys. Each map has a cleared twin that the death handler
 * fills, and "all killed" simply means that both hold the same number of paths. The player and
 * mercenaries are passed between steps through the level loader, so they must be stored there
 * before they are bound to paths.
 */
#include "src/battle/PathController.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/MercDataArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/BattlePathMerc.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/MercData.h"
#include "src/data/MercSkinData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"

namespace battle {

LS_REGISTER_COMPONENT(PathController, "battle.PathController") {
    t.Field("pathVersions", &PathController::pathVersions);
    t.Field("navBatchs", &PathController::navBatchs);
}

namespace {

// Counts the entries of a set, not living roles: a path whose role has died still counts, which is
// what the comparison with the cleared sets needs.
template <class Set>
int CountOf(const std::map<EntityType, Set>& sets, EntityType type) {
    const auto it = sets.find(type);
    return it == sets.end() ? 0 : static_cast<int>(it->second.Paths().size());
}

// A null role and a role without an HpDamage component both read as not alive, so callers can pass
// a pointer they haven't checked.
bool IsRoleAlive(const RoleBase* role) {
    const HpDamage* hp = role != nullptr ? role->HpDamage() : nullptr;
    return hp != nullptr && !hp->IsDead();
}

// A role that is null or has no skin yields Identity, which lets the death handlers ask for the
// type without testing for null first.
data::RoleType RoleTypeOf(const RoleBase* role) {
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    return skin != nullptr ? skin->RoleType : data::RoleType::Identity;
}

// Path handles are resolved on each call, and a path that no longer exists is skipped, so the
// result can be shorter than the set's count. The returned pointers are plain ones; take a new
// list instead of keeping them across frames.
template <class Set>
std::vector<NavPathBase*> AliveIn(const std::map<EntityType, Set>& sets, EntityType type) {
    std::vector<NavPathBase*> alive;
    const auto it = sets.find(type);
    if (it == sets.end()) return alive;
    for (const auto& handle : it->second.Paths())
        if (NavPathBase* path = handle.Get(); path != nullptr && IsRoleAlive(path->PathRole())) alive.push_back(path);
    return alive;
}

// Creates the set when a type is first used and tags it with its type only then, so a set's group
// type agrees with its map key.
template <class Set>
void AddTo(EntityType type, NavPathBase* path, std::map<EntityType, Set>& sets) {
    auto [it, inserted] = sets.try_emplace(type);
    if (inserted) it->second.SetGroupEntityType(type);
    it->second.AddPath(path);
}

}  // namespace

// --- queries ---

BattlePathSet* PathController::GetBattlePathSet(EntityType type) {
    // The pointer leads into a std::map node, so it stays valid when sets of other types are added
    // later.
    const auto it = battlePathSets.find(type);
    return it == battlePathSets.end() ? nullptr : &it->second;
}

PatrolPathSet* PathController::GetPatrolPathSet(EntityType type) {
    const auto it = patrolPathSets.find(type);
    return it == patrolPathSets.end() ? nullptr : &it->second;
}

int PathController::GetBattlePathCount(EntityType type) const { return CountOf(battlePathSets, type); }
int PathController::GetPatrolPathCount(EntityType type) const { return CountOf(patrolPathSets, type); }
int PathController::GetClearedBattlePathCount(EntityType type) const { return CountOf(clearedBattlePathSets, type); }
int PathController::GetClearedPatrolPathCount(EntityType type) const { return CountOf(clearedPatrolPathSets, type); }

// Compares two counts: with 3 paths collected and 2 cleared the answer is false, at 3 of 3 it is
// true. The death handlers fill cleared sets for AllEnemy and EnemyBoss only, so ask about these
// two; another type with collected paths never reaches equality.
bool PathController::IsBattleRoleClear(EntityType type) const {
    return GetBattlePathCount(type) == GetClearedBattlePathCount(type);
}
bool PathController::IsPatrolRoleClear(EntityType type) const {
    return GetPatrolPathCount(type) == GetClearedPatrolPathCount(type);
}
// AllEnemy covers the single enemy types too, because collecting puts each enemy path both under
// its own type and under AllEnemy.
bool PathController::IsEnemyClear() const {
    return IsBattleRoleClear(EntityType::AllEnemy) && IsPatrolRoleClear(EntityType::AllEnemy);
}
bool PathController::IsBossClear() const {
    return IsBattleRoleClear(EntityType::EnemyBoss) && IsPatrolRoleClear(EntityType::EnemyBoss);
}

std::vector<NavPathBase*> PathController::GetAllAlivePatrolPath(EntityType type) const {
    return AliveIn(patrolPathSets, type);
}
std::vector<NavPathBase*> PathController::GetAllAliveBattlePath(EntityType type) const {
    return AliveIn(battlePathSets, type);
}
std::vector<NavPathBase*> PathController::GetAllAlivePath(EntityType type) const {
    std::vector<NavPathBase*> alive = GetAllAlivePatrolPath(type);
    for (NavPathBase* path : GetAllAliveBattlePath(type)) alive.push_back(path);
    return alive;
}

// Visits each index at most once, wrapping around: with 5 paths and start 3 the order is 3, 4, 0,
// 1, 2. The choice isn't even among the living, since a path that follows dead ones inherits their
// starts. With 4 paths of which 1 and 2 are dead, path 3 is returned for starts 1, 2 and 3, path 0
// only for start 0.
NavPathBase* PathController::PickRandomAlivePath(const std::vector<engine::Handle<NavPathBase>>& paths) {
    if (paths.empty()) return nullptr;
    const int count = static_cast<int>(paths.size());
    // The empty list has to be ruled out before this, as the range would otherwise hold no valid
    // index.
    const int start = engine::Engine::Current()->GetRandom().RangeInt(0, count);
    for (int i = start; i < count; ++i)
        if (NavPathBase* path = paths[static_cast<std::size_t>(i)].Get(); path && IsRoleAlive(path->PathRole()))
            return path;
    for (int i = 0; i < start; ++i)
        if (NavPathBase* path = paths[static_cast<std::size_t>(i)].Get(); path && IsRoleAlive(path->PathRole()))
            return path;
    return nullptr;
}

NavPathBase* PathController::GetRandomAlivePatrolPath(EntityType type) const {
    const auto it = patrolPathSets.find(type);
    return it == patrolPathSets.end() ? nullptr : PickRandomAlivePath(it->second.Paths());
}

NavPathBase* PathController::GetRandomAliveBattlePath(EntityType type) const {
    const auto it = battlePathSets.find(type);
    return it == battlePathSets.end() ? nullptr : PickRandomAlivePath(it->second.Paths());
}

NavPathBase* PathController::GetRandomAlivePath(EntityType type) const {
    if (NavPathBase* patrol = GetRandomAlivePatrolPath(type)) return patrol;
    return GetRandomAliveBattlePath(type);
}

NavPathBase* PathController::GetConvergeFirePath() const {
    const RoleBase* enemy = ConvergeFireTarget.RoleEnemy();
    // Also returns for a null enemy, which the next line would dereference.
    if (!IsRoleAlive(enemy)) return nullptr;
    const battle::RoleNavBase* nav = enemy->RoleNavBase();
    return nav != nullptr ? nav->RolePath() : nullptr;
}

// The two overloads give header code access to the AddTo template, which is local to this source
// file.
void PathController::AddPathToSet(EntityType type, NavPathBase* path, std::map<EntityType, BattlePathSet>& sets) {
    AddTo(type, path, sets);
}
void PathController::AddPathToSet(EntityType type, NavPathBase* path, std::map<EntityType, PatrolPathSet>& sets) {
    AddTo(type, path, sets);
}

// --- lifecycle ---

void PathController::Awake() {
    // LinkPathBatches: each path of a batch knows its batch.
    for (BattlePathBatch& batch : navBatchs)
        for (const auto& handle : batch.navPaths)
            if (BattlePathEnemy* path = handle.Get()) path->navBatch = &batch;
}

// The order matters: InitRoundAlarm counts the patrol paths, so both collections must have run
// before it. Collecting also creates the path roles, so they exist before the player is born.
void PathController::Start() {
    // The interface is kept in a handle so that OnDestroy removes the handler from the same object
    // it was added to, and can tell when that object is already gone.
    battleUI_ = battle_ui::BattleUIController::CurBattleUIController();
    if (battle_ui::BattleUIController* ui = battleUI_.Get()) ui->OnRoleKilled.Add(this, &PathController::OnPathRoleKilled);
    core::GameHelper::Instance().ConvergeFireEvent.Add(this, &PathController::OnConvergeFire);
    subscribed_ = true;

    CollectPaths<PatrolPathEnemy>("EnemyPatrolPaths", patrolPathSets, "得到巡逻路径条数信息：AllExcludePlayer=");
    CollectPaths<BattlePathEnemy>("EnemyBattlePaths", battlePathSets, "得到战斗路径条数信息：AllExcludePlayer=");
    SpawnPlayer();
    SpawnMercs();
    InitRoundAlarm();
}

// If Start never ran there is nothing to remove. Otherwise both handlers must go, because neither
// event belongs to this object and a later raise would call into a destroyed one.
void PathController::OnDestroy() {
    if (!subscribed_) return;
    if (battle_ui::BattleUIController* ui = battleUI_.Get()) ui->OnRoleKilled.Remove(this, &PathController::OnPathRoleKilled);
    core::GameHelper::Instance().ConvergeFireEvent.Remove(this, &PathController::OnConvergeFire);
}

// Sorts each path into AllExcludePlayer and then by its role's type: a hostage also goes under
// Hostage, an enemy under both its own type and AllEnemy. An enemy path is therefore stored three
// times, and the counts of different keys must not be added up.
template <class Path, class Set>
void PathController::CollectPaths(const char* childName, std::map<EntityType, Set>& sets, const char* countLine) {
    engine::GameObject* root = GetGameObject()->FindChild(childName);
    if (root == nullptr) {
        // A missing child is no more than a warning: the map gets no sets from it, and the count
        // line below still appears, with zeros.
        engine::Log::Warning(std::string("Missing ") + childName + "!");
    } else {
        for (Path* path : root->template GetComponentsInChildren<Path>(false)) {
            // Must come before PathRole() is read, since the role is created here.
            path->PreLoadObj();
            const RoleBase* role = path->PathRole();
            // A path without a role could never be reported as killed, so counting it would keep
            // the collected and cleared numbers from ever matching.
            if (role == nullptr || role->RoleSkinData() == nullptr) continue;
            AddTo(EntityType::AllExcludePlayer, path, sets);
            const data::RoleType type = role->RoleSkinData()->RoleType;
            if (type == data::RoleType::Hostage) {
                AddTo(EntityType::Hostage, path, sets);
            } else if (data::RoleData::IsEnemyType(type)) {
                AddTo(EnemyEntityType(type), path, sets);
                AddTo(EntityType::AllEnemy, path, sets);
            } else {
                // A path of an unknown type stays in AllExcludePlayer, so on a patrol path it
                // still makes the level start in the sneaking state.
                engine::Log::Warning("回合控制得到未知路径角色=" + path->roleID);
            }
        }
    }
    LogPathCounts(sets, countLine);
}

// Reads through CountOf, so logging a type that has no set prints 0 and does not create the set.
template <class Set>
void PathController::LogPathCounts(const std::map<EntityType, Set>& sets, const char* countLine) const {
    static constexpr std::pair<const char*, EntityType> kShown[] = {
        {" Hostage=", EntityType::Hostage},         {" Enemy=", EntityType::AllEnemy},
        {" EnemyVip=", EntityType::EnemyVip},       {" EnemyBoss=", EntityType::EnemyBoss},
        {" EnemyRifle=", EntityType::EnemyRifle},   {" EnemySnipe=", EntityType::EnemySnipe},
        {" EnemyGrenade=", EntityType::EnemyGrenade}, {" EnemyRpg=", EntityType::EnemyRpg},
        {" EnemyTank=", EntityType::EnemyTank},     {" EnemyHelicopter=", EntityType::EnemyHelicopter},
    };
    std::string line = countLine + std::to_string(CountOf(sets, EntityType::AllExcludePlayer));
    for (const auto& [label, type] : kShown) line += label + std::to_string(CountOf(sets, type));
    engine::Log::Info(line);
}

// --- the player and the mercenaries ---

LevelLoader* PathController::Loader() const {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetLevelLoader() : nullptr;
}

// With AnimControl 2 and a female skin the result is "AnimController/2/AnimController_Female".
// Without level data folder 0 is used, and any gender other than Female takes the male file.
std::string PathController::GetAnimatorPath(const data::PlayerSkinData& skin) const {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    const int folder = level != nullptr ? level->AnimControl : 0;
    const char* file = skin.Gender == data::GenderType::Female ? "/AnimController_Female" : "/AnimController_Male";
    return "AnimController/" + std::to_string(folder) + file;
}

// Loads the prefab, sets it up, stores the player in the loader, connects path, weapons, camera
// and control panel, and calls Birth last. A missing prefab or RolePlayer ends the spawn, while a
// missing animator, path, camera or panel leaves the player without that part.
void PathController::SpawnPlayer() {
    LevelLoader* loader = Loader();
    if (loader == nullptr) {
        engine::Log::Error("Missing levelLoader!");
        return;
    }
    // An existing player keeps its skin, animator and weapons and is not born a second time; only
    // its path changes.
    if (loader->CurRolePlayer() != nullptr) {
        BindPlayerPath();
        return;
    }

    const std::shared_ptr<data::PlayerSkinData> skin = core::GameHelper::Instance().GetCurrentPlayerSkinData();
    if (skin == nullptr) return;  // the lookup has logged it
    const engine::Template* prefab =
        engine::Engine::Current()->GetResources().Load<engine::Template>("Roles/" + skin->Prefab);
    engine::GameObject* object = prefab != nullptr ? engine::Instantiate(*prefab) : nullptr;
    RolePlayer* player = object != nullptr ? object->GetComponent<RolePlayer>() : nullptr;
    if (player == nullptr) {
        engine::Log::Error("未得到角色！");
        // The prefab was instantiated but carries no RolePlayer, so the object is destroyed here;
        // nothing else refers to it yet.
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return;
    }

    player->SetRoleSkinData(skin);
    // Navigation is halted until a path has been set.
    if (battle::RoleNavBase* nav = player->RoleNavBase()) nav->StopNav();
    engine::GameObject* body = object->FindChild("Fbx_Char");
    engine::Animator* animator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr)
        engine::Log::Error("未得到角色动画！");
    else
        animator->SetController(GetAnimatorPath(*skin));

    // BindPlayerPath takes the player from the loader, not from a parameter, so this must come
    // first or the binding would return without doing anything.
    loader->SetCurRolePlayer(player);
    BindPlayerPath();
    if (WeaponControlPlayer* weapons = player->GetComponent<WeaponControlPlayer>()) weapons->PreLoadObj();

    const engine::Camera* main = engine::Camera::Main();
    BattleCamera* battleCamera = main != nullptr ? main->GetComponent<BattleCamera>() : nullptr;
    if (battleCamera == nullptr)
        engine::Log::Info("Missing battleCamera!");
    else
        battleCamera->ConnectPlayer();
    if (const auto* ui = battle_ui::BattleUIController::CurBattleUIController())
        if (battle_ui::PanelBattleControl* panel = ui->panelBattleControl.Get()) panel->ConnectPlayer();

    // Comes last so that the player starts with its path, weapons, camera and panel already
    // connected.
    player->Birth();
}

// Shared by a newly spawned player and a reused one. Without a player it returns silently; without
// a path it logs an error and leaves the navigation's current path as it was.
void PathController::BindPlayerPath() {
    LevelLoader* loader = Loader();
    RolePlayer* player = loader != nullptr ? loader->CurRolePlayer() : nullptr;
    if (player == nullptr) return;
    engine::GameObject* root = GetGameObject()->FindChild("PlayerBattlePaths");
    BattlePathPlayer* path = root != nullptr ? root->GetComponentInChildren<BattlePathPlayer>(false) : nullptr;
    if (path == nullptr) {
        engine::Log::Error("未得到玩家路径！");
        return;
    }
    if (battle::RoleNavBase* nav = player->RoleNavBase()) nav->SetRolePath(path);
}

// Loads the four archive slots in order into one list and binds that list to the paths. Empty
// slots leave no gap: if slot 1 is empty and slots 2 and 3 are filled, those two mercenaries get
// indices 0 and 1 and so the first two paths.
void PathController::SpawnMercs() {
    LevelLoader* loader = Loader();
    if (loader == nullptr || !loader->CurRoleMercs().empty()) return;
    const core::GameHelper& helper = core::GameHelper::Instance();
    std::vector<engine::Handle<RoleMerc>> mercs;
    LoadMerc(mercs, helper.GetMercDataArchiveSeqID1());
    LoadMerc(mercs, helper.GetMercDataArchiveSeqID2());
    LoadMerc(mercs, helper.GetMercDataArchiveSeqID3());
    LoadMerc(mercs, helper.GetMercDataArchiveSeqID4());
    // The list must be in the loader before BindMercPaths, which reads it from there.
    loader->SetCurRoleMercs(std::move(mercs));
    BindMercPaths();
}

// Returns false without a log for an empty slot or a mercenary that isn't equipped, as both are
// normal. The list grows only after the role was found, so it holds no entries for failed loads.
bool PathController::LoadMerc(std::vector<engine::Handle<RoleMerc>>& list,
                              const std::shared_ptr<archive::MercDataArchive>& merc) {
    if (merc == nullptr || !merc->Equip) return false;
    const std::shared_ptr<data::MercData> config = core::GameHelper::Instance().GetMercData(*merc, core::OnMiss::Log);
    if (config == nullptr) return false;
    const engine::Template* prefab =
        engine::Engine::Current()->GetResources().Load<engine::Template>("Roles/" + config->Prefab);
    engine::GameObject* object = prefab != nullptr ? engine::Instantiate(*prefab) : nullptr;
    RoleMerc* role = object != nullptr ? object->GetComponent<RoleMerc>() : nullptr;
    if (role == nullptr) {
        engine::Log::Error("未得到佣兵角色！" + config->Prefab);
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return false;
    }
    // Each mercenary gets a skin object of its own, because the skin is tied to that mercenary's
    // archive.
    auto skin = std::make_shared<data::MercSkinData>();
    skin->ID = merc->MercID;
    skin->SetMercArchive(merc.get());
    role->SetRoleSkinData(skin);
    role->SetDataArchive(merc);
    if (battle::RoleNavBase* nav = role->RoleNavBase()) nav->StopNav();
    list.emplace_back(role);
    if (WeaponControlMerc* weapon = role->GetComponent<WeaponControlMerc>()) weapon->PreLoadObj();
    return true;
}

// Pairs mercenaries and paths by index, up to the shorter list. With 4 mercenaries and 3 paths the
// fourth gets no path and Birth is not called for it.
void PathController::BindMercPaths() {
    if (engine::GameObject* root = GetGameObject()->FindChild("MercBattlePaths")) {
        for (BattlePathMerc* path : root->GetComponentsInChildren<BattlePathMerc>(false)) {
            path->LoadNavPoints();
            // These paths go under Merc only, so they affect neither AllExcludePlayer nor the
            // enemy counts.
            AddBattlePath(EntityType::Merc, path);
        }
    }
    LevelLoader* loader = Loader();
    // Null when the level has no mercenary paths, since the set is created by the first path
    // added.
    const BattlePathSet* set = GetBattlePathSet(EntityType::Merc);
    if (loader == nullptr || set == nullptr) return;
    const auto& mercs = loader->CurRoleMercs();
    const std::size_t count = std::min(set->Paths().size(), mercs.size());
    BattlePoolManager* pools = BattlePoolManager::Instance();
    for (std::size_t i = 0; i < count; ++i) {
        NavPathBase* path = set->Paths()[i].Get();
        RoleMerc* merc = mercs[i].Get();
        // A gap on either side skips that pair only; later mercenaries keep their own index and
        // don't move up.
        if (path == nullptr || merc == nullptr) continue;
        if (battle::RoleNavBase* nav = merc->RoleNavBase()) nav->SetRolePath(path);
        engine::Log::Info("部署佣兵" + std::to_string(i));
        // The link is needed in both directions: the navigation follows the path, and the alive
        // queries find the role through the path.
        path->SetPathRole(merc);
        if (pools != nullptr) merc->GetGameObject()->SetParent(pools->GetTempGoRoot(BattlePoolManager::kPathBattleMercs));
        merc->Birth();
    }
}

// Any role on a patrol path counts, a hostage included. With 2 patrol paths the alarm starts as
// false, with none it starts as true and the battle opens at once.
void PathController::InitRoundAlarm() {
    RoundController* round = GetComponent<RoundController>();
    const bool sneaking = GetPatrolPathCount(EntityType::AllExcludePlayer) != 0;
    engine::Log::Info(sneaking ? "已找到巡逻角色，正在潜入中！" : "未找到巡逻角色，直接进入战斗！");
    if (round != nullptr) round->RoundAlarmRaised = !sneaking;
}

// --- deaths ---

void PathController::OnPathRoleKilled(const RoleNavData& data) {
    // The cleared sets are updated before the round controller is told, so a clear query made from
    // its handler already includes this death.
    UpdateBattleClear(data);
    UpdatePatrolClear(data);
    // Any reported death ends converge fire, whether or not the dead role was its target.
    core::GameHelper::Instance().IsConvergeFire = false;
    ConvergeFireTarget.Clear();
    if (RoundController* round = GetComponent<RoundController>()) round->OnRoleKilled(data);
}

// Ignores deaths on other kinds of path, including a null path, for which the cast gives null. A
// battle path counts as cleared only once IsMaxBirth() holds, so earlier deaths on it leave the
// counts unchanged.
void PathController::UpdateBattleClear(const RoleNavData& data) {
    auto* path = dynamic_cast<BattlePathEnemy*>(data.NavPath.Get());
    if (path == nullptr || !path->IsMaxBirth()) return;
    const data::RoleType type = RoleTypeOf(data.Role.Get());
    // The two tests are independent, not alternatives: a role that meets both is entered in both
    // sets, which IsBossClear and IsEnemyClear read separately.
    if (data::RoleData::IsBossType(type)) {
        AddTo(EntityType::EnemyBoss, path, clearedBattlePathSets);
        engine::Log::Info(engine::Format("击杀BOSS，清除战斗路径={0}/{1}", GetClearedBattlePathCount(EntityType::EnemyBoss),
                                         GetBattlePathCount(EntityType::EnemyBoss)));
    }
    if (data::RoleData::IsEnemyType(type)) {
        AddTo(EntityType::AllEnemy, path, clearedBattlePathSets);
        engine::Log::Info(engine::Format("击杀敌人，清除战斗路径={0}/{1}", GetClearedBattlePathCount(EntityType::AllEnemy),
                                         GetBattlePathCount(EntityType::AllEnemy)));
    }
}

// Unlike a battle path, a patrol path has no birth condition here: the death of its role clears it
// straight away.
void PathController::UpdatePatrolClear(const RoleNavData& data) {
    auto* path = dynamic_cast<PatrolPathEnemy*>(data.NavPath.Get());
    if (path == nullptr) return;
    const data::RoleType type = RoleTypeOf(data.Role.Get());
    if (data::RoleData::IsBossType(type)) {
        AddTo(EntityType::EnemyBoss, path, clearedPatrolPathSets);
        engine::Log::Info(engine::Format("击杀BOSS，清除巡逻路径={0}/{1}", GetClearedPatrolPathCount(EntityType::EnemyBoss),
                                         GetPatrolPathCount(EntityType::EnemyBoss)));
    }
    if (data::RoleData::IsEnemyType(type)) {
        AddTo(EntityType::AllEnemy, path, clearedPatrolPathSets);
        engine::Log::Info(engine::Format("击杀敌人，清除巡逻路径={0}/{1}", GetClearedPatrolPathCount(EntityType::AllEnemy),
                                         GetPatrolPathCount(EntityType::AllEnemy)));
    }
}

// Updates the cleared sets alone; converge fire and the round controller are left untouched, in
// contrast to OnPathRoleKilled.
void PathController::UpdateClearList(const RoleNavData& data) {
    UpdateBattleClear(data);
    UpdatePatrolClear(data);
}

void PathController::OnConvergeFire() {
    engine::Log::Info("通知播放集火UI特效！");
    // A target that is null or not a RoleEnemy becomes null here and then fails the alive test, so
    // nothing happens.
    auto* enemy = dynamic_cast<RoleEnemy*>(ConvergeFireTarget.RoleEnemy());
    if (IsRoleAlive(enemy)) enemy->ConvergeFire();
}

// Affects battle paths only. The cleared patrol sets keep their entries, so patrol enemies killed
// before the replay still count as cleared, and hostage paths, which are not in AllEnemy, are not
// reset.
void PathController::Reset() {
    engine::Log::Info("重置路径数据+");
    if (BattlePathSet* enemies = GetBattlePathSet(EntityType::AllEnemy)) enemies->ResetAllPaths();
    // Takes a finished level from 5 of 5 back to 0 of 5; without it the enemies would count as
    // cleared as soon as the replay begins.
    for (auto& [type, set] : clearedBattlePathSets) set.ClearPaths();
    for (BattlePathBatch& batch : navBatchs) batch.ResetProgress();
    engine::Log::Info("重置路径数据-");
}

void PathController::Clean() {
    engine::Log::Info("清空路径中数据+");
    engine::Log::Info("清空路径中数据-");
}

}  // namespace battle
