#pragma once
// Game objects: a named node of the world with a transform, components and children.
//
// Rules:
// - SetActive with an unchanged value does nothing.
// - SetParent refuses cycles with an error log.
// - Destroying an object destroys its subtree.
// - `Find` searches active objects of every loaded scene and the persistent objects, roots in
//   order, then each subtree in pre-order; `FindChild` also sees inactive children.
// - Objects made at run time without a parent belong to the active scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Component;
class Scene;
class Transform;
class World;

/// A node of the world.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Makes a named empty object at the origin, under `parent` or at the root of the active
    /// scene of the current world.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    /// The world this object lives in.
    World* GetWorld() const { return world_; }
    /// The scene whose root holds this object's tree.
    Scene* GetScene() const;
    /// The transform (always the first component).
    Transform* GetTransform() const { return transform_; }

    /// The tag ("Untagged" by default).
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// True when the tag equals `tag`.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// The layer, 0 to 31.
    int GetLayer() const { return layer_; }
    /// Sets the layer (values outside 0..31 are refused with a warning).
    void SetLayer(int layer);
    /// Sets the layer of this object and its whole subtree.
    void SetLayerRecursively(int layer);

    /// Own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Active and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; an unchanged value does nothing.
    void SetActive(bool active);

    /// The parent, or nullptr at a root.
    GameObject* GetParent() const { return parent_; }
    /// Moves under `parent` (nullptr: the root of this object's scene), keeping the world
    /// position, rotation and scale when `keepWorld`. Cycles are refused.
    void SetParent(GameObject* parent, bool keepWorld = true);
    /// True when `ancestor` is this object or one of its ancestors.
    bool IsChildOf(const GameObject* ancestor) const;
    /// The top of this object's tree.
    GameObject* GetRoot();

    std::size_t ChildCount() const { return children_.size(); }
    /// The child at `index`, or nullptr when out of range.
    GameObject* GetChild(std::size_t index) const;
    /// The children in order.
    std::vector<GameObject*> GetChildren() const;
    /// Index among the siblings (roots: among the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A direct child by name, or a path of names "A/B/C" below this object; inactive
    /// objects included. nullptr when absent.
    GameObject* FindChild(std::string_view nameOrPath) const;
    /// The "A/B/C" path of names from the root.
    std::string GetPath() const;

    /// The first active object with that name, or at the end of that path ("Root/Child"),
    /// over all loaded scenes and persistent objects.
    static GameObject* Find(std::string_view nameOrPath);
    /// Every active object with that tag, in search order.
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    /// The first active object with that tag.
    static GameObject* FindWithTag(std::string_view tag);

    /// Adds a component of type T (Awake/OnEnable run at once when the object is active).
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    /// Adds a component made by a registered type's factory; nullptr when it has none.
    Component* AddComponent(const TypeInfo& type);
    /// Adds an already made component.
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of type T (polymorphic), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) return t;
        return nullptr;
    }
    /// The component of type T, adding one when absent.
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    /// All components of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    /// First T on this object, then its subtree in pre-order; inactive objects are skipped
    /// unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T in the subtree, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// First T on this object, then on each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The components in order (the transform first).
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component of a registered type (or a derived one), or nullptr.
    Component* GetComponentOfType(const TypeInfo& type) const;

private:
    friend class World;
    friend class Scene;
    friend class Component;

    explicit GameObject(World* world, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    World* world_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when attached to a scene
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

// Most users of objects need their transform too.
#include "engine/Transform.h"
