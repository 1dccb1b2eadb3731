#pragma once
// The layout check: what a player would find wrong on the screen as drawn, read from the
// interface's draw list (engine/ui/DrawList.h), so it sees exactly what the renderer draws.
//
// Only what lies above the topmost modal backdrop is checked. An offence names the object's
// path and the rule:
// - "does not fit": a text needs a size below its minimum, or is cut with "…" without a MayCut mark;
// - "missing glyph": the font has no glyph for one of its characters;
// - "Chinese in English": an English screen shows CJK characters;
// - "shows an id": a text is a table id or a sprite name;
// - "texts overlap" / "buttons overlap" / "text over a button": two texts' ink, two buttons'
//   click areas, or a text and a button that is not its own, share more than a sliver;
//   a Badge mark allows its widget over its own button, a TouchSurface mark lies under all;
// - "leaves the screen": a widget's clipped rectangle (a text's ink) reaches past an edge;
// - "no caption": a button shows neither a text nor a picture of its own or of a child;
// - "no picture file": a sprite is drawn as a stand-in plate;
// - "bar draws nothing": a progress bar's foreground is not drawn with a picture.

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class GameObject;
class World;
}

namespace testsupport {

/// What the check knows beyond the screen.
struct LayoutRules {
    /// The screen is meant to be in English.
    bool english = true;
    /// Texts that are ids or sprite names and must never be shown.
    std::unordered_set<std::string> forbiddenTexts;
};

/// One thing wrong on the screen.
struct LayoutOffence {
    std::string path;
    std::string rule;
    std::string detail;
};

/// Checks the interface of `world` as drawn at `width` × `height` pixels.
std::vector<LayoutOffence> CheckLayout(engine::World& world, int width, int height, const LayoutRules& rules);

/// The ids of the shipped tables (the "ID" values of resources/Datas) and the sprite names they
/// give, of at least four characters: texts a player must never see.
std::unordered_set<std::string> ShippedIdsAndSpriteNames(const std::string& resourcesRoot);

/// "Root/Child/Leaf".
std::string ObjectPath(const engine::GameObject& object);

}  // namespace testsupport
