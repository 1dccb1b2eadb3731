#include "src/core/XmlLocalizationHelper.h"

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/AssetUtility.h"
#include "src/core/ILocalizationManager.h"
#include "src/core/ReferenceType.h"

namespace core {

namespace {

bool Fail(const std::string& reason) {
    engine::Log::Warning(engine::Format("Can not parse dictionary data with exception '{0}'.", reason));
    return false;
}

bool Named(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

}  // namespace

bool XmlLocalizationHelper::ParseDictionary(const DictionaryData& data, const std::any& /*userData*/) {
    const auto* text = std::get_if<std::string>(&data);
    if (!text) {
        engine::Log::Warning(engine::Format("Can not parse dictionary data which type '{0}' is invalid.",
                                            ReferenceType::FullNameOf(typeid(DictionaryBytes))));
        return false;
    }
    ILocalizationManager* manager = GetLocalizationManager();
    if (!manager) return false;
    const std::string currentLanguage = AssetUtility::LanguageName(manager->GetLanguage());

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return Fail(engine::Format("{0} at offset {1}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) return Fail("the document has no 'Dictionaries' element");

    for (const pugi::xml_node& dictionary : root.children()) {
        if (!Named(dictionary, "Dictionary")) continue;
        const pugi::xml_attribute language = dictionary.attribute("Language");
        if (!language) return Fail("a 'Dictionary' element has no 'Language' attribute");
        if (currentLanguage != language.value()) continue;
        for (const pugi::xml_node& entry : dictionary.children()) {
            if (!Named(entry, "String")) continue;
            const pugi::xml_attribute key = entry.attribute("Key");
            const pugi::xml_attribute value = entry.attribute("Value");
            if (!key) return Fail("a 'String' element has no 'Key' attribute");
            if (!value) return Fail(engine::Format("the 'String' element '{0}' has no 'Value' attribute", key.value()));
            if (!manager->AddRawString(key.value(), value.value())) {
                engine::Log::Warning(engine::Format(
                    "Can not add raw string with key '{0}' which may be invalid or duplicate.", key.value()));
                return false;
            }
        }
    }
    return true;
}

}  // namespace core
