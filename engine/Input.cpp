/*
 * Turns queued key, pointer and axis events into per-frame state that game code can poll. Events
 * wait in two queues: feeds, applied at the next sample, and the script, kept sorted by frame
 * number. Sample drains what is due from both through Apply, which updates the key tables, the
 * pointer and the axes; ClearFrame later wipes what lasts one frame. The static Input calls look
 * up the current engine's InputState and fall back to false, zero, an empty list or a detached
 * script without one.
 */
#include "engine/Input.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/EnumRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// The list follows the enum's order and leaves out Count, which is a size and not a key.
LS_ENUM(KeyCode, None, Escape, Space, Return, Backspace, Tab, LeftShift, LeftControl, UpArrow, DownArrow,
        LeftArrow, RightArrow, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Mouse0, Mouse1, Mouse2, F2)

LS_ENGINE_MODULE(Input) {
    // Both systems capture a raw pointer, which does not keep the state alive, so the state must
    // outlive them.
    auto state = std::make_shared<InputState>(engine.GetTime());
    engine.AddService(state);
    engine.AddSystem(FramePhase::Input, [s = state.get()] { s->Sample(); });
    engine.AddSystem(FramePhase::InputClear, [s = state.get()] { s->ClearFrame(); });
}

namespace {
// Count comes last in the enum, so its value sizes the key tables; slot 0, for None, is never set.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
constexpr const char* kScrollAxis = "Mouse ScrollWheel";

// Must hold before Index is used on a table: Count itself, or a cast value such as -1, would land
// outside it.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
}  // namespace

// Gives "None" both when the enum has no registered info and when the value has no name.
std::string KeyCodeName(KeyCode key) {
    const EnumInfo* info = EnumRegistry::Of<KeyCode>();
    const auto name = info ? info->NameOf(static_cast<long long>(key)) : std::nullopt;
    return name ? *name : std::string("None");
}

// --- InputScript ---

void InputScript::Add(Event e) {
    // Insert after every event of the same or an earlier frame, so a frame keeps add order.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.frame,
                               [](long long frame, const Event& ev) { return frame < ev.frame; });
    // With events for frames 3, 5, 5 and 8 queued, a new one for frame 5 goes in just before the
    // 8.
    events_.insert(at, std::move(e));
}

namespace {

using Kind = InputScript::Event::Kind;

// Fields that don't belong to the kind keep their defaults, so a reader must check the kind before
// using them.
InputScript::Event ScriptEvent(long long frame, Kind kind) {
    InputScript::Event e;
    e.frame = frame;
    e.kind = kind;
    return e;
}

InputScript::Event ScriptKey(long long frame, Kind kind, KeyCode key) {
    InputScript::Event e = ScriptEvent(frame, kind);
    e.key = key;
    return e;
}

InputScript::Event ScriptPointer(long long frame, Kind kind, float x, float y) {
    InputScript::Event e = ScriptEvent(frame, kind);
    e.position = Vec2(x, y);
    return e;
}

}  // namespace

// These calls all go through Add, so a script may be written in any frame order.
void InputScript::KeyDown(long long frame, KeyCode key) { Add(ScriptKey(frame, Kind::KeyDown, key)); }
void InputScript::KeyUp(long long frame, KeyCode key) { Add(ScriptKey(frame, Kind::KeyUp, key)); }
void InputScript::PointerDown(long long frame, float x, float y) { Add(ScriptPointer(frame, Kind::PointerDown, x, y)); }
void InputScript::PointerMove(long long frame, float x, float y) { Add(ScriptPointer(frame, Kind::PointerMove, x, y)); }
void InputScript::PointerUp(long long frame, float x, float y) { Add(ScriptPointer(frame, Kind::PointerUp, x, y)); }

void InputScript::Axis(long long frame, std::string name, float value) {
    Event e = ScriptEvent(frame, Kind::Axis);
    e.axis = std::move(name);
    e.value = value;
    Add(std::move(e));
}

// The list is sorted, so the due events form a prefix ending at the first event past `frame`. With
// frames 3, 5 and 8 queued, TakeDue(5) returns the first two and leaves the 8. The prefix is moved
// out before the erase, which would otherwise destroy it.
std::vector<InputScript::Event> InputScript::TakeDue(long long frame) {
    auto end = std::upper_bound(events_.begin(), events_.end(), frame,
                                [](long long f, const Event& ev) { return f < ev.frame; });
    std::vector<Event> due(std::make_move_iterator(events_.begin()), std::make_move_iterator(end));
    events_.erase(events_.begin(), end);
    return due;
}

// --- InputState ---

InputState::InputState(const TimeState& time)
    : time_(time), held_(kKeyCount, 0), down_(kKeyCount, 0), up_(kKeyCount, 0) {}

void InputState::Sample() {
    // Feeds made while this sample runs (none today) wait for the next one.
    std::vector<InputScript::Event> feeds;
    feeds.swap(feeds_);
    // Feeds go before the script, so when both set "Horizontal" in one sample, the script's value
    // is the one that stays.
    for (const auto& e : feeds) Apply(e);
    const long long frame = time_.frameCount;
    for (const auto& e : script_.TakeDue(frame)) {
        // TakeDue also returns events for past frames, such as one added for frame 10 after that
        // frame's sample has run.
        if (e.frame < frame)
            Log::Warning("InputScript: an event for frame " + std::to_string(e.frame) + " was applied late, in frame " +
                         std::to_string(frame) + ".");
        Apply(e);
    }
}

void InputState::ClearFrame() {
    std::fill(down_.begin(), down_.end(), 0);
    std::fill(up_.begin(), up_.end(), 0);
    pointerEvents_.clear();
    static const std::string kScroll = kScrollAxis;  // made once: the name is past the short-string size
    // Erasing the entry makes GetAxis read 0 and lets the next frame's scroll add up from 0. Held
    // keys, the pointer position and the other axes carry over.
    axes_.erase(kScroll);
}

void InputState::Apply(const InputScript::Event& e) {
    using Kind = InputScript::Event::Kind;
    switch (e.kind) {
        case Kind::KeyDown: Press(e.key); break;
        case Kind::KeyUp: Release(e.key); break;
        case Kind::PointerDown:
            pointerPosition_ = e.position;
            // Recorded even when Press ignores the press because Mouse0 is already held, so the
            // list can show a Down in a frame where PointerDown() is false.
            pointerEvents_.push_back({PointerEventType::Down, e.position});
            Press(KeyCode::Mouse0);
            break;
        case Kind::PointerMove:
            pointerPosition_ = e.position;
            pointerEvents_.push_back({PointerEventType::Move, e.position});
            break;
        case Kind::PointerUp:
            pointerPosition_ = e.position;
            pointerEvents_.push_back({PointerEventType::Up, e.position});
            Release(KeyCode::Mouse0);
            break;
        // Two values of 0.5 in one sample give 1.0 for the scroll wheel but 0.5 for "Horizontal".
        // The += works for a missing entry because operator[] starts it at 0.
        case Kind::Axis:
            // Scroll accumulates within a frame; sticks and keys hold their last value.
            if (e.axis == kScrollAxis)
                axes_[e.axis] += e.value;
            else
                axes_[e.axis] = e.value;
            break;
    }
}

void InputState::Press(KeyCode key) {
    if (!ValidKey(key)) {
        Log::Warning("Input: key press with an invalid key code " + std::to_string(static_cast<int>(key)) + ".");
        return;
    }
    // A repeated press must not set down_, or GetKeyDown would read true again for a key that
    // never came up.
    if (held_[Index(key)]) return;
    held_[Index(key)] = 1;
    down_[Index(key)] = 1;
}

void InputState::Release(KeyCode key) {
    if (!ValidKey(key)) {
        Log::Warning("Input: key release with an invalid key code " + std::to_string(static_cast<int>(key)) + ".");
        return;
    }
    // Only a held key can set up_. down_ is left alone, so a held key that is released and pressed
    // again in one sample ends with held_, down_ and up_ all 1.
    if (!held_[Index(key)]) return;
    held_[Index(key)] = 0;
    up_[Index(key)] = 1;
}

// The validity test comes first in these three, so None, Count or a stray cast value reads false
// and never reaches the tables.
bool InputState::GetKey(KeyCode key) const { return ValidKey(key) && held_[Index(key)]; }
bool InputState::GetKeyDown(KeyCode key) const { return ValidKey(key) && down_[Index(key)]; }
bool InputState::GetKeyUp(KeyCode key) const { return ValidKey(key) && up_[Index(key)]; }

float InputState::GetAxis(const std::string& name) {
    if (auto it = axes_.find(name); it != axes_.end()) return it->second;
    const bool known = name == "Horizontal" || name == "Vertical" || name == kScrollAxis || name == "Look Horizontal" ||
                       name == "Look Vertical";
    // insert reports true only the first time a name goes in, so code that polls an unfed axis
    // every frame logs one warning. This bookkeeping is why the method isn't const.
    if (!known && warnedAxes_.insert(name).second) Log::Warning("Input: axis '" + name + "' was never fed; reads 0.");
    return 0.0f;
}

// The frame stays 0 in the Feed methods: Sample applies feeds whatever their frame and checks only
// script events for lateness.
void InputState::FeedKeyDown(KeyCode key) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::KeyDown;
    e.key = key;
    feeds_.push_back(std::move(e));
}

void InputState::FeedKeyUp(KeyCode key) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::KeyUp;
    e.key = key;
    feeds_.push_back(std::move(e));
}

void InputState::FeedPointerDown(float x, float y) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::PointerDown;
    e.position = Vec2(x, y);
    feeds_.push_back(std::move(e));
}

void InputState::FeedPointerMove(float x, float y) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::PointerMove;
    e.position = Vec2(x, y);
    feeds_.push_back(std::move(e));
}

void InputState::FeedPointerUp(float x, float y) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::PointerUp;
    e.position = Vec2(x, y);
    feeds_.push_back(std::move(e));
}

void InputState::FeedAxis(std::string name, float value) {
    InputScript::Event e;
    e.kind = InputScript::Event::Kind::Axis;
    e.axis = std::move(name);
    e.value = value;
    feeds_.push_back(std::move(e));
}

// Keeps the script's queue, the pointer position and the names already warned about. up_ is
// cleared and not set, so a key held before the reset gives no GetKeyUp.
void InputState::Reset() {
    std::fill(held_.begin(), held_.end(), 0);
    std::fill(down_.begin(), down_.end(), 0);
    std::fill(up_.begin(), up_.end(), 0);
    axes_.clear();
    feeds_.clear();
    pointerEvents_.clear();
}

// --- Input ---

InputState* Input::State() {
    Engine* e = Engine::Current();
    return e ? e->GetService<InputState>() : nullptr;
}

bool Input::GetKey(KeyCode key) {
    const InputState* s = State();
    return s && s->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = State();
    return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = State();
    return s && s->GetKeyUp(key);
}

float Input::GetAxis(const std::string& name) {
    InputState* s = State();
    return s ? s->GetAxis(name) : 0.0f;
}

// The value goes through the feed queue, so a GetAxis right after this call still reads the old
// one until the next sample.
void Input::SetAxis(const std::string& name, float value) {
    if (InputState* s = State()) s->FeedAxis(name, value);
}

Vec2 Input::PointerPosition() {
    const InputState* s = State();
    return s ? s->PointerPosition() : Vec2();
}

bool Input::PointerDown() {
    const InputState* s = State();
    return s && s->PointerDown();
}

bool Input::PointerUp() {
    const InputState* s = State();
    return s && s->PointerUp();
}

bool Input::PointerHeld() {
    const InputState* s = State();
    return s && s->PointerHeld();
}

// Returns a reference, so the empty fallback has to be static. The engine's own list changes at
// the next Sample or ClearFrame; copy it to keep it longer.
const std::vector<PointerEvent>& Input::PointerEvents() {
    static const std::vector<PointerEvent> none;
    const InputState* s = State();
    return s ? s->PointerEvents() : none;
}

void Input::FeedKeyDown(KeyCode key) {
    if (InputState* s = State()) s->FeedKeyDown(key);
}

void Input::FeedKeyUp(KeyCode key) {
    if (InputState* s = State()) s->FeedKeyUp(key);
}

// The press must be queued first: a release of a key not yet held would be ignored, and the key
// would then stay held.
void Input::FeedKeyTap(KeyCode key) {
    if (InputState* s = State()) {
        s->FeedKeyDown(key);
        s->FeedKeyUp(key);
    }
}

void Input::FeedPointerDown(float x, float y) {
    if (InputState* s = State()) s->FeedPointerDown(x, y);
}

void Input::FeedPointerMove(float x, float y) {
    if (InputState* s = State()) s->FeedPointerMove(x, y);
}

void Input::FeedPointerUp(float x, float y) {
    if (InputState* s = State()) s->FeedPointerUp(x, y);
}

// Events added to the detached script stay there; they don't move over to an engine that starts
// later.
InputScript& Input::Script() {
    static InputScript detached;  // keeps calls safe without an engine; never sampled
    InputState* s = State();
    return s ? s->Script() : detached;
}

}  // namespace engine
