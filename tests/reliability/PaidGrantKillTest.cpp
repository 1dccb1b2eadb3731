// A game killed right after a paid grant keeps it: a child process plays the game on its data
// folder up to one grant, says so on a pipe once the grant has returned, and is SIGKILLed at
// that line. The game binary started next on the same folder must load the goods and the
// purchase history.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/WebRequest.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/GameUIType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameFixture.h"
#include "tests/support/DiskFiles.h"
#include "tests/support/GameServiceFake.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadDisk;
using testsupport::WriteDisk;
using namespace std::chrono_literals;

constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
constexpr const char* kDiamond = "63003";

std::string Path(std::string_view rest) { return std::string(kRoot) + "/" + std::string(rest); }

// Why a step of the child failed; empty when it did not.
using Outcome = std::string;

Outcome Click(testsupport::GameDriver& d, std::string_view rest) {
    const auto result = d.Click(Path(rest));
    d.Step();
    return result ? Outcome() : "click " + std::string(rest) + ": " + result.reason;
}

// The game on the main page of the menu.
Outcome BootToMenu(testsupport::GameDriver& d) {
    if (!d.StartGame()) return "the game did not start";
    d.Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    if (!d.StartGame()) return "the menu did not start";
    return {};
}

int Diamonds(testsupport::GameDriver& d) { return d.Facade().PlayerArchive->Diamond(); }

// A diamond pack bought with real money on the desktop host (settled in hot diamonds).
Outcome BuyDiamondPack(testsupport::GameDriver& d) {
    archive::PlayerArchive& player = *d.Facade().PlayerArchive;
    player.AddHotDiamond(500 - player.HotDiamond());
    const int before = Diamonds(d);
    if (Outcome o = Click(d, "PanelRoot/PanelStatus/BtnDiamond"); !o.empty()) return o;
    if (Outcome o = Click(d, "PanelRoot/PanelBuyDiamond/Grid/Offer2001/BtnBuy"); !o.empty()) return o;
    if (Diamonds(d) != before + 500) return "the pack granted " + std::to_string(Diamonds(d) - before) + " diamonds";
    return {};
}

// A redeem code of the loopback fake granting one unit of the pay item "2011".
Outcome RedeemPayItem(testsupport::GameDriver& d) {
    // The fake lives as long as the child: the child never ends but by the kill.
    static testsupport::GameServiceFake* fake = new testsupport::GameServiceFake();
    if (fake->Server().Port() == 0) return "the fake service does not listen";
    const nlohmann::json code = {{"code", "KILLED"}, {"type", 0}, {"status", 0}, {"pId1", "2011"}, {"pNum1", 1}};
    fake->Script(5000, 200, nlohmann::json::array({code}));
    engine::WebRequest::SetTransport(d.GetEngine(), std::make_shared<engine::CurlTransport>());
    nlohmann::json settings = d.GetEngine().GetSettings().Raw();
    settings["gameServiceUrl"] = fake->BaseUrl();
    d.GetEngine().GetSettings().LoadJson(settings);

    const int before = Diamonds(d);
    if (Outcome o = Click(d, "PanelRoot/PanelMain/BtnOption"); !o.empty()) return o;
    if (Outcome o = Click(d, "PanelRoot/PanelOption/BtnRedeem"); !o.empty()) return o;
    if (!d.TypeText(Path("PanelRoot/DialogRedeem/Input"), "KILLED")) return "the code could not be typed";
    if (Outcome o = Click(d, "PanelRoot/DialogRedeem/BtnOk"); !o.empty()) return o;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (Diamonds(d) == before) {
        if (std::chrono::steady_clock::now() > end) return "no redeem reply was applied";
        d.Step();
        std::this_thread::sleep_for(1ms);
    }
    if (Diamonds(d) != before + 600) return "the code granted " + std::to_string(Diamonds(d) - before) + " diamonds";
    return {};
}

struct Row {
    const char* name;
    std::function<Outcome(testsupport::GameDriver&)> grant;
    const char* historyFlag;  // the role record's flag of the pay id bought
};

// The child: the game on a data folder below `parent`, one grant, then the data folder and the
// diamonds held on one line, and a wait for the kill. A failure is reported as "FAIL <why>".
[[noreturn]] void RunChild(const Row& row, const fs::path& parent, int out) {
    ::setenv("TMPDIR", parent.c_str(), 1);
    std::string line;
    {
        auto* d = new testsupport::GameDriver();  // never destroyed: its end would save and clean up
        Outcome failure = BootToMenu(*d);
        if (failure.empty()) failure = row.grant(*d);
        line = failure.empty() ? d->DataDir().string() + "\t" + std::to_string(Diamonds(*d)) + "\n"
                               : "FAIL " + failure + "\n";
    }
    [[maybe_unused]] const ssize_t n = ::write(out, line.data(), line.size());
    for (;;) ::pause();
}

// A line from `fd`; nullopt when none came within the limit.
std::optional<std::string> ReadLine(int fd, std::chrono::seconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        if (::read(fd, &c, 1) != 1) return std::nullopt;
        line += c;
    }
    line.pop_back();
    return line;
}

// The game binary run to its end on `data`; its exit code and standard error.
std::pair<int, std::string> RunGame(const fs::path& data, const fs::path& settings, const fs::path& logs) {
    fs::create_directories(logs);
    const fs::path err = logs / "err.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        const std::string dataArg = data.string();
        const std::string settingsArg = settings.string();
        const char* argv[] = {LONGSHOT_BINARY, "--data-dir", dataArg.c_str(), "--settings", settingsArg.c_str(),
                              "--frames", "3", "--log-level", "info", nullptr};
        ::execv(LONGSHOT_BINARY, const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadDisk(err)};
}

std::optional<nlohmann::json> ReadMain(const fs::path& data) {
    engine::Storage storage(data.string());
    return archive::ArchiveFiles(storage, archive::ArchiveCipher(testsupport::kTestArchiveKey))
        .ReadArchive(archive::ArchiveFiles::kMainFile);
}

std::optional<int> SavedDiamonds(const nlohmann::json& saved) {
    for (const nlohmann::json& record : saved["Datas/bin_archive_props"])
        if (record.value("ID", "") == kDiamond) return std::stoi(record.at("Amount").get<std::string>());
    return std::nullopt;
}

std::string SavedFlag(const nlohmann::json& saved, const char* flag) {
    return saved["Datas/bin_archive_role"][0].value(flag, "<none>");
}

TEST(PaidGrantKill, TheNextStartFindsWhatWasGrantedBeforeTheKill) {
    const testsupport::TempDir temp;
    // The game binary reads the archive the driver wrote, with the driver's key.
    const fs::path shipped = fs::path(LONGSHOT_RESOURCES_DIR) / "Config" / "settings.json";
    nlohmann::json settings = nlohmann::json::parse(ReadDisk(shipped));
    settings["archiveKey"] = testsupport::kTestArchiveKey;
    WriteDisk(temp.Path() / "settings.json", settings.dump());

    const std::vector<Row> rows = {
        {"a diamond pack bought on the diamond panel", BuyDiamondPack, "PayID1_Diamod500_HasBuy"},
        {"a redeem reply granting a pay item", RedeemPayItem, "PayID11_Super_HasBuy"},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path parent = temp.Path() / ("row" + std::to_string(index++));
        fs::create_directories(parent);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RunChild(row, parent, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const std::optional<std::string> line = ReadLine(pipeFds[0], 120s);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        ASSERT_TRUE(line.has_value()) << "the child reported nothing";
        ASSERT_NE(line->rfind("FAIL ", 0), 0u) << *line;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        const std::size_t tab = line->find('\t');
        ASSERT_NE(tab, std::string::npos) << *line;
        const fs::path data = line->substr(0, tab);
        const int diamonds = std::stoi(line->substr(tab + 1));

        const std::optional<nlohmann::json> killed = ReadMain(data);
        ASSERT_TRUE(killed.has_value()) << "the kill left no readable main archive";
        EXPECT_EQ(SavedDiamonds(*killed), diamonds);
        EXPECT_EQ(SavedFlag(*killed, row.historyFlag), "True");

        const auto [code, err] = RunGame(data, temp.Path() / "settings.json", parent / "logs");
        ASSERT_EQ(code, 0) << err;
        EXPECT_NE(err.find("从本地文件中读取存档 -！"), std::string::npos) << err;
        EXPECT_EQ(err.find("玩家本地存档加载失败！"), std::string::npos) << err;
        const std::optional<nlohmann::json> next = ReadMain(data);
        ASSERT_TRUE(next.has_value()) << err;
        EXPECT_EQ(SavedDiamonds(*next), diamonds);
        EXPECT_EQ(SavedFlag(*next, row.historyFlag), "True");
    }
}

}  // namespace
