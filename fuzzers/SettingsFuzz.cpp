// The settings file read at start: the JSON reader, the archive key check and the typed getters
// every subsystem uses, and a cipher made from whatever key passes the check.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "src/archive/ArchiveCipher.h"

namespace {

const std::string& Path() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("longshot-fuzz-settings-" + std::to_string(::getpid()) + ".json")).string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Settings settings;
    if (!settings.LoadFile(Path())) return 0;
    for (const auto& item : settings.Raw().items()) {
        (void)settings.GetString(item.key());
        (void)settings.GetInt(item.key());
        (void)settings.GetBool(item.key());
    }
    if (archive::ArchiveCipher::KeyProblem(settings).empty()) {
        const archive::ArchiveCipher cipher(settings.GetString(archive::ArchiveCipher::kKeySetting));
        const archive::CipherResult sealed = cipher.Encrypt("{\"probe\":true}");
        if (!sealed.ok || cipher.Decrypt(sealed.text).text != "{\"probe\":true}") __builtin_trap();
    }
    return 0;
}
