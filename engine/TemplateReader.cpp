/*
 * Object trees are made here either from the JSON of templates and scenes or by cloning live
 * objects. Both ways finish the tree while it is detached and attach it to the world last, so that
 * hooks meet complete objects. BuildNode recurses through the children and hands template
 * instances to BuildInstance, which builds the named template and lays the node's own values over
 * it. References met on the way collect in the context's deferred list and are resolved once the
 * tree they point into exists. Bad input is mostly logged with its file and node path and skipped,
 * while the rest still loads.
 */
#include "engine/TemplateReader.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/CloneCheck.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/TemplateReaderSteps.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine {
namespace {

// A key outside these lists draws a warning but does not stop the build. When the code learns to
// read a new key, the key belongs here too.
const char* const kNodeKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"};
// An instance takes no "tag" or "layer"; the template's own stay in force.
const char* const kInstanceKeys[] = {"template", "name",      "active",     "position", "rotation",
                                     "scale",    "overrides", "components", "children"};
const char* const kOverrideKeys[] = {"path", "component", "fields", "active"};

template <std::size_t N>
bool IsOneOf(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

using reader::Nesting;
using reader::NodePathScope;

// Names a and b with a as the last give "a -> b -> a", which is how a cycle shows in the log.
std::string Chain(const std::vector<std::string_view>& names, std::string_view last) {
    std::string text;
    for (std::string_view n : names) text.append(n).append(" -> ");
    return text.append(last);
}

// A part that is absent or unreadable leaves the Transform as it is. An instance that gives only
// "position" therefore keeps the rotation and scale of its template's root.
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
    // The ambiguity test in the message only picks the wording; either way the component is
    // skipped and the node goes on.
    if (!type || !type->isComponent) {
        Log::Error((TypeRegistry::IsShortNameAmbiguous(typeName) ? "Ambiguous component type '" : "Unknown component type '") +
                   typeName + "' in " + ctx.file + " at '" + ctx.nodePath + "' is skipped.");
        return;
    }
    Component* c = nullptr;
    // The object already has its Transform, so an entry of that type sets values on the existing
    // one instead of adding a second.
    if (type == &Transform::StaticType()) {
        c = obj.GetTransform();
    } else {
        c = obj.AddComponent(*type);
    }
    if (!c) return;
    // nlohmann::json walks an object in sorted key order, so "enabled" is applied before "fields"
    // however the file orders them.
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

// The name a node goes by in messages before it is built.
std::string NodeName(const nlohmann::json& node) {
    // An instance without a name is shown by its template's name. BuildNode also gives this result
    // to the object it creates, so an unnamed plain node really is called "GameObject".
    if (node.is_object()) {
        if (auto it = node.find("name"); it != node.end() && it->is_string()) return it->get<std::string>();
        if (auto it = node.find("template"); it != node.end() && it->is_string()) return it->get<std::string>();
    }
    return "GameObject";
}

void BuildChildren(const nlohmann::json& node, GameObject& obj, World& world, TemplateReadContext& ctx, Nesting& nest) {
    const auto it = node.find("children");
    if (it == node.end()) return;
    if (!it->is_array()) {
        Log::Error("'children' must be a list in " + ctx.file + " at '" + ctx.nodePath + "'");
        return;
    }
    // Children are built depth first and attached in list order. One that cannot be built comes
    // back null and is left out; its siblings still load.
    for (auto& child : *it) {
        // The parent is detached, so no hook runs until the whole tree attaches.
        if (auto built = reader::BuildNode(child, world, ctx, nest)) world.Attach(std::move(built), &obj);
    }
}

// The component an override names on `target`; null, with an error, when there is none.
Component* OverriddenComponent(const nlohmann::json& entry, GameObject& target, TemplateReadContext& ctx,
                               const std::string& at) {
    const auto it = entry.find("component");
    if (it == entry.end() || !it->is_string()) {
        Log::Error("An override with \"fields\" needs a \"component\" in " + ctx.file + " at '" + at + "'; it is skipped.");
        return nullptr;
    }
    const std::string typeName = it->get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->isComponent) {
        Log::Error((TypeRegistry::IsShortNameAmbiguous(typeName) ? "Ambiguous component type '" : "Unknown component type '") +
                   typeName + "' in an override in " + ctx.file + " at '" + at + "'; it is skipped.");
        return nullptr;
    }
    // Looked up, never added: new components come from the node's "components" list.
    Component* c = target.GetComponentOfType(*type);
    if (!c) Log::Error("No " + typeName + " to override in " + ctx.file + " at '" + at + "'; the override is skipped.");
    return c;
}

// Overrides reach the template's own objects; the node's extra children are written out in full.
void ApplyOverrides(const nlohmann::json& list, GameObject& root, TemplateReadContext& ctx) {
    const std::string instancePath = ctx.nodePath;
    if (!list.is_array()) {
        Log::Error("'overrides' must be a list in " + ctx.file + " at '" + instancePath + "'");
        return;
    }
    // Field values are gathered first and read after the whole list has been seen, so two
    // overrides of one component end as a single read in which the later value of a key wins.
    // "active" is applied at once, in list order.
    std::vector<reader::PendingOverride> pending;
    for (const auto& entry : list) {
        const auto pathIt = entry.is_object() ? entry.find("path") : entry.end();
        if (!entry.is_object() || pathIt == entry.end() || !pathIt->is_string()) {
            Log::Error("An override without a \"path\" in " + ctx.file + " at '" + instancePath + "' is skipped.");
            continue;
        }
        const std::string& path = pathIt->get_ref<const std::string&>();
        // An empty path means the instance's root; anything else is searched below it.
        GameObject* target = path.empty() ? &root : root.FindChild(path);
        if (!target) {
            Log::Error("Override path '" + path + "' in " + ctx.file + " at '" + instancePath +
                       "' resolves to nothing; the override is skipped.");
            continue;
        }
        const std::string at = reader::JoinPath(instancePath, path);
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!IsOneOf(it.key(), kOverrideKeys))
                Log::Warning("Unknown key '" + it.key() + "' of an override in " + ctx.file + " at '" + at + "'");

        const auto fields = entry.find("fields");
        Component* component = nullptr;
        // Naming a component is enough to require it, even without "fields". If it cannot be found
        // the whole entry is dropped, its "active" included.
        if (fields != entry.end() || entry.contains("component")) {
            component = OverriddenComponent(entry, *target, ctx, at);
            if (!component) continue;
        }
        // Switches the target object, not the component named beside it.
        if (const auto active = entry.find("active"); active != entry.end()) {
            if (active->is_boolean()) target->SetActive(active->get<bool>());
            else Log::Error("'active' must be a bool in an override in " + ctx.file + " at '" + at + "'");
        }
        if (fields == entry.end()) continue;
        if (!fields->is_object()) {
            Log::Error("'fields' must be an object in an override in " + ctx.file + " at '" + at + "'");
            continue;
        }
        // Only pointers to the keys and values are kept, so `list` must stay alive and unchanged
        // until ReadPending returns. The two nulls say that no field has been looked up yet.
        std::vector<reader::PendingOverride::Field> named;
        named.reserve(fields->size());
        for (auto it = fields->begin(); it != fields->end(); ++it) named.push_back({&it.key(), &it.value(), nullptr, nullptr});
        reader::AddPending(pending, component, path, std::move(named));
    }
    reader::ReadPending(pending, ctx);
}

// The node's "components" list, each made on `obj`.
void ReadComponents(const nlohmann::json& node, GameObject& obj, TemplateReadContext& ctx) {
    const auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
        Log::Error("'components' must be a list in " + ctx.file + " at '" + ctx.nodePath + "'");
        return;
    }
    // Components are added in list order, and a bad entry costs only itself.
    for (auto& entry : *it) ReadComponent(entry, obj, ctx);
}

// A {"template": ...} node: the template's tree, renamed, placed and overridden by the node.
std::unique_ptr<GameObject> BuildInstance(const nlohmann::json& node, World& world, TemplateReadContext& ctx, Nesting& nest) {
    // BuildNode comes here only when the key is present, so the result of find needs no check.
    const nlohmann::json& ref = *node.find("template");
    if (!ref.is_string()) {
        Log::Error("'template' must be a template name in " + reader::Where(ctx, NodeName(node)) + "; the node is skipped.");
        return nullptr;
    }
    // The tree returned has the template's own references already resolved; what follows changes
    // it as a finished piece.
    std::unique_ptr<GameObject> obj =
        reader::BuildTemplateTree(ref.get_ref<const std::string&>(), world, ctx, nest, NodeName(node));
    if (!obj) return nullptr;

    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) obj->SetName(it->get<std::string>());
        else Log::Error("'name' must be a string in " + reader::Where(ctx, NodeName(node)));
    }
    // Opened after the renaming, so messages from here on show the instance under its final name.
    NodePathScope scope(ctx.nodePath, obj->GetName());
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsOneOf(it.key(), kInstanceKeys))
            Log::Warning("Unknown key '" + it.key() + "' of a template instance in " + ctx.file + " at '" + ctx.nodePath + "'");
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) obj->SetActive(it->get<bool>());
        else Log::Error("'active' must be a bool in " + ctx.file + " at '" + ctx.nodePath + "'");
    }
    ReadTransform(node, *obj->GetTransform(), ctx);
    // Runs before the instance's own components and children are added. Swapping the order would
    // let an override path or component lookup hit something the template did not bring.
    if (auto it = node.find("overrides"); it != node.end()) ApplyOverrides(*it, *obj, ctx);
    // Components the instance adds to the template's root (an anchor for this placement, say).
    ReadComponents(node, *obj, ctx);
    BuildChildren(node, *obj, world, ctx, nest);
    return obj;
}

}  // namespace

namespace reader {

// "Ship" and "Hull" give "Ship/Hull"; with an empty parent the result is "Hull", without a leading
// slash. An override on the root has an empty name and shows as "Ship/".
std::string JoinPath(const std::string& parentPath, std::string_view name) {
    std::string path = parentPath;
    if (!path.empty()) path += '/';
    return path.append(name);
}

std::string Where(const TemplateReadContext& ctx, std::string_view name) {
    return ctx.file + " at '" + JoinPath(ctx.nodePath, name) + "'";
}

void ReadLayer(const nlohmann::json& layer, GameObject& obj, TemplateReadContext& ctx) {
    // -1 stands for no layer. A value of another type, such as true or 3.5, leaves it there and
    // shares the error below with a number like 32; the object then keeps the layer it had.
    int value = -1;
    if (layer.is_string()) value = Layers::NameToLayer(layer.get_ref<const std::string&>());
    else if (layer.is_number_integer()) value = layer.get<int>();
    if (value < 0 || value > 31)
        Log::Error("Unknown layer " + layer.dump() + " in " + ctx.file + " at '" + ctx.nodePath + "'");
    else
        obj.SetLayer(value);
}

// `name` is what gets loaded, while `shownName` serves only the messages, where the node may go by
// another name. Null means that the node is to be skipped and the reason has been logged.
std::unique_ptr<GameObject> BuildTemplateTree(const std::string& name, World& world, TemplateReadContext& ctx,
                                              Nesting& nest, std::string_view shownName) {
    // The chain holds the templates being built around this node, not all that were built before.
    // The same template may thus stand twice side by side, but with a and b in the chain a further
    // a is refused.
    if (std::find(nest.chain.begin(), nest.chain.end(), name) != nest.chain.end()) {
        Log::Error("Template cycle " + Chain(nest.chain, name) + " in " + Where(ctx, shownName) + "; the node is skipped.");
        return nullptr;
    }
    // Bounds the recursion for long chains in which no name repeats. Both tests come before the
    // load, so a refused template is not loaded from here.
    if (nest.depth >= kMaxInstanceDepth) {
        Log::Error("Template instances nest deeper than " + std::to_string(kMaxInstanceDepth) + " (" +
                   Chain(nest.chain, name) + ") in " + Where(ctx, shownName) + "; the node is skipped.");
        return nullptr;
    }
    // A context without resources ends like a missing template.
    const Template* t = ctx.resources ? ctx.resources->Load<Template>(name) : nullptr;
    if (!t) {
        Log::Error("Template '" + name + "' not found in " + Where(ctx, shownName) + "; the node is skipped.");
        return nullptr;
    }

    // The template's own references resolve within the instance now, so that the overrides'
    // references, resolved with the rest of the file, replace them.
    TemplateReadContext inner;
    // Messages from inside the template name its own file, and its node paths start afresh at its
    // root.
    inner.file = t->Path();
    inner.resources = ctx.resources;
    nest.chain.push_back(name);
    ++nest.depth;
    std::unique_ptr<GameObject> obj = BuildTemplateRoot(*t, world, inner, nest);
    // Taken off again so that the next sibling may use the same template; push and pop have to
    // stay paired around the build.
    nest.chain.pop_back();
    --nest.depth;
    // Done before BuildInstance renames the root, applies overrides and adds children, so the
    // paths are looked up in the tree as the template describes it.
    if (obj) TemplateReader::ResolveInTemplate(inner, obj.get());
    return obj;
}

std::unique_ptr<GameObject> BuildTemplateRoot(const Template& t, World& world, TemplateReadContext& ctx, Nesting& nest) {
    // A template whose plan is clean does not enter BuildNode here, so a change to how BuildNode
    // treats a node calls for a look at BuildPlanned as well.
    const TemplatePlan& plan = t.Plan();
    return plan.clean ? BuildPlanned(plan.root, world, ctx, nest) : BuildNode(t.Json(), world, ctx, nest);
}

std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, World& world, TemplateReadContext& ctx, Nesting& nest) {
    if (node.is_object() && node.contains("template")) return BuildInstance(node, world, ctx, nest);
    std::string name = NodeName(node);
    NodePathScope scope(ctx.nodePath, name);
    // The name is moved only after the scope has used it; with the two lines swapped, the path
    // would be extended by a moved-from string.
    auto obj = world.CreateDetached(std::move(name));
    // Such a node still yields a bare object called "GameObject" instead of null, so its parent
    // gets a child in that place.
    if (!node.is_object()) {
        Log::Error("A template node must be an object in " + ctx.file + " at '" + ctx.nodePath + "'");
        return obj;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsOneOf(it.key(), kNodeKeys))
            Log::Warning("Unknown key '" + it.key() + "' in " + ctx.file + " at '" + ctx.nodePath + "'");

    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) obj->SetActive(it->get<bool>());
        else Log::Error("'active' must be a bool in " + ctx.file + " at '" + ctx.nodePath + "'");
    }
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) obj->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) ReadLayer(*it, *obj, ctx);
    // The node's own placement goes in before its components, so a Transform entry under
    // "components" has the last word on the fields it sets.
    ReadTransform(node, *obj->GetTransform(), ctx);
    ReadComponents(node, *obj, ctx);
    BuildChildren(node, *obj, world, ctx, nest);
    return obj;
}

void AddPending(std::vector<PendingOverride>& pending, Component* component, const std::string& path,
                std::vector<PendingOverride::Field> fields) {
    // Matched by the component itself, not by the path text, so entries that reach one component
    // by different routes still meet.
    auto same = std::find_if(pending.begin(), pending.end(), [&](const PendingOverride& p) { return p.component == component; });
    if (same == pending.end()) {
        // The path of the first entry is kept for messages, even when later ones are merged into
        // it.
        pending.push_back({component, &path, std::move(fields)});
        return;
    }
    // A repeated key takes the later value in its old place and a new key goes to the end: {a: 1,
    // b: 2} followed by {b: 3, c: 4} gives a 1, b 3, c 4. Nothing has been written to the
    // component yet, so the replaced value never reaches it.
    for (const PendingOverride::Field& f : fields) {
        auto old = std::find_if(same->fields.begin(), same->fields.end(),
                                [&](const PendingOverride::Field& o) { return *o.key == *f.key; });
        if (old != same->fields.end()) *old = f;
        else same->fields.push_back(f);
    }
    // Appending can break the key order, as {b} followed by {a} does; the flag tells ReadPending
    // to sort.
    same->merged = true;
}

void ReadPending(std::vector<PendingOverride>& pending, TemplateReadContext& ctx) {
    for (PendingOverride& p : pending) {
        // A merged object reads in key order, as one JSON object does.
        if (p.merged)
            std::sort(p.fields.begin(), p.fields.end(),
                      [](const PendingOverride::Field& a, const PendingOverride::Field& b) { return *a.key < *b.key; });
        NodePathScope scope(ctx.nodePath, *p.path);
        const TypeInfo& type = p.component->GetType();
        for (const PendingOverride::Field& f : p.fields) {
            // An earlier lookup is reused only when it was made on exactly this type. Entries from
            // ApplyOverrides carry null there and are looked up by name.
            const FieldInfo* info = f.foundOn == &type ? f.info : type.FindField(*f.key);
            if (!info) {
                Log::Warning("Unknown field '" + *f.key + "' of " + type.shortName + " in " + ctx.file + " at '" +
                             ctx.nodePath + "'");
                continue;
            }
            ReadField(type, *info, *f.key, p.component, *f.value, ctx);
        }
    }
}

}  // namespace reader

namespace {

// `lookup` turns a path into an object, and the deferred entry's own function stores it. An
// unresolved path is logged and nothing is assigned. The list is emptied at the end, so a second
// call on the same context does not assign anything twice.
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
    // The map and the pairs are shared by the whole recursion, so the caller ends up with one
    // table for the entire subtree.
    map[&src] = obj.get();
    obj->SetActive(src.ActiveSelf());
    obj->SetTag(src.GetTag());
    obj->SetLayer(src.GetLayer());
    Transform* t = obj->GetTransform();
    const Transform* st = src.GetTransform();
    t->SetLocalPosition(st->GetLocalPosition());
    t->SetLocalRotation(st->GetLocalRotation());
    t->SetLocalScale(st->GetLocalScale());
    // Entered by hand, because the loop below passes over the Transform.
    map[st] = t;
    for (auto& c : src.Components()) {
        // A component already waiting for destruction is not carried over into the clone.
        if (c.get() == st || c->IsPendingDestroy()) continue;
        const TypeInfo& type = c->GetType();
        // Without a factory no new component can be made; it is logged and left out, and the
        // remaining components are still cloned.
        Component* copy = type.factory ? obj->AddComponent(type) : nullptr;
        if (!copy) {
            Log::Error("Component " + type.shortName + " on '" + src.GetName() + "' cannot be cloned.");
            continue;
        }
        copy->SetEnabled(c->IsEnabled());
        map[c.get()] = copy;
        // Fields are not copied yet. InstantiateClone does that when the whole subtree is in the
        // map, so a reference to an object cloned later can be found there too.
        pairs.emplace_back(c.get(), copy);
    }
    // The parent is still detached here, and going by index keeps the children in their original
    // order.
    for (std::size_t i = 0; i < src.ChildCount(); ++i) world.Attach(CloneTree(*src.GetChild(i), world, map, pairs), obj.get());
    return obj;
}

// A parent decides the world, so that the new tree ends up in the same one.
World& WorldFor(GameObject* parent) { return parent ? *parent->GetWorld() : World::Current(); }

}  // namespace

// References stay in ctx.deferred; the caller has to run ResolveInTemplate or ResolveInScene
// before the tree is used.
std::unique_ptr<GameObject> TemplateReader::Build(const nlohmann::json& node, World& world, TemplateReadContext& ctx) {
    // The node starts its own path, as a template's root does.
    const std::string outer = std::exchange(ctx.nodePath, std::string());
    // Each call starts with its own Nesting, so the cycle and depth tests cover only what lies
    // inside this node.
    Nesting nest;
    auto tree = reader::BuildNode(node, world, ctx, nest);
    ctx.nodePath = outer;
    return tree;
}

void TemplateReader::ResolveInTemplate(TemplateReadContext& ctx, GameObject* root) {
    ResolveWith(ctx, [root](const std::string& path) -> GameObject* {
        // An empty path and "." both mean the root itself. Other paths start below it and do not
        // include its name.
        if (path.empty() || path == ".") return root;
        return root->FindChild(path);
    });
}

void TemplateReader::ResolveInScene(TemplateReadContext& ctx, const std::vector<GameObject*>& roots) {
    ResolveWith(ctx, [&roots](const std::string& path) -> GameObject* {
        // The first part picks a root and the rest is searched below it: "Ship/Hull/Gun" looks for
        // "Hull/Gun" under "Ship". Without a slash, `first` is the whole path.
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        // Roots may share a name. If the rest is not found under the first match, the next one is
        // tried; a path that is just a name takes the first match.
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
    // Both accepted shapes end as a pointer to the array inside sceneJson, so nothing is copied.
    if (sceneJson.is_array()) nodes = &sceneJson;
    else if (sceneJson.is_object() && sceneJson.contains("objects") && sceneJson["objects"].is_array())
        nodes = &sceneJson["objects"];
    if (!nodes) {
        Log::Error("Scene " + file + " must be a list of objects or {\"objects\": [...]}.");
        return false;
    }
    TemplateReadContext ctx;
    ctx.file = file;
    // Instances inside the scene load their templates through this pointer.
    if (Engine* e = Engine::Current()) ctx.resources = &e->GetResources();
    // Building, resolving and attaching are three separate passes. A reference in the first root
    // may point into the last, so all must exist before any is resolved, and attaching may run
    // hooks, so it waits until the references are set. `built` owns the trees until then, while
    // `roots` only points at them.
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> roots;
    for (auto& node : *nodes) {
        auto root = Build(node, world, ctx);
        if (!root) continue;
        roots.push_back(root.get());
        built.push_back(std::move(root));
    }
    ResolveInScene(ctx, roots);
    for (auto& b : built) world.Attach(std::move(b), nullptr, scene);
    // True means that the scene had a usable list; single nodes may still have been skipped with
    // an error.
    return true;
}

namespace {

// `pos` and `rot` are optional on their own: a null one leaves that part of the template root's
// placement as it is.
GameObject* InstantiateTemplate(const Template& original, GameObject* parent, const Vec3* pos, const Quat* rot) {
    World& world = WorldFor(parent);
    TemplateReadContext ctx;
    ctx.file = original.Path();
    if (Engine* e = Engine::Current()) ctx.resources = &e->GetResources();
    // The template itself opens the chain, so an instance of itself inside is a cycle.
    Nesting nest;
    nest.chain.push_back(original.Name());
    auto tree = reader::BuildTemplateRoot(original, world, ctx, nest);
    if (!tree) return nullptr;
    // From here on references inside the tree are set, before any hook can look at them.
    TemplateReader::ResolveInTemplate(ctx, tree.get());
    GameObject* obj = tree.get();
    if (pos || rot) {
        // Place before attaching so that Awake sees the final placement.
        Transform* t = obj->GetTransform();
        if (parent) {
            // `pos` and `rot` are world values, but the Transform stores local ones. With an
            // unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes (2, 0,
            // 0). The parent's inverse rotation stands on the left so that parent times local
            // gives `rot` again.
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
    // Without a new parent the clone goes to the original's world, not to the current one.
    World& world = WorldFor(parent ? parent : const_cast<GameObject*>(&original));
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto tree = CloneTree(original, world, map, pairs);
    // A second pass over the finished copies. The map lets references that point inside the
    // original tree be matched with their clones.
    for (auto& [src, dst] : pairs) CopyFields(src->GetType(), static_cast<const Component*>(src), static_cast<Component*>(dst), map);
    Transform* t = tree->GetTransform();
    // An explicit placement wins over keepWorld. With neither, the clone keeps the original's
    // local values, which under a different parent put it elsewhere in the world.
    if (pos || rot) {
        if (parent) {
            if (pos) t->SetLocalPosition(parent->GetTransform()->InverseTransformPoint(*pos));
            if (rot) t->SetLocalRotation(parent->GetTransform()->GetRotation().Inverse() * *rot);
        } else {
            if (pos) t->SetLocalPosition(*pos);
            if (rot) t->SetLocalRotation(*rot);
        }
    } else if (keepWorld) {
        // Takes the original's world placement and expresses it for the new parent. An original at
        // local (2, 0, 0) under an unrotated, unscaled parent at (3, 0, 0) stands at (5, 0, 0),
        // and without a new parent that becomes the clone's local position. Scale is not
        // converted: the clone keeps the local one.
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
    // Compares after attaching, while the pairs and the map of this call still exist.
    if (CloneCheck::Enabled()) CloneCheck::Run(original, *clone, pairs, map);
    return clone;
}

}  // namespace

namespace {

// One transform value of a template's root, following roots that are instances.
template <class T>
T RootValue(const Template& original, const char* key, T fallback) {
    const Template* t = &original;
    // Follows a root that is itself an instance to the template it names, until one of them gives
    // the key. If A's root is an instance of B and only B has "scale", B's value answers. The
    // depth limit ends the walk when templates refer to each other in a circle.
    for (int depth = 0; t && depth <= reader::kMaxInstanceDepth; ++depth) {
        const nlohmann::json& node = t->Json();
        // The outermost root that has the key wins, just as BuildInstance lays an instance's
        // values over those of its template.
        if (const auto it = node.find(key); it != node.end()) {
            TemplateReadContext ctx;
            ctx.file = t->Path();
            T value = fallback;
            std::string error;
            if (ReadValue(*it, value, ctx, error)) return value;
            Log::Error("'" + std::string(key) + "' of the root in " + t->Path() + ": " + error);
            return fallback;
        }
        const auto ref = node.find("template");
        Engine* e = Engine::Current();
        // The end of the walk: a plain root without the key, or no engine to load the next
        // template from.
        if (ref == node.end() || !ref->is_string() || !e) return fallback;
        t = e->GetResources().Load<Template>(ref->get<std::string>());
    }
    return fallback;  // a cycle or a missing template; instantiating it reports which
}

}  // namespace

// These read the JSON directly, so asking for a template's placement creates no object.
Vec3 Template::RootPosition() const { return RootValue(*this, "position", Vec3::Zero()); }
Quat Template::RootRotation() const { return RootValue(*this, "rotation", Quat::Identity()); }
Vec3 Template::RootScale() const { return RootValue(*this, "scale", Vec3::One()); }

GameObject* Instantiate(const Template& original, GameObject* parent) {
    // Two nulls mean that no placement was asked for, so the root stays where its template puts
    // it, relative to `parent` if there is one.
    return InstantiateTemplate(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    return InstantiateTemplate(original, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    return InstantiateClone(original, parent, keepWorld, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, GameObject* parent) {
    // keepWorld is passed as false but would make no difference, since an explicit placement is
    // tested first.
    return InstantiateClone(original, parent, false, &position, &rotation);
}

}  // namespace engine
