#pragma once
// The template reader's steps shared by its two ways of reading a node: straight from the JSON
// (scenes, and templates whose reading reports something) and from a template's plan, where
// types and fields were found once. Internal to the reader's sources.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;
class Template;
class TemplateReadContext;
class Transform;
class World;
struct FieldInfo;
struct TypeInfo;

/// A template document with its component types and fields found once. A document whose
/// reading reports anything is not planned (`clean` false) and is read from its JSON each time,
/// so that every build reports the same.
struct TemplatePlan {
    struct Field {
        const FieldInfo* info;
        const std::string* key;
        const nlohmann::json* value;
    };
    struct Component {
        const TypeInfo* type = nullptr;
        std::optional<bool> enabled;
        std::vector<Field> fields;
    };
    struct Override {
        const std::string* path = nullptr;
        const std::string* typeName = nullptr;  // null when the override names no component
        const TypeInfo* type = nullptr;
        std::optional<bool> active;
        bool hasFields = false;
        std::vector<Field> fields;  // found on `type`
    };
    struct Node {
        bool instance = false;
        std::string name;  // a plain node's name; an instance's template
        std::string shownName;  // what messages call the node before it is built
        const std::string* rename = nullptr;
        std::optional<bool> active;
        const std::string* tag = nullptr;
        const nlohmann::json* layer = nullptr;  // read when building: layer names load at run time
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
        std::vector<Component> components;
        std::vector<Override> overrides;
        std::vector<Node> children;
    };
    bool clean = false;
    Node root;
};

namespace reader {

inline constexpr int kMaxInstanceDepth = 16;

// The templates whose instances enclose the node being read, outermost first; the first may be
// the file's own template, which is no instance.
struct Nesting {
    std::vector<std::string_view> chain;
    int depth = 0;
};

// Grows the context's node path by one name while a node is read.
class NodePathScope {
public:
    NodePathScope(std::string& path, std::string_view name) : path_(path), mark_(path.size()) {
        if (!path.empty()) path += '/';
        path += name;
    }
    ~NodePathScope() { path_.resize(mark_); }
    NodePathScope(const NodePathScope&) = delete;
    NodePathScope& operator=(const NodePathScope&) = delete;

private:
    std::string& path_;
    std::size_t mark_;
};

std::string JoinPath(const std::string& parentPath, std::string_view name);
// "<file> at '<node path>/<name>'", for messages about a node not built yet.
std::string Where(const TemplateReadContext& ctx, std::string_view name);

// The layer of a node by name or number; an error keeps the default.
void ReadLayer(const nlohmann::json& layer, GameObject& obj, TemplateReadContext& ctx);

// The tree of the template an instance names, with the template's own references resolved;
// null, logged, for a cycle, too deep a nesting or a missing template.
std::unique_ptr<GameObject> BuildTemplateTree(const std::string& name, World& world, TemplateReadContext& ctx,
                                              Nesting& nest, std::string_view shownName);
// A template's root node and all below it, from its plan when it has one.
std::unique_ptr<GameObject> BuildTemplateRoot(const Template& t, World& world, TemplateReadContext& ctx, Nesting& nest);
// Read from the JSON; null only for an instance that cannot be made (logged).
std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, World& world, TemplateReadContext& ctx, Nesting& nest);
// Read from a plan; null only for an instance that cannot be made (logged).
std::unique_ptr<GameObject> BuildPlanned(const TemplatePlan::Node& node, World& world, TemplateReadContext& ctx,
                                         Nesting& nest);

// The fields the overrides of one instance give one component, merged so that a field named
// twice is read once and the later wins.
struct PendingOverride {
    struct Field {
        const std::string* key;
        const nlohmann::json* value;
        const TypeInfo* foundOn;  // the type `info` was found on; null to look it up by name
        const FieldInfo* info;
    };
    Component* component;
    const std::string* path;  // of the first override, from the instance
    std::vector<Field> fields;
    bool merged = false;
};
// Adds an override's fields to the pending list.
void AddPending(std::vector<PendingOverride>& pending, Component* component, const std::string& path,
                std::vector<PendingOverride::Field> fields);
// Reads the pending fields, in key order, each at its override's path below the instance.
void ReadPending(std::vector<PendingOverride>& pending, TemplateReadContext& ctx);

}  // namespace reader
}  // namespace engine
