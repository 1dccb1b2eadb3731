#pragma once
// Keys, axes and the pointer, sampled once a frame.
//
// Rules:
// - Input is sampled at phase 4 (FramePhase::Input): queued feeds and the script's events for
//   this frame are applied there, in the order they were given (feeds first). The per-frame
//   flags (key down/up, pointer down/up, the frame's pointer events, the scroll wheel) are
//   cleared at phase 14 (FramePhase::InputClear).
// - `Input::Feed...` calls (the test driver's, the desktop host's) land in the NEXT sampled
//   frame: fed between frames N and N+1, GetKeyDown reads true during frame N+1 only.
// - `InputScript` events carry a frame number: an event for frame N is applied at phase 4 of
//   frame N (Time::FrameCount() == N). An event queued for a frame already past is applied at
//   the next sample, with a warning.
// - A key down while held, or up while not held, is ignored. A down and an up in the same
//   sample give GetKeyDown and GetKeyUp true in that frame and GetKey false.
// - The pointer (mouse or one touch) also drives KeyCode::Mouse0.
// - Escape is the back key.
// - Axes read 0 unless fed. "Horizontal" and "Vertical" hold their fed value until fed again;
//   "Mouse ScrollWheel" is one frame's scroll and returns to 0 at phase 14. A controller's right
//   stick feeds "Look Horizontal" and "Look Vertical". Other names may be fed too; reading a
//   name never fed and not one of these five warns once.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TimeState;

/// Keyboard keys and mouse buttons.
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    LeftShift,
    LeftControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Mouse0,
    Mouse1,
    Mouse2,
    F2,
    Count,  ///< Number of key codes; not a key.
};

/// What happened to the pointer.
enum class PointerEventType { Down, Move, Up };

/// One pointer event of a frame, in screen pixels from the bottom left.
struct PointerEvent {
    /// Down, move or up.
    PointerEventType type = PointerEventType::Move;
    /// Where it happened.
    Vec2 position;
};

/// Input events queued for given frames (tests and replays).
class InputScript {
public:
    /// One queued event.
    struct Event {
        /// What the event does.
        enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Axis };
        /// The frame (Time::FrameCount()) whose sample applies it.
        long long frame = 0;
        /// What the event does.
        Kind kind = Kind::KeyDown;
        /// The key, for key events.
        KeyCode key = KeyCode::None;
        /// The pointer position, for pointer events.
        Vec2 position;
        /// The axis name, for axis events.
        std::string axis;
        /// The axis value, for axis events.
        float value = 0;
    };

    /// Presses `key` in `frame`.
    void KeyDown(long long frame, KeyCode key);
    /// Releases `key` in `frame`.
    void KeyUp(long long frame, KeyCode key);
    /// Presses the pointer at (x, y) in `frame`.
    void PointerDown(long long frame, float x, float y);
    /// Moves the pointer to (x, y) in `frame`.
    void PointerMove(long long frame, float x, float y);
    /// Releases the pointer at (x, y) in `frame`.
    void PointerUp(long long frame, float x, float y);
    /// Sets an axis to `value` in `frame`.
    void Axis(long long frame, std::string name, float value);

    /// Events not yet applied.
    std::size_t Pending() const { return events_.size(); }
    /// Drops every queued event.
    void Clear() { events_.clear(); }
    /// Removes and returns the events due at or before `frame`, in queue order (frame, then
    /// the order they were added).
    std::vector<Event> TakeDue(long long frame);

private:
    void Add(Event e);

    std::vector<Event> events_;  // kept sorted by frame, stable
};

/// The per-engine input state behind the Input facade (a service).
class InputState {
public:
    /// A state reading frame numbers from `time`.
    explicit InputState(const TimeState& time);

    /// Phase 4: applies the queued feeds, then the script's events due this frame.
    void Sample();
    /// Phase 14: clears the per-frame flags.
    void ClearFrame();

    /// True while held.
    bool GetKey(KeyCode key) const;
    /// True only in the frame the key went down.
    bool GetKeyDown(KeyCode key) const;
    /// True only in the frame the key went up.
    bool GetKeyUp(KeyCode key) const;
    /// The axis value (see the header rules).
    float GetAxis(const std::string& name);

    /// Current pointer position in screen pixels.
    Vec2 PointerPosition() const { return pointerPosition_; }
    /// True only in the frame the pointer was pressed.
    bool PointerDown() const { return GetKeyDown(KeyCode::Mouse0); }
    /// True only in the frame the pointer was released.
    bool PointerUp() const { return GetKeyUp(KeyCode::Mouse0); }
    /// True while the pointer is pressed.
    bool PointerHeld() const { return GetKey(KeyCode::Mouse0); }
    /// The pointer events sampled this frame, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }

    /// Queues a key press for the next sample.
    void FeedKeyDown(KeyCode key);
    /// Queues a key release for the next sample.
    void FeedKeyUp(KeyCode key);
    /// Queues a pointer press at (x, y) for the next sample.
    void FeedPointerDown(float x, float y);
    /// Queues a pointer move to (x, y) for the next sample.
    void FeedPointerMove(float x, float y);
    /// Queues a pointer release at (x, y) for the next sample.
    void FeedPointerUp(float x, float y);
    /// Queues an axis value for the next sample.
    void FeedAxis(std::string name, float value);

    /// The engine's script.
    InputScript& Script() { return script_; }
    /// Releases every key and the pointer, zeroes the axes and drops queued feeds.
    void Reset();

private:
    void Apply(const InputScript::Event& e);
    void Press(KeyCode key);
    void Release(KeyCode key);

    const TimeState& time_;
    InputScript script_;
    std::vector<InputScript::Event> feeds_;
    std::vector<std::uint8_t> held_;
    std::vector<std::uint8_t> down_;
    std::vector<std::uint8_t> up_;
    std::unordered_map<std::string, float> axes_;
    std::unordered_set<std::string> warnedAxes_;
    Vec2 pointerPosition_;
    std::vector<PointerEvent> pointerEvents_;
};

/// Static access to the current engine's input (everything reads false or zero without one).
class Input {
public:
    /// True while `key` is held.
    static bool GetKey(KeyCode key);
    /// True only in the frame `key` went down.
    static bool GetKeyDown(KeyCode key);
    /// True only in the frame `key` went up.
    static bool GetKeyUp(KeyCode key);
    /// "Horizontal", "Vertical" or "Mouse ScrollWheel"; 0 unless fed.
    static float GetAxis(const std::string& name);
    /// Feeds an axis value; it lands in the next sampled frame.
    static void SetAxis(const std::string& name, float value);

    /// Current pointer position in screen pixels from the bottom left.
    static Vec2 PointerPosition();
    /// True only in the frame the pointer was pressed.
    static bool PointerDown();
    /// True only in the frame the pointer was released.
    static bool PointerUp();
    /// True while the pointer is pressed.
    static bool PointerHeld();
    /// This frame's pointer events in order (for the interface event system).
    static const std::vector<PointerEvent>& PointerEvents();

    /// Queues a key press for the next sampled frame.
    static void FeedKeyDown(KeyCode key);
    /// Queues a key release for the next sampled frame.
    static void FeedKeyUp(KeyCode key);
    /// Queues a press and a release, so the next frame sees one tap of `key`.
    static void FeedKeyTap(KeyCode key);
    /// Queues a pointer press for the next sampled frame.
    static void FeedPointerDown(float x, float y);
    /// Queues a pointer move for the next sampled frame.
    static void FeedPointerMove(float x, float y);
    /// Queues a pointer release for the next sampled frame.
    static void FeedPointerUp(float x, float y);

    /// The current engine's script (a detached one, never sampled, when no engine runs).
    static InputScript& Script();
    /// The current engine's state, or null.
    static InputState* State();
};

/// The enumerator's name ("Escape", "A", "Alpha1"), or "None" for unknown values.
std::string KeyCodeName(KeyCode key);

}  // namespace engine
