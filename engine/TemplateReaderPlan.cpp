// A template's plan: its JSON walked once, with component types, fields and placements found,
// so that building an instance looks nothing up by name but the templates it names and the
// targets of its overrides. Anything the reading would report sends the whole document back to
// the JSON path, which reports it on every build as before.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReaderSteps.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine {
namespace {

using Plan = TemplatePlan;

bool KeysAmong(const nlohmann::json& object, std::initializer_list<std::string_view> keys) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) return false;
    return true;
}

// An optional bool key; false when it is there and no bool.
bool PlanBool(const nlohmann::json& object, const char* key, std::optional<bool>& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

template <class T>
bool PlanValue(const nlohmann::json& object, const char* key, std::optional<T>& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    TemplateReadContext unused;
    std::string error;
    T value;
    if (!ReadValue(*it, value, unused, error)) return false;
    out = value;
    return true;
}

bool PlanTransform(const nlohmann::json& node, Plan::Node& out) {
    return PlanValue(node, "position", out.position) && PlanValue(node, "rotation", out.rotation) &&
           PlanValue(node, "scale", out.scale);
}

// The fields of a JSON object, each found on `type`.
bool PlanFields(const TypeInfo& type, const nlohmann::json& object, std::vector<Plan::Field>& out) {
    if (!object.is_object()) return false;
    out.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) return false;
        out.push_back({field, &it.key(), &it.value()});
    }
    return true;
}

const TypeInfo* ComponentType(const nlohmann::json& name) {
    if (!name.is_string()) return nullptr;
    const TypeInfo* type = TypeRegistry::Find(name.get_ref<const std::string&>());
    return type && type->isComponent ? type : nullptr;
}

bool PlanComponent(const nlohmann::json& entry, Plan::Component& out) {
    if (!entry.is_object() || !KeysAmong(entry, {"type", "enabled", "fields"})) return false;
    const auto type = entry.find("type");
    if (type == entry.end() || !(out.type = ComponentType(*type))) return false;
    if (!PlanBool(entry, "enabled", out.enabled)) return false;
    const auto fields = entry.find("fields");
    return fields == entry.end() || PlanFields(*out.type, *fields, out.fields);
}

bool PlanComponents(const nlohmann::json& node, Plan::Node& out) {
    const auto list = node.find("components");
    if (list == node.end()) return true;
    if (!list->is_array()) return false;
    out.components.resize(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!PlanComponent((*list)[i], out.components[i])) return false;
    return true;
}

bool PlanOverride(const nlohmann::json& entry, Plan::Override& out) {
    if (!entry.is_object() || !KeysAmong(entry, {"path", "component", "fields", "active"})) return false;
    const auto path = entry.find("path");
    if (path == entry.end() || !path->is_string()) return false;
    out.path = &path->get_ref<const std::string&>();
    const auto fields = entry.find("fields");
    if (const auto name = entry.find("component"); name != entry.end() || fields != entry.end()) {
        if (name == entry.end() || !(out.type = ComponentType(*name))) return false;
        out.typeName = &name->get_ref<const std::string&>();
    }
    if (!PlanBool(entry, "active", out.active)) return false;
    out.hasFields = fields != entry.end();
    return !out.hasFields || PlanFields(*out.type, *fields, out.fields);
}

bool PlanNode(const nlohmann::json& node, Plan::Node& out);

bool PlanChildren(const nlohmann::json& node, Plan::Node& out) {
    const auto list = node.find("children");
    if (list == node.end()) return true;
    if (!list->is_array()) return false;
    out.children.resize(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!PlanNode((*list)[i], out.children[i])) return false;
    return true;
}

bool PlanInstance(const nlohmann::json& node, Plan::Node& out) {
    const nlohmann::json& ref = node["template"];
    if (!ref.is_string()) return false;
    out.instance = true;
    out.name = ref.get<std::string>();
    out.shownName = out.name;
    if (const auto name = node.find("name"); name != node.end()) {
        if (!name->is_string()) return false;
        out.rename = &name->get_ref<const std::string&>();
        out.shownName = *out.rename;
    }
    if (!KeysAmong(node, {"template", "name", "active", "position", "rotation", "scale", "overrides", "components",
                          "children"}))
        return false;
    if (!PlanBool(node, "active", out.active) || !PlanTransform(node, out)) return false;
    if (const auto list = node.find("overrides"); list != node.end()) {
        if (!list->is_array()) return false;
        out.overrides.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!PlanOverride((*list)[i], out.overrides[i])) return false;
    }
    return PlanComponents(node, out) && PlanChildren(node, out);
}

bool PlanNode(const nlohmann::json& node, Plan::Node& out) {
    if (!node.is_object()) return false;
    if (node.contains("template")) return PlanInstance(node, out);
    if (!KeysAmong(node, {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"}))
        return false;
    out.name = "GameObject";
    if (const auto name = node.find("name"); name != node.end() && name->is_string()) out.name = name->get<std::string>();
    out.shownName = out.name;
    if (const auto tag = node.find("tag"); tag != node.end() && tag->is_string()) out.tag = &tag->get_ref<const std::string&>();
    if (const auto layer = node.find("layer"); layer != node.end()) out.layer = &*layer;
    if (!PlanBool(node, "active", out.active) || !PlanTransform(node, out)) return false;
    return PlanComponents(node, out) && PlanChildren(node, out);
}

void PlacePlanned(const Plan::Node& node, Transform& t) {
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(*node.rotation);
    if (node.scale) t.SetLocalScale(*node.scale);
}

void AddPlannedComponent(const Plan::Component& planned, GameObject& obj, TemplateReadContext& ctx) {
    Component* c = planned.type == &Transform::StaticType() ? obj.GetTransform() : obj.AddComponent(*planned.type);
    if (!c) return;
    if (planned.enabled) c->SetEnabled(*planned.enabled);
    for (const Plan::Field& f : planned.fields) ReadField(*planned.type, *f.info, *f.key, c, *f.value, ctx);
}

// Same messages as the JSON path gives for the faults only a build can find: a path that
// reaches nothing, a component that is not there.
void ApplyPlannedOverrides(const std::vector<Plan::Override>& overrides, GameObject& root, TemplateReadContext& ctx) {
    std::vector<reader::PendingOverride> pending;
    for (const Plan::Override& o : overrides) {
        GameObject* target = o.path->empty() ? &root : root.FindChild(*o.path);
        if (!target) {
            Log::Error("Override path '" + *o.path + "' in " + ctx.file + " at '" + ctx.nodePath +
                       "' resolves to nothing; the override is skipped.");
            continue;
        }
        Component* component = nullptr;
        if (o.type) {
            component = target->GetComponentOfType(*o.type);
            if (!component) {
                Log::Error("No " + *o.typeName + " to override in " + ctx.file + " at '" +
                           reader::JoinPath(ctx.nodePath, *o.path) + "'; the override is skipped.");
                continue;
            }
        }
        if (o.active) target->SetActive(*o.active);
        if (!o.hasFields) continue;
        std::vector<reader::PendingOverride::Field> fields;
        fields.reserve(o.fields.size());
        for (const Plan::Field& f : o.fields) fields.push_back({f.key, f.value, o.type, f.info});
        reader::AddPending(pending, component, *o.path, std::move(fields));
    }
    reader::ReadPending(pending, ctx);
}

void BuildPlannedChildren(const Plan::Node& node, GameObject& obj, World& world, TemplateReadContext& ctx,
                          reader::Nesting& nest) {
    // The parent is detached, so no hook runs until the whole tree attaches.
    for (const Plan::Node& child : node.children)
        if (auto built = reader::BuildPlanned(child, world, ctx, nest)) world.Attach(std::move(built), &obj);
}

std::unique_ptr<GameObject> BuildPlannedInstance(const Plan::Node& node, World& world, TemplateReadContext& ctx,
                                                 reader::Nesting& nest) {
    std::unique_ptr<GameObject> obj = reader::BuildTemplateTree(node.name, world, ctx, nest, node.shownName);
    if (!obj) return nullptr;
    if (node.rename) obj->SetName(*node.rename);
    reader::NodePathScope scope(ctx.nodePath, obj->GetName());
    if (node.active) obj->SetActive(*node.active);
    PlacePlanned(node, *obj->GetTransform());
    if (!node.overrides.empty()) ApplyPlannedOverrides(node.overrides, *obj, ctx);
    for (const Plan::Component& c : node.components) AddPlannedComponent(c, *obj, ctx);
    BuildPlannedChildren(node, *obj, world, ctx, nest);
    return obj;
}

}  // namespace

namespace reader {

std::unique_ptr<GameObject> BuildPlanned(const Plan::Node& node, World& world, TemplateReadContext& ctx, Nesting& nest) {
    if (node.instance) return BuildPlannedInstance(node, world, ctx, nest);
    auto obj = world.CreateDetached(node.name);
    NodePathScope scope(ctx.nodePath, node.name);
    if (node.active) obj->SetActive(*node.active);
    if (node.tag) obj->SetTag(*node.tag);
    if (node.layer) ReadLayer(*node.layer, *obj, ctx);
    PlacePlanned(node, *obj->GetTransform());
    for (const Plan::Component& c : node.components) AddPlannedComponent(c, *obj, ctx);
    BuildPlannedChildren(node, *obj, world, ctx, nest);
    return obj;
}

}  // namespace reader

const TemplatePlan& Template::Plan() const {
    if (!plan_) {
        auto plan = std::make_shared<TemplatePlan>();
        plan->clean = PlanNode(Json(), plan->root);
        if (!plan->clean) plan->root = {};
        plan_ = std::move(plan);
    }
    return *plan_;
}

}  // namespace engine
