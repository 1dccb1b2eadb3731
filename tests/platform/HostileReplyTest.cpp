// Hostile replies of the game service, played from the menu against the loopback fake. Each row
// does one action, answers it with one reply and checks what the player is left with: the
// balances, the purchase history, the cached date, the data folder, and the frames the reply
// took. No row may leave a balance negative or below its start, or take more than one frame
// once the reply has arrived.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/frontend/GameUIType.h"
#include "src/rewards/SmartPosterItem.h"
#include "tests/support/GameDriver.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GameServiceFake.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ServiceReply;

constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
constexpr const char* kCoin = "63002";
constexpr const char* kDiamond = "63003";
// Not a prop: the recharge total of the VIP record.
constexpr const char* kRecharge = "recharge";
constexpr int kMaxInt = 2147483647;

// What a row does from the menu. Another action (the time check, an advert image) is one more
// case here, with its steps in Prepare and Send.
enum class Action {
    Redeem,  // the options page's redeem button, a code typed, OK; the fake answers 5000
};

// What the data folder holds once the reply is applied.
enum class Files {
    Unchanged,  // every file as it was before the action
    Saved,      // the main archive written anew, holding the balances the row expects
};

struct Balance {
    const char* what;  // a prop id, or kRecharge
    int value;
};

// A text the player sees: the label of an object below the menu root, made of a localized key
// (none: nullptr) and a text after it.
struct Shown {
    const char* path;
    const char* key;
    std::string text;
};

struct Row {
    const char* name;
    Action action;
    ServiceReply reply;
    std::vector<Balance> before;
    std::vector<Balance> after;
    Shown shown;
    const char* warning;                     // a text of the one warning the reply gives; nullptr: none
    std::map<std::string, bool> bought;      // pay id: in the purchase history afterwards
    Files files;
    std::optional<std::string> cachedDate;   // nullopt: as before the action
    int frames;                              // frames at most from the reply's arrival to its effect
};

// One redeem code granting `amount` of `item`, the amount as the service wrote it.
ServiceReply Redeem(const char* item, nlohmann::json amount) {
    const nlohmann::json code = {{"code", "HOSTILE"}, {"type", 0}, {"status", 0}, {"pId1", item}, {"pNum1", amount}};
    return {200, nlohmann::json::array({code})};
}

const Shown kRedeemRefused{"PanelRoot/DialogRedeem/Tip", "TIP_REDEEM_NET_ERROR", " code: 0"};
const Shown kRechargeCredit{"ConfirmDialog/Content", "TIP_REWARD1", ""};

std::string ReadDisk(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string()] = e.is_directory() ? "<folder>" : ReadDisk(e.path());
    return files;
}

// A balance of a saved archive; nullopt when the archive does not hold it.
std::optional<int> SavedBalance(const nlohmann::json& saved, const std::string& what) {
    const char* section = what == kRecharge ? "Datas/bin_archive_vip" : "Datas/bin_archive_props";
    if (!saved.contains(section)) return std::nullopt;
    for (const nlohmann::json& record : saved[section]) {
        if (what == kRecharge) return std::stoi(record.at("Recharge").get<std::string>());
        if (record.value("ID", "") == what) return std::stoi(record.at("Amount").get<std::string>());
    }
    return std::nullopt;
}

class HostileReplyTest : public ::testing::Test {
protected:
    // A fresh game on the main page of the menu, talking to a fresh fake service.
    void Boot() {
        fake_.reset();
        d_.reset();
        d_ = std::make_unique<testsupport::GameDriver>();
        fake_ = std::make_unique<testsupport::GameServiceFake>();
        ASSERT_NE(fake_->Server().Port(), 0);
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        Archive().RoleData()->ShowOpenStory = false;
        core::GameHelper::gameUIType = frontend::GameUIType::Main;
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        engine::WebRequest::SetTransport(D().GetEngine(), std::make_shared<engine::CurlTransport>());
        nlohmann::json settings = D().GetEngine().GetSettings().Raw();
        settings["gameServiceUrl"] = fake_->BaseUrl();
        D().GetEngine().GetSettings().LoadJson(settings);
    }
    void TearDown() override {
        fake_.reset();
        d_.reset();
    }

    testsupport::GameDriver& D() { return *d_; }
    archive::PlayerArchive& Archive() { return *D().Facade().PlayerArchive; }
    static std::string Path(std::string_view rest) { return std::string(kRoot) + "/" + std::string(rest); }
    void Click(std::string_view rest) {
        const auto result = D().Click(Path(rest));
        ASSERT_TRUE(result) << result.reason;
        D().Step();
    }

    int BalanceOf(const std::string& what) {
        if (what == kRecharge) return Archive().RoleVipData()->Recharge;
        const auto* record = Archive().PropDatas().Find(what);
        return record != nullptr && *record != nullptr ? (*record)->Amount : 0;
    }
    void SetBalance(const std::string& what, int value) {
        if (what == kRecharge) {
            Archive().RoleVipData()->Recharge = value;
            return;
        }
        const int now = Archive().Add2SavePropData(what);
        if (value > now) Archive().AddPropCount(what, value - now);
        if (value < now) Archive().LostPropCount(what, now - value);
        ASSERT_EQ(BalanceOf(what), value);
    }

    // Everything up to the last click before the request: the row's action stands ready.
    void Prepare(const Row& row) {
        switch (row.action) {
            case Action::Redeem:
                fake_->Script(5000, row.reply);
                Click("PanelRoot/PanelMain/BtnOption");
                Click("PanelRoot/PanelOption/BtnRedeem");
                ASSERT_TRUE(D().TypeText(Path("PanelRoot/DialogRedeem/Input"), "HOSTILE"));
                D().Step();
                break;
        }
    }
    // The click that sends the request.
    void Send(const Row& row) {
        switch (row.action) {
            case Action::Redeem: ASSERT_TRUE(D().Click(Path("PanelRoot/DialogRedeem/BtnOk"))); break;
        }
    }

    // Plays one row; frames counted from the moment the fake has answered.
    void Play(const Row& row) {
        ASSERT_NO_FATAL_FAILURE(Boot());
        for (const Balance& b : row.before) ASSERT_NO_FATAL_FAILURE(SetBalance(b.what, b.value));
        ASSERT_NO_FATAL_FAILURE(Prepare(row));
        const std::string date = D().Facade().RoleCachedNetTime().ToDateText();
        const std::string expected = (row.shown.key ? core::LocalizationUtility::GetValue4(row.shown.key) : "") +
                                     row.shown.text;
        const std::size_t asked = fake_->Server().RequestCount();
        const auto files = Snapshot(D().DataDir());
        D().GetLog().Clear();

        ASSERT_NO_FATAL_FAILURE(Send(row));
        // The transport moves on once a frame: frames until the fake has the request (and has
        // answered it), then time for the answer to arrive; from there the frames are counted.
        for (int i = 0; i < 500 && !fake_->Server().WaitForRequests(asked + 1, std::chrono::milliseconds(2)); ++i)
            D().Step();
        ASSERT_EQ(fake_->Server().RequestCount(), asked + 1) << D().GetLog().Dump();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int frames = 0;
        auto longest = std::chrono::steady_clock::duration::zero();
        while (D().LabelText(Path(row.shown.path)) != expected && frames < 20) {
            const auto start = std::chrono::steady_clock::now();
            D().Step();
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            ++frames;
        }
        EXPECT_EQ(D().LabelText(Path(row.shown.path)), expected) << D().GetLog().Dump();
        EXPECT_LE(frames, row.frames);
        EXPECT_LT(longest, std::chrono::seconds(1));
        if (row.warning != nullptr) {
            int warnings = 0;
            for (const auto& e : D().GetLog().Entries())
                warnings += e.level == engine::LogLevel::Warning && e.text.find(row.warning) != std::string::npos;
            EXPECT_EQ(warnings, 1) << row.warning << "\n" << D().GetLog().Dump();
        }

        for (const Balance& b : row.after) EXPECT_EQ(BalanceOf(b.what), b.value) << b.what;
        for (const Balance& b : row.before) EXPECT_GE(BalanceOf(b.what), b.value) << b.what << " fell below its start";
        for (const auto& [id, record] : Archive().PropDatas()) {
            if (record != nullptr) {
                EXPECT_GE(record->Amount, 0) << id << " is negative";
            }
        }
        for (const auto& [payId, bought] : row.bought)
            EXPECT_EQ(rewards::SmartPosterItem::HasBuyHistory(payId), bought) << payId;
        EXPECT_EQ(D().Facade().RoleCachedNetTime().ToDateText(), row.cachedDate.value_or(date));

        switch (row.files) {
            case Files::Unchanged: EXPECT_EQ(Snapshot(D().DataDir()), files); break;
            case Files::Saved: {
                EXPECT_NE(Snapshot(D().DataDir()), files);
                engine::Storage storage(D().DataDir().string());
                const auto saved = archive::ArchiveFiles(storage, archive::ArchiveCipher(testsupport::kTestArchiveKey))
                                       .ReadArchive(archive::ArchiveFiles::kMainFile);
                ASSERT_TRUE(saved.has_value()) << "no main archive was saved";
                for (const Balance& b : row.after) EXPECT_EQ(SavedBalance(*saved, b.what), b.value) << b.what;
                for (const nlohmann::json& record : (*saved)["Datas/bin_archive_props"])
                    EXPECT_GE(std::stoll(record.at("Amount").get<std::string>()), 0) << record.dump();
                break;
            }
        }
    }

    std::unique_ptr<testsupport::GameDriver> d_;
    std::unique_ptr<testsupport::GameServiceFake> fake_;
};

TEST_F(HostileReplyTest, NoReplyCorruptsTheBalancesOrHoldsTheGame) {
    // The sample billing row "2011": 600 diamonds, 10 rockets and 3 revives for a price of 2900.
    constexpr int kPrice2011 = 2900;
    const std::vector<Row> rows = {
        {"2147483647 coins on 5000", Action::Redeem, Redeem(kCoin, kMaxInt), {{kCoin, 5000}}, {{kCoin, 5000}},
         kRedeemRefused, "pNum1 2147483647 of item 63002 is above the bound", {}, Files::Unchanged, std::nullopt, 1},
        {"4294967396 diamonds", Action::Redeem, Redeem(kDiamond, 4294967396ULL), {{kDiamond, 100}}, {{kDiamond, 100}},
         kRedeemRefused, "pNum1 4294967396 of item 63003 is above the bound", {}, Files::Unchanged, std::nullopt, 1},
        {"12.7 coins", Action::Redeem, Redeem(kCoin, 12.7), {{kCoin, 5000}}, {{kCoin, 5000}}, kRedeemRefused,
         "pNum1 12.7 of item 63002 is a fraction", {}, Files::Unchanged, std::nullopt, 1},
        {"\"12,000\" coins", Action::Redeem, Redeem(kCoin, "12,000"), {{kCoin, 5000}}, {{kCoin, 5000}},
         kRedeemRefused, "pNum1 \"12,000\" of item 63002 is no whole number", {}, Files::Unchanged, std::nullopt, 1},
        {"coins within the bound on 2147483000", Action::Redeem, Redeem(kCoin, 1000), {{kCoin, 2147483000}},
         {{kCoin, kMaxInt}}, {"PanelRoot/RedeemRewardDialog/Rewards", nullptr, "63002 x1000"},
         "Count of 63002 would be 2147484000; held at 2147483647", {}, Files::Saved, std::nullopt, 1},
        {"100 units of 2011", Action::Redeem, Redeem("2011", 100), {{kDiamond, 100}, {kRecharge, 0}},
         {{kDiamond, 100 + 100 * 600}, {kRecharge, 100 * kPrice2011}}, kRechargeCredit, nullptr, {{"2011", true}},
         Files::Saved, std::nullopt, 1},
        {"2147483647 units of 2011", Action::Redeem, Redeem("2011", kMaxInt), {{kDiamond, 100}, {kRecharge, 0}},
         {{kDiamond, 100}, {kRecharge, 0}}, kRedeemRefused, "pNum1 2147483647 of item 2011 is above the bound of 100",
         {{"2011", false}}, Files::Unchanged, std::nullopt, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play(row);
    }
}

}  // namespace
