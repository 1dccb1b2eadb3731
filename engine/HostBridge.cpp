/*
 * Finds the host for an engine through its service registry, where the module puts a DesktopHost
 * and Install adds another. Without an engine or a registered host, lookups share one fallback.
 */
#include "engine/HostBridge.h"

#include <charconv>

#include "engine/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

LS_ENGINE_MODULE(HostBridge) { engine.AddService<HostBridge>(std::make_shared<DesktopHost>()); }

namespace {

HostBridge& Fallback() {
    // Built on first use and kept until the process ends, so returned references stay valid.
    static DesktopHost host;
    return host;
}

}  // namespace

std::string HostArgText(const HostArg& arg) {
    if (const auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&arg)) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, *f);  // shortest text that reads back exactly
        // to_chars writes no terminator, so r.ptr marks the end: 0.5f gives the three characters
        // "0.5".
        return std::string(buf, r.ptr);
    }
    return std::get<std::string>(arg);
}

HostBridge& HostBridge::Current() {
    Engine* e = Engine::Current();
    return e ? Of(*e) : Fallback();
}

HostBridge& HostBridge::Of(Engine& engine) {
    HostBridge* host = engine.GetService<HostBridge>();
    return host ? *host : Fallback();
}

void HostBridge::Install(Engine& engine, std::shared_ptr<HostBridge> host) {
    // Refusing null keeps the registered host in place.
    if (!host) {
        Log::Warning("HostBridge::Install: no host given; the current one stays.");
        return;
    }
    engine.AddService<HostBridge>(std::move(host));
}

}  // namespace engine
