#pragma once
// Whole files on disk, for tests that check what the game left in a folder.

#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

/// The file's bytes; empty when it cannot be read.
std::string ReadDisk(const std::filesystem::path& path);
/// Writes `text` as the whole file, making its folders.
void WriteDisk(const std::filesystem::path& path, const std::string& text);
/// Every file below the folder with its bytes, by relative path (folders as "<folder>").
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);

}  // namespace testsupport
