/*
 * Sets up a repeatable battle on the process-wide GameHelper. The constructor resets the helper,
 * scans the resources, loads the archive and selects the level. Enter must then load the chapter
 * before FillTo adds roles to it. A missing level row leaves level null, and Enter answers false.
 */
#include "bench/BenchBattle.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"

namespace bench {

BenchBattle::BenchBattle() {
    core::GameHelper::ResetForTests();
    eng.Get().GetResources().Scan();
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.LoadGameArchive();
    level = helper.GetLevelDataById(kLevelId);
    if (level != nullptr) helper.SelectNormalLevel(*level);
}

// This body runs before the member eng is destroyed, so the helper is reset while the engine still
// exists.
BenchBattle::~BenchBattle() { core::GameHelper::ResetForTests(); }

bool BenchBattle::Enter() {
    if (level == nullptr || !eng.Get().GetScenes().LoadNow(level->ChapterPrefab)) return false;
    // 30 frames of 1/60 s make the half second.
    for (int i = 0; i < 30; ++i) eng.Get().Step(kFrame);  // loading panel, births, the first walks
    return true;
}

int BenchBattle::LiveRoles() {
    // Roles without an HpDamage are not counted.
    int n = 0;
    for (battle::RoleBase* r : eng.GetWorld().FindAll<battle::RoleBase>())
        n += r->HpDamage() != nullptr && !r->HpDamage()->IsDead();
    return n;
}

void BenchBattle::FillTo(int count) {
    const auto* rifle = eng.Get().GetResources().Load<engine::Template>("Roles/EnemyRifle01");
    core::GameHelper& helper = core::GameHelper::Instance();
    if (rifle == nullptr || helper.EnemySkinDataDic.Empty()) return;
    const auto skin = helper.EnemySkinDataDic.begin()->second;
    // i counts towards the target and k numbers the added riflemen: with 4 alive and a count of
    // 30, k runs from 0 to 25.
    for (int i = LiveRoles(), k = 0; i < count; ++i, ++k) {
        engine::GameObject* o = engine::Instantiate(*rifle);
        // Rows of six, 2 apart: k = 7 stands at x = 1 * 2 - 5 = -3 and z = 25 + 1 * 2 = 27.
        o->GetTransform()->SetPosition({static_cast<float>(k % 6) * 2.0f - 5.0f, 0.0f, 25.0f + static_cast<float>(k / 6) * 2.0f});
        auto* role = o->GetComponent<battle::RoleBase>();
        if (role == nullptr) continue;
        role->SetRoleSkinData(skin);
        role->HpDamage()->Birth();
    }
}

}  // namespace bench
