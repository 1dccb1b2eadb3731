/*
 * Reads and writes files in binary mode, so bytes stay exact, and gathers a folder into a map that
 * tests can compare.
 */
#include "tests/support/DiskFiles.h"

#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

std::string ReadDisk(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteDisk(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Keys are relative to the folder, so snapshots of two folders with equal content are equal. A
    // missing folder throws.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] = e.is_directory() ? "<folder>" : ReadDisk(e.path());
    return files;
}

}  // namespace testsupport
