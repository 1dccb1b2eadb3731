/*
 * Looks up a named sprite in its atlas and reports names that do not resolve, and cuts bordered
 * pictures into nine pieces. The setters, waking and the late update lead to Check(), which
 * records the names it looked at so that LateUpdate() repeats the check only after a direct write.
 * Warnings already given are kept in an engine service shared by the sprites. NineSlice() stands
 * apart from this and works from its arguments alone.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(Sprite::Type, Simple, Filled, Sliced)
LS_ENUM(Sprite::FillMethod, Horizontal, Radial)

LS_REGISTER_COMPONENT(Sprite, "engine.ui.Sprite") {
    t.Field("atlas", &Sprite::atlas);
    t.Field("spriteName", &Sprite::spriteName);
    t.Field<Color>("tint", &Sprite::color);
    t.Field("type", &Sprite::type);
    t.Field("fillAmount", &Sprite::fillAmount);
    t.Field("fillMethod", &Sprite::fillMethod);
    t.Field("borderLeft", &Sprite::borderLeft);
    t.Field("borderRight", &Sprite::borderRight);
    t.Field("borderTop", &Sprite::borderTop);
    t.Field("borderBottom", &Sprite::borderBottom);
}

namespace {

// Two borders along one axis, in screen size and as a share of the picture; both shrink in
// proportion when the rectangle is shorter than their sum.
struct Cuts {
    float low = 0, high = 0;        // on the screen
    float lowUv = 0, highUv = 0;    // of the picture
};

Cuts CutAxis(float length, float picture, float low, float high, float scale) {
    Cuts c;
    low = std::max(low, 0.0f);
    high = std::max(high, 0.0f);
    // Borders wider than the picture are scaled down until they meet: 30 + 30 on a 40 pixel
    // picture become 20 + 20, so the two uv cuts cannot cross.
    if (picture > 0 && low + high > picture) {
        const float k = picture / (low + high);
        low *= k;
        high *= k;
    }
    c.lowUv = picture > 0 ? low / picture : 0;
    c.highUv = picture > 0 ? high / picture : 0;
    c.low = low * scale;
    c.high = high * scale;
    // The same limit on the screen: cuts of 20 + 20 in a room of 30 become 15 + 15. The uv shares
    // stay unchanged, so corners are squeezed, not cropped.
    const float room = std::max(length, 0.0f);
    if (c.low + c.high > room && c.low + c.high > 0) {
        const float k = room / (c.low + c.high);
        c.low *= k;
        c.high *= k;
    }
    return c;
}

}  // namespace

std::array<SlicePiece, 9> NineSlice(Rect rect, Vec2 pictureSize, SliceBorder border, float pixelsPerPicturePixel) {
    const Cuts cx = CutAxis(rect.width, pictureSize.x, border.left, border.right, pixelsPerPicturePixel);
    // The bottom border is the low side, because y grows upwards in the rectangle while v grows
    // downwards in the picture.
    const Cuts cy = CutAxis(rect.height, pictureSize.y, border.bottom, border.top, pixelsPerPicturePixel);
    const float xs[4] = {rect.x, rect.x + cx.low, rect.XMax() - cx.high, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + cy.low, rect.YMax() - cy.high, rect.YMax()};
    const float us[4] = {0, cx.lowUv, 1 - cx.highUv, 1};
    // v from the picture's top row: the screen's bottom edge is the picture's last row.
    const float vs[4] = {1, 1 - cy.lowUv, cy.highUv, 0};
    std::array<SlicePiece, 9> pieces;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Piece (row, col) lies between neighbouring cuts; row 1, col 2 is index 5, the right
            // edge.
            SlicePiece& p = pieces[static_cast<std::size_t>(row * 3 + col)];
            p.rect = {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            p.uv0 = {us[col], vs[row]};
            p.uv1 = {us[col + 1], vs[row + 1]};
        }
    return pieces;
}

namespace {

// Names already warned about in this engine, so a list of a hundred items warns once.
struct SpriteWarnings {
    // Sprites are keyed together with their atlas, so one name lacking in two atlases warns once
    // for each.
    std::set<std::string> atlases;
    std::set<std::pair<std::string, std::string>> sprites;
};

LS_ENGINE_MODULE(UiSpriteWarnings) { engine.AddService(std::make_shared<SpriteWarnings>()); }

// Null when no engine is current; Check() then has nowhere to remember names and warns each time.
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
    // An unknown sprite leaves the widget's size as it was.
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
    // Recorded before the early returns, so a pair that fails or is incomplete is not checked
    // again at every late update.
    checkedAtlas_ = atlas;
    checkedSprite_ = spriteName;
    if (atlas.empty() || spriteName.empty()) return;
    SpriteWarnings* warned = Warnings();
    const SpriteAtlas* a = GetAtlas();
    const std::string owner = GetGameObject() ? GetGameObject()->GetPath() : std::string("?");
    if (!a) {
        // `second` is true only when the name was not in the set before.
        if (!warned || warned->atlases.insert(atlas).second)
            Log::Warning("Sprite '" + owner + "': atlas '" + atlas + "' not found.");
        return;
    }
    if (a->Has(spriteName)) return;
    if (!warned || warned->sprites.emplace(atlas, spriteName).second)
        Log::Warning("Sprite '" + owner + "': atlas '" + atlas + "' has no sprite '" + spriteName + "'.");
}

}  // namespace engine::ui
