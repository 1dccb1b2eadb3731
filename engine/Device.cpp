/*
 * Keeps the facts about the device and the two actions on it, with one object per engine. An
 * installer adds that object as a service at engine construction, and callers reach it through
 * Current or Of, which fall back to a process-wide instance when there is no engine or no such
 * service. Language lookups pass the override or the environment through one normalising parser.
 * Opening a link and quitting leave a record on the object, whose state has no lock.
 */
#include "engine/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"

namespace engine {

LS_ENGINE_MODULE(Device) {
    auto device = std::make_shared<Device>();
    const std::string id = engine.GetSettings().GetString("packageId");
    if (!id.empty()) device->SetPackageId(id);
    engine.AddService(device);
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string Device::NormalizeLocale(std::string_view text) {
    const auto end = std::min(text.find_first_of(".@"), text.size());
    std::string locale(text.substr(0, end));
    if (locale == "C" || locale == "POSIX") return {};
    const bool plain = !locale.empty() && std::all_of(locale.begin(), locale.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain || !std::isalpha(static_cast<unsigned char>(locale.front()))) return {};
    return locale;
}

std::string Device::SystemLocale() const {
    // An override of "" still counts as set and gives an empty locale without a look at the
    // environment.
    if (languageOverride_) return NormalizeLocale(*languageOverride_);
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when it parses to nothing: LC_ALL=C with
        // LANG=de_DE gives an empty locale.
        if (value && *value) return NormalizeLocale(value);
    }
    return {};
}

std::string Device::SystemLanguage() const {
    const std::string locale = SystemLocale();
    std::string language = locale.substr(0, std::min(locale.find_first_of("_-"), locale.size()));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

bool Device::OpenUrl(std::string_view url) {
    const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
    const auto scheme = url.find("://");
    const bool hasHost = scheme != std::string_view::npos && scheme + 3 < url.size() &&
                         url.find_first_of("/?#", scheme + 3) != scheme + 3;
    if (!web || !clean || !hasHost) {
        Log::Warning("OpenUrl refused: only http and https links are opened.");
        return false;
    }
    openedUrls_.emplace_back(url);
    Log::Info("Open URL " + UrlForLog(url));
    return true;
}

void Device::Quit() {
    ++quitCount_;
    Log::Info("Quit requested.");
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

namespace {

Device& Fallback() {
    static Device device;
    return device;
}

}  // namespace

Device& Device::Current() {
    Engine* e = Engine::Current();
    return e ? Of(*e) : Fallback();
}

Device& Device::Of(Engine& engine) {
    Device* d = engine.GetService<Device>();
    return d ? *d : Fallback();
}

}  // namespace engine
