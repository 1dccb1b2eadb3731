// The interface event system: picking, gestures, delivery, and send-message.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Message.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {

namespace {
// Rounds to whole pixels, since positions that pass through the camera's projection may come back
// slightly off: 9.9998 still reads "10".
std::string DeltaText(Vec2 d) { return std::to_string(std::lround(d.x)) + "," + std::to_string(std::lround(d.y)); }
}  // namespace

// Writes every pointer message it receives into a shared list.
class PointerProbe : public Behaviour {
    LS_COMPONENT(PointerProbe, Behaviour)
public:
    // Borrowed from the test and null until it is set; messages that arrive before then are
    // dropped.
    std::vector<std::string>* out = nullptr;

    void OnPress(bool down) { Add(std::string("OnPress ") + (down ? "true" : "false")); }
    void OnClick() { Add("OnClick"); }
    void OnDragStart() { Add("OnDragStart"); }
    // The message carries no argument, so the delta is read from the event system while the drag
    // is being delivered.
    void OnDrag() { Add("OnDrag " + DeltaText(UIEventSystem::Current()->DragDelta())); }
    void OnDragEnd() { Add("OnDragEnd"); }

private:
    void Add(std::string s) {
        if (out) out->push_back(GetGameObject()->GetName() + " " + s);
    }
};

// Messages find their receiver by these names: SendMessage(target, "OnPress", true) calls the
// operation registered as "OnPress".
LS_REGISTER_COMPONENT(PointerProbe, "tests.ui.PointerProbe") {
    t.Operation("OnPress", &PointerProbe::OnPress);
    t.Operation("OnClick", &PointerProbe::OnClick);
    t.Operation("OnDragStart", &PointerProbe::OnDragStart);
    t.Operation("OnDrag", &PointerProbe::OnDrag);
    t.Operation("OnDragEnd", &PointerProbe::OnDragEnd);
}

namespace {

// The layer that the interface camera draws and picks; widgets on another layer are out of its
// reach.
constexpr int kUiLayer = 5;

// A 1920 x 1080 screen under an orthographic camera of size 540 at the origin: one world unit
// is one pixel and world (0, 0) is the screen's centre.
Vec2 Screen(float x, float y) { return {960 + x, 540 + y}; }

class EventSystemTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        // Depth 1 leaves room for a second camera above it, and the mask limits picking to the one
        // layer.
        camera_ = MakeInterfaceCamera("UI Camera", 1, LayerMask::Of(kUiLayer));
    }


    // `at` is the widget's centre in world units, whatever the parent's position, and a null
    // parent makes a root object. The defaults give a widget that can be clicked; a test changes
    // just the property it is about.
    static Widget* MakeWidget(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int depth = 0,
                              bool clickArea = true, int layer = kUiLayer) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLayer(layer);
        o->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* w = o->AddComponent<Widget>();
        w->width = size.x;
        w->height = size.y;
        w->depth = depth;
        w->clickArea = clickArea;
        return w;
    }

    // The panel's depth ranks all of its widgets against those of other panels.
    static GameObject* MakePanel(const std::string& name, int depth) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(kUiLayer);
        o->AddComponent<Panel>()->depth = depth;
        return o;
    }

    // Records the listener events of `object` and its pointer messages into `events_`.
    void Watch(GameObject* object) {
        // Copied into each handler, so a line keeps the name the object had when watching began.
        // Each event is recorded twice, first by the listener ("Pad click") and then by the probe
        // ("Pad OnClick"), so the tests check both ways of delivery and their order.
        const std::string n = object->GetName();
        PointerListener* l = PointerListener::Get(object);
        l->onPress.Add([this, n](GameObject*, bool down) { events_.push_back(n + " press " + (down ? "true" : "false")); });
        l->onClick.Add([this, n](GameObject*) { events_.push_back(n + " click"); });
        l->onDragStart.Add([this, n](GameObject*) { events_.push_back(n + " dragStart"); });
        l->onDrag.Add([this, n](GameObject*, Vec2 d) { events_.push_back(n + " drag " + DeltaText(d)); });
        l->onDragEnd.Add([this, n](GameObject*) { events_.push_back(n + " dragEnd"); });
        object->AddComponent<PointerProbe>()->out = &events_;
    }

    // Only queues the two events; the next Step delivers press, release and click together.
    static void Tap(Vec2 p) {
        Input::FeedPointerDown(p.x, p.y);
        Input::FeedPointerUp(p.x, p.y);
    }

    // Asks the event system directly, without a frame, and gives an empty string when nothing is
    // hit.
    static std::string Picked(Vec2 p) {
        const PickResult hit = UIEventSystem::Current()->Pick(p);
        return hit ? hit.object->GetName() : "";
    }

    Camera* camera_ = nullptr;
    // Shared by all watched objects, so it also shows the order of events between them.
    std::vector<std::string> events_;
};

// ---------------------------------------------------------------------------------------------
// Picking

TEST_F(EventSystemTest, PickingTable) {
    GameObject* base = MakePanel("Base", 0);
    // Spans x -100..100 and y -50..50, so (99, 49) is inside and (101, 0) is not.
    MakeWidget("Button", base, {0, 0}, {200, 100});
    GameObject* tutorial = MakePanel("Tutorial", 2);
    MakeWidget("Hand", tutorial, {0, 0}, {40, 40}, -5);  // low widget depth, higher panel
    MakeWidget("Low", base, {300, 0}, {100, 100}, 1);
    MakeWidget("High", base, {300, 0}, {100, 100}, 3);
    // Comes later in the tree than High but has a lower depth: tree order must only decide between
    // equal depths.
    MakeWidget("LowAgain", base, {300, 0}, {100, 100}, 1);
    MakeWidget("First", base, {-300, 0}, {100, 100});
    MakeWidget("Second", base, {-300, 0}, {100, 100});
    MakeWidget("Under", base, {0, 300}, {100, 100}, -1);
    // Lies above Under by depth, so a click that reaches Under must have passed through the
    // disabled area.
    MakeWidget("Locked", base, {0, 300}, {100, 100}, 5)->SetClickAreaEnabled(false);
    MakeWidget("LockedAlone", base, {0, -300}, {100, 100})->SetClickAreaEnabled(false);
    MakeWidget("NoArea", base, {-600, 300}, {100, 100}, 0, false);
    // Has a working click area, so only the inactive object keeps it from being hit.
    MakeWidget("Hidden", base, {600, 300}, {100, 100})->GetGameObject()->SetActive(false);
    MakeWidget("OtherLayer", base, {-600, -300}, {100, 100}, 0, true, 0);
    // A clipped list: its window is 100 x 100 around (600, -300).
    GameObject* list = MakePanel("List", 1);
    list->GetTransform()->SetPosition({600, -300, 0});
    auto* clip = list->GetComponent<Panel>();
    clip->clipping = true;
    clip->clipSize = {100, 100};
    // The row spans y -450..-150 but its window only -350..-250. A point at -260 is in both; one
    // at -400 is on the row and yet clipped away.
    MakeWidget("Row", list, {600, -300}, {100, 300});
    // A world-space marker seen by a camera of higher depth wins over the interface below.
    MakeInterfaceCamera("Overlay Camera", 5, LayerMask::Of(8));
    // Its depth of -10 is far below the 10 of BehindMarker, so only the order of the cameras can
    // make it win.
    MakeWidget("Marker", nullptr, {-800, 0}, {60, 60}, -10, true, 8);
    MakeWidget("BehindMarker", base, {-800, 0}, {60, 60}, 10);

    struct Case {
        const char* what;
        Vec2 point;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"overlay of a higher panel takes the point", Screen(0, 0), "Hand"},
        {"outside the overlay the button is hit", Screen(80, 30), "Button"},
        {"near the corner", Screen(99, 49), "Button"},
        {"just outside hits nothing", Screen(101, 0), ""},
        {"higher widget depth wins within a panel", Screen(300, 0), "High"},
        {"later in tree order wins a tie", Screen(-300, 0), "Second"},
        {"a disabled area lets the click through", Screen(0, 300), "Under"},
        {"a disabled area alone takes nothing", Screen(0, -300), ""},
        {"a widget without click area takes nothing", Screen(-600, 300), ""},
        {"an inactive widget takes nothing", Screen(600, 300), ""},
        {"a layer outside the camera's mask takes nothing", Screen(-600, -300), ""},
        {"inside the clip window", Screen(600, -260), "Row"},
        {"clipped away", Screen(600, -400), ""},
        {"higher camera first", Screen(-800, 0), "Marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Picked(c.point), c.expected);
    }

    // The higher camera's part of the screen matters: outside it, the lower camera decides.
    Camera* overlay = GameObject::Find("Overlay Camera")->GetComponent<Camera>();
    // The right half of the screen begins at pixel 960. The tested point lies at 960 - 800 = 160,
    // outside it, so the overlay camera no longer takes part there.
    overlay->rect.x = 0.5f;
    overlay->rect.width = 0.5f;
    EXPECT_EQ(Picked(Screen(-800, 0)), "BehindMarker");
}

TEST_F(EventSystemTest, OverlayTakesTheClickAndLockedButtonsTakeNone) {
    GameObject* base = MakePanel("Base", 0);
    Widget* button = MakeWidget("Button", base, {0, 0}, {200, 100});
    button->GetGameObject()->AddComponent<Button>();
    Widget* locked = MakeWidget("Locked", base, {400, 0}, {200, 100});
    locked->GetGameObject()->AddComponent<Button>()->SetIsEnabled(false);
    GameObject* tutorial = MakePanel("Tutorial", 2);
    // Covers only the middle of the button, x -20..20, so a tap at 0 lands on the hand and one at
    // 80 on the button.
    Widget* hand = MakeWidget("Hand", tutorial, {0, 0}, {40, 40});
    int buttonClicks = 0;
    int lockedClicks = 0;
    button->GetGameObject()->GetComponent<Button>()->onClick.Add([&](GameObject*) { ++buttonClicks; });
    locked->GetGameObject()->GetComponent<Button>()->onClick.Add([&](GameObject*) { ++lockedClicks; });
    Watch(hand->GetGameObject());
    Watch(button->GetGameObject());
    Watch(locked->GetGameObject());

    // Fed before the first frame: the dispatch must already follow that frame's sampling.
    Tap(Screen(0, 0));
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"Hand press true", "Hand OnPress true", "Hand press false",
                                                 "Hand OnPress false", "Hand click", "Hand OnClick"}));
    // The overlay takes the click whole; the button beneath gets no share of it.
    EXPECT_EQ(buttonClicks, 0);

    events_.clear();
    // Cleared before both taps, so the list below also proves that the locked button recorded
    // nothing.
    Tap(Screen(80, 0));
    Tap(Screen(400, 0));  // the locked button: nothing at all
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"Button press true", "Button OnPress true", "Button press false",
                                                 "Button OnPress false", "Button click", "Button OnClick"}));
    // A button hears of a click both as a component and through its registered operation, and has
    // to count it once.
    EXPECT_EQ(buttonClicks, 1) << "the button's own OnClick operation and a direct call must not both run";
    EXPECT_EQ(lockedClicks, 0);
}

// ---------------------------------------------------------------------------------------------
// Gestures

TEST_F(EventSystemTest, GestureSequences) {
    using T = PointerEventType;
    struct Case {
        const char* what;
        float startX;                      // where the gesture starts, on the pad
        std::vector<PointerEvent> events;  // positions relative to the start
        // Runs a frame after each event instead of one for all, to show that a gesture doesn't
        // depend on how its events fall into frames.
        bool oneFramePerEvent;
        std::vector<std::string> expected;
    };
    // The release is reported before the click, and each listener event before its message.
    const std::vector<std::string> click = {"Pad press true",  "Pad OnPress true", "Pad press false",
                                            "Pad OnPress false", "Pad click",      "Pad OnClick"};
    // The move to 3 stays below the threshold and reports nothing. The move to 10 starts the drag
    // and reports all 10 from the down point; the move to (20, 4) then adds 10,4. The up brings no
    // new distance, so it only ends the drag, and no click follows.
    const std::vector<std::string> drag = {
        "Pad press true", "Pad OnPress true", "Pad dragStart", "Pad OnDragStart",
        "Pad drag 10,0",  "Pad OnDrag 10,0",  "Pad drag 10,4",  "Pad OnDrag 10,4",
        "Pad dragEnd",    "Pad OnDragEnd",    "Pad press false", "Pad OnPress false"};
    const std::vector<PointerEvent> dragEvents = {
        {T::Down, {0, 0}}, {T::Move, {3, 0}}, {T::Move, {10, 0}}, {T::Move, {20, 4}}, {T::Up, {20, 4}}};
    // The point (3, 4) is exactly 5 away from the down point and still gives a click, while 10 and
    // 30 start a drag. In the release case the pointer goes from x 48 on the pad to 52 on the
    // cover: too short for a drag, yet no click, because it came up over another object.
    const std::vector<Case> cases = {
        {"moves up to the threshold stay a click", 0, {{T::Down, {0, 0}}, {T::Move, {3, 4}}, {T::Up, {3, 4}}}, false, click},
        {"a drag in one frame, the first delta from the down point", 0, dragEvents, false, drag},
        {"the same drag over several frames", 0, dragEvents, true, drag},
        {"an up away from the last position counts as a move", 0, {{T::Down, {0, 0}}, {T::Up, {30, 0}}}, false,
         {"Pad press true", "Pad OnPress true", "Pad dragStart", "Pad OnDragStart", "Pad drag 30,0", "Pad OnDrag 30,0",
          "Pad dragEnd", "Pad OnDragEnd", "Pad press false", "Pad OnPress false"}},
        {"released over another object: no click", 48, {{T::Down, {0, 0}}, {T::Up, {4, 0}}}, false,
         {"Pad press true", "Pad OnPress true", "Pad press false", "Pad OnPress false"}},
        {"moves and an up without a down do nothing", 0, {{T::Move, {10, 0}}, {T::Up, {10, 0}}}, false, {}},
    };
    Widget* pad = MakeWidget("Pad", nullptr, {0, 0}, {100, 100});      // x -50..50
    Widget* cover = MakeWidget("Cover", nullptr, {53, 0}, {4, 100}, 1);  // x 51..55, on top
    Watch(pad->GetGameObject());
    Watch(cover->GetGameObject());
    // The cases share one pad and one event system, so each must leave the pointer released for
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events_.clear();
        for (const PointerEvent& e : c.events) {
            const Vec2 p = Screen(c.startX + e.position.x, e.position.y);
            if (e.type == T::Down) Input::FeedPointerDown(p.x, p.y);
            if (e.type == T::Move) Input::FeedPointerMove(p.x, p.y);
            if (e.type == T::Up) Input::FeedPointerUp(p.x, p.y);
            if (c.oneFramePerEvent) Step();
        }
        // Delivers what is still queued. Where each event already had its frame, this one has
        // nothing new and must add nothing.
        Step();
        EXPECT_EQ(events_, c.expected);
        // A press left open here would turn the next case's moves into a drag.
        EXPECT_FALSE(UIEventSystem::Current()->IsPointerDown());
    }
}

TEST_F(EventSystemTest, DragsMoveScrollViewsAndSliders) {
    GameObject* list = MakePanel("List", 1);
    auto* view = list->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Vertical;
    // The drag starts on this row, not on the list itself, so it has to find its way up to the
    // scroll view.
    MakeWidget("Row", list, {0, 0}, {200, 60});
    Widget* track = MakeWidget("Volume", nullptr, {0, 300}, {400, 40});
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    int dragEnds = 0;
    slider->onDragEnd.Add([&](GameObject*) { ++dragEnds; });

    Input::FeedPointerDown(Screen(0, 0).x, Screen(0, 0).y);
    Input::FeedPointerMove(Screen(30, 20).x, Screen(30, 20).y);
    // The up is 20 above the last move and counts as one more move: 20 + 20 = 40 upwards in all.
    // The 30 sideways is ignored by a vertical view.
    Input::FeedPointerUp(Screen(30, 40).x, Screen(30, 40).y);
    Step();
    EXPECT_FLOAT_EQ(view->ScrollOffset().x, 0);
    // Pixels pass through the camera's projection and back, so allow for rounding.
    EXPECT_NEAR(view->ScrollOffset().y, 40, 1e-3);
    // The clip window moves opposite to the content, hence the minus sign.
    EXPECT_NEAR(list->GetComponent<Panel>()->clipOffset.y, -40, 1e-3);

    // The track spans x -200..200: a press at -100 is a quarter, a drag past the end is full.
    Input::FeedPointerDown(Screen(-100, 300).x, Screen(-100, 300).y);
    Step();
    // (-100 + 200) / 400 = 0.25, set by the press alone before any move.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Input::FeedPointerMove(Screen(350, 300).x, Screen(350, 300).y);
    Input::FeedPointerUp(Screen(350, 300).x, Screen(350, 300).y);
    Step();
    // 350 lies past the track's end at 200, so the value stops at 1.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(dragEnds, 1);
}

// The wheel scrolls the clipped list under the pointer, not one beside it or beneath a dialog.
TEST_F(EventSystemTest, TheWheelScrollsTheListUnderThePointer) {
    struct Case {
        const char* name;
        Vec2 pointer;
        bool dialogOver;   // a modal dialog shown over the list
        bool listInDialog;
        float expected;    // the list's offset after one notch down
    };
    const std::vector<Case> cases = {
        {"over the list", {0, 0}, false, false, 40},
        {"beside the list", {400, 0}, false, false, 0},
        {"beneath a dialog", {0, 0}, true, false, 0},
        {"in the dialog", {0, 0}, true, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* dialog = nullptr;
        if (c.dialogOver) {
            // The dialog has no widgets of its own, so it must be the modal panel itself that
            // keeps the wheel from the list.
            dialog = MakePanel("Dialog", 20);
            dialog->GetComponent<Panel>()->modal = true;
        }
        GameObject* list = GameObject::Create("List", c.listInDialog ? dialog : nullptr);
        list->SetLayer(kUiLayer);
        auto* panel = list->AddComponent<Panel>();
        // Inside the dialog the list must rank above depth 20 to be reached; otherwise its depth
        // of 1 puts it below.
        panel->depth = c.listInDialog ? 21 : 1;
        panel->clipping = true;
        // Spans x -150..150, so the pointer at 400 is beside the list.
        panel->clipSize = {300, 200};
        auto* view = list->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Vertical;
        // Three times as tall as the window, which leaves content to scroll to.
        MakeWidget("Row", list, {0, 0}, {200, 600});

        // Places the pointer without a press: the wheel goes by position alone.
        Input::FeedPointerMove(Screen(c.pointer.x, c.pointer.y).x, Screen(c.pointer.x, c.pointer.y).y);
        Input::SetAxis("Mouse ScrollWheel", -1);
        Step();
        // A wheel value of -1 raises the offset by 40 when the list is reached and leaves it at 0
        // otherwise.
        EXPECT_NEAR(view->ScrollOffset().y, c.expected, 1e-3);
        // The list goes first because in the last case it is a child of the dialog, and destroying
        // the dialog would take it along.
        World().Destroy(list);
        if (dialog) World().Destroy(dialog);
        // Lets the destroyed objects go before the next case builds its own at the same place.
        Step();
    }
}

// ---------------------------------------------------------------------------------------------
// Send-message and delivery

TEST_F(EventSystemTest, SendMessageReachesDisabledComponentsAndSkipsInactiveObjects) {
    struct Case {
        const char* what;
        bool componentEnabled;
        bool objectActive;
        bool parentActive;
        int receivers;
    };
    const std::vector<Case> cases = {
        {"enabled component", true, true, true, 1},
        {"disabled component still receives", false, true, true, 1},
        {"inactive object gets nothing", true, false, true, 0},
        {"inactive parent: nothing either", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events_.clear();
        GameObject* parent = GameObject::Create("Parent");
        Widget* w = MakeWidget("Target", parent, {0, 0}, {10, 10});
        auto* probe = w->GetGameObject()->AddComponent<PointerProbe>();
        probe->out = &events_;
        probe->SetEnabled(c.componentEnabled);
        // Set only after the probe is attached, so the cases differ in their flags and not in how
        // the object was built.
        w->GetGameObject()->SetActive(c.objectActive);
        parent->SetActive(c.parentActive);

        // The result counts the components that took the message: being disabled doesn't matter,
        // being inactive in the hierarchy does.
        EXPECT_EQ(SendMessage(w->GetGameObject(), "OnPress", true), c.receivers);
        // A click sent through the event system must follow the same rule as a direct message.
        UIEventSystem::Current()->SendClick(w->GetGameObject());
        const std::vector<std::string> expected =
            c.receivers ? std::vector<std::string>{"Target OnPress true", "Target OnClick"} : std::vector<std::string>{};
        EXPECT_EQ(events_, expected);
        World().Destroy(parent);
        Step();
    }
    // No receiver is fine, unless one is required.
    GameObject* lonely = GameObject::Create("Lonely");
    EXPECT_EQ(SendMessage(lonely, "OnClick"), 0);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    // The last argument demands a receiver. The count is still 0, but now the miss is logged as an
    // error.
    EXPECT_EQ(SendMessage(lonely, "OnClick", {}, true), 0);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'OnClick' to 'Lonely' has no receiver"));
}

TEST_F(EventSystemTest, ClickDeliveryReachesTogglesAndSurvivesAThrowingHandler) {
    Widget* a = MakeWidget("TabA", nullptr, {-100, 0}, {80, 40});
    Widget* b = MakeWidget("TabB", nullptr, {100, 0}, {80, 40});
    auto* ta = a->GetGameObject()->AddComponent<Toggle>();
    auto* tb = b->GetGameObject()->AddComponent<Toggle>();
    // The same group number ties the two together, so switching one on switches the other off.
    ta->group = tb->group = 1;
    ta->Set(true);
    // Throws in the middle of the click's delivery, with the toggle on the same object still to be
    // served.
    PointerListener::Get(b->GetGameObject())->onClick.Add([](GameObject*) { throw std::runtime_error("boom"); });

    Tap(Screen(100, 0));
    Step();
    EXPECT_FALSE(ta->value);
    EXPECT_TRUE(tb->value) << "the toggle is still clicked after a listener threw";
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "boom"));
    // The listener throws again on this second click, and the toggle must neither miss it nor
    // switch itself off.
    Tap(Screen(100, 0));
    Step();
    EXPECT_TRUE(tb->value) << "clicking the group member that is on keeps it on";
}

TEST_F(EventSystemTest, OneEventSystemPerScene) {
    UIEventSystem* first = UIEventSystem::Current();
    ASSERT_NE(first, nullptr);
    // Asking again returns the same system rather than making another.
    EXPECT_EQ(UIEventSystem::Current(), first);
    EXPECT_EQ(first->GetScene(), World().ActiveScene());
    Scene* other = World().AddScene("Other");
    // Each scene has a system of its own, tied to that scene.
    UIEventSystem* second = UIEventSystem::ForScene(other);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetScene(), other);
    // Without a scene there is nothing to attach a system to, so the answer is null.
    EXPECT_EQ(UIEventSystem::ForScene(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::ui
