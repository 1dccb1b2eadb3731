/*
 * Keeps int, float and string preferences in a map in memory and carries them to and from one JSON
 * file through the storage object. Load replaces the map with the file's contents, and Save writes
 * the whole map back. The getters and setters work on the map alone, so a change reaches the disk
 * only at the next successful Save. A file that cannot be read or parsed is renamed out of the
 * way, and the map then starts empty.
 */
#include "engine/Prefs.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Parse accepts exactly this number, so raising it makes existing files count as corrupt unless
// Parse also learns to read the older layout.
constexpr int kVersion = 1;

// JSON has no NaN or infinity, so those are written as text.
json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);  // a float widened to double prints with enough digits to read back exact
}

// Accepts the three texts FloatToJson writes as well as plain numbers, whole ones included. On
// false, `out` is left untouched.
bool FloatFromJson(const json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf") out = std::numeric_limits<float>::infinity();
        else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Checked before the cast because narrowing a double beyond float's range is undefined: 1e39
    // is refused, as FLT_MAX is about 3.4e38.
    if (!(std::fabs(d) <= FLT_MAX)) return false;  // out of float range: not a file we wrote
    out = static_cast<float>(d);
    return true;
}

bool IntFromJson(const json& j, int& out) {
    // The JSON library keeps parsed non-negative integers as unsigned, and is_number_integer is
    // true for those too, so they are handled first; read as signed, a huge one could wrap
    // negative. 3000000000 fails here, being above 2147483647.
    if (j.is_number_unsigned()) {
        const auto u = j.get<json::number_unsigned_t>();
        if (u > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    // Numbers with a fraction part stop here, even 2.0.
    if (!j.is_number_integer()) return false;
    const auto i = j.get<json::number_integer_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

}  // namespace

Prefs::Prefs(std::string folder) : storage_(std::move(folder)) {}

const std::string& Prefs::Folder() const { return storage_.Folder(); }

// Drops whatever is in memory first, including changes not yet saved.
void Prefs::Load() {
    entries_.clear();
    const fs::path path = fs::path(storage_.Folder()) / kFileName;
    std::error_code ec;
    // Looks at the name itself without following a link, so a dangling link is not mistaken for a
    // first run. Other status errors also fall through to the read, which then decides.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run

    const StorageRead read = storage_.ReadText(kFileName);
    if (!read.ok) {
        SetAside("unreadable");
        return;
    }
    if (!Parse(read.data)) {
        // Parse inserts entries as it goes, so a bad third entry would leave the first two behind.
        entries_.clear();
        SetAside("corrupt");
    }
}

// Strict: any entry we would not have written makes the whole file suspect, so it is kept
// aside intact rather than half-loaded and then overwritten by the next Save().
bool Prefs::Parse(const std::string& text) {
    const std::optional<json> parsed = ParseObject(text);
    if (!parsed) return false;
    const json& root = *parsed;
    const auto version = root.find("version");
    // The integer test comes before the get, which would throw on a text version.
    if (version == root.end() || !version->is_number_integer() || version->get<long long>() != kVersion) return false;
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) return false;

    for (const auto& [key, entry] : entries->items()) {
        if (!entry.is_object()) return false;
        const auto type = entry.find("type");
        const auto value = entry.find("value");
        if (type == entry.end() || value == entry.end() || !type->is_string()) return false;
        const auto& name = type->get_ref<const std::string&>();
        // The stored tag picks the type, since a JSON number alone does not tell an int from a
        // float. An unknown tag fails the file.
        if (name == "int") {
            int i = 0;
            if (!IntFromJson(*value, i)) return false;
            entries_.insert_or_assign(key, i);
        } else if (name == "float") {
            float f = 0.0f;
            if (!FloatFromJson(*value, f)) return false;
            entries_.insert_or_assign(key, f);
        } else if (name == "string") {
            if (!value->is_string()) return false;
            entries_.insert_or_assign(key, value->get<std::string>());
        } else {
            return false;
        }
    }
    return true;
}

void Prefs::SetAside(const std::string& reason) {
    const fs::path folder(storage_.Folder());
    const fs::path from = folder / kFileName;
    const fs::path to = folder / kCorruptName;
    std::error_code ec;
    // Clears the target even if it is a non-empty directory, which would block the rename. The
    // rename then overwrites `ec`, so only its own outcome is reported.
    fs::remove_all(to, ec);  // only the latest bad file is kept
    fs::rename(from, to, ec);
    if (ec) {
        Log::Warning("Prefs: " + from.string() + " is " + reason + " and could not be moved aside (" + ec.message() +
                     "); starting with empty preferences");
    } else {
        Log::Warning("Prefs: " + from.string() + " is " + reason + "; moved aside to " + std::string(kCorruptName) +
                     ", starting with empty preferences");
    }
}

bool Prefs::Save() {
    json entries = json::object();
    for (const auto& [key, value] : entries_) {
        json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", FloatToJson(*f)}};
        } else {
            // Anything not int or float is taken as a string; std::get throws otherwise, so a new
            // value type needs a branch here and in Parse.
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        entries[key] = std::move(entry);
    }
    const json root = {{"version", kVersion}, {"entries", std::move(entries)}};
    const std::string text = DumpJson(root, 2) + "\n";
    // A failed write leaves the entries in memory, so Save can be called again.
    if (!storage_.WriteText(kFileName, text)) {
        Log::Error("Prefs: could not save preferences in " + storage_.Folder());
        return false;
    }
    return true;
}

// No conversion between types: a key holding the float 3.0 gives `def` here, just as a missing key
// does.
int Prefs::GetInt(std::string_view key, int def) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const int* i = std::get_if<int>(&it->second);
    return i != nullptr ? *i : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const float* f = std::get_if<float>(&it->second);
    return f != nullptr ? *f : def;
}

std::string Prefs::GetString(std::string_view key, std::string def) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const std::string* s = std::get_if<std::string>(&it->second);
    return s != nullptr ? *s : def;
}

// Replaces the old value whatever its type, so after SetInt on a float key GetFloat returns its
// default.
void Prefs::SetInt(std::string_view key, int value) { entries_.insert_or_assign(std::string(key), value); }

void Prefs::SetFloat(std::string_view key, float value) { entries_.insert_or_assign(std::string(key), value); }

void Prefs::SetString(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

bool Prefs::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// A missing key is ignored.
void Prefs::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

// The file keeps its old entries until Save, so a Load before that brings them back.
void Prefs::DeleteAll() { entries_.clear(); }

}  // namespace engine
