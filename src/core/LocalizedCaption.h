#pragma once
// A template's fixed caption: the label on the same object shows the text of `key` in the
// current language. A language change reloads the scene, so filling it at start is enough.

#include <string>

#include "engine/Component.h"

namespace core {

/// Fills the label of its object with the text of `key` at start.
class LocalizedCaption : public engine::Behaviour {
    LS_COMPONENT(LocalizedCaption, engine::Behaviour)
public:
    /// The dictionary key of the caption.
    std::string key;

    /// Writes the text of `key` into the object's label.
    void Refresh();

protected:
    void Start() override;
};

}  // namespace core
