// Tweens and MoveTo on the frame loop. Frames are 0.25 s and durations 1 s, so factors are
// binary-exact quarters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/AlphaTween.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/MoveTo.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/RotationTween.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

// SetUp makes the engine that GameObject::Create and Step work on, AddSlide builds the standard
// tween and X reads its effect. As a frame is a quarter of that tween's duration, one Step moves x
// by 1, so many expected values below are simply frame counts.
class Tweens : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    /// A linear 1 s tween of local x from 0 to 4, so x reads 4 × factor.
    static PositionTween* AddSlide(GameObject* o, TweenStyle style = TweenStyle::Once) {
        // A newly added tween is already playing: tests step right after this call without a Play.
        // The fields must be set before the first Step, as that frame already moves the object by
        // them.
        auto* t = o->AddComponent<PositionTween>();
        t->from = Vec3(0, 0, 0);
        t->to = Vec3(4, 0, 0);
        t->duration = 1.0f;
        t->style = style;
        return t;
    }
    // Reads the local x. For an object without a parent this is also its world x, so the MoveTo
    // tests can use it too.
    float X(const GameObject* o) const { return o->GetTransform()->GetLocalPosition().x; }
};

TEST_F(Tweens, StylesGiveValuesAtGivenTimes) {
    struct Case {
        const char* name;
        TweenStyle style;
        bool reverse;
        // Entry f is the x expected after frame f + 1; the start value before the first frame is
        // not in the list.
        std::vector<float> xPerFrame;
    };
    // The styles differ in what happens at an end. Once holds it. Loop forwards wraps on reaching
    // it: frame 4 has factor 1.0, which becomes 0, so x = 4 is not seen. Loop reversed does show 0
    // in frame 4, and the next step, from 0 to -0.25, wraps to 0.75, giving 3. Ping-pong shows the
    // end once and turns: 3, 4, 3.
    const std::vector<Case> cases = {
        {"once", TweenStyle::Once, false, {1, 2, 3, 4, 4, 4}},
        {"loop", TweenStyle::Loop, false, {1, 2, 3, 0, 1, 2, 3, 0, 1}},
        {"ping-pong", TweenStyle::PingPong, false, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2}},
        {"once reversed", TweenStyle::Once, true, {3, 2, 1, 0, 0}},
        {"loop reversed", TweenStyle::Loop, true, {3, 2, 1, 0, 3, 2}},
        {"ping-pong reversed", TweenStyle::PingPong, true, {3, 2, 1, 0, 1, 2, 3, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create(c.name);
        PositionTween* t = AddSlide(o, c.style);
        if (c.reverse) {
            // The direction has to be set before the reset, because ResetToBeginning picks the end
            // to start from by the current direction. In the other order x would be put at 0
            // instead of 4.
            t->PlayReverse();
            t->ResetToBeginning();
            EXPECT_FLOAT_EQ(X(o), 4.0f);
        }
        for (std::size_t f = 0; f < c.xPerFrame.size(); ++f) {
            Step();
            EXPECT_FLOAT_EQ(X(o), c.xPerFrame[f]) << "frame " << f + 1;
        }
        // A Once tween disables itself on arrival, in either direction. The repeating styles have
        // no last frame and stay enabled.
        EXPECT_EQ(t->IsEnabled(), c.style != TweenStyle::Once);
    }
}

TEST_F(Tweens, EasesKeepTheirEndsAndShapeTheMiddle) {
    struct Case {
        // The expected values follow from the formulas. EaseIn is t², so 0.25 gives 0.0625.
        // EaseOut is 1 − (1 − t)², so 0.25 gives 1 − 0.5625 = 0.4375. EaseInOut is 2t² in its
        // first half, giving 0.125. BounceIn(t) is 1 − BounceOut(1 − t), so at 0.5 it is 1 −
        // 0.765625 = 0.234375.
        TweenEase ease;
        float atQuarter;
        float atHalf;
    };
    // InBack: t²(2.70158 t − 1.70158); BounceOut(0.5) = 7.5625 (0.5 − 1.5/2.75)² + 0.75.
    const std::vector<Case> cases = {
        {TweenEase::Linear, 0.25f, 0.5f},          {TweenEase::EaseIn, 0.0625f, 0.25f},
        {TweenEase::EaseOut, 0.4375f, 0.75f},      {TweenEase::EaseInOut, 0.125f, 0.5f},
        {TweenEase::BounceOut, 0.47265625f, 0.765625f}, {TweenEase::BounceIn, 0.02734375f, 0.234375f},
        {TweenEase::InBack, -0.0641365625f, -0.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        // The end gets a wider tolerance than the start, since curves such as InBack reach 1 as a
        // difference of rounded constants, 2.70158 − 1.70158.
        EXPECT_NEAR(Tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
    // The second half mirrors the first: 1 − 2(1 − 0.75)² = 0.875, that is 1 minus the 0.125 found
    // at a quarter.
    EXPECT_NEAR(Tween::Evaluate(TweenEase::EaseInOut, 0.75f), 0.875f, 1e-6f);

    // Factor() is the linear progress; only the applied value is eased.
    GameObject* o = GameObject::Create("Eased");
    PositionTween* t = AddSlide(o);
    t->ease = TweenEase::EaseIn;
    // Two frames bring the progress to 0.5. EaseIn turns that into 0.25, and 0.25 of the way from
    // 0 to 4 is x = 1.
    Step(2);
    EXPECT_FLOAT_EQ(t->Factor(), 0.5f);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
}

TEST_F(Tweens, CurveReplacesEaseAndHoldsBeyondItsKeys) {
    GameObject* o = GameObject::Create("Curved");
    PositionTween* t = AddSlide(o);
    t->ease = TweenEase::EaseIn;
    // A key is (factor, value) and the keys go up in factor. The ease stays set on purpose, to
    // show that it is ignored: at 0.375 EaseIn alone would give x = 0.5625, while the curve gives
    // 3.
    t->curve = {Vec2(0.25f, 0.5f), Vec2(0.5f, 1.0f), Vec2(0.75f, 0.0f)};
    struct Case {
        float factor;
        float x;
    };
    // Between keys the value is linear: 0.375 lies halfway from 0.5 to 1.0, so 0.75 and x = 3.
    // Before the first key its value 0.5 holds, giving x = 2, and after the last one its value 0
    // holds. A curve may therefore finish away from `to`, as factor 1 does here with x = 0.
    const std::vector<Case> cases = {{0.0f, 2.0f}, {0.25f, 2.0f}, {0.375f, 3.0f}, {0.5f, 4.0f},
                                     {0.625f, 2.0f}, {0.75f, 0.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // Sample writes the position at once, so the loop needs no frames and can visit factors in
        // whatever order it likes.
        t->Sample(c.factor, false);
        EXPECT_FLOAT_EQ(X(o), c.x);
        EXPECT_FLOAT_EQ(t->Factor(), c.factor);
    }
    // A curve without keys evaluates to 0 whatever the factor; it does not fall back to the factor
    // itself.
    EXPECT_FLOAT_EQ(Tween::EvaluateCurve({}, 0.5f), 0.0f);
}

TEST_F(Tweens, OnFinishedIsRaisedOnceAtTheEndThenTheTweenStops) {
    GameObject* o = GameObject::Create("Fader");
    PositionTween* t = AddSlide(o);
    // Half the usual duration, so a frame is worth 0.5 of progress and the end comes in the second
    // frame.
    t->duration = 0.5f;
    int raised = 0;
    // Starts outside the tween's range of 0 to 4, so a handler that did not run cannot be mistaken
    // for one that read a position. The 4 expected later shows that the final value is applied
    // before the handlers are called.
    float xAtRaise = -1;
    t->onFinished.Add([&] {
        ++raised;
        xAtRaise = X(o);
    });
    Step();
    EXPECT_EQ(raised, 0);
    Step();
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(xAtRaise, 4.0f);
    EXPECT_FALSE(t->IsEnabled());
    Step(4);
    EXPECT_EQ(raised, 1);

    // One long frame lands on the end exactly, not beyond it.
    GameObject* far = GameObject::Create("Far");
    PositionTween* jump = AddSlide(far);
    // The clamp has to come before the ease. Three seconds would be factor 3, and InBack(3) is 9 ×
    // (8.10474 − 1.70158), about 57.6, which would throw x to about 230.
    jump->ease = TweenEase::InBack;
    Step(1, 3.0f);
    EXPECT_FLOAT_EQ(X(far), 4.0f);
    EXPECT_FALSE(jump->IsEnabled());
}

TEST_F(Tweens, AHandlerThatPlaysAgainKeepsTheTweenRunning) {
    GameObject* o = GameObject::Create("Bounce");
    PositionTween* t = AddSlide(o);
    int raised = 0;
    // The handler restarts the tween from inside its own notification. The stop on arrival must
    // not undo that, or the tween would be left disabled at x = 4. The count limits the replay to
    // the first arrival; otherwise the tween would swing back and forth without end.
    t->onFinished.Add([&] {
        if (++raised == 1) t->PlayReverse();
    });
    Step(4);
    ASSERT_EQ(raised, 1);
    EXPECT_TRUE(t->IsEnabled());
    // The way back starts from the end just reached, so two frames lead from 4 to 2. After two
    // more the tween arrives at `from`, which raises onFinished again and this time stops it.
    Step(2);
    EXPECT_FLOAT_EQ(X(o), 2.0f);
    Step(2);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(X(o), 0.0f);
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(Tweens, ResetThenForwardStartsOver) {
    GameObject* o = GameObject::Create("Again");
    PositionTween* t = AddSlide(o);
    Step(4);
    ASSERT_FALSE(t->IsEnabled());

    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(o), 0.0f);  // sampled at once, before any frame
    EXPECT_FLOAT_EQ(t->Factor(), 0.0f);
    EXPECT_EQ(t->From(), Vec3(0, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(X(o), 0.0f);  // a reset alone does not play

    // Playing is what enables the finished tween again. As the reset has put the factor back to 0,
    // two frames give 0.5 and x = 2.
    t->PlayForward();
    Step(2);
    EXPECT_FLOAT_EQ(X(o), 2.0f);
    EXPECT_EQ(t->Value(), Vec3(2, 0, 0));

    // The beginning of the reverse direction is the `to` end.
    t->PlayReverse();
    // With the direction already reversed, the reset samples factor 1 at once. The tween is
    // enabled by PlayReverse, so the next frame moves on to 3.
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(o), 4.0f);
    Step();
    EXPECT_FLOAT_EQ(X(o), 3.0f);
}

TEST_F(Tweens, DelayCountsFromEachPlay) {
    struct Case {
        float delay;
        std::vector<float> xPerFrame;  // the object starts at x = 9
    };
    // With a delay of 0.5 the first frame leaves the object alone at 9. The second uses up the
    // delay exactly, with nothing left over, and writes the start value 0. With 0.375 the second
    // frame has 0.125 s left over, so the factor is 0.125 and x = 0.5.
    const std::vector<Case> cases = {
        {0.5f, {9, 0, 1, 2, 3, 4}},
        {0.375f, {9, 0.5f, 1.5f}},  // the rest of the frame after the delay already moves
        {0.0f, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        GameObject* o = GameObject::Create("Late");
        // 9 lies outside the tween's range, so a write during the delay would show.
        o->GetTransform()->SetLocalPosition(Vec3(9, 0, 0));
        PositionTween* t = AddSlide(o);
        t->delay = c.delay;
        for (std::size_t f = 0; f < c.xPerFrame.size(); ++f) {
            Step();
            EXPECT_FLOAT_EQ(X(o), c.xPerFrame[f]) << "frame " << f + 1;
        }
    }

    GameObject* o = GameObject::Create("Replayed");
    PositionTween* t = AddSlide(o);
    t->delay = 0.5f;
    // Two frames of delay and four of movement: the tween ends in exactly the sixth.
    Step(6);
    ASSERT_FALSE(t->IsEnabled());
    t->ResetToBeginning();
    // Playing again also starts the delay again. Of the next three frames two go to the delay and
    // one moves, so x = 1; without a fresh delay it would be 3.
    t->PlayForward();
    Step();
    EXPECT_FLOAT_EQ(X(o), 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(X(o), 1.0f);
}

TEST_F(Tweens, UnscaledTimeRunsAtScaleZero) {
    GameObject* a = GameObject::Create("Unscaled");
    PositionTween* unscaled = AddSlide(a);
    GameObject* b = GameObject::Create("Scaled");
    PositionTween* scaled = AddSlide(b);
    // Tweens use unscaled time unless told otherwise, which is why only this one needs setting.
    // MoveTo is the other way round: it follows scaled time unless its last argument is true.
    scaled->unscaledTime = false;
    GameObject* c = GameObject::Create("Moved");
    const MoveHandle move = MoveTo(c, Vec3(4, 0, 0), 1.0f, 0.0f, TweenEase::Linear);
    GameObject* d = GameObject::Create("MovedUnscaled");
    const MoveHandle unscaledMove = MoveTo(d, Vec3(4, 0, 0), 1.0f, 0.0f, TweenEase::Linear, true);

    // At scale 0 a frame still carries 0.25 s of unscaled time. After two frames the unscaled pair
    // is halfway, and the scaled pair has not moved at all.
    Time::SetTimeScale(0);
    Step(2);
    EXPECT_FLOAT_EQ(X(a), 2.0f);
    EXPECT_FLOAT_EQ(scaled->Factor(), 0.0f);
    EXPECT_FLOAT_EQ(X(b), 0.0f);
    EXPECT_FLOAT_EQ(X(c), 0.0f);
    EXPECT_FALSE(move.Done());
    EXPECT_FLOAT_EQ(X(d), 2.0f);

    // Two frames at half scale are worth 0.25 s of scaled time, so the scaled pair reaches x = 1
    // while the unscaled pair covers its second half and finishes.
    Time::SetTimeScale(0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(X(a), 4.0f);
    EXPECT_FALSE(unscaled->IsEnabled());
    EXPECT_FLOAT_EQ(X(b), 1.0f);
    EXPECT_FLOAT_EQ(X(c), 1.0f);
    EXPECT_FLOAT_EQ(X(d), 4.0f);
    EXPECT_TRUE(unscaledMove.Done());
    Time::SetTimeScale(1);
}

TEST_F(Tweens, EachKindDrivesItsOwnValue) {
    GameObject* parent = GameObject::Create("Parent");
    // Together the offset and the scale make world x = 10 + 2 × local x. That tells the two spaces
    // apart: world 12 must come out as local 1.
    parent->GetTransform()->SetLocalPosition(Vec3(10, 0, 0));
    parent->GetTransform()->SetLocalScale(Vec3(2, 2, 2));
    GameObject* o = GameObject::Create("Child", parent);

    auto* pos = o->AddComponent<PositionTween>();
    pos->worldSpace = true;
    pos->from = Vec3(10, 0, 0);
    pos->to = Vec3(14, 0, 0);
    // Only `to` is set here and for the rotation, so this leans on the defaults: scale from 1,
    // angles from 0 and a duration of 1 s. Halfway that gives a scale of 2 and 90 degrees.
    auto* scale = o->AddComponent<ScaleTween>();
    scale->to = Vec3(3, 3, 3);
    auto* rot = o->AddComponent<RotationTween>();
    rot->to = Vec3(0, 180, 0);
    auto* alpha = o->AddComponent<AlphaTween>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    auto* color = o->AddComponent<ColorTween>();
    color->from = Color(1, 0, 0, 1);
    color->to = Color(0, 0, 1, 0);
    EXPECT_FLOAT_EQ(alpha->Value(), 1.0f);  // the start value before any frame
    EXPECT_EQ(rot->Value(), Vec3(0, 0, 0));

    Step(2);
    EXPECT_EQ(o->GetTransform()->GetPosition(), Vec3(12, 0, 0));
    EXPECT_EQ(o->GetTransform()->GetLocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(pos->Value(), Vec3(12, 0, 0));
    EXPECT_EQ(scale->Value(), Vec3(2, 2, 2));
    EXPECT_EQ(rot->Value(), Vec3(0, 90, 0));
    EXPECT_EQ(o->GetTransform()->GetLocalRotation(), Quat::Euler(0, 90, 0));
    EXPECT_FLOAT_EQ(alpha->Value(), 0.5f);
    EXPECT_EQ(color->Value(), Color(0.5f, 0, 0.5f, 0.5f));

    // Overshooting eases move and scale beyond the range but never push alpha or colour out.
    for (Tween* t : o->GetComponents<Tween>()) t->ease = TweenEase::InBack;
    // The tweens are still playing, so after the reset they simply go on from factor 0. One frame
    // of InBack gives about -0.064: world x is near 9.74 and scale near 0.87, while alpha would be
    // 1.064 if it were not clamped to 1.
    Tween::ResetAll(o);
    Step();
    EXPECT_LT(o->GetTransform()->GetPosition().x, 10.0f);
    EXPECT_LT(scale->Value().x, 1.0f);
    EXPECT_FLOAT_EQ(alpha->Value(), 1.0f);
    EXPECT_EQ(color->Value(), Color(1, 0, 0, 1));
}

TEST_F(Tweens, AlphaAndColourReachASiblingWidgetElseAPanel) {
    GameObject* withWidget = GameObject::Create("Label");
    // A widget takes a whole colour, a panel just an alpha. That is why the ColorTween on the
    // panel below is checked through `alpha` alone, which after a quarter of the way from 1 to 0
    // is 0.75.
    auto* widget = withWidget->AddComponent<Widget>();
    auto* widgetAlpha = withWidget->AddComponent<AlphaTween>();
    widgetAlpha->from = 1.0f;
    widgetAlpha->to = 0.0f;

    GameObject* withPanel = GameObject::Create("Window");
    auto* panel = withPanel->AddComponent<Panel>();
    auto* panelAlpha = withPanel->AddComponent<AlphaTween>();
    panelAlpha->from = 0.0f;
    panelAlpha->to = 1.0f;

    GameObject* tinted = GameObject::Create("Tinted");
    auto* tintedWidget = tinted->AddComponent<Widget>();
    auto* tint = tinted->AddComponent<ColorTween>();
    tint->from = Color(0, 0, 0, 1);
    tint->to = Color(1, 1, 0, 0);

    GameObject* panelTinted = GameObject::Create("PanelTinted");
    auto* tintedPanel = panelTinted->AddComponent<Panel>();
    auto* panelTint = panelTinted->AddComponent<ColorTween>();
    panelTint->from = Color(1, 1, 1, 1);
    panelTint->to = Color(0, 0, 0, 0);

    Step();
    EXPECT_FLOAT_EQ(widget->color.a, 0.75f);
    EXPECT_FLOAT_EQ(widgetAlpha->Value(), 0.75f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.25f);
    EXPECT_FLOAT_EQ(panelAlpha->Value(), 0.25f);
    EXPECT_EQ(tintedWidget->color, Color(0.25f, 0.25f, 0, 0.75f));
    EXPECT_FLOAT_EQ(tintedPanel->alpha, 0.75f);

    // The value read is the widget's, so a change made elsewhere shows.
    widget->SetAlpha(0.125f);
    EXPECT_FLOAT_EQ(widgetAlpha->Value(), 0.125f);
}

TEST_F(Tweens, PlayAllAndResetAllReachEveryTweenOfTheObject) {
    GameObject* o = GameObject::Create("Both");
    PositionTween* pos = AddSlide(o);
    auto* scale = o->AddComponent<ScaleTween>();
    scale->to = Vec3(5, 5, 5);
    GameObject* other = GameObject::Create("Other");
    PositionTween* untouched = AddSlide(other);
    Step(4);
    ASSERT_FALSE(pos->IsEnabled());
    ASSERT_FALSE(scale->IsEnabled());

    // false plays backwards. From their ends both tweens go back a quarter: x from 4 to 3, and
    // scale from 5 to 1 + 0.75 × 4 = 4.
    Tween::PlayAll(o, false);
    Step();
    EXPECT_FLOAT_EQ(X(o), 3.0f);
    EXPECT_EQ(scale->Value(), Vec3(4, 4, 4));
    EXPECT_FALSE(untouched->IsEnabled());

    // Forwards first, then the reset. After the reverse play above, a reset alone would jump to
    // the `to` end.
    Tween::PlayAll(o);
    Tween::ResetAll(o);
    EXPECT_FLOAT_EQ(X(o), 0.0f);
    EXPECT_EQ(scale->Value(), Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(X(other), 4.0f);

    // Without an object the call does nothing but log a warning.
    Tween::PlayAll(nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no object"));
}

TEST_F(Tweens, MoveToReachesItsTargetOnScaledTime) {
    GameObject* o = GameObject::Create("Card");
    o->GetTransform()->SetPosition(Vec3(0, 1, 0));
    // The start is not passed in; the move begins where the object stands. The delay of 0.25 s
    // takes the whole first frame, so x is still 0 there and the target is reached in the fifth
    // frame. The y of 1 is the same at both ends and must not drift.
    const MoveHandle h = MoveTo(o, Vec3(4, 1, 0), 1.0f, 0.25f, TweenEase::Linear);
    const std::vector<float> xs = {0, 1, 2, 3};
    for (std::size_t f = 0; f < xs.size(); ++f) {
        Step();
        EXPECT_EQ(o->GetTransform()->GetPosition(), Vec3(xs[f], 1, 0)) << "frame " << f + 1;
        EXPECT_FALSE(h.Done());
    }
    Step();
    EXPECT_EQ(o->GetTransform()->GetPosition(), Vec3(4, 1, 0));
    EXPECT_TRUE(h.Done());

    // InBack first pulls back behind the start.
    GameObject* back = GameObject::Create("Back");
    MoveTo(back, Vec3(4, 0, 0), 1.0f, 0.0f, TweenEase::InBack);
    Step();
    EXPECT_LT(back->GetTransform()->GetPosition().x, 0.0f);
}

TEST_F(Tweens, MoveToCanBeCancelledReplacedOrLoseItsObject) {
    GameObject* o = GameObject::Create("Card");
    // A handle counts as done when its move has arrived, been cancelled, been replaced or lost its
    // object, so Done alone does not mean that the target was reached.
    const MoveHandle first = MoveTo(o, Vec3(4, 0, 0), 1.0f, 0.0f, TweenEase::Linear);
    Step();
    first.Cancel();
    EXPECT_TRUE(first.Done());
    Step(2);
    EXPECT_FLOAT_EQ(X(o), 1.0f);  // stays where the cancel left it

    const MoveHandle second = MoveTo(o, Vec3(1, 8, 0), 1.0f, 0.0f, TweenEase::Linear);
    // An object has one move at a time: starting this one ends the second before it has run a
    // frame. The second's target has y = 8, so if it were still running the final y would not be
    // 0.
    const MoveHandle third = MoveTo(o, Vec3(5, 0, 0), 0.5f, 0.0f, TweenEase::Linear);
    EXPECT_TRUE(second.Done());
    Step(2);
    EXPECT_EQ(o->GetTransform()->GetPosition(), Vec3(5, 0, 0));
    EXPECT_TRUE(third.Done());

    GameObject* doomed = GameObject::Create("Doomed");
    const MoveHandle lost = MoveTo(doomed, Vec3(4, 0, 0), 1.0f, 0.0f, TweenEase::Linear);
    Step();
    // Destroying the object ends its move at once, without waiting for a frame. Later frames and a
    // late Cancel must then pass quietly, which the log check confirms.
    World().Destroy(doomed);
    EXPECT_TRUE(lost.Done());
    Step(2);
    lost.Cancel();
    EXPECT_TRUE(lost.Done());
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    // With no object there is nothing to move, and the returned handle is already done, like a
    // default one. Code that waits for Done therefore does not hang.
    EXPECT_TRUE(MoveTo(nullptr, Vec3(), 1.0f).Done());
    EXPECT_TRUE(MoveHandle().Done());
}

TEST_F(Tweens, TemplatesSetTheFields) {
    // Vectors and curve keys are written as arrays and enum values by name. `enabled` stands
    // beside `fields`, not in it, as it belongs to the component and not to the tween's own
    // settings.
    const auto node = nlohmann::json::parse(R"({
        "name": "Toast",
        "components": [
            {"type": "engine.ui.PositionTween", "fields": {
                "from": [0, 0, 0], "to": [4, 0, 0], "duration": 2, "delay": 0.5,
                "style": "PingPong", "ease": "EaseOut", "curve": [[0, 0], [1, 1]],
                "unscaledTime": false, "worldSpace": true}},
            {"type": "engine.ui.AlphaTween", "enabled": false, "fields": {"from": 0, "to": 0.5, "style": "Loop"}}
        ]})");
    TemplateReadContext ctx;
    ctx.file = "toast";
    // Build makes the object from the node, and Attach puts it into the world, here without a
    // parent.
    GameObject* o = World().Attach(TemplateReader::Build(node, World(), ctx), nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    auto* pos = o->GetComponent<PositionTween>();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->To(), Vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(pos->duration, 2.0f);
    EXPECT_FLOAT_EQ(pos->delay, 0.5f);
    EXPECT_EQ(pos->style, TweenStyle::PingPong);
    EXPECT_EQ(pos->ease, TweenEase::EaseOut);
    // The size is asserted first because the next line reads the second key.
    ASSERT_EQ(pos->curve.size(), 2u);
    EXPECT_EQ(pos->curve[1], Vec2(1, 1));
    EXPECT_FALSE(pos->unscaledTime);
    EXPECT_TRUE(pos->worldSpace);

    auto* alpha = o->GetComponent<AlphaTween>();
    ASSERT_NE(alpha, nullptr);
    EXPECT_FLOAT_EQ(alpha->From(), 0.0f);
    EXPECT_FLOAT_EQ(alpha->To(), 0.5f);
    EXPECT_EQ(alpha->style, TweenStyle::Loop);
    EXPECT_FALSE(alpha->IsEnabled());
}

}  // namespace
}  // namespace engine::ui
