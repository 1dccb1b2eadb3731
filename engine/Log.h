#pragma once
// Logging: one line per call, with its level. Thread-safe; sinks are called under one lock,
// in the order they were added. The engine never passes a secret to the log.
// Control characters in a message's text reach sinks and hooks escaped ("\n", "\t", "\x1b",
// "\u009b"), so no text taken from a file or a reply can forge a line or drive a terminal.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log entry, lowest first.
enum class LogLevel { Debug = 0, Info, Warning, Error, Exception };

/// The name of a level as written in log lines ("debug", "info", ...).
const char* LogLevelName(LogLevel level);
/// Parses a level name (case-insensitive); false when unknown.
bool ParseLogLevel(std::string_view text, LogLevel& out);

/// One logged message.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;  ///< One line: control characters are escaped.
    std::string stackTrace;
};

/// Receives every entry at or above the log's minimum level.
class LogSink {
public:
    virtual ~LogSink() = default;
    /// Called under the log's lock.
    virtual void Write(const LogEntry& entry) = 0;
};

/// Writes "[level] text" lines to standard error.
class StderrSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

/// Appends "[level] text" lines to a file.
class FileSink : public LogSink {
public:
    explicit FileSink(std::string path);
    void Write(const LogEntry& entry) override;
private:
    std::string path_;
};

/// Keeps every entry in memory.
class MemorySink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    void Clear();
private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

/// The process-wide log.
class Log {
public:
    /// Message hook: (text, stack trace, level), called for every entry like a sink.
    using MessageHook = std::function<void(const std::string&, const std::string&, LogLevel)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// An exception's message; the stack trace is optional.
    static void Exception(std::string_view text, std::string_view stackTrace = {});
    static void Write(LogLevel level, std::string_view text, std::string_view stackTrace = {});

    /// Entries below this level are dropped (default Info).
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    /// Adds a hook; returns an id for RemoveMessageHook.
    static int AddMessageHook(MessageHook hook);
    static void RemoveMessageHook(int id);
};

/// Captures every entry (all levels) while alive; for tests and the in-game error list.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    /// True when an entry of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// Number of entries at exactly that level.
    int Count(LogLevel level) const;
    /// Number of entries at or above that level.
    int CountAtLeast(LogLevel level) const;
    void Clear();
    /// All entries as lines, for failure messages.
    std::string Dump() const;

private:
    std::shared_ptr<MemorySink> sink_;
    LogLevel previousMin_;
};

}  // namespace engine
