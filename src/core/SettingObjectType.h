#pragma once
// How a class of setting objects converts to and from JSON, so settings can hold whole
// objects as JSON text. `SettingObjectType::Of<T>()` works for every T with nlohmann
// to_json/from_json (free functions found by argument-dependent lookup).

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

namespace core {

/// A conversion between a setting object and its JSON text failed; raised to the caller.
class SettingConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The JSON conversions of one class of setting objects, with objects held in std::any.
class SettingObjectType {
public:
    /// Builds an object from JSON; throws when the JSON does not fit the class.
    using Reader = std::function<std::any(const nlohmann::json&)>;
    /// Writes an object as JSON; throws std::bad_any_cast for an object of another class.
    using Writer = std::function<nlohmann::json(const std::any&)>;

    /// A class named `name` converted by `reader` and `writer`.
    SettingObjectType(std::string name, Reader reader, Writer writer)
        : name_(std::move(name)), reader_(std::move(reader)), writer_(std::move(writer)) {}

    /// The class's name, for messages.
    const std::string& Name() const { return name_; }
    /// The object `json` describes; throws on a mismatch.
    std::any FromJson(const nlohmann::json& json) const { return reader_(json); }
    /// The JSON of `object`; throws on a mismatch.
    nlohmann::json ToJson(const std::any& object) const { return writer_(object); }

    /// The conversions of class `T`, made once per class.
    template <class T>
    static const SettingObjectType& Of() {
        static const SettingObjectType type(
            typeid(T).name(), [](const nlohmann::json& json) { return std::any(json.get<T>()); },
            [](const std::any& object) { return nlohmann::json(std::any_cast<const T&>(object)); });
        return type;
    }

    /// The `T` in `object`, or a default `T` when it holds nothing (a setting that is absent).
    template <class T>
    static T Cast(const std::any& object) {
        if (!object.has_value()) return T{};
        return std::any_cast<T>(object);
    }

private:
    std::string name_;
    Reader reader_;
    Writer writer_;
};

}  // namespace core
