// Buttons show their normal, pressed and disabled states through their tint target's colour and
// sprite, as the pointer presses and releases them and code disables them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {

namespace {

// The camera's mask and the buttons' objects share this number, because a button on a layer the
// camera does not see would not get the pointer.
constexpr int kUiLayer = 5;

class ButtonStates : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        // 1920 × 1080 under an orthographic camera of size 540: one unit per pixel, (0, 0) in the middle.
        GameObject* o = GameObject::Create("UI Camera");
        // The buttons stay at the origin, so the camera stands back at z = -100 to have them in
        // front of it.
        o->GetTransform()->SetPosition({0, 0, -100});
        auto* c = o->AddComponent<Camera>();
        c->orthographic = true;
        // Half the view's height: 1080 / 2 = 540. A face of 200 by 80 at the origin then covers
        // pixels 860 to 1060 across and 500 to 580 up.
        c->orthographicSize = 540;
        c->cullingMask = LayerMask::Of(kUiLayer);
    }
};

}  // namespace

// Each case runs its beats on a button of its own, and state, colour and sprite name are compared
// after every beat.
TEST_F(ButtonStates, PressReleaseAndDisableShowTheirState) {
    enum class Act { Down, Up, UpElsewhere, Disable, Enable, Deactivate, Activate };
    struct Beat {
        Act act;
        Button::State state;
        Color color;
        std::string sprite;
    };
    const Color red(1, 0, 0, 1);
    // The pressed tint scales the face's own colour by 0.8 and leaves alpha at 1, so red (1, 0, 0,
    // 1) becomes (0.8, 0, 0, 1).
    const Color pressedRed(0.8f, 0, 0, 1);
    const Color grey = Color::Gray();
    struct Case {
        const char* what;
        std::vector<Beat> steps;
    };
    using S = Button::State;
    // Two rules are easy to miss here. Disabling or hiding a pressed button ends the press at
    // once, and the late release changes nothing. A press made while disabled is not remembered,
    // so enabling gives Normal even with the pointer still down.
    const std::vector<Case> cases = {
        {"press and release",
         {{Act::Down, S::Pressed, pressedRed, "BtnDown"}, {Act::Up, S::Normal, red, "BtnUp"}}},
        {"released away from the button",
         {{Act::Down, S::Pressed, pressedRed, "BtnDown"}, {Act::UpElsewhere, S::Normal, red, "BtnUp"}}},
        {"disabled while pressed, then enabled again",
         {{Act::Down, S::Pressed, pressedRed, "BtnDown"},
          {Act::Disable, S::Disabled, grey, "BtnOff"},
          {Act::Up, S::Disabled, grey, "BtnOff"},
          {Act::Enable, S::Normal, red, "BtnUp"}}},
        {"a disabled button is not pressed",
         {{Act::Disable, S::Disabled, grey, "BtnOff"},
          {Act::Down, S::Disabled, grey, "BtnOff"},
          {Act::Enable, S::Normal, red, "BtnUp"},
          {Act::Up, S::Normal, red, "BtnUp"}}},
        {"hidden while pressed comes back normal",
         {{Act::Down, S::Pressed, pressedRed, "BtnDown"},
          {Act::Deactivate, S::Normal, red, "BtnUp"},
          {Act::Activate, S::Normal, red, "BtnUp"},
          {Act::Up, S::Normal, red, "BtnUp"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = GameObject::Create("Play");
        o->SetLayer(kUiLayer);
        // No tint target is set on the button; the sprite on the same object is the one that
        // changes.
        auto* face = o->AddComponent<Sprite>();
        face->width = 200;
        face->height = 80;
        face->color = red;
        face->spriteName = "BtnUp";
        auto* button = o->AddComponent<Button>();
        // Only the pressed and disabled names are given. The normal one is the name the face
        // already has, "BtnUp".
        button->pressedSprite = "BtnDown";
        button->disabledSprite = "BtnOff";
        Step();
        EXPECT_EQ(button->CurrentState(), S::Normal);
        for (const auto& step : c.steps) {
            SCOPED_TRACE(static_cast<int>(step.act));
            switch (step.act) {
                case Act::Down: Input::FeedPointerDown(960, 540); break;
                case Act::Up: Input::FeedPointerUp(960, 540); break;
                // Pixel (1500, 900) is 540 right of and 360 above the middle, far outside the
                // face's half size of 100 by 40.
                case Act::UpElsewhere: Input::FeedPointerUp(1500, 900); break;
                case Act::Disable: button->SetIsEnabled(false); break;
                case Act::Enable: button->SetIsEnabled(true); break;
                case Act::Deactivate: o->SetActive(false); break;
                case Act::Activate: o->SetActive(true); break;
            }
            // Fed pointer events are read by the frame, so the step has to come before the checks.
            Step();
            EXPECT_EQ(button->CurrentState(), step.state);
            EXPECT_EQ(face->color, step.color);
            EXPECT_EQ(face->spriteName, step.sprite);
        }
        // Input outlives the button, so a case ending on a press must let go, or the next case
        // would start with the pointer held.
        if (button->CurrentState() == S::Pressed) Input::FeedPointerUp(960, 540);
        Step();
        // The next button takes the same spot, so this one must be gone before it appears.
        World().Destroy(o);
        Step();
    }
}

TEST_F(ButtonStates, WithoutStateSpritesTheSpriteIsLeftAlone) {
    GameObject* o = GameObject::Create("Play");
    o->SetLayer(kUiLayer);
    auto* face = o->AddComponent<Sprite>();
    face->spriteName = "BtnUp";
    auto* button = o->AddComponent<Button>();
    Step();
    // The name changes after the button's first frame, so a button that wrote back a remembered
    // "BtnUp" on release would fail the last name check.
    face->spriteName = "SetByCode";
    Input::FeedPointerDown(960, 540);
    Step();
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    // White scaled by 0.8: the tint still works when no state sprites are set.
    EXPECT_EQ(face->color, Color(0.8f, 0.8f, 0.8f, 1));
    Input::FeedPointerUp(960, 540);
    Step();
    EXPECT_EQ(face->spriteName, "SetByCode");
    EXPECT_EQ(face->color, Color::White());
}

}  // namespace engine::ui
