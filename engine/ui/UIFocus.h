#pragma once
// The interface's focus for a game controller: one focused button, toggle or slider of the top
// layer, moved by direction, pressed like a tap, and shown by a frame around it.
//
// Rules:
// - Candidates are the objects of enabled Buttons, Toggles and Sliders, active in the
//   hierarchy, whose screen point (UIEventSystem::ScreenPointOf) picks the object itself: what a
//   modal dialog, a clipping panel or another widget covers is not a candidate.
// - Move goes from the focused candidate to the nearest one that direction (screen pixels along
//   the direction plus three times the distance across it), those within 45 degrees of it
//   first; nothing that way keeps the focus. Without
//   a focused candidate, any input first takes the first one: the highest, then the leftmost.
// - On a focused slider left and right change the value by a tenth (then a drag end, where
//   games apply a setting) instead of moving.
// - Press gives the focused candidate press, release and click, as a tap does; not on a slider.
// - Back presses the top layer's way back: of the candidates named "BtnBack", "BackBtn",
//   "BtnClose", "CloseBtn", "Close" or "BtnCancel", the one of the highest panel depth, then in
//   that order of names; false without one.
// - The mark is a root object "UIFocusMark" on the focused object's layer, four edges drawn
//   above every panel around the focused widget's rectangle. Refresh (each frame) keeps it
//   there, moves the focus to the first candidate when the focused one stops being one (a page
//   changed, a dialog opened), and removes the mark when there is none.

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UIFocus {
public:
    enum class Direction { Up, Down, Left, Right };
    /// The mark's colour.
    static inline const Color kMarkColor{1.0f, 0.85f, 0.2f, 1.0f};

    /// The candidates now, in the world's search order.
    static std::vector<GameObject*> Candidates();
    /// True when `object` is a candidate now.
    static bool IsCandidate(const GameObject* object);

    /// Moves the focus (see the rules); false when nothing changed.
    bool Move(Direction direction);
    /// Presses the focused candidate; false when nothing was pressed.
    bool Press();
    /// Presses the top layer's way back; false without one.
    bool Back();
    /// Keeps the focus and its mark up to date (see the rules).
    void Refresh();
    /// The focused object, or null.
    GameObject* Focused() const { return focused_.Get(); }
    /// The mark's object, or null while nothing is focused.
    GameObject* Mark() const { return mark_.Get(); }
    /// Drops the focus and its mark.
    void Clear();

private:
    bool EnsureFocus();
    void Focus(GameObject* object);
    void PlaceMark();

    Handle<GameObject> focused_;
    Handle<GameObject> mark_;
};

}  // namespace engine::ui
