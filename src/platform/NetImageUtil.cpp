/*
 * Fetches pictures over the network and keeps them as files that other code can look up by name.
 * GET checks the name and the address, sends the request, and its callback writes the bytes and
 * then raises OnImageChanged. The path and lookup helpers apply the same name check as GET, so a
 * name refused for download is also refused for reading.
 */
#include "src/platform/NetImageUtil.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "src/archive/ArchiveFiles.h"

namespace platform {

LS_REGISTER_COMPONENT(NetImageUtil, "platform.NetImageUtil") {}

engine::Handle<NetImageUtil> NetImageUtil::m_Instance;

namespace {

// The images' folder of the running engine.
std::optional<engine::Storage> ImageStorage() {
    // Built anew for each call from the current engine's folder, so nothing is kept that could
    // outlive the engine. A data folder "/d" gives "/d/images"; an empty one gives the relative
    // "images".
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return std::nullopt;
    const std::string& data = eng->GetStorage().Folder();
    return engine::Storage(data.empty() ? std::string(NetImageUtil::kImageFolder)
                                        : data + "/" + NetImageUtil::kImageFolder);
}

}  // namespace

NetImageUtil* NetImageUtil::Instance() { return m_Instance.Get(); }

void NetImageUtil::Awake() {
    if (m_Instance.Alive() && m_Instance.Get() != this) {
        engine::Log::Info("跳过二次实例化！NetImageUtil");
        return;
    }
    engine::Log::Info("实例化 NetImageUtil");
    m_Instance = this;
}

bool NetImageUtil::IsImageName(std::string_view name) {
    // A leading dot also refuses "." and ".." and every name of dots only.
    if (name.empty() || name.size() > kMaxImageNameLength || name.front() == '.') return false;
    // No slash, backslash or colon passes, so a name cannot lead out of the images' folder.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
    if (!plain) return false;
    // The archive, its backup, cloud and kept copies all begin with the archive's name; an id
    // that looks like one is never an advert's, even in a folder of its own.
    const std::string_view archive = std::string_view(archive::ArchiveFiles::kMainFile).substr(1);
    // Only the name's letters are lowered, so the archive's name must itself be lower case for
    // this to match. "BIN_Local2.png" is refused, "my_bin_local" is not.
    return !(name.size() >= archive.size() &&
             std::equal(archive.begin(), archive.end(), name.begin(), [](char a, char b) {
                 return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
             }));
}

bool NetImageUtil::IsFetchableUrl(std::string_view url) {
    if (url.starts_with("https://")) return true;
    if (!url.starts_with("http://")) return false;
    std::string_view rest = url.substr(7);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return false;
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"})
        if (rest == host || (rest.starts_with(host) && rest.size() > host.size() && rest[host.size()] == ':'))
            return true;
    return false;
}

// Gives the path whether or not the file exists; use HasImage to find out.
std::string NetImageUtil::GetIconPath(const std::string& name) {
    const std::optional<engine::Storage> images = ImageStorage();
    if (!images || !IsImageName(name)) return {};
    return images->FullPath(name).value_or(std::string());
}

bool NetImageUtil::HasImage(const std::string& name) {
    const std::optional<engine::Storage> images = ImageStorage();
    return images && IsImageName(name) && images->Exists(name);
}

std::shared_ptr<engine::WebRequest> NetImageUtil::GET(const std::string& url, const std::string& textureUrl) {
    if (!IsImageName(textureUrl)) {
        engine::Log::Warning("图片名无效，不下载");
        return nullptr;
    }
    if (!IsFetchableUrl(url)) {
        engine::Log::Warning("图片地址不安全，不下载");
        return nullptr;
    }
    engine::Log::Info("请求icon=" + textureUrl + " iconUrl=" + engine::UrlForLog(url));
    auto request = engine::WebRequest::Get(url);
    engine::Handle<NetImageUtil> self(this);
    request->SendWithCallback(this, [self, textureUrl](engine::WebRequest& done) {
        // On an error nothing is written, so an image saved earlier under this name stays in
        // place.
        if (!done.Error().empty()) {
            engine::Log::Info("数据请求错误！" + engine::UrlForLog(done.Url()) + "/" + done.Error());
            return;
        }
        std::optional<engine::Storage> images = ImageStorage();
        if (!images) return;
        const auto& bytes = done.Bytes();
        const std::string_view body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A failed write ends here without the event, so listeners hear of files that were really
        // stored. The file is kept even if the component is gone by now; just the event needs it.
        if (!images->WriteBytes(textureUrl, body)) return;
        engine::Log::Info("保存icon=" + textureUrl + " iconPath=" + GetIconPath(textureUrl));
        if (NetImageUtil* util = self.Get()) util->OnImageChanged.Raise(textureUrl);
    });
    return request;
}

}  // namespace platform
