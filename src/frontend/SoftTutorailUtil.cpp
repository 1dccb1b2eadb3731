/*
 * Switches the hint marks on two buttons on or off together. Refresh asks IsHintNeeded and applies
 * the answer, and the subscription made in Start runs it again whenever a tutorial is completed.
 */
#include "src/frontend/SoftTutorailUtil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/CloudParamUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(SoftTutorailUtil, "frontend.SoftTutorailUtil") {
    t.Field("levelID", &SoftTutorailUtil::levelID);
    t.Field("goGateModeBtn", &SoftTutorailUtil::goGateModeBtn);
    t.Field("goPrepareBattleBtn", &SoftTutorailUtil::goPrepareBattleBtn);
}

void SoftTutorailUtil::Start() {
    TutorialManager::Instance().OnTutorialCompleted.Add(this, &SoftTutorailUtil::Refresh);
}

void SoftTutorailUtil::OnDestroy() {
    // Pairs with the Add in Start, because the runner outlives the page.
    TutorialManager::Instance().OnTutorialCompleted.Remove(this, &SoftTutorailUtil::Refresh);
}

bool SoftTutorailUtil::IsHintNeeded() const {
    const std::string id =
        platform::CloudParamUtil::GetInstance().GetCurTriggerData().GetCloseTutorialLevelId(levelID);
    if (id.empty()) return false;
    const archive::PlayerArchive* archive = core::GameHelper::Instance().PlayerArchive.get();
    // CompleteStep clears the handling flag before it raises OnTutorialCompleted, so Refresh isn't
    // held back by the tutorial that just ended.
    if (archive == nullptr || archive->IsTutorialHandling()) return false;
    const auto level = archive->LevelDatas().FindOrNull(id);
    // A level with no record counts as locked, so the marks show for it too.
    return level == nullptr || !level->UnLock;
}

void SoftTutorailUtil::Refresh() {
    const bool show = IsHintNeeded();
    if (engine::GameObject* o = goGateModeBtn.Get()) o->SetActive(show);
    if (engine::GameObject* o = goPrepareBattleBtn.Get()) o->SetActive(show);
    engine::Log::Info(show ? "显示软引导！" : "关闭软引导！");
}

}  // namespace frontend
