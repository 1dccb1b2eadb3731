// The layout check's rules, each on a small screen of its own: the rule must name the offender,
// and the same screen laid out well (or marked as meant) must pass.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutMark.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Vec2;
using engine::ui::LayoutMark;

// Has to agree with the layer number SetUp writes to layers.json, and it is the one layer the
// interface camera is given.
constexpr int kUiLayer = 5;

// A null parent makes a root object. Callers give a child its place in the same terms as its
// parent's: Button hands its own point on to its caption.
GameObject* Place(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLayer(kUiLayer);
    o->GetTransform()->SetPosition({at.x, at.y, 0});
    return o;
}

// Returns the label so that a case can still change its overflow or minimum font size before the
// check runs.
engine::ui::Label* Text(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& text) {
    auto* l = Place(name, parent, at)->AddComponent<engine::ui::Label>();
    l->width = size.x;
    l->height = size.y;
    l->text = text;
    l->fontSize = 30;
    return l;
}

engine::ui::Sprite* Picture(const std::string& name, GameObject* parent, Vec2 at, const std::string& sprite) {
    auto* s = Place(name, parent, at)->AddComponent<engine::ui::Sprite>();
    s->width = 80;
    s->height = 80;
    s->spriteName = sprite;
    return s;
}

// A button with a picture of its own; `caption` adds a text child.
GameObject* Button(const std::string& name, GameObject* parent, Vec2 at, const std::string& caption = {}) {
    // Without a caption the button carries the Close picture, with one it relies on the text
    // child, so neither form breaks the "no caption" rule.
    engine::ui::Sprite* s = Picture(name, parent, at, caption.empty() ? "Close" : "");
    s->width = 200;
    s->height = 80;
    s->clickArea = true;
    if (!caption.empty()) Text("Caption", s->GetGameObject(), at, {180, 60}, caption);
    return s->GetGameObject();
}

void Mark(GameObject* o, LayoutMark::Kind kind) { o->AddComponent<LayoutMark>()->kind = kind; }

// One small screen and the verdict expected for it. The build step is stored, not run, because the
// table is filled while tests are being registered, before SetUp has made an engine.
struct Case {
    const char* name;
    std::function<void()> build;
    // The offender's path and rule; empty: the screen passes.
    std::string path;
    // This field alone decides which way the test goes; when it is empty, path is not read.
    std::string rule;
};

class LayoutCheckRules : public testsupport::EngineFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        WriteResource("Settings/layers.json", R"({"layers": {"UI": 5}})");
        MakeEngine();
        // The same size is passed to CheckLayout in the test, so change both together.
        engine::Screen::SetSize(1920, 1080);
        MakeInterfaceCamera("UI Camera", 1, LayerMask::Of(kUiLayer));
    }
};

// A function-local static is built on first call, so the suite registration below can use it
// during static initialisation.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"TwoTextsAtOnePlace",
         [] {
             Text("A", nullptr, {0, 0}, {300, 50}, "Energy");
             // The boxes are 300 wide and only 10 apart. The later text, B, is the one reported.
             Text("B", nullptr, {10, 0}, {300, 50}, "50/50");
         },
         "B", "texts overlap"},
        {"TwoTextsSideBySide",
         [] {
             Text("A", nullptr, {-200, 0}, {300, 50}, "Energy");
             // The boxes are 400 apart and 300 wide, which leaves a gap of 100.
             Text("B", nullptr, {200, 0}, {300, 50}, "50/50");
         },
         "", ""},
        {"ATextBelowItsMinimum",
         [] {
             engine::ui::Label* l = Text("Long", nullptr, {0, 0}, {120, 40}, "A description far too long for its place");
             // Text starts every label at size 30, so this one may shrink by 2 at most, too little
             // for the sentence to fit 120 by 40.
             l->minFontSize = 28;
         },
         "Long", "does not fit"},
        {"ATextCutWithAnEllipsis",
         [] {
             engine::ui::Label* l = Text("Name", nullptr, {0, 0}, {120, 40}, "WWWWWWWWWWWWWWWW");
             l->overflow = engine::ui::TextOverflow::Ellipsis;
         },
         "Name", "does not fit"},
        {"ANameThatMayBeCut",
         [] {
             engine::ui::Label* l = Text("Name", nullptr, {0, 0}, {120, 40}, "WWWWWWWWWWWWWWWW");
             l->overflow = engine::ui::TextOverflow::Ellipsis;
             // The mark is the sole difference from the case before, which fails on the same cut
             // name.
             Mark(l->GetGameObject(), LayoutMark::Kind::MayCut);
         },
         "", ""},
        {"ATextPastTheRightEdge", [] { Text("Far", nullptr, {940, 0}, {300, 50}, "Offers"); }, "Far", "leaves the screen"},
        {"AButtonWithoutCaption",
         [] {
             auto* w = Place("Bare", nullptr, {0, 0})->AddComponent<engine::ui::Widget>();
             w->clickArea = true;
         },
         "Bare", "no caption"},
        {"ATouchSurface",
         [] {
             auto* w = Place("Pad", nullptr, {0, 0})->AddComponent<engine::ui::Widget>();
             w->width = 1920;
             w->height = 1080;
             w->clickArea = true;
             Mark(w->GetGameObject(), LayoutMark::Kind::TouchSurface);
             Button("Fire", nullptr, {300, 0}, "Fire");
         },
         "", ""},
        {"ASpriteWithoutFile", [] { Picture("Lock", nullptr, {0, 0}, "NoSuchPicture"); }, "Lock", "no picture file"},
        {"TwoButtonsOverlap",
         [] {
             Button("One", nullptr, {0, 0});
             // The buttons are 200 wide and 100 apart, so half of each is covered.
             Button("Two", nullptr, {100, 0});
         },
         "Two", "buttons overlap"},
        {"ABadgeOverItsButton",
         [] {
             GameObject* b = Button("Tasks", nullptr, {0, 0}, "Tasks");
             engine::ui::Sprite* dot = Picture("RedDot", b, {90, 30}, "RedDot");
             dot->width = dot->height = 30;
             // The mark on the dot also has to excuse its child text, Count, which lies over the
             // button too.
             Mark(dot->GetGameObject(), LayoutMark::Kind::Badge);
             Text("Count", dot->GetGameObject(), {90, 30}, {30, 30}, "3");
         },
         "", ""},
        // The tutorial's hand points at a button of the page on purpose.
        {"AMarkPointingAtAButton",
         [] {
             Button("Battle", nullptr, {0, 0}, "Battle");
             // Offset by 40 and 20, the two 200 by 80 buttons share 160 by 60; the mark on the
             // second keeps that from counting as overlap.
             Mark(Button("Hand", nullptr, {40, -20}), LayoutMark::Kind::Badge);
         },
         "", ""},
        {"ATextOverAnotherButton",
         [] {
             Button("Shop", nullptr, {0, 0});
             // Price is a root object, not a child of Shop, so it does not count as that button's
             // caption.
             Text("Price", nullptr, {0, 0}, {160, 40}, "500");
         },
         "Price", "text over a button"},
        {"ChineseOnAnEnglishScreen", [] { Text("Title", nullptr, {0, 0}, {300, 50}, "体力"); }, "Title", "Chinese in English"},
        {"ATableIdShown", [] { Text("Price", nullptr, {0, 0}, {300, 50}, "63002"); }, "Price", "shows an id"},
        {"ABarWithoutPicture",
         [] {
             Text("Label", Place("Bar", nullptr, {0, 0}), {0, 0}, {300, 50}, "Energy");
             engine::World* world = &engine::Engine::Current()->GetWorld();
             world->Find("Bar")->AddComponent<engine::ui::ProgressBar>();
         },
         "Bar", "bar draws nothing"},
        {"ThePageUnderADialog",
         [] {
             Text("PageTitle", nullptr, {0, 0}, {300, 50}, "Shop");
             GameObject* dialog = Place("Dialog", nullptr, {0, 0});
             auto* panel = dialog->AddComponent<engine::ui::Panel>();
             panel->depth = 10;
             // PageTitle and Question fill the same box, which would break the overlap rule if the
             // modal panel did not set the page beneath it apart.
             panel->modal = true;
             Text("Question", dialog, {0, 0}, {300, 50}, "Quit the game?");
         },
         "", ""},
    };
    return cases;
}

TEST_P(LayoutCheckRules, NameTheOffenderOrPass) {
    GetParam().build();
    testsupport::LayoutRules rules;
    // The id that the ATableIdShown case puts on screen; the other rules keep their defaults.
    rules.forbiddenTexts = {"63002"};
    const auto offences = testsupport::CheckLayout(World(), 1920, 1080, rules);
    std::string listed;
    for (const auto& o : offences) listed += "  " + o.path + ": " + o.rule + "\n";
    if (GetParam().rule.empty()) {
        EXPECT_TRUE(offences.empty()) << listed;
        return;
    }
    // Exactly one offence is allowed, so a failing screen must break a single rule, once. The
    // assertion stops the test here, since the lines below index the first element.
    ASSERT_EQ(offences.size(), 1u) << listed;
    EXPECT_EQ(offences[0].path, GetParam().path);
    EXPECT_EQ(offences[0].rule, GetParam().rule);
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckRules, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
