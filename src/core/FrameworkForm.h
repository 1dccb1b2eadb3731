#pragma once
// Base of the framework's own forms. Their labels hold dictionary keys in the scene; when the
// form's object is made each key is replaced by its framework text, "|" giving a line break.

#include "engine/Component.h"

namespace core {

/// A form whose label texts are framework dictionary keys.
class FrameworkForm : public engine::Behaviour {
    LS_COMPONENT(FrameworkForm, engine::Behaviour)
public:
    /// Replaces the text of every non-empty label under the form (inactive ones too) by its dictionary text.
    virtual void UpdateAllText();

protected:
    void Awake() override;
    /// Empty: derived forms do their start-up here.
    void Start() override {}
};

}  // namespace core
