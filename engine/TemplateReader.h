#pragma once
// Templates and clones: building object trees from template JSON, and Instantiate.
//
// Template node: {"name", "active", "tag", "layer" (by name or number), "position",
// "rotation" (Euler [x, y, z] or quaternion [x, y, z, w]), "scale",
// "components": [{"type", "enabled", "fields"}], "children": [...]}. "type" is the short type
// name when unique, else the full name.
//
// Template instances: a node {"template": name, "name", "active", "position", "rotation",
// "scale", "overrides": [...], "children": [...]} in a scene or template builds the named
// template there.
// - The node's name, active flag and transform fields replace those of the template's root;
//   its "children" are appended under the root.
// - An override is {"path", "component", "fields"} and/or {"path", "active"}: the path is
//   relative to the instance's root ("" the root itself) and reaches the template's own objects,
//   not the appended children; the component goes by type name; fields as in "components".
//   A path that resolves to nothing is an error and that override is skipped; an unknown field
//   warns.
// - The template's references are resolved within the instance first; references written in
//   the outer file (overrides included) resolve with that file's, once it is built, so they may
//   reach into an instance ("Dialog/Body/Title") and override references of the template.
// - Instances nest at most 16 deep; a template that contains itself, directly or not, is an
//   error naming the chain. Either way the node is skipped, as is one naming a missing
//   template.
//
// Reference paths: in a template, relative to the template's root ("" is the root itself,
// "Body/Head" a descendant); in a scene, from a root object's name ("Level/Points/P1").
//
// Read faults never throw: an unknown field or node key warns (with file and node path); a
// field of the wrong kind or an unresolved reference is an error and keeps its default; an
// unknown component type is an error and that component is skipped.
//
// A template asset is read once into a plan (its component types, fields and placements found),
// and every later build walks the plan; a template whose reading reports anything is read from
// its JSON each time instead, so every build reports the same.
//
// Instantiate is a deep clone that keeps names, active flags and local scale; references
// between objects of the clone are remapped to the clones, references outside stay. Only
// reflected fields are copied (see TypeRegistry.h).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Scene;
class Template;
class TemplateReadContext;
class World;

/// Builds object trees from template JSON.
class TemplateReader {
public:
    /// Builds a detached tree from one node; no hooks run. References are queued in `ctx`, and
    /// `node` must outlive their resolution (they read it then). nullptr when the node is an
    /// instance that cannot be made (logged).
    static std::unique_ptr<GameObject> Build(const nlohmann::json& node, World& world, TemplateReadContext& ctx);
    /// Resolves the queued references against a template root.
    static void ResolveInTemplate(TemplateReadContext& ctx, GameObject* root);
    /// Resolves the queued references against the roots of a scene.
    static void ResolveInScene(TemplateReadContext& ctx, const std::vector<GameObject*>& roots);
    /// Builds a scene's roots from its JSON ({"objects": [root nodes]}) into
    /// `scene` and runs creation for what is active.
    static bool BuildScene(const nlohmann::json& sceneJson, const std::string& file, World& world, Scene* scene);
};

/// A new instance of a template under `parent` (or at the root of the active scene); nullptr
/// when its root is an instance that cannot be made (logged).
GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);
/// A new instance placed at a world position and rotation.
GameObject* Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);
/// A clone of an object; with `keepWorld` the clone keeps the original's world placement.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorld = false);
/// A clone placed at a world position and rotation.
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);

}  // namespace engine
