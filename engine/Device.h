#pragma once
// The device the game runs on: package id, system language, opening links and quitting.
//
// Rules:
// - The package id is the setting "packageId" when present, else "com.longshot.game".
// - The system locale is the override when set, else LC_ALL, else LANG (empty values are
//   skipped); "zh_CN.UTF-8@x" reads as locale "zh_CN", language "zh". "C", "POSIX" or
//   nothing gives an empty locale and language.
// - OpenUrl takes http and https links only; on desktop it records and logs the link (without
//   query) and starts nothing, never a shell. Anything else is refused with a warning.
// - Quit asks the current engine to end its loop after the frame, and is recorded.
// - Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;

/// Facts about the device and the few actions on it.
class Device {
public:
    /// Package id used when the settings name none.
    static constexpr const char* kDefaultPackageId = "com.longshot.game";

    /// The application's package id.
    const std::string& PackageId() const { return packageId_; }
    /// Sets the package id.
    void SetPackageId(std::string id) { packageId_ = std::move(id); }

    /// The system locale, e.g. "zh_CN"; empty when unknown.
    std::string SystemLocale() const;
    /// The system language as a lower-case code, e.g. "zh"; empty when unknown.
    std::string SystemLanguage() const;
    /// Replaces the environment's locale (a locale text as in LANG); nullopt goes back to it.
    void SetLanguageOverride(std::optional<std::string> locale) { languageOverride_ = std::move(locale); }

    /// Opens an http(s) link; false (with a warning) for anything else.
    bool OpenUrl(std::string_view url);
    /// The links opened, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    /// Ends the game's loop after the current frame.
    void Quit();
    /// Number of Quit calls.
    int QuitCount() const { return quitCount_; }

    /// The device of the current engine (a process-wide one when no engine runs).
    static Device& Current();
    /// The device of `engine`.
    static Device& Of(Engine& engine);

    /// Parses a locale text ("zh_CN.UTF-8") into "zh_CN"; empty for "C", "POSIX" or junk.
    static std::string NormalizeLocale(std::string_view text);

private:
    std::string packageId_ = kDefaultPackageId;
    std::optional<std::string> languageOverride_;
    std::vector<std::string> openedUrls_;
    int quitCount_ = 0;
};

}  // namespace engine
