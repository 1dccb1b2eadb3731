#pragma once
// The application's private storage folder: plain file names only, whole-file writes that
// either fully succeed or leave the old file untouched. Written files are readable by their
// owner only; each write goes through a temporary file whose name is unique to the process.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Result of reading one stored file.
struct StorageRead {
    bool ok = false;    ///< True when data holds the whole file.
    std::string data;   ///< The file's bytes, exactly as stored.
    std::string error;  ///< Why the read failed (missing file, refused name, read error); empty on success.
};

/// One folder of files owned by the application (saves, caches, logs).
class Storage {
public:
    /// Uses `folder` as is; it is created on the first write.
    explicit Storage(std::string folder);

    /// $XDG_DATA_HOME/<app> when XDG_DATA_HOME is set and non-empty, else $HOME/.local/share/<app>.
    static std::string DefaultFolder(std::string_view app);

    /// The folder this storage reads and writes.
    const std::string& Folder() const;

    /// True for a plain file name; one leading "/" is dropped first. `plain` receives the name used on disk.
    static bool ValidName(std::string_view name, std::string* plain = nullptr);

    /// The temporary file this process writes `plain` through before renaming it over the
    /// target: "." + plain + "." + process id + ".tmp".
    static std::string TempName(std::string_view plain);

    /// True when `name` is an existing regular file.
    bool Exists(std::string_view name) const;
    /// Reads a text file as is (no newline translation).
    StorageRead ReadText(std::string_view name) const;
    /// Reads a binary file.
    StorageRead ReadBytes(std::string_view name) const;

    /// Replaces the file with `text`; false (old file intact) on any failure.
    bool WriteText(std::string_view name, std::string_view text);
    /// Replaces the file with `bytes`; false (old file intact) on any failure.
    bool WriteBytes(std::string_view name, std::string_view bytes);
    /// Copies src to dst; false when src is missing, or dst exists and !overwrite.
    bool Copy(std::string_view src, std::string_view dst, bool overwrite);
    /// Renames src to dst, keeping its bytes and times; false when src is missing or dst exists.
    bool Move(std::string_view src, std::string_view dst);
    /// Deletes the file; true only when a file was removed (a missing file is not an error).
    bool Remove(std::string_view name);
    /// Appends `line` and a newline, creating the file when needed.
    bool AppendLine(std::string_view name, std::string_view line);

    /// The file's path on disk, or nullopt for a refused name.
    std::optional<std::string> FullPath(std::string_view name) const;

    /// Sorted names of the regular files in the folder; empty when the folder is missing.
    std::vector<std::string> List() const;
    /// The file's last change of content, in nanoseconds since 1970; nullopt when it is missing.
    std::optional<std::int64_t> ModifiedTime(std::string_view name) const;
    /// Removes the temporary files of writes that never finished (a process killed while it
    /// wrote); call only while no other process writes the folder. Returns how many went.
    int RemoveStaleTemps();

private:
    std::optional<std::string> Resolve(std::string_view name, std::string_view operation) const;
    bool EnsureFolder(std::string_view name, std::string_view operation) const;
    StorageRead ReadPlain(const std::string& plain) const;
    bool WritePlain(const std::string& plain, std::string_view bytes, std::string_view operation);
    std::string PathOf(const std::string& plain) const;

    std::string folder_;
};

}  // namespace engine
