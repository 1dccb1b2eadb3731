/*
 * Turns a dictionary name into a resource path under the component's current language and hands
 * both to the component's own load.
 */
#include "src/core/LocalizationExtension.h"

#include "engine/Log.h"
#include "src/core/AssetUtility.h"
#include "src/core/LocalizationComponent.h"

namespace core {

void LocalizationExtension::LoadDictionary(LocalizationComponent& localizationComponent,
                                           const std::string& dictionaryName, bool fromBytes,
                                           const std::any& userData) {
    if (dictionaryName.empty()) {
        engine::Log::Warning("Dictionary name is invalid.");
        return;
    }
    // The language is read at this moment, so it must be set before the call.
    localizationComponent.LoadDictionary(
        dictionaryName,
        AssetUtility::GetDictionaryAsset(dictionaryName, fromBytes, localizationComponent.GetLanguage()), userData);
}

}  // namespace core
