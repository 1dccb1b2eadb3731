#pragma once
// The three archive files in the private storage: the main file, the backup written when a
// level starts, and a cloud copy consumed at start-up. Loading checks each copy fully (decode,
// decrypt, parse as a JSON object) before it replaces another one; a copy that fails is moved
// aside under a ".bad" name, never deleted and never written over by a later save.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/archive/ArchiveCipher.h"

namespace engine {
class Storage;
}

namespace archive {

/// Reads and writes the encrypted archive files, with recovery at start-up.
class ArchiveFiles {
public:
    /// The main file, written on every ordinary save.
    static constexpr const char* kMainFile = "/bin_local";
    /// The backup copy, written when a level starts.
    static constexpr const char* kBackupFile = "/bin_local_bk";
    /// The cloud copy, moved over the main file at start-up.
    static constexpr const char* kCloudFile = "/bin_local_cloud";
    /// Suffix of a file moved aside because it could not be read.
    static constexpr const char* kBadSuffix = ".bad";
    /// Suffix of a good cloud copy kept because it could not be written over the main file.
    static constexpr const char* kKeptSuffix = ".kept";

    /// Uses the current engine's storage and the "archiveKey" setting.
    ArchiveFiles();
    /// Uses `storage` (which must outlive this object) and `cipher`.
    ArchiveFiles(engine::Storage& storage, ArchiveCipher cipher);

    /// The start-up read with recovery: the archive object to use, or nullopt to start a new player.
    std::optional<nlohmann::json> LoadWithRecovery();
    /// Logs the line that closes the start-up load; call it after the archive's init pass.
    static void LogLoadDone();

    /// Encrypts and writes the main file; false (old file intact) on failure.
    bool SaveMain(const nlohmann::json& archive);
    /// Encrypts and writes the backup file; false (old file intact) on failure.
    bool SaveBackup(const nlohmann::json& archive);
    /// Encrypts and writes one copy from its JSON text; a text that counts as empty ("", "null",
    /// "0") is refused before the file is touched.
    bool SaveText(std::string_view name, std::string text);

    /// The file's raw text when it exists and is not empty (the validity test of one copy).
    std::optional<std::string> ReadValid(std::string_view name) const;
    /// One copy read whole: validity test, decryption and parse; nullopt unless it gives a JSON object.
    std::optional<nlohmann::json> ReadArchive(std::string_view name) const;
    /// The copy's decrypted text without parsing it; nullopt when it fails to read or decrypt.
    std::optional<std::string> ReadDecrypted(std::string_view name) const;

    /// The copy's path on disk as shown in log lines (storage folder followed by the name).
    std::string PathOf(std::string_view name) const;

private:
    // A copy that read and parsed: its stored text, to copy byte for byte, and its object.
    struct GoodCopy {
        std::string stored;
        nlohmann::json archive;
    };

    std::optional<GoodCopy> ReadCopy(std::string_view name) const;
    bool SaveTo(std::string_view name, const nlohmann::json& archive);
    std::optional<std::string> MoveAside(std::string_view name, const char* suffix = kBadSuffix);

    engine::Storage* storage_ = nullptr;
    ArchiveCipher cipher_;
};

}  // namespace archive
