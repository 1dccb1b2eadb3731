#pragma once
// The framework's settings service, reached as `GameEntry::Setting()`: named bool, int,
// float, text and object settings. At creation it installs a `PlayerPrefsSettingHelper` on a
// child object "Setting Helper", so the settings live in the engine's stored preferences and
// survive restarts; the game itself keeps only "App_Language5" there.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/core/ComponentBase.h"
#include "src/core/SettingManager.h"

namespace core {

/// Framework component forwarding every settings operation to its manager.
class SettingComponent : public ComponentBase {
    LS_COMPONENT(SettingComponent, ComponentBase)
public:
    /// Name of the child object that carries the storage.
    static constexpr const char* kHelperObjectName = "Setting Helper";

    /// Number of settings (-1 when the storage cannot count).
    int Count() const;
    /// Makes the settings lasting now.
    bool Save();
    /// Every setting name, when the storage can list them.
    std::vector<std::string> GetAllSettingNames();
    /// Replaces `results` with every setting name, when the storage can list them.
    void GetAllSettingNames(std::vector<std::string>* results);
    /// True when `name` is stored.
    bool HasSetting(std::string_view name);
    /// Forgets `name`; true when it was stored.
    bool RemoveSetting(std::string_view name);
    /// Forgets every setting.
    void RemoveAllSettings();

    /// The flag, or false when absent.
    bool GetBool(std::string_view name);
    /// The flag, or `defaultValue` when absent.
    bool GetBool(std::string_view name, bool defaultValue);
    /// Stores the flag.
    void SetBool(std::string_view name, bool value);
    /// The integer, or 0 when absent.
    int GetInt(std::string_view name);
    /// The integer, or `defaultValue` when absent.
    int GetInt(std::string_view name, int defaultValue);
    /// Stores the integer.
    void SetInt(std::string_view name, int value);
    /// The float, or 0 when absent.
    float GetFloat(std::string_view name);
    /// The float, or `defaultValue` when absent.
    float GetFloat(std::string_view name, float defaultValue);
    /// Stores the float.
    void SetFloat(std::string_view name, float value);
    /// The text, or the empty text when absent.
    std::string GetString(std::string_view name);
    /// The text, or `defaultValue` when absent.
    std::string GetString(std::string_view name, std::string defaultValue);
    /// Stores the text.
    void SetString(std::string_view name, std::string value);

    /// The stored `T`, or a default `T` when absent; throws SettingConversionError on bad JSON.
    template <class T>
    T GetObject(std::string_view name) {
        return m_SettingManager->GetObject<T>(name);
    }
    /// The object of class `type`, or nothing when absent; throws SettingConversionError.
    std::any GetObject(const SettingObjectType* type, std::string_view name);
    /// The stored `T`, or `defaultObj` when absent; throws SettingConversionError on bad JSON.
    template <class T>
    T GetObject(std::string_view name, std::type_identity_t<T> defaultObj) {
        return m_SettingManager->GetObject<T>(name, std::move(defaultObj));
    }
    /// The object of class `type`, or `defaultObj` when absent; throws SettingConversionError.
    std::any GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj);
    /// Stores `object` as JSON text; throws SettingConversionError when it cannot be written.
    template <class T>
    void SetObject(std::string_view name, const T& object) {
        m_SettingManager->SetObject<T>(name, object);
    }
    /// Stores `object` of class `type` as JSON text; throws SettingConversionError.
    void SetObject(std::string_view name, const SettingObjectType* type, const std::any& object);

protected:
    /// Installs the preferences storage on the "Setting Helper" child.
    void Awake() override;
    /// Loads the settings; logs "Load settings failure." when that fails.
    void Start() override;

private:
    // Made with the component, so calls before its creation hook log instead of crashing.
    std::unique_ptr<SettingManager> m_SettingManager = std::make_unique<SettingManager>();
};

}  // namespace core
