/*
 * Listens for the role's level-up event from Awake until OnDestroy and answers it by filling and
 * showing the PanelLevelUp card. The Remove in OnDestroy mirrors the Add in Awake, so the helper
 * does not go on calling a destroyed page. The card's OK button comes back through a callback that
 * hides the card object.
 */
#include "src/frontend/PanelEntryLevelUp.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/Sounds.h"
#include "src/frontend/PanelLevelUp.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelEntryLevelUp, "frontend.PanelEntryLevelUp") {
    t.Field("goPanelLevelUp", &PanelEntryLevelUp::goPanelLevelUp);
}

void PanelEntryLevelUp::Awake() {
    core::GameHelper::Instance().OnRoleLevelUp.Add(this, &PanelEntryLevelUp::OnRoleLevelUp);
}

void PanelEntryLevelUp::OnDestroy() {
    core::GameHelper::Instance().OnRoleLevelUp.Remove(this, &PanelEntryLevelUp::OnRoleLevelUp);
}

void PanelEntryLevelUp::OnRoleLevelUp(int oldLevel, int newLevel) {
    engine::GameObject* card = goPanelLevelUp.Get();
    levelUpPanel = card ? card->GetComponent<PanelLevelUp>() : nullptr;
    PanelLevelUp* panel = levelUpPanel.Get();
    if (panel == nullptr) {
        engine::Log::Error("Missing goPanelLevelUp error!");
        return;
    }
    engine::Handle<PanelEntryLevelUp> self(this);
    panel->OnOkBtnClick = [self](engine::GameObject* obj) {
        if (PanelEntryLevelUp* page = self.Get()) page->OnBtnOkClick(obj);
    };
    // The levels go in before the card is shown, so it does not open with earlier numbers; a
    // missing card has already returned above, without the sound.
    panel->ChangeLevel(oldLevel, newLevel);
    panel->EnterShow();
    core::sounds::Play(core::sounds::kLevelUp);
}

void PanelEntryLevelUp::OnBtnOkClick(engine::GameObject* /*card*/) {
    if (engine::GameObject* card = goPanelLevelUp.Get()) card->SetActive(false);
}

}  // namespace frontend
