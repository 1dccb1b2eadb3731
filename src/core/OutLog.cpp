/*
 * Listens to the engine's log through a message hook and sorts what arrives into two shared lists.
 * Errors and exceptions go to the capped screen list at once; while file writing is on, each
 * message also waits in the pending list until Update appends it to storage. Awake picks the
 * single listening instance and OnDestroy removes its hook. One mutex guards both lists.
 */
#include "src/core/OutLog.h"

#include "engine/Engine.h"
#include "engine/Storage.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(OutLog, "core.OutLog") {}

std::mutex OutLog::mutex_;
std::vector<std::string> OutLog::s_ScreenLines;
std::vector<std::string> OutLog::s_PendingLines;
// A handle, so a first instance destroyed with its engine leaves the place to the next one.
engine::Handle<OutLog> OutLog::first_;

void OutLog::Log(std::span<const engine::TextArg> items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ", ";
        line += engine::ToText(items[i]);
    }
    // The line is built before locking, so the lock covers only the list change. At 21 lines the
    // oldest is erased and the new one brings the count back to 21.
    std::lock_guard lock(mutex_);
    // Capped whether or not the application is playing, so the list never grows without bound.
    while (s_ScreenLines.size() >= kMaxScreenLines) s_ScreenLines.erase(s_ScreenLines.begin());
    s_ScreenLines.push_back(std::move(line));
}

std::vector<std::string> OutLog::ScreenLines() {
    std::lock_guard lock(mutex_);
    return s_ScreenLines;
}

std::vector<std::string> OutLog::PendingLines() {
    std::lock_guard lock(mutex_);
    return s_PendingLines;
}

void OutLog::ClearLines() {
    std::lock_guard lock(mutex_);
    s_ScreenLines.clear();
    s_PendingLines.clear();
}

OutLog* OutLog::Instance() { return first_.Get(); }

void OutLog::Awake() {
    // A second instance returns before installing a hook, so messages are not recorded twice. Its
    // hookId_ stays 0, which makes its OnDestroy do nothing.
    if (first_.Get() != nullptr) {
        engine::Log::Info("跳过二次实例化！OutLog");
        std::lock_guard lock(mutex_);
        s_ScreenLines.clear();
        return;
    }
    engine::Log::Info("实例化 OutLog");
    first_ = this;
    writeToFile_ = false;
    m_FilePath = engine::Application::PersistentDataPath() + "/" + kFileName;
    // Removes the previous copy, so the file holds only lines from this instance onwards.
    if (engine::Engine* eng = engine::Engine::Current()) eng->GetStorage().Remove(kFileName);
    // The hook captures this, so it must be removed before the object goes away; OnDestroy does
    // that.
    hookId_ = engine::Log::AddMessageHook(
        [this](const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
            OnLogMessage(message, stackTrace, type);
        });
    engine::Log::Info("OutLog is start");
}

void OutLog::Start() { engine::Log::Info("OutLog start func."); }

void OutLog::Update() {
    if (first_.Get() == this) WritePending();
}

void OutLog::OnDestroy() {
    if (hookId_ != 0) {
        engine::Log::RemoveMessageHook(hookId_);
        hookId_ = 0;
    }
}

// Must not write to the log itself, since that would call the hook again. An error adds two screen
// entries, the message and then its stack trace.
void OutLog::OnLogMessage(const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
    if (writeToFile_) {
        std::lock_guard lock(mutex_);
        s_PendingLines.push_back(message);
    }
    if (type == engine::LogLevel::Error || type == engine::LogLevel::Exception) {
        Log(message);
        Log(stackTrace);
    }
}

// Works through the queue front first and erases a line only after its append succeeded, so a
// failure keeps both the line and the order.
void OutLog::WritePending() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return;
    engine::Storage& storage = eng->GetStorage();
    for (;;) {
        std::string line;
        {
            std::lock_guard lock(mutex_);
            if (s_PendingLines.empty()) return;
            line = s_PendingLines.front();
        }
        // Outside the lock: a failed append logs, and the log calls back into this class.
        // The line stays pending and is tried again next frame.
        if (!storage.AppendLine(kFileName, line)) return;
        std::lock_guard lock(mutex_);
        // The lock was released during the append, and ClearLines may have emptied the list
        // meanwhile.
        if (!s_PendingLines.empty()) s_PendingLines.erase(s_PendingLines.begin());
    }
}

}  // namespace core
