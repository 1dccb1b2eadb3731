#include "src/core/NonBreakingSpaceText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"

namespace core {

LS_REGISTER_COMPONENT(NonBreakingSpaceText, "core.NonBreakingSpaceText") {}

std::string NonBreakingSpaceText::ReplaceSpaces(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == ' ')
            out += "\xC2\xA0";
        else
            out += c;
    }
    return out;
}

void NonBreakingSpaceText::Start() {
    engine::ui::Label* const label = GetComponent<engine::ui::Label>();
    if (label == nullptr) {
        engine::Log::Warning("NonBreakingSpaceText on " + GetGameObject()->GetName() + " finds no label");
        return;
    }
    // A plain function, so the label never calls back into this component once it is gone.
    label->shownTextFilter = &NonBreakingSpaceText::ReplaceSpaces;
}

}  // namespace core
