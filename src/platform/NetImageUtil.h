#pragma once
// Downloads images into their own folder "images" inside the private storage folder and
// announces each saved file by its image id.
//
// Rules:
// - One registered instance ("实例化 NetImageUtil"); a later one logs
//   "跳过二次实例化！NetImageUtil" and stays unregistered.
// - The image id comes from a server reply: only 1 to 64 characters of A-Z a-z 0-9 _ - . that
//   do not start with "." are accepted, and anything else is refused before any request. The
//   folder of its own keeps a download away from the saves and their kept copies; an id that
//   begins with the archive's name ("bin_local", any letter case) is refused as well.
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
    /// The images' folder inside the private storage folder.
    static constexpr const char* kImageFolder = "images";
    /// Longest image id accepted.
    static constexpr std::size_t kMaxImageNameLength = 64;

    /// The full path of that image in the images' folder (empty when none or refused).
    static std::string GetIconPath(const std::string& name);
    /// True when the image of that id was saved.
    static bool HasImage(const std::string& name);
    /// True for an image id of the accepted characters and length that looks like no archive file.
    static bool IsImageName(std::string_view name);
    /// True for https, or http to 127.0.0.1, ::1 or localhost.
    static bool IsFetchableUrl(std::string_view url);

protected:
    void Awake() override;

private:
    static engine::Handle<NetImageUtil> m_Instance;
};

}  // namespace platform
