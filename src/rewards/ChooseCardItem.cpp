/*
 * Holds one card's face and turns it in one of two ways: OpenDraw marks it as drawn and adds the
 * reward to the player's items, OpenShow only reveals it. Refresh fills the face from RewardData,
 * which has to be set before. Both ways set open_, which Start reads so that it does not cover a
 * card already turned.
 */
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
    t.Field("goMask", &ChooseCardItem::goMask);
    t.Field("awardSprite", &ChooseCardItem::awardSprite);
    t.Field("awardNameLabel", &ChooseCardItem::awardNameLabel);
    t.Field("awardAmountLabel", &ChooseCardItem::awardAmountLabel);
    t.Field("goAwardDraw", &ChooseCardItem::goAwardDraw);
    t.Field("IsVip", &ChooseCardItem::IsVip);
}

void ChooseCardItem::Start() {
    // A card turned before it first started stays face up.
    if (open_) return;
    if (engine::GameObject* mask = goMask.Get()) mask->SetActive(true);
    if (engine::GameObject* drawn = goAwardDraw.Get()) drawn->SetActive(false);
}

// Without a reward the face keeps its earlier content. An amount of 3 is shown as "x3".
void ChooseCardItem::Refresh() {
    if (!RewardData) return;
    std::string sprite;
    std::string name;
    engine::Color colour;
    core::GameHelper::Instance().GetItemDisplayInfo(RewardData->goodsID, sprite, name, colour);
    if (engine::ui::Sprite* s = awardSprite.Get()) s->SetSpriteName(sprite);
    if (engine::ui::Label* l = awardNameLabel.Get()) l->text = name;
    if (engine::ui::Label* l = awardAmountLabel.Get()) l->text = "x" + std::to_string(RewardData->amount);
}

// The grant happens on each call, not on the first alone, so call it once per drawn card. A card
// without a reward still turns.
void ChooseCardItem::OpenDraw() {
    open_ = true;
    if (engine::GameObject* mask = goMask.Get()) mask->SetActive(false);
    if (engine::GameObject* drawn = goAwardDraw.Get()) drawn->SetActive(true);
    if (RewardData)
        core::GameHelper::Instance().AddPropAmount(RewardData->goodsID, RewardData->amount,
                                                   core::ObtainMethodType2::ChooseCardReward);
}

void ChooseCardItem::OpenShow() {
    open_ = true;
    if (engine::GameObject* mask = goMask.Get()) mask->SetActive(false);
    if (engine::GameObject* drawn = goAwardDraw.Get()) drawn->SetActive(false);
}

}  // namespace rewards
