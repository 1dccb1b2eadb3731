#pragma once
// Checks names and types, then hands every operation to the installed storage.
//
// A failed check logs its error and the call still goes on to the storage, as callers expect
// the storage's own answer. Without storage (none installed yet, or its object destroyed) an
// operation logs "Setting helper is invalid." and gives the neutral value.

#include "engine/Handle.h"
#include "engine/Object.h"
#include "src/core/ISettingManager.h"

namespace core {

/// The settings service of the setting component.
class SettingManager : public ISettingManager {
public:
    /// Installs `settingHelper`; null logs "Setting helper is invalid." and keeps the one before.
    void SetSettingHelper(ISettingHelper* settingHelper) override;

    /// The storage's count (-1 when it cannot count).
    int Count() const override;
    /// Reads the stored settings.
    bool Load() override;
    /// Makes the settings lasting now.
    bool Save() override;
    /// Every setting name, when the storage can list them.
    std::vector<std::string> GetAllSettingNames() override;
    /// Replaces `results` with every setting name, when the storage can list them.
    void GetAllSettingNames(std::vector<std::string>* results) override;
    /// True when `name` is stored.
    bool HasSetting(std::string_view name) override;
    /// Forgets `name`; true when it was stored.
    bool RemoveSetting(std::string_view name) override;
    /// Forgets every setting.
    void RemoveAllSettings() override;

    /// The flag, or false when absent.
    bool GetBool(std::string_view name) override;
    /// The flag, or `defaultValue` when absent.
    bool GetBool(std::string_view name, bool defaultValue) override;
    /// Stores the flag.
    void SetBool(std::string_view name, bool value) override;
    /// The integer, or 0 when absent.
    int GetInt(std::string_view name) override;
    /// The integer, or `defaultValue` when absent.
    int GetInt(std::string_view name, int defaultValue) override;
    /// Stores the integer.
    void SetInt(std::string_view name, int value) override;
    /// The float, or 0 when absent.
    float GetFloat(std::string_view name) override;
    /// The float, or `defaultValue` when absent.
    float GetFloat(std::string_view name, float defaultValue) override;
    /// Stores the float.
    void SetFloat(std::string_view name, float value) override;
    /// The text, or the empty text when absent.
    std::string GetString(std::string_view name) override;
    /// The text, or `defaultValue` when absent.
    std::string GetString(std::string_view name, std::string defaultValue) override;
    /// Stores the text.
    void SetString(std::string_view name, std::string value) override;

    /// The object of class `type`, or nothing when absent (see ISettingHelper).
    std::any GetObject(const SettingObjectType* type, std::string_view name) override;
    /// The object of class `type`, or `defaultObj` when absent (see ISettingHelper).
    std::any GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) override;
    /// Stores `object` of class `type` as JSON text (see ISettingHelper).
    void SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) override;
    using ISettingManager::GetObject;
    using ISettingManager::SetObject;

private:
    ISettingHelper* Helper() const;
    // Every named operation: the name is checked, then the storage asked; without storage the
    // answer is the neutral value, or `fallback`.
    ISettingHelper* NamedHelper(std::string_view name) const;
    template <class T>
    T Read(std::string_view name, T (ISettingHelper::*get)(std::string_view)) const;
    template <class T>
    T ReadOr(std::string_view name, T (ISettingHelper::*get)(std::string_view, T), T fallback) const;
    template <class T>
    void Write(std::string_view name, void (ISettingHelper::*set)(std::string_view, T), T value) const;

    ISettingHelper* m_SettingHelper = nullptr;
    // Set when the storage is an engine object, whose destruction must not leave a dangling call.
    engine::Handle<engine::Object> helperObject_;
    bool helperIsObject_ = false;
};

}  // namespace core
