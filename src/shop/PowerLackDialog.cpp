#include "src/shop/PowerLackDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"

namespace shop {

LS_REGISTER_COMPONENT(PowerLackDialog, "shop.PowerLackDialog") {
    t.Field("goForceStartBtn", &PowerLackDialog::goForceStartBtn);
    t.Field("goCloseBtn", &PowerLackDialog::goCloseBtn);
}

void PowerLackDialog::Start() {
    if (engine::GameObject* b = goForceStartBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PowerLackDialog::OnForceStartClick);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PowerLackDialog::OnCloseClick);
}

void PowerLackDialog::EnterShow() { GetGameObject()->SetActive(true); }

void PowerLackDialog::OnForceStartClick(engine::GameObject* /*button*/) {
    GetGameObject()->SetActive(false);
    OnForceStartBtnClick(GetGameObject());
}

void PowerLackDialog::OnCloseClick(engine::GameObject* /*button*/) { GetGameObject()->SetActive(false); }

}  // namespace shop
