/*
 * Builds a frame's draw list in two passes. Candidates() walks the object tree and sorts the
 * enabled widgets back to front, while Backdrops() sorts the modal panels by the same leading
 * keys, camera depth and then panel depth. CollectDrawList() merges the two sorted lists with one
 * forward cursor, drops widgets that cannot be seen, and works out rectangle, clip and kind for
 * the rest. The merge depends on both sorts agreeing, so a change to one ordering has to be made
 * in the other and in Beneath().
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

namespace {

struct Candidate {
    const Widget* widget = nullptr;
    const Camera* camera = nullptr;
    int panelDepth = 0;
    // Position in the tree walk; the last sort key, so equal depths draw parents before children.
    int order = 0;
};

struct Backdrop {
    const Panel* panel = nullptr;
    const Camera* camera = nullptr;
};

// The common part of two rectangles; ones that merely touch count as apart. Spans 0..100 and
// 60..200 give x 60, width 40.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Projects two opposite corners at depth z. Taking the minimum and the absolute difference keeps
// the size positive even if the projection swaps the corners. `behind` is set only for perspective
// cameras, when either corner is not in front of the camera.
Rect OnScreen(const Camera& camera, const Rect& world, float z, bool& behind) {
    const Vec3 a = camera.WorldToScreenPoint({world.x, world.y, z});
    const Vec3 b = camera.WorldToScreenPoint({world.XMax(), world.YMax(), z});
    behind = !camera.orthographic && (a.z <= 0 || b.z <= 0);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Looks at direct children only; a label deeper down does not count as a caption.
bool HasLabelChild(const GameObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.GetChild(i)->ActiveInHierarchy() && object.GetChild(i)->GetComponent<Label>() != nullptr) return true;
    return false;
}

std::vector<Candidate> Candidates(World& world) {
    std::vector<Candidate> items;
    int order = 0;
    std::vector<const GameObject*> stack;
    // Each layer's camera, looked up once: a look-up walks the whole world.
    std::map<int, const Camera*> cameras;
    auto cameraFor = [&](int layer) {
        auto it = cameras.find(layer);
        // A null result is stored too, so a layer without a camera is also looked up just once.
        if (it == cameras.end()) it = cameras.emplace(layer, Camera::ForLayer(layer)).first;
        return it->second;
    };
    const auto roots = world.AllRoots();
    // Pushed in reverse because the stack pops the last one first; the children below are pushed
    // the same way, which gives tree order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed leaves out the whole subtree.
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (widget == nullptr || widget->IsPendingDestroy() || !widget->IsEnabled()) continue;
            const Camera* camera = cameraFor(object->GetLayer());
            if (camera == nullptr) continue;
            const Panel* panel = widget->GetPanel();
            // A widget outside any panel sorts as if its panel had depth 0.
            items.push_back({widget, camera, panel != nullptr ? panel->depth : 0, order++});
        }
        for (std::size_t i = object->ChildCount(); i-- > 0;) stack.push_back(object->GetChild(i));
    }
    std::stable_sort(items.begin(), items.end(), [](const Candidate& a, const Candidate& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
        return a.order < b.order;
    });
    return items;
}

std::vector<Backdrop> Backdrops(World& world) {
    std::vector<Backdrop> out;
    for (const Panel* panel : world.FindAll<Panel>()) {
        if (!panel->IsShownModal()) continue;
        if (const Camera* camera = Camera::ForLayer(panel->GetGameObject()->GetLayer())) out.push_back({panel, camera});
    }
    std::stable_sort(out.begin(), out.end(), [](const Backdrop& a, const Backdrop& b) {
        return a.camera->depth != b.camera->depth ? a.camera->depth < b.camera->depth : a.panel->depth < b.panel->depth;
    });
    return out;
}

// Whether a backdrop goes beneath the candidate: its camera is nearer the back, or the same
// camera with a panel no deeper than the candidate's.
bool Beneath(const Backdrop& b, const Candidate& c) {
    if (b.camera->depth != c.camera->depth) return b.camera->depth < c.camera->depth;
    // Equal depth counts as beneath, so a modal panel's backdrop comes before that panel's own
    // widgets.
    return b.panel->depth <= c.panelDepth;
}

}  // namespace

Rect DrawnWidget::Visible() const { return clipped ? Intersect(rect, clip) : rect; }

PictureFinder::PictureFinder(std::string resourcesRoot) : root_(std::move(resourcesRoot)) {}

// Misses are kept as "" and not searched for again, so a file added later goes unnoticed by this
// finder. The returned reference survives later calls, since unordered_map does not move its
// elements when it grows.
const std::string& PictureFinder::Find(const std::string& atlas, const std::string& sprite) {
    std::string key = atlas + "/" + sprite;
    if (auto it = found_.find(key); it != found_.end()) return it->second;
    return found_.emplace(std::move(key), PictureFile(root_, atlas, sprite)).first->second;
}

DrawList CollectDrawList(World& world, int width, int height, PictureFinder& pictures) {
    DrawList list;
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const std::vector<Backdrop> backdrops = Backdrops(world);
    std::size_t nextBackdrop = 0;
    // Adds the backdrops due before `c`, or all that remain when it is null. The cursor never goes
    // back, so each is added once.
    auto addBackdropsBefore = [&](const Candidate* c) {
        for (; nextBackdrop < backdrops.size(); ++nextBackdrop) {
            const Backdrop& b = backdrops[nextBackdrop];
            if (c != nullptr && !Beneath(b, *c)) break;
            DrawnWidget entry;
            entry.as = DrawnAs::Backdrop;
            entry.panel = b.panel;
            entry.camera = b.camera;
            entry.rect = entry.clip = entry.clickRect = screen;
            list.entries.push_back(entry);
            // Index just past this backdrop: after five widgets it is entry 5 and topLayer becomes
            // 6.
            list.topLayer = list.entries.size();
        }
    };
    for (const Candidate& c : Candidates(world)) {
        // Done before the widget can be skipped; a backdrop's place does not depend on that widget
        // being visible.
        addBackdropsBefore(&c);
        const Widget& widget = *c.widget;
        if (widget.FinalAlpha() <= 0.003f) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(&widget);
        const auto* label = dynamic_cast<const Label*>(&widget);
        const auto* texture = dynamic_cast<const Texture*>(&widget);
        const bool bare = (sprite == nullptr && label == nullptr && texture == nullptr) || (sprite != nullptr && sprite->spriteName.empty());
        const GameObject& object = *widget.GetGameObject();
        const float z = object.GetTransform()->GetPosition().z;
        bool behind = false, clickBehind = false;
        DrawnWidget entry;
        entry.widget = &widget;
        entry.camera = c.camera;
        entry.rect = OnScreen(*c.camera, widget.WorldBounds(), z, behind);
        entry.clickRect = widget.HasClickArea() ? OnScreen(*c.camera, widget.WorldRect(), z, clickBehind) : entry.rect;
        if (behind || clickBehind) continue;
        if (!entry.rect.Overlaps(screen)) continue;
        if (bare) {
            if (!widget.HasClickArea()) continue;
            // On a 1920 × 1080 screen the limit is 640 × 360, with both sides inclusive.
            const bool small = entry.rect.width <= screen.width / 3 && entry.rect.height <= screen.height / 3;
            entry.as = small && HasLabelChild(object) ? DrawnAs::Plate : DrawnAs::Nothing;
        } else if (label != nullptr) {
            entry.as = DrawnAs::Text;
        } else if (sprite != nullptr) {
            entry.picture = pictures.Find(sprite->atlas, sprite->spriteName);
            entry.as = entry.picture.empty() ? DrawnAs::StandIn : DrawnAs::Picture;
        } else {
            entry.as = texture->GetPicture() != nullptr ? DrawnAs::Picture : DrawnAs::Rect;
        }
        entry.clip = screen;
        for (const Panel* panel = widget.GetPanel(); panel != nullptr; panel = panel->ParentPanel()) {
            if (!panel->clipping) continue;
            bool ignored = false;
            const Rect panelClip = OnScreen(*c.camera, panel->ClipRect(), z, ignored);
            // The first clipping panel replaces the screen rectangle and outer ones narrow it, so
            // the clip may reach past the screen. That is why the check below tests the visible
            // part against the screen again.
            entry.clip = entry.clipped ? Intersect(entry.clip, panelClip) : panelClip;
            entry.clipped = true;
        }
        if (entry.clipped && (entry.Visible().width <= 0 || !entry.Visible().Overlaps(screen))) continue;
        list.entries.push_back(std::move(entry));
    }
    // Adds modal panels that lie above the last widget, or all of them when there are no widgets.
    addBackdropsBefore(nullptr);
    return list;
}

}  // namespace engine::ui
