// Analytics counters: titled events as log lines, test mode, the reports without effect, the
// component lookup, and the archive section carried through a save unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"
#include "src/platform/AnalyseUtil.h"
#include "tests/support/GameFixture.h"

namespace {

using core::GameHelper;
using engine::LogLevel;
using platform::AnalyseUtil;

// log_ comes from the base fixture, whose SetUp runs before the engine is made. No game data is
// loaded here; these tests do without it.
class AnalyticsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeEngine();
    }
    // Keeps what ranks at Info or above in LogLevel, so an unexpected line of a higher level also
    // breaks an exact comparison.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& e : log_.Entries())
            if (e.level >= LogLevel::Info) lines.push_back(e.text);
        return lines;
    }
};

TEST_F(AnalyticsTest, TitledEventsAreOneLogLineEach) {
    struct Case {
        // Held as a function because the same report runs twice, once normally and once in test
        // mode.
        std::function<void()> report;
        const char* line;
    };
    // The two payment rows fix how a price is written: 6.5f as 6.5 and 30.0f as 30, without
    // trailing zeros.
    const std::vector<Case> cases = {
        {[] { AnalyseUtil::CountEventPassStar(3, "1001"); }, "统计:3星通关 1001"},
        {[] { AnalyseUtil::CountEventExtPay("ALL", "2001", 6.5f); }, "统计:第三方计费购买 ALL 2001 6.5 购买次数"},
        {[] { AnalyseUtil::CountEventExtPay("ALL", "2002", 30.0f); }, "统计:第三方计费购买 ALL 2002 30 购买次数"},
        {[] { AnalyseUtil::CountEventSkin("s"); }, "统计:皮肤获得 s"},
        {[] { AnalyseUtil::CountEventWeapon("w"); }, "统计:武器获得 w"},
        {[] { AnalyseUtil::CountEventProp("p"); }, "统计:道具购买 p"},
        {[] { AnalyseUtil::CountEventPack1("p1"); }, "统计:弹窗礼包 p1"},
        {[] { AnalyseUtil::CountEventPack2("p2"); }, "统计:商店静态礼包 p2"},
        {[] { AnalyseUtil::CountEventPack3("p3"); }, "统计:文字礼包 p3"},
        {[] { AnalyseUtil::CountEventLevelUpWeapon("lw"); }, "统计:武器升级 lw"},
        {[] { AnalyseUtil::CountEventStarUpWeapon("sw"); }, "统计:武器进阶 sw"},
        {[] { AnalyseUtil::CountEventLevelUpEquip("le"); }, "统计:装备升级 le"},
        {[] { AnalyseUtil::CountEventDungeon("d"); }, "统计:副本挑战 d"},
        {[] { AnalyseUtil::CountEventTask("t"); }, "统计:任务 t"},
        {[] { AnalyseUtil::CountEventRevive("r"); }, "统计:复活 r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log_.Clear();
        c.report();
        EXPECT_EQ(InfoLines(), std::vector<std::string>{c.line});

        // The flag is static and would leak into later rows and tests. The checks up to its reset
        // are EXPECTs, which carry on after a failure, so the reset is reached.
        GameHelper::IsTestMode = true;
        log_.Clear();
        c.report();
        // Stricter than InfoLines: in test mode not even an entry below Info may appear.
        EXPECT_TRUE(log_.Entries().empty()) << log_.Dump();
        GameHelper::IsTestMode = false;  // for the next row
    }
}

TEST_F(AnalyticsTest, ReportsWithoutEffectWriteNoLine) {
    AnalyseUtil::SetUserLevel(4);
    AnalyseUtil::LevelBegin("10101");
    AnalyseUtil::LevelComplete("10101");
    AnalyseUtil::LevelFail("10101", "dead");
    AnalyseUtil::CountEventOnce("a", "b");
    AnalyseUtil::CountEventOnceTutorial("step");
    AnalyseUtil::AddTag("a", "b");
    AnalyseUtil::Pay("a", "b", 1.5, "c", "d", 1);
    AnalyseUtil::GainCoin("g", 1, 2);
    AnalyseUtil::LostCoin("l", 1, 2);
    AnalyseUtil::LostDiamond("d", 1, 2);
    AnalyseUtil::Quit();
    // Checked once after the whole run of calls; entries below Info would pass.
    EXPECT_TRUE(InfoLines().empty()) << log_.Dump();
}

TEST_F(AnalyticsTest, InstanceIsTheFirstLoadedOneAndItsDeviceIdStartsEmpty) {
    // Nothing is loaded yet, so a null here shows that Instance looks for a component and does not
    // create one.
    EXPECT_EQ(AnalyseUtil::Instance(), nullptr);
    auto* first = engine::GameObject::Create("Analyse")->AddComponent<AnalyseUtil>();
    engine::GameObject::Create("Other")->AddComponent<AnalyseUtil>();
    ASSERT_EQ(AnalyseUtil::Instance(), first);
    EXPECT_EQ(first->Args(), "");
}

// --- the archive section ---

class AnalyseArchiveTest : public testsupport::GameFixture {
protected:
    std::filesystem::path Main() const { return data_.Path() / "bin_local"; }
    // Reads the archive file back as plain JSON. The decryption check is an EXPECT because
    // GoogleTest's fatal assertions cannot be used in a function that returns a value.
    // ordered_json keeps the keys in file order.
    nlohmann::ordered_json Stored() const {
        std::ifstream in(Main(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const archive::CipherResult plain = archive::ArchiveCipher(testsupport::kTestArchiveKey).Decrypt(s.str());
        EXPECT_TRUE(plain.ok) << plain.error;
        return nlohmann::ordered_json::parse(plain.text);
    }
    // The reverse of Stored: encrypts with the same key and replaces the file's whole content.
    void Store(const nlohmann::ordered_json& root) const {
        std::ofstream out(Main(), std::ios::binary | std::ios::trunc);
        out << archive::ArchiveCipher(testsupport::kTestArchiveKey).Encrypt(root.dump()).text;
    }
};

TEST_F(AnalyseArchiveTest, TwoCountersAreSavedUnchanged) {
    UseGameResources();
    ASSERT_TRUE(LoadGameData()) << log_.Dump();
    // Writes a complete archive first, so that Stored has a file to read and only the one section
    // has to be exchanged.
    Facade().SaveArchiveToLocal();
    nlohmann::ordered_json root = Stored();
    const nlohmann::ordered_json counters = nlohmann::ordered_json::parse(
        R"([{"ID": "first_pay", "Count": "3"}, {"ID": "level_fail", "Count": "12"}])");
    // The counters go into the file and not into the running game; the restart below brings them
    // into memory.
    root["Datas/bin_archive_analyse"] = counters;
    Store(root);

    ASSERT_TRUE(RestartGame()) << log_.Dump();
    ASSERT_EQ(Archive().AnalyseDatas().Count(), 2u);
    // Count is text in the file, "12", and a number in memory; the final comparison needs it
    // written as text again.
    EXPECT_EQ(Archive().AnalyseDatas().Find("level_fail")->get()->Count, 12);
    Facade().SaveArchiveToLocal();
    EXPECT_EQ(Stored()["Datas/bin_archive_analyse"], counters);
}

}  // namespace
