// The game as a process: one instance per data folder, and an exit code for every way a run
// can fail to keep the player's progress.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Storage.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/ArchiveFiles.h"
#include "tests/support/DiskFiles.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadDisk;
using testsupport::WriteDisk;
using testsupport::Snapshot;
using namespace std::chrono_literals;

// One run of the game binary, its standard output and error going to files.
class GameRun {
public:
    // The parent comes back from the constructor at once with the child's pid. The child never
    // comes back: execv replaces it with the game, or it ends with 127 when that fails, through
    // _exit so that the forked copy of the test program runs no exit handlers.
    GameRun(const fs::path& logs, const std::vector<std::string>& args) : out_(logs / "out.txt"), err_(logs / "err.txt") {
        fs::create_directories(logs);
        pid_ = ::fork();
        if (pid_ != 0) return;
        // O_TRUNC empties the files, so the cases of a loop can share one log folder without
        // finding the text of an earlier run.
        const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // The pointers borrow the strings of args, which outlive the execv call; the const_cast
        // only serves its signature.
        std::vector<char*> argv{const_cast<char*>(LONGSHOT_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LONGSHOT_BINARY, argv.data());
        ::_exit(127);
    }
    // Ends a run whose exit code was not collected, so that a test left early by an ASSERT leaves
    // no game behind. Once code_ is set the pid has been reaped and may belong to another process,
    // so it gets no signal.
    ~GameRun() {
        if (!code_ && pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    /// The exit code, or nullopt when the run did not end in time (it is killed then).
    std::optional<int> Wait(std::chrono::seconds limit = 60s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!code_) {
            int status = 0;
            // WNOHANG returns 0 while the game still runs, which lets the loop look at the limit
            // between polls.
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                // A death by signal maps above the game's own codes: SIGKILL (9) gives 137 and an
                // unhandled SIGTERM (15) gives 143, so neither can pass for an expected 0 or 3 to
                // 6.
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (std::chrono::steady_clock::now() > end) {
                // code_ stays empty here, and that is what makes the destructor kill the run.
                return std::nullopt;
            } else {
                std::this_thread::sleep_for(10ms);
            }
        }
        return code_;
    }
    // Only sends the signal; Wait must follow to learn how the run ended.
    void Terminate() { ::kill(pid_, SIGTERM); }
    std::string Out() const { return ReadDisk(out_); }
    std::string Err() const { return ReadDisk(err_); }
    /// Waits until the standard error holds `text`; false after the limit or when the run ended.
    bool WaitForErr(const std::string& text, std::chrono::seconds limit = 60s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The whole file is read again on each pass, as another process is writing it. The text is
        // looked for before the clock and the run, so a line already written counts even when the
        // limit has passed.
        while (Err().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end || ::waitpid(pid_, nullptr, WNOHANG) != 0) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

private:
    fs::path out_;
    fs::path err_;
    pid_t pid_ = -1;
    // Empty until Wait has reaped the run; later calls of Wait return it without asking the system
    // again.
    std::optional<int> code_;
};

// The settings file and the logs lie beside the data folder, not in it, so a snapshot of Data()
// shows only what the game did there.
class GameProcessTest : public ::testing::Test {
protected:
    // Works on a copy of the shipped settings, which a test may replace or delete. The key comes
    // from the same copy, so the game can open the archives that Archive() encrypts.
    void SetUp() override {
        WriteDisk(Settings(), ReadDisk(fs::path(LONGSHOT_RESOURCES_DIR) / "Config" / "settings.json"));
        key_ = nlohmann::json::parse(ReadDisk(Settings()))["archiveKey"].get<std::string>();
    }
    fs::path Data() const { return temp_.Path() / "data"; }
    fs::path Settings() const { return temp_.Path() / "settings.json"; }
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{"--data-dir", Data().string(), "--settings", Settings().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // The smallest archive the tests need: for "first" it encrypts {"Datas/bin_archive_role":
    // [{"NickName": "first"}]}.
    std::string Archive(const std::string& nick) const {
        const nlohmann::json a = {{"Datas/bin_archive_role", nlohmann::json::array({{{"NickName", nick}}})}};
        return archive::ArchiveCipher(key_).Encrypt(a.dump()).text;
    }
    // Decrypts the file with the game's own archive classes. "<unreadable>" stands for an archive
    // that could not be read, as opposed to one that merely has no nickname.
    std::string NickInMain() const {
        engine::Storage storage(Data().string());
        const auto a = archive::ArchiveFiles(storage, archive::ArchiveCipher(key_)).ReadArchive("/bin_local");
        return a ? (*a)["Datas/bin_archive_role"][0].value("NickName", "") : "<unreadable>";
    }

    testsupport::TempDir temp_;
    std::string key_;
};

// The first run gets --frames 0 and is expected to go on until SIGTERM; the others end by
// themselves after two frames.
TEST_F(GameProcessTest, ASecondInstanceOnTheSameDataFolderRefusesToStart) {
    WriteDisk(Data() / "bin_local", Archive("first"));
    GameRun first(temp_.Path() / "first", Args({"--frames", "0"}));
    // Without this wait the two starts would race for the folder, and the second could be the one
    // that gets it.
    ASSERT_TRUE(first.WaitForErr("longshot started headless")) << first.Err();

    // Taken while the first run is up, so files it made at its start are included and no lock file
    // has to be erased before comparing.
    const auto before = Snapshot(Data());
    GameRun second(temp_.Path() / "second", Args({"--frames", "2"}));
    EXPECT_EQ(second.Wait(), 4) << second.Err();
    EXPECT_NE(second.Err().find("another longshot is running on the data folder " + Data().string()), std::string::npos)
        << second.Err();
    EXPECT_EQ(Snapshot(Data()), before);

    first.Terminate();
    EXPECT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_EQ(NickInMain(), "first");
    // Once the first has gone, the folder is free again.
    GameRun third(temp_.Path() / "third", Args({"--frames", "2"}));
    EXPECT_EQ(third.Wait(), 0) << third.Err();
    EXPECT_EQ(NickInMain(), "first");
}

// An unusable key stops the run before any archive file is touched.
TEST_F(GameProcessTest, UnusableSettingsExitWithThreeAndTouchNoArchiveFile) {
    struct Case {
        std::string name;
        std::optional<std::string> settings;  // nullopt: no file
        std::string error;
    };
    // The cases go from the file to its syntax, its shape and the key itself. 1e999 is well-formed
    // JSON but lies beyond the largest double, about 1.8e308; keys of 31 and 33 bytes miss the
    // required 32 on either side.
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, "is missing"},
        {"not JSON", "{\"archiveKey\": ", "is not valid JSON"},
        {"a number beyond a double", "{\"archiveKey\": 1e999}", "is not valid JSON (a number out of range)"},
        {"not an object", "[\"29326ml64lg2tjf8cz2ka7edcmpb3u2m\"]", "must hold a JSON object"},
        {"no key", "{\"analyticsAppKey\": \"x\"}", "\"archiveKey\" is missing"},
        {"key not a text", "{\"archiveKey\": 29326}", "\"archiveKey\" is not a text"},
        {"key of 31 bytes", "{\"archiveKey\": \"29326ml64lg2tjf8cz2ka7edcmpb3u2\"}", "has 31 bytes instead of 32"},
        {"key of 33 bytes", "{\"archiveKey\": \"29326ml64lg2tjf8cz2ka7edcmpb3u2mm\"}", "has 33 bytes instead of 32"},
    };
    WriteDisk(Data() / "bin_local", Archive("player"));
    WriteDisk(Data() / "bin_local_bk", Archive("backup"));
    const auto before = Snapshot(Data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp and the previous case leave a settings file; without this the case of the missing
        // file would find one.
        fs::remove(Settings());
        if (c.settings) WriteDisk(Settings(), *c.settings);
        GameRun run(temp_.Path() / "logs", Args({"--frames", "2"}));
        EXPECT_EQ(run.Wait(), 3) << run.Err();
        EXPECT_NE(run.Err().find(c.error), std::string::npos) << run.Err();
        EXPECT_NE(run.Err().find("no archive file was touched"), std::string::npos) << run.Err();
        auto after = Snapshot(Data());
        // The snapshot dates from before the first run, so a lock file made by a run is not in it.
        after.erase(".longshot.lock");
        EXPECT_EQ(after, before);
    }
}

TEST_F(GameProcessTest, EveryFailureThatEndangersProgressHasItsExitCode) {
    // A copy the cases may damage. Only a case that passes --resources makes the game read it.
    const fs::path resources = temp_.Path() / "resources";
    fs::copy(LONGSHOT_RESOURCES_DIR, resources, fs::copy_options::recursive);
    struct Case {
        std::string name;
        // Runs after both folders are reset and before the snapshot, so the damage it does belongs
        // to the expected state.
        std::function<void()> prepare;
        std::vector<std::string> args;
        int code;
        std::string error;
    };
    // Code 5 covers loads that fail, by a broken table or a stuck main file; those runs get
    // --frames 0, so the exit has to come from the load and not from a frame count. For code 6 a
    // folder takes the name of the main file, so the save cannot put a file there.
    const std::vector<Case> cases = {
        {"a good run", [] {}, {"--frames", "3"}, 0, ""},
        {"a table that stops the load", [&] { WriteDisk(resources / "Datas" / "bin_props.json", "[{"); },
         {"--frames", "0", "--resources", resources.string()}, 5, "the data load failed"},
        {"a table with a number beyond a double",
         [&] { WriteDisk(resources / "Datas" / "bin_vip.json", "[{\"ID\": 1e999}]"); },
         {"--frames", "0", "--resources", resources.string()}, 5, "(a number out of range)"},
        {"an unreadable main file that cannot be moved aside",
         [&] {
             WriteDisk(Data() / "bin_local", "damaged");
             // A folder already holds the name the damaged file would be moved to, which blocks
             // the move.
             fs::create_directories(Data() / "bin_local.bad");
         },
         {"--frames", "0"}, 5, "can be neither read nor moved aside"},
        {"a final save that fails", [&] { fs::create_directories(Data() / "bin_local"); }, {"--frames", "3"}, 6,
         "the final save failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty data folder and intact resources; otherwise the folder
        // bin_local.bad or a broken table would carry over into the next one.
        fs::remove_all(Data());
        fs::create_directories(Data());
        fs::remove_all(resources);
        fs::copy(LONGSHOT_RESOURCES_DIR, resources, fs::copy_options::recursive);
        c.prepare();
        const auto before = Snapshot(Data());
        GameRun run(temp_.Path() / "logs", Args(c.args));
        EXPECT_EQ(run.Wait(), c.code) << run.Err();
        EXPECT_NE(run.Err().find(c.error), std::string::npos) << run.Err();
        if (c.code == 5) {
            // Nothing loaded, so nothing saved: the files are as they were.
            auto after = Snapshot(Data());
            after.erase(".longshot.lock");
            // The preferences may be written even by a run that loaded nothing; they are not part
            // of the progress compared here.
            after.erase("prefs.json");
            EXPECT_EQ(after, before);
        }
        // The folder was empty, so a readable main file can only come from this run's save. The
        // nickname itself is left open.
        if (c.code == 0) {
            EXPECT_NE(NickInMain(), "<unreadable>");
        }
    }
}

TEST_F(GameProcessTest, HelpListsTheExitCodes) {
    GameRun run(temp_.Path() / "logs", {"--help"});
    EXPECT_EQ(run.Wait(), 0);
    // Each line is looked for by itself, so the help may change its order or add text between
    // them.
    for (const char* line : {"exit codes:", "  3  unusable settings", "  4  the data folder is in use", "  5  the data load failed",
                             "  6  the final save of the archive failed"}) {
        EXPECT_NE(run.Out().find(line), std::string::npos) << line << "\n" << run.Out();
    }
}

}  // namespace
