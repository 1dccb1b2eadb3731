#pragma once
// The storage behind the setting component: where and how named settings are kept.

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/core/SettingObjectType.h"

namespace core {

/// A store of named settings of type bool, int, float, text or object (as JSON text).
class ISettingHelper {
public:
    virtual ~ISettingHelper() = default;

    /// Number of settings, or -1 when the store cannot count them.
    virtual int Count() const = 0;
    /// Reads the stored settings; false on failure.
    virtual bool Load() = 0;
    /// Makes the settings lasting now; false on failure.
    virtual bool Save() = 0;
    /// Every setting name, when the store can list them.
    virtual std::vector<std::string> GetAllSettingNames() = 0;
    /// Replaces `results` with every setting name, when the store can list them.
    virtual void GetAllSettingNames(std::vector<std::string>* results) = 0;
    /// True when `name` is stored.
    virtual bool HasSetting(std::string_view name) = 0;
    /// Forgets `name`; true when it was stored.
    virtual bool RemoveSetting(std::string_view name) = 0;
    /// Forgets every setting.
    virtual void RemoveAllSettings() = 0;

    /// The flag, or false when absent.
    virtual bool GetBool(std::string_view name) = 0;
    /// The flag, or `defaultValue` when absent.
    virtual bool GetBool(std::string_view name, bool defaultValue) = 0;
    /// Stores the flag.
    virtual void SetBool(std::string_view name, bool value) = 0;
    /// The integer, or 0 when absent.
    virtual int GetInt(std::string_view name) = 0;
    /// The integer, or `defaultValue` when absent.
    virtual int GetInt(std::string_view name, int defaultValue) = 0;
    /// Stores the integer.
    virtual void SetInt(std::string_view name, int value) = 0;
    /// The float, or 0 when absent.
    virtual float GetFloat(std::string_view name) = 0;
    /// The float, or `defaultValue` when absent.
    virtual float GetFloat(std::string_view name, float defaultValue) = 0;
    /// Stores the float.
    virtual void SetFloat(std::string_view name, float value) = 0;
    /// The text, or the empty text when absent.
    virtual std::string GetString(std::string_view name) = 0;
    /// The text, or `defaultValue` when absent.
    virtual std::string GetString(std::string_view name, std::string defaultValue) = 0;
    /// Stores the text.
    virtual void SetString(std::string_view name, std::string value) = 0;

    /// The object of class `type` stored as JSON, or nothing when absent; throws
    /// SettingConversionError on a null type or unreadable JSON.
    virtual std::any GetObject(const SettingObjectType* type, std::string_view name) = 0;
    /// The object of class `type` stored as JSON, or `defaultObj` when absent; throws as above.
    virtual std::any GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) = 0;
    /// Stores `object` of class `type` as JSON text; throws SettingConversionError on failure.
    virtual void SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) = 0;

    /// The stored `T`, or a default `T` when absent.
    template <class T>
    T GetObject(std::string_view name) {
        return SettingObjectType::Cast<T>(GetObject(&SettingObjectType::Of<T>(), name));
    }
    /// The stored `T`, or `defaultObj` when absent.
    template <class T>
    T GetObject(std::string_view name, std::type_identity_t<T> defaultObj) {
        return SettingObjectType::Cast<T>(GetObject(&SettingObjectType::Of<T>(), name, std::any(std::move(defaultObj))));
    }
    /// Stores `object` as JSON text.
    template <class T>
    void SetObject(std::string_view name, const T& object) {
        SetObject(name, &SettingObjectType::Of<T>(), std::any(object));
    }
};

}  // namespace core
