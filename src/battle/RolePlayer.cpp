#include "src/battle/RolePlayer.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/core/GameHelper.h"
#include "src/data/PlayerSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(RolePlayer, "battle.RolePlayer") {}

WeaponControlPlayer* RolePlayer::WeaponControl() const { return weaponControl.Get(); }

namespace {
constexpr float kBirthInvincibleSeconds = 5.0f;
}  // namespace

std::shared_ptr<data::RoleSkinData> RolePlayer::RoleSkinData() const { return skinData; }

void RolePlayer::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    skinData = std::dynamic_pointer_cast<data::PlayerSkinData>(value);
}

void RolePlayer::Awake() {
    if (prebNameEfxFirstAid.empty()) prebNameEfxFirstAid = "Widgets/Prefab_Efx_FirstAid";
    if (prebNameEfxRespawn.empty()) prebNameEfxRespawn = "Widgets/Prefab_Efx_Respawn";
    RoleBase::Awake();
    weaponControl = GetComponent<WeaponControlPlayer>();
    if (WeaponControlPlayer* weapons = weaponControl.Get())
        weapons->OwnerRole = this;
    else
        engine::Log::Info("Missing weaponController!");
    engine::GameObject* body = GetGameObject()->FindChild("Fbx_Char");
    playerAnimator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    if (playerAnimator.Alive())
        SetAnim(playerAnimator.Get());
    else
        engine::Log::Error("Missing playerAnimator!");
    if (RoleNavBase() == nullptr) engine::Log::Info("Missing RoleNav!");
    if (HpDamage() == nullptr) engine::Log::Error("Player Missing HpDamage!");
}

void RolePlayer::Birth() {
    battle::RoleNavBase* nav = RoleNavBase();
    const auto* path = nav != nullptr ? dynamic_cast<const BattlePathPlayer*>(nav->RolePath()) : nullptr;
    NavPointBase* point = path != nullptr ? path->NavPointAt(path->birthPointIndex) : nullptr;
    if (point == nullptr) {
        engine::Log::Error("玩家路径没有出生点，无法出现！");
        return;
    }

    engine::Log::Info("玩家角色出现！+");
    if (battle::HpDamage* hp = HpDamage()) {
        const auto& archive = core::GameHelper::Instance().PlayerArchive;
        if (archive != nullptr && archive->RoleData() != nullptr) hp->hpTotal = archive->RoleData()->TotalData().Hp;
        hp->Birth();
        hp->EnterInvincible(kBirthInvincibleSeconds);
    }
    ShowEfxRespawn(GetTransform()->GetPosition());
    nav->CurPointIndex = path->birthPointIndex;
    GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    nav->GoDestPoint();
    engine::Log::Info("玩家角色出现！-");
}

}  // namespace battle
