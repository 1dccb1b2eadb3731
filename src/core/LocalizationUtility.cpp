/*
 * Forwards text queries to one process-wide lookup function that other code installs. The GetValue
 * family passes through Value, which asks the lookup to warn about a missing key, while GetValueOr
 * asks it quietly and picks the fallback itself.
 */
#include "src/core/LocalizationUtility.h"

#include <utility>

namespace core {

namespace {

// A function-local static is built on first use, so a lookup can be installed even from start-up
// code of another source file.
LocalizationUtility::TableLookup& Lookup() {
    static LocalizationUtility::TableLookup lookup;
    return lookup;
}

std::string Value(const std::string& key) {
    if (key.empty()) return {};
    const LocalizationUtility::TableLookup& lookup = Lookup();
    return lookup ? lookup(key, true) : key;
}

}  // namespace

void LocalizationUtility::SetTableLookup(TableLookup lookup) { Lookup() = std::move(lookup); }

std::string LocalizationUtility::GetValue(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValueOr(const std::string& key, const std::string& fallback) {
    const LocalizationUtility::TableLookup& lookup = Lookup();
    if (key.empty() || !lookup) return fallback;
    std::string text = lookup(key, false);
    // A miss is recognised by the key coming back unchanged, so an installed lookup must answer a
    // missing key with that key.
    return text == key ? fallback : text;
}
std::string LocalizationUtility::GetValue2(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue3(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue4(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue5(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue6(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue7(const std::string& key) { return Value(key); }
std::string LocalizationUtility::GetValue8(const std::string& key) { return Value(key); }

}  // namespace core
