// Widgets: layout, toggles, clamped values, text markup, scrolling, click areas and run-time
// construction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Message.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITools.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {

// Records what its object looked like when it woke.
class PlacementProbe : public Behaviour {
    LS_COMPONENT(PlacementProbe, Behaviour)
public:
    // The starting values differ from what the test expects, so a probe that did not wake fails
    // instead of matching by chance: position should become (0, 0, 0) and the layer 5.
    Vec3 awakePosition{-1, -1, -1};
    Vec3 awakeScale;
    int awakeLayer = -1;
    bool awakeUnderParent = false;

protected:
    // Copying the state here is what lets a test tell "placed, then woken" from "woken, then
    // placed", since the object looks the same afterwards in both cases.
    void Awake() override {
        awakePosition = GetTransform()->GetLocalPosition();
        awakeScale = GetTransform()->GetLocalScale();
        awakeLayer = GetGameObject()->GetLayer();
        awakeUnderParent = GetGameObject()->GetParent() != nullptr;
    }
};

// The JSON template in AddChildPlacesTemplateBeforeItWakes names its component with this string,
// so the two must stay equal.
LS_REGISTER_COMPONENT(PlacementProbe, "tests.ui.PlacementProbe") {}

namespace {

using testsupport::EngineFixture;

class Widgets : public EngineFixture {
protected:
    // gtest builds a new fixture object for each test and calls this before the body, so a test
    // starts with the engine ready.
    void SetUp() override { MakeEngine(); }

    // Counts entries whose level is exactly Warning and whose text contains the given substring.
    // Callers pass the name with its quotes, so that a search for 'nope' does not also count a
    // warning about 'nope2'.
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        for (const LogEntry& e : log_.Entries())
            if (e.level == LogLevel::Warning && e.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

// The checks are non-fatal and compare with float tolerance, so one call can report all three
// components. A failure is reported at a line in this helper, which is why table-driven callers
// set SCOPED_TRACE.
void ExpectVec3(Vec3 actual, Vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// x and y are the corner with the lowest coordinates, the bottom-left, and not the centre.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// ---------------------------------------------------------------------------------------------
// Grid and table layout

int IndexOf(Transform* t) { return std::stoi(t->GetGameObject()->GetName().substr(1)); }

// With two per line, the cell for slot i is i % 2 along the line and i / 2 across it. Slot 3 in
// rows is column 1, row 1, so (10, -20); y goes down as rows advance. In columns the roles swap,
// so slot 2 starts the second column at (10, 0). A maxPerLine of 0 means the line does not wrap.
TEST_F(Widgets, GridLayoutTable) {
    using A = Grid::Arrangement;
    using S = Grid::Sorting;
    // The position lies outside the cells used here, so a child that was skipped can be told from
    // one that was placed. The z of 7 also shows that placing a child sets its z to 0.
    const Vec3 untouched{999, 999, 7};
    // Odd-numbered children first, each half in child order.
    auto oddFirst = [](Transform* a, Transform* b) { return IndexOf(a) % 2 > IndexOf(b) % 2; };
    struct Case {
        const char* name;
        A arrangement;
        int maxPerLine;
        bool hideInactive;
        int inactiveChild;  // -1: none
        S sorting;
        // An empty function stands for "no comparator given", which one case combines with Custom
        // sorting.
        std::function<bool(Transform*, Transform*)> sort;
        // Indexed by child and not by slot. In "custom sort" children 1 and 3 take slots 0 and 1,
        // then 0, 2 and 4 take slots 2, 3 and 4, so the entry for child 0 is x = 20.
        std::vector<std::optional<Vec2>> expected;  // per child index; nullopt: not moved
    };
    // The two hidden-child cases differ in whether child 1 uses up a cell. When it does not, child
    // 2 moves up to (10, 0) and child 4 ends at (10, -20); when it does, child 1 is itself laid
    // out though inactive.
    const std::vector<Case> cases = {
        {"rows of two", A::Horizontal, 2, true, -1, S::None, nullptr,
         {Vec2(0, 0), Vec2(10, 0), Vec2(0, -20), Vec2(10, -20), Vec2(0, -40)}},
        {"columns of two", A::Vertical, 2, true, -1, S::None, nullptr,
         {Vec2(0, 0), Vec2(0, -20), Vec2(10, 0), Vec2(10, -20), Vec2(20, 0)}},
        {"one row", A::Horizontal, 0, true, -1, S::None, nullptr,
         {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0), Vec2(40, 0)}},
        {"one column", A::Vertical, 0, true, -1, S::None, nullptr,
         {Vec2(0, 0), Vec2(0, -20), Vec2(0, -40), Vec2(0, -60), Vec2(0, -80)}},
        {"hidden child takes no cell", A::Horizontal, 2, true, 1, S::None, nullptr,
         {Vec2(0, 0), std::nullopt, Vec2(10, 0), Vec2(0, -20), Vec2(10, -20)}},
        {"hidden child keeps its cell", A::Horizontal, 2, false, 1, S::None, nullptr,
         {Vec2(0, 0), Vec2(10, 0), Vec2(0, -20), Vec2(10, -20), Vec2(0, -40)}},
        {"custom sort", A::Horizontal, 0, true, -1, S::Custom, oddFirst,
         {Vec2(20, 0), Vec2(0, 0), Vec2(30, 0), Vec2(10, 0), Vec2(40, 0)}},
        {"custom without comparator keeps child order", A::Horizontal, 0, true, -1, S::Custom, nullptr,
         {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0), Vec2(40, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("Grid");
        Grid* grid = root->AddComponent<Grid>();
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->hideInactive = c.hideInactive;
        grid->sorting = c.sorting;
        grid->onCustomSort = c.sort;
        for (int i = 0; i < 5; ++i) {
            GameObject* child = GameObject::Create("c" + std::to_string(i), root);
            child->GetTransform()->SetLocalPosition(untouched);
            // An inactiveChild of -1 matches no index, so all five children stay active.
            if (i == c.inactiveChild) child->SetActive(false);
        }
        // Called directly, so the layout can be checked without stepping the engine.
        grid->Reposition();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            // Looks children up by creation order even after a custom sort, so the case also
            // relies on sorting leaving the hierarchy's own order alone.
            const Vec3 p = root->GetChild(i)->GetTransform()->GetLocalPosition();
            if (c.expected[i])
                ExpectVec3(p, Vec3(c.expected[i]->x, c.expected[i]->y, 0));
            else
                ExpectVec3(p, untouched);
        }
        // Removes this case's grid and children before the next case builds its own.
        World().Destroy(root);
    }
}

TEST_F(Widgets, GridCustomSortIsStableAndRepositionWaitsForLateUpdate) {
    // Enough children that an unstable sort would visibly reorder equal keys.
    constexpr int kCount = 40;
    GameObject* root = GameObject::Create("Grid");
    Grid* grid = root->AddComponent<Grid>();
    // A cell one unit wide makes a child's x equal to its slot number, which the loop below relies
    // on.
    grid->cellWidth = 1;
    grid->sorting = Grid::Sorting::Custom;
    // Sorts by index modulo 3, so 40 children share three keys and most comparisons between
    // neighbours are ties that the sort must leave in child order.
    grid->onCustomSort = [](Transform* a, Transform* b) { return IndexOf(a) % 3 < IndexOf(b) % 3; };
    int layouts = 0;
    grid->onReposition.Add([&] { ++layouts; });
    for (int i = 0; i < kCount; ++i) GameObject::Create("c" + std::to_string(i), root);

    Step();  // Start lays out once
    EXPECT_EQ(layouts, 1);
    std::vector<int> expected;
    // Builds the stable order by hand: 0, 3, ... 39, then 1, 4, ... 37, then 2, 5, ... 38. Key 0
    // has 14 children, so child 1 lands in slot 14.
    for (int key = 0; key < 3; ++key)
        for (int i = 0; i < kCount; ++i)
            if (i % 3 == key) expected.push_back(i);
    std::vector<int> order;
    // GetChildList must give the sorted order, whereas GetChild, used below, still goes by
    // creation order.
    for (Transform* t : grid->GetChildList()) order.push_back(IndexOf(t));
    EXPECT_EQ(order, expected);
    for (int slot = 0; slot < kCount; ++slot)
        EXPECT_FLOAT_EQ(root->GetChild(expected[slot])->GetTransform()->GetLocalPosition().x, static_cast<float>(slot));

    // The flag is honoured in the next late update, not when set.
    GameObject* moved = root->GetChild(0);
    // Child 0 has the lowest key and comes first among its equals, so its cell is the origin and
    // any later layout must bring it back there.
    moved->GetTransform()->SetLocalPosition(Vec3(50, 50, 0));
    grid->repositionNow = true;
    // Read before the step to show that setting the flag moves nothing by itself.
    EXPECT_EQ(moved->GetTransform()->GetLocalPosition().x, 50);
    Step();
    // The update has to clear the flag. If it stayed set, the grid would lay out again each frame
    // and the last count below would be 3.
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(layouts, 2);
    ExpectVec3(moved->GetTransform()->GetLocalPosition(), Vec3(0, 0, 0));
    Step();
    EXPECT_EQ(layouts, 2);
}

// Column and row sizes come from the largest visible content in them, so the expected positions
// depend on which cell each child gets. The hidden child takes none, which puts c4 in column 1 of
// the second row.
TEST_F(Widgets, TableSizesCellsByContent) {
    GameObject* root = GameObject::Create("Table");
    Table* table = root->AddComponent<Table>();
    table->columns = 2;
    table->padding = Vec2(1, 2);
    // Sizes: 10x4, 6x8, 3x3 (on a grandchild), hidden, 0x0 (no widget).
    struct Item {
        float w, h;
        bool onGrandchild;
        bool active;
    };
    const std::vector<Item> items = {{10, 4, false, true}, {6, 8, false, true}, {3, 3, true, true}, {5, 5, false, false}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject* child = GameObject::Create("c" + std::to_string(i), root);
        // The size may sit on a grandchild, so the table has to measure the whole subtree of a
        // cell and not just the child's own widget.
        GameObject* holder = items[i].onGrandchild ? GameObject::Create("g", child) : child;
        Widget* w = holder->AddComponent<Widget>();
        w->width = items[i].w;
        w->height = items[i].h;
        if (!items[i].active) child->SetActive(false);
    }
    // This child has no widget and measures 0x0, yet it still fills a cell.
    GameObject::Create("c4", root);
    table->Reposition();

    // Column widths 10 and 6, row heights 8 and 3; each cell padded by (1, 2).
    // Pivot is the centre, so a child's position is its cell's top-left plus half its size.
    ExpectVec3(root->GetChild(0)->GetTransform()->GetLocalPosition(), Vec3(1 + 5, -2 - 2, 0));
    // Column 0 takes its width of 10 plus padding on both sides, so column 1 starts at 12; padding
    // of 1 and half the width of 6 give x = 16.
    ExpectVec3(root->GetChild(1)->GetTransform()->GetLocalPosition(), Vec3(10 + 2 + 1 + 3, -2 - 4, 0));
    // The first row is 8 high plus 2 of padding above and below, so the second starts at -12.
    // Padding and half of 3 bring the centre to -15.5.
    ExpectVec3(root->GetChild(2)->GetTransform()->GetLocalPosition(), Vec3(1 + 1.5f, -(8 + 4 + 2) - 1.5f, 0));
    ExpectVec3(root->GetChild(3)->GetTransform()->GetLocalPosition(), Vec3(0, 0, 0));  // hidden: untouched
    // With no size there is no half-size to add, so the child sits at its cell's padded corner,
    // (13, -14).
    ExpectVec3(root->GetChild(4)->GetTransform()->GetLocalPosition(), Vec3(10 + 2 + 1, -(8 + 4 + 2), 0));
}

// ---------------------------------------------------------------------------------------------
// Toggles

TEST_F(Widgets, ToggleRadioGroupWithLinkedPages) {
    // Shared by all the toggles, so it records the order of events between them and not just each
    // one's result.
    std::vector<std::string> changes;
    auto makeToggle = [&](GameObject* parent, const std::string& name, int group, bool on,
                          GameObject* page) -> Toggle* {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<Widget>();
        // The toggle is filled in before it is added because adding it to an active object wakes
        // it, and waking applies value and linked. Set afterwards, they would miss that step.
        auto t = std::make_unique<Toggle>();
        t->group = group;
        t->value = on;
        if (page) t->linked.push_back(page);
        Toggle* added = static_cast<Toggle*>(o->AddComponent(std::move(t)));
        // Subscribed after the toggle has woken, so the list holds nothing from its start-up.
        added->onChange.Add([&changes, name](bool v) { changes.push_back(name + (v ? ":on" : ":off")); });
        return added;
    };
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(GameObject::Create("Page" + std::to_string(i)));
    GameObject* tabs = GameObject::Create("Tabs");
    Toggle* t0 = makeToggle(tabs, "t0", 1, true, pages[0]);
    Toggle* t1 = makeToggle(tabs, "t1", 1, false, pages[1]);
    Toggle* t2 = makeToggle(tabs, "t2", 1, false, pages[2]);
    Toggle* other = makeToggle(tabs, "other", 2, true, nullptr);
    // Group 0 means no group: this toggle flips on each click and leaves the others alone.
    Toggle* solo = makeToggle(tabs, "solo", 0, false, nullptr);
    // Same group number in another scene: a different set.
    Scene* second = World().AddScene("Second");
    GameObject* far = World().Attach(World().CreateDetached("Far"), nullptr, second);
    // It shares group number 1 and is on, like t0, so a group search that crossed scenes would
    // turn it off and fail the check at the end.
    Toggle* farToggle = makeToggle(far, "far", 1, true, nullptr);

    auto shown = [&] {
        std::vector<bool> v;
        for (GameObject* p : pages) v.push_back(p->ActiveSelf());
        return v;
    };
    // Nothing in this test asks for a click area, so it must come from the toggle.
    EXPECT_TRUE(t0->GetComponent<Widget>()->HasClickArea());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));  // set when the toggles woke

    struct Action {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> changes;
        std::vector<bool> pages;
    };
    // The actions run in order on the same toggles, and each one starts from the state the last
    // one left. Moving or removing an entry changes what the later ones should expect. Within a
    // switch the old member reports off before the new one reports on.
    const std::vector<Action> actions = {
        {"click another member", [&] { t1->Click(); }, {"t0:off", "t1:on"}, {false, true, false}},
        {"click the member that is on", [&] { t1->Click(); }, {}, {false, true, false}},
        {"set from code", [&] { t2->Set(true); }, {"t1:off", "t2:on"}, {false, false, true}},
        {"set the same value", [&] { t2->Set(true); }, {}, {false, false, true}},
        {"inactive member is turned off",
         [&] {
             // t2 is on at this point. Deactivating it first shows that the group search must
             // include inactive members, or two toggles would be on.
             t2->GetGameObject()->SetActive(false);
             t0->Click();
         },
         {"t2:off", "t0:on"}, {true, false, false}},
        {"no group flips", [&] { solo->Click(); solo->Click(); }, {"solo:on", "solo:off"}, {true, false, false}},
        {"off from code may leave none on", [&] { t0->Set(false); }, {"t0:off"}, {false, false, false}},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        changes.clear();
        a.run();
        EXPECT_EQ(changes, a.changes);
        // Checked after each action, so linked pages must follow even when the change comes from
        // code and not from a click.
        EXPECT_EQ(shown(), a.pages);
    }
    EXPECT_TRUE(other->value);
    EXPECT_TRUE(farToggle->value);
    EXPECT_FALSE(t1->value);
    EXPECT_FALSE(t2->value);
}

TEST_F(Widgets, ToggleAppliesLinkedObjectsWhenItWakes) {
    GameObject* page = GameObject::Create("Page");
    auto tree = World().CreateDetached("Tab");
    // Added while the tree is detached, so linked can still be filled before the toggle wakes in
    // Attach. Its value stays at the default, and the check holds only if that is off, as the page
    // starts active.
    Toggle* t = tree->AddComponent<Toggle>();
    t->linked.push_back(page);
    World().Attach(std::move(tree), nullptr);
    EXPECT_FALSE(page->ActiveSelf());
}

// ---------------------------------------------------------------------------------------------
// Values

TEST_F(Widgets, SliderAndProgressBarClampValues) {
    GameObject* fill = GameObject::Create("Fill");
    Sprite* sprite = fill->AddComponent<Sprite>();
    sprite->type = Sprite::Type::Filled;

    auto tree = World().CreateDetached("Slider");
    Widget* track = tree->AddComponent<Widget>();
    track->width = 200;
    tree->GetTransform()->SetLocalPosition(Vec3(100, 0, 0));  // track spans x 0..200
    Slider* slider = tree->AddComponent<Slider>();
    slider->value = 7;  // as a template might hold it
    slider->foreground = sprite;
    // Attach takes over the tree and wakes it. The raw pointers taken above stay usable, and the
    // returned object is the sender expected from the click and drag events below.
    GameObject* obj = World().Attach(std::move(tree), nullptr);
    EXPECT_EQ(slider->value, 1);  // clamped when it woke
    EXPECT_TRUE(track->HasClickArea());

    // Listening starts after the clamp from 7 to 1, so that correction is not in the list.
    std::vector<float> changes;
    slider->onChange.Add([&](float v) { changes.push_back(v); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float input;
        float expected;
    };
    // The inputs are applied in order from a value of 1. 100 clamps to 1 and changes nothing; 0.25
    // is a change; -3 becomes 0, a change; 0 and NaN both leave 0; 0.5 is the last change. That
    // gives the three entries checked below.
    const std::vector<Case> cases = {{100, 1}, {0.25f, 0.25f}, {-3, 0}, {0, 0}, {nan, 0}, {0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        slider->SetValue(c.input);
        EXPECT_EQ(slider->Value(), c.expected);
    }
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0, 0.5f}));  // real changes only
    // The slider drives its foreground sprite, so the fill must match the last value.
    EXPECT_EQ(sprite->FillAmount(), 0.5f);

    // A point 50 units along the 200-unit track gives 50 / 200 = 0.25.
    slider->SetValueFromPoint(Vec2(50, 0));
    EXPECT_EQ(slider->Value(), 0.25f);
    // Beyond the track's end the raw ratio would be 2.5, which must be clamped to 1.
    slider->SetValueFromPoint(Vec2(500, 0));
    EXPECT_EQ(slider->Value(), 1);

    std::vector<GameObject*> clicks, dragEnds;
    slider->onClick.Add([&](GameObject* o) { clicks.push_back(o); });
    slider->onDragEnd.Add([&](GameObject* o) { dragEnds.push_back(o); });
    slider->Click();
    slider->DragEnd();
    EXPECT_EQ(clicks, std::vector<GameObject*>{obj});
    EXPECT_EQ(dragEnds, std::vector<GameObject*>{obj});

    // A direct write beyond the range still reads clamped.
    ProgressBar* bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    // The write bypasses any setter, so the clamp has to happen when the value is read.
    bar->value = 100;
    EXPECT_EQ(bar->Value(), 1);
    sprite->SetFillAmount(2);
    EXPECT_EQ(sprite->FillAmount(), 1);
    sprite->SetFillAmount(-1);
    EXPECT_EQ(sprite->FillAmount(), 0);
}

TEST_F(Widgets, InputFieldLimitCountsCodePoints) {
    GameObject* o = GameObject::Create("Name");
    InputField* field = o->AddComponent<InputField>();
    Label* label = GameObject::Create("Text", o)->AddComponent<Label>();
    field->label = label;
    // Counts code points, not bytes: the three kept characters "hél" take four bytes in UTF-8.
    field->charLimit = 3;
    std::vector<std::string> changes, submits;
    field->onChange.Add([&](const std::string& s) { changes.push_back(s); });
    field->onSubmit.Add([&](const std::string& s) { submits.push_back(s); });

    field->SetText("h\xC3\xA9llo");  // "héllo"
    EXPECT_EQ(field->text, "h\xC3\xA9l");
    // The missing entry in the changes list below is part of the check: an append that adds
    // nothing must not notify.
    field->Append("x");  // at the limit: nothing changes
    field->Backspace();
    EXPECT_EQ(field->text, "h\xC3\xA9");
    field->Backspace();  // removes both bytes of the é
    // The two ticks bring the text to three code points, so the letters after the newline no
    // longer fit. The newline submits and does not end up in the text.
    field->Append("\xE2\x9C\x93\xE2\x9C\x93\nzz");  // "✓✓", Enter
    EXPECT_EQ(field->text, "h\xE2\x9C\x93\xE2\x9C\x93");
    EXPECT_EQ(label->text, field->text);
    // One entry per call that changed the text, however many characters it added: both ticks
    // appear in a single entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9l", "h\xC3\xA9", "h", "h\xE2\x9C\x93\xE2\x9C\x93"}));
    EXPECT_EQ(submits, std::vector<std::string>{field->text});
}

// ---------------------------------------------------------------------------------------------
// Text

TEST_F(Widgets, LabelMarkupStripping) {
    struct Case {
        const char* raw;
        const char* plain;
    };
    // A tag is [-], or brackets around exactly six or eight hex digits in either case. Five, seven
    // or nine digits, a non-hex letter or a missing bracket leave the text as it is. A closing tag
    // is removed even with no colour open, and in "[[ff0000]]" the inner tag goes while the outer
    // brackets stay.
    const std::vector<Case> cases = {
        {"[ff0000]Red[-] text", "Red text"},
        {"[FF000080]half[-]", "half"},
        {"[00Ff00]Gr\xC3\xBCn \xE2\x9C\x93[-]", "Gr\xC3\xBCn \xE2\x9C\x93"},
        {"a[-][-]b", "ab"},
        {"[[ff0000]]", "[]"},
        {"[b]bold[/b]", "[b]bold[/b]"},
        {"[12345]", "[12345]"},
        {"[1234567]x", "[1234567]x"},
        {"[123456789]", "[123456789]"},
        {"[gg0000]x", "[gg0000]x"},
        {"[ff0000", "[ff0000"},
        {"tail[-", "tail[-"},
        {"", ""},
    };
    Label* label = GameObject::Create("Label")->AddComponent<Label>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        label->text = c.raw;
        EXPECT_EQ(label->PlainText(), c.plain);
        EXPECT_EQ(label->text, c.raw);  // the markup is kept
        // Without a filter the shown text is the raw text, markup included.
        EXPECT_EQ(label->ShownText(), c.raw);
    }

    label->text = "[ff0000]Lv 3[-] hero";
    // The filter gets the text with its markup still in it, so it has to leave the tags intact;
    // this one changes spaces alone.
    label->shownTextFilter = [](const std::string& s) {
        std::string out;
        // Both branches are std::string because the replacement, a non-breaking space, takes two
        // bytes in UTF-8.
        for (char ch : s) out += ch == ' ' ? std::string("\xC2\xA0") : std::string(1, ch);
        return out;
    };
    // The literal is split because a hex escape takes in every hex digit after it, so the 3 would
    // otherwise become part of \xA0.
    EXPECT_EQ(label->ShownText(), "[ff0000]Lv\xC2\xA0" "3[-]\xC2\xA0hero");
}

// ---------------------------------------------------------------------------------------------
// Scrolling

TEST_F(Widgets, ScrollViewDragResetAndUpdate) {
    using M = ScrollView::Movement;
    struct Case {
        const char* name;
        M movement;
        float scale;
        Vec2 drag;
        Vec3 position;
        Vec2 clipOffset;
    };
    // The drag is in parent units, while the clip offset is in the panel's own units and runs the
    // opposite way. At scale 2, a drag of (10, 30) moves the object by that much to (10, 80), but
    // the offset becomes (-10 / 2, -80 / 2) = (-5, -40).
    const std::vector<Case> cases = {
        {"vertical", M::Vertical, 1, Vec2(10, 30), Vec3(0, 80, 0), Vec2(0, -80)},
        {"horizontal", M::Horizontal, 1, Vec2(10, 30), Vec3(10, 50, 0), Vec2(-10, -50)},
        {"free and scaled", M::Unrestricted, 2, Vec2(10, 30), Vec3(10, 80, 0), Vec2(-5, -40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create("List");
        o->GetTransform()->SetLocalPosition(Vec3(0, 50, 0));
        o->GetTransform()->SetLocalScale(Vec3(c.scale, c.scale, 1));
        Panel* panel = o->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipSize = Vec2(300, 200);
        // Cancels the object's position: 50 + scale * (-50 / scale) = 0, so the window starts
        // centred on the origin at any scale.
        panel->clipOffset = Vec2(0, -50 / c.scale);
        ScrollView* view = o->AddComponent<ScrollView>();
        view->movement = c.movement;
        // Taken before any movement, as the reference that each later step must still match.
        const Rect window = panel->ClipRect();

        view->Drag(c.drag);
        ExpectVec3(o->GetTransform()->GetLocalPosition(), c.position);
        EXPECT_EQ(panel->clipOffset, c.clipOffset);
        EXPECT_EQ(panel->ClipRect().Center(), window.Center());  // the window stays, the content moves
        EXPECT_EQ(view->ViewSize(), Vec2(300, 200));

        // Returns to where the object stood before the drag, with the clip offset restored to
        // match.
        view->ResetPosition();
        ExpectVec3(o->GetTransform()->GetLocalPosition(), Vec3(0, 50, 0));
        EXPECT_EQ(panel->clipOffset, Vec2(0, -50 / c.scale));

        o->GetTransform()->SetLocalPosition(Vec3(-40, 170, 0));  // moved by code
        // Moving the transform directly leaves the clip offset behind, which would carry the
        // window along with the content. This call brings the offset back in line.
        view->UpdatePosition();
        // Measured from the start: 170 - 50 = 120. The x of -40 is expected for the vertical view
        // too, so the movement setting limits drags and not moves made by code.
        EXPECT_EQ(view->ScrollOffset(), Vec2(-40, 120));
        EXPECT_EQ(panel->ClipRect().Center(), window.Center());
        view->ResetPosition();
        EXPECT_EQ(panel->ClipRect().Center(), window.Center());
    }
}

// A list of rows 60 high from the top of a 200-high window: a drag or a wheel stops where the
// last row meets the window's bottom, and goes no higher than the start.
TEST_F(Widgets, ScrollViewKeepsItsContentInView) {
    struct Case {
        const char* name;
        int rows;
        bool kept;
        float drag;       // up, in parent units; 0 for the wheel
        float notches;    // wheel notches, positive up
        float expected;   // the content's offset from its start
    };
    // Five rows span 300 units: the window (200) may move down 100 at most.
    const std::vector<Case> cases = {
        {"within the content", 5, true, 50, 0, 50},
        {"past the last row", 5, true, 500, 0, 100},
        {"above the first row", 5, true, -80, 0, 0},
        {"content smaller than the view", 2, true, 100, 0, 0},
        {"not kept: free to leave", 5, false, 500, 0, 500},
        {"a notch down moves a fifth of the view", 5, true, 0, -1, 40},
        {"notches down stop at the end", 5, true, 0, -9, 100},
        {"a notch up at the start stays", 5, true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create("List");
        o->GetTransform()->SetLocalPosition(Vec3(0, 70, 0));
        Panel* panel = o->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipSize = Vec2(300, 200);
        // Offsets the object's y of 70, so the window spans -100 to 100.
        panel->clipCenter = Vec2(0, -70);
        for (int i = 0; i < c.rows; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i), o);
            // Row 0 is centred at y = 70 and 60 high, so its top meets the window's top at 100.
            // With five rows the last bottom is at 70 - 240 - 30 = -200, which is 100 below the
            // window: the most the content may move.
            row->GetTransform()->SetLocalPosition(Vec3(0, -60.0f * i, 0));
            Widget* w = row->AddComponent<Widget>();
            w->width = 280;
            w->height = 60;
        }
        ScrollView* view = o->AddComponent<ScrollView>();
        view->movement = ScrollView::Movement::Vertical;
        view->keepContentInView = c.kept;
        const Rect window = panel->ClipRect();

        // Zero notches marks a drag case, so a case drives the view by one route and not both.
        if (c.notches != 0) view->Wheel(c.notches);
        else view->Drag(Vec2(0, c.drag));
        EXPECT_NEAR(view->ScrollOffset().y, c.expected, 1e-3);
        // Clamping the content must also clamp the clip offset, or the window would drift.
        EXPECT_NEAR(panel->ClipRect().Center().y, window.Center().y, 1e-3);
    }
}

// ---------------------------------------------------------------------------------------------
// What picking reads

TEST_F(Widgets, RectAlphaPanelAndVisibility) {
    GameObject* outer = GameObject::Create("Outer");
    outer->GetTransform()->SetLocalPosition(Vec3(100, 0, 0));
    outer->GetTransform()->SetLocalScale(Vec3(2, 2, 1));
    Panel* outerPanel = outer->AddComponent<Panel>();
    outerPanel->alpha = 0.5f;
    GameObject* holder = GameObject::Create("Holder", outer);
    GameObject* item = GameObject::Create("Item", holder);
    // Scaled by the parent and added to its position: 100 + 2 * 10 = 120.
    item->GetTransform()->SetLocalPosition(Vec3(10, 0, 0));
    Widget* w = item->AddComponent<Widget>();
    w->width = 40;
    w->height = 20;
    w->pivot = Vec2(0, 0);
    w->SetAlpha(0.5f);

    // World position 120, lossy scale 2: 80 x 40 from the bottom-left pivot.
    ExpectRect(w->WorldRect(), 120, 0, 80, 40);
    // The plain holder in between has no panel, so the search must go on up to the outer object.
    EXPECT_EQ(w->GetPanel(), outerPanel);
    EXPECT_FLOAT_EQ(w->FinalAlpha(), 0.25f);
    EXPECT_FALSE(w->HasClickArea());
    EXPECT_FALSE(w->ClickAreaEnabled());

    // A sized click area, shifted from the rectangle's centre.
    w->clickArea = true;
    w->clickAreaSize = Vec2(10, 10);
    w->clickAreaCenter = Vec2(5, 0);
    // The offset counts from the rectangle's centre, not from the pivot: the centre is (160, 20),
    // the shift of 5 doubles to 10, and a 20-unit square around (170, 20) starts at (160, 10).
    ExpectRect(w->WorldRect(), 160, 10, 20, 20);
    // WorldBounds keeps giving the widget's full rectangle, whatever click area is set.
    ExpectRect(w->WorldBounds(), 120, 0, 80, 40);
    EXPECT_TRUE(w->ClickAreaEnabled());
    // Disabling is separate from having an area, so the area is still there to be enabled again.
    w->SetClickAreaEnabled(false);
    EXPECT_TRUE(w->HasClickArea());
    EXPECT_FALSE(w->ClickAreaEnabled());

    // The nearest panel wins; alphas multiply up the chain.
    Panel* inner = holder->AddComponent<Panel>();
    inner->alpha = 0.5f;
    inner->clipping = true;
    inner->clipSize = Vec2(10, 10);  // in holder units: 20 x 20 world, centred on x 100
    EXPECT_EQ(w->GetPanel(), inner);
    EXPECT_EQ(inner->ParentPanel(), outerPanel);
    // The widget's alpha times both panels: 0.5 * 0.5 * 0.5.
    EXPECT_FLOAT_EQ(w->FinalAlpha(), 0.125f);
    ExpectRect(inner->ClipRect(), 90, -10, 20, 20);
    EXPECT_TRUE(inner->IsPointVisible(Vec2(105, 5)));
    EXPECT_FALSE(inner->IsPointVisible(Vec2(125, 5)));
    outerPanel->clipping = true;
    // Narrows the outer window to x 96 to 104, so the point at 105 is cut off although the inner
    // window still covers it.
    outerPanel->clipSize = Vec2(4, 4);  // 8 x 8 world around x 100
    EXPECT_FALSE(inner->IsPointVisible(Vec2(105, 5)));  // an enclosing clip applies too

    EXPECT_TRUE(w->IsVisible());
    // Deactivates an ancestor, not the widget's own object, so visibility has to take the whole
    // chain into account.
    holder->SetActive(false);
    EXPECT_FALSE(w->IsVisible());
}

TEST_F(Widgets, ButtonDisableTintsAndBlocksClicks) {
    const Color red{1, 0, 0, 1};
    GameObject* o = GameObject::Create("Play");
    Sprite* bg = o->AddComponent<Sprite>();
    bg->color = red;
    // Added after the sprite has its colour, since enabling the button again must bring back that
    // red.
    Button* b = o->AddComponent<Button>();
    int clicks = 0;
    b->onClick.Add([&](GameObject* sender) {
        EXPECT_EQ(sender, o);
        ++clicks;
    });
    EXPECT_TRUE(bg->HasClickArea());
    EXPECT_TRUE(b->IsEnabled());

    b->SetIsEnabled(false);
    EXPECT_FALSE(bg->ClickAreaEnabled());
    EXPECT_EQ(bg->color, b->disabledColor);
    b->Click();
    EXPECT_EQ(SendMessage(o, "OnClick"), 1);  // the operation is registered, the button ignores it
    // Neither route, the direct call nor the message, may raise onClick while the button is
    // disabled.
    EXPECT_EQ(clicks, 0);

    b->SetIsEnabled(true);
    EXPECT_EQ(bg->color, red);
    b->Click();
    SendMessage(o, "OnClick");
    // One click from the direct call and one from the message.
    EXPECT_EQ(clicks, 2);

    // Locked in data: grey from the start, back to its authored colour when unlocked.
    auto tree = World().CreateDetached("Locked");
    Sprite* lockedBg = tree->AddComponent<Sprite>();
    lockedBg->color = red;
    // This flag on the widget is what locks the button: the button itself is given no disabled
    // state and must take it from here when it wakes.
    lockedBg->clickAreaEnabled = false;
    Button* locked = tree->AddComponent<Button>();
    World().Attach(std::move(tree), nullptr);
    EXPECT_FALSE(locked->IsEnabled());
    EXPECT_EQ(lockedBg->color, locked->disabledColor);
    locked->SetIsEnabled(true);
    EXPECT_EQ(lockedBg->color, red);
}

// ---------------------------------------------------------------------------------------------
// Sprites and construction

TEST_F(Widgets, SpriteUnknownNamesWarnOncePerName) {
    WriteResource("UI/Main.atlas.json",
                  R"({"texture": "main", "sprites": [{"name": "ok", "x": 0, "y": 0, "width": 32, "height": 16}]})");
    // Run after the file is written, so that the new atlas can be found by its name.
    Eng().GetResources().Scan();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        Sprite* s = GameObject::Create("S" + std::to_string(i))->AddComponent<Sprite>();
        s->SetAtlas("UI/Main");
        s->SetSpriteName("nope");
        sprites.push_back(s);
    }
    // Three sprites ask for the same unknown name, yet one warning is logged, so the record of
    // reported names must be shared between sprites and not kept in each.
    EXPECT_EQ(WarningsContaining("'nope'"), 1);
    sprites[0]->SetSpriteName("ok");
    EXPECT_TRUE(sprites[0]->MakePixelPerfect());
    // The size comes from the atlas entry, 32 by 16.
    EXPECT_EQ(sprites[0]->width, 32);
    EXPECT_EQ(sprites[0]->height, 16);
    sprites[1]->SetSpriteName("nope2");
    // A different unknown name gets its own warning, even from a sprite that has already caused
    // one.
    EXPECT_EQ(WarningsContaining("'nope2'"), 1);

    // A direct write is checked in the late update.
    sprites[2]->spriteName = "late";
    // Two steps, so that a check repeated on each frame would show up as a second warning.
    Step();
    Step();
    EXPECT_EQ(WarningsContaining("'late'"), 1);

    for (int i = 0; i < 2; ++i) {
        Sprite* s = GameObject::Create("M")->AddComponent<Sprite>();
        s->SetAtlas("UI/Missing");
        s->SetSpriteName("ok");
    }
    // A missing atlas is also reported once, although two sprites use it.
    EXPECT_EQ(WarningsContaining("'UI/Missing'"), 1);
}

TEST_F(Widgets, AddChildPlacesTemplateBeforeItWakes) {
    // Position, rotation, scale and the child's layer all differ from the values expected below,
    // so none of those checks can pass unless AddChild resets them.
    WriteResource("UI/Item.prefab.json", R"({
        "name": "Item", "position": [5, 5, 5], "rotation": [0, 90, 0], "scale": [3, 3, 3],
        "components": [{"type": "tests.ui.PlacementProbe"},
                       {"type": "engine.ui.Label", "fields": {"text": "[ffffff]Hi[-]"}}],
        "children": [{"name": "Icon", "layer": 1}]
    })");
    Eng().GetResources().Scan();
    const Template* t = Eng().GetResources().Load<Template>("UI/Item");
    // Fatal, because the pointer is dereferenced below.
    ASSERT_NE(t, nullptr);
    GameObject* parent = GameObject::Create("Window");
    // The item is expected to keep a local scale of 1, so it takes on the parent's scale and does
    // not cancel it out.
    parent->GetTransform()->SetLocalScale(Vec3(2, 2, 2));
    parent->SetLayer(5);

    GameObject* item = UITools::AddChild(parent, *t);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetParent(), parent);
    ExpectVec3(item->GetTransform()->GetLocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(item->GetTransform()->GetLocalRotation(), Quat::Identity());
    ExpectVec3(item->GetTransform()->GetLocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(item->GetLayer(), 5);
    // The layer must reach the whole subtree: this child was authored on layer 1.
    EXPECT_EQ(item->FindChild("Icon")->GetLayer(), 5);
    EXPECT_EQ(item->GetComponent<Label>()->PlainText(), "Hi");
    const PlacementProbe* probe = item->GetComponent<PlacementProbe>();
    // These checks use the values copied in Awake, so they fail if AddChild places the item after
    // waking it, even though the checks above would still pass.
    ExpectVec3(probe->awakePosition, Vec3(0, 0, 0));
    ExpectVec3(probe->awakeScale, Vec3(1, 1, 1));
    EXPECT_EQ(probe->awakeLayer, 5);
    EXPECT_TRUE(probe->awakeUnderParent);

    // The overload that takes a name builds an empty child, which must get the parent's layer too.
    GameObject* empty = UITools::AddChild(parent, "Row");
    EXPECT_EQ(empty->GetParent(), parent);
    EXPECT_EQ(empty->GetLayer(), 5);
    // Covers the whole test: a warning or worse from loading or building the template fails it,
    // and the log is printed to show the cause.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
}  // namespace engine::ui
