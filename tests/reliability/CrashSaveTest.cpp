// Saves killed at random moments: a child process writes the main archive file in a loop and
// is SIGKILLed, over and over; after every kill the file must hold a whole archive, the last
// one finished or the one being written, never a torn or an older one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Storage.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/ArchiveFiles.h"
#include "tests/support/EngineFixture.h"

namespace {

using archive::ArchiveFiles;

const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

// Big enough that a write (encryption, write, fsync, rename) takes a while to kill it in.
nlohmann::json Generation(long long n) {
    const std::string text = "generation " + std::to_string(n) + " ";
    std::string pad;
    while (pad.size() < 100000) pad += text;
    return {{"Datas/bin_archive_role", nlohmann::json::array({{{"Generation", std::to_string(n)}}})}, {"pad", pad}};
}

long long GenerationOf(const nlohmann::json& archive) {
    return std::stoll(archive["Datas/bin_archive_role"][0]["Generation"].get<std::string>());
}

TEST(CrashSave, AKilledSaveLeavesTheOldOrTheNewArchiveWhole) {
    const testsupport::TempDir dir;
    engine::Storage storage(dir.Path().string());
    ArchiveFiles files(storage, archive::ArchiveCipher(kKey));
    ASSERT_TRUE(files.SaveMain(Generation(0)));

    constexpr int kKills = 200;
    std::mt19937 random(20240915u);
    // How long one save takes here, so the kills land inside writes on a fast or a loaded machine.
    std::chrono::microseconds saveTime(20000);
    long long last = 0;
    int killedWhileWriting = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child only saves, newer generations than any finished one, and reports each
            // finished save, until it is killed.
            ::close(pipeFds[0]);
            ArchiveFiles writer(storage, archive::ArchiveCipher(kKey));
            for (long long g = last + 1;; ++g) {
                [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], "s", 1);  // a save starts
                writer.SaveMain(Generation(g));
            }
        }
        ::close(pipeFds[1]);
        // Let 0, 1 or 2 saves finish, then kill at a random moment of the next one.
        const int finished = std::uniform_int_distribution<int>(0, 2)(random);
        auto previous = std::chrono::steady_clock::now();
        for (int started = 0; started <= finished; ++started) {
            char byte = 0;
            ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1) << "the child stopped saving";
            const auto now = std::chrono::steady_clock::now();
            if (started > 0) saveTime = std::chrono::duration_cast<std::chrono::microseconds>(now - previous);
            previous = now;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, saveTime.count())(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;

        // A kill inside a write leaves the child's temporary file; a start clears it away.
        killedWhileWriting += storage.RemoveStaleTemps();
        const std::optional<nlohmann::json> stored = files.ReadArchive(ArchiveFiles::kMainFile);
        ASSERT_TRUE(stored.has_value()) << "kill " << kill << " left a main file that does not read";
        const long long generation = GenerationOf(*stored);
        ASSERT_GE(generation, last + finished) << "kill " << kill << " lost a finished save";
        ASSERT_EQ(*stored, Generation(generation)) << "kill " << kill << " left generation " << generation << " torn";
        last = generation;
    }
    EXPECT_GT(killedWhileWriting, kKills / 20) << "only " << killedWhileWriting << " kills landed inside a write";
    EXPECT_EQ(storage.List(), std::vector<std::string>{"bin_local"});
}

}  // namespace
