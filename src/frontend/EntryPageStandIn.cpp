/*
 * Keeps the controller found at creation and, when asked to show, activates the root that a
 * derived page names through PageRoot; the base names none, so there EnterShow only logs an error.
 */
#include "src/frontend/EntryPageStandIn.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(EntryPageStandIn, "frontend.EntryPageStandIn") {}

void EntryPageStandIn::Awake() { entryUIController_ = GetComponentInParent<EntryUIController>(); }

EntryUIController* EntryPageStandIn::Controller() const { return entryUIController_.Get(); }

void EntryPageStandIn::EnterShow() {
    engine::GameObject* root = PageRoot();
    if (root == nullptr) {
        engine::Log::Error("Missing root of " + GetType().shortName + " error!");
        return;
    }
    root->SetActive(true);
}

}  // namespace frontend
