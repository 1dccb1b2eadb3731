/*
 * Fills the result dialog from the star record of fragmentData's weapon, plays a new effect copy
 * and shows the dialog. The caller sets fragmentData first and then calls EnterShow, which reads
 * it at that moment and follows no later change. Dismissing only deactivates the object, so the
 * same dialog serves the next exchange.
 */
#include "src/shop/FragmentExhangeDailog.h"

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(FragmentExhangeDailog, "shop.FragmentExhangeDailog") {
    t.Field("gunNameLabel", &FragmentExhangeDailog::gunNameLabel);
    t.Field("gunSprite", &FragmentExhangeDailog::gunSprite);
    t.Field("bgSprite", &FragmentExhangeDailog::bgSprite);
    t.Field("goStars", &FragmentExhangeDailog::goStars);
    t.Field("rank", &FragmentExhangeDailog::rank);
    t.Field("goEffectTemplate", &FragmentExhangeDailog::goEffectTemplate);
    t.Field("goDismissBtn", &FragmentExhangeDailog::goDismissBtn);
}

void FragmentExhangeDailog::Awake() {
    if (engine::GameObject* b = goDismissBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            GetGameObject()->SetActive(false);
        });
}

// Without fragmentData or a complete star record the labels and sprites keep what they last held;
// the effect and the dialog still show.
void FragmentExhangeDailog::EnterShow() {
    const auto star =
        fragmentData ? core::GameHelper::Instance().GetWeaponStarData(fragmentData->WeaponID, core::OnMiss::Log) : nullptr;
    if (star && star->WeaponBaseData) {
        const data::WeaponData& base = *star->WeaponBaseData;
        if (engine::ui::Label* l = gunNameLabel.Get()) {
            l->color = WeaponQuality::GetGunNameColor(star->Star);
            l->text = base.NameWithLevel(1);
        }
        if (engine::ui::Sprite* s = gunSprite.Get()) s->spriteName = base.Sprite;
        if (engine::ui::Sprite* s = bgSprite.Get()) s->color = WeaponQuality::GetBgColor(star->Star);
        std::vector<engine::ui::Sprite*> stars;
        // Empty handles are left out, so five handles with one empty give a list of four sprites.
        for (const auto& s : goStars)
            if (engine::ui::Sprite* sprite = s.Get()) stars.push_back(sprite);
        WeaponQuality::UpdateStars(star->Star, stars);
        if (engine::ui::Sprite* s = rank.Get()) s->spriteName = WeaponQuality::QueryRankName(base.Rank);
    }
    if (engine::GameObject* effect = goEffectTemplate.Get()) {
        // The template is switched off before copying, so that only copies are seen. The copy goes
        // under the template's parent, if it has one, and takes the template's local scale to
        // match its size there.
        effect->SetActive(false);
        engine::Transform* parent = effect->GetTransform()->GetParent();
        engine::GameObject* copy = engine::Instantiate(*effect, parent ? parent->GetGameObject() : nullptr, true);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale(effect->GetTransform()->GetLocalScale());
    }
    GetGameObject()->SetActive(true);
}

}  // namespace shop
