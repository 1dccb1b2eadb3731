/*
 * Puts the loading page on screen through the root object held by the EntryUIController found in
 * Awake, then leaves one picture active.
 */
#include "src/frontend/PanelLoading.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLoading, "frontend.PanelLoading") { t.Field("loadingItems", &PanelLoading::loadingItems); }

void PanelLoading::Awake() { _entryUIController = GetComponent<EntryUIController>(); }

void PanelLoading::EnterShow() {
    // The page is activated before the list is tested, so it appears even when no picture is set.
    if (EntryUIController* controller = _entryUIController.Get())
        if (engine::GameObject* root = controller->goPanelLoading.Get()) root->SetActive(true);
    if (loadingItems.empty()) {
        engine::Log::Warning("缺少loading页面设定！");
        return;
    }
    engine::Engine* eng = engine::Engine::Current();
    const int count = static_cast<int>(loadingItems.size());
    // Without an engine the first picture is used. With three pictures, a draw of 1 turns items 0
    // and 2 off.
    const int shown = eng ? eng->GetRandom().RangeInt(0, count) : 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* item = loadingItems[static_cast<std::size_t>(i)].Get()) item->SetActive(i == shown);
}

}  // namespace frontend
