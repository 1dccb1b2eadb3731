#include "src/core/Localize.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/Log.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/LocalizationUtility.h"

namespace core {

std::string Localize(const std::string& key) { return LocalizationUtility::GetValue4(key); }

void InstallDictionaryTextLookup() {
    // A missing text is a fault of the dictionaries worth seeing, but a panel may ask every frame:
    // each key warns once per installed lookup.
    auto warned = std::make_shared<std::unordered_set<std::string>>();
    LocalizationUtility::SetTableLookup([warned](const std::string& key, bool warnIfMissing) -> std::string {
        LocalizationComponent* loc = GameEntry::Localization();
        if (loc && loc->HasRawString(key)) return loc->GetRawString(key);
        if (warnIfMissing && warned->insert(key).second) engine::Log::Warning("No text for key " + key);
        return key;
    });
}

}  // namespace core
