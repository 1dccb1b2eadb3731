#pragma once
// Reuse of objects cloned from one template, so short-lived battle effects are not made and
// destroyed all the time.
//
// Rules:
// - Spawn takes the oldest free object; a free object destroyed meanwhile (by a scene change)
//   is dropped with a warning and a new one is made in its place.
// - A new object is placed under the given parent (the pool's root when none is given), at
//   the given world placement, with the template's local scale, and made active. A reused
//   object keeps the parent it was first placed under.
// - Release of an object the pool did not hand out logs an error and keeps it as free all
//   the same; release of an object that is already free logs an error and changes nothing, so
//   no object is ever handed to two users.
// - The pool never destroys objects; GoList1 only grows.
// - A template asset (or a field naming one) clones through its prototype (engine/Prototypes.h),
//   which stands for the template: its name, its root scale, its own active flag.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Template;
struct TemplateRef;
}  // namespace engine

namespace core {

/// A reuse pool of objects cloned from one template.
class ObjectPool {
public:
    /// What a pool clones: an object, or a template asset through its prototype.
    class Original {
    public:
        /// No template.
        Original(std::nullptr_t) {}
        /// An object of a scene (or any object).
        Original(const engine::GameObject* object) : object_(object) {}
        /// A template asset.
        Original(const engine::Template& asset);
        /// A template asset; null for none.
        Original(const engine::Template* asset);
        /// The template a field names.
        Original(const engine::TemplateRef& ref);
        /// The object cloned: the one given or the template's prototype; null when none.
        const engine::GameObject* Get() const { return object_; }

    private:
        const engine::GameObject* object_ = nullptr;
    };

    /// The pool's name; also names its root object under the battle's pools root.
    std::string Name = "ReusePool";

    /// A free or new object under `parent`, at a world position and rotation.
    engine::GameObject* Spawn(engine::GameObject* parent, const Original& original,
                              const engine::Vec3& position, const engine::Quat& rotation);
    /// The same under the pool's root object.
    engine::GameObject* Spawn(const Original& original, const engine::Vec3& position, const engine::Quat& rotation);
    /// The same at the origin with no rotation.
    engine::GameObject* Spawn(const Original& original);
    /// A free or new interface element under `parent`, placed in its interface layer.
    engine::GameObject* SpawnUI(engine::GameObject* parent, const Original& original);
    /// Gives one object back: inactive and free for the next spawn.
    void Release(engine::GameObject* object);
    /// Gives every object in use back, in the order they were handed out.
    void ReleaseAll();

    /// Every object this pool ever made.
    const std::vector<engine::Handle<engine::GameObject>>& GoList1() const { return goList1_; }
    /// Objects handed out and not yet given back.
    const std::vector<engine::Handle<engine::GameObject>>& GoList2() const { return goList2_; }
    /// Free objects, inactive, oldest first.
    const std::vector<engine::Handle<engine::GameObject>>& GoList3() const { return goList3_; }

private:
    // The oldest free object, or null when none is free or it was destroyed.
    engine::GameObject* TakeFree();

    std::vector<engine::Handle<engine::GameObject>> goList1_;
    std::vector<engine::Handle<engine::GameObject>> goList2_;
    std::vector<engine::Handle<engine::GameObject>> goList3_;
};

}  // namespace core
