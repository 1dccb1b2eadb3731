/*
 * Creates the marks that follow enemies and the flying damage numbers, all under one root. Awake
 * loads the templates, Start settles the two cameras, and the Show methods hand those cameras to
 * each new item. Follow items are newly made on each call, while damage numbers come from a pool
 * and go back to it when their timer ends or HideAllText is called.
 */
#include "src/battle_ui/PanelBattleHp.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/UITools.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle_ui/FollowItemInUI.h"
#include "src/battle_ui/PopupHpText.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleHp, "battle_ui.PanelBattleHp") {
    t.Field("goPanelBattleHp", &PanelBattleHp::goPanelBattleHp);
    t.Field("_cam1", &PanelBattleHp::_cam1);
    t.Field("_cam2", &PanelBattleHp::_cam2);
    t.Field("prebNameConvergeFireTip", &PanelBattleHp::prebNameConvergeFireTip);
    t.Field("prebNameFollowEnemyType", &PanelBattleHp::prebNameFollowEnemyType);
    t.Field("prebNameFollowHpBar", &PanelBattleHp::prebNameFollowHpBar);
    t.Field("prebNameFollowHpText", &PanelBattleHp::prebNameFollowHpText);
}

// Without a running engine the templates stay null, and the Show methods then do nothing.
void PanelBattleHp::Awake() {
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return;
    engine::Resources& res = eng->GetResources();
    _prefabConvergeFireTip = res.Load<engine::Template>(prebNameConvergeFireTip);
    _prefabFollowEnemyType = res.Load<engine::Template>(prebNameFollowEnemyType);
    _prefabFollowHpBar = res.Load<engine::Template>(prebNameFollowHpBar);
    _prefabFollowHpText = res.Load<engine::Template>(prebNameFollowHpText);
}

void PanelBattleHp::Start() {
    engine::GameObject* root = goPanelBattleHp.Get();
    if (root == nullptr) engine::Log::Error("Missing goContainer error!");
    if (!_cam1.Alive()) _cam1 = engine::Camera::Main();
    // Cameras set on the panel are kept. The interface camera is chosen by the root's layer, or by
    // this object's own layer when there is no root.
    if (!_cam2.Alive()) _cam2 = engine::Camera::ForLayer((root != nullptr ? root : GetGameObject())->GetLayer());
}

void PanelBattleHp::EnterShow() {
    if (engine::GameObject* root = goPanelBattleHp.Get()) root->SetActive(true);
}

// Returns null when the template or the root is missing, so callers must check. An item without a
// FollowItemInUI is still returned, but gets no cameras and no target.
engine::GameObject* PanelBattleHp::AddFollowItem(const engine::Template* prefab, engine::Transform* target) {
    engine::GameObject* root = goPanelBattleHp.Get();
    if (prefab == nullptr || root == nullptr) return nullptr;
    engine::GameObject* item = engine::ui::UITools::AddChild(root, *prefab);
    if (auto* follow = item->GetComponent<FollowItemInUI>()) {
        follow->SetCam1(_cam1.Get());
        follow->SetCam2(_cam2.Get());
        follow->SetItemTransform(target);
    }
    return item;
}

engine::GameObject* PanelBattleHp::ShowHpBar(engine::Transform* target) { return AddFollowItem(_prefabFollowHpBar, target); }

engine::GameObject* PanelBattleHp::ShowEnemyType(engine::Transform* target) {
    return AddFollowItem(_prefabFollowEnemyType, target);
}

engine::GameObject* PanelBattleHp::ShowConvergeFireTip(engine::Transform* target) {
    return AddFollowItem(_prefabConvergeFireTip, target);
}

// Spawns a number from the pool, starts its effect and sets a timer that brings it back. Without a
// pool manager, a template or a hit nothing is shown.
void PanelBattleHp::ShowDamageText(const std::shared_ptr<battle::WeaponArmPlayerData>& hit) {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    if (pools == nullptr || _prefabFollowHpText == nullptr || hit == nullptr) return;
    engine::GameObject* text = pools->GetHpTextPool(_prefabFollowHpText).SpawnUI(goPanelBattleHp.Get(), _prefabFollowHpText);
    if (text == nullptr) return;
    // Used when the object has no PopupHpText, so that it still returns to the pool after one
    // second.
    float duration = 1.0f;
    if (auto* popup = text->GetComponent<PopupHpText>()) {
        popup->SetWorldCam(_cam1.Get());
        popup->SetUiCam(_cam2.Get());
        popup->damageInfo = hit;
        // The cameras and the hit must be in place before the effect starts, since a reused number
        // may still carry those of its previous run.
        popup->RunEffect();
        duration = popup->Duration();
    }
    core::TriggerTimer* timer = core::Utility1::AddTriggerTimerComponent(text, text, duration);
    // A pooled number is reused: its done-handler is set for this run, never added.
    timer->OnTriggerDone.Set([self = engine::Handle<PanelBattleHp>(this)](engine::GameObject* t, engine::GameObject* o) {
        if (PanelBattleHp* panel = self.Get()) panel->OnHpTextDone(t, o);
    });
}

void PanelBattleHp::OnHpTextDone(engine::GameObject*, engine::GameObject* owner) {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    if (owner == nullptr || pools == nullptr || _prefabFollowHpText == nullptr) return;
    // Takes the number out of the physics simulation before it goes back, so that gravity and
    // forces no longer move it while it waits in the pool.
    if (auto* body = owner->GetComponent<engine::Rigidbody2D>()) body->isKinematic = true;
    pools->GetHpTextPool(_prefabFollowHpText).Release(owner);
}

// Releases through the same template key that ShowDamageText spawns with; follow items are not
// touched.
void PanelBattleHp::HideAllText() {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    if (pools == nullptr || _prefabFollowHpText == nullptr) return;
    pools->GetHpTextPool(_prefabFollowHpText).ReleaseAll();
}

}  // namespace battle_ui
