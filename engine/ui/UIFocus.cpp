/*
 * Moves a focus among usable buttons, toggles and sliders and presses them without a pointer, by
 * sending deliveries through UIEventSystem. Candidates are worked out anew when needed: an object
 * counts only if a pick at its own centre returns it, so whatever blocks a click there also blocks
 * focus. Move and Press first make sure that the focus rests on a candidate, and focus changes end
 * in PlaceMark, which frames the object with four textures. The focused object and the mark may
 * both vanish between calls, so they are read through Get() and checked.
 */
#include "engine/ui/UIFocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

constexpr const char* kMarkName = "UIFocusMark";
constexpr float kSliderStep = 0.1f;
// Above every page and dialog.
constexpr int kMarkDepth = 100000;

// Falls back to a default Vec2 when the object has no screen point. Candidates do have one,
// because IsCandidate requires it.
Vec2 PointOf(const GameObject* object) { return UIEventSystem::ScreenPointOf(object).value_or(Vec2()); }

// The first candidate: the highest, then the leftmost.
GameObject* First(const std::vector<GameObject*>& candidates) {
    GameObject* best = nullptr;
    Vec2 bestAt;
    for (GameObject* c : candidates) {
        const Vec2 at = PointOf(c);
        // Heights within half a pixel count as one row, where x decides: (100, 400.3) beats (300,
        // 400) by being further left, while (500, 410) beats both by height. An empty list gives
        // null.
        if (best == nullptr || at.y > bestAt.y + 0.5f || (std::fabs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) {
            best = c;
            bestAt = at;
        }
    }
    return best;
}

bool Horizontal(UIFocus::Direction d) { return d == UIFocus::Direction::Left || d == UIFocus::Direction::Right; }

}  // namespace

bool UIFocus::IsCandidate(const GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    const Button* button = object->GetComponent<Button>();
    const Toggle* toggle = object->GetComponent<Toggle>();
    const Slider* slider = object->GetComponent<Slider>();
    const bool usable = (button != nullptr && button->IsActiveAndEnabled() && button->IsEnabled()) ||
                        (toggle != nullptr && toggle->IsActiveAndEnabled()) ||
                        (slider != nullptr && slider->IsActiveAndEnabled());
    if (!usable) return false;
    const auto at = UIEventSystem::ScreenPointOf(object);
    const UIEventSystem* events = UIEventSystem::ForScene(object->GetScene());
    // The pick must return this very object, so one whose centre is covered, clipped away or
    // beneath a modal panel is no candidate even though its component is enabled.
    return at.has_value() && events != nullptr && events->Pick(*at).object == object;
}

std::vector<GameObject*> UIFocus::Candidates() {
    std::vector<GameObject*> out;
    const World& world = World::Current();
    const auto add = [&](GameObject* o) {
        // An object carrying both a Button and a Toggle turns up twice. The duplicate test goes
        // first because IsCandidate runs a whole pick.
        if (std::find(out.begin(), out.end(), o) == out.end() && IsCandidate(o)) out.push_back(o);
    };
    for (Button* b : world.FindAll<Button>()) add(b->GetGameObject());
    for (Toggle* t : world.FindAll<Toggle>()) add(t->GetGameObject());
    for (Slider* s : world.FindAll<Slider>()) add(s->GetGameObject());
    return out;
}

void UIFocus::Focus(GameObject* object) {
    focused_ = object;
    PlaceMark();
}

// True when a candidate is focused; otherwise focuses the first one.
bool UIFocus::EnsureFocus() {
    if (IsCandidate(focused_.Get())) return true;
    // Focuses null, which removes the mark, when there are no candidates. The false below makes
    // Move and Press stop, so the input that brings the focus up does nothing else.
    Focus(First(Candidates()));
    return false;
}

bool UIFocus::Move(Direction direction) {
    if (!EnsureFocus()) return focused_.Get() != nullptr;
    GameObject* from = focused_.Get();
    // Left and right on a slider change its value and never move the focus, whatever the result;
    // only up and down leave it.
    if (Horizontal(direction))
        if (Slider* slider = from->GetComponent<Slider>()) {
            const float before = slider->Value();
            slider->SetValue(before + (direction == Direction::Right ? kSliderStep : -kSliderStep));
            // A step counts as a complete drag, so whatever listens for the end of one hears each
            // change.
            if (UIEventSystem* events = UIEventSystem::ForScene(from->GetScene())) events->SendDragEnd(from);
            return slider->Value() != before;
        }
    const Vec2 origin = PointOf(from);
    const Vec2 axis = direction == Direction::Up     ? Vec2(0, 1)
                      : direction == Direction::Down ? Vec2(0, -1)
                      : direction == Direction::Left ? Vec2(-1, 0)
                                                     : Vec2(1, 0);
    // Within 45 degrees of the direction first; only without one anything on that side.
    GameObject* best = nullptr;
    bool bestInCone = false;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* c : Candidates()) {
        if (c == from) continue;
        const Vec2 d = PointOf(c) - origin;
        const float along = d.x * axis.x + d.y * axis.y;
        const float across = std::fabs(d.x * axis.y - d.y * axis.x);
        // Drops what lies behind or less than a pixel ahead, including objects level with the
        // origin.
        if (along < 1.0f) continue;
        const bool inCone = across <= along;
        // Sideways distance costs three times as much as distance ahead. Going right, an offset of
        // (100, 20) scores 100 + 60 = 160 and loses to (150, 0) with 150.
        const float score = along + 3.0f * across;
        // A candidate inside the cone beats any outside it, whatever the scores: going right,
        // (200, 0) scores 200 and still wins over (10, 40) with 130.
        if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            bestInCone = inCone;
            bestScore = score;
            best = c;
        }
    }
    if (best == nullptr) return false;
    Focus(best);
    return true;
}

bool UIFocus::Press() {
    if (!EnsureFocus()) return false;
    GameObject* object = focused_.Get();
    // A press makes a slider take its value from the pointer's position, so pressing at its centre
    // would change the value.
    if (object->GetComponent<Slider>() != nullptr) return false;
    UIEventSystem* events = UIEventSystem::ForScene(object->GetScene());
    if (events == nullptr) return false;
    const Vec2 at = PointOf(object);
    // Each of the three deliveries may destroy the object, so it is fetched from the handle again
    // before the next. The order is that of a real click: press, release, click.
    const Handle<GameObject> pressed(object);
    events->SendPress(object, true, at);
    if (GameObject* o = pressed.Get()) events->SendPress(o, false, at);
    if (GameObject* o = pressed.Get()) events->SendClick(o);
    return true;
}

bool UIFocus::Back() {
    static constexpr std::array<std::string_view, 6> kNames = {"BtnBack", "BackBtn", "BtnClose", "CloseBtn", "Close", "BtnCancel"};
    // The top layer's first: the highest panel depth, then the names' order.
    GameObject* best = nullptr;
    int bestDepth = 0;
    std::size_t bestName = kNames.size();
    for (GameObject* c : Candidates()) {
        const auto name = std::find(kNames.begin(), kNames.end(), c->GetName());
        if (name == kNames.end()) continue;
        const Widget* widget = c->GetComponent<Widget>();
        const Panel* panel = widget != nullptr ? widget->GetPanel() : nullptr;
        const int depth = panel != nullptr ? panel->depth : 0;
        const auto index = static_cast<std::size_t>(name - kNames.begin());
        // Depth comes before the name: "Close" on a panel of depth 20 beats "BtnBack" on one of
        // depth 10. At equal depth the earlier name in kNames wins.
        if (best == nullptr || depth > bestDepth || (depth == bestDepth && index < bestName)) {
            best = c;
            bestDepth = depth;
            bestName = index;
        }
    }
    if (best == nullptr) return false;
    Focus(best);
    return Press();
}

void UIFocus::Refresh() {
    // Does nothing while there is neither focus nor mark, so a refresh never brings up a focus by
    // itself. If the focused object was destroyed but its mark remains, the code goes on to find a
    // new focus or remove the mark.
    if (focused_.Get() == nullptr && mark_.Get() == nullptr) return;
    if (!IsCandidate(focused_.Get())) focused_ = First(Candidates());
    PlaceMark();
}

void UIFocus::Clear() {
    focused_ = nullptr;
    PlaceMark();
}

void UIFocus::PlaceMark() {
    GameObject* object = focused_.Get();
    const Widget* widget = object != nullptr ? object->GetComponent<Widget>() : nullptr;
    GameObject* mark = mark_.Get();
    // Covers both no focus and a focused object without a widget, since there is no rectangle to
    // frame in either case.
    if (widget == nullptr) {
        if (mark != nullptr) mark->GetWorld()->Destroy(mark);
        mark_ = nullptr;
        return;
    }
    if (mark == nullptr) {
        mark = GameObject::Create(kMarkName);
        mark->AddComponent<Panel>()->depth = kMarkDepth;
        // The order of creation matters: the placement loop below finds the edges by child index
        // and treats the first two as horizontal.
        for (const char* edge : {"Top", "Bottom", "Left", "Right"}) {
            auto* t = GameObject::Create(edge, mark)->AddComponent<Texture>();
            t->color = UIFocus::kMarkColor;
        }
        mark_ = mark;
    }
    // Repeated at every placement because the mark is reused for objects on other layers, and it
    // has to be seen by the same cameras as the object.
    mark->SetLayerRecursively(object->GetLayer());
    const Rect r = widget->WorldRect();
    const float z = object->GetTransform()->GetPosition().z;
    // The thickness follows the shorter side: a 200 by 50 rectangle gets edges 6 thick. The lower
    // bound keeps them from vanishing on an empty rectangle.
    const float edge = std::max(std::min(r.width, r.height) * 0.12f, 1e-4f);
    mark->GetTransform()->SetPosition({r.Center().x, r.Center().y, z});
    // Top, bottom, left, right: each edge straddles the rectangle's border.
    const std::array<Vec3, 4> at = {Vec3(0, r.height / 2, 0), Vec3(0, -r.height / 2, 0), Vec3(-r.width / 2, 0, 0),
                                    Vec3(r.width / 2, 0, 0)};
    for (std::size_t i = 0; i < 4 && i < mark->ChildCount(); ++i) {
        GameObject* e = mark->GetChild(i);
        auto* t = e->GetComponent<Texture>();
        e->GetTransform()->SetPosition(mark->GetTransform()->GetPosition() + at[i]);
        // The extra thickness closes the corners: for 200 by 50 the top edge is 206 wide, reaching
        // 3 past each side, and the side edges are 56 high.
        t->width = i < 2 ? r.width + edge : edge;
        t->height = i < 2 ? edge : r.height + edge;
    }
}

}  // namespace engine::ui
