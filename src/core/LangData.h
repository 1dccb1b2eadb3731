#pragma once
// What the front end needs of the language at start: the entry to preselect in its language
// list, and whether the video-advert button is forced on.

#include <string>

namespace core {

/// Language preselection and the forced-video switch.
class LangData {
public:
    /// Static only.
    LangData() = delete;

    /// Forces the video-advert button on (set by the options panel).
    static bool IsForceVideo;

    /// The host's language code when it is exactly "en"; otherwise logs and gives "简体中文".
    static std::string InitLanguage();
    /// True when `IsForceVideo` is set or the host's country code is exactly "IN".
    static bool ShouldForceVideo();
};

}  // namespace core
