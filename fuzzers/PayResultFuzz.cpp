// The host's pay results: OskelAppUtil::ChangeStatePay on a result record's text (through
// engine::ParseObject and JavaPayData::SetData), and the host's messages to "Framework Root"
// (NativeMsgReceiver: "OnPaySuccess", the rewarded-video answers, the ignored ones), outside a
// purchase and while one is being settled.
//
// Input: a first line "pending <pay id>" buys that pay id and answers the purchase with the rest
// of the input while it is settled (the host information's Pay); any other first line answers
// with no purchase open. Each further line is "ChangeStatePay <text>" (a result record handed to
// the bridge) or "<message> <text>" (a message to "Framework Root").
//
// Traps: a success is raised for anything but the pay id being settled, or more than once for
// it; or a balance changes without such a success.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/NativeMessages.h"
#include "engine/testing/Driver.h"
#include "fuzzers/FuzzSupport.h"
#include "src/platform/GameInfoAndroid.h"
#include "src/platform/OskelAppUtil.h"
#include "src/platform/PayResType.h"

namespace {

using platform::OskelAppUtil;
using platform::PayResType;

std::vector<std::pair<std::string, std::string>>& Answers() {
    static std::vector<std::pair<std::string, std::string>> answers;
    return answers;
}

std::vector<std::pair<std::string, PayResType>>& Raised() {
    static std::vector<std::pair<std::string, PayResType>> raised;
    return raised;
}

// Hands the host's answers to the game, as they arrive while a purchase is settled.
void Deliver() {
    engine::Engine& eng = fuzz::Game().GetEngine();
    for (const auto& [method, text] : Answers()) {
        if (method == "ChangeStatePay") {
            if (OskelAppUtil* bridge = OskelAppUtil::Instance()) bridge->ChangeStatePay(text);
        } else {
            engine::NativeMessages::Of(eng).Post("Framework Root", method, text);
        }
    }
    engine::NativeMessages::Of(eng).Deliver();
}

// The host: a purchase is answered with the input.
class FuzzHost : public platform::GameInfoAndroid {
public:
    void Pay(const std::string&, bool) override { Deliver(); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Game();
    OskelAppUtil* bridge = OskelAppUtil::Instance();
    if (bridge == nullptr) __builtin_trap();
    bridge->GameInfo = std::make_unique<FuzzHost>();
    bridge->OnPayStateChanged.Add([](std::string payId, PayResType kind) { Raised().emplace_back(std::move(payId), kind); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        lines.push_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    std::string pending;
    if (!lines.empty() && lines.front().starts_with("pending ")) pending = std::string(lines.front().substr(8));
    Answers().clear();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t blank = lines[i].find(' ');
        Answers().emplace_back(std::string(lines[i].substr(0, blank)),
                               blank == std::string_view::npos ? std::string() : std::string(lines[i].substr(blank + 1)));
    }

    engine::testing::Driver& game = fuzz::Game();
    fuzz::NewPlayer();
    game.GetLog().Clear();
    Raised().clear();
    OskelAppUtil& bridge = *OskelAppUtil::Instance();
    bridge.IsPaying = false;
    const std::map<std::string, long long> balances = fuzz::Balances();
    if (!pending.empty()) {
        bridge.CallPay(pending);
    } else {
        Deliver();
    }
    // Rewarded-video answers are fired at the end of the frame and handed out at the next dispatch.
    game.Step(2);

    int successes = 0;
    for (const auto& [payId, kind] : Raised()) {
        if (kind != PayResType::Succ) continue;
        if (pending.empty() || payId != pending || ++successes > 1) __builtin_trap();
    }
    if (successes == 0 && fuzz::Balances() != balances) __builtin_trap();
    return 0;
}
