// The game service's replies as the game reads them: NetActionUtil::OnHttpReply for a request
// of the redeem panel, the time check or the rankings, and through it the redeem records and
// the redeem grant, the ranking lists and their cache, the server adverts with their image
// downloads, and the install-source count; each input on a new player.
//
// Input: the request's action code on the first line ("5000" redeem, "5002" server time,
// "5101"/"5103"/"5105" rankings; any other line picks one by its bytes), then the reply body.
// The owner of every request carries all four reply owners, so the reply's own "action" decides
// which reader runs, as it does in the game. Image downloads get kImageBody.
//
// Traps: a balance ends negative or below its start; the cached network date changes to a date
// outside 2016-02-01 up to 2100-01-01; or a file of the data folder outside images/ changes,
// other than the game's own writes of its preferences and its save (and those never to the
// downloaded bytes). ./fuzz runs this target with a 2-s limit per input, so a grant
// that takes longer counts as a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/testing/Driver.h"
#include "fuzzers/FuzzSupport.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/NetTimeChecker.h"
#include "src/platform/WidgetGifADBtn.h"
#include "src/rewards/PanelRanking.h"
#include "src/rewards/PanelRedeem.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kImageBody = "GIF89a fuzz image body";
constexpr int kRequests[] = {5000, 5002, 5101, 5103, 5105};

// The files of the game's own writers: the preferences and the save with its previous copy.
const std::set<std::string>& OwnWrites() {
    static const std::set<std::string> names{"prefs.json", "bin_local", "bin_local.prev", "outLog.txt"};
    return names;
}

std::map<std::string, std::string> DataFiles() {
    std::map<std::string, std::string> files;
    const fs::path& root = fuzz::Game().DataDir();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = fs::relative(it->path(), root, ec).generic_string();
        if (name == "images" || name.starts_with("images/")) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

void CheckDataFiles(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    for (const auto& [name, text] : after) {
        const auto old = before.find(name);
        if (old != before.end() && old->second == text) continue;
        if (OwnWrites().contains(name) && text != kImageBody) continue;
        std::fprintf(stderr, "data file %s changed outside images/\n", name.c_str());
        __builtin_trap();
    }
    for (const auto& [name, text] : before)
        if (!after.contains(name)) {
            std::fprintf(stderr, "data file %s went away\n", name.c_str());
            __builtin_trap();
        }
}

// The stored text of the cached network date.
std::string CachedNetTime() {
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    return player != nullptr && player->RoleData() != nullptr ? player->RoleData()->CachedNetTime : std::string();
}

struct Owner {
    engine::GameObject* object = nullptr;
    rewards::PanelRedeem* redeem = nullptr;
    platform::NetTimeChecker* checker = nullptr;
    rewards::PanelRanking* ranking = nullptr;
};

Owner& TheOwner() {
    static Owner owner = [] {
        Owner o;
        o.object = engine::GameObject::Create("FuzzServiceOwner");
        o.redeem = o.object->AddComponent<rewards::PanelRedeem>();
        o.checker = o.object->AddComponent<platform::NetTimeChecker>();
        o.ranking = o.object->AddComponent<rewards::PanelRanking>();
        o.object->AddComponent<platform::WidgetGifADBtn>();
        return o;
    }();
    return owner;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::testing::Driver& game = fuzz::Game();
    TheOwner();
    // The rankings are asked only with a platform account.
    if (archive::GlobalCloudArchive* cloud = archive::GlobalCloudArchive::Instance()) {
        cloud->Authenticate();
        game.StepUntil([cloud] { return cloud->IsAuthenticatedSuccess(); }, 64);
    }
    game.Step(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view first = input.substr(0, newline);
    const std::string reply(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    int request = 0;
    for (const int code : kRequests)
        if (first == std::to_string(code)) request = code;
    if (request == 0) request = kRequests[std::hash<std::string_view>()(first) % std::size(kRequests)];

    engine::testing::Driver& game = fuzz::Game();
    engine::Prefs& prefs = game.GetEngine().GetPrefs();
    // Each input starts from a new player and none of the replies stored by the one before.
    for (const char* key : {platform::NetActionUtil::RANK_PREFS_KEY, platform::NetActionUtil::CHANNEL_COUNT_PREFS_KEY,
                            platform::WidgetGifADBtn::SERVER_AD_PREFS_KEY})
        prefs.DeleteKey(key);
    fuzz::NewPlayer();
    game.GetLog().Clear();
    fuzz::SetWebAnswerer([reply](const engine::TransportRequest& r) {
        if (r.url.starts_with(fuzz::kServiceUrl)) return fuzz::WebAnswer{200, reply};
        return fuzz::WebAnswer{200, std::string(kImageBody)};
    });
    const std::map<std::string, long long> balances = fuzz::Balances();
    const std::map<std::string, std::string> files = DataFiles();
    const std::string cachedBefore = CachedNetTime();

    Owner& owner = TheOwner();
    platform::NetActionUtil* net = platform::NetActionUtil::Instance();
    if (net == nullptr) __builtin_trap();
    if (request == 5000)
        net->GetRedeem(owner.redeem, "FUZZ");
    else if (request == 5002)
        owner.checker->ReqNetTimeInBg();
    else
        net->GetRankGlobal(owner.ranking, request);
    // The reply, then the image downloads it started and their announcements.
    game.Step(4);

    fuzz::CheckBalances(balances, fuzz::Balances());
    if (const std::string cached = CachedNetTime(); cached != cachedBefore) {
        const std::optional<engine::DateTime> date = engine::DateTime::ParseDate(cached);
        if (!date || *date < engine::DateTime::FromCivil(2016, 2, 1) || *date >= engine::DateTime::FromCivil(2100, 1, 1)) {
            std::fprintf(stderr, "cached network date %s\n", cached.c_str());
            __builtin_trap();
        }
    }
    CheckDataFiles(files, DataFiles());
    std::error_code ec;
    fs::remove_all(game.DataDir() / "images", ec);
    return 0;
}
