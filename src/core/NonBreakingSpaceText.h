#pragma once
// Keeps the label on its object from breaking lines at spaces: from its start, every plain
// space of the shown text becomes a no-break space (U+00A0).

#include <string>

#include "engine/Component.h"

namespace core {

/// Shows the label's spaces as no-break spaces.
class NonBreakingSpaceText : public engine::Behaviour {
    LS_COMPONENT(NonBreakingSpaceText, engine::Behaviour)
public:
    /// `text` with every U+0020 replaced by U+00A0 (UTF-8 C2 A0).
    static std::string ReplaceSpaces(const std::string& text);

protected:
    void Start() override;
};

}  // namespace core
