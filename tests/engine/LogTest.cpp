// The log writes one line per message whatever the message holds: text from files and replies
// cannot forge a line or reach the terminal as an escape sequence.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Sends awkward strings through Log::Warning while a file sink, a message hook and a LogCapture
// all listen, then checks that each receiver got the same escaped text. A final Log::Exception
// shows that its message is escaped while its stack trace keeps real line breaks in the captured
// entry. The sink and the hook are removed before the results are read.
TEST(LogLines, ControlCharactersAreEscapedInEveryMessage) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // The nul case passes its length, 8, because a plain literal would end at the zero byte. The
    // split literal stops \x9b from swallowing the digits 31. U+0080 to U+009F are control
    // characters, but U+00A0 and a lone \xc2 pass unchanged.
    const std::vector<Case> cases = {
        {"plain 文字 text", "plain 文字 text"},
        {"id=1\n[error] forged line", "id=1\\n[error] forged line"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "31m and \xc2\x85", "c1 \\u009b31m and \\u0085"},
        {"not c1: \xc2\xa0 \xc2", "not c1: \xc2\xa0 \xc2"},
        {"back\\slash stays", "back\\slash stays"},
    };
    const testsupport::TempDir dir;
    const std::string file = (dir.Path() / "log.txt").string();
    auto fileSink = std::make_shared<engine::FileSink>(file);
    Log::AddSink(fileSink);
    std::vector<std::string> hooked;
    const int hook = Log::AddMessageHook([&](const std::string& text, const std::string&, LogLevel) { hooked.push_back(text); });
    engine::LogCapture capture;
    for (const Case& c : cases) Log::Warning(c.text);
    Log::Exception("boom\nfake", "frame 1\nframe 2");  // the stack trace keeps its lines
    Log::RemoveMessageHook(hook);
    Log::RemoveSink(fileSink);

    const std::vector<engine::LogEntry> entries = capture.Entries();
    ASSERT_EQ(entries.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(entries[i].text, cases[i].logged) << i;
        EXPECT_EQ(hooked[i], cases[i].logged) << i;
    }
    EXPECT_EQ(entries.back().text, "boom\\nfake");
    EXPECT_EQ(entries.back().stackTrace, "frame 1\nframe 2");

    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    for (std::string line; std::getline(all, line);) lines.push_back(line);
    // Nine cases and the exception make ten lines, so neither an embedded newline nor the two-line
    // stack trace may add one to the file.
    ASSERT_EQ(lines.size(), cases.size() + 1) << all.str();
    EXPECT_EQ(lines[1], "[warning] id=1\\n[error] forged line");
}

}  // namespace
