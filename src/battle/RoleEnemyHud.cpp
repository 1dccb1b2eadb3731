/*
 * Keeps an enemy's on-screen marks, body box and facing in step with its state and pose. SetupHud
 * takes the HP bar, type icon and converge-fire tip from the battle HUD's panel and holds them in
 * handles. UpdateHudFollow then moves the bar and icon between the standing and crouching anchors
 * and shows one of the two. The state machine's current state and the animator's crouch value
 * drive both the HUD anchors and the collider. HUD objects may be absent, so each use tests its
 * handle or pointer first.
 */
#include "src/battle/RoleEnemy.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlBase.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/FollowItemInUI.h"
#include "src/battle_ui/FollowItemTitle.h"
#include "src/battle_ui/MercShotItemData.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleHp.h"
#include "src/archive/MercDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/data/MercSkinData.h"
#include "src/frontend/WidgetPopupList.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"

// The enemy's marks: the converge-fire point, the HUD items that follow it, its body box and
// where it faces.

namespace battle {

using State = RoleEnemy::EnemyState;

namespace {

battle_ui::BattleUIController* UI() { return battle_ui::BattleUIController::CurBattleUIController(); }

// An empty or dead handle is skipped, so callers need no test of their own.
void SetActiveIf(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void RoleEnemy::UpdateConvergeFire(const engine::Vec3& point, engine::GameObject* parent) {
    // One marker serves all calls: it is created on first use and again only if the old one is no
    // longer alive.
    if (!convergeFirePoint_.Alive()) convergeFirePoint_ = engine::GameObject::Create("ConvergeFirePoint");
    engine::GameObject* marker = convergeFirePoint_.Get();
    marker->GetTransform()->SetLocalScale(engine::Vec3::One());
    marker->GetTransform()->SetPosition(point);
    marker->SetParent(parent);
}

// Needs both the tip object and its follower, which SetupHud fills together; otherwise the call
// does nothing.
void RoleEnemy::ConvergeFire() {
    if (convergeFireTip.Alive())
        if (battle_ui::FollowItemConvergeFire* follow = convergeFireFollow.Get()) follow->StartConvergeFire();
}

// Adds a popup entry for a mercenary's hit. The owner is reached from the hit through weapon and
// weapon control, and a null link or an owner that is not a RoleMerc ends the call without an
// entry.
void RoleEnemy::PostMercShot(const WeaponArmPlayerData& hit, int damage) {
    const WeaponArmPlayer* weapon = hit.WeaponArmPlayer.Get();
    const WeaponControlBase* control = weapon != nullptr ? weapon->WeaponControl.Get() : nullptr;
    const auto* merc = control != nullptr ? dynamic_cast<const RoleMerc*>(control->OwnerRole.Get()) : nullptr;
    if (merc == nullptr) return;
    const auto mercSkin = std::dynamic_pointer_cast<data::MercSkinData>(merc->RoleSkinData());
    const auto& archive = merc->DataArchive();
    if (mercSkin == nullptr || mercSkin->RoleType != data::RoleType::Merc || archive == nullptr) return;
    const auto* ui = UI();
    battle_ui::PanelBattleControl* controls = ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
    frontend::WidgetPopupList* list = controls != nullptr ? controls->mercShotList.Get() : nullptr;
    if (list == nullptr) return;
    // A missing mercenary record does not stop the entry: icon and name stay empty, while level,
    // weapon and damage are still filled in.
    const auto mercData = core::GameHelper::Instance().GetMercData(*archive, core::OnMiss::Log);
    const auto& weaponData = weapon->WeaponData();
    const battle::RoleNavBase* nav = RoleNavBase();
    const NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    // The path's level wins over the skin's. With a path of level 12 and a skin of level 8 the
    // entry shows 12; without the path it shows 8, and with neither it shows 1.
    const int enemyLevel = path != nullptr ? path->level : (skinData != nullptr ? skinData->EquipLevel() : 1);
    list->AddPopupItem(battle_ui::MercShotItemData::MakeShotItem(
        mercData != nullptr ? mercData->Icon : std::string(),
        mercData != nullptr ? core::LocalizationUtility::GetValue4(mercData->mName) : std::string(), archive->Level,
        weaponData != nullptr ? weaponData->Sprite : std::string(), skinData != nullptr ? skinData->Name() : std::string(),
        enemyLevel, damage));
}

void RoleEnemy::ShowTypeIcon(data::RoleType type) {
    engine::GameObject* icon = typeIcon.Get();
    if (icon == nullptr) return;
    // All children go dark first, so a reused icon never keeps the mark of an earlier type. A type
    // the switch does not list returns with every child hidden.
    for (engine::GameObject* child : icon->GetChildren()) child->SetActive(false);
    const char* name = nullptr;
    switch (type) {
        case data::RoleType::EnemyVip: name = "Sprite_04"; break;
        case data::RoleType::EnemyBoss: name = "Sprite_05"; break;
        case data::RoleType::EnemySnipe: name = "Sprite_03"; break;
        case data::RoleType::EnemyGrenade: name = "Sprite_01"; break;
        case data::RoleType::EnemyRpg: name = "Sprite_02"; break;
        default: return;
    }
    if (engine::GameObject* child = icon->FindChild(name)) child->SetActive(true);
}

// Can be called again for the same enemy: live anchors and HUD items are kept, and only dead
// handles are filled. The anchors are looked up first because the panel calls below take the
// standing one.
void RoleEnemy::SetupHud() {
    if (!hpBarPointStand.Alive())
        if (engine::GameObject* p = GetGameObject()->FindChild("HpBarPointStand")) hpBarPointStand = p->GetTransform();
    if (!hpBarPointCrouch.Alive())
        if (engine::GameObject* p = GetGameObject()->FindChild("HpBarPointCrouch")) hpBarPointCrouch = p->GetTransform();
    battle_ui::BattleUIController* ui = UI();
    battle_ui::PanelBattleHp* panel = ui != nullptr ? ui->panelBattleHp.Get() : nullptr;
    if (panel != nullptr) {
        // The bar's handle decides for the type icon too, since both are requested together; the
        // icon has no test of its own.
        if (!hpBar.Alive()) {
            hpBar = panel->ShowHpBar(hpBarPointStand.Get());
            if (engine::GameObject* bar = hpBar.Get()) {
                hpBarFollow = bar->GetComponent<battle_ui::FollowItemInUI>();
                hpBarTitle = bar->GetComponentInChildren<battle_ui::FollowItemTitle>(true);
            }
            typeIcon = panel->ShowEnemyType(hpBarPointStand.Get());
            if (engine::GameObject* icon = typeIcon.Get()) typeIconFollow = icon->GetComponent<battle_ui::FollowItemInUI>();
            if (skinData != nullptr) ShowTypeIcon(skinData->RoleType);
        }
        if (!convergeFireTip.Alive()) {
            convergeFireTip = panel->ShowConvergeFireTip(GetTransform());
            if (engine::GameObject* tip = convergeFireTip.Get())
                convergeFireFollow = tip->GetComponent<battle_ui::FollowItemConvergeFire>();
        }
    }
    SetActiveIf(hpBar, false);
    SetHpBarShown(false);
    // Skin and HP source are handed over on every call, also when the bar is reused, and before
    // Refresh so that it works on the current ones.
    if (battle_ui::FollowItemTitle* title = hpBarTitle.Get()) {
        title->SetSkinData(skinData);
        title->SetRoleHpDamage(HpDamage());
        title->Refresh();
    }
    SetActiveIf(typeIcon, true);
    SetActiveIf(convergeFireTip, true);
}

bool RoleEnemy::IsCrouching() const {
    const engine::Animator* animator = Anim();
    const float standCrouch = animator != nullptr ? animator->GetFloat("standCrouch") : 0.0f;
    // Only the band around 1 counts as crouching: 1.0 does, while 0, 0.5, 1.5 and 2 do not.
    // Without an animator the value is 0, which means standing.
    return standCrouch > 0.5f && standCrouch < 1.5f;
}

void RoleEnemy::UpdateCollider() {
    engine::BoxCollider* box = bodyCollider.Get();
    if (box == nullptr) return;
    const State state = machine.currentState;
    // An enemy that is not yet active or is dead has no body to hit. Any other state enables the
    // box again and rewrites its shape to follow the pose.
    if (state == State::Identity || state == State::Death) {
        box->SetEnabled(false);
        return;
    }
    box->SetEnabled(true);
    const bool crouching = IsCrouching();
    box->center = crouching ? crouchCenter : standCenter;
    box->size = crouching ? crouchSize : standSize;
}

void RoleEnemy::UpdateHudFollow(float deltaTime) {
    const State state = machine.currentState;
    // Identity and Death use the low anchor whatever the crouch value says.
    const bool low = state == State::Identity || state == State::Death || IsCrouching();
    engine::Transform* anchor = low ? hpBarPointCrouch.Get() : hpBarPointStand.Get();
    // Without an anchor the followers keep the one they had.
    if (anchor != nullptr) {
        if (battle_ui::FollowItemInUI* follow = hpBarFollow.Get()) follow->SetItemTransform(anchor);
        if (battle_ui::FollowItemInUI* follow = typeIconFollow.Get()) follow->SetItemTransform(anchor);
    }
    if (!hpBarShown_) {
        SetActiveIf(typeIcon, machine.currentState != State::Death);
        SetActiveIf(hpBar, false);
        return;
    }
    SetActiveIf(typeIcon, false);
    SetActiveIf(hpBar, true);
    alarmMarkerElapsed += deltaTime;
    // The comparison is strict: with the default 3 seconds and steps of 0.5 from zero, a sum of
    // 3.0 keeps the bar and 3.5 ends it. Time counts only while the bar is shown.
    if (alarmMarkerElapsed > alarmMarkerTime) SetHpBarShown(false);
}

void RoleEnemy::FacePlayer(float deltaTime) {
    const auto* ui = UI();
    const RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    if (player == nullptr) return;
    const engine::Vec3 target = player->GetTransform()->GetPosition();
    const bool tank = skinData != nullptr && skinData->RoleType == data::RoleType::EnemyTank;
    if (!tank) {
        engine::Transform* self = GetTransform();
        // The target takes the enemy's own height, so the body turns sideways without tilting up
        // or down. An identical point is skipped below because it gives no direction to look in.
        const engine::Vec3 at{target.x, self->GetPosition().y, target.z};
        if (at != self->GetPosition()) self->LookAt(at);
        return;
    }
    engine::GameObject* head = roleHead.Get();
    if (head == nullptr) return;
    engine::Transform* t = head->GetTransform();
    // A tank turns only its head object. The angles are saved before LookAt overwrites them,
    // because x and z are put back afterwards and the old yaw is the start of the blend.
    const engine::Vec3 old = t->GetEulerAngles();
    const engine::Vec3 at{target.x, t->GetPosition().y, target.z};
    if (at != t->GetPosition()) t->LookAt(at);
    const float yaw = t->GetEulerAngles().y;
    t->SetEulerAngles({old.x, engine::math::Lerp(old.y, yaw, deltaTime * 10.0f), old.z});
}

}  // namespace battle
