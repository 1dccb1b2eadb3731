/*
 * Ties an interface object to one tutorial step. Enabling the object registers the hook with
 * TutorialManager and offers its step, and disabling it reports that the hook has left. The
 * manager calls GetHandler when it passes the click on, and the panel does when it has to show the
 * handler first.
 */
#include "src/frontend/TutorialEvent.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/core/EnumUtility.h"
#include "src/core/GameHelper.h"
#include "src/core/TransformUtil.h"
#include "src/frontend/TutorialManager.h"

namespace frontend {

LS_REGISTER_COMPONENT(TutorialEvent, "frontend.TutorialEvent") {
    t.Field("tutorialType", &TutorialEvent::tutorialType);
    t.Field("tutorialKey", &TutorialEvent::tutorialKey);
    t.Field("clickPoint", &TutorialEvent::clickPoint);
    t.Field("activeDuringHandler", &TutorialEvent::activeDuringHandler);
    t.Field("handler", &TutorialEvent::handler);
    t.Field("handlerByNameEnable", &TutorialEvent::handlerByNameEnable);
    t.Field("handlerFindRoot", &TutorialEvent::handlerFindRoot);
    t.Field("handlerName", &TutorialEvent::handlerName);
}

void TutorialEvent::OnEnable() {
    TutorialManager& manager = TutorialManager::Instance();
    manager.RegisterEvent(this);
    // Before the archive is loaded the hook is only registered; TryStartCurrentEvent can find it
    // later by its key.
    if (core::GameHelper::Instance().IsArchiveLoaded) manager.OnTutorialEvent(this);
}

void TutorialEvent::OnDisable() { TutorialManager::Instance().OnEventLeft(this); }

engine::GameObject* TutorialEvent::GetHandler() const {
    if (!handlerByNameEnable) return handler.Get();
    engine::GameObject* current = handlerFindRoot.Get();
    if (current == nullptr || handlerName.empty()) return nullptr;
    std::size_t from = 0;
    while (from <= handlerName.size()) {
        const std::size_t cut = handlerName.find('/', from);
        const std::string name = handlerName.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
        // An empty name ends the walk with what was found so far: "A/" gives A, and "/A" gives
        // handlerFindRoot itself.
        if (name.empty()) break;
        current = core::TransformUtil::FindChildRecursive(current, name);
        if (current == nullptr) return nullptr;
        if (cut == std::string::npos) break;
        // For "A/B" the first cut is 1, so the search goes on from 2, below A.
        from = cut + 1;
    }
    return current;
}

std::string TutorialEvent::ToString() const {
    return "tutorialType=" + core::EnumUtility::EnumConvertToString(tutorialType).value_or("") +
           tutorialKey.ToString();
}

}  // namespace frontend
