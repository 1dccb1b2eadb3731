// The cloud archive's operations over the desktop social platform: one instance in use, the
// login answered on a later frame, and save, load and delete with their outcome events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/Log.h"
#include "engine/SocialPlatform.h"
#include "engine/World.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"
#include "tests/support/EngineFixture.h"

namespace cloudtest {

// Logs in from its first update and destroys the cloud archive in the same frame.
class LogsInThenDestroys : public engine::Behaviour {
    LS_COMPONENT(LogsInThenDestroys, engine::Behaviour)
public:
    // A handle gives null once its target is gone, so Update can keep running in the frames after
    // the destruction.
    engine::Handle<archive::GlobalCloudArchive> cloud;

protected:
    void Update() override {
        archive::GlobalCloudArchive* c = cloud.Get();
        // Destroyed objects can still be reachable while their removal is pending. Checking for
        // that as well keeps this component from logging in and destroying twice.
        if (c == nullptr || c->GetGameObject()->IsPendingDestroy()) return;
        // The login comes first, so the platform holds a request whose owner is already marked for
        // removal when the frame ends.
        c->Authenticate();
        engine::World::Current().Destroy(c->GetGameObject());
    }
};
LS_REGISTER_COMPONENT(LogsInThenDestroys, "tests.cloudtest.LogsInThenDestroys") {}

}  // namespace cloudtest

namespace {

using archive::GlobalCloudArchive;
using engine::LogLevel;
using Op = archive::GlobalCloudArchive::ArchiveOpType;

// A missing file reads as an empty string, which lets the failed-save cases compare before and
// after even when there was no file to begin with.
std::string ReadDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CloudArchiveTest : public testsupport::EngineFixture {
protected:
    // The game archive is not loaded here. Tests that save or load call LoadGame themselves, while
    // the login and instance tests run without it.
    void SetUp() override {
        core::GameHelper::ResetForTests();
        MakeEngine(LONGSHOT_RESOURCES_DIR);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        core::GameHelper::ResetForTests();
    }

    static core::GameHelper& Facade() { return core::GameHelper::Instance(); }
    engine::SocialPlatform& Social() { return engine::SocialPlatform::Current(); }
    std::filesystem::path Main() const { return data_.Path() / "bin_local"; }

    void LoadGame() { Facade().LoadGameArchive(); }
    // The instance in use, after its first frame.
    GlobalCloudArchive& MakeCloud() {
        auto* cloud = engine::GameObject::Create("GlobalCloudArchive")->AddComponent<GlobalCloudArchive>();
        // The component starts up in this frame. Tests may use the returned reference until they
        // destroy its object.
        Step();
        return *cloud;
    }
    void SignIn(GlobalCloudArchive& cloud) {
        // Replaces any earlier handler with one that does nothing, so signing in neither records
        // an event nor starts the operation chosen by a previous Run.
        cloud.OnAuthenticateDone = [] {};
        cloud.Authenticate();
        Step();
        ASSERT_TRUE(cloud.IsAuthenticatedSuccess());
    }
    // Records every event of the cloud archive by name.
    void Record(GlobalCloudArchive& cloud) {
        cloud.OnAuthenticateDone = [this] { events_.push_back("auth"); };
        cloud.OnSaveDone = [this] { events_.push_back("save"); };
        cloud.OnLoadDone = [this] { events_.push_back("load"); };
        cloud.OnDeleteDone = [this] { events_.push_back("delete"); };
        // None of the expected lists contains "doing" or "done". Recording them anyway makes a
        // test fail if one of these events is raised unexpectedly.
        cloud.OnOpDoing = [this] { events_.push_back("doing"); };
        cloud.OnOpDone = [this] { events_.push_back("done"); };
        cloud.OnUnknownError = [this](int code) { events_.push_back("error " + std::to_string(code)); };
    }
    // The entry dialog's order: the login's end runs the pending operation.
    void Run(GlobalCloudArchive& cloud, Op op) {
        // Record has to come first, because it sets its own login handler. The one assigned below
        // replaces it and adds the call that runs the operation.
        Record(cloud);
        cloud.OnAuthenticateDone = [this, &cloud] {
            events_.push_back("auth");
            cloud.ShowSelectUI();
        };
        // The operation must be chosen before the login: when already signed in, Authenticate ends
        // within the call and the operation runs with it.
        cloud.SetArchiveOpType(op);
        cloud.Authenticate();
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }
    // Matches any part of a line. It serves for lines with variable content, and for proving that
    // archive content appears nowhere in the log.
    bool LogHas(const std::string& part) const {
        for (const auto& e : log_.Entries())
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(CloudArchiveTest, TheFirstLiveInstanceIsUsedAndALaterCopyStaysIdle) {
    GlobalCloudArchive& first = MakeCloud();
    EXPECT_EQ(GlobalCloudArchive::Instance(), &first);
    EXPECT_EQ(GlobalCloudArchive::GetInstance(), &first);
    EXPECT_EQ(Count("实例化 GlobalCloudArchive"), 1);
    EXPECT_EQ(Count("加载云存档跨平台逻辑"), 1);
    EXPECT_EQ(first.GetArchiveOpType(), Op::Invalid);

    auto* copy = engine::GameObject::Create("Copy")->AddComponent<GlobalCloudArchive>();
    Step();
    EXPECT_EQ(Count("跳过二次实例化！GlobalCloudArchive"), 1);
    EXPECT_EQ(Count("加载云存档跨平台逻辑"), 1);
    EXPECT_EQ(GlobalCloudArchive::Instance(), &first);
    // The later copy never gets an operation object, so it cannot act beside the instance in use.
    EXPECT_EQ(copy->GetArchiveOpBase(), nullptr);

    World().Destroy(first.GetGameObject());
    // Once the destruction has been carried out, the static instance is empty again, and the next
    // component to start takes its place with its own operation object.
    Step();
    EXPECT_EQ(GlobalCloudArchive::Instance(), nullptr);
    GlobalCloudArchive& next = MakeCloud();
    EXPECT_EQ(GlobalCloudArchive::Instance(), &next);
    EXPECT_NE(next.GetArchiveOpBase(), nullptr);
}

TEST_F(CloudArchiveTest, LoginIsAnsweredOnALaterFrameAndThenAtOnce) {
    GlobalCloudArchive& cloud = MakeCloud();
    Social().SetUserId("player-42");
    Record(cloud);
    EXPECT_FALSE(cloud.IsAuthenticatedSuccess());
    EXPECT_EQ(cloud.GetPlatformId(), "");

    cloud.Authenticate();
    cloud.Authenticate();  // outstanding: not asked again
    EXPECT_TRUE(events_.empty());
    // The second call found the login outstanding and added no request. Otherwise two would be
    // pending and "auth" would be raised twice.
    EXPECT_EQ(Social().PendingCount(), 1u);
    EXPECT_TRUE(cloud.GetArchiveOpBase()->IsLoggingIn);
    Step();
    EXPECT_EQ(events_, Events{"auth"});
    EXPECT_FALSE(cloud.GetArchiveOpBase()->IsLoggingIn);
    EXPECT_TRUE(cloud.IsAuthenticatedSuccess());
    EXPECT_EQ(cloud.GetPlatformId(), "player-42");
    EXPECT_TRUE(LogHas("player-42"));

    // Signed in: done before Authenticate returns, without asking the platform.
    cloud.Authenticate();
    EXPECT_EQ(events_, (Events{"auth", "auth"}));
    EXPECT_EQ(Social().PendingCount(), 0u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "AuthenticatedSuccess"));
    // A signed-in call ends before it reaches the set-up of the service, so the line about
    // repeated set-up is absent. The next test shows it after a failed login.
    EXPECT_EQ(Count("防止反复初始化云存档服务."), 0);
}

TEST_F(CloudArchiveTest, AFailedLoginEndsTheLoginButRunsNoOperation) {
    LoadGame();
    GlobalCloudArchive& cloud = MakeCloud();
    Social().QueueAnswer(false);
    Run(cloud, Op::Save);
    Step();
    // "auth" means that the login has ended, not that it succeeded. The operation is then tried
    // and refused with error 1, which keeps a refused login from touching the file.
    EXPECT_EQ(events_, (Events{"auth", "error 1"}));
    EXPECT_FALSE(cloud.IsAuthenticatedSuccess());
    EXPECT_FALSE(std::filesystem::exists(Main()));
    EXPECT_EQ(Count("保存云存档+"), 0);

    // The next try asks the platform again; the service is set up only once.
    events_.clear();
    // The handlers and the chosen operation from Run are still in place, so a plain login is
    // enough to carry out the save this time.
    cloud.Authenticate();
    Step();
    EXPECT_EQ(events_, (Events{"auth", "save"}));
    EXPECT_EQ(Count("防止反复初始化云存档服务."), 1);
}

TEST_F(CloudArchiveTest, ASaveWritesTheMainFileAndReportsWithinTheCall) {
    LoadGame();
    GlobalCloudArchive& cloud = MakeCloud();
    SignIn(cloud);
    Facade().PlayerArchive->RoleData()->NickName = "saved-name";
    Run(cloud, Op::Save);
    // No frame is stepped after Run: signed in, the login event, the write and the save event all
    // happen within the call.
    EXPECT_EQ(events_, (Events{"auth", "save"}));
    EXPECT_EQ(cloud.GetArchiveOpType(), Op::Save);  // kept after the operation
    const auto stored = archive::ArchiveFiles().ReadArchive(archive::ArchiveFiles::kMainFile);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)["Datas/bin_archive_role"][0]["NickName"], "saved-name");
    // The nickname is in the file but must not reach the log, although the operation logs its own
    // progress.
    EXPECT_FALSE(LogHas("saved-name"));
    EXPECT_TRUE(LogHas("打开云存档+"));
    EXPECT_EQ(Count("保存云存档-"), 1);
}

TEST_F(CloudArchiveTest, ASaveThatIsNotReadBackAsWrittenIsAnError) {
    struct Case {
        const char* name;
        bool loaded;      // the data load has completed
        bool oldFile;     // an earlier main file is on disk
        bool badText;     // the live archive holds text the writer refuses
    };
    const std::vector<Case> cases = {
        {"before the load, no file", false, false, false},
        {"before the load, an older file", false, true, false},
        {"the write fails over an older file", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facade and the file start afresh for each case, while the cloud archive and its
        // login carry over. That is why they are looked up below and only made when missing.
        core::GameHelper::ResetForTests();
        std::filesystem::remove(Main());
        events_.clear();
        LoadGame();
        if (c.oldFile) Facade().SaveArchiveToLocal();
        const std::string before = ReadDisk(Main());
        // Set after LoadGame and after the older file is written, so that a false value affects
        // only the cloud save under test.
        Facade().IsArchiveLoaded = c.loaded;
        // Either name differs from what the older file holds, so a write that went through would
        // show up in the byte comparison at the end.
        if (c.badText) Facade().PlayerArchive->RoleData()->NickName = "\xff\xfe";
        else Facade().PlayerArchive->RoleData()->NickName = "changed";

        GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
        if (cloud == nullptr) cloud = &MakeCloud();
        if (!cloud->IsAuthenticatedSuccess()) SignIn(*cloud);
        Run(*cloud, Op::Save);
        EXPECT_EQ(events_, (Events{"auth", "error 4"}));
        // A failed save must leave the disk as it was: the older file byte for byte, or still no
        // file.
        EXPECT_EQ(ReadDisk(Main()), before);
    }
}

TEST_F(CloudArchiveTest, ALoadOnlyReadsAndKeepsTheArchiveOutOfTheLog) {
    LoadGame();
    GlobalCloudArchive& cloud = MakeCloud();
    SignIn(cloud);
    Facade().PlayerArchive->RoleData()->NickName = "in-the-file";
    Facade().SaveArchiveToLocal();
    // The file and the live archive now hold different names, so the checks can tell what the load
    // read from what the game is using.
    Facade().PlayerArchive->RoleData()->NickName = "live";
    const std::string stored = ReadDisk(Main());
    // Drops the lines of the preparing save, so the checks for archive content in the log cover
    // only the load.
    log_.Clear();

    Run(cloud, Op::Load);
    EXPECT_EQ(events_, (Events{"auth", "load"}));
    const std::string& json = Facade().DataArchiveLoader().LocalArchiveSimJson();
    EXPECT_EQ(nlohmann::json::parse(json)["Datas/bin_archive_role"][0]["NickName"], "in-the-file");
    // The load puts the text it read aside and leaves the running game's archive unchanged.
    EXPECT_EQ(Facade().PlayerArchive->RoleData()->NickName, "live");
    EXPECT_EQ(ReadDisk(Main()), stored);
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "bin_local_cloud"));
    EXPECT_FALSE(cloud.HasCloudArchiveForNextStart());
    EXPECT_TRUE(LogHas("加载云存档的json:"));
    EXPECT_FALSE(LogHas("in-the-file"));
    EXPECT_FALSE(LogHas("Datas/bin_archive_role"));
}

TEST_F(CloudArchiveTest, ALoadWhoseReadFailedIsAnError) {
    LoadGame();
    GlobalCloudArchive& cloud = MakeCloud();
    SignIn(cloud);
    Run(cloud, Op::Load);  // no main file and no backup
    EXPECT_EQ(events_, (Events{"auth", "error 3"}));
    // The stored text is empty after a failed read, so no content passes for a loaded archive.
    EXPECT_EQ(Facade().DataArchiveLoader().LocalArchiveSimJson(), "");
    EXPECT_EQ(Count("加载云存档结果成功"), 0);
}

TEST_F(CloudArchiveTest, DeleteOnlyLogsAndUnknownOperationsAreReported) {
    LoadGame();
    GlobalCloudArchive& cloud = MakeCloud();
    SignIn(cloud);
    Run(cloud, Op::Delete);
    // A delete raises neither its own event nor an error, so only the login appears.
    EXPECT_EQ(events_, Events{"auth"});
    EXPECT_EQ(Count("删除云存档 待处理"), 1);

    events_.clear();
    Run(cloud, Op::Invalid);
    EXPECT_EQ(events_, Events{"auth"});
    EXPECT_EQ(Count("选择云存档 未知操作错误-"), 1);

    events_.clear();
    // A value outside the known operations is an error with code 2, unlike Invalid above, which is
    // only logged.
    Run(cloud, static_cast<Op>(7));
    EXPECT_EQ(events_, (Events{"auth", "error 2"}));
    EXPECT_EQ(Count("未知云存档操作！7"), 1);

    // Not signed in, a delete is refused like every other operation.
    Social().SignOut();
    Social().QueueAnswer(false);
    events_.clear();
    Run(cloud, Op::Delete);
    Step();
    EXPECT_EQ(events_, (Events{"auth", "error 1"}));
    // Still 1 from the signed-in delete at the start: the refused one never got as far as its log
    // line.
    EXPECT_EQ(Count("删除云存档 待处理"), 1);
}

TEST_F(CloudArchiveTest, AnAnswerAfterTheInstanceIsGoneIsDropped) {
    GlobalCloudArchive& cloud = MakeCloud();
    bool called = false;
    cloud.OnAuthenticateDone = [&] { called = true; };
    // Asked for during a frame and destroyed in it: the answer comes in the next frame.
    auto* asker = engine::GameObject::Create("Asker")->AddComponent<cloudtest::LogsInThenDestroys>();
    // Set before the first step, because the component does nothing while its handle is empty.
    asker->cloud = &cloud;
    Step();
    EXPECT_EQ(GlobalCloudArchive::Instance(), nullptr);
    // The request outlives the object that made it. The next frame answers it, and the answer must
    // be used up without calling the handler of the destroyed archive.
    EXPECT_EQ(Social().PendingCount(), 1u);
    Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(Social().PendingCount(), 0u);
}

}  // namespace
