// The stored preferences: prefs.json read through Prefs::Load (engine::Prefs::Parse, or the file
// set aside), then a save and a second load of what the save wrote.
//
// Input: the text of prefs.json.
//
// Traps: a value read back from the saved file differs from the value loaded (by key and type;
// a float by its bits), a key is lost or gained, or saving the read-back preferences writes
// another text.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        // Memory-backed where there is such a folder: every save syncs the file.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "longshot-fuzz-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return fs::path(pattern);
    }();
    return folder;
}

std::string ReadSaved() {
    std::ifstream in(Folder() / engine::Prefs::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same value under `key`, of the same type, in both.
bool SameValue(const engine::Prefs& a, const engine::Prefs& b, const std::string& key) {
    if (a.HasKey(key) != b.HasKey(key)) return false;
    constexpr int kNoInt = -0x5eed;
    const std::string noText = "\x01no text";
    if (a.GetInt(key, kNoInt) != b.GetInt(key, kNoInt)) return false;
    if (a.GetString(key, noText) != b.GetString(key, noText)) return false;
    return SameFloat(a.GetFloat(key, -1.5e-7f), b.GetFloat(key, -1.5e-7f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove(Folder() / engine::Prefs::kCorruptName, ec);
    {
        std::ofstream out(Folder() / engine::Prefs::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Prefs loaded(Folder().string());
    loaded.Load();
    if (!loaded.Save()) __builtin_trap();
    const std::string saved = ReadSaved();

    engine::Prefs again(Folder().string());
    again.Load();
    // Every key the input names, and every key the save wrote.
    const nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (input.is_object())
        if (const auto entries = input.find("entries"); entries != input.end() && entries->is_object())
            for (const auto& [key, value] : entries->items())
                if (!SameValue(loaded, again, key)) __builtin_trap();
    const nlohmann::json written = nlohmann::json::parse(saved, nullptr, false);
    if (!written.is_object() || !written.contains("entries")) __builtin_trap();
    for (const auto& [key, value] : written["entries"].items())
        if (!loaded.HasKey(key) || !SameValue(loaded, again, key)) __builtin_trap();

    if (!again.Save() || ReadSaved() != saved) __builtin_trap();
    return 0;
}
