// The GIF advert button against a loopback image server: the advert of its place, the image
// fetched once into the images' folder of private storage, the play gate, refused names and
// the stored list.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/CurlTransport.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GifPlayer.h"
#include "engine/Prefs.h"
#include "engine/Storage.h"
#include "engine/WebRequest.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Texture.h"
#include "src/platform/HttpServerADData.h"
#include "src/platform/NetImageUtil.h"
#include "src/platform/WidgetGifADBtn.h"
#include "tests/support/GameDriver.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using platform::HttpServerADData;
using platform::NetImageUtil;
using platform::WidgetGifADBtn;

// The explicit length 7 keeps the zero bytes inside the tail. Built from the bare literal, the
// string would end at its first zero byte, one byte in, and the 13-byte image would shrink to 7.
const std::string kGif = std::string("GIF89a") + std::string("\x01\x00\x01\x00\x00\xff\x00", 7);

class GifAdvertTest : public ::testing::Test {
protected:
    // The order matters: the server must have a port before adverts can point at it, and the game
    // must have started before its engine can be given the curl transport. The last check lets the
    // tests use NetImageUtil::Instance() without a null test of their own.
    void SetUp() override {
        ASSERT_NE(server_.Port(), 0);
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        engine::WebRequest::SetTransport(d_.GetEngine(), std::make_shared<engine::CurlTransport>());
        ASSERT_NE(NetImageUtil::Instance(), nullptr);
    }
    // The image address is derived from the id, so id "ad2" is fetched from /img/ad2. A test that
    // expects a download has to script an answer for that same path.
    HttpServerADData Ad(int place, const std::string& id, const std::string& link = "https://example.invalid/app") {
        HttpServerADData ad;
        ad.place = place;
        ad.imgId = id;
        ad.imgURL = server_.Url("/img/" + id);
        ad.downloadURL = link;
        return ad;
    }
    // A button of that place, its gate shown or hidden.
    WidgetGifADBtn* Widget(int place, bool gateShown = true) {
        engine::GameObject* root = engine::GameObject::Create("GifAd");
        engine::GameObject* gate = engine::GameObject::Create("Gate");
        gate->SetParent(root);
        gate->SetActive(gateShown);
        engine::GameObject* gif = engine::GameObject::Create("ADGif");
        gif->SetParent(root);
        gif->AddComponent<engine::ui::Texture>();
        // The component is added while the root is inactive and gets its place and references
        // before the root is switched on, so whatever it runs on activation finds them set.
        root->SetActive(false);
        auto* w = root->AddComponent<WidgetGifADBtn>();
        w->place = place;
        w->goBtn = gate;
        w->goADGifBtn = gif;
        w->textureADGif = gif->GetComponent<engine::ui::Texture>();
        root->SetActive(true);
        return w;
    }
    // Runs at least one frame before it looks at the condition. The limit is 5 seconds of real
    // time, not of game time, because the answer comes over a real socket; the 1 ms sleep leaves
    // room for it to arrive. False means the time ran out.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            d_.Step(1, 0.02f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The images' folder.
    engine::Storage Images() {
        // A separate Storage rooted at the images' folder, built anew on each call. Names passed
        // to it are relative to that folder, so a test can tell a file there from one of the same
        // name in the data folder.
        return engine::Storage(d_.GetEngine().GetStorage().Folder() + "/" + NetImageUtil::kImageFolder);
    }
    // Counts by path prefix, so a request to this server for anything outside /img/ does not
    // disturb the result.
    std::size_t ImageRequests() {
        std::size_t n = 0;
        for (const auto& r : server_.Requests()) n += r.path.starts_with("/img/") ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the server is gone before the game is torn down.
    testsupport::GameDriver d_;
    testsupport::LoopbackHttpServer server_;
};

TEST_F(GifAdvertTest, ThePlacesAdvertIsFetchedOnceThenPlayed) {
    server_.Answer("GET", "/img/ad2", testsupport::HttpAnswer::Reply(200, kGif));
    WidgetGifADBtn* w = Widget(2);
    // Two of the three adverts are for place 2. The first one in list order is taken, so "ad2" is
    // expected and "ad2b" is passed over.
    w->SaveServerAds({Ad(1, "ad1"), Ad(2, "ad2"), Ad(2, "ad2b")});
    w->Refresh();
    ASSERT_TRUE(w->hasCurrentAd);
    EXPECT_EQ(w->currentAd.imgId, "ad2");
    // No frame has run since Refresh, so the image cannot be there yet and the button has to stay
    // hidden until it is.
    EXPECT_FALSE(w->goADGifBtn.Get()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return w->Player()->IsPlaying(); })) << d_.GetLog().Dump();
    EXPECT_TRUE(w->goADGifBtn.Get()->ActiveSelf());
    EXPECT_EQ(Images().ReadBytes("ad2").data, kGif);
    // The image must be in the images' folder alone, not under the same name in the data folder
    // itself.
    EXPECT_FALSE(d_.GetEngine().GetStorage().Exists("ad2"));
    // The second Refresh finds the stored image. Three more frames give a wrongly repeated request
    // the chance to go out before the requests are counted.
    w->Refresh();
    d_.Step(3);
    EXPECT_EQ(ImageRequests(), 1u);

    // A tap on the GIF button.
    engine::ui::PointerListener::Get(w->goADGifBtn.Get())->onClick.Raise(w->goADGifBtn.Get());
    // Fatal on purpose: back() on an empty list is undefined.
    ASSERT_FALSE(engine::Device::Current().OpenedUrls().empty());
    EXPECT_EQ(engine::Device::Current().OpenedUrls().back(), "https://example.invalid/app");
}

TEST_F(GifAdvertTest, AHiddenGateShowsTheButtonWithoutPlaying) {
    // The image is on disk before the widget asks for it, so the button can show at once, without
    // a frame being run, and no request is expected.
    ASSERT_TRUE(Images().WriteBytes("ready", kGif));
    WidgetGifADBtn* w = Widget(1, false);
    w->SaveServerAds({Ad(1, "ready")});
    w->Refresh();
    EXPECT_TRUE(w->goADGifBtn.Get()->ActiveSelf());
    EXPECT_FALSE(w->Player()->IsPlaying());
    EXPECT_EQ(ImageRequests(), 0u);
}

TEST_F(GifAdvertTest, NamesThatAreNoPlainImageNameAreRefused) {
    // Covers empty and dots-only names, separators of both kinds, names of save files in either
    // case, a leading dot, blanks, control and non-ASCII characters, a colon and excess length.
    // The entry with a zero byte needs its length of 3, or it would shrink to the harmless "a".
    const std::vector<std::string> names = {"", ".", "..", "...", "a/b", "/a", "a\\b", "bin_local", "bin_local_bk.bad",
                                            "bin_local_cloud.kept", "bin_local.bad2", "bin_local_cloud.kept3",
                                            "BIN_LOCAL.prev", ".tmp", "a b", "..x/..", "\xC3\xA9.gif",
                                            std::string("a\0b", 3), "a\tb", "a:b", std::string(65, 'a')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(NetImageUtil::IsImageName(name));
        // The address is one the other tests download from, so a null result here can only come
        // from the name.
        EXPECT_EQ(NetImageUtil::Instance()->GET(server_.Url("/img/x"), name), nullptr);
        EXPECT_EQ(NetImageUtil::GetIconPath(name), "");
    }
    // The reverse case: the name "x" is acceptable, so it is the address that is refused.
    EXPECT_EQ(NetImageUtil::Instance()->GET("http://example.invalid/x.gif", "x"), nullptr);
    // Frames for a wrongly queued request to leave; the count after them covers the whole loop
    // above.
    d_.Step(3);
    EXPECT_EQ(server_.RequestCount(), 0u);
    // The accepted side of the length limit: 64 characters pass here, while 65 are refused in the
    // list above.
    for (const std::string& name : {std::string("ad_01.gif"), std::string("A-z.9"), std::string(64, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(NetImageUtil::IsImageName(name));
    }
}

TEST_F(GifAdvertTest, ADownloadLandsInTheImagesFolderAndNothingElseChanges) {
    namespace fs = std::filesystem;
    // Files whose names also serve as image ids below, or look like a kept save, are put in place
    // first. Saving the prefs makes sure prefs.json exists before the snapshot is taken.
    engine::Storage& data = d_.GetEngine().GetStorage();
    ASSERT_TRUE(data.WriteText("bin_local_cloud.kept3", "a kept copy"));
    ASSERT_TRUE(data.WriteText("outLog.txt", "the log"));
    d_.GetEngine().GetPrefs().Save();
    // Every file of the data folder but the images' folder, with its bytes.
    const auto others = [&] {
        // Keyed by relative path with the content as value, so comparing two maps reveals a file
        // that was added, removed or changed. Directories are left out.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data.Folder())) {
            const std::string relative = fs::relative(entry.path(), data.Folder()).generic_string();
            // The slash belongs to the prefix: a sibling whose name merely begins like the images'
            // folder is still compared. generic_string() gives forward slashes on any platform,
            // which this test relies on.
            if (!entry.is_regular_file() || relative.starts_with(std::string(NetImageUtil::kImageFolder) + "/"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[relative] = bytes.str();
        }
        return files;
    };
    const std::map<std::string, std::string> before = others();
    ASSERT_TRUE(before.contains("prefs.json"));
    std::vector<std::string> announced;
    NetImageUtil::Instance()->OnImageChanged.Add(*NetImageUtil::Instance(),
                                                 [&](const std::string& id) { announced.push_back(id); });
    // Names of the game's own files are plain image ids now: they can only reach the images' folder.
    const std::vector<std::string> ids = {"prefs.json", "outLog.txt", "ad_01.gif"};
    // Downloads run one after another and announced keeps growing, so the id at index 1 waits for
    // a size of 2. A second announcement for one id would overshoot the awaited count.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        SCOPED_TRACE(id);
        server_.Answer("GET", "/img/" + id, testsupport::HttpAnswer::Reply(200, kGif));
        ASSERT_NE(NetImageUtil::Instance()->GET(server_.Url("/img/" + id), id), nullptr);
        ASSERT_TRUE(StepUntil([&] { return announced.size() == i + 1; }))
            << d_.GetLog().Dump();
        EXPECT_EQ(announced.back(), id);
        EXPECT_EQ(Images().ReadBytes(id).data, kGif);
        EXPECT_TRUE(NetImageUtil::HasImage(id));
        EXPECT_EQ(NetImageUtil::GetIconPath(id), (fs::path(data.Folder()) / NetImageUtil::kImageFolder / id).string());
    }
    // Equal maps show that downloading "prefs.json" and "outLog.txt" left the data folder's files
    // of those names untouched.
    EXPECT_EQ(others(), before);
    // The expected names are in sorted order, not in the order of the downloads.
    EXPECT_EQ(Images().List(), (std::vector<std::string>{"ad_01.gif", "outLog.txt", "prefs.json"}));
}

TEST_F(GifAdvertTest, AnEmptyListEmptiesTheStoreAndLeavesTheButton) {
    ASSERT_TRUE(Images().WriteBytes("kept", kGif));
    WidgetGifADBtn* w = Widget(1);
    w->SaveServerAds({Ad(1, "kept")});
    w->Refresh();
    ASSERT_TRUE(w->goADGifBtn.Get()->ActiveSelf());
    // An empty list is a valid answer and replaces the stored one; it is not treated as a missing
    // answer.
    w->OnHttpDone({});
    // The default "x" tells a stored empty list, "[]", from a key that is not there.
    EXPECT_EQ(d_.GetEngine().GetPrefs().GetString(WidgetGifADBtn::SERVER_AD_PREFS_KEY, "x"), "[]");
    w->Refresh();
    EXPECT_FALSE(w->hasCurrentAd);
    // Without a current advert, Refresh leaves the button in the state it had, which here is
    // visible.
    EXPECT_TRUE(w->goADGifBtn.Get()->ActiveSelf());
}

}  // namespace
