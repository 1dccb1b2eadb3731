#pragma once
// The card choice after a win: a row of face-down cards, one of them the VIP card. One flip
// grants that card; a second later the others turn face up and the buy-all offer ("2008")
// shows in the look the cloud skin picks. Its success grants every other card and the pay
// item's goods, also after the panel has closed.
//
// Rules:
// - One flip per panel; the VIP card needs month-card draws left, else the tip and the poster.
// - A card left without a reward (the counts do not match) turns up empty and grants nothing.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/rewards/ChooseCardItem.h"
#include "src/rewards/VarString.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui
namespace platform {
enum class PayResType;
}  // namespace platform
namespace battle_ui {

/// The card choice.
class PanelChooseCard : public engine::Behaviour {
    LS_COMPONENT(PanelChooseCard, engine::Behaviour)
public:
    using PosterClickDelegate = engine::Callback<>;

    PosterClickDelegate OnOkClicked;
    PosterClickDelegate OnCloseClicked;
    engine::Handle<engine::GameObject> goItemSkinNormal;
    engine::Handle<engine::GameObject> goItemSkinCommercial;
    engine::Handle<engine::GameObject> goItemSkinMislead;
    engine::Handle<engine::GameObject> goOkNormal;
    engine::Handle<engine::GameObject> goOkCommercial;
    engine::Handle<engine::GameObject> goOkMislead;
    engine::Handle<engine::GameObject> goCloseNormal;
    engine::Handle<engine::GameObject> goCloseCommercial;
    engine::Handle<engine::GameObject> goCloseMislead;
    engine::Handle<engine::GameObject> goFingerNormal;
    engine::Handle<engine::GameObject> goFingerCommercial;
    engine::Handle<engine::GameObject> goFingerMislead;
    engine::Handle<engine::ui::Label> titleNormal;
    engine::Handle<engine::ui::Label> titleCommercial;
    engine::Handle<engine::ui::Label> titleMislead;
    engine::Handle<engine::ui::Label> dscNormal;
    engine::Handle<engine::ui::Label> dscCommercial;
    engine::Handle<engine::ui::Label> dscMislead;
    engine::Handle<engine::ui::Label> priceNormal;
    engine::Handle<engine::ui::Label> priceCommercial;
    engine::Handle<engine::ui::Label> priceMislead;
    engine::Handle<engine::GameObject> goBgClose;
    engine::Handle<engine::GameObject> goChooseCardTip;
    engine::Handle<engine::GameObject> goChooseErrorTip;
    std::vector<engine::Handle<rewards::ChooseCardItem>> cardItems;

    /// The flipped card; null until a flip.
    rewards::ChooseCardItem* ChosenCard() const { return chosenCard_.Get(); }
    /// Close button of the active look.
    engine::GameObject* CloseButton() const { return closeButton_.Get(); }

    void EnterShow();
    void OnBtnCardItemClick(rewards::ChooseCardItem& card);
    void OnBtnOkNormalClick(engine::GameObject* button);
    void OnBtnCloseClick(engine::GameObject* button);

protected:
    void Start() override;
    void Update() override;

private:
    void OnFlipDone();
    void ShowBuyAllLayout();
    void HideLayouts();
    void SetBgCloseClickable(bool on);
    void PayBuyAll();
    void OnPayStateChangedEvent(const std::string& payId, platform::PayResType result);

    engine::Handle<rewards::ChooseCardItem> chosenCard_;
    engine::Handle<engine::GameObject> closeButton_;
    rewards::VarString payIdVar;
    float flipTimer_ = -1.0f;
    float closeTimer_ = -1.0f;
};

}  // namespace battle_ui
