#pragma once
// Templates and clones: building object trees from template JSON, and Instantiate.
//
// Template node: {"name", "active", "tag", "layer" (by name or number), "position",
// "rotation" (Euler [x, y, z] or quaternion [x, y, z, w]), "scale",
// "components": [{"type", "enabled", "fields"}], "children": [...]}. "type" is the short type
// name when unique, else the full name.
//
// Reference paths: in a template, relative to the template's root ("" is the root itself,
// "Body/Head" a descendant); in a scene, from a root object's name ("Level/Points/P1").
//
// Read faults never throw: an unknown field or node key warns (with file and node path); a
// field of the wrong kind or an unresolved reference is an error and keeps its default; an
// unknown component type is an error and that component is skipped.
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
    /// Builds a detached tree from one node; no hooks run. References are queued in `ctx`.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& node, World& world, TemplateReadContext& ctx);
    /// Resolves the queued references against a template root.
    static void ResolveInTemplate(TemplateReadContext& ctx, GameObject* root);
    /// Resolves the queued references against the roots of a scene.
    static void ResolveInScene(TemplateReadContext& ctx, const std::vector<GameObject*>& roots);
    /// Builds a scene's roots from its JSON ({"objects": [root nodes]}) into
    /// `scene` and runs creation for what is active.
    static bool BuildScene(const nlohmann::json& sceneJson, const std::string& file, World& world, Scene* scene);
};

/// A new instance of a template under `parent` (or at the root of the active scene).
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
