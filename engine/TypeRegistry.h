#pragma once
// Run-time type information for components and records: names, bases, factories, reflected
// fields and named operations (the targets of send-message).
//
// Rule: only reflected fields are copied by `Instantiate`; other members of a clone start at
// their defaults, so a component registers every field its templates or clones must carry.
// The clone check (CloneCheck.h) reports a registered field that such a member breaks.
//
// A component class declares `LS_COMPONENT(Class, Base)` in its body and registers once in its
// source file, inside the class's namespace:
//
//     LS_REGISTER_COMPONENT(Mover, "battle.Mover") {
//         t.Field("speed", &Mover::speed);
//         t.Operation("OnClick", &Mover::OnClick);
//     }
//
// A record (a plain struct nested in fields) declares `LS_RECORD(Record)` and registers with
// `LS_REGISTER_RECORD(Record, "battle.Record") { t.Field(...); }`.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class Component;
class GameObject;
class Object;
class TemplateReadContext;

/// Maps originals to their clones while a tree is copied, so references inside move along.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The argument of a named operation (send-message).
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>>;

/// One reflected field of a component or record type.
struct FieldInfo {
    std::string name;
    /// Reads the field of the instance at `self` from JSON; false with `error` set on a fault.
    std::function<bool(void* self, const nlohmann::json& value, TemplateReadContext& ctx, std::string& error)> read;
    /// Copies the field from `src` to `dst`, remapping references through the map.
    std::function<void(const void* src, void* dst, const CloneMap& map)> copy;
    /// True when the field of `clone` holds what a copy from `original` gives; a reference to
    /// an object in the map counts as equal when it names that object's clone.
    std::function<bool(const void* original, const void* clone, const CloneMap& map)> equal;
};

/// A named operation reachable by send-message.
using Operation = std::function<void(Component& self, const MessageArg& arg)>;

/// Type information of a registered component or record type.
struct TypeInfo {
    std::string shortName;
    std::string fullName;
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    /// Makes a new component of this type (components only).
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<std::pair<std::string, Operation>> operations;

    /// True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// The field of that name, searching bases too; nullptr when absent.
    const FieldInfo* FindField(std::string_view name) const;
    /// The operation of that name, searching bases too; nullptr when absent.
    const Operation* FindOperation(std::string_view name) const;
    /// Calls `fn` for every field, base fields first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

/// All registered types, by short and full name.
class TypeRegistry {
public:
    /// Adds a type; a second type with the same full name is an error.
    static void Register(TypeInfo* info);
    /// By full name, else by short name when that is unique; nullptr otherwise.
    static const TypeInfo* Find(std::string_view name);
    /// By full name only.
    static const TypeInfo* FindFull(std::string_view fullName);
    /// True when more than one type has this short name.
    static bool IsShortNameAmbiguous(std::string_view shortName);
    /// Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();
};

}  // namespace engine

/// Declares the static type information of a component class, and which frame hooks it
/// overrides (itself or through a base), so the update passes skip the others.
#define LS_COMPONENT(Class, BaseClass)                                                  \
public:                                                                                 \
    using Super = BaseClass;                                                            \
    static const ::engine::TypeInfo& StaticType();                                      \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }         \
                                                                                        \
private:                                                                                \
    LS_FRAME_HOOKS_(Class)                                                              \
                                                                                        \
private:

// A hook that a base declares private cannot be named here: it counts as overridden.
#define LS_FRAME_HOOK_BIT_(Self, Hook, Bit)                                              \
    if constexpr (requires { &Self::Hook; }) {                                           \
        if (::engine::detail::OverridesFrameHook<decltype(&Self::Hook)>) hooks |= Bit;   \
    } else {                                                                             \
        hooks |= Bit;                                                                    \
    }
#define LS_FRAME_HOOKS_(Class)                                                           \
    template <class Self = Class>                                                        \
    static constexpr unsigned LsFrameHooksOfType() {                                     \
        unsigned hooks = 0;                                                              \
        LS_FRAME_HOOK_BIT_(Self, FixedUpdate, ::engine::kFixedUpdateHook)                \
        LS_FRAME_HOOK_BIT_(Self, Update, ::engine::kUpdateHook)                          \
        LS_FRAME_HOOK_BIT_(Self, LateUpdate, ::engine::kLateUpdateHook)                  \
        return hooks;                                                                    \
    }                                                                                    \
    /* A subclass that does not declare LS_COMPONENT may override any hook. */           \
    unsigned LsFrameHooks() const override {                                             \
        return typeid(*this) == typeid(Class) ? LsFrameHooksOfType() : ::engine::kEveryFrameHook; \
    }

/// Declares the static type information of a record (a struct used inside fields).
#define LS_RECORD(Class)                           \
public:                                            \
    static const ::engine::TypeInfo& StaticType(); \
                                                   \
private:
