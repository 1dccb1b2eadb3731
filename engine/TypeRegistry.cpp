/*
 * Keeps a process-wide index of type descriptions and uses them to read, copy and compare objects
 * field by field without knowing their C++ type. Register fills the index, and the lookups return
 * the same pointers that were registered. Reading goes from a JSON key through FindField to that
 * field's read function, while copying and comparing walk the whole base chain through
 * ForEachField. The helpers in detail turn JSON into template references and float groups, and
 * report a fault through an error string that ReadField logs.
 */
#include "engine/TypeRegistry.h"

#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

namespace engine {
namespace {

struct RegistryState {
    std::vector<const TypeInfo*> all;
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    std::map<std::string, const TypeInfo*, std::less<>> byFull;
    // Holds a list per short name because types with different full names may share one, and the
    // list's size tells whether the name is unique.
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byShort;
};

// Built on first use and never deleted, so it works during static initialization in any source
// file and still exists during static destruction.
RegistryState& State() {
    static RegistryState* s = new RegistryState();
    return *s;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, so each type must have exactly one TypeInfo object.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The search starts at the type itself, so a field hides a base field of the same name. The
    // result points into the fields vector and is valid only while that vector does not change.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == name) return &f;
    return nullptr;
}

const Operation* TypeInfo::FindOperation(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& [n, op] : t->operations)
            if (n == name) return &op;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    // Unlike FindField, this visits a base field even when a derived type has one of the same
    // name.
    if (base) base->ForEachField(fn);
    for (const auto& f : fields) fn(f);
}

// Stores the pointer itself, so the TypeInfo must live as long as the registry is used, and its
// names must be set before this call. On a duplicate full name the first registration stays and
// the second is left out of all three containers.
void TypeRegistry::Register(TypeInfo* info) {
    auto& s = State();
    if (s.byFull.count(info->fullName)) {
        Log::Error("Type '" + info->fullName + "' is registered twice.");
        return;
    }
    s.all.push_back(info);
    s.byFull[info->fullName] = info;
    s.byShort[info->shortName].push_back(info);
}

const TypeInfo* TypeRegistry::FindFull(std::string_view fullName) {
    auto& s = State();
    auto it = s.byFull.find(fullName);
    return it == s.byFull.end() ? nullptr : it->second;
}

// A full name wins over a short one. With "battle.Mover" and "ui.Mover" registered under the short
// name "Mover", Find("Mover") gives nullptr, while both full names still resolve.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    if (const TypeInfo* t = FindFull(name)) return t;
    auto& s = State();
    auto it = s.byShort.find(name);
    if (it == s.byShort.end() || it->second.size() != 1) return nullptr;
    return it->second.front();
}

bool TypeRegistry::IsShortNameAmbiguous(std::string_view shortName) {
    auto& s = State();
    auto it = s.byShort.find(shortName);
    return it != s.byShort.end() && it->second.size() > 1;
}

std::vector<const TypeInfo*> TypeRegistry::All() { return State().all; }

// --- field reading ---

void TemplateReadContext::DeferReference(std::string path, std::function<void(GameObject*)> assign) {
    // Nothing is resolved here; the path is queued with the node path current at this moment and
    // the callback that takes the object.
    deferred.push_back({std::move(path), nodePath, std::move(assign)});
}

const Template* FindTemplateForField(TemplateReadContext& ctx, const std::string& name) {
    if (!ctx.resources) return nullptr;
    return ctx.resources->Load<Template>(name);
}

void ReadField(const TypeInfo& type, const FieldInfo& field, const std::string& key, void* self,
               const nlohmann::json& value, TemplateReadContext& ctx) {
    // A failed read is logged and goes no further, so one bad value does not stop the remaining
    // fields.
    std::string error;
    if (!field.read(self, value, ctx, error))
        Log::Error("Field '" + key + "' of " + type.shortName + " in " + ctx.file + " at '" + ctx.nodePath + "': " + error);
}

void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& object, TemplateReadContext& ctx) {
    // The loop is driven by the JSON, not by the type: fields that the object does not mention
    // keep the value they had, and the order of reading is that of the JSON object.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            Log::Warning("Unknown field '" + it.key() + "' of " + type.shortName + " in " + ctx.file + " at '" +
                         ctx.nodePath + "'");
            continue;
        }
        ReadField(type, *field, it.key(), self, it.value(), ctx);
    }
}

// Both pointers must refer to instances of the given type, since the field functions receive them
// as untyped memory.
void CopyFields(const TypeInfo& type, const void* src, void* dst, const CloneMap& map) {
    type.ForEachField([&](const FieldInfo& f) { f.copy(src, dst, map); });
}

bool EqualFields(const TypeInfo& type, const void* original, const void* clone, const CloneMap& map) {
    bool equal = true;
    type.ForEachField([&](const FieldInfo& f) {
        // ForEachField cannot be stopped early, so the flag skips the remaining comparisons after
        // the first difference. A field without an equal function counts as equal.
        if (equal && f.equal && !f.equal(original, clone, map)) equal = false;
    });
    return equal;
}

namespace detail {

bool ReadTemplateRef(const nlohmann::json& j, TemplateRef& out, TemplateReadContext& ctx, std::string& error) {
    // An explicit null clears the reference and is a success, not an error.
    if (j.is_null()) {
        out = TemplateRef{};
        return true;
    }
    std::string name;
    // Two spellings are accepted: an object with a string under "template", or the bare name as a
    // string.
    if (j.is_object() && j.contains("template") && j["template"].is_string())
        name = j["template"].get<std::string>();
    else if (j.is_string())
        name = j.get<std::string>();
    else
        return error = "expected {\"template\": name}, got " + JsonKind(j), false;
    const Template* t = FindTemplateForField(ctx, name);
    if (!t) return error = "template '" + name + "' not found", false;
    // Reached only when the template was found, so a failed read leaves the previous reference in
    // place.
    out = TemplateRef{name, t};
    return true;
}

std::string JsonKind(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "something else";
    }
}

// Accepts a list or an object with the keys x, y, z, w, and sets count only on success. The
// caller's array must have room for max floats, and max may not exceed 4, the number of keys.
bool ReadFloats(const nlohmann::json& j, float* out, int min, int max, int& count, std::string& error) {
    static const char* const keys[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        const int n = static_cast<int>(j.size());
        if (n < min || n > max) {
            // The range is shortened when both limits agree: 2 and 3 give "expected 2-3 numbers",
            // 3 and 3 give "expected 3 numbers".
            error = "expected " + std::to_string(min) + (min == max ? "" : "-" + std::to_string(max)) +
                    " numbers, got " + std::to_string(n);
            return false;
        }
        // All elements are checked before the first is stored, so a bad list leaves the output
        // untouched.
        for (int i = 0; i < n; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) return error = "expected numbers in the list", false;
        }
        for (int i = 0; i < n; ++i) out[i] = j[static_cast<std::size_t>(i)].get<float>();
        count = n;
        return true;
    }
    if (j.is_object()) {
        int n = 0;
        for (int i = 0; i < max; ++i) {
            auto it = j.find(keys[i]);
            // Components must follow each other from x on. With min 2, an object holding only x
            // and z stops at the missing y with n = 1 and is rejected below.
            if (it == j.end()) break;
            if (!it->is_number()) return error = std::string("'") + keys[i] + "' is not a number", false;
            out[i] = it->get<float>();
            n = i + 1;
        }
        if (n < min) return error = "missing components", false;
        count = n;
        return true;
    }
    error = "expected a list of numbers, got " + JsonKind(j);
    return false;
}

}  // namespace detail
}  // namespace engine
