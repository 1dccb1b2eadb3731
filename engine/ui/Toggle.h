#pragma once
// An on/off switch; with a group number it is one of a set of radio buttons.
//
// Rules:
// - Change the value with Set(): onChange is raised once per real change (never when the value
//   stays), whether the change came from a click or from code. A direct write of `value` does
//   neither.
// - Group 0 is no group. Toggles with the same group in the same scene form a radio set:
//   turning one on turns every other member off first (inactive members too), each raising its
//   own onChange(false). Clicking the member that is on keeps it on; from code Set(false) may
//   still leave a set with none on.
// - `linked` objects are active while the toggle is on and inactive while it is off (tabs and
//   their pages); they are set when the toggle wakes and on every Set().
// - The Widget on the toggle's object becomes its click area when the toggle wakes. It shows the
//   state: `onColor` while on, `offColor` while off. `offColor` is taken from the widget when
//   the toggle first shows its state (it wakes, or an earlier Set()), unless the widget already
//   shows `onColor`: a copy of a toggle that is on keeps the original's off colour.
// Defaults: off, group 0, on colour a warm gold (1, 0.82, 0.3, 1).

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {

/// A switch, alone or in a radio group.
class Toggle : public Behaviour {
    LS_COMPONENT(Toggle, Behaviour)
public:
    /// On or off; change it with Set().
    bool value = false;
    /// Radio group number; 0: none.
    int group = 0;
    /// Objects shown while on and hidden while off.
    std::vector<Handle<GameObject>> linked;
    /// The colour of the toggle's widget while on (a check box lit, a tab selected).
    Color onColor{1.0f, 0.82f, 0.3f, 1.0f};
    /// The colour of the toggle's widget while off, taken from the widget (see the rules).
    Color offColor = Color::White();
    /// Raised with the new value on each real change.
    Event<bool> onChange;

    /// Sets the value (see the rules above).
    void Set(bool on);
    /// A click on the toggle (called by the event system): flips it, except that the member of
    /// a group that is on stays on.
    void Click();
    /// The other toggles of this one's group in its scene; empty for group 0.
    std::vector<Toggle*> GroupMembers() const;

protected:
    void Awake() override;

private:
    void ApplyState();

    bool offColorTaken_ = false;
};

}  // namespace engine::ui
