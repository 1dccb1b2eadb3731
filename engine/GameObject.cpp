/*
 * Keeps the tree of objects: a parent owns its children, a scene its roots and an object its
 * components through unique_ptr, while parent_, scene_ and transform_ are plain pointers that must
 * be updated along with them. SetParent and SetSiblingIndex move ownership between or within those
 * lists, and lookups walk them in order. The effective active flag is only read here; SetActive
 * and SetParent pass changes on to World::OnActiveChanged.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/TreeOrder.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// The transform goes in directly as the first component; transform_ points at the object that
// components_ owns.
GameObject::GameObject(World* world, std::string name) : world_(world) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order; each tells the world it is gone.
    children_.clear();
    NoteComponentChange();
    // One at a time, so the world hears of each component while it still exists; after pop_back
    // the pointer dangles.
    while (!components_.empty()) {
        Component* c = components_.back().get();
        if (world_) world_->OnComponentDeleted(c);
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A given parent decides the world, even when another one is current.
    World& w = parent ? *parent->world_ : World::Current();
    return w.CreateObject(std::move(name), parent);
}

// Only roots carry scene_, so the climb comes first; an unattached tree yields nullptr.
Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("A layer must be between 0 and 31; '" + GetName() + "' keeps its layer.");
        return;
    }
    layer_ = layer;
}

// A refused layer changes nothing, but warns once for each object in the subtree.
void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // Outside a scene only the own flag is stored and the world is not told.
    if (world_ && GetScene()) world_->OnActiveChanged(this, active);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::GetRoot() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // A null parent counts as unchanged only for a root already in a scene.
    if (parent == parent_ && (parent || scene_)) return;
    // IsChildOf starts at the object itself, so this also refuses making an object its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make '" + GetName() + "' a child of its own descendant '" + parent->GetName() + "'.");
        return;
    }
    // Read the scene and world pose before unlinking: a child has no scene_ of its own and reaches
    // it only through parent_, and the pose has to be the one under the old parent.
    Scene* scene = GetScene();
    const Vec3 worldPos = transform_->GetPosition();
    const Quat worldRot = transform_->GetRotation();
    const Vec3 worldScale = transform_->GetLossyScale();

    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
        if (it == v.end()) return;
        // Ownership moves out before the erase; erasing the slot while it still held the object
        // would destroy it.
        self = std::move(*it);
        v.erase(it);
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    if (!self) return;
    transform_->NoteChange();
    NoteTreeChange();

    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }

    if (keepWorld) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        const Vec3 ps = parent ? parent->transform_->GetLossyScale() : Vec3::One();
        // Per axis, world scale 6 under a parent scale of 2 gives local 3. A parent scale of 0
        // cannot be divided out, so that axis takes the world value as its local one.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->SetLocalScale(Vec3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)));
    }

    // Moving can change the effective active state of the subtree.
    const bool shouldBeActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    // Comes last, so the world sees the new links. An object with its own flag on that moves from
    // an active parent to an inactive one gets false here.
    if (shouldBeActive != activeInHierarchy_ && world_) world_->OnActiveChanged(this, shouldBeActive);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::GetChildren() const {
    std::vector<GameObject*> out;
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::GetSiblingIndex() const {
    // An object with neither parent nor scene searches its own children, never finds itself and
    // reports 0, the same as a first sibling.
    const auto& v = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* v = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!v) return;
    auto it = std::find_if(v->begin(), v->end(), [this](auto& p) { return p.get() == this; });
    if (it == v->end()) return;
    NoteTreeChange();
    std::unique_ptr<GameObject> self = std::move(*it);
    v->erase(it);
    // Clamped after the erase, so index is the final position: moving A to 1 in A, B, C leaves B,
    // C, then gives B, A, C. Negative values go to the front, large ones to the end.
    const auto i = std::clamp<std::size_t>(index < 0 ? 0 : static_cast<std::size_t>(index), 0, v->size());
    v->insert(v->begin() + static_cast<std::ptrdiff_t>(i), std::move(self));
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes one name per round: "A/B" finds A, then B below it. The first child with a matching name
// wins and there is no backtracking, so a B under a second A is not found. An empty path gives
// nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : o->children_)
            if (c->GetName() == name) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return o == this ? nullptr : const_cast<GameObject*>(o);
}

std::string GameObject::GetPath() const {
    std::string path = GetName();
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->GetName() + "/" + path;
    return path;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return World::Current().Find(nameOrPath); }

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // A std::function, since the lambda has to call itself. An inactive object ends the walk for
    // its whole subtree.
    std::function<void(GameObject*)> visit = [&](GameObject* o) {
        if (!o->activeInHierarchy_) return;
        if (o->tag_ == tag) out.push_back(o);
        for (auto& c : o->children_) visit(c.get());
    };
    for (GameObject* r : World::Current().AllRoots()) visit(r);
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Collects every match before taking the first, so it costs a full walk of the active objects.
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("Type '" + type.fullName + "' cannot be added as a component.");
        return nullptr;
    }
    return AddComponent(type.factory());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->gameObject_ = this;
    NoteComponentChange();
    components_.push_back(std::move(component));
    // The owner and list entry are set first, so code run from this call can already find the
    // component. On an inactive object the world is not told here.
    if (world_ && activeInHierarchy_) world_->OnComponentAdded(c);
    return c;
}

Component* GameObject::GetComponentOfType(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->GetType().IsA(type) && !c->IsPendingDestroy()) return c.get();
    return nullptr;
}

}  // namespace engine
