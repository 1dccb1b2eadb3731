/*
 * Runs an engine on a fake clock, seeded random numbers, a fake transport and a temporary data
 * folder, and lets tests act on its UI by object path. A pointer or text action first resolves its
 * path and checks the target between frames, failing with a reason if it cannot go on. It then
 * queues a closure and steps one frame; the closure runs in the input phase and looks at its
 * target again through a handle, since the target may have gone or been hidden by then. Keys are
 * fed to the input state before the step instead. Reads look at the world between frames and
 * advance nothing.
 */
#include "engine/testing/Driver.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "engine/testing/FakeTransport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"

namespace engine::testing {
namespace {

std::filesystem::path MakeTempFolder() {
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name on success.
    std::string pattern = (std::filesystem::temp_directory_path() / "longshot-driver-XXXXXX").string();
    if (::mkdtemp(pattern.data())) return pattern;
    // mkdtemp only fails when the temp folder is unusable; a fixed name keeps the engine going.
    Log::Error("The driver could not make a temporary data folder.");
    std::filesystem::path fallback = std::filesystem::temp_directory_path() / "longshot-driver";
    std::error_code ec;
    // The error code overload reports failure without throwing, and the path is returned either
    // way.
    std::filesystem::create_directories(fallback, ec);
    return fallback;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing slash yields a last empty name: "a/"
    // gives "a" and "", and an empty path gives one empty name. Resolve relies on this to refuse
    // such paths. The parts are views into the caller's text and must not outlive it.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The first object in tree order matching parts[i..] below `object` (which matched parts[i-1]).
// `deepest` and `depth` track the longest matched prefix, for the failure reason.
GameObject* Match(GameObject* object, const std::vector<std::string_view>& parts, std::size_t i,
                  GameObject*& deepest, std::size_t& depth) {
    // The strict comparison keeps the first object that reached a given depth, so the failure
    // reason names the earliest of several equally long matches.
    if (i > depth) {
        depth = i;
        deepest = object;
    }
    if (i == parts.size()) return object;
    // Siblings may share a name, so a dead end goes back to the next one: for "A/B/C", a first B
    // without a C does not hide a second B that has one. Active flags play no part in the match.
    for (GameObject* child : object->GetChildren())
        if (child->GetName() == parts[i])
            if (GameObject* found = Match(child, parts, i + 1, deepest, depth)) return found;
    return nullptr;
}

// The highest object on the way to `object` whose own flag is off.
const GameObject* SwitchedOff(const GameObject* object) {
    const GameObject* off = nullptr;
    for (const GameObject* o = object; o; o = o->GetParent())
        if (!o->ActiveSelf()) off = o;
    return off;
}

ui::Label* LabelOf(const GameObject* object) {
    // The object's own label wins over those below it; the search below takes in inactive objects
    // too.
    if (!object) return nullptr;
    if (ui::Label* own = object->GetComponent<ui::Label>()) return own;
    return object->GetComponentInChildren<ui::Label>(true);
}

std::string Quoted(std::string_view path) { return "'" + std::string(path) + "'"; }

// Writes one line per object, two spaces deeper per level, then its children. A shown object one
// level down with a plain label reads `  Play (on) Label "Go"`. The transform is left out of the
// component list.
void DumpTree(const GameObject* object, int indent, std::string& out) {
    out.append(static_cast<std::size_t>(indent) * 2, ' ');
    out += object->GetName();
    out += object->ActiveSelf() ? (object->ActiveInHierarchy() ? " (on)" : " (on, hidden by a parent)") : " (off)";
    bool first = true;
    for (const auto& c : object->Components()) {
        if (c.get() == static_cast<const Component*>(object->GetTransform())) continue;
        out += first ? " " : ", ";
        first = false;
        out += c->GetType().shortName;
        if (const auto* w = dynamic_cast<const ui::Widget*>(c.get()); w && w->HasClickArea())
            out += w->clickAreaEnabled ? "[click]" : "[click off]";
        if (const auto* l = dynamic_cast<const ui::Label*>(c.get())) out += " \"" + l->text + "\"";
        if (const auto* s = dynamic_cast<const ui::Sprite*>(c.get())) out += " \"" + s->spriteName + "\"";
        if (!c->IsEnabled()) out += " (disabled)";
    }
    out += '\n';
    for (const GameObject* child : object->GetChildren()) DumpTree(child, indent + 1, out);
}

ui::UIEventSystem* EventSystemOf(GameObject* object) { return ui::UIEventSystem::ForScene(object->GetScene()); }

// Still there and shown when the action's frame comes.
bool Deliverable(const GameObject* object) { return object && !object->IsPendingDestroy() && object->ActiveInHierarchy(); }

}  // namespace

namespace {
// Lets the constructor that takes only a folder delegate to the full one, with every other option
// at its default.
DriverOptions WithResources(std::string resourcesDir) {
    DriverOptions o;
    o.resourcesDir = std::move(resourcesDir);
    return o;
}
}  // namespace

Driver::Driver(std::string resourcesDir) : Driver(WithResources(std::move(resourcesDir))) {}

// A frame length of zero or less falls back to 1/64 s, which a binary float holds exactly, so 64
// such frames add up to exactly one second.
Driver::Driver(DriverOptions options) : dataDir_(MakeTempFolder()), frameDt_(options.frameDt > 0 ? options.frameDt : 1.0f / 64.0f) {
    EngineOptions opt;
    opt.resourcesDir = options.resourcesDir;
    opt.dataDir = dataDir_.string();
    opt.settingsFile = options.settingsFile;
    auto clock = std::make_unique<FakeClock>();
    // The raw pointer has to be taken before the move below empties the unique_ptr; Step advances
    // the clock through it.
    clock_ = clock.get();
    opt.clock = std::move(clock);
    opt.random = std::make_unique<SeededRandom>(options.seed);
    opt.seed = options.seed;
    engine_ = std::make_unique<Engine>(std::move(opt));
    engine_->GetTime().maxFixedStepsPerFrame = options.maxFixedStepsPerFrame;

    transport_ = std::make_shared<FakeTransport>();
    WebRequest::SetTransport(*engine_, transport_);
    host_ = std::make_shared<DesktopHost>();
    HostBridge::Install(*engine_, host_);
    if (auto* screen = engine_->GetService<ScreenState>()) {
        screen->width = options.screenWidth;
        screen->height = options.screenHeight;
    }
    // Added after every module installed, so it runs after the input sampling of phase 4.
    engine_->AddSystem(FramePhase::Input, [this] {
        // The list is emptied before any action runs, so an action queued meanwhile lands in the
        // member list and does not disturb the vector being iterated.
        auto actions = std::move(frameActions_);
        frameActions_.clear();
        for (auto& fn : actions) fn();
    });
}

Driver::~Driver() {
    // The engine was given this folder as its data folder, so it is shut down before the folder is
    // removed. A failed removal is ignored, as a destructor must not throw.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

World& Driver::GetWorld() { return engine_->GetWorld(); }

// --- frames ---

bool Driver::LoadScene(std::string_view name) {
    // False means either that the load was refused at once or that, two frames later, another
    // scene is the active one.
    if (!engine_->GetScenes().LoadScene(name)) return false;
    Step(2);
    return engine_->GetScenes().ActiveSceneName() == name;
}

void Driver::Step(int frames, float dt) {
    const float d = Dt(dt);
    for (int i = 0; i < frames; ++i) {
        // The clock moves first and by the same amount as the frame, so code that reads it during
        // the frame finds this frame's time already added.
        clock_->Step(d);
        engine_->Step(d);
    }
}

void Driver::StepSeconds(float seconds, float dt) {
    const float d = Dt(dt);
    // A tiny tolerance keeps float sums from adding a frame.
    for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += d) Step(1, d);
}

bool Driver::StepUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    // A condition that already holds costs no frame. Otherwise it is tested after each frame, up
    // to maxFrames + 1 tests in all.
    if (pred()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        Step(1, dt);
        if (pred()) return true;
    }
    return false;
}

ActionResult Driver::RunInFrame(std::string_view action, std::string_view path, std::function<bool()> fn) {
    bool done = false;
    // The closure holds a reference to a local, so it must not outlive this call: either the step
    // runs it or the clear below drops it. The flag stays false both when the closure never ran
    // and when it found its target gone.
    frameActions_.push_back([&done, fn = std::move(fn)] { done = fn(); });
    Step(1);
    frameActions_.clear();  // a shut-down engine runs no frame
    if (done) return ActionResult::Ok();
    return ActionResult::Fail(std::string(action) + " " + Quoted(path) +
                              ": it was gone or inactive when the frame's input phase came");
}

// --- lookups ---

GameObject* Driver::Resolve(std::string_view path, std::string& why) const {
    const std::vector<std::string_view> parts = SplitPath(path);
    for (std::string_view p : parts)
        if (p.empty()) {
            why = "the path " + Quoted(path) + " has an empty name";
            return nullptr;
        }
    // Stays null until some root has the first name, which is how the two failure reasons are told
    // apart.
    GameObject* deepest = nullptr;
    std::size_t depth = 0;
    for (GameObject* root : engine_->GetWorld().AllRoots())
        if (root->GetName() == parts[0])
            if (GameObject* found = Match(root, parts, 1, deepest, depth)) return found;
    if (!deepest)
        why = "no root object " + Quoted(parts[0]);
    else
        why = "no object " + Quoted(parts[depth]) + " under " + Quoted(deepest->GetPath());
    return nullptr;
}

GameObject* Driver::Find(std::string_view path) const {
    std::string ignored;
    return Resolve(path, ignored);
}

// Returns the object only if a pointer could act on it now; otherwise null, with a reason that
// begins with the action and the path.
GameObject* Driver::Clickable(std::string_view action, std::string_view path, std::string& why) const {
    const std::string prefix = std::string(action) + " " + Quoted(path) + ": ";
    GameObject* o = Resolve(path, why);
    if (!o) {
        why = prefix + why;
        return nullptr;
    }
    if (!o->ActiveInHierarchy()) {
        const GameObject* off = SwitchedOff(o);
        // Names the highest ancestor that is switched off, as turning on anything below it would
        // not show the object. If no own flag is off, the object itself is named.
        why = prefix + "inactive in the hierarchy (" + Quoted(off ? off->GetPath() : o->GetPath()) + " is off)";
        return nullptr;
    }
    bool hasArea = false;
    for (const ui::Widget* w : o->GetComponents<ui::Widget>()) {
        // One enabled click area is enough, even after widgets whose area is disabled. The flag
        // only chooses between the two failure reasons.
        if (w->ClickAreaEnabled()) return o;
        hasArea = hasArea || w->HasClickArea();
    }
    why = prefix + (hasArea ? "its click area is disabled" : "it has no click area");
    return nullptr;
}

// --- pointer actions ---

ActionResult Driver::Click(std::string_view path) {
    std::string why;
    GameObject* o = Clickable("Click", path, why);
    if (!o) return ActionResult::Fail(why);
    const Handle<GameObject> h(o);
    return RunInFrame("Click", path, [h] {
        GameObject* obj = h.Get();
        ui::UIEventSystem* es = Deliverable(obj) ? EventSystemOf(obj) : nullptr;
        if (!es) return false;
        // An object that has no screen point is still clicked, at the default position; Drag
        // refuses in that case because it needs a real starting point.
        const Vec2 at = ui::UIEventSystem::ScreenPointOf(obj).value_or(Vec2());
        // The events go out in the order of a real tap: down, up, click. A handler that calls
        // World::Destroy on the object only marks it, so the pointer stays readable for the calls
        // that follow.
        es->SendPress(obj, true, at);
        es->SendPress(obj, false, at);
        es->SendClick(obj);
        return true;
    });
}

// Sends one half of a tap and no click, so a test can hold an object by stepping frames between a
// press and a release.
ActionResult Driver::Press(std::string_view path, bool pressed) {
    std::string why;
    GameObject* o = Clickable(pressed ? "Press" : "Release", path, why);
    if (!o) return ActionResult::Fail(why);
    const Handle<GameObject> h(o);
    return RunInFrame(pressed ? "Press" : "Release", path, [h, pressed] {
        GameObject* obj = h.Get();
        ui::UIEventSystem* es = Deliverable(obj) ? EventSystemOf(obj) : nullptr;
        if (!es) return false;
        es->SendPress(obj, pressed, ui::UIEventSystem::ScreenPointOf(obj).value_or(Vec2()));
        return true;
    });
}

ActionResult Driver::Drag(std::string_view path, Vec2 delta, int moves) {
    std::string why;
    GameObject* o = Clickable("Drag", path, why);
    if (!o) return ActionResult::Fail(why);
    const std::string prefix = "Drag " + Quoted(path) + ": ";
    const std::optional<Vec2> start = ui::UIEventSystem::ScreenPointOf(o);
    if (!start) return ActionResult::Fail(prefix + "no enabled camera sees its layer");
    // A distance exactly equal to the threshold is refused too. Checking here gives a clear reason
    // before any frame is spent.
    if (delta.Magnitude() <= ui::UIEventSystem::kDragThreshold)
        return ActionResult::Fail(prefix + "a drag must move more than the drag threshold");
    const int n = moves < 1 ? 1 : moves;
    const Handle<GameObject> h(o);
    // The whole gesture, from press to release, happens within one frame's input phase, and no
    // click is sent. The start point was taken before the frame, so the path does not follow an
    // object that moves in between.
    return RunInFrame("Drag", path, [h, delta, n, from = *start] {
        GameObject* obj = h.Get();
        ui::UIEventSystem* es = Deliverable(obj) ? EventSystemOf(obj) : nullptr;
        if (!es) return false;
        es->SendPress(obj, true, from);
        es->SendDragStart(obj);
        Vec2 last = from;
        for (int i = 1; i <= n; ++i) {
            // Each point is computed from the start, not added to the previous one, so rounding
            // does not build up. A delta of (30, 0) in 3 moves visits 10, 20 and 30 to the right
            // of the start, and the last factor is exactly 1.
            const Vec2 next = from + delta * (static_cast<float>(i) / static_cast<float>(n));
            es->SendDrag(obj, last, next);
            last = next;
        }
        es->SendDragEnd(obj);
        es->SendPress(obj, false, last);
        return true;
    });
}

ActionResult Driver::SetToggle(std::string_view path, bool on) {
    std::string why;
    GameObject* o = Clickable("SetToggle", path, why);
    if (!o) return ActionResult::Fail(why);
    const std::string prefix = "SetToggle " + Quoted(path) + ": ";
    const Handle<ui::Toggle> toggle(o->GetComponent<ui::Toggle>());
    if (!toggle) return ActionResult::Fail(prefix + "it has no Toggle");
    // Nothing is sent and no frame passes when the toggle already has the wanted value, so past
    // this point the value is known to be the opposite.
    if (toggle->value == on) return ActionResult::Ok();
    if (toggle->group != 0 && !on) return ActionResult::Fail(prefix + "it is its group's toggle that is on, and a click keeps it on");
    if (ActionResult clicked = Click(path); !clicked) return clicked;
    // The click stepped a full frame, including its destruction pass, so the handle must be tested
    // again before the value is read.
    if (!toggle) return ActionResult::Fail(prefix + "the toggle was destroyed by the click");
    // The value is read after the whole frame, so a handler that flips the toggle back makes the
    // action fail.
    if (toggle->value != on) return ActionResult::Fail(prefix + std::string("it stayed ") + (on ? "off" : "on") + " after the click");
    return ActionResult::Ok();
}

ActionResult Driver::SetSlider(std::string_view path, float value) {
    std::string why;
    GameObject* o = Clickable("SetSlider", path, why);
    if (!o) return ActionResult::Fail(why);
    const Handle<ui::Slider> slider(o->GetComponent<ui::Slider>());
    if (!slider) return ActionResult::Fail("SetSlider " + Quoted(path) + ": it has no Slider");
    return RunInFrame("SetSlider", path, [slider, value] {
        ui::Slider* s = slider.Get();
        GameObject* obj = s ? s->GetGameObject() : nullptr;
        ui::UIEventSystem* es = Deliverable(obj) ? EventSystemOf(obj) : nullptr;
        if (!es) return false;
        // The value is set directly, without press or drag events, and the drag end then tells the
        // object that the change is finished. Success means that both were delivered; the value
        // the slider ends up with is not compared with the requested one.
        s->SetValue(value);
        es->SendDragEnd(obj);
        return true;
    });
}

ActionResult Driver::TypeText(std::string_view path, std::string_view text) {
    std::string why;
    const std::string prefix = "TypeText " + Quoted(path) + ": ";
    // The path is resolved without Clickable, so a field needs no click area to be typed into, but
    // it must be active and enabled.
    GameObject* o = Resolve(path, why);
    if (!o) return ActionResult::Fail(prefix + why);
    if (!o->ActiveInHierarchy()) return ActionResult::Fail(prefix + "inactive in the hierarchy");
    const Handle<ui::InputField> field(o->GetComponent<ui::InputField>());
    if (!field) return ActionResult::Fail(prefix + "it has no InputField");
    if (!field->IsEnabled()) return ActionResult::Fail(prefix + "its InputField is disabled");
    return RunInFrame("TypeText", path, [field, typed = std::string(text)] {
        ui::InputField* f = field.Get();
        if (!f || !Deliverable(f->GetGameObject())) return false;
        f->Append(typed);
        return true;
    });
}

// --- keys ---

ActionResult Driver::PressKey(KeyCode key) {
    // The two end markers of the enum are refused along with anything outside them.
    if (key <= KeyCode::None || key >= KeyCode::Count) return ActionResult::Fail("PressKey: not a key");
    InputState* input = engine_->GetService<InputState>();
    if (!input) return ActionResult::Fail("PressKey: the engine has no input");
    // Down and up are both fed before the single step, so the frame receives a complete tap. A
    // queued action would come too late, because those run after the frame's input sampling.
    input->FeedKeyDown(key);
    input->FeedKeyUp(key);
    Step(1);
    return ActionResult::Ok();
}

ActionResult Driver::Back() { return PressKey(KeyCode::Escape); }

// --- reads ---

std::string Driver::LabelText(std::string_view path) const {
    const ui::Label* l = LabelOf(Find(path));
    // A missing object, a missing label and an empty label all read as an empty string.
    return l ? l->text : std::string();
}

std::string Driver::PlainText(std::string_view path) const {
    const ui::Label* l = LabelOf(Find(path));
    return l ? l->PlainText() : std::string();
}

bool Driver::IsShown(std::string_view path) const {
    const GameObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

std::string Driver::SpriteName(std::string_view path) const {
    const GameObject* o = Find(path);
    // Only the object's own sprite counts, unlike label reads, which also search below the object.
    const ui::Sprite* s = o ? o->GetComponent<ui::Sprite>() : nullptr;
    return s ? s->spriteName : std::string();
}

std::string Driver::Dump(std::string_view path) const {
    std::string out;
    if (path.empty()) {
        for (const GameObject* root : engine_->GetWorld().AllRoots()) DumpTree(root, 0, out);
        return out;
    }
    std::string why;
    if (const GameObject* o = Resolve(path, why)) {
        DumpTree(o, 0, out);
        return out;
    }
    // An unresolved path yields the reason followed by the whole world, indented one level, so a
    // failed test's output shows which names do exist.
    out = why + "; the world holds:\n";
    for (const GameObject* root : engine_->GetWorld().AllRoots()) DumpTree(root, 1, out);
    return out;
}

}  // namespace engine::testing
