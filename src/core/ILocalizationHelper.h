#pragma once
// The exchangeable parser behind the localization manager: reads dictionary resources into the
// manager's table of raw strings and tells the device's language.

#include <any>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "src/core/Language.h"

namespace engine {
class Asset;
}  // namespace engine

namespace core {

class ILocalizationManager;

/// Dictionary content given as raw bytes (the length-prefixed pair format).
using DictionaryBytes = std::vector<std::uint8_t>;
/// Dictionary content: text, or raw bytes.
using DictionaryData = std::variant<std::string, DictionaryBytes>;

/// A dictionary parser installed into the localization manager.
class ILocalizationHelper {
public:
    /// Parsers are owned and used through this interface.
    virtual ~ILocalizationHelper() = default;

    /// The device's language mapped to the game's languages.
    virtual Language GetSystemLanguage() const = 0;
    /// Reads a loaded dictionary resource; `userData` carries the load's `LoadDictionaryInfo`.
    virtual bool LoadDictionary(const std::string& assetName, const engine::Asset* dictionaryObject,
                                const std::any& userData) = 0;
    /// Adds the raw strings held in `data` to the manager's table; false on a failure.
    virtual bool ParseDictionary(const DictionaryData& data, const std::any& userData) = 0;
    /// Gives a dictionary resource back to the resource cache.
    virtual void ReleaseDictionaryAsset(const engine::Asset* asset) = 0;

    /// Called by the manager that installs the parser: the table it fills from then on.
    virtual void SetLocalizationManager(ILocalizationManager* manager) { (void)manager; }
};

}  // namespace core
