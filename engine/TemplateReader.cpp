#include "engine/TemplateReader.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/CloneCheck.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine {
namespace {

const char* const kNodeKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"};

bool IsNodeKey(const std::string& key) {
    for (const char* k : kNodeKeys)
        if (key == k) return true;
    return false;
}

void ReadTransform(const nlohmann::json& node, Transform& t, TemplateReadContext& ctx) {
    std::string error;
    if (auto it = node.find("position"); it != node.end()) {
        Vec3 p;
        if (ReadValue(*it, p, ctx, error)) t.SetLocalPosition(p);
        else Log::Error("'position' in " + ctx.file + " at '" + ctx.nodePath + "': " + error);
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        Quat q;
        if (ReadValue(*it, q, ctx, error)) t.SetLocalRotation(q);
        else Log::Error("'rotation' in " + ctx.file + " at '" + ctx.nodePath + "': " + error);
    }
    if (auto it = node.find("scale"); it != node.end()) {
        Vec3 s;
        if (ReadValue(*it, s, ctx, error)) t.SetLocalScale(s);
        else Log::Error("'scale' in " + ctx.file + " at '" + ctx.nodePath + "': " + error);
    }
}

void ReadComponent(const nlohmann::json& entry, GameObject& obj, TemplateReadContext& ctx) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Log::Error("A component without a \"type\" in " + ctx.file + " at '" + ctx.nodePath + "' is skipped.");
        return;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->isComponent) {
        Log::Error((TypeRegistry::IsShortNameAmbiguous(typeName) ? "Ambiguous component type '" : "Unknown component type '") +
                   typeName + "' in " + ctx.file + " at '" + ctx.nodePath + "' is skipped.");
        return;
    }
    Component* c = nullptr;
    if (type == &Transform::StaticType()) {
        c = obj.GetTransform();
    } else {
        c = obj.AddComponent(*type);
    }
    if (!c) return;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
            if (it->is_boolean()) c->SetEnabled(it->get<bool>());
            else Log::Error("'enabled' must be a bool in " + ctx.file + " at '" + ctx.nodePath + "'");
        } else if (it.key() == "fields") {
            if (it->is_object()) ReadFields(*type, static_cast<Component*>(c), *it, ctx);
            else Log::Error("'fields' must be an object in " + ctx.file + " at '" + ctx.nodePath + "'");
        } else {
            Log::Warning("Unknown key '" + it.key() + "' of a component in " + ctx.file + " at '" + ctx.nodePath + "'");
        }
    }
}

std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, World& world, TemplateReadContext& ctx,
                                      const std::string& path) {
    std::string name = "GameObject";
    if (node.is_object() && node.contains("name") && node["name"].is_string()) name = node["name"].get<std::string>();
    auto obj = world.CreateDetached(name);
    const std::string savedPath = ctx.nodePath;
    ctx.nodePath = path.empty() ? name : path;
    if (!node.is_object()) {
        Log::Error("A template node must be an object in " + ctx.file + " at '" + ctx.nodePath + "'");
        ctx.nodePath = savedPath;
        return obj;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsNodeKey(it.key()))
            Log::Warning("Unknown key '" + it.key() + "' in " + ctx.file + " at '" + ctx.nodePath + "'");

    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) obj->SetActive(it->get<bool>());
        else Log::Error("'active' must be a bool in " + ctx.file + " at '" + ctx.nodePath + "'");
    }
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) obj->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = -1;
        if (it->is_string()) layer = Layers::NameToLayer(it->get<std::string>());
        else if (it->is_number_integer()) layer = it->get<int>();
        if (layer < 0 || layer > 31)
            Log::Error("Unknown layer " + it->dump() + " in " + ctx.file + " at '" + ctx.nodePath + "'");
        else
            obj->SetLayer(layer);
    }
    ReadTransform(node, *obj->GetTransform(), ctx);
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array())
            for (auto& entry : *it) ReadComponent(entry, *obj, ctx);
        else
            Log::Error("'components' must be a list in " + ctx.file + " at '" + ctx.nodePath + "'");
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array()) {
            for (auto& child : *it) {
                std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                            ? child["name"].get<std::string>() : "GameObject";
                // The parent is detached, so no hook runs until the whole tree attaches.
                world.Attach(BuildNode(child, world, ctx, ctx.nodePath + "/" + childName), obj.get());
            }
        } else {
            Log::Error("'children' must be a list in " + ctx.file + " at '" + ctx.nodePath + "'");
        }
    }
    ctx.nodePath = savedPath;
    return obj;
}

void ResolveWith(TemplateReadContext& ctx, const std::function<GameObject*(const std::string&)>& lookup) {
    for (auto& d : ctx.deferred) {
        GameObject* target = lookup(d.path);
        if (!target) {
            Log::Error("Unresolved reference '" + d.path + "' in " + ctx.file + " at '" + d.where + "'");
            continue;
        }
        d.assign(target);
    }
    ctx.deferred.clear();
}

// Clones one object and its subtree, detached, filling the map original → clone.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, World& world, CloneMap& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto obj = world.CreateDetached(src.GetName());
    map[&src] = obj.get();
    obj->SetActive(src.ActiveSelf());
    obj->SetTag(src.GetTag());
    obj->SetLayer(src.GetLayer());
    Transform* t = obj->GetTransform();
    const Transform* st = src.GetTransform();
    t->SetLocalPosition(st->GetLocalPosition());
    t->SetLocalRotation(st->GetLocalRotation());
    t->SetLocalScale(st->GetLocalScale());
    map[st] = t;
    for (auto& c : src.Components()) {
        if (c.get() == st || c->IsPendingDestroy()) continue;
        const TypeInfo& type = c->GetType();
        Component* copy = type.factory ? obj->AddComponent(type) : nullptr;
        if (!copy) {
            Log::Error("Component " + type.shortName + " on '" + src.GetName() + "' cannot be cloned.");
            continue;
        }
        copy->SetEnabled(c->IsEnabled());
        map[c.get()] = copy;
        pairs.emplace_back(c.get(), copy);
    }
    for (std::size_t i = 0; i < src.ChildCount(); ++i) world.Attach(CloneTree(*src.GetChild(i), world, map, pairs), obj.get());
    return obj;
}

World& WorldFor(GameObject* parent) { return parent ? *parent->GetWorld() : World::Current(); }

}  // namespace

std::unique_ptr<GameObject> TemplateReader::Build(const nlohmann::json& node, World& world, TemplateReadContext& ctx) {
    return BuildNode(node, world, ctx, "");
}

void TemplateReader::ResolveInTemplate(TemplateReadContext& ctx, GameObject* root) {
    ResolveWith(ctx, [root](const std::string& path) -> GameObject* {
        if (path.empty() || path == ".") return root;
        return root->FindChild(path);
    });
}

void TemplateReader::ResolveInScene(TemplateReadContext& ctx, const std::vector<GameObject*>& roots) {
    ResolveWith(ctx, [&roots](const std::string& path) -> GameObject* {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->GetName() != first) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* hit = r->FindChild(path.substr(slash + 1))) return hit;
        }
        return nullptr;
    });
}

bool TemplateReader::BuildScene(const nlohmann::json& sceneJson, const std::string& file, World& world, Scene* scene) {
    const nlohmann::json* nodes = nullptr;
    if (sceneJson.is_array()) nodes = &sceneJson;
    else if (sceneJson.is_object() && sceneJson.contains("objects") && sceneJson["objects"].is_array())
        nodes = &sceneJson["objects"];
    if (!nodes) {
        Log::Error("Scene " + file + " must be a list of objects or {\"objects\": [...]}.");
        return false;
    }
    TemplateReadContext ctx;
    ctx.file = file;
    if (Engine* e = Engine::Current()) ctx.resources = &e->GetResources();
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> roots;
    for (auto& node : *nodes) {
        built.push_back(Build(node, world, ctx));
        roots.push_back(built.back().get());
    }
    ResolveInScene(ctx, roots);
    for (auto& b : built) world.Attach(std::move(b), nullptr, scene);
    return true;
}

namespace {

GameObject* InstantiateTemplate(const Template& original, GameObject* parent, const Vec3* pos, const Quat* rot) {
    World& world = WorldFor(parent);
    TemplateReadContext ctx;
    ctx.file = original.Path();
    if (Engine* e = Engine::Current()) ctx.resources = &e->GetResources();
    auto tree = TemplateReader::Build(original.Json(), world, ctx);
    TemplateReader::ResolveInTemplate(ctx, tree.get());
    GameObject* obj = tree.get();
    if (pos || rot) {
        // Place before attaching so that Awake sees the final placement.
        Transform* t = obj->GetTransform();
        if (parent) {
            if (pos) t->SetLocalPosition(parent->GetTransform()->InverseTransformPoint(*pos));
            if (rot) t->SetLocalRotation(parent->GetTransform()->GetRotation().Inverse() * *rot);
        } else {
            if (pos) t->SetLocalPosition(*pos);
            if (rot) t->SetLocalRotation(*rot);
        }
    }
    return world.Attach(std::move(tree), parent);
}

GameObject* InstantiateClone(const GameObject& original, GameObject* parent, bool keepWorld, const Vec3* pos,
                             const Quat* rot) {
    World& world = WorldFor(parent ? parent : const_cast<GameObject*>(&original));
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto tree = CloneTree(original, world, map, pairs);
    for (auto& [src, dst] : pairs) CopyFields(src->GetType(), static_cast<const Component*>(src), static_cast<Component*>(dst), map);
    Transform* t = tree->GetTransform();
    if (pos || rot) {
        if (parent) {
            if (pos) t->SetLocalPosition(parent->GetTransform()->InverseTransformPoint(*pos));
            if (rot) t->SetLocalRotation(parent->GetTransform()->GetRotation().Inverse() * *rot);
        } else {
            if (pos) t->SetLocalPosition(*pos);
            if (rot) t->SetLocalRotation(*rot);
        }
    } else if (keepWorld) {
        const Transform* st = original.GetTransform();
        const Vec3 wp = st->GetPosition();
        const Quat wr = st->GetRotation();
        if (parent) {
            t->SetLocalPosition(parent->GetTransform()->InverseTransformPoint(wp));
            t->SetLocalRotation(parent->GetTransform()->GetRotation().Inverse() * wr);
        } else {
            t->SetLocalPosition(wp);
            t->SetLocalRotation(wr);
        }
    }
    GameObject* clone = world.Attach(std::move(tree), parent);
    if (CloneCheck::Enabled()) CloneCheck::Run(original, *clone, pairs, map);
    return clone;
}

}  // namespace

GameObject* Instantiate(const Template& original, GameObject* parent) {
    return InstantiateTemplate(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    return InstantiateTemplate(original, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    return InstantiateClone(original, parent, keepWorld, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    return InstantiateClone(original, parent, false, &position, &rotation);
}

}  // namespace engine
