/*
 * Creates the hidden role of an enemy path from its role id and level. The role's template is
 * recorded only once the role has been built, and that record both stops a second creation and
 * makes the base class destroy the role with the path. A failure before it leaves the record
 * empty, so the next call tries again.
 */
#include "src/battle/NavPathEnemyBase.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(NavPathEnemyBase, "battle.NavPathEnemyBase") {}

void NavPathEnemyBase::PreLoadObj() {
    isFirstShow = true;
    LoadNavPoints();
    if (RolePrefab() != nullptr) return;

    const std::shared_ptr<data::EnemySkinData> config = core::GameHelper::Instance().GetEnemySkinDataById(roleID);
    if (config == nullptr) return;  // the lookup has logged the id
    auto skin = std::make_shared<data::EnemySkinData>();
    // The level is set on a copy, so the record found by the lookup keeps its own.
    skin->AssignFrom(*config);
    skin->SetEquipLevel(level);

    const std::string name = "Roles/" + skin->Prefab;
    const engine::Template* prefab = engine::Engine::Current()->GetResources().Load<engine::Template>(name);
    if (prefab == nullptr) {
        engine::Log::Error("未得到角色！" + name);
        return;
    }
    engine::GameObject* object = engine::Instantiate(*prefab);
    RoleBase* role = object != nullptr ? object->GetComponent<RoleBase>() : nullptr;
    if (role == nullptr) {
        engine::Log::Error("Missing RoleBase! " + name);
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return;
    }
    object->SetActive(false);
    SetRolePrefab(prefab);
    // The skin, and the path where the role has a navigation part, are handed over before the
    // role's own PreLoadObj runs.
    role->SetRoleSkinData(skin);
    if (battle::RoleNavBase* nav = role->RoleNavBase()) nav->SetRolePath(this);
    roleInPath = role;
    role->PreLoadObj();
}

}  // namespace battle
