// The identity service's replies: AntiaddictionComponent::OnVerifyReply (through a verification
// of a name and number) and OnOnlineReply (through a play-time query), and DaysSince on the
// birthday texts, on a component started in the running game.
//
// Input: the verification reply, then a line "--", then the play-time reply. The status report
// in between is answered {"ok":true}.
//
// Traps: DaysSince disagrees with the calendar (std::chrono) on a "yyyy-MM-dd" text, or the
// name, the number or the credential reaches the log or the debug text.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Label.h"
#include "fuzzers/FuzzSupport.h"
#include "src/platform/AntiaddictionComponent.h"

namespace {

using platform::AntiaddictionComponent;

constexpr const char* kName = "模糊测试员";
constexpr const char* kNumber = "11010120000101777X";
constexpr const char* kCredential = "APPCODE f0f0f0f0f0f0f0f0";

// The whole days from a "yyyy-MM-dd" text (its first ten characters) to today, read with the
// standard calendar; false when it is no such date.
bool CalendarDays(const std::string& text, long long& days) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
    const auto digits = [&text](std::size_t from, std::size_t len, int& out) {
        out = 0;
        bool negative = false;
        std::size_t i = from;
        if (text[i] == '-') {
            negative = true;
            ++i;
        }
        if (i == from + len) return false;
        for (; i < from + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        if (negative) out = -out;
        return true;
    };
    int y = 0;
    int m = 0;
    int d = 0;
    if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d) || m < 0 || d < 0) return false;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return false;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const sys_days today{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    days = (today - sys_days{date}).count();
    return true;
}

void CheckDaysSince(const std::string& text) {
    long long days = 0;
    long long expected = 0;
    const bool read = AntiaddictionComponent::DaysSince(text, days);
    if (read != CalendarDays(text, expected) || (read && days != expected)) __builtin_trap();
}

struct Identity {
    AntiaddictionComponent* component = nullptr;
    engine::ui::Label* debug = nullptr;
};

Identity& TheIdentity() {
    static Identity identity = [] {
        engine::testing::Driver& game = fuzz::Game();
        engine::Settings& settings = game.GetEngine().GetSettings();
        nlohmann::json raw = settings.Raw();
        raw["antiaddictionEnable"] = true;
        raw["identityServiceUrl"] = "https://identity.fuzz.invalid";
        raw["antiAddictionUrl"] = "https://playtime.fuzz.invalid";
        raw["identityServiceCredential"] = kCredential;
        settings.LoadJson(raw);
        // A stored state of no known kind: the component starts without its form.
        game.GetEngine().GetPrefs().SetInt(AntiaddictionComponent::kVerifiedKey, 3);
        Identity id;
        engine::GameObject* object = engine::GameObject::Create("FuzzIdentity");
        object->SetActive(false);
        id.component = object->AddComponent<AntiaddictionComponent>();
        engine::GameObject* debug = engine::GameObject::Create("Debug");
        debug->SetParent(object);
        id.debug = debug->AddComponent<engine::ui::Label>();
        id.component->debugText = id.debug;
        object->SetActive(true);
        game.Step(1);
        return id;
    }();
    return identity;
}

bool Leaks(std::string_view text) {
    return text.find(kName) != std::string_view::npos || text.find(kNumber) != std::string_view::npos ||
           text.find(kCredential) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheIdentity();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find("\n--\n");
    const std::string verify(input.substr(0, cut));
    const std::string online(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 4));
    CheckDaysSince(verify);
    CheckDaysSince(online);
    if (const nlohmann::json reply = nlohmann::json::parse(verify, nullptr, false); reply.is_object())
        if (const auto it = reply.find("data"); it != reply.end() && it->is_object())
            if (const auto b = it->find("birthday"); b != it->end() && b->is_string()) CheckDaysSince(b->get<std::string>());

    engine::testing::Driver& game = fuzz::Game();
    game.GetLog().Clear();
    Identity& id = TheIdentity();
    id.debug->text.clear();
    static int asked = 0;
    asked = 0;
    fuzz::SetWebAnswerer([verify, online](const engine::TransportRequest& r) {
        if (r.url.find(AntiaddictionComponent::kIdCardPath) != std::string::npos) {
            ++asked;
            return fuzz::WebAnswer{200, verify};
        }
        if (r.url.find(AntiaddictionComponent::kDurationPath) != std::string::npos) return fuzz::WebAnswer{200, online};
        return fuzz::WebAnswer{200, R"({"ok":true})"};
    });
    id.component->VerifiedIdentity(kName, kNumber);
    game.Step(3);
    id.component->UpdateOnlineTime();
    game.Step(2);

    // The verification must have gone out, or this target tests nothing.
    if (asked != 1 || Leaks(id.debug->text)) __builtin_trap();
    for (const engine::LogEntry& entry : game.GetLog().Entries())
        if (Leaks(entry.text)) __builtin_trap();
    return 0;
}
