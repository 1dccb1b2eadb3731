#pragma once
// Downloads images into the private storage folder and announces each saved file.
//
// Rules:
// - One registered instance ("实例化 NetImageUtil"); a later one logs
//   "跳过二次实例化！NetImageUtil" and stays unregistered.
// - The file name comes from a server reply: only a plain name that names none of the game's
//   own files (archives and their copies, prefs, the log, hidden temporaries) is accepted.
// - Only https addresses, or plain http to a loopback host, are fetched.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class WebRequest;
}

namespace platform {

/// The image downloader.
class NetImageUtil : public engine::Behaviour {
    LS_COMPONENT(NetImageUtil, engine::Behaviour)
public:
    using ImageChangedDelegate = engine::Event<const std::string&>;

    /// The registered instance, or null.
    static NetImageUtil* Instance();

    /// Raised with the file name of each image saved.
    ImageChangedDelegate OnImageChanged;

    /// Downloads `url` into the file `textureUrl`; null when refused.
    std::shared_ptr<engine::WebRequest> GET(const std::string& url, const std::string& textureUrl);
    /// The full path of that file name in the private storage folder (empty when none).
    static std::string GetIconPath(const std::string& name);
    /// True for a plain file name that is none of the game's own files.
    static bool IsImageName(std::string_view name);
    /// True for https, or http to 127.0.0.1, ::1 or localhost.
    static bool IsFetchableUrl(std::string_view url);

protected:
    void Awake() override;

private:
    static engine::Handle<NetImageUtil> m_Instance;
};

}  // namespace platform
