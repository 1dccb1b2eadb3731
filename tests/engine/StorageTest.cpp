// Private storage, preferences and build settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/Storage.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using engine::Settings;
using engine::Storage;

namespace {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running side by side, and the counter separates
        // folders made within one process, such as one per loop pass.
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("longshot-storage-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A process that was killed may have left a folder under the same id and count, so it is
        // emptied before use.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // Only builds the path and creates nothing, so tests can check whether the code under test
    // makes the folder.
    std::string Sub(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Sets or clears an environment variable for one scope, then puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        // The old value is copied before Set runs, because changing the environment may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~EnvGuard() { Set(old_ ? old_->c_str() : nullptr); }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

    // Null removes the variable, while an empty string leaves it defined but empty. The tests
    // treat these as two separate cases.
    void Set(const char* value) const {
        if (value) ::setenv(name_.c_str(), value, 1);
        else ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    // Empty when the variable was not set at all, so the destructor removes it again instead of
    // defining it as an empty string.
    std::optional<std::string> old_;
};

// A file that cannot be opened also reads as an empty string, so an empty result does not prove
// that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes directly, without the temporary file and rename of Storage, so tests can plant any
// content. The parent folder must already exist.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Goes into subfolders and lists folders as well as files, relative to the given folder. The order
// is unspecified, so callers sort the result or only check that it is empty.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    return names;
}

// A folder that cannot be replaced or unlinked by rename, even by root.
void MakeBusyFolder(const fs::path& path) {
    fs::create_directories(path);
    // The file inside is what makes the folder an obstacle: an empty folder could be removed by a
    // plain unlink-style call, a filled one cannot.
    WriteFile(path / "keep", "k");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Storage

TEST(StorageNames, ValidAndRefusedNames) {
    // For a valid name, plain is the name without its one optional leading slash; for a refused
    // name it stays empty and is not compared.
    struct Case {
        std::string name;
        bool valid;
        std::string plain;
    };
    // One leading slash is dropped, and the rest must be a single plain file name. "//x" still
    // holds a slash after that step and "/." becomes ".", so both are refused. The names with a
    // NUL byte pass an explicit length, since the string would otherwise end at that byte.
    const std::vector<Case> cases = {
        {"bin_local", true, "bin_local"},
        {"/bin_local", true, "bin_local"},
        {".hidden", true, ".hidden"},
        {"save.dat", true, "save.dat"},
        {"", false, ""},
        {"/", false, ""},
        {"//x", false, ""},
        {".", false, ""},
        {"/.", false, ""},
        {"..", false, ""},
        {"/..", false, ""},
        {"a/b", false, ""},
        {"a/", false, ""},
        {"../x", false, ""},
        {"a\\b", false, ""},
        {std::string("a\0b", 3), false, ""},
        {std::string("\0", 1), false, ""},
    };
    for (const Case& c : cases) {
        // The byte count tells apart names that look alike in the output, such as the empty name
        // and a single NUL.
        SCOPED_TRACE("name '" + c.name + "' (" + std::to_string(c.name.size()) + " bytes)");
        // This marker shows that ValidName writes its output only when it accepts the name.
        std::string plain = "untouched";
        EXPECT_EQ(Storage::ValidName(c.name, &plain), c.valid);
        EXPECT_EQ(plain, c.valid ? c.plain : "untouched");

        // Each case gets its own folder, so the check for an empty listing cannot be upset by
        // files from an earlier case.
        TempFolder temp;
        Storage storage(temp.Sub("store"));
        LogCapture capture;
        EXPECT_EQ(storage.WriteText(c.name, "data"), c.valid);
        if (c.valid) {
            EXPECT_EQ(ReadFile(temp.Path() / "store" / c.plain), "data");
            EXPECT_EQ(storage.FullPath(c.name), (temp.Path() / "store" / c.plain).string());
            EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
            continue;
        }
        // Nothing anywhere under the temp folder, not even the storage folder or a temp file.
        EXPECT_TRUE(Listing(temp.Path()).empty());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "write")) << capture.Dump();
        // A name containing a NUL byte is checked only for the warning itself, not for how the
        // name appears in it.
        if (c.name.find('\0') == std::string::npos) {
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'" + c.name + "'")) << capture.Dump();
        }

        // Every other operation refuses the name as well.
        WriteFile(temp.Path() / "x", "outside");
        EXPECT_FALSE(storage.Exists(c.name));
        const engine::StorageRead read = storage.ReadText(c.name);
        EXPECT_FALSE(read.ok);
        EXPECT_FALSE(read.error.empty());
        EXPECT_FALSE(storage.AppendLine(c.name, "line"));
        EXPECT_FALSE(storage.Copy(c.name, "copy", true));
        EXPECT_FALSE(storage.Copy("x", c.name, true));
        EXPECT_FALSE(storage.Remove(c.name));
        EXPECT_FALSE(storage.FullPath(c.name).has_value());
        EXPECT_EQ(ReadFile(temp.Path() / "x"), "outside");
        // Refused calls, including the writing ones, must not even create the storage folder.
        EXPECT_FALSE(fs::exists(temp.Path() / "store"));
    }
}

TEST(StorageFiles, ReadWriteRoundTrips) {
    TempFolder temp;
    // None of the three nested folders exists yet, so the first write has to create the whole
    // chain.
    Storage storage(temp.Sub("a/b/store"));
    LogCapture capture;

    // Reading never creates the folder; a missing file is an error result, not a log line.
    EXPECT_FALSE(storage.Exists("save"));
    const engine::StorageRead missing = storage.ReadText("save");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(fs::exists(storage.Folder()));

    ASSERT_TRUE(storage.WriteText("save", "first version, longer"));
    EXPECT_TRUE(storage.Exists("save"));
    EXPECT_TRUE(storage.Exists("/save"));
    ASSERT_TRUE(storage.WriteText("/save", "second"));  // shorter: the old tail must not survive
    const engine::StorageRead text = storage.ReadText("save");
    EXPECT_TRUE(text.ok);
    EXPECT_TRUE(text.error.empty());
    EXPECT_EQ(text.data, "second");

    // The explicit length of 10 keeps the leading NUL, which would otherwise give an empty string.
    // The line-end bytes and the bytes above 0x7f would show any text conversion on the way.
    const std::string bytes("\0\x01\xff\r\n\x80 end", 10);
    ASSERT_TRUE(storage.WriteBytes("blob", bytes));
    EXPECT_EQ(storage.ReadBytes("blob").data, bytes);

    ASSERT_TRUE(storage.WriteText("empty", ""));
    EXPECT_TRUE(storage.Exists("empty"));
    const engine::StorageRead empty = storage.ReadText("empty");
    // An empty file is a successful read with no data; only ok separates it from a missing file.
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.data, "");

    // No temporary files are left behind.
    std::vector<std::string> names = Listing(storage.Folder());
    // Directory iteration has no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blob", "empty", "save"}));
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
}

TEST(StorageFiles, CopyRemoveAndAppend) {
    TempFolder temp;
    Storage storage(temp.Sub("store"));
    ASSERT_TRUE(storage.WriteText("src", "source"));

    EXPECT_TRUE(storage.Copy("src", "dst", false));
    EXPECT_EQ(storage.ReadText("dst").data, "source");
    ASSERT_TRUE(storage.WriteText("src", "changed"));
    EXPECT_FALSE(storage.Copy("src", "dst", false));  // dst exists
    EXPECT_EQ(storage.ReadText("dst").data, "source");
    EXPECT_TRUE(storage.Copy("/src", "/dst", true));
    EXPECT_EQ(storage.ReadText("dst").data, "changed");
    // Copying a file onto itself succeeds and must not empty it, as opening the target for writing
    // before reading the source would do.
    EXPECT_TRUE(storage.Copy("src", "src", true));
    EXPECT_EQ(storage.ReadText("src").data, "changed");

    EXPECT_FALSE(storage.Copy("nothing", "made", true));
    EXPECT_FALSE(storage.Exists("made"));

    EXPECT_TRUE(storage.Remove("dst"));
    EXPECT_FALSE(storage.Exists("dst"));
    {
        // The inner block limits the capture to this one call, so messages from the other
        // operations do not count.
        LogCapture capture;
        EXPECT_FALSE(storage.Remove("dst"));  // already gone: not an error
        EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
    }
    fs::create_directories(temp.Path() / "store" / "folder");
    // The folder is empty here, so the refusal depends on it being a folder, not on its contents.
    EXPECT_FALSE(storage.Remove("folder"));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "store" / "folder"));

    EXPECT_TRUE(storage.AppendLine("log", "one"));
    // An empty line still adds its newline, which gives the blank line between "one" and "three".
    EXPECT_TRUE(storage.AppendLine("/log", ""));
    EXPECT_TRUE(storage.AppendLine("log", "three"));
    EXPECT_EQ(storage.ReadText("log").data, "one\n\nthree\n");
}

TEST(StorageFiles, FailedWriteKeepsOldFile) {
    TempFolder temp;
    Storage storage(temp.Sub("store"));
    ASSERT_TRUE(storage.WriteText("save", "old"));
    ASSERT_TRUE(storage.WriteText("other", "other old"));

    // The temporary file cannot be created, so the write fails before touching the target.
    MakeBusyFolder(temp.Path() / "store" / Storage::TempName("save"));
    {
        LogCapture capture;
        EXPECT_FALSE(storage.WriteText("save", "new"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "save")) << capture.Dump();
        EXPECT_EQ(capture.Dump().find("new"), std::string::npos) << "contents must not be logged";
    }
    EXPECT_EQ(storage.ReadText("save").data, "old");
    // Copy prepares its result under the temporary name of the target, so the same obstacle stops
    // it and the old "save" survives.
    EXPECT_FALSE(storage.Copy("other", "save", true));
    EXPECT_EQ(storage.ReadText("save").data, "old");

    // The rename fails (target is a folder): the temporary file is cleaned up.
    MakeBusyFolder(temp.Path() / "store" / "dir");
    EXPECT_FALSE(storage.WriteText("dir", "x"));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "store" / "dir"));
    // The content was already written to the temporary file when the rename failed, so the failing
    // path has to remove it itself.
    EXPECT_FALSE(fs::exists(temp.Path() / "store" / Storage::TempName("dir")));

    // The storage folder cannot be created because a regular file is in the way.
    WriteFile(temp.Path() / "plainfile", "p");
    Storage blocked((temp.Path() / "plainfile" / "store").string());
    LogCapture capture;
    EXPECT_FALSE(blocked.WriteText("save", "x"));
    EXPECT_FALSE(blocked.AppendLine("save", "x"));
    // Each of the two refused calls has to log its own error.
    EXPECT_GE(capture.Count(LogLevel::Error), 2) << capture.Dump();
    EXPECT_EQ(ReadFile(temp.Path() / "plainfile"), "p");
}

TEST(StorageFolder, DefaultFolderFollowsXdg) {
    // Both variables are fixed, so the result does not depend on the account that runs the test.
    // The guards put the old values back at the end.
    EnvGuard home("HOME", "/home/player");
    EnvGuard xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(Storage::DefaultFolder("longshot"), "/data/xdg/longshot");
    // An empty value counts as not set, so the path falls back to the folder under HOME just as it
    // does after the variable is removed.
    xdg.Set("");
    EXPECT_EQ(Storage::DefaultFolder("longshot"), "/home/player/.local/share/longshot");
    xdg.Set(nullptr);
    EXPECT_EQ(Storage::DefaultFolder("longshot"), "/home/player/.local/share/longshot");
}

// ---------------------------------------------------------------------------------------------
// Prefs

TEST(PrefsFile, RoundTripThroughRestart) {
    TempFolder temp;
    // Picks values that a careless text form would lose: negative zero, the largest and smallest
    // magnitudes, a subnormal, and the infinities, for which JSON has no number.
    const std::vector<float> floats = {0.1f,    -0.0f,   1.0f / 3.0f, FLT_MAX, -FLT_MAX, FLT_MIN,
                                       1e-45f,  123456.789f, std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // Covers characters that JSON must escape, text beyond ASCII, and a NUL in the middle, kept by
    // the explicit length of 10.
    const std::vector<std::string> strings = {"", "plain", "quote \" backslash \\ newline \n tab \t",
                                              "Ünïcødé ✓", std::string("nul\0inside", 10)};
    {
        // This first object is gone before the second one loads, so the values checked below can
        // only have come through the file.
        Prefs prefs(temp.Sub("prefs"));
        prefs.Load();
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetInt("zero", 0);
        for (std::size_t i = 0; i < floats.size(); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the list because the loop below compares exact bits, while for NaN only
        // being NaN matters.
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < strings.size(); ++i) prefs.SetString("s" + std::to_string(i), strings[i]);
        prefs.SetString("", "empty key");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs prefs(temp.Sub("prefs"));
    LogCapture capture;
    prefs.Load();
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_TRUE(prefs.HasKey("zero"));
    // The default of 9 shows that a stored zero is not mistaken for a missing key.
    EXPECT_EQ(prefs.GetInt("zero", 9), 0);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE("float " + std::to_string(i));
        // Compares bits because -0.0f == 0.0f holds, so a plain comparison would miss a lost sign.
        // The default of 7 is not in the list, so a missing key fails too.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    for (std::size_t i = 0; i < strings.size(); ++i) {
        SCOPED_TRACE("string " + std::to_string(i));
        EXPECT_EQ(prefs.GetString("s" + std::to_string(i), "default"), strings[i]);
    }
    EXPECT_EQ(prefs.GetString(""), "empty key");

    // The file keeps the documented layout.
    const nlohmann::json file = nlohmann::json::parse(ReadFile(temp.Path() / "prefs" / "prefs.json"));
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["entries"]["max"], (nlohmann::json{{"type", "int"}, {"value", INT_MAX}}));
    EXPECT_EQ(file["entries"]["s1"], (nlohmann::json{{"type", "string"}, {"value", "plain"}}));
    EXPECT_EQ(file["entries"]["f0"]["type"], "float");
    // Only the kind of value is checked, as the digits used to write 0.1f are not part of the
    // layout.
    EXPECT_TRUE(file["entries"]["f0"]["value"].is_number());
}

TEST(PrefsFile, ReadsHandWrittenFile) {
    TempFolder temp;
    WriteFile(temp.Path() / "prefs.json", R"({"version":1,"entries":{
        "volume":{"type":"float","value":0.5},
        "whole":{"type":"float","value":2},
        "level":{"type":"int","value":-3},
        "name":{"type":"string","value":"ace"}}})");
    Prefs prefs(temp.Path().string());
    prefs.Load();
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    // JSON written by hand may give a float without a decimal point, so the whole number 2 must be
    // accepted for that type.
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetInt("level"), -3);
    EXPECT_EQ(prefs.GetString("name"), "ace");
}

TEST(PrefsValues, TypesKeysAndDefaults) {
    TempFolder temp;
    Prefs prefs(temp.Path().string());
    EXPECT_EQ(prefs.GetInt("absent", 4), 4);
    EXPECT_EQ(prefs.GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("absent", "d"), "d");

    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);  // no conversion between types
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    // A key holds one value of one type: storing a string replaces the earlier int, so GetInt then
    // returns its default of 7 instead of converting "3".
    prefs.SetString("k", "3");
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    EXPECT_EQ(prefs.GetString("k"), "3");
    prefs.SetFloat("k", 3.0f);
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    EXPECT_EQ(prefs.GetFloat("k"), 3.0f);

    prefs.SetInt("other", 1);
    prefs.DeleteKey("k");
    // Deleting an unknown key does nothing and leaves the other keys alone.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_TRUE(prefs.HasKey("other"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("other"));

    // Load replaces what is in memory; with no file there is nothing, and nothing to warn about.
    prefs.SetInt("unsaved", 1);
    LogCapture capture;
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("unsaved"));
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
    // Save was never called here, so neither the setters nor the deletions may have written a
    // file.
    EXPECT_FALSE(fs::exists(temp.Path() / "prefs.json"));
}

TEST(PrefsFile, CorruptFileIsSetAside) {
    // One bad entry rejects the whole file. Besides broken syntax this covers a missing or unknown
    // version, entries that are not an object, a wrong or missing value, an unknown type, and
    // numbers out of range: 3000000000 exceeds the int limit of 2147483647, and 1e300 is far above
    // the largest float.
    const std::vector<std::string> bad = {
        "not json at all",
        "",
        R"([1,2])",
        R"({"version":1,"entries":{"a":{"type":"int","value":1}})",  // truncated
        R"({"entries":{}})",
        R"({"version":2,"entries":{}})",
        R"({"version":1,"entries":[]})",
        R"({"version":1,"entries":{"a":{"type":"int","value":"3"}}})",
        R"({"version":1,"entries":{"a":{"type":"int","value":3000000000}}})",
        R"({"version":1,"entries":{"a":{"type":"int","value":1.5}}})",
        R"({"version":1,"entries":{"a":{"type":"float","value":1e300}}})",
        R"({"version":1,"entries":{"a":{"type":"bool","value":true}}})",
        R"({"version":1,"entries":{"a":{"type":"string"}}})",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        TempFolder temp;
        WriteFile(temp.Path() / "prefs.json", text);
        // An earlier set-aside file is in the way, and the newer bad file must replace it rather
        // than fail to move.
        WriteFile(temp.Path() / "prefs.json.corrupt", "an older bad file");
        Prefs prefs(temp.Path().string());
        // Puts a value in memory first. After the failed load "a" must be gone, whether it came
        // from here or from a readable part of the bad file.
        prefs.SetInt("a", 5);
        LogCapture capture;
        prefs.Load();
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "corrupt")) << capture.Dump();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(fs::exists(temp.Path() / "prefs.json"));
        EXPECT_EQ(ReadFile(temp.Path() / "prefs.json.corrupt"), text);

        // A fresh start saves and loads normally.
        prefs.SetInt("b", 2);
        ASSERT_TRUE(prefs.Save());
        Prefs again(temp.Path().string());
        again.Load();
        EXPECT_EQ(again.GetInt("b"), 2);
    }
}

TEST(PrefsFile, UnreadableFileIsSetAside) {
    TempFolder temp;
    // A folder under this name exists but cannot be read as a file. It can still be renamed, and
    // the "keep" file inside proves that it was moved and not recreated.
    MakeBusyFolder(temp.Path() / "prefs.json");
    Prefs prefs(temp.Path().string());
    LogCapture capture;
    prefs.Load();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.json")) << capture.Dump();
    EXPECT_TRUE(fs::exists(temp.Path() / "prefs.json.corrupt" / "keep"));
    prefs.SetInt("a", 1);
    // Saving works again only because the folder has left the name free for the rename.
    EXPECT_TRUE(prefs.Save());
}

TEST(PrefsFile, FailedSaveKeepsOldFile) {
    TempFolder temp;
    Prefs prefs(temp.Path().string());
    prefs.SetString("token", "first-value");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadFile(temp.Path() / "prefs.json");

    // Blocks the temporary file, so the save fails before prefs.json is touched.
    MakeBusyFolder(temp.Path() / Storage::TempName("prefs.json"));
    prefs.SetString("token", "second-value");
    LogCapture capture;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Prefs")) << capture.Dump();
    EXPECT_EQ(capture.Dump().find("second-value"), std::string::npos) << "values must not be logged";
    EXPECT_EQ(ReadFile(temp.Path() / "prefs.json"), before);
    EXPECT_EQ(prefs.GetString("token"), "second-value");  // memory keeps the new value for a later retry
}

// ---------------------------------------------------------------------------------------------
// Settings

TEST(SettingsPath, ResolveOrder) {
    // The order is the explicit argument, then the environment variable, then the file under the
    // resources folder. An empty argument or variable counts as absent.
    EnvGuard env(Settings::kEnvVar, "/env/settings.json");
    EXPECT_EQ(Settings::ResolvePath("/cli/settings.json", "/res"), "/cli/settings.json");
    EXPECT_EQ(Settings::ResolvePath("", "/res"), "/env/settings.json");
    env.Set("");
    EXPECT_EQ(Settings::ResolvePath("", "/res"), "/res/Config/settings.json");
    env.Set(nullptr);
    EXPECT_EQ(Settings::ResolvePath("", "/res"), "/res/Config/settings.json");
    // A trailing slash on the folder must not lead to a doubled one in the path.
    EXPECT_EQ(Settings::ResolvePath("", "/res/"), "/res/Config/settings.json");
}

TEST(SettingsFile, LoadsObjectFile) {
    TempFolder temp;
    const std::string path = temp.Sub("settings.json");
    WriteFile(path, R"({"storeUrl":"https://store.example.invalid/","port":123,"debug":true})");
    Settings settings;
    LogCapture capture;
    ASSERT_TRUE(settings.LoadFile(path));
    EXPECT_EQ(settings.GetString("storeUrl"), "https://store.example.invalid/");
    EXPECT_EQ(settings.GetInt("port"), 123);
    EXPECT_TRUE(settings.GetBool("debug"));
    EXPECT_EQ(settings.Raw().size(), 3u);
    // Values must stay out of the log on a successful load as well, not just in error messages.
    EXPECT_EQ(capture.Dump().find("store.example"), std::string::npos);
}

TEST(SettingsFile, ErrorsNameThePathOnly) {
    TempFolder temp;
    struct Case {
        const char* file;
        const char* text;  // nullptr: no file
    };
    // The first three texts are broken JSON; the next two parse but are not objects, and an empty
    // file is not JSON at all. Parser messages of the JSON library can quote the text near the
    // error, so passing them on could put part of the SECRET marker in the log.
    const std::vector<Case> cases = {
        {"missing.json", nullptr},
        {"unterminated.json", R"({"archiveKey": "SECRET-0123456789)"},
        {"garbage.json", R"({"archiveKey": SECRET-0123456789})"},
        {"trailing.json", R"({"archiveKey": "SECRET-0123456789"} SECRET-tail)"},
        {"array.json", R"(["SECRET-0123456789"])"},
        {"string.json", R"("SECRET-0123456789")"},
        {"empty.json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = temp.Sub(c.file);
        if (c.text) WriteFile(path, c.text);
        Settings settings;
        // Gives the object an earlier value, so that a failed load which cleared or half replaced
        // the settings would be noticed.
        settings.LoadJson({{"kept", 1}});
        LogCapture capture;
        EXPECT_FALSE(settings.LoadFile(path));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, path)) << capture.Dump();
        EXPECT_EQ(capture.Dump().find("SECRET"), std::string::npos) << capture.Dump();
        EXPECT_EQ(settings.GetInt("kept"), 1);  // a failed load leaves earlier values alone
    }
    Settings settings;
    LogCapture capture;
    EXPECT_FALSE(settings.LoadFile(temp.Path().string()));  // a folder
    // A folder may open without an error on some systems and fail only on reading, yet exactly one
    // error has to be logged.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();
}

TEST(SettingsValues, TypedGettersNeverLogValues) {
    Settings settings;
    settings.LoadJson({{"text", "SECRET-text"},
                       {"number", 42},
                       {"negative", -7},
                       {"huge", 18446744073709551615ull},
                       {"fraction", 1.5},
                       {"flag", true},
                       {"nothing", nullptr}});
    LogCapture capture;
    // A key holding null counts as present.
    EXPECT_TRUE(settings.Has("nothing"));
    EXPECT_FALSE(settings.Has("absent"));
    EXPECT_EQ(settings.GetString("text"), "SECRET-text");
    EXPECT_EQ(settings.GetInt("number"), 42);
    EXPECT_EQ(settings.GetInt("negative"), -7);
    EXPECT_TRUE(settings.GetBool("flag"));

    EXPECT_EQ(settings.GetString("absent", "def"), "def");
    EXPECT_EQ(settings.GetInt("absent", 5), 5);
    // A missing key gives the default silently. The calls after this point hit keys of the wrong
    // type, which also give the default but warn.
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();

    EXPECT_EQ(settings.GetString("number", "def"), "def");
    EXPECT_EQ(settings.GetInt("text", 5), 5);
    // The value is the largest unsigned 64-bit number and does not fit the result, so the default
    // is returned instead of a wrapped number. The fraction 1.5 below is likewise not rounded.
    EXPECT_EQ(settings.GetInt("huge", 5), 5);
    EXPECT_EQ(settings.GetInt("fraction", 5), 5);
    EXPECT_FALSE(settings.GetBool("text", false));
    // A number is not taken as a truth value, so 42 gives the default, and the text value above
    // does the same.
    EXPECT_TRUE(settings.GetBool("number", true));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'text'")) << capture.Dump();
    // The warning names the key 'text' but must not include what is stored under it.
    EXPECT_EQ(capture.Dump().find("SECRET"), std::string::npos) << capture.Dump();

    settings.LoadJson(nlohmann::json::array({1, 2}));
    // Loading something other than an object drops the earlier values and leaves an empty object,
    // so later lookups still have an object to search.
    EXPECT_TRUE(settings.Raw().is_object());
    EXPECT_TRUE(settings.Raw().empty());
}

TEST(SettingsFile, ShippedSettingsAreComplete) {
    // Clears any override from the surrounding environment, so the path resolves to the file in
    // the resources folder.
    EnvGuard env(Settings::kEnvVar, nullptr);
    Settings settings;
    ASSERT_TRUE(settings.LoadFile(Settings::ResolvePath("", LONGSHOT_RESOURCES_DIR)));

    const std::string key = settings.GetString("archiveKey");
    EXPECT_EQ(key.size(), 32u);
    for (const char c : key) {
        // Accepts the characters from "!" to "~", which leaves out spaces, control characters and
        // bytes above ASCII.
        EXPECT_TRUE(c > ' ' && c < 0x7f) << "archive key must be printable ASCII";
    }
    EXPECT_FALSE(settings.GetString("analyticsAppKey").empty());
    // No time server is named: a check that needs one fails without leaving the machine.
    EXPECT_TRUE(settings.Has("timeServerHost"));
    EXPECT_EQ(settings.GetString("timeServerHost"), "");
    EXPECT_EQ(settings.GetInt("timeServerPort"), 123);
    EXPECT_TRUE(settings.GetBool("rewardedVideoAutoSuccess"));
    EXPECT_FALSE(settings.GetString("packageId").empty());
    // The game-service base address is set per run (empty here); its paths are the game's own.
    EXPECT_TRUE(settings.Has("gameServiceUrl"));
    EXPECT_EQ(settings.GetString("gameServiceUrl"), "");
    EXPECT_FALSE(settings.Has("serverTimeUrl"));
    for (const char* url : {"identityServiceUrl", "antiAddictionUrl", "storeUrl"}) {
        SCOPED_TRACE(url);
        const std::string value = settings.GetString(url);
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test. It stops the test on failure because substr(8) below throws for a text
        // shorter than 8.
        ASSERT_EQ(value.rfind("https://", 0), 0u);
        // The host starts after the 8 characters of the prefix and ends at the next slash. With
        // that slash at index 29 the length is 29 - 8 = 21. Without a slash the length is huge and
        // substr simply runs to the end.
        const std::string host = value.substr(8, value.find('/', 8) - 8);
        // The "invalid" top-level domain is reserved and never resolves, so a build with these
        // settings cannot reach a real server through them.
        EXPECT_TRUE(host.ends_with(".example.invalid")) << host;
    }
}
