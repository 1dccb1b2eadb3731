/*
 * Turns the fielded mercenaries into skill buttons and their running skills into a damage factor.
 * When archives load, the panel pairs archives with slots by index and refreshes the buttons; a
 * refreshed button looks up its data and attaches a SkillMerc to its own object. From then on that
 * component holds the skill's state: the button polls it in Update for the cool-down and the ready
 * mark, and a click fires it. For damage, ApplySkillEffect finds the panel and multiplies two
 * percentages, both gathered from the buttons' skills through totalSkillEffect.
 */
#include "src/battle_ui/PanelSkillMerc.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ProgressBar.h"
#include "src/archive/MercDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/RoleData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(BattleItemSkillMerc, "battle_ui.BattleItemSkillMerc") {
    t.Field("mercIcon", &BattleItemSkillMerc::mercIcon);
    t.Field("hpProgress", &BattleItemSkillMerc::hpProgress);
    t.Field("skillIcon", &BattleItemSkillMerc::skillIcon);
    t.Field("skillCD", &BattleItemSkillMerc::skillCD);
    t.Field("readyToUse", &BattleItemSkillMerc::readyToUse);
}

LS_REGISTER_COMPONENT(PanelSkillMerc, "battle_ui.PanelSkillMerc") { t.Field("skillItems", &PanelSkillMerc::skillItems); }

using Target = data::MercSkillData::SkillTarget;

// --- one button ---

void BattleItemSkillMerc::Refresh() {
    // SetMercArchive must come before this call, since the archive alone decides whether the
    // button is shown.
    if (mercArchive_ == nullptr) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto merc = gh.GetMercData(*mercArchive_, core::OnMiss::Log);
    // Either lookup can come back null. The icon concerned then keeps its sprite, and the skill
    // component is still attached, with a null Skill.
    const auto skill = merc != nullptr ? gh.GetMercSkillData(*merc, core::OnMiss::Log) : nullptr;
    if (engine::ui::Sprite* s = mercIcon.Get(); s != nullptr && merc != nullptr) s->SetSpriteName(merc->Icon);
    if (engine::ui::ProgressBar* bar = hpProgress.Get()) bar->SetValue(1.0f);
    if (engine::ui::Sprite* s = skillIcon.Get(); s != nullptr && skill != nullptr) s->SetSpriteName(skill->Icon);
    battle::SkillMerc* running = AttachSkill(skill);
    // The callbacks are stored in the skill component, so they hold a handle instead of a raw
    // pointer: once the button is gone, Get gives null and nothing is raised.
    const engine::Handle<BattleItemSkillMerc> self = this;
    const auto changed = [self] {
        if (BattleItemSkillMerc* item = self.Get()) item->OnSkillChanged.Raise();
    };
    // Assigned, so a repeated Refresh replaces the earlier callbacks instead of piling up more of
    // them.
    running->OnCoolDownChanged = changed;
    running->OnExecuteChanged = changed;
    RefreshSkillState();
}

// Reuses the SkillMerc already on the object, so another refresh swaps the skill instead of
// stacking a second component. Skill is assigned before EnterShow so that the new skill is in
// place when it runs. The state refresh, the click and the panel's query all reach the component
// through mercSkill_ later.
battle::SkillMerc* BattleItemSkillMerc::AttachSkill(const std::shared_ptr<data::MercSkillData>& skill) {
    battle::SkillMerc* running = GetGameObject()->GetOrAddComponent<battle::SkillMerc>();
    running->Skill = skill;
    running->EnterShow();
    mercSkill_ = running;
    return running;
}

// Only the Driving type counts as fired by hand. A true result also means that the component and
// its Skill both exist, which TryFire relies on.
bool BattleItemSkillMerc::IsManualSkill() const {
    const battle::SkillMerc* running = mercSkill_.Get();
    return running != nullptr && running->Skill != nullptr && running->Skill->Type == data::MercSkillData::SkillType::Driving;
}

void BattleItemSkillMerc::RefreshSkillState() {
    const battle::SkillMerc* running = mercSkill_.Get();
    if (running == nullptr) return;
    // A ready skill of another type gets no mark, because a click would not fire it.
    if (engine::GameObject* ready = readyToUse.Get()) ready->SetActive(running->IsReady && IsManualSkill());
    if (engine::ui::Sprite* cd = skillCD.Get()) cd->SetFillAmount(running->CoolDownLeftPercent());
}

void BattleItemSkillMerc::Update() { RefreshSkillState(); }

void BattleItemSkillMerc::ManualClickFire() {
    if (IsManualSkill()) TryFire();
}

// Call only after IsManualSkill has returned true: the log line dereferences Skill, which is not
// tested here. A click during the cool-down is dropped, not queued.
void BattleItemSkillMerc::TryFire() {
    battle::SkillMerc* running = mercSkill_.Get();
    if (running == nullptr || !running->IsReady) return;
    engine::Log::Info("释放技能" + running->Skill->ToString());
    running->Fire();
}

// --- the panel ---

void PanelSkillMerc::Awake() {
    totalSkillEffect.ResetEffect();
    core::GameHelper::Instance().OnArchiveLoaded.Add(this, &PanelSkillMerc::OnArchiveLoaded);
}

// Takes out the same object and method pair that Awake added; the event belongs to the GameHelper
// singleton, not to the panel, and must not keep a destroyed panel as its target.
void PanelSkillMerc::OnDestroy() { core::GameHelper::Instance().OnArchiveLoaded.Remove(this, &PanelSkillMerc::OnArchiveLoaded); }

void PanelSkillMerc::OnArchiveLoaded() { Recalculate(); }

void PanelSkillMerc::Recalculate() {
    const auto archives = core::GameHelper::Instance().GetFieldedMercArchives();
    for (std::size_t i = 0; i < skillItems.size(); ++i) {
        BattleItemSkillMerc* item = skillItems[i].Get();
        // An empty slot is skipped but still uses up its index: with slot 1 empty, slot 2 still
        // shows archives[2].
        if (item == nullptr) continue;
        // Archive loads may come again: each handler is held once.
        auto& click = engine::ui::PointerListener::Get(item->GetGameObject())->onClick;
        click.Remove(this, &PanelSkillMerc::OnSkillItemClick);
        click.Add(this, &PanelSkillMerc::OnSkillItemClick);
        if (i < archives.size()) {
            item->SetMercArchive(archives[i]);
            item->OnSkillChanged.Remove(this, &PanelSkillMerc::OnItemSkillChanged);
            item->OnSkillChanged.Add(this, &PanelSkillMerc::OnItemSkillChanged);
        }
        item->Refresh();
    }
}

void PanelSkillMerc::OnSkillItemClick(engine::GameObject* item) {
    if (BattleItemSkillMerc* button = item != nullptr ? item->GetComponent<BattleItemSkillMerc>() : nullptr)
        button->ManualClickFire();
}

// Rebuilds the total from zero for one side. The reference returned is to totalSkillEffect itself,
// so the next query, for whichever side, overwrites it; copy out what is needed before asking
// again. Skills whose execution is over add nothing.
const battle::MercSkillEffect& PanelSkillMerc::QuerySkillEffect(Target side) {
    totalSkillEffect.ResetEffect();
    for (const auto& handle : skillItems) {
        const BattleItemSkillMerc* item = handle.Get();
        const battle::SkillMerc* running = item != nullptr ? item->MercSkill() : nullptr;
        if (item == nullptr || item->MercArchive() == nullptr || running == nullptr || running->IsExecuteOver) continue;
        totalSkillEffect.SetFromSkill(side, running->skillEffect);
    }
    return totalSkillEffect;
}

// Both values are percentages with 100 as neutral, hence the division by 10000: attack 150 and
// damage taken 80 give 150 * 80 / 10000 = 1.2. For a player or mercenary shooter the target's
// share counts only against an enemy; otherwise b stays 100 and the same attack gives 1.5. A
// shooter of none of the three kinds keeps a at 100.
float PanelSkillMerc::Factor(data::RoleType shooter, data::RoleType target) {
    using data::RoleData;
    // These return a float copied out of the accumulator, so the second query cannot change the
    // first result.
    const auto attack = [this](Target side) { return QuerySkillEffect(side).AttackPercent; };
    const auto taken = [this](Target side) { return QuerySkillEffect(side).DamageTakenPercent; };
    const bool toPlayer = RoleData::IsPlayerType(target), toMerc = RoleData::IsMercType(target);
    const bool toEnemy = RoleData::IsEnemyType(target);
    float a = 100.0f;
    float b = 100.0f;
    if (RoleData::IsPlayerType(shooter) || RoleData::IsMercType(shooter)) {
        a = attack(RoleData::IsPlayerType(shooter) ? Target::Player : Target::Merc);
        if (toEnemy) b = taken(Target::Enemy);
    } else if (RoleData::IsEnemyType(shooter)) {
        a = attack(Target::Enemy);
        if (toPlayer) b = taken(Target::Player);
        if (toMerc) b = taken(Target::Merc);
    } else {
        if (toPlayer) b = taken(Target::Player);
        if (toMerc) b = taken(Target::Merc);
        if (toEnemy) b = taken(Target::Enemy);
    }
    return a * b / 10000.0f;
}

// Static, so a caller needs no panel at hand. The engine is tested first because the world is only
// asked for when there is one; without an engine or a panel the factor 1 leaves a hit unchanged.
float PanelSkillMerc::ApplySkillEffect(data::RoleType shooter, data::RoleType target) {
    engine::Engine* eng = engine::Engine::Current();
    PanelSkillMerc* panel = eng != nullptr ? engine::World::Current().FindFirst<PanelSkillMerc>() : nullptr;
    return panel != nullptr ? panel->Factor(shooter, target) : 1.0f;
}

}  // namespace battle_ui
