// The interface toolkit: anchors at three window shapes and after a resize, the modal
// backdrop taking clicks meant for the page beneath it, toggles and tabs showing their state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

// Has to match the number given to "UI" in the layers file that SetUp writes, since the template
// test names the layer while the helpers use this number.
constexpr int kUiLayer = 5;

// The half width follows from the camera's size of 540: 540 * 1280 / 720 is 960, 540 * 1024 / 768
// is 720 and 540 * 2400 / 1080 is 1200.
struct Shape {
    const char* name;
    int width;
    int height;
    float halfWidth;  // half the interface's width in world units (its height is 1080)
};
const Shape k16x9{"16:9", 1280, 720, 960};
const Shape k4x3{"4:3", 1024, 768, 720};
const Shape k20x9{"20:9", 2400, 1080, 1200};

// x and y are the lower left corner, with y pointing up. The tolerance absorbs the rounding of
// positions that pass through the camera and the parents' scales.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

// An interface camera as the scenes make it: orthographic, size 540, at the origin.
class Toolkit : public testsupport::EngineFixture {
protected:
    // The layers file is written before the engine is made, so the name "UI" is known by the time
    // a template uses it.
    void SetUp() override {
        WriteResource("Settings/layers.json", R"({"layers": {"UI": 5}})");
        MakeEngine();
        // The 1 places this camera above the one that the modal test adds with 0, so clicks are
        // offered to this one first.
        camera_ = MakeInterfaceCamera("UI Camera", 1, LayerMask::Of(kUiLayer));
    }


    // Positions are in world units even under a parent, because the object is parented first and
    // then placed with SetPosition. A widget takes no clicks unless clickArea is set, which
    // several tests rely on for their frames.
    static Widget* MakeWidget(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, bool clickArea = false,
                              int layer = kUiLayer) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLayer(layer);
        o->GetTransform()->SetPosition({at.x, at.y, 0});
        auto* w = o->AddComponent<Widget>();
        w->width = size.x;
        w->height = size.y;
        w->clickArea = clickArea;
        return w;
    }

    static GameObject* MakePanel(const std::string& name, int depth, bool modal = false) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(kUiLayer);
        auto* p = o->AddComponent<Panel>();
        p->depth = depth;
        p->modal = modal;
        return o;
    }

    // The pixel of a world point under the interface camera at the current screen size.
    static Vec2 Pixel(Vec2 world) {
        // Asks for the camera on each call, so the result follows the latest screen size. A camera
        // must cover the layer, as the result is not checked.
        const Vec3 s = Camera::ForLayer(kUiLayer)->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    // Presses and releases at one point within a single frame. The pixel is worked out before the
    // Step, so after a resize it already belongs to the new size.
    void Tap(Vec2 world) {
        const Vec2 p = Pixel(world);
        Input::FeedPointerDown(p.x, p.y);
        Input::FeedPointerUp(p.x, p.y);
        Step();
    }

    // The name is copied into the handler, so clicked_ lists names in the order of the clicks and
    // does not depend on the object later on.
    void CountClicks(GameObject* o) {
        const std::string name = o->GetName();
        PointerListener::Get(o)->onClick.Add([this, name](GameObject*) { clicked_.push_back(name); });
    }

    Camera* camera_ = nullptr;
    std::vector<std::string> clicked_;
};

// ---------------------------------------------------------------------------------------------
// Anchors

struct AnchorCase {
    const char* what;
    Anchor::Target target;
    Anchor::Horizontal horizontal;
    Anchor::Vertical vertical;
    // Insets from the edges; an axis uses only those of the edges it is anchored to, and both when
    // it stretches.
    float left, right, bottom, top;
    Vec2 center;
    Vec2 pivot;
    // Expected world rectangle at 16:9, 4:3 and 20:9: x for each shape, then y, width, height
    // (width for each shape when it stretches).
    float x[3];
    // One value serves all three shapes, since the interface is 1080 units high at each of them
    // and only its width changes.
    float y;
    float width[3];
    float height;
};

TEST_F(Toolkit, AnchorsHoldAtTheThreeWindowShapes) {
    using T = Anchor::Target;
    using H = Anchor::Horizontal;
    using V = Anchor::Vertical;
    // The middle pivot is the usual one. The cases with a corner pivot expect the same edges,
    // because an anchor places the widget's edges and not its pivot.
    const Vec2 mid{0.5f, 0.5f};
    // The child is 200 x 100 and starts at (0, 0). The parent is 400 x 300 around (100, 50):
    // x from -100 to 300, y from -100 to 200. The screen keeps a margin of 16: at 16:9 it spans
    // x -944..944, at 4:3 -704..704, at 20:9 -1184..1184, and y -524..524 at every shape.
    const std::vector<AnchorCase> cases = {
        {"screen left", T::Screen, H::Left, V::None, 10, 0, 0, 0, {}, mid, {-934, -694, -1174}, -50, {200, 200, 200}, 100},
        {"screen left, pivot at the bottom left", T::Screen, H::Left, V::Bottom, 10, 0, 0, 0, {}, {0, 0},
         {-934, -694, -1174}, -524, {200, 200, 200}, 100},
        {"screen right", T::Screen, H::Right, V::None, 0, 10, 0, 0, {}, mid, {734, 494, 974}, -50, {200, 200, 200}, 100},
        {"screen top", T::Screen, H::None, V::Top, 0, 0, 0, 20, {}, mid, {-100, -100, -100}, 404, {200, 200, 200}, 100},
        {"screen top, pivot at the top right", T::Screen, H::Right, V::Top, 0, 0, 0, 20, {}, {1, 1},
         {744, 504, 984}, 404, {200, 200, 200}, 100},
        {"screen bottom", T::Screen, H::None, V::Bottom, 0, 0, 0, 0, {}, mid, {-100, -100, -100}, -524, {200, 200, 200}, 100},
        {"screen centre with an offset", T::Screen, H::Center, V::Center, 0, 0, 0, 0, {30, -40}, mid,
         {-70, -70, -70}, -90, {200, 200, 200}, 100},
        {"screen stretched both ways", T::Screen, H::Stretch, V::Stretch, 10, 20, 5, 15, {}, mid,
         {-934, -694, -1174}, -519, {1858, 1378, 2338}, 1028},
        {"parent left", T::Parent, H::Left, V::None, 10, 0, 0, 0, {}, mid, {-90, -90, -90}, -50, {200, 200, 200}, 100},
        {"parent right", T::Parent, H::Right, V::None, 0, 10, 0, 0, {}, mid, {90, 90, 90}, -50, {200, 200, 200}, 100},
        {"parent top", T::Parent, H::None, V::Top, 0, 0, 0, 5, {}, mid, {-100, -100, -100}, 95, {200, 200, 200}, 100},
        {"parent bottom", T::Parent, H::None, V::Bottom, 0, 0, 5, 0, {}, mid, {-100, -100, -100}, -95, {200, 200, 200}, 100},
        {"parent centre", T::Parent, H::Center, V::Center, 0, 0, 0, 0, {}, mid, {0, 0, 0}, 0, {200, 200, 200}, 100},
        {"parent stretched both ways", T::Parent, H::Stretch, V::Stretch, 0, 0, 10, 10, {}, mid, {-100, -100, -100}, -90,
         {400, 400, 400}, 280},
    };
    // In the order of the x and width columns. At 16:9 the right edge is 944 - 10 = 934, less the
    // width of 200 that is x 734. Stretched both ways, the width is 1888 - 10 - 20 = 1858 and the
    // height 1048 - 5 - 15 = 1028.
    const Shape shapes[3] = {k16x9, k4x3, k20x9};
    for (const AnchorCase& c : cases) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(std::string(c.what) + " at " + shapes[s].name);
            // Set before the widgets are made, so their first placement already uses this shape.
            Screen::SetSize(shapes[s].width, shapes[s].height);
            // Both widgets are new in each round, so a stretched size or a moved position does not
            // leak into the next case.
            Widget* parent = MakeWidget("Frame", nullptr, {100, 50}, {400, 300});
            Widget* child = MakeWidget("Item", parent->GetGameObject(), {0, 0}, {200, 100});
            child->pivot = c.pivot;
            auto* a = child->GetGameObject()->AddComponent<Anchor>();
            a->target = c.target;
            a->horizontal = c.horizontal;
            a->vertical = c.vertical;
            a->left = c.left;
            a->right = c.right;
            a->bottom = c.bottom;
            a->top = c.top;
            a->center = c.center;
            Step();
            ExpectRect(child->WorldBounds(), c.x[s], c.y, c.width[s], c.height);
            World().Destroy(parent->GetGameObject());
            // Lets the destroyed pair leave the world before the next pair with the same names is
            // made.
            Step();
        }
    }
}

TEST_F(Toolkit, AnchorsFollowAResizeBeforeTheClickIsPicked) {
    Screen::SetSize(k16x9.width, k16x9.height);
    // A status bar across the top of the screen, and a button at its right end.
    Widget* bar = MakeWidget("Bar", nullptr, {0, 0}, {100, 80});
    auto* barAnchor = bar->GetGameObject()->AddComponent<Anchor>();
    barAnchor->target = Anchor::Target::Screen;
    barAnchor->horizontal = Anchor::Horizontal::Stretch;
    barAnchor->vertical = Anchor::Vertical::Top;
    Widget* plus = MakeWidget("Plus", bar->GetGameObject(), {0, 0}, {60, 60}, true);
    auto* plusAnchor = plus->GetGameObject()->AddComponent<Anchor>();
    // The target is left at its default, the parent, so the button follows the bar, which in turn
    // follows the screen. The bar has to be placed first.
    plusAnchor->horizontal = Anchor::Horizontal::Right;
    plusAnchor->vertical = Anchor::Vertical::Center;
    plusAnchor->right = 10;
    CountClicks(plus->GetGameObject());
    Step();
    // The bar spans 1920 less a margin of 16 on both sides, 1888, and its top is at 524. The
    // button ends 10 before 944, so its x is 934 - 60 = 874, and it is centred on the bar's middle
    // at 484.
    ExpectRect(bar->WorldBounds(), -944, 444, 1888, 80);
    ExpectRect(plus->WorldBounds(), 874, 454, 60, 60);

    struct Case {
        const Shape& shape;
        float barWidth;
        float plusX;
    };
    // The width is twice the half width less 32: 1440 - 32 = 1408 at 4:3. The button then starts
    // at 704 - 10 - 60 = 634. Going back to 16:9 at the end checks that nothing of the other
    // shapes remains.
    for (const Case& c : {Case{k4x3, 1408, 634}, Case{k20x9, 2368, 1114}, Case{k16x9, 1888, 874}}) {
        SCOPED_TRACE(c.shape.name);
        clicked_.clear();
        Screen::SetSize(c.shape.width, c.shape.height);
        // Tapped in the first frame at the new size: the anchors are placed before picking.
        Tap({c.plusX + 30, 484});
        // The tap is at the button's new middle, for example 664 at 4:3, where the old button
        // covered 874 to 934. A click picked against the old placement would miss.
        EXPECT_EQ(clicked_, std::vector<std::string>{"Plus"});
        ExpectRect(bar->WorldBounds(), -c.shape.halfWidth + 16, 444, c.barWidth, 80);
        ExpectRect(plus->WorldBounds(), c.plusX, 454, 60, 60);
    }
}

// An anchor is passed over while nothing it follows changed; each of these changes must place
// it again in the next frame, where a placement made from scratch would put it.
TEST_F(Toolkit, AnchorsPlaceAgainWhenAnythingTheyFollowChanges) {
    struct Change {
        const char* what;
        // A plain function pointer, so the changes capture nothing and get all they may touch as
        // arguments.
        void (*apply)(Widget& frame, Widget& item, Anchor& itemAnchor, Anchor& frameAnchor, Camera& camera);
    };
    // The first two also free the frame's anchor on the axis they change. Otherwise the stretch
    // would set the width of 300 back, and the top anchor would make up for the new pivot, and the
    // item would have nothing to follow.
    const std::vector<Change> changes = {
        {"the parent's width", [](Widget& f, Widget&, Anchor&, Anchor& fa, Camera&) { fa.horizontal = Anchor::Horizontal::None; f.width = 300; }},
        {"the parent's pivot", [](Widget& f, Widget&, Anchor&, Anchor& fa, Camera&) { fa.vertical = Anchor::Vertical::None; f.pivot = {0.5f, 0}; }},
        {"the parent's scale", [](Widget& f, Widget&, Anchor&, Anchor&, Camera&) { f.GetTransform()->SetLocalScale({2, 2, 1}); }},
        {"the item's own width", [](Widget&, Widget& i, Anchor&, Anchor&, Camera&) { i.width = 20; }},
        {"the item's pivot", [](Widget&, Widget& i, Anchor&, Anchor&, Camera&) { i.pivot = {1, 1}; }},
        {"the item moved by hand", [](Widget&, Widget& i, Anchor&, Anchor&, Camera&) { i.GetTransform()->SetPosition({-300, -200, 0}); }},
        {"an inset", [](Widget&, Widget&, Anchor& ia, Anchor&, Camera&) { ia.right = 35; }},
        {"an axis", [](Widget&, Widget&, Anchor& ia, Anchor&, Camera&) { ia.vertical = Anchor::Vertical::Bottom; }},
        {"the screen margin", [](Widget&, Widget&, Anchor&, Anchor& fa, Camera&) { fa.safeMargin = 40; }},
        {"the camera moved", [](Widget&, Widget&, Anchor&, Anchor&, Camera& c) { c.GetTransform()->SetPosition({50, 25, -100}); }},
        {"the camera's size", [](Widget&, Widget&, Anchor&, Anchor&, Camera& c) { c.orthographicSize = 400; }},
        {"the camera's part of the screen", [](Widget&, Widget&, Anchor&, Anchor&, Camera& c) { c.rect.width = 0.5f; }},
        {"the screen's size", [](Widget&, Widget&, Anchor&, Anchor&, Camera&) { Screen::SetSize(k4x3.width, k4x3.height); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The changes touch the screen size and the shared camera, so both are put back before
        // each round; the widgets are made anew.
        Screen::SetSize(k16x9.width, k16x9.height);
        camera_->GetTransform()->SetPosition({0, 0, -100});
        camera_->orthographicSize = 540;
        camera_->rect = {};
        Widget* frame = MakeWidget("Frame", nullptr, {0, 0}, {400, 120});
        auto* frameAnchor = frame->GetGameObject()->AddComponent<Anchor>();
        frameAnchor->target = Anchor::Target::Screen;
        frameAnchor->horizontal = Anchor::Horizontal::Stretch;
        frameAnchor->vertical = Anchor::Vertical::Top;
        Widget* item = MakeWidget("Item", frame->GetGameObject(), {0, 0}, {60, 60});
        auto* itemAnchor = item->GetGameObject()->AddComponent<Anchor>();
        itemAnchor->horizontal = Anchor::Horizontal::Right;
        itemAnchor->vertical = Anchor::Vertical::Center;
        itemAnchor->right = 10;
        // The second frame runs with nothing changed, so the change below meets anchors that have
        // already settled.
        Step(2);
        const Rect before = item->WorldBounds();

        c.apply(*frame, *item, *itemAnchor, *frameAnchor, *camera_);
        // One frame only: a placement that came a frame late would still show the old rectangle
        // here.
        Step();
        const Rect placed = item->WorldBounds();
        // A new pivot or a move by hand changes the transform; the anchor puts the item's
        // edges back where they were.
        const auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        const bool samePlace = near(placed.x, before.x) && near(placed.y, before.y) && near(placed.width, before.width) &&
                               near(placed.height, before.height);
        const std::string what = c.what;
        // Only those two changes may leave the rectangle where it was. For all the others it must
        // move, or the comparison with Resolve below would prove nothing.
        EXPECT_EQ(samePlace, what == "the item's pivot" || what == "the item moved by hand");
        // Places both again from scratch, the frame before the item because the item is measured
        // from it. The rectangle must equal the one that the ordinary frame produced.
        ASSERT_TRUE(frameAnchor->Resolve());
        ASSERT_TRUE(itemAnchor->Resolve());
        ExpectRect(item->WorldBounds(), placed.x, placed.y, placed.width, placed.height);
        World().Destroy(frame->GetGameObject());
        Step();
    }
}

TEST_F(Toolkit, AnchorsFollowTheWidgetsTheirObjectsHoldNow) {
    // An item 10 in from its frame's right edge; its right edge is the figure each step checks.
    Widget* frame = MakeWidget("Frame", nullptr, {0, 0}, {400, 120});
    Widget* other = MakeWidget("Other", nullptr, {500, 0}, {200, 120});
    // Made by hand and not with MakeWidget, because the anchor has to come first and wait for a
    // widget.
    GameObject* itemObject = GameObject::Create("Item", frame->GetGameObject());
    itemObject->SetLayer(kUiLayer);
    auto* anchor = itemObject->AddComponent<Anchor>();
    anchor->horizontal = Anchor::Horizontal::Right;
    anchor->right = 10;
    Step();
    EXPECT_EQ(itemObject->GetTransform()->GetPosition().x, 0) << "no widget on the item yet";

    auto* item = itemObject->AddComponent<Widget>();
    item->width = 60;
    item->height = 60;
    Step();
    // The frame reaches from -200 to 200, so 10 in from its right edge is 190.
    EXPECT_NEAR(item->WorldBounds().XMax(), 190, 0.01f) << "a widget added later";

    // Destroys the widget only. Its object stays, with the item still below it, and is given
    // another widget at once; the anchor must not hold on to the old one.
    World().Destroy(frame);
    auto* wider = frame->GetGameObject()->AddComponent<Widget>();
    wider->width = 600;
    wider->height = 120;
    Step();
    // The new widget is 600 wide around the same origin: 300 - 10 = 290.
    EXPECT_NEAR(item->WorldBounds().XMax(), 290, 0.01f) << "the parent's widget replaced";

    itemObject->SetParent(other->GetGameObject());
    Step();
    // The other frame is centred at 500 and 200 wide, so its right edge is 600 and the item ends
    // at 590.
    EXPECT_NEAR(item->WorldBounds().XMax(), 590, 0.01f) << "moved under another widget";

    World().Destroy(item);
    auto* second = itemObject->AddComponent<Widget>();
    second->width = 20;
    second->height = 20;
    Step();
    EXPECT_NEAR(second->WorldBounds().XMax(), 590, 0.01f) << "its own widget replaced";
    // The right edge stays at 590 and the width is now 20, which shows that the anchor measures
    // the new widget and not the old one of 60.
    EXPECT_NEAR(second->WorldBounds().x, 570, 0.01f);
}

TEST_F(Toolkit, AnchorsWithoutTargetLeaveTheWidgetAlone) {
    Widget* orphan = MakeWidget("Orphan", nullptr, {12, 34}, {50, 50});
    // The target stays at its default, the parent, and this object has none.
    auto* a = orphan->GetGameObject()->AddComponent<Anchor>();
    a->horizontal = Anchor::Horizontal::Stretch;
    a->vertical = Anchor::Vertical::Stretch;
    EXPECT_FALSE(a->Resolve()) << "a parent target without a parent widget";
    // Layer 9 is outside the mask of the only camera, so there is no screen rectangle to measure
    // from.
    Widget* hidden = MakeWidget("OtherLayer", nullptr, {12, 34}, {50, 50}, false, 9);
    auto* b = hidden->GetGameObject()->AddComponent<Anchor>();
    b->target = Anchor::Target::Screen;
    b->horizontal = Anchor::Horizontal::Left;
    EXPECT_FALSE(b->Resolve()) << "no camera sees the layer";
    Step();
    // The frame must leave both as they were made, although one is set to stretch: 12 - 25 is -13
    // and 34 - 25 is 9.
    ExpectRect(orphan->WorldBounds(), -13, 9, 50, 50);
    ExpectRect(hidden->WorldBounds(), -13, 9, 50, 50);
}

TEST_F(Toolkit, AnchorDistancesAreInTheParentsUnits) {
    // A frame scaled by 2: 400 x 300 local units cover 800 x 600 world units around the origin.
    Widget* frame = MakeWidget("Frame", nullptr, {0, 0}, {400, 300});
    frame->GetTransform()->SetLocalScale({2, 2, 1});
    // Inherits the frame's scale of 2, so its 50 units of height cover 100 in the world.
    Widget* item = MakeWidget("Item", frame->GetGameObject(), {0, 0}, {50, 50});
    auto* a = item->GetGameObject()->AddComponent<Anchor>();
    a->horizontal = Anchor::Horizontal::Stretch;
    a->vertical = Anchor::Vertical::Top;
    a->left = 10;
    a->right = 30;
    a->top = 5;
    Step();
    // The insets double as well: the left edge is -400 + 20 = -380 and the right one 400 - 60 =
    // 340, which makes 720. The top is 300 - 10 = 290, and less the height of 100 that is 190.
    ExpectRect(item->WorldBounds(), -380, 190, 720, 100);
    EXPECT_FLOAT_EQ(item->width, 360) << "the stretched width in the item's own units";
}

TEST_F(Toolkit, TemplatesSetTheNewFields) {
    // Layer and type names are written in their short form. The toggle names no off colour, so
    // that the last check can see where it comes from.
    WriteResource("UI/Dialog.prefab.json", R"({
      "name": "Dialog", "layer": "UI",
      "components": [ { "type": "Panel", "fields": { "depth": 30, "modal": true } },
                      { "type": "Widget", "fields": { "width": 600, "height": 400 } },
                      { "type": "Anchor", "fields": { "target": "Screen", "horizontal": "Right", "vertical": "Stretch",
                                                      "right": 4, "bottom": 8, "top": 2, "safeMargin": 0 } } ],
      "children": [ { "name": "Tab", "layer": "UI", "components": [
          { "type": "Widget", "fields": { "width": 100, "height": 40, "color": "#808080FF" } },
          { "type": "Toggle", "fields": { "group": 3, "onColor": "#00FF00FF" } },
          { "type": "Anchor", "fields": { "horizontal": "Center", "vertical": "Top", "center": [5, 0], "top": 6 } } ] } ]
    })");
    Screen::SetSize(k16x9.width, k16x9.height);
    GameObject* dialog = Instantiate(*Eng().GetResources().Load<Template>("UI/Dialog"));
    ASSERT_NE(dialog, nullptr);
    Step();
    EXPECT_TRUE(dialog->GetComponent<Panel>()->modal);
    // With a margin of 0 the screen spans -960 to 960 and -540 to 540. The right edge is 956, so x
    // is 356; the bottom is -532 and the height 1080 - 8 - 2 = 1070.
    ExpectRect(dialog->GetComponent<Widget>()->WorldBounds(), 356, -532, 600, 1070);
    GameObject* tab = dialog->FindChild("Tab");
    // Centred on the dialog's middle at 656 plus 5, so x is 661 - 50 = 611. The dialog's top is
    // 538, and 538 - 6 - 40 gives 492.
    ExpectRect(tab->GetComponent<Widget>()->WorldBounds(), 611, 492, 100, 40);
    auto* toggle = tab->GetComponent<Toggle>();
    EXPECT_EQ(toggle->onColor, Color(0, 1, 0, 1));
    EXPECT_EQ(toggle->offColor, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1)) << "taken from the widget";
}

// ---------------------------------------------------------------------------------------------
// Modal dialogs

TEST_F(Toolkit, AShownModalDialogTakesEveryClickMeantForThePageBeneath) {
    // The page: a buy button at the left, a sign seen by a lower camera.
    GameObject* page = MakePanel("Page", 0);
    CountClicks(MakeWidget("Buy", page, {-500, 0}, {200, 100}, true)->GetGameObject());
    // Lies under both the dialog's frame and its close button, from -100 to 100, so a click that
    // falls through either of them would be counted here.
    CountClicks(MakeWidget("Behind", page, {0, 0}, {200, 100}, true)->GetGameObject());
    MakeInterfaceCamera("World Camera", 0, LayerMask::Of(0));
    // On layer 0, which only the lower camera draws; it is reached when nothing above it takes the
    // click.
    CountClicks(MakeWidget("Sign", nullptr, {-500, -300}, {200, 100}, true, 0)->GetGameObject());
    // The dialog: a frame without a click area and its close button, over the page's centre.
    GameObject* dialog = MakePanel("Dialog", 10, true);
    MakeWidget("Frame", dialog, {0, 0}, {600, 400});
    CountClicks(MakeWidget("Close", dialog, {0, 0}, {100, 60}, true)->GetGameObject());
    GameObject* nested = GameObject::Create("Inner", dialog);
    nested->SetLayer(kUiLayer);
    // Lower than the dialog's own 10, yet its button must keep working: what counts is that it
    // sits inside the dialog, not its depth alone.
    nested->AddComponent<Panel>()->depth = 2;
    CountClicks(MakeWidget("Option", nested, {0, 150}, {100, 60}, true)->GetGameObject());
    // A toast drawn above the dialog still takes its clicks.
    GameObject* toast = MakePanel("Toast", 20);
    CountClicks(MakeWidget("Dismiss", toast, {500, 300}, {100, 60}, true)->GetGameObject());

    struct Case {
        const char* what;
        bool shown;
        bool modal;
        Vec2 at;
        const char* clicked;
    };
    // The tap at (80, 0) is chosen to miss the close button, which ends at 50, while it still hits
    // the frame and the page's button beneath.
    const std::vector<Case> cases = {
        {"without the dialog the page button", false, true, {-500, 0}, "Buy"},
        {"without the dialog the lower camera's sign", false, true, {-500, -300}, "Sign"},
        {"the dialog's backdrop takes a click beside it", true, true, {-500, 0}, ""},
        {"the dialog's frame takes a click over the page", true, true, {80, 0}, ""},
        {"nothing reaches the lower camera", true, true, {-500, -300}, ""},
        {"the dialog's own button", true, true, {0, 0}, "Close"},
        {"a lower panel inside the dialog is its own", true, true, {0, 150}, "Option"},
        {"a panel above the dialog", true, true, {500, 300}, "Dismiss"},
        {"a panel that is not modal lets the page's clicks through", true, false, {-500, 0}, "Buy"},
        {"beside the button of a panel that is not modal, the page", true, false, {80, 0}, "Behind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->SetActive(c.shown);
        // Set in each case, since the dialog is shared and the last two cases turn modal off.
        dialog->GetComponent<Panel>()->modal = c.modal;
        clicked_.clear();
        Tap(c.at);
        // A case without a name expects that no handler at all was called, not just that the page
        // was spared.
        EXPECT_EQ(clicked_, c.clicked[0] ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
    }
}

TEST_F(Toolkit, ADisabledOrDestroyedModalPanelTakesNoClicks) {
    GameObject* page = MakePanel("Page", 0);
    CountClicks(MakeWidget("Buy", page, {-500, 0}, {200, 100}, true)->GetGameObject());
    GameObject* dialog = MakePanel("Dialog", 10, true);
    auto* panel = dialog->GetComponent<Panel>();
    EXPECT_TRUE(panel->IsShownModal());
    // The dialog object stays active here, so this shows that switching off the panel alone is
    // enough to let the page's clicks through.
    panel->SetEnabled(false);
    EXPECT_FALSE(panel->IsShownModal());
    Tap({-500, 0});
    EXPECT_EQ(clicked_, std::vector<std::string>{"Buy"});
    panel->SetEnabled(true);
    // Closed in the frame of the click: it no longer blocks.
    World().Destroy(dialog);
    // The destroy was asked for between frames, and this Tap runs the next one, where the dialog
    // must already be out of the way.
    Tap({-500, 0});
    // The list was not cleared in between, so it holds one click for the disabled panel and one
    // for the destroyed one.
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Buy", "Buy"}));
}

// ---------------------------------------------------------------------------------------------
// Toggles and tabs

TEST_F(Toolkit, TogglesAndTabsShowTheirStateAfterAClick) {
    const Color off(0.6f, 0.6f, 0.6f, 1);
    // The colour is set before the toggle is added, because a toggle takes its off colour from the
    // widget when it wakes. Group 0 stands alone and can be clicked off again; toggles that share
    // another group exclude each other.
    auto makeToggle = [&](const std::string& name, Vec2 at, int group, GameObject* page) {
        Widget* w = MakeWidget(name, nullptr, at, {120, 60});
        w->color = off;
        auto* t = w->GetGameObject()->AddComponent<Toggle>();
        t->group = group;
        // The page is linked after the toggle woke, so its visibility does not follow the toggle
        // until the first Set.
        if (page) t->linked.emplace_back(page);
        return t;
    };
    GameObject* pageA = GameObject::Create("PageA");
    GameObject* pageB = GameObject::Create("PageB");
    Toggle* check = makeToggle("Check", {0, 300}, 0, nullptr);
    Toggle* tabA = makeToggle("TabA", {-200, 0}, 1, pageA);
    Toggle* tabB = makeToggle("TabB", {200, 0}, 1, pageB);
    tabA->Set(true);
    tabB->Set(false);  // its page was linked after it woke
    const Color on = check->onColor;
    // If the two colours were equal, the colour checks below could not tell a lit toggle from an
    // unlit one.
    ASSERT_NE(on, off);

    struct Case {
        const char* what;
        std::vector<Vec2> taps;
        bool check, tabA, tabB;
    };
    // The cases build on each other: each starts from the state the one before it left. Clicking a
    // tab leaves the check box as it was, since that is in group 0.
    const std::vector<Case> cases = {
        {"the check box lights", {{0, 300}}, true, true, false},
        {"and goes back to its own colour", {{0, 300}}, false, true, false},
        {"the other tab is selected", {{200, 0}}, false, false, true},
        {"the selected tab clicked again stays selected", {{200, 0}}, false, false, true},
        {"back to the first tab, the check box lit on the way", {{0, 300}, {-200, 0}}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each tap is a frame of its own, so the last case lights the check box first and changes
        // the tab in the next frame.
        for (Vec2 at : c.taps) Tap(at);
        const std::vector<std::pair<Toggle*, bool>> expected = {{check, c.check}, {tabA, c.tabA}, {tabB, c.tabB}};
        for (const auto& [toggle, value] : expected) {
            SCOPED_TRACE(toggle->GetGameObject()->GetName());
            EXPECT_EQ(toggle->value, value);
            EXPECT_EQ(toggle->GetComponent<Widget>()->color, value ? on : off);
        }
        // The linked page is shown and hidden along with its tab, so exactly one of the two pages
        // is active after each case.
        EXPECT_EQ(pageA->ActiveSelf(), c.tabA);
        EXPECT_EQ(pageB->ActiveSelf(), c.tabB);
    }
}

TEST_F(Toolkit, ACopyOfASelectedTabKeepsItsOwnOffColour) {
    Widget* w = MakeWidget("Tab", nullptr, {0, 0}, {120, 60});
    w->color = Color(0.2f, 0.3f, 0.4f, 1);
    auto* t = w->GetGameObject()->AddComponent<Toggle>();
    // Lights the widget before the copy is made, so the copied widget wakes with the on colour and
    // not with its own.
    t->Set(true);
    GameObject* copy = Instantiate(*w->GetGameObject());
    auto* ct = copy->GetComponent<Toggle>();
    ASSERT_TRUE(ct->value);
    EXPECT_EQ(copy->GetComponent<Widget>()->color, ct->onColor);
    // Had the copy taken its off colour from the lit widget when it woke, it would stay lit here;
    // it must carry over the colour the original remembered.
    ct->Set(false);
    EXPECT_EQ(copy->GetComponent<Widget>()->color, Color(0.2f, 0.3f, 0.4f, 1));
}

}  // namespace
}  // namespace engine::ui
