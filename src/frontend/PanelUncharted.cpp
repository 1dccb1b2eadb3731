#include "src/frontend/PanelUncharted.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelUncharted, "frontend.PanelUncharted") {
    t.Field("goDialogPanel", &PanelUncharted::goDialogPanel);
}

engine::GameObject* PanelUncharted::PageRoot() const { return goDialogPanel.Get(); }

}  // namespace frontend
