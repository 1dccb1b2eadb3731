#pragma once
// The bridge to the platform host (the phone shell on mobile, DesktopHost here): calls by
// method name with simple arguments. Answers come back either as return values or, later, as
// native messages (see NativeMessages.h).
//
// Rules:
// - A call that failed or threw returns false / nullopt and leaves its reason in LastError();
//   a call that succeeded clears LastError().
// - Each engine has one host, a DesktopHost unless a test or platform installs another.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Engine;

/// One argument of a host call.
using HostArg = std::variant<bool, int, float, std::string>;
/// The arguments of a host call, in order.
using HostArgs = std::vector<HostArg>;

/// An argument as text: strings as they are, numbers in decimal, bools "true"/"false".
std::string HostArgText(const HostArg& arg);

/// Calls into the platform host.
class HostBridge {
public:
    /// Hosts are used through this interface.
    virtual ~HostBridge() = default;

    /// Calls a method without result; false when it failed.
    virtual bool CallVoid(std::string_view method, const HostArgs& args = {}) = 0;
    /// Calls a method returning an int; nullopt when it failed.
    virtual std::optional<int> CallInt(std::string_view method, const HostArgs& args = {}) = 0;
    /// Calls a method returning text; nullopt when it failed.
    virtual std::optional<std::string> CallString(std::string_view method, const HostArgs& args = {}) = 0;
    /// Why the last call failed; empty after a success.
    virtual const std::string& LastError() const = 0;

    /// The host of the current engine (a process-wide DesktopHost when no engine runs).
    static HostBridge& Current();
    /// The host of `engine`.
    static HostBridge& Of(Engine& engine);
    /// Installs the host `engine` calls (null is ignored with a warning).
    static void Install(Engine& engine, std::shared_ptr<HostBridge> host);
};

}  // namespace engine
