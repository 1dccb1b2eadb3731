// What the archive's recovery needs of the private storage: files only the owner reads, moves
// that neither replace nor touch a file's time, a listing, and the clean-up of writes a killed
// process left unfinished.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Storage.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Storage;

// Runs Storage on a real temporary folder and compares its results with what the file system
// itself reports. Files are planted or altered behind its back, by direct writes and changed
// timestamps, to set up states its own calls would not produce. The tests cover permissions, moves
// that refuse a taken name, and the listing and clean-up of temporary files.
void Put(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST(StorageKeep, WrittenFilesAreTheOwnersAloneAndTemporaryNamesCarryThePid) {
    const testsupport::TempDir dir;
    Storage storage(dir.Path().string());
    ::umask(022);
    ASSERT_TRUE(storage.WriteText("save", "one"));
    ASSERT_TRUE(storage.Copy("save", "copy", false));
    for (const char* name : {"save", "copy"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir.Path() / name).c_str(), &st), 0);
        // With this umask a plainly created file would usually end up as 0644, so 0600 shows that
        // writing and copying both narrow the mode themselves.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(Storage::TempName("save"), ".save." + std::to_string(::getpid()) + ".tmp");
}

TEST(StorageKeep, MoveNeverReplacesAndKeepsTheTime) {
    const testsupport::TempDir dir;
    Storage storage(dir.Path().string());
    ASSERT_TRUE(storage.WriteText("a", "A"));
    ASSERT_TRUE(storage.WriteText("b", "B"));
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(5);
    fs::last_write_time(dir.Path() / "a", old);
    // Reads the time back through Storage instead of comparing with old, since a file system may
    // round what it stores. Five hours is far enough back that a time renewed by the move would
    // stand out.
    const auto before = storage.ModifiedTime("a");
    ASSERT_TRUE(before.has_value());

    EXPECT_FALSE(storage.Move("a", "b"));  // taken
    EXPECT_EQ(storage.ReadText("b").data, "B");
    EXPECT_FALSE(storage.Move("missing", "c"));
    EXPECT_FALSE(storage.Move("a", "../outside"));
    ASSERT_TRUE(storage.Move("/a", "/c"));
    EXPECT_FALSE(storage.Exists("a"));
    EXPECT_EQ(storage.ReadText("c").data, "A");
    EXPECT_EQ(storage.ModifiedTime("c"), before);
    EXPECT_FALSE(storage.ModifiedTime("a").has_value());
}

TEST(StorageKeep, ListAndStaleTemporaryFiles) {
    const testsupport::TempDir dir;
    Storage storage(dir.Path().string());
    EXPECT_TRUE(Storage((dir.Path() / "none").string()).List().empty());
    ASSERT_TRUE(storage.WriteText("save", "s"));
    Put(dir.Path() / ".save.1.tmp", "killed");          // another process's unfinished write
    Put(dir.Path() / ".save.tmp", "older build");       // the name older builds used
    Put(dir.Path() / Storage::TempName("save"), "own");  // this process's, in use
    Put(dir.Path() / "notes.tmp", "not a temporary name");
    fs::create_directory(dir.Path() / "folder.tmp");
    fs::create_symlink(dir.Path() / "save", dir.Path() / "link");
    // The folder and the symbolic link are left out, and the names come sorted: a digit sorts
    // before the "t" of "tmp".
    EXPECT_EQ(storage.List(), (std::vector<std::string>{".save.1.tmp", Storage::TempName("save"), ".save.tmp",
                                                        "notes.tmp", "save"}));
    // Removes the two leftovers but keeps this process's own temporary file, as a write could
    // still be using it.
    EXPECT_EQ(storage.RemoveStaleTemps(), 2);
    EXPECT_EQ(storage.List(), (std::vector<std::string>{Storage::TempName("save"), "notes.tmp", "save"}));
}

}  // namespace
