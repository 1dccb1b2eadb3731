// The text, slice and state fields of labels, sprites and buttons are read from templates, and
// a label that sets none keeps the old look.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {

// Adds no SetUp, so each test has to call MakeEngine itself; the first one writes its template
// before that.
class InterfaceFields : public testsupport::EngineFixture {};

TEST_F(InterfaceFields, AreReadFromTemplates) {
    // "Plain" sets nothing but its text and so pins the defaults, while "Title" gives each field a
    // value that differs from its default. "Frame" carries a sprite and a button on one object.
    WriteResource("UI/Fields.prefab.json", R"({
      "name": "Fields",
      "children": [
        { "name": "Title", "components": [ { "type": "engine.ui.Label", "fields": {
            "text": "Hello", "fontSize": 36, "minFontSize": 20, "alignment": "Left", "wrap": true,
            "overflow": "Ellipsis" } } ] },
        { "name": "Plain", "components": [ { "type": "engine.ui.Label", "fields": { "text": "Hi" } } ] },
        { "name": "Frame", "components": [ { "type": "engine.ui.Sprite", "fields": {
            "spriteName": "Frame", "type": "Sliced", "borderLeft": 8, "borderRight": 9, "borderTop": 10,
            "borderBottom": 11 } },
          { "type": "engine.ui.Button", "fields": {
            "pressedColor": "#808080FF", "pressedSprite": "FrameDown", "disabledSprite": "FrameOff" } } ] }
      ]
    })");
    MakeEngine();
    const Template* t = Eng().GetResources().Load<Template>("UI/Fields");
    ASSERT_NE(t, nullptr);
    GameObject* root = Instantiate(*t);
    ASSERT_NE(root, nullptr);

    const auto* title = root->FindChild("Title")->GetComponent<Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 36);
    EXPECT_EQ(title->minFontSize, 20);
    EXPECT_EQ(title->alignment, TextAlignment::Left);
    EXPECT_TRUE(title->wrap);
    EXPECT_EQ(title->overflow, TextOverflow::Ellipsis);

    const auto* plain = root->FindChild("Plain")->GetComponent<Label>();
    ASSERT_NE(plain, nullptr);
    // A size of 0 is what a label has when its template names none. Templates without these fields
    // depend on this and the next four values, so changing a default changes how they look.
    EXPECT_EQ(plain->fontSize, 0);
    EXPECT_EQ(plain->minFontSize, 0);
    EXPECT_EQ(plain->alignment, TextAlignment::Center);
    EXPECT_FALSE(plain->wrap);
    EXPECT_EQ(plain->overflow, TextOverflow::Shrink);

    const auto* frame = root->FindChild("Frame")->GetComponent<Sprite>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->type, Sprite::Type::Sliced);
    // Border gathers the four separate fields into one value. They are 8, 9, 10 and 11 so that two
    // swapped sides would show.
    const SliceBorder b = frame->Border();
    EXPECT_EQ(b.left, 8);
    EXPECT_EQ(b.right, 9);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 11);

    const auto* button = root->FindChild("Frame")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // Hex 80 is 128, and a channel is its byte divided by 255, so each is about 0.502.
    EXPECT_EQ(button->pressedColor, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    EXPECT_EQ(button->pressedSprite, "FrameDown");
    EXPECT_EQ(button->disabledSprite, "FrameOff");
    // Looks at the whole log, so a field name the reader does not know fails the test even if no
    // value above depends on it.
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "Unknown key"));
}

// Font sizes and slice borders are in the widget's own units: its scale makes them larger.
TEST_F(InterfaceFields, PixelsPerUnitFollowTheScreenAndTheScale) {
    struct Case {
        float scale;
        float screenHeight;  // pixels the widget's rectangle is drawn high
        float expected;
    };
    // Scale 2: the rectangle is 200 world units high, so 400 pixels are 2 per world unit, 4 per unit.
    const Case cases[] = {{1, 100, 1}, {1, 200.0f / 3, 2.0f / 3}, {2, 400, 4}, {2, 200, 2}, {0.5f, 50, 0.5f}};
    MakeEngine();
    GameObject* o = GameObject::Create("Caption");
    auto* label = o->AddComponent<Label>();
    // The height is in the label's own units and stays 100 in each case; only the scale and the
    // pixels change.
    label->height = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        o->GetTransform()->SetLocalScale({c.scale, c.scale, 1});
        // The scale cancels out, leaving pixels divided by the label's own height: 400 / 100 is 4
        // at scale 2, and 50 / 100 is 0.5 at scale 0.5.
        EXPECT_FLOAT_EQ(PixelsPerUnit(*label, c.screenHeight), c.expected);
    }
}

}  // namespace engine::ui
