/*
 * Turns objects into JSON text and back on top of the text operations that a concrete storage
 * supplies. Failures derived from std::exception, in parsing or in the type's own conversion,
 * surface as SettingConversionError.
 */
#include "src/core/SettingHelperBase.h"

#include <exception>
#include <utility>

#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(SettingHelperBase, "core.SettingHelperBase") {}

namespace {

void RequireType(const SettingObjectType* type) {
    if (!type) throw SettingConversionError("Object type is invalid.");
}

}  // namespace

std::any SettingHelperBase::ObjectFromJson(const SettingObjectType* type, const std::string& text) {
    // Checked outside the try block, so its message is not wrapped in the conversion message.
    RequireType(type);
    try {
        return type->FromJson(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        throw SettingConversionError(engine::Format("Can not convert to object with exception '{0}'.", e.what()));
    }
}

std::string SettingHelperBase::ObjectToJson(const SettingObjectType* type, const std::any& object) {
    RequireType(type);
    try {
        return type->ToJson(object).dump();
    } catch (const std::exception& e) {
        throw SettingConversionError(engine::Format("Can not convert to JSON with exception '{0}'.", e.what()));
    }
}

std::any SettingHelperBase::GetObject(const SettingObjectType* type, std::string_view name) {
    RequireType(type);
    // Through GetString, so a storage that warns about a missing name still does.
    const std::string text = GetString(name);
    // Empty text may mean absent or stored as empty; HasSetting tells them apart. Stored empty
    // text goes on to the parser, which rejects it, so the call throws.
    if (text.empty() && !HasSetting(name)) return {};
    return ObjectFromJson(type, text);
}

std::any SettingHelperBase::GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) {
    RequireType(type);
    if (!HasSetting(name)) return defaultObj;
    return ObjectFromJson(type, GetString(name));
}

void SettingHelperBase::SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) {
    // Conversion finishes before SetString runs, so a failed one leaves the earlier stored value
    // untouched.
    SetString(name, ObjectToJson(type, object));
}

}  // namespace core
