/*
 * Passes log messages to the registered sinks and then to the message hooks. The Log calls for
 * each level end in Write, which drops entries below the minimum level and escapes control
 * characters in the text. The shared state sits behind one mutex, which stays locked while sinks
 * and hooks run. LogCapture builds on this: while it lives, it lowers the minimum level to Debug
 * and collects entries in its own MemorySink.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    // Recursive, so a sink or hook can call back into Log from inside Write on the same thread,
    // where a plain mutex would deadlock.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::vector<std::pair<int, Log::MessageHook>> hooks;
    int nextHookId = 1;
    LogLevel minLevel = LogLevel::Info;
    int captures = 0;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging works during exit
    return *state;
}

// Message text comes from files, replies and saves too: a control character must not start a
// forged line or reach the terminal as an escape sequence. C1 controls (U+0080..U+009F) count
// too, since some terminals act on them.
std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since UTF-8 bytes held in a signed char would be negative and pass the test
        // for below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        char buf[8];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(text[++i]));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Leaves out the stack trace, which sinks find in the entry and hooks get as an argument.
std::string Line(const LogEntry& entry) {
    std::string line = "[";
    line += LogLevelName(entry.level);
    line += "] ";
    line += entry.text;
    return line;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    // Reached only by a value outside the cases above.
    return "info";
}

// Ignores case but wants the whole name: "WARNING" matches, "warn" does not. On failure `out` is
// untouched, so a caller can preset its default.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}) {
        if (lower == LogLevelName(l)) { out = l; return true; }
    }
    return false;
}

void StderrSink::Write(const LogEntry& entry) {
    std::string line = Line(entry);
    line += '\n';
    // The newline is already in the string, so the whole line goes out in one call.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

FileSink::FileSink(std::string path) : path_(std::move(path)) {}

void FileSink::Write(const LogEntry& entry) {
    // Opened and closed for each entry, so a line has left the stream's buffer before Write
    // returns. If the file can't be opened, the entry is dropped silently.
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out << Line(entry) << '\n';
}

void MemorySink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

// Returns a copy, so the caller can walk it without the lock while other threads write.
std::vector<LogEntry> MemorySink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void MemorySink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text, std::string_view stackTrace) { Write(LogLevel::Exception, text, stackTrace); }

void Log::Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel values rising with severity.
    if (level < s.minLevel) return;
    LogEntry entry{level, EscapeControls(text), std::string(stackTrace)};
    // Copies: a sink or hook may add or remove others while it runs.
    auto sinks = s.sinks;
    auto hooks = s.hooks;
    // A sink removed by an earlier one during this loop still gets this entry; the copied
    // shared_ptr keeps it alive.
    for (auto& sink : sinks) sink->Write(entry);
    for (auto& [id, hook] : hooks) {
        try {
            hook(entry.text, entry.stackTrace, entry.level);
        } catch (...) {
            // A failing hook must not take the logging caller down.
        }
    }
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

LogLevel Log::MinLevel() {
    std::lock_guard lock(State().mutex);
    return State().minLevel;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& v = State().sinks;
    // Removes every registration of this sink, even if it was added twice.
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

int Log::AddMessageHook(MessageHook hook) {
    std::lock_guard lock(State().mutex);
    int id = State().nextHookId++;
    State().hooks.emplace_back(id, std::move(hook));
    return id;
}

void Log::RemoveMessageHook(int id) {
    std::lock_guard lock(State().mutex);
    auto& v = State().hooks;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& h) { return h.first == id; }), v.end());
}

// The old level is read in the initializer list, before the body lowers it.
LogCapture::LogCapture() : sink_(std::make_shared<MemorySink>()), previousMin_(Log::MinLevel()) {
    Log::SetMinLevel(LogLevel::Debug);
    Log::AddSink(sink_);
}

// Puts back the level this capture found, so overlapping captures must end in reverse order of
// creation, as nested scopes do.
LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
    Log::SetMinLevel(previousMin_);
}

std::vector<LogEntry> LogCapture::Entries() const { return sink_->Entries(); }

// Searches the escaped text, so a message logged with a newline matches on a backslash and an n,
// not on the newline itself.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : sink_->Entries())
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : sink_->Entries()) n += e.level == level;
    return n;
}

int LogCapture::CountAtLeast(LogLevel level) const {
    int n = 0;
    for (const auto& e : sink_->Entries()) n += e.level >= level;
    return n;
}

void LogCapture::Clear() { sink_->Clear(); }

std::string LogCapture::Dump() const {
    std::string out;
    for (const auto& e : sink_->Entries()) out += Line(e) + "\n";
    return out;
}

}  // namespace engine
