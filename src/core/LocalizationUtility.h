#pragma once
// The game's text lookup by key. Panels, configuration records and battle texts read the
// user-interface toolkit's localization table through here (not the framework's dictionaries);
// the front end owns that table and its current language and installs its lookup. Until one is
// installed a key reads as itself.

#include <functional>
#include <string>

namespace core {

/// Text lookups of the game's panels and records.
class LocalizationUtility {
public:
    /// Static only.
    LocalizationUtility() = delete;

    /// The toolkit table's lookup: the text of `key` in its current language, warning about a missing key when asked.
    using TableLookup = std::function<std::string(const std::string& key, bool warnIfMissing)>;
    /// Installs the toolkit table's lookup; an empty one puts back the stand-in that gives the key itself.
    static void SetTableLookup(TableLookup lookup);

    /// The text of `key`; an empty key gives the empty text without asking the table.
    static std::string GetValue(const std::string& key);
    /// The text of `key`, or `fallback` without a warning when the table has none.
    static std::string GetValueOr(const std::string& key, const std::string& fallback);
    /// Same as GetValue.
    static std::string GetValue2(const std::string& key);
    /// Same as GetValue.
    static std::string GetValue3(const std::string& key);
    /// Same as GetValue; the lookup used almost everywhere.
    static std::string GetValue4(const std::string& key);
    /// Same as GetValue.
    static std::string GetValue5(const std::string& key);
    /// Same as GetValue.
    static std::string GetValue6(const std::string& key);
    /// Same as GetValue.
    static std::string GetValue7(const std::string& key);
    /// Same as GetValue.
    static std::string GetValue8(const std::string& key);
};

}  // namespace core
