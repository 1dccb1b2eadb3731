#pragma once
// Registration of component and record types and their reflected fields. Included only by
// the source files that register types (it brings in the JSON library).
//
// Field kinds read from template JSON: bool, integers, float/double, string; enums by name or
// number; Vec2/Vec3/Vec4 as [x, y(, z(, w))] or {"x":..}; Quat as Euler [x, y, z] or
// [x, y, z, w]; Color as "#RRGGBB[AA]" or [r, g, b(, a)]; lists as arrays; nested records as
// objects; object references {"ref": "path"} and component references
// {"ref": "path", "component": "Type"} (resolved once the whole tree is built; paths as in
// TemplateReader); template references {"template": name}; null clears a reference.

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Resources;

/// State of one template or scene read: where we are (for messages) and what to resolve later.
class TemplateReadContext {
public:
    /// The file being read, for messages.
    std::string file;
    /// Path of the node being read, for messages.
    std::string nodePath;
    /// Where template references are looked up (may be null: they then fail).
    Resources* resources = nullptr;

    /// Queues a reference to resolve once the tree exists; `assign` gets the object or null.
    void DeferReference(std::string path, std::function<void(GameObject*)> assign);

    struct Deferred {
        std::string path;
        std::string where;
        std::function<void(GameObject*)> assign;
    };
    std::vector<Deferred> deferred;
};

/// Looks up a template asset for a {"template": name} field; null when missing.
const Template* FindTemplateForField(TemplateReadContext& ctx, const std::string& name);

/// Reads the fields of a registered type from a JSON object: unknown fields warn, faulty
/// ones log an error and keep their default. `self` is the object (a Component* for components).
/// The JSON outlives the context's queued references (they read it when they resolve).
void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& object, TemplateReadContext& ctx);
/// Reads one field of `type` already found under the name `key`, as ReadFields does.
void ReadField(const TypeInfo& type, const FieldInfo& field, const std::string& key, void* self,
               const nlohmann::json& value, TemplateReadContext& ctx);
/// Copies every reflected field of `type` from `src` to `dst`.
void CopyFields(const TypeInfo& type, const void* src, void* dst, const CloneMap& map);
/// True when every reflected field of `type` in `clone` equals the one in `original` (see FieldInfo::equal).
bool EqualFields(const TypeInfo& type, const void* original, const void* clone, const CloneMap& map);

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Item = T;
};
template <class T>
concept IsRecord = requires { T::StaticType(); } && !std::is_base_of_v<Component, T>;

namespace detail {
bool ReadFloats(const nlohmann::json& j, float* out, int min, int max, int& count, std::string& error);
std::string JsonKind(const nlohmann::json& j);
}  // namespace detail

/// Reads one value of type T.
template <class T>
bool ReadValue(const nlohmann::json& j, T& out, TemplateReadContext& ctx, std::string& error);

namespace detail {

// bool, enums, integers, floating point and strings.
template <class T>
bool ReadScalar(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return error = "expected a bool, got " + JsonKind(j), false;
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) {
            out = static_cast<T>(j.get<long long>());
        } else if (j.is_string()) {
            const EnumInfo* info = EnumRegistry::Of<T>();
            const std::string& name = j.get_ref<const std::string&>();
            const auto v = info ? info->ValueOf(name) : std::nullopt;
            if (!v) return error = "unknown enum name '" + name + "'", false;
            out = static_cast<T>(*v);
        } else {
            return error = "expected an enum name or number, got " + JsonKind(j), false;
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) return error = "expected an integer, got " + JsonKind(j), false;
        out = static_cast<T>(j.get<long long>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return error = "expected a number, got " + JsonKind(j), false;
        out = static_cast<T>(j.get<double>());
    } else {
        static_assert(std::is_same_v<T, std::string>);
        if (!j.is_string()) return error = "expected a string, got " + JsonKind(j), false;
        out = j.get_ref<const std::string&>();
    }
    return true;
}

// Vec2, Vec3, Vec4, Quat and Color.
template <class T>
bool ReadMath(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, Color>) {
        if (j.is_string()) {
            auto c = Color::Parse(j.get<std::string>());
            if (!c) return error = "bad colour '" + j.get<std::string>() + "'", false;
            out = *c;
            return true;
        }
    }
    float f[4] = {0, 0, 0, 1};
    int n = 0;
    if constexpr (std::is_same_v<T, Vec2>) {
        if (!ReadFloats(j, f, 2, 2, n, error)) return false;
        out = Vec2(f[0], f[1]);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (!ReadFloats(j, f, 3, 3, n, error)) return false;
        out = Vec3(f[0], f[1], f[2]);
    } else if constexpr (std::is_same_v<T, Vec4>) {
        if (!ReadFloats(j, f, 4, 4, n, error)) return false;
        out = Vec4(f[0], f[1], f[2], f[3]);
    } else if constexpr (std::is_same_v<T, Quat>) {
        if (!ReadFloats(j, f, 3, 4, n, error)) return false;
        out = n == 3 ? Quat::Euler(f[0], f[1], f[2]) : Quat{f[0], f[1], f[2], f[3]}.Normalized();
    } else {
        static_assert(std::is_same_v<T, Color>);
        if (!ReadFloats(j, f, 3, 4, n, error)) return false;
        out = Color(f[0], f[1], f[2], f[3]);
    }
    return true;
}

bool ReadTemplateRef(const nlohmann::json& j, TemplateRef& out, TemplateReadContext& ctx, std::string& error);

// The component a reference names on `obj`, or what GetComponent<Target> finds; null, logged,
// when there is none.
template <class Target>
Target* ReferencedComponent(GameObject& obj, const nlohmann::json& ref, const std::string& file) {
    const auto name = ref.find("component");
    const bool named = name != ref.end() && name->is_string() && !name->get_ref<const std::string&>().empty();
    Target* found = nullptr;
    if (named) {
        if (const TypeInfo* type = TypeRegistry::Find(name->get_ref<const std::string&>()))
            found = dynamic_cast<Target*>(obj.GetComponentOfType(*type));
    } else {
        found = obj.GetComponent<Target>();
    }
    if (!found)
        Log::Error("Unresolved component reference '" + ref["ref"].get<std::string>() + "' in " + file + ": no " +
                   (named ? name->get<std::string>() : std::string("matching component")));
    return found;
}

// {"ref": path(, "component": type)} or null. The JSON and the context outlive the queued
// reference: both are read again when it resolves.
template <class T>
bool ReadHandle(const nlohmann::json& j, T& out, TemplateReadContext& ctx, std::string& error) {
    using Target = typename IsHandle<T>::Target;
    if (j.is_null()) {
        out = T{};
        return true;
    }
    const auto ref = j.is_object() ? j.find("ref") : j.end();
    if (!j.is_object() || ref == j.end() || !ref->is_string())
        return error = "expected {\"ref\": path}, got " + JsonKind(j), false;
    T* slot = &out;
    ctx.DeferReference(ref->get<std::string>(), [slot, json = &j, file = &ctx.file](GameObject* obj) {
        if (!obj) return;
        if constexpr (std::is_same_v<Target, GameObject>) {
            *slot = T(obj);
        } else if (Target* found = ReferencedComponent<Target>(*obj, *json, *file)) {
            *slot = T(found);
        }
    });
    return true;
}

template <class T>
bool ReadList(const nlohmann::json& j, T& out, TemplateReadContext& ctx, std::string& error) {
    using Item = typename IsVector<T>::Item;
    if (!j.is_array()) return error = "expected a list, got " + JsonKind(j), false;
    T items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        items.emplace_back();
    }
    // References inside items point at their slots: fill in place, never reallocate after.
    out = std::move(items);
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string itemError;
        if (!ReadValue<Item>(j[i], out[i], ctx, itemError))
            Log::Error("Item " + std::to_string(i) + " of a list in " + ctx.file + " at '" + ctx.nodePath +
                       "': " + itemError);
    }
    return true;
}

}  // namespace detail

template <class T>
bool ReadValue(const nlohmann::json& j, T& out, TemplateReadContext& ctx, std::string& error) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return detail::ReadScalar(j, out, error);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                         std::is_same_v<T, Quat> || std::is_same_v<T, Color>) {
        return detail::ReadMath(j, out, error);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        return detail::ReadTemplateRef(j, out, ctx, error);
    } else if constexpr (IsHandle<T>::value) {
        return detail::ReadHandle(j, out, ctx, error);
    } else if constexpr (IsVector<T>::value) {
        return detail::ReadList(j, out, ctx, error);
    } else if constexpr (IsRecord<T>) {
        if (!j.is_object()) return error = "expected an object, got " + detail::JsonKind(j), false;
        ReadFields(T::StaticType(), &out, j, ctx);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the template reader");
    }
}

/// Copies one value, remapping references into a clone.
template <class T>
void CopyValue(const T& src, T& dst, const CloneMap& map) {
    if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        Target* target = src.Get();
        if (target) {
            auto it = map.find(static_cast<const Object*>(target));
            if (it != map.end()) {
                dst = T(static_cast<Target*>(it->second));
                return;
            }
        }
        dst = src;
    } else if constexpr (IsVector<T>::value) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) CopyValue(src[i], dst[i], map);
    } else if constexpr (IsRecord<T>) {
        CopyFields(T::StaticType(), &src, &dst, map);
    } else {
        dst = src;
    }
}

/// True when `clone` holds what CopyValue from `original` gives.
template <class T>
bool EqualValue(const T& original, const T& clone, const CloneMap& map) {
    if constexpr (IsHandle<T>::value) {
        const Object* target = original.Get();
        const Object* seen = clone.Get();
        if (target) {
            const auto it = map.find(target);
            if (it != map.end()) return seen == it->second;
        }
        return seen == target;
    } else if constexpr (IsVector<T>::value) {
        using Item = typename IsVector<T>::Item;
        if (original.size() != clone.size()) return false;
        for (std::size_t i = 0; i < original.size(); ++i)
            if (!EqualValue<Item>(original[i], clone[i], map)) return false;
        return true;
    } else if constexpr (IsRecord<T>) {
        return EqualFields(T::StaticType(), &original, &clone, map);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A copied NaN is still the same value.
        return original == clone || (original != original && clone != clone);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        return original.name == clone.name && original.asset == clone.asset;
    } else {
        return original == clone;
    }
}

/// Builds the type information of `C` during registration.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Registers a reflected field.
    template <class F>
    TypeBuilder& Field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* self, const nlohmann::json& j, TemplateReadContext& ctx, std::string& err) {
            return ReadValue<F>(j, Cast(self)->*member, ctx, err);
        };
        f.copy = [member](const void* src, void* dst, const CloneMap& map) {
            CopyValue<F>(Cast(const_cast<void*>(src))->*member, Cast(dst)->*member, map);
        };
        f.equal = [member](const void* original, const void* clone, const CloneMap& map) {
            return EqualValue<F>(Cast(const_cast<void*>(original))->*member, Cast(const_cast<void*>(clone))->*member, map);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Registers a named operation without argument.
    TypeBuilder& Operation(std::string name, void (C::*fn)()) {
        info_.operations.emplace_back(std::move(name), [fn](Component& self, const MessageArg&) {
            (static_cast<C&>(self).*fn)();
        });
        return *this;
    }
    /// Registers a named operation taking the raw argument.
    TypeBuilder& Operation(std::string name, void (C::*fn)(const MessageArg&)) {
        info_.operations.emplace_back(std::move(name), [fn](Component& self, const MessageArg& arg) {
            (static_cast<C&>(self).*fn)(arg);
        });
        return *this;
    }
    /// Registers a named operation taking one typed argument (default value when absent).
    template <class A>
    TypeBuilder& Operation(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.operations.emplace_back(std::move(name), [fn](Component& self, const MessageArg& arg) {
            Arg value{};
            if (const Arg* p = std::get_if<Arg>(&arg)) value = *p;
            (static_cast<C&>(self).*fn)(value);
        });
        return *this;
    }

    /// Builds and registers the type (called once, from StaticType()).
    static const TypeInfo& Build(const char* shortName, const char* fullName, void (*reg)(TypeBuilder&)) {
        auto* info = new TypeInfo();  // lives for the process, like the type itself
        info->shortName = shortName;
        info->fullName = fullName;
        if constexpr (std::is_base_of_v<Component, C>) {
            info->isComponent = true;
            if constexpr (!std::is_same_v<C, Component>) info->base = &C::Super::StaticType();
            if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
                info->factory = [] { return std::unique_ptr<Component>(new C()); };
        }
        TypeBuilder builder(*info);
        if (reg) reg(builder);
        TypeRegistry::Register(info);
        return *info;
    }
    /// The root component type.
    static const TypeInfo& BuildRoot(const char* shortName, const char* fullName) {
        return Build(shortName, fullName, nullptr);
    }

private:
    static C* Cast(void* self) {
        if constexpr (std::is_base_of_v<Component, C>)
            return static_cast<C*>(static_cast<Component*>(self));
        else
            return static_cast<C*>(self);
    }
    TypeInfo& info_;
};

}  // namespace engine

#define LS_TYPE_CONCAT2_(a, b) a##b
#define LS_TYPE_CONCAT_(a, b) LS_TYPE_CONCAT2_(a, b)

/// Registers a component type; the block that follows fills the builder `t`.
#define LS_REGISTER_COMPONENT(Class, FullName)                                                           \
    static void LS_TYPE_CONCAT_(LsRegister_, Class)(::engine::TypeBuilder<Class>&);                      \
    const ::engine::TypeInfo& Class::StaticType() {                                                      \
        static const ::engine::TypeInfo& info =                                                          \
            ::engine::TypeBuilder<Class>::Build(#Class, FullName, &LS_TYPE_CONCAT_(LsRegister_, Class)); \
        return info;                                                                                     \
    }                                                                                                    \
    [[maybe_unused]] static const bool LS_TYPE_CONCAT_(lsRegistered_, Class) = (Class::StaticType(), true); \
    static void LS_TYPE_CONCAT_(LsRegister_, Class)([[maybe_unused]] ::engine::TypeBuilder<Class>& t)

/// Registers a record type; the block that follows fills the builder `t`.
#define LS_REGISTER_RECORD(Class, FullName) LS_REGISTER_COMPONENT(Class, FullName)
