/*
 * Keeps two lazily built singletons, a bare engine and a booted game, and the helpers that drive
 * and check them. Engine(), ResourcesDir() and MakeLocalization() go through TheRun(); Game() and
 * SetWebAnswerer() go through TheGame(). A web request of the booted game reaches
 * AnsweringTransport::Start, which gets the answer at once, and Poll releases it on a later frame.
 * NewPlayer() and Balances() work on the GameHelper facade and do not boot the game themselves, so
 * a target calls Game() first. CheckBalances() then compares two snapshots taken after the same
 * NewPlayer().
 */
#include "fuzzers/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "engine/testing/Driver.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTypes.h"
#include "src/core/LocalizationManager.h"
#include "src/data/DataArchiveLoader.h"
#include "tests/support/GameBoot.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Run {
    fs::path root;
    fs::path resources;
    std::unique_ptr<engine::Engine> engine;
};

Run& TheRun() {
    static Run* run = [] {
        auto* r = new Run();  // kept to the end of the process: the engine serves every input
        std::string pattern = (fs::temp_directory_path() / "longshot-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's inside `pattern` itself, so the string holds the real folder
        // name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        r->root = pattern;
        r->resources = r->root / "resources";
        fs::copy(LONGSHOT_RESOURCES_DIR, r->resources, fs::copy_options::recursive);
        // By exit the static is set, so calling TheRun() here just reads it. The error_code
        // overload keeps remove_all from throwing on a file error, since an exception leaving an
        // exit handler would terminate the process.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(TheRun().root, ec);
        });
        core::RegisterGameTypes();
        engine::EngineOptions options;
        options.resourcesDir = r->resources.string();
        options.dataDir = (r->root / "data").string();
        options.settingsFile = (r->resources / "Config" / "settings.json").string();
        options.seed = 1;
        r->engine = std::make_unique<engine::Engine>(std::move(options));
        return r;
    }();
    return *run;
}

// The game's web transport: each request gets the answerer's reply one frame later.
class AnsweringTransport : public engine::Transport {
public:
    WebAnswerer answerer;

    engine::TransportId Start(const engine::TransportRequest& request) override {
        Pending p;
        p.frame = request.frame;
        p.completion.id = nextId_++;
        // The answerer runs here, not in Poll, so replacing it later leaves replies already
        // pending as they are. Calling an empty std::function would throw, hence the 404 fallback.
        const WebAnswer answer = answerer ? answerer(request) : WebAnswer{404, ""};
        p.completion.status = answer.status;
        p.completion.body.assign(answer.body.begin(), answer.body.end());
        pending_.push_back(std::move(p));
        return pending_.back().completion.id;
    }
    void Cancel(engine::TransportId id) override {
        std::erase_if(pending_, [id](const Pending& p) { return p.completion.id == id; });
    }
    std::vector<engine::TransportCompletion> Poll(long long frame) override {
        std::vector<engine::TransportCompletion> done;
        std::erase_if(pending_, [&](Pending& p) {
            // A request started in frame 7 stays queued through Poll(7) and is returned by
            // Poll(8). Its completion is moved out just before the entry is erased, so it is
            // delivered once.
            if (p.frame >= frame) return false;
            done.push_back(std::move(p.completion));
            return true;
        });
        return done;
    }

private:
    struct Pending {
        long long frame = 0;
        engine::TransportCompletion completion;
    };
    std::vector<Pending> pending_;
    engine::TransportId nextId_ = 1;
};

struct GameRun {
    std::unique_ptr<engine::testing::Driver> driver;
    std::shared_ptr<AnsweringTransport> transport;
};

GameRun& TheGame() {
    static GameRun* run = [] {
        auto* g = new GameRun();  // kept to the end of the process, like the bare engine
        core::RegisterGameTypes();
        engine::testing::DriverOptions options;
        options.resourcesDir = LONGSHOT_RESOURCES_DIR;
        options.settingsFile = (fs::path(LONGSHOT_RESOURCES_DIR) / "Config" / "settings.json").string();
        g->driver = std::make_unique<engine::testing::Driver>(std::move(options));
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(TheGame().driver->DataDir(), ec);
        });
        engine::Engine& eng = g->driver->GetEngine();
        // Edits a copy of the whole settings, so the keys not named here keep their values. It is
        // loaded back before the boot, so the start scene already runs with the changes.
        nlohmann::json settings = eng.GetSettings().Raw();
        settings["gameServiceUrl"] = kServiceUrl;
        settings["timeServerHost"] = "";
        settings["antiaddictionEnable"] = false;
        eng.GetSettings().LoadJson(std::move(settings));
        g->transport = std::make_shared<AnsweringTransport>();
        // Installed before the boot so that startup requests are answered too; no answerer can be
        // set yet, so they get 404.
        engine::WebRequest::SetTransport(eng, g->transport);
        engine::testing::Driver& d = *g->driver;
        // The callback steps the local driver because calling Game() here would re-enter the
        // static's own initialization.
        if (!testsupport::BootToEntryScene(eng, [&d] { d.Step(); })) __builtin_trap();
        if (!d.StepUntil([] { return core::GameHelper::Instance().IsArchiveLoaded; }, 64)) __builtin_trap();
        return g;
    }();
    return *run;
}

}  // namespace

engine::Engine& Engine() { return *TheRun().engine; }

const std::filesystem::path& ResourcesDir() { return TheRun().resources; }

engine::testing::Driver& Game() { return *TheGame().driver; }

void SetWebAnswerer(WebAnswerer answerer) { TheGame().transport->answerer = std::move(answerer); }

void NewPlayer() {
    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    loader.Init2LoadLocalArchive("/fuzz_absent");
    loader.LoadPlayerArchiveDataFirst();
    loader.InitPlayerArchive();
}

std::map<std::string, long long> Balances() {
    std::map<std::string, long long> out;
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    if (player == nullptr) return out;
    // The "prop:" prefix keeps a prop whose id is, say, "recharge" apart from the fixed names
    // below.
    for (const auto& [id, prop] : player->PropDatas())
        if (prop != nullptr) out["prop:" + id] = prop->Amount;
    if (const auto& vip = player->RoleVipData()) out["recharge"] = vip->Recharge;
    if (const auto& role = player->RoleData()) {
        out["FreeCoin"] = role->FreeCoin;
        out["FreeDiamond"] = role->FreeDiamond;
        out["FreeHotDiamond"] = role->FreeHotDiamond;
    }
    return out;
}

void CheckBalances(const std::map<std::string, long long>& before, const std::map<std::string, long long>& after) {
    for (const auto& [name, value] : after) {
        const auto start = before.find(name);
        // A name missing from `before` starts at 0. So 5 to 5 passes, 5 to 4 traps, and -3 to -2
        // traps too, because the value must also not be negative.
        const long long from = start != before.end() ? start->second : 0;
        if (value >= 0 && value >= from) continue;
        std::fprintf(stderr, "balance %s went from %lld to %lld\n", name.c_str(), from, value);
        __builtin_trap();
    }
}

core::LocalizationManager* MakeLocalization(std::unique_ptr<core::ILocalizationHelper> helper) {
    // Called only for its effect: the bare engine has to exist before the object is created.
    Engine();
    auto* m = engine::GameObject::Create("Localization")->AddComponent<core::LocalizationManager>();
    m->SetLocalizationHelper(std::move(helper));
    m->SetLanguage(core::Language::English);
    return m;
}

}  // namespace fuzz
