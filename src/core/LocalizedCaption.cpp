/*
 * Fills the label beside the component once at start through Localize; Refresh can be called again
 * after key changes, and without a label it does nothing.
 */
#include "src/core/LocalizedCaption.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/core/Localize.h"

namespace core {

LS_REGISTER_COMPONENT(LocalizedCaption, "core.LocalizedCaption") { t.Field("key", &LocalizedCaption::key); }

void LocalizedCaption::Start() { Refresh(); }

void LocalizedCaption::Refresh() {
    if (auto* label = GetComponent<engine::ui::Label>()) label->text = Localize(key);
}

}  // namespace core
