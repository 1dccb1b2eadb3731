#include "src/core/Localize.h"

#include "engine/Log.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/LocalizationUtility.h"

namespace core {

std::string Localize(const std::string& key) { return LocalizationUtility::GetValue4(key); }

void InstallDictionaryTextLookup() {
    LocalizationUtility::SetTableLookup([](const std::string& key, bool warnIfMissing) -> std::string {
        LocalizationComponent* loc = GameEntry::Localization();
        if (loc && loc->HasRawString(key)) return loc->GetRawString(key);
        if (warnIfMissing) engine::Log::Debug("No text for key " + key);
        return key;
    });
}

}  // namespace core
