#pragma once
// Loads the configuration tables and the player archive, and writes the archive files.

namespace data {

class DataArchiveLoader {
public:
    /// The configuration tables in their fixed order, then the player archive.
    void LoadGameData();
    /// Writes the main archive file.
    void SaveArchiveToLocal();
    /// Writes the backup archive file.
    void SaveArchiveBackupToLocal();
    /// Reads the cloud copy into the player archive.
    void SimLoadPlayerArchiveCloud();
};

}  // namespace data
