// The time server's answer: NetTimeChecker::NtpMilliseconds on the datagram, the time window of
// IsInTimeWindow, and the time check's whole SNTP path (the query on the engine's UDP worker to a
// loopback responder, the reading of its answer and ApplyNetTime), on a new player each input.
//
// Input: the datagram the time server answers with. Its first eight bytes are also a count of
// seconds after 1970 for the window alone.
//
// Traps: NtpMilliseconds disagrees with the transmit timestamp read here (48 bytes at least,
// mode 4, not zero; seconds with the top bit clear in the era from 2036); IsInTimeWindow
// disagrees with the window computed here (2016-02-01 up to, not including, 2100-01-01); or the
// cached date after the check is not the answer's date when it lies in the window, and not the
// date before when it does not or the answer does not count.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/testing/Driver.h"
#include "fuzzers/FuzzSupport.h"
#include "src/core/GameHelper.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/NetTimeChecker.h"
#include "tests/support/LoopbackUdpResponder.h"

namespace {

// The transmit timestamp in milliseconds since 1900, read independently of the game.
std::optional<std::uint64_t> Expected(const std::vector<std::uint8_t>& b) {
    if (b.size() < 48 || (b[0] & 7) != 4) return std::nullopt;
    std::uint64_t seconds = 0;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 4; ++i) {
        seconds = (seconds << 8) | b[40 + i];
        fraction = (fraction << 8) | b[44 + i];
    }
    if (seconds == 0 && fraction == 0) return std::nullopt;
    if (seconds < 0x80000000u) seconds += 1ull << 32;
    return seconds * 1000 + (fraction * 1000 >> 32);
}

// The window on a wide count, so that no product overflows.
bool InWindow(engine::DateTime epoch, __int128 seconds, int milliseconds) {
    const __int128 ms = static_cast<__int128>(epoch.ms) + seconds * 1000 + milliseconds;
    return ms >= engine::DateTime::FromCivil(2016, 2, 1).ms && ms < engine::DateTime::FromCivil(2100, 1, 1).ms;
}

void CheckWindow(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return;
    long long seconds = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    const int milliseconds = size > 8 ? data[8] % 1000 : 0;
    for (const int year : {1970, 1900}) {
        const engine::DateTime epoch = core::GameHelper::GetYearStart(year);
        if (platform::NetTimeChecker::IsInTimeWindow(epoch, seconds, milliseconds) != InWindow(epoch, seconds, milliseconds))
            __builtin_trap();
    }
}

platform::NetTimeChecker* Checker() {
    static platform::NetTimeChecker* checker =
        engine::GameObject::Create("FuzzTimeChecker")->AddComponent<platform::NetTimeChecker>();
    return checker;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Game();
    Checker();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> datagram(data, data + size);
    std::string why;
    const std::optional<std::uint64_t> ms = platform::NetTimeChecker::NtpMilliseconds(datagram, why);
    if (ms != Expected(datagram) || (!ms && why.empty())) __builtin_trap();
    CheckWindow(data, size);

    engine::testing::Driver& game = fuzz::Game();
    fuzz::NewPlayer();
    game.GetLog().Clear();
    core::GameHelper& helper = core::GameHelper::Instance();
    const engine::DateTime cachedBefore = helper.RoleCachedNetTime();

    testsupport::LoopbackUdpResponder server(datagram);
    if (server.Port() == 0) return 0;
    engine::Settings& settings = game.GetEngine().GetSettings();
    nlohmann::json raw = settings.Raw();
    raw[platform::NetTimeChecker::kTimeServerHostKey] = "127.0.0.1";
    raw[platform::NetTimeChecker::kTimeServerPortKey] = server.Port();
    settings.LoadJson(raw);

    // The game service failed: the check asks the time server.
    platform::NetTimeChecker* checker = Checker();
    checker->IsBackground = true;
    checker->OnHttpError(platform::NetworkErrorType::Network_error_unknown);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (checker->IsAwaitingTimeServer() && std::chrono::steady_clock::now() < end) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    game.Step();
    if (checker->IsAwaitingTimeServer()) __builtin_trap();

    const engine::DateTime cached = helper.RoleCachedNetTime();
    if (!ms) {
        if (cached != cachedBefore) __builtin_trap();
        return 0;
    }
    const engine::DateTime epoch = core::GameHelper::GetYearStart(1900);
    if (InWindow(epoch, static_cast<__int128>(*ms / 1000), static_cast<int>(*ms % 1000))) {
        if (cached != epoch.AddMilliseconds(static_cast<long long>(*ms)).Date()) __builtin_trap();
    } else if (cached != cachedBefore) {
        __builtin_trap();
    }
    return 0;
}
