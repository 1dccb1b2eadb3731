#pragma once
// What the fuzz targets share. A target uses either Engine() (a bare engine over a copy of the
// resources) or Game() (the game booted as it starts), never both: each makes an engine of its own.
// Either is made on first use and kept for the whole run; its folders go at exit.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Transport.h"

namespace engine {
class Engine;
namespace testing {
class Driver;
}
}  // namespace engine
namespace core {
class ILocalizationHelper;
class LocalizationManager;
}  // namespace core

namespace fuzz {

/// The run's engine: a private copy of the game's resources (a target may rewrite a table in
/// it) and an empty data folder, with the game's own settings and so its archive key.
engine::Engine& Engine();
/// The engine's resource folder, a copy the target may change.
const std::filesystem::path& ResourcesDir();

/// A localization manager on Engine(), in English over `helper`.
core::LocalizationManager* MakeLocalization(std::unique_ptr<core::ILocalizationHelper> helper);
/// The run's localization manager over a helper of type Helper, made on first use.
template <class Helper>
core::LocalizationManager& Localization() {
    static core::LocalizationManager* manager = MakeLocalization(std::make_unique<Helper>());
    return *manager;
}

/// One answer of the game's web transport.
struct WebAnswer {
    int status = 200;
    std::string body;
};
/// Answers every request of the booted game, in the frame after it was sent; no byte leaves
/// the process.
using WebAnswerer = std::function<WebAnswer(const engine::TransportRequest&)>;

/// The run's game: the headless driver (fake clock) booted through the start scene to the
/// entry scene on an empty data folder, so the player is a new one. The game service is
/// "https://service.fuzz.invalid", no time server is set, and every web request is answered
/// by the answerer set last (none: HTTP 404).
engine::testing::Driver& Game();
/// Sets the answerer of the game's web requests.
void SetWebAnswerer(WebAnswerer answerer);
/// The game service address the booted game uses.
inline constexpr const char* kServiceUrl = "https://service.fuzz.invalid";
/// A fresh new player's archive in the facade, as a first start makes it.
void NewPlayer();
/// Every stored count of the facade's player: each prop ("prop:<id>"), the recharge total and
/// the free-income counters.
std::map<std::string, long long> Balances();
/// Traps when a balance of `after` is negative or below its value in `before`.
void CheckBalances(const std::map<std::string, long long>& before, const std::map<std::string, long long>& after);

}  // namespace fuzz
