/*
 * Unpacks the load record for the parsers and finds the manager whose table they fill.
 */
#include "src/core/LocalizationHelperBase.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/GameEntry.h"
#include "src/core/LoadDictionaryInfo.h"
#include "src/core/LocalizationComponent.h"

namespace core {

bool LocalizationHelperBase::LoadDictionary(const std::string& assetName, const engine::Asset* dictionaryObject,
                                            const std::any& userData) {
    // The pointer form of any_cast gives null for another type instead of throwing; the test below
    // also catches an empty shared pointer.
    const auto* info = std::any_cast<std::shared_ptr<LoadDictionaryInfo>>(&userData);
    if (!info || !*info) {
        engine::Log::Warning(engine::Format("Load dictionary info of '{0}' is invalid.", assetName));
        return false;
    }
    return LoadDictionary((*info)->GetDictionaryName(), assetName, dictionaryObject, (*info)->GetUserData());
}

ILocalizationManager* LocalizationHelperBase::GetLocalizationManager() const {
    // The manager set by the installer wins; the component's is a fallback, and the result can
    // still be null.
    if (manager_) return manager_;
    LocalizationComponent* component = GameEntry::Localization();
    ILocalizationManager* manager = component ? component->GetLocalizationManager() : nullptr;
    if (!manager) engine::Log::Error("Localization manager is invalid.");
    return manager;
}

}  // namespace core
