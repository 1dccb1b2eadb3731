// The log capture: errors and exceptions with their stack traces in a 21-line screen list,
// the optional copy to "outLog.txt", and the first instance as the only one in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/OutLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::OutLog;
using engine::LogLevel;

// The tests log through the engine and read what OutLog captured. The screen and pending lists are
// static, so they are shared by all instances and outlive the engine; the fixture therefore
// empties them around each test. File copies go through the pending list and reach the disk on a
// later frame, which is why those tests step the engine.
class OutLogTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        OutLog::ClearLines();
        MakeEngine();
    }
    void TearDown() override {
        // The engine goes down first, so that a line captured during its shutdown is cleared as
        // well.
        EngineFixture::TearDown();
        OutLog::ClearLines();
    }

    OutLog* MakeOutLog(const std::string& name = "OutLog") {
        return engine::GameObject::Create(name)->AddComponent<OutLog>();
    }

    std::filesystem::path FilePath() const { return data_.Path() / OutLog::kFileName; }
    std::string ReadFile() const {
        // Binary mode keeps line ends as written, so the text can be compared byte for byte. A
        // file that cannot be opened reads as an empty string.
        std::ifstream in(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(OutLogTest, StartUpLines) {
    OutLog* out = MakeOutLog();
    EXPECT_EQ(OutLog::Instance(), out);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "实例化 OutLog"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "OutLog is start"));
    EXPECT_FALSE(log_.Contains(LogLevel::Info, "OutLog start func."));
    // The start line belongs to the first frame, not to adding the component, hence the check on
    // both sides of this step.
    Step();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "OutLog start func."));
    EXPECT_FALSE(out->GetWriteToFile());
    EXPECT_EQ(out->FilePath(), data_.Path().string() + "/outLog.txt");
}

TEST_F(OutLogTest, ScreenListKeepsLast21Lines) {
    MakeOutLog();
    // Each exception adds two lines, message and stack trace, so 15 of them make 30. Keeping 21
    // drops the first 9, E1 to E5 with S1 to S4, and the cut falls inside the fifth pair.
    for (int i = 1; i <= 15; ++i)
        engine::Log::Exception("E" + std::to_string(i), "S" + std::to_string(i));
    std::vector<std::string> expected{"S5"};
    for (int i = 6; i <= 15; ++i) {
        expected.push_back("E" + std::to_string(i));
        expected.push_back("S" + std::to_string(i));
    }
    EXPECT_EQ(OutLog::ScreenLines(), expected);
}

TEST_F(OutLogTest, OnlyErrorsAndExceptionsReachTheScreen) {
    MakeOutLog();
    engine::Log::Debug("debug line");
    engine::Log::Info("info line");
    engine::Log::Warning("warning line");
    EXPECT_TRUE(OutLog::ScreenLines().empty());
    engine::Log::Error("error line");  // an error carries no stack trace: an empty second line
    EXPECT_EQ(OutLog::ScreenLines(), (std::vector<std::string>{"error line", ""}));
}

TEST_F(OutLogTest, LogJoinsItemsAndCapsTheList) {
    OutLog::Log("a", 1, 2.5f, true);
    EXPECT_EQ(OutLog::ScreenLines(), std::vector<std::string>{"a, 1, 2.5, True"});
    // No instance is needed, and the cap holds all the same.
    for (int i = 0; i < 30; ++i) OutLog::Log(i);
    const auto lines = OutLog::ScreenLines();
    ASSERT_EQ(lines.size(), OutLog::kMaxScreenLines);
    EXPECT_EQ(lines.front(), "9");
    EXPECT_EQ(lines.back(), "29");
}

TEST_F(OutLogTest, FileIsDeletedAtStartAndNotWrittenWhileOff) {
    data_.Write("outLog.txt", "last run\n");
    MakeOutLog();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    engine::Log::Error("not copied");
    // Several frames give a pending line every chance to be written; while the copy is off it is
    // not even queued.
    Step(3);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(OutLog::PendingLines().empty());
}

TEST_F(OutLogTest, FileCopyWhileOnAndRetryAfterFailure) {
    OutLog* out = MakeOutLog();
    Step();
    // Switched on only after the first step, because the start line logged in that step would
    // otherwise be queued ahead of "first".
    out->SetWriteToFile(true);
    engine::Log::Info("first");
    engine::Log::Warning("second");
    // The file takes info and warnings too, unlike the screen list, and nothing is on disk until
    // the next step.
    EXPECT_EQ(OutLog::PendingLines(), (std::vector<std::string>{"first", "second"}));
    Step();
    EXPECT_EQ(ReadFile(), "first\nsecond\n");
    EXPECT_TRUE(OutLog::PendingLines().empty());

    // A folder in the file's place makes the append fail: the line stays for the next frame.
    std::filesystem::remove(FilePath());
    std::filesystem::create_directory(FilePath());
    engine::Log::Info("third");
    Step();
    ASSERT_FALSE(OutLog::PendingLines().empty());
    // Only the front entry is pinned, as further lines may stand behind it.
    EXPECT_EQ(OutLog::PendingLines().front(), "third");
    std::filesystem::remove(FilePath());
    // Switching off stops new lines from being queued, but those already pending are still written
    // out.
    out->SetWriteToFile(false);
    Step();
    EXPECT_TRUE(OutLog::PendingLines().empty());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the file begins with this line.
    EXPECT_EQ(ReadFile().rfind("third\n", 0), 0u) << ReadFile();
}

TEST_F(OutLogTest, LaterCopyStaysIdle) {
    OutLog* first = MakeOutLog("First");
    engine::Log::Error("before");
    ASSERT_EQ(OutLog::ScreenLines().size(), 2u);
    MakeOutLog("Second");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "跳过二次实例化！OutLog"));
    // Creating the second copy empties the shared screen list, though the first stays the instance
    // in use.
    EXPECT_TRUE(OutLog::ScreenLines().empty());
    EXPECT_EQ(OutLog::Instance(), first);
    engine::Log::Error("after");  // heard once, not by both
    EXPECT_EQ(OutLog::ScreenLines(), (std::vector<std::string>{"after", ""}));
}

TEST_F(OutLogTest, DestroyedInstanceStopsListening) {
    OutLog* out = MakeOutLog();
    World().Destroy(out->GetGameObject());
    Step();
    EXPECT_EQ(OutLog::Instance(), nullptr);
    engine::Log::Error("unheard");
    EXPECT_TRUE(OutLog::ScreenLines().empty());
    // The place is free for a new first instance.
    MakeOutLog("Next");
    // The old pointer dangles here and its address may be used again, so comparing with it would
    // prove nothing.
    EXPECT_NE(OutLog::Instance(), nullptr);
}

}  // namespace
