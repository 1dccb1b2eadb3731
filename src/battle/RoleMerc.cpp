#include "src/battle/RoleMerc.h"

#include "engine/GameObject.h"
#include "engine/Audio.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/NavAgent.h"
#include "engine/World.h"
#include "engine/TypeBuilder.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MercTotals.h"
#include "src/battle/BattlePathMerc.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/data/MercSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleMerc, "battle.RoleMerc") {}

std::shared_ptr<data::RoleSkinData> RoleMerc::RoleSkinData() const { return skinData; }

void RoleMerc::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    skinData = std::dynamic_pointer_cast<data::MercSkinData>(value);
}

void RoleMerc::Awake() {
    RoleBase::Awake();
    if (WeaponControlMerc* weapon = GetComponent<WeaponControlMerc>())
        weapon->OwnerRole = this;
    else
        engine::Log::Error("Missing WeaponControlMerc!");
    if (RoleNavBase() == nullptr) engine::Log::Info("Missing RoleNav!");
    if (HpDamage() == nullptr) engine::Log::Error("Missing HpDamage!");
}

void RoleMerc::Birth() {
    battle::RoleNavBase* nav = RoleNavBase();
    const auto* path = nav != nullptr ? dynamic_cast<const BattlePathMerc*>(nav->RolePath()) : nullptr;
    NavPointBase* point = path != nullptr ? path->NavPointAt(path->birthPointIndex) : nullptr;
    if (point == nullptr) {
        engine::Log::Error("佣兵路径没有出生点，无法出现！" + GetGameObject()->GetName());
        return;
    }

    engine::Log::Info("佣兵角色出现！+");
    if (battle::HpDamage* hp = HpDamage()) {
        if (dataArchive_ != nullptr) hp->hpTotal = dataArchive_->TotalExtras().Hp;
        hp->Birth();
    }
    if (WeaponControlMerc* weapon = GetComponent<WeaponControlMerc>()) weapon->Birth();
    nav->CurPointIndex = path->birthPointIndex;
    GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    nav->GoDestPoint();
    engine::Log::Info("佣兵角色出现！-");
}

bool RoleMerc::HasShotTarget() const {
    const RoleBase* target = shotTarget_.Get();
    const battle::HpDamage* hp = target != nullptr ? target->HpDamage() : nullptr;
    return hp != nullptr && !hp->IsDead();
}

engine::Vec3 RoleMerc::ShotPoint() const {
    RoleBase* target = shotTarget_.Get();
    return target != nullptr ? target->GetRandomDamagePoint() : GetTransform()->GetPosition();
}

void RoleMerc::ShowMode() {
    engine::World* world = GetGameObject()->GetWorld();
    if (engine::Animator* animator = Anim())
        if (auto* sound = animator->GetGameObject()->GetComponent<engine::AudioEventSound>()) world->Destroy(sound);
    if (engine::GameObject* shadow = GetGameObject()->FindChild("Shadow")) world->Destroy(shadow);
    if (auto* weapons = GetComponent<WeaponControlMerc>()) world->Destroy(weapons);
    if (battle::RoleNavBase* nav = RoleNavBase()) {
        if (engine::NavAgent* agent = nav->NavAgent()) world->Destroy(agent);
        world->Destroy(nav);
    }
    if (battle::HpDamage* hp = HpDamage()) world->Destroy(hp);
    world->Destroy(this);
}

}  // namespace battle
