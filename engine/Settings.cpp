/*
 * Holds settings as one JSON object in values_ and reads typed values from it, falling back to the
 * caller's default when a key is absent or has another type. An absent key is silent, while a
 * wrong type logs a warning. LoadFile replaces values_ only after every check has passed, so a
 * failed load keeps the earlier settings, whereas LoadJson resets them to empty on bad input.
 */
#include "engine/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Only the key and the expected type are named: the value may be a secret.
void WrongType(std::string_view key, const char* expected) {
    Log::Warning("Settings: '" + std::string(key) + "' is not " + expected + "; using the default");
}

}  // namespace

bool Settings::LoadFile(const std::string& path) {
    // The error_code overloads report file system errors through ec instead of throwing, so an
    // inaccessible path ends in the false return below.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Log::Error("Settings: settings file " + path + (fs::exists(path, ec) ? " is not a regular file" : " is missing"));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof but not bad(), so only a real read error is caught here; an
    // empty file passes and fails later in the parser.
    if (!in.is_open() || in.bad()) {
        Log::Error("Settings: cannot read settings file " + path);
        return false;
    }
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& e) {
        // e.what() quotes the text around the error, which may be a key: report the offset only.
        Log::Error("Settings: settings file " + path + " is not valid JSON (near byte " + std::to_string(e.byte) + ")");
        return false;
    } catch (const json::exception&) {
        // A number beyond the range of a double; e.what() would quote it.
        Log::Error("Settings: settings file " + path + " is not valid JSON (a number out of range)");
        return false;
    }
    // The parser also accepts a top-level array or number, which has no keys to look up.
    if (!parsed.is_object()) {
        Log::Error("Settings: settings file " + path + " must hold a JSON object");
        return false;
    }
    values_ = std::move(parsed);
    return true;
}

void Settings::LoadJson(json object) {
    if (!object.is_object()) {
        Log::Error("Settings: settings must be a JSON object; using empty settings");
        values_ = json::object();
        return;
    }
    values_ = std::move(object);
}

bool Settings::Has(std::string_view key) const { return values_.contains(key); }

std::string Settings::GetString(std::string_view key, std::string def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (!it->is_string()) {
        WrongType(key, "a string");
        return def;
    }
    return it->get<std::string>();
}

long long Settings::GetInt(std::string_view key, long long def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Tested first because is_number_integer() is also true for unsigned values. The parser stores
    // non-negative integers as unsigned, so 9223372036854775808, one above the long long maximum,
    // reaches the warning instead of wrapping to a negative number. A value such as 5.0 is a float
    // and gets the default too.
    if (it->is_number_unsigned()) {
        const auto u = it->get<json::number_unsigned_t>();
        if (u <= static_cast<json::number_unsigned_t>(std::numeric_limits<long long>::max()))
            return static_cast<long long>(u);
    } else if (it->is_number_integer()) {
        return it->get<long long>();
    }
    WrongType(key, "an integer");
    return def;
}

bool Settings::GetBool(std::string_view key, bool def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (!it->is_boolean()) {
        WrongType(key, "true or false");
        return def;
    }
    return it->get<bool>();
}

const json& Settings::Raw() const { return values_; }

std::string Settings::ResolvePath(const std::string& commandLinePath, const std::string& resourcesDir) {
    if (!commandLinePath.empty()) return commandLinePath;
    const char* env = std::getenv(kEnvVar);
    // A variable set to an empty string counts as unset, so the path under resourcesDir is used.
    if (env != nullptr && *env != '\0') return env;
    return (fs::path(resourcesDir) / "Config" / "settings.json").string();
}

}  // namespace engine
