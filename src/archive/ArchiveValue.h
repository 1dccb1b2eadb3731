#pragma once
// How every archive record reads and writes its values. Each value is stored as a JSON text;
// a key is read by one of seven rules, each with its own fallback, so a bad or missing value
// never fails a load. A key's "stored text" is the value's text: a string as it is, a number
// or bool as its JSON text; a missing key, a JSON null or a node that is no object has none.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Clock.h"

namespace archive {

/// The reading rules and text forms shared by all archive records.
class ArchiveValue {
public:
    /// While alive, the warnings of the reading rules on this thread name `section` (the loader
    /// opens one per section it reads). Warnings name section and field, never the value.
    class SectionScope {
    public:
        explicit SectionScope(std::string section);
        ~SectionScope();
        SectionScope(const SectionScope&) = delete;
        SectionScope& operator=(const SectionScope&) = delete;

    private:
        std::string previous_;
    };

    /// The stored text of node[key]; nullopt when it has none.
    static std::optional<std::string> StoredText(const nlohmann::json& node, std::string_view key);

    /// Rule "text": the stored text; none gives the empty text.
    static std::string Text(const nlohmann::json& node, std::string_view key);
    /// Rule "text kept": the stored text, but none, empty, "null" or "0" keeps `current`.
    static std::string TextKept(const nlohmann::json& node, std::string_view key, std::string current);

    /// Rule "integer": the stored text as a decimal 32-bit integer; none or no such integer gives 0.
    static int Integer(const nlohmann::json& node, std::string_view key);
    /// Rule "integer kept": none or an empty text keeps `current`; otherwise as Integer.
    static int IntegerKept(const nlohmann::json& node, std::string_view key, int current);
    /// Rule "integer" with 64 bits, for seconds counts.
    static long long Integer64(const nlohmann::json& node, std::string_view key);
    /// Rule "integer kept" with 64 bits, for seconds counts.
    static long long IntegerKept64(const nlohmann::json& node, std::string_view key, long long current);

    /// Rule "flag": "true"/"false" in any letter case give that value, any other non-empty
    /// text true, none or an empty text false.
    static bool Flag(const nlohmann::json& node, std::string_view key);
    /// Rule "flag kept": none or an empty text keeps `current`; otherwise as Flag.
    static bool FlagKept(const nlohmann::json& node, std::string_view key, bool current);

    /// Rule "real": the stored text as a finite 32-bit real; none or no such number gives 0.
    static float Real(const nlohmann::json& node, std::string_view key);

    /// A "yyyy-MM-dd" date stored under key, at midnight; anything else gives `fallback`
    /// and a warning naming the section and key.
    static engine::DateTime Date(const nlohmann::json& node, std::string_view key, engine::DateTime fallback);
    /// `text` as a "yyyy-MM-dd" date; anything else gives `fallback` and a warning naming `what`.
    static engine::DateTime ParseDate(std::string_view text, engine::DateTime fallback, std::string_view what);

    /// Decimal text of an integer ("10000", "-3").
    static std::string IntegerText(long long value);
    /// "True" or "False".
    static std::string FlagText(bool value);
    /// Shortest decimal text that reads back to the same float, always with a point ("0.5",
    /// "1.0"); a non-finite value writes "0.0" with a warning.
    static std::string RealText(float value);
    /// "yyyy-MM-dd".
    static std::string DateText(const engine::DateTime& value);
};

}  // namespace archive
