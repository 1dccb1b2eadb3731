#include "src/frontend/TutorialManager.h"

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace frontend {

TutorialManager& TutorialManager::Instance() {
    static TutorialManager instance;
    return instance;
}

void TutorialManager::SetCurrentTutorial(const std::string& id, int step) {
    archive::PlayerArchive* archive = core::GameHelper::Instance().PlayerArchive.get();
    if (archive == nullptr) {
        engine::Log::Warning("TutorialManager: no player archive to arm tutorial " + id);
        return;
    }
    // Changed in place: whoever holds the key sees the new step.
    archive->CurrentTutorialKey().ID = id;
    archive->CurrentTutorialKey().Step = step;
}

}  // namespace frontend
