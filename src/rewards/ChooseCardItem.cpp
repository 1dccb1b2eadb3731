#include "src/rewards/ChooseCardItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/RewardData.h"

namespace rewards {

LS_REGISTER_COMPONENT(ChooseCardItem, "rewards.ChooseCardItem") {
    t.Field("IsVip", &ChooseCardItem::IsVip);
    t.Field("goMask", &ChooseCardItem::goMask);
    t.Field("goHighlight", &ChooseCardItem::goHighlight);
    t.Field("icon", &ChooseCardItem::icon);
    t.Field("nameLabel", &ChooseCardItem::nameLabel);
    t.Field("amountLabel", &ChooseCardItem::amountLabel);
}

void ChooseCardItem::Start() {
    if (!open_)
        if (engine::GameObject* mask = goMask.Get()) mask->SetActive(true);
}

void ChooseCardItem::Refresh() {
    if (!RewardData) return;
    if (engine::ui::Sprite* s = icon.Get()) s->SetSpriteName(RewardData->goodsID);
    if (engine::ui::Label* l = nameLabel.Get()) l->text = core::GameHelper::Instance().GetItemName(RewardData->goodsID);
    if (engine::ui::Label* l = amountLabel.Get()) l->text = "x" + std::to_string(RewardData->amount);
}

void ChooseCardItem::OpenDraw() {
    OpenShow();
    if (engine::GameObject* h = goHighlight.Get()) h->SetActive(true);
    if (RewardData)
        core::GameHelper::Instance().AddPropAmount(RewardData->goodsID, RewardData->amount,
                                                   core::ObtainMethodType2::ChooseCardReward);
}

void ChooseCardItem::OpenShow() {
    open_ = true;
    if (engine::GameObject* mask = goMask.Get()) mask->SetActive(false);
}

}  // namespace rewards
