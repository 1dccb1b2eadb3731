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
// - A Sliced sprite is drawn in nine pieces: the corners keep their size in interface units
//   (one picture pixel per unit, times the sprite's scale), the edges stretch along one axis
//   and the centre along both. When the rectangle is smaller than two borders, both borders
//   shrink in proportion and the middle piece has no size.
// Defaults: Simple, fill amount 1, no border.

#include <array>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// The border of a nine-slice picture, in picture pixels.
struct SliceBorder {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// One of the nine pieces: where it is drawn and the part of the picture it shows.
struct SlicePiece {
    Rect rect;
    /// Picture coordinates in [0, 1] at the rectangle's left-bottom and right-top corners; v
    /// runs from the picture's top row (0) to its bottom row (1).
    Vec2 uv0;
    Vec2 uv1;
};

/// The nine pieces of a sliced picture of `pictureSize` pixels drawn into `rect`, with
/// `pixelsPerPicturePixel` the size on the screen of one pixel of the border. Row by row from
/// the bottom: bottom-left, bottom, bottom-right, left, centre, right, top-left, top, top-right.
std::array<SlicePiece, 9> NineSlice(Rect rect, Vec2 pictureSize, SliceBorder border, float pixelsPerPicturePixel);

/// A widget showing one sprite of an atlas.
class Sprite : public Widget {
    LS_COMPONENT(Sprite, Widget)
public:
    /// How the sprite is drawn.
    enum class Type { Simple, Filled, Sliced };
    /// How a filled sprite is cut: from the left edge, or clockwise from the top like a clock hand.
    enum class FillMethod { Horizontal, Radial };

    /// Resource name of the atlas.
    std::string atlas;
    /// Name of the sprite in the atlas.
    std::string spriteName;
    /// Simple or filled (partially drawn by `fillAmount`).
    Type type = Type::Simple;
    /// Drawn fraction of a filled sprite, in [0, 1].
    float fillAmount = 1;
    /// How a filled sprite's `fillAmount` cuts it.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The border of a Sliced sprite, in picture pixels.
    float borderLeft = 0;
    float borderRight = 0;
    float borderTop = 0;
    float borderBottom = 0;

    SliceBorder Border() const { return {borderLeft, borderRight, borderTop, borderBottom}; }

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
