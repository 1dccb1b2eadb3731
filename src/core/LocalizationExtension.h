#pragma once
// Loading a dictionary by its name alone: the resource is found under the current language.

#include <any>
#include <string>

namespace core {

class LocalizationComponent;

/// Dictionary loads by name through the localization component.
class LocalizationExtension {
public:
    /// Static only.
    LocalizationExtension() = delete;

    /// Loads "Localization/<current language>/Dictionaries/<dictionaryName>"; an empty name is refused.
    static void LoadDictionary(LocalizationComponent& localizationComponent, const std::string& dictionaryName,
                               bool fromBytes, const std::any& userData);
};

}  // namespace core
