#pragma once
// Diagnostic capture of the engine's log: the last error and exception messages, each followed
// by its stack trace, in a screen list of at most 21 lines, and (while `WriteToFile` is on,
// which nothing in the game turns on) a copy of every message in "outLog.txt" in the private
// storage, appended one line at a time each frame.
//
// The screen list is kept in every build; there is no on-screen drawing in this engine, so the
// list is data for diagnostics and tests. The first instance is the one in use; a later copy
// logs, empties the screen list and stays idle. Messages may come from any thread: the lists
// are locked, and nothing is logged while the lock is held.

#include <atomic>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace core {

/// The log listener behind the in-game error list.
class OutLog : public engine::Behaviour {
    LS_COMPONENT(OutLog, engine::Behaviour)
public:
    /// The most lines the screen list holds.
    static constexpr std::size_t kMaxScreenLines = 21;
    /// The copy's file name in the private storage folder.
    static constexpr const char* kFileName = "outLog.txt";

    /// Adds one screen line: the items' text forms joined with ", "; the oldest line goes
    /// first when the list is full.
    static void Log(std::span<const engine::TextArg> items);
    /// Adds one screen line made of the given items (see above).
    template <class... A>
    static void Log(const A&... items) {
        const std::vector<engine::TextArg> list{engine::TextArg(items)...};
        Log(std::span<const engine::TextArg>(list));
    }

    /// A copy of the screen list, oldest first.
    static std::vector<std::string> ScreenLines();
    /// A copy of the lines waiting to be appended to the file, oldest first.
    static std::vector<std::string> PendingLines();
    /// Empties both lists (they are process-wide and outlive scenes and engines).
    static void ClearLines();
    /// The instance in use while its object lives, else null.
    static OutLog* Instance();

    /// Whether every log message is queued for the file; false at creation.
    bool GetWriteToFile() const { return writeToFile_; }
    /// Turns the file copy on or off.
    void SetWriteToFile(bool write) { writeToFile_ = write; }
    /// The file's full path in the private storage folder.
    const std::string& FilePath() const { return m_FilePath; }

protected:
    /// Becomes the instance in use (or stays idle when one exists) and starts listening.
    void Awake() override;
    /// Logs "OutLog start func.".
    void Start() override;
    /// Appends the pending lines to the file.
    void Update() override;
    /// Stops listening.
    void OnDestroy() override;

private:
    void OnLogMessage(const std::string& message, const std::string& stackTrace, engine::LogLevel type);
    void WritePending();

    static std::mutex mutex_;
    static std::vector<std::string> s_ScreenLines;
    static std::vector<std::string> s_PendingLines;
    static engine::Handle<OutLog> first_;

    std::string m_FilePath;
    std::atomic<bool> writeToFile_{false};
    int hookId_ = 0;
};

}  // namespace core
