#pragma once
// A picture cut from a sprite atlas ("UI/Main" loads "UI/Main.atlas.json").
//
// Rules:
// - The tint is the widget's colour ("tint" and "color" in data name the same value).
// - The sprite name is checked against the atlas when the sprite wakes, when it is set through
//   SetSpriteName/SetAtlas, and in the late update after a direct write of the fields. An atlas
//   that cannot be loaded, or a name it lacks, warns once per engine and name. An empty atlas
//   or sprite name is not checked.
// - `fillAmount` is kept within [0, 1]: SetFillAmount clamps, FillAmount() reads clamped, and
//   the value read from data is clamped when the sprite wakes. It only matters for Filled sprites.
// Defaults: Simple, fill amount 1.

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget showing one sprite of an atlas.
class Sprite : public Widget {
    LS_COMPONENT(Sprite, Widget)
public:
    /// How the sprite is drawn.
    enum class Type { Simple, Filled };

    /// Resource name of the atlas.
    std::string atlas;
    /// Name of the sprite in the atlas.
    std::string spriteName;
    /// Simple or filled (partially drawn by `fillAmount`).
    Type type = Type::Simple;
    /// Drawn fraction of a filled sprite, in [0, 1].
    float fillAmount = 1;

    /// The tint (the widget's colour).
    Color Tint() const { return color; }
    /// Sets the tint.
    void SetTint(Color tint) { color = tint; }
    /// Sets the atlas and checks the sprite name against it.
    void SetAtlas(std::string atlasName);
    /// Sets the sprite name and checks it against the atlas.
    void SetSpriteName(std::string name);
    /// The fill amount, clamped to [0, 1].
    float FillAmount() const;
    /// Sets the fill amount, clamped to [0, 1].
    void SetFillAmount(float amount);
    /// The atlas asset, or nullptr when unset or missing.
    const SpriteAtlas* GetAtlas() const;
    /// The sprite's rectangle in the atlas, or nullptr when unknown.
    const SpriteRect* GetSpriteRect() const;
    /// Sets width and height to the sprite's size in the atlas; false when the sprite is unknown.
    bool MakePixelPerfect();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Check();

    std::string checkedAtlas_;
    std::string checkedSprite_;
};

}  // namespace engine::ui
