#pragma once
// Common ground of the dictionary parsers: the table they fill and the unpacking of a load's
// `LoadDictionaryInfo`.

#include <any>
#include <string>

#include "src/core/ILocalizationHelper.h"

namespace core {

/// Base of the dictionary parsers.
class LocalizationHelperBase : public ILocalizationHelper {
public:
    /// Unpacks `userData` (a `LoadDictionaryInfo`) and forwards to the four-argument form.
    bool LoadDictionary(const std::string& assetName, const engine::Asset* dictionaryObject,
                        const std::any& userData) override;
    /// Reads a loaded dictionary resource of the named dictionary.
    virtual bool LoadDictionary(const std::string& dictionaryName, const std::string& assetName,
                                const engine::Asset* dictionaryObject, const std::any& userData) = 0;

    /// Remembers the manager whose table this parser fills.
    void SetLocalizationManager(ILocalizationManager* manager) override { manager_ = manager; }

protected:
    /// The manager that installed this parser, else the localization component's; logs an error when neither exists.
    ILocalizationManager* GetLocalizationManager() const;

private:
    ILocalizationManager* manager_ = nullptr;
};

}  // namespace core
