#include "engine/ui/Sprite.h"

#include <memory>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(Sprite::Type, Simple, Filled)

LS_REGISTER_COMPONENT(Sprite, "engine.ui.Sprite") {
    t.Field("atlas", &Sprite::atlas);
    t.Field("spriteName", &Sprite::spriteName);
    t.Field<Color>("tint", &Sprite::color);
    t.Field("type", &Sprite::type);
    t.Field("fillAmount", &Sprite::fillAmount);
}

namespace {

// Names already warned about in this engine, so a list of a hundred items warns once.
struct SpriteWarnings {
    std::set<std::string> atlases;
    std::set<std::pair<std::string, std::string>> sprites;
};

LS_ENGINE_MODULE(UiSpriteWarnings) { engine.AddService(std::make_shared<SpriteWarnings>()); }

SpriteWarnings* Warnings() {
    Engine* e = Engine::Current();
    return e ? e->GetService<SpriteWarnings>() : nullptr;
}

}  // namespace

void Sprite::SetAtlas(std::string atlasName) {
    atlas = std::move(atlasName);
    Check();
}

void Sprite::SetSpriteName(std::string name) {
    spriteName = std::move(name);
    Check();
}

float Sprite::FillAmount() const { return math::Clamp01(fillAmount); }

void Sprite::SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }

const SpriteAtlas* Sprite::GetAtlas() const {
    Engine* e = Engine::Current();
    if (atlas.empty() || !e) return nullptr;
    return e->GetResources().Load<SpriteAtlas>(atlas);
}

const SpriteRect* Sprite::GetSpriteRect() const {
    const SpriteAtlas* a = GetAtlas();
    return a ? a->Find(spriteName) : nullptr;
}

bool Sprite::MakePixelPerfect() {
    const SpriteRect* r = GetSpriteRect();
    if (!r) return false;
    width = static_cast<float>(r->width);
    height = static_cast<float>(r->height);
    return true;
}

void Sprite::Awake() {
    fillAmount = math::Clamp01(fillAmount);
    Check();
}

void Sprite::LateUpdate() {
    if (atlas != checkedAtlas_ || spriteName != checkedSprite_) Check();
}

void Sprite::Check() {
    checkedAtlas_ = atlas;
    checkedSprite_ = spriteName;
    if (atlas.empty() || spriteName.empty()) return;
    SpriteWarnings* warned = Warnings();
    const SpriteAtlas* a = GetAtlas();
    const std::string owner = GetGameObject() ? GetGameObject()->GetPath() : std::string("?");
    if (!a) {
        if (!warned || warned->atlases.insert(atlas).second)
            Log::Warning("Sprite '" + owner + "': atlas '" + atlas + "' not found.");
        return;
    }
    if (a->Has(spriteName)) return;
    if (!warned || warned->sprites.emplace(atlas, spriteName).second)
        Log::Warning("Sprite '" + owner + "': atlas '" + atlas + "' has no sprite '" + spriteName + "'.");
}

}  // namespace engine::ui
