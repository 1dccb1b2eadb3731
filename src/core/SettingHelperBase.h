#pragma once
// Base of the setting storages that live on an engine object. Objects are kept as JSON text
// through the storage's own text operations, so every storage converts them the same way.

#include "engine/Component.h"
#include "src/core/ISettingHelper.h"

namespace core {

/// A setting storage that is a behaviour on an engine object.
class SettingHelperBase : public engine::Behaviour, public ISettingHelper {
    LS_COMPONENT(SettingHelperBase, engine::Behaviour)
public:
    /// The object stored as JSON text, or nothing when absent. Throws SettingConversionError
    /// "Object type is invalid." or "Can not convert to object with exception '{0}'.".
    std::any GetObject(const SettingObjectType* type, std::string_view name) final;
    /// The object stored as JSON text, or `defaultObj` when absent; throws as above.
    std::any GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) final;
    /// Stores the object as JSON text. Throws SettingConversionError "Object type is invalid."
    /// or "Can not convert to JSON with exception '{0}'.".
    void SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) final;
    using ISettingHelper::GetObject;
    using ISettingHelper::SetObject;

protected:
    /// The object of class `type` in JSON `text`; throws SettingConversionError.
    static std::any ObjectFromJson(const SettingObjectType* type, const std::string& text);
    /// The JSON text of `object` of class `type`; throws SettingConversionError.
    static std::string ObjectToJson(const SettingObjectType* type, const std::any& object);
};

}  // namespace core
