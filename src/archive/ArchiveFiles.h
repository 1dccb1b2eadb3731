#pragma once
// The three archive files in the private storage: the main file, the backup written when a
// level starts, and a cloud copy consumed at start-up. Loading checks each copy fully (decode,
// decrypt, parse as a JSON object) before it replaces another one; a copy that fails is moved
// aside under a ".bad" name, never deleted and never written over by a later save.
//
// Rules of the start-up read:
// - Without a usable key nothing is read, moved or written, and no save can write: the player
//   is a new one in memory only. (The game's start refuses to run without a key before this.)
// - A cloud copy replaces the main file only when it also passes the copy check; the main file
//   it replaces is kept as "/bin_local.prev" (an older one is replaced).
// - Before a new player is started, the copies kept aside earlier are tried, newest first, and
//   the first that reads and passes the check becomes the main file again.
// - A new player never starts while an unreadable copy could not be moved aside: the start is
//   refused, so no later save writes over it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// The main file as it was before a cloud copy replaced it.
    static constexpr const char* kPreviousFile = "/bin_local.prev";

    /// Why a parsed copy may not replace the main file; empty when it may.
    using CopyCheck = std::function<std::string(const nlohmann::json& archive)>;

    /// What the start-up read decided.
    enum class Outcome {
        Loaded,     ///< `archive` holds the copy to use.
        NewPlayer,  ///< No copy could be used; every unreadable one is kept aside (or no key is set).
        Refused,    ///< Nothing may be loaded or saved this run; the reason is logged.
    };
    /// The start-up read's result.
    struct Recovery {
        Outcome outcome = Outcome::NewPlayer;
        nlohmann::json archive;  ///< The archive object when Loaded, else null.
    };

    /// Uses the current engine's storage and the "archiveKey" setting.
    ArchiveFiles();
    /// Uses `storage` (which must outlive this object) and `cipher`.
    ArchiveFiles(engine::Storage& storage, ArchiveCipher cipher);

    /// Sets the test a cloud or kept copy must pass, besides parsing, before it replaces the
    /// main file; without one every JSON object passes.
    void SetCopyCheck(CopyCheck check);

    /// The start-up read with recovery (see the rules above).
    Recovery LoadWithRecovery();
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
    std::optional<GoodCopy> ReadCheckedCopy(std::string_view name) const;
    bool SaveTo(std::string_view name, const nlohmann::json& archive);
    std::optional<std::string> MoveAside(std::string_view name, const char* suffix = kBadSuffix);
    std::optional<GoodCopy> UseCloudCopy(std::vector<std::string>& keptAside, std::vector<std::string>& stuck);
    std::optional<GoodCopy> RestoreKeptCopy(const std::vector<std::string>& keptThisRun,
                                            std::vector<std::string>& tried);
    std::string PathList(const std::vector<std::string>& names) const;

    engine::Storage* storage_ = nullptr;
    ArchiveCipher cipher_;
    CopyCheck check_;
};

}  // namespace archive
