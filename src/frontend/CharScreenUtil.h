#pragma once
// Small helpers the character and mercenary screens share: optional widgets, buttons bound to
// their page, star rows and the green/red difference labels.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/shop/WeaponQuality.h"

namespace frontend::charscreen {

inline void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
inline void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}
inline void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.Get()) s->SetSpriteName(name);
}
template <class Page>
void Bind(const engine::Handle<engine::GameObject>& button, Page* page, void (Page::*handler)(engine::GameObject*)) {
    if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(page, handler);
}
inline void Stars(int star, const std::vector<engine::Handle<engine::ui::Sprite>>& row) {
    std::vector<engine::ui::Sprite*> sprites;
    for (const auto& h : row) sprites.push_back(h.Get());
    shop::WeaponQuality::UpdateStars(star, sprites);
}
/// Green "+d" for a gain, red "-d" for a loss, hidden for none.
inline void CompareLabel(int current, int next, const engine::Handle<engine::ui::Label>& label) {
    engine::ui::Label* l = label.Get();
    if (l == nullptr) return;
    const int d = next - current;
    l->GetGameObject()->SetActive(d != 0);
    if (d == 0) return;
    l->color = d > 0 ? engine::Color(0, 1, 0.09f) : engine::Color(1, 0, 0);
    l->text = d > 0 ? "+" + std::to_string(d) : std::to_string(d);
}
inline archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }
inline int RoleLevel() {
    archive::PlayerArchive* a = Archive();
    return a && a->RoleData() ? a->RoleData()->RoleLevel : 0;
}
/// A fraction for a progress bar; full when there is nothing to fill.
inline float Fraction(int value, int total) {
    return total <= 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(total);
}

}  // namespace frontend::charscreen
