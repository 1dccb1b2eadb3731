/*
 * Turns the dictionary keys in a form's labels into display text once, from Awake. The key and the
 * result share the label's text field, so the key is gone afterwards.
 */
#include "src/core/FrameworkForm.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"

namespace core {

LS_REGISTER_COMPONENT(FrameworkForm, "core.FrameworkForm") {}

void FrameworkForm::Awake() { UpdateAllText(); }

void FrameworkForm::UpdateAllText() {
    LocalizationComponent* localization = GameEntry::Localization();
    if (!localization) {
        engine::Log::Error("Localization component is invalid.");
        return;
    }
    for (engine::ui::Label* label : GetGameObject()->GetComponentsInChildren<engine::ui::Label>(true)) {
        if (label->text.empty()) continue;
        std::string text = localization->GetString(label->text);
        // Resumes two characters on, past the inserted break: in "a|b" the match is at 1 and the
        // search continues at 3, on "b".
        for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
            text.replace(at, 1, "\r\n");
        label->text = std::move(text);
    }
}

}  // namespace core
