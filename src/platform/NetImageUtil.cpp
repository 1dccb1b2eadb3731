#include "src/platform/NetImageUtil.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "src/archive/ArchiveFiles.h"
#include "src/core/OutLog.h"

namespace platform {

LS_REGISTER_COMPONENT(NetImageUtil, "platform.NetImageUtil") {}

engine::Handle<NetImageUtil> NetImageUtil::m_Instance;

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
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    if (name.find_first_of("/\\") != std::string_view::npos) return false;
    // An advert must never replace a save, its copies, the stored settings or the log.
    using archive::ArchiveFiles;
    for (const char* file : {ArchiveFiles::kMainFile, ArchiveFiles::kBackupFile, ArchiveFiles::kCloudFile,
                             ArchiveFiles::kPreviousFile}) {
        const std::string own = std::string(file).substr(1);
        if (name == own || name == own + ArchiveFiles::kBadSuffix || name == own + ArchiveFiles::kKeptSuffix)
            return false;
    }
    if (name == "prefs.json" || name == core::OutLog::kFileName) return false;
    return engine::Storage::ValidName(name);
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

std::string NetImageUtil::GetIconPath(const std::string& name) {
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return {};
    return eng->GetStorage().FullPath(name).value_or(std::string());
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
        if (!done.Error().empty()) {
            engine::Log::Info("数据请求错误！" + engine::UrlForLog(done.Url()) + "/" + done.Error());
            return;
        }
        engine::Engine* eng = engine::Engine::Current();
        if (eng == nullptr) return;
        const auto& bytes = done.Bytes();
        const std::string_view body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!eng->GetStorage().WriteBytes(textureUrl, body)) return;
        engine::Log::Info("保存icon=" + textureUrl + " iconPath=" + GetIconPath(textureUrl));
        if (NetImageUtil* util = self.Get()) util->OnImageChanged.Raise(textureUrl);
    });
    return request;
}

}  // namespace platform
