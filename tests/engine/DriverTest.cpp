// The headless test driver, played through the sample menu scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "engine/testing/Driver.h"
#include "engine/testing/FakeTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace drivertest {

// Closes its object when the back key goes down, as a game's dialogs do.
class BackKeyCloser : public engine::Behaviour {
    LS_COMPONENT(BackKeyCloser, engine::Behaviour)
protected:
    void Update() override {
        // Switching off its own object also stops further updates of this component until
        // something activates the object again.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GetGameObject()->SetActive(false);
    }
};

LS_REGISTER_COMPONENT(BackKeyCloser, "tests.drivertest.BackKeyCloser") {}

// Counts fixed steps, so that a test can take the difference over a stretch of frames.
class FixedStepCounter : public engine::Behaviour {
    LS_COMPONENT(FixedStepCounter, engine::Behaviour)
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

LS_REGISTER_COMPONENT(FixedStepCounter, "tests.drivertest.FixedStepCounter") {}

namespace {

using engine::testing::Driver;

// Paths start at a root object and name one child per slash.
constexpr const char* kPlay = "SampleMenu/Main/Play";
constexpr const char* kStatus = "SampleMenu/Main/Status";
constexpr const char* kPopup = "SampleMenu/Popup";

class DriverTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // scene being loaded.
    void SetUp() override { ASSERT_TRUE(d.LoadScene("SampleMenu")) << d.GetLog().Dump(); }

    // Gives null both for an unknown path and for an object without a `T`. The tests below use the
    // result directly, so their paths must exist in the sample scene.
    template <class T>
    T* Get(const char* path) {
        engine::GameObject* o = d.Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Built anew for each test along with the fixture, so handlers and scene changes don't carry
    // over.
    Driver d{LONGSHOT_RESOURCES_DIR};
};

TEST_F(DriverTest, ClicksThroughTheSampleMenuAndReadsTexts) {
    // LabelText returns the text with its colour markup, PlainText the text as a player reads it.
    EXPECT_EQ(d.LabelText("SampleMenu/Main/Title"), "[FFCC00]Main Menu[-]");
    EXPECT_EQ(d.PlainText("SampleMenu/Main/Title"), "Main Menu");
    EXPECT_EQ(d.PlainText(kPlay), "Play") << "a button reads its caption below it";
    EXPECT_EQ(d.PlainText(kStatus), "Ready");

    // The game wires the button in code; a click opens the popup, the back key closes it.
    Get<engine::ui::Button>(kPlay)->onClick.Add([this](engine::GameObject*) {
        // Objects are looked up by path when the click arrives, so the handler holds no pointers
        // into the scene.
        d.Find(kStatus)->GetComponent<engine::ui::Label>()->text = "[00FF00]Playing[-]";
        d.Find(kPopup)->SetActive(true);
    });
    // Added while the popup is still off; it starts to listen for the key once the click has
    // activated the popup.
    d.Find(kPopup)->AddComponent<BackKeyCloser>();
    ASSERT_TRUE(d.Click(kPlay).ok) << d.Dump();
    EXPECT_EQ(d.PlainText(kStatus), "Playing");
    EXPECT_TRUE(d.IsShown("SampleMenu/Popup/Message"));
    EXPECT_EQ(d.PlainText("SampleMenu/Popup/Message"), "Welcome, player!");
    // Back has to arrive as Escape going down within a frame, because that is what BackKeyCloser
    // polls.
    ASSERT_TRUE(d.Back().ok);
    EXPECT_FALSE(d.IsShown(kPopup));

    // Tabs: the toggle group shows one page at a time.
    EXPECT_TRUE(d.IsShown("SampleMenu/Main/Pages/ItemsPage"));
    EXPECT_FALSE(d.IsShown("SampleMenu/Main/Pages/HeroesPage"));
    // The grid laid out the shown slots in rows of three, skipping the hidden one.
    const std::vector<std::pair<const char*, engine::Vec3>> slots = {
        {"Slot0", {0, 0, 0}}, {"Slot1", {120, 0, 0}}, {"Slot3", {240, 0, 0}}, {"Slot4", {0, -120, 0}}};
    // Cells are 120 apart. Slot2 is hidden and takes no cell, so Slot3 moves up to x 240 as the
    // third in its row and Slot4 starts the next row at y -120.
    for (const auto& [name, at] : slots) {
        SCOPED_TRACE(name);
        const std::string path = std::string("SampleMenu/Main/Pages/ItemsPage/Grid/") + name;
        EXPECT_EQ(d.Find(path)->GetTransform()->GetLocalPosition(), at);
    }
    EXPECT_EQ(d.SpriteName("SampleMenu/Main/Pages/ItemsPage/Grid/Slot3"), "icon_potion");
    // Only Heroes is touched; Items must go off through their shared group, and the pages follow
    // the toggles.
    ASSERT_TRUE(d.SetToggle("SampleMenu/Main/Tabs/Heroes", true).ok);
    EXPECT_FALSE(d.IsShown("SampleMenu/Main/Pages/ItemsPage"));
    EXPECT_TRUE(d.IsShown("SampleMenu/Main/Pages/HeroesPage"));
    EXPECT_FALSE(Get<engine::ui::Toggle>("SampleMenu/Main/Tabs/Items")->value);
    // A click can't switch off the group member that is on, so the driver reports the request as
    // failed instead of claiming a state it didn't reach.
    const auto stuck = d.SetToggle("SampleMenu/Main/Tabs/Heroes", false);
    EXPECT_FALSE(stuck.ok);
    EXPECT_NE(stuck.reason.find("a click keeps it on"), std::string::npos) << stuck.reason;

    // The list scrolls vertically only; the slider ends its drag; the field takes typing.
    ASSERT_TRUE(d.Drag("SampleMenu/List/Item1", {30, 80}, 4).ok);
    const engine::Vec2 scrolled = Get<engine::ui::ScrollView>("SampleMenu/List")->ScrollOffset();
    EXPECT_FLOAT_EQ(scrolled.x, 0);
    EXPECT_NEAR(scrolled.y, 80, 1e-3);
    int dragEnds = 0;
    // Subscribed before the slider is set, so the count covers that whole gesture: one drag end,
    // not one per move.
    Get<engine::ui::Slider>("SampleMenu/Main/Volume")->onDragEnd.Add([&](engine::GameObject*) { ++dragEnds; });
    ASSERT_TRUE(d.SetSlider("SampleMenu/Main/Volume", 0.75f).ok);
    EXPECT_FLOAT_EQ(Get<engine::ui::Slider>("SampleMenu/Main/Volume")->Value(), 0.75f);
    EXPECT_EQ(dragEnds, 1);
    ASSERT_TRUE(d.TypeText("SampleMenu/Main/Name", "Hero").ok);
    EXPECT_EQ(Get<engine::ui::InputField>("SampleMenu/Main/Name")->text, "Hero");
    // The typed text must reach the label that shows it as well as the field's own value.
    EXPECT_EQ(d.LabelText("SampleMenu/Main/Name/Text"), "Hero");

    // Covers the whole walk through the menu, since the log is not cleared on the way.
    EXPECT_EQ(d.GetLog().CountAtLeast(engine::LogLevel::Warning), 0) << d.GetLog().Dump();
}

TEST_F(DriverTest, ClickFailsWithItsReasonAndDeliversNothing) {
    int shopClicks = 0;
    // Shop starts out locked. The counter shows that a refused click doesn't reach the handler.
    Get<engine::ui::Button>("SampleMenu/Main/Shop")->onClick.Add([&](engine::GameObject*) { ++shopClicks; });
    struct Case {
        const char* path;
        const char* reason;
    };
    // The first three are objects that exist but can't be clicked; the rest are paths that fail at
    // a missing child, a missing root and an empty name between two slashes.
    const std::vector<Case> cases = {
        {"SampleMenu/Main/Shop", "Click 'SampleMenu/Main/Shop': its click area is disabled"},
        {"SampleMenu/Popup/Close", "Click 'SampleMenu/Popup/Close': inactive in the hierarchy ('SampleMenu/Popup' is off)"},
        {"SampleMenu/Main/Title", "it has no click area"},
        {"SampleMenu/Main/Playy", "no object 'Playy' under 'SampleMenu/Main'"},
        {"Nowhere/Play", "no root object 'Nowhere'"},
        {"SampleMenu//Play", "has an empty name"},
    };
    const long long frame = d.GetEngine().GetTime().frameCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::testing::ActionResult r = d.Click(c.path);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    }
    EXPECT_EQ(shopClicks, 0);
    EXPECT_EQ(d.GetEngine().GetTime().frameCount, frame) << "a refused action runs no frame";

    // Checked again in the frame: something earlier in it may hide the button.
    const int hider = d.GetEngine().AddSystem(engine::FramePhase::HostMessages, [this] { d.Find(kPlay)->SetActive(false); });
    const engine::testing::ActionResult late = d.Click(kPlay);
    EXPECT_FALSE(late.ok);
    // The wording differs from the refusal for an object that was inactive from the start, which
    // tells the two checks apart.
    EXPECT_NE(late.reason.find("gone or inactive"), std::string::npos) << late.reason;
    // Left in place, it would go on hiding Play in later frames.
    d.GetEngine().RemoveSystem(hider);

    // Unlocked, the same button takes the click.
    Get<engine::ui::Button>("SampleMenu/Main/Shop")->SetIsEnabled(true);
    EXPECT_TRUE(d.Click("SampleMenu/Main/Shop").ok);
    // Exactly one: the clicks refused earlier were not kept for later delivery.
    EXPECT_EQ(shopClicks, 1);
}

TEST_F(DriverTest, DumpListsNamesFlagsComponentsAndLabelTexts) {
    const std::string play = d.Dump(kPlay);
    // The bracket after Widget tells the state of its click area; the locked Shop below reads
    // "click off".
    EXPECT_NE(play.find("Play (on) Widget[click], Button"), std::string::npos) << play;
    // Two leading spaces put the label one level below the dumped object.
    EXPECT_NE(play.find("  Label (on) Label \"Play\""), std::string::npos) << play;
    const std::string popup = d.Dump(kPopup);
    EXPECT_NE(popup.find("Popup (off) Panel"), std::string::npos) << popup;
    // Message is on by its own flag and hidden only because Popup is off, and the dump tells these
    // apart. The label text keeps its markup.
    EXPECT_NE(popup.find("Message (on, hidden by a parent) Label \"Welcome, [00FF00]player[-]!\""), std::string::npos) << popup;
    EXPECT_NE(d.Dump("SampleMenu/Main/Shop").find("Widget[click off]"), std::string::npos);
    const std::string missing = d.Dump("SampleMenu/Nope");
    // A find from the back limited to position 0 is a "starts with" test: the reason comes first,
    // then a listing of the objects that do exist.
    EXPECT_EQ(missing.rfind("no object 'Nope' under 'SampleMenu'", 0), 0u) << missing;
    EXPECT_NE(missing.find("  SampleMenu (on)"), std::string::npos) << missing;
}

TEST_F(DriverTest, FindSeesInactiveAndPersistentObjects) {
    EXPECT_NE(d.Find("SampleMenu/Popup/Close"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SampleMenu/Popup/Close"), nullptr) << "the engine's own lookup skips it";
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    engine::GameObject::Create("Child", keeper)->SetActive(false);
    // Keeps the object through the reload below, while the rest of the menu is replaced.
    d.GetWorld().KeepAcrossScenes(keeper);
    ASSERT_TRUE(d.LoadScene("SampleMenu"));
    EXPECT_NE(d.Find("Keeper/Child"), nullptr);
    EXPECT_FALSE(d.IsShown("Keeper/Child"));
    // A path that goes on past the last existing child gives null, not the deepest match.
    EXPECT_EQ(d.Find("Keeper/Child/Deeper"), nullptr);
    EXPECT_FALSE(d.LoadScene("NoSuchScene"));
}

TEST_F(DriverTest, StepsKeysAndTheFakedWorldAround) {
    const long long start = d.GetEngine().GetTime().frameCount;
    const double real = d.GetClock().RealTime();
    d.StepSeconds(1.0f);
    // 64 frames for one second means a default frame of 1/64 s. That fraction is exact in binary,
    // so the steps add up to 1.0 without drift.
    EXPECT_EQ(d.GetEngine().GetTime().frameCount - start, 64);
    EXPECT_DOUBLE_EQ(d.GetClock().RealTime() - real, 1.0);
    // A condition that stays false uses up the whole limit of 5 frames: 64 + 5 = 69.
    EXPECT_FALSE(d.StepUntil([] { return false; }, 5));
    EXPECT_EQ(d.GetEngine().GetTime().frameCount - start, 69);
    // Three frames ahead and well within the limit of 10, so stopping exactly there shows that the
    // condition is tested after each frame.
    const long long target = d.GetEngine().GetTime().frameCount + 3;
    EXPECT_TRUE(d.StepUntil([&] { return d.GetEngine().GetTime().frameCount == target; }, 10));
    EXPECT_EQ(d.GetEngine().GetTime().frameCount, target);

    // A key tap is seen in exactly the frame the action runs.
    bool seen = false;
    // Added before the key press because the action runs its frame itself. The flag latches, so it
    // can be read after the key is up again.
    const int id = d.GetEngine().AddSystem(engine::FramePhase::Animation, [&] {
        seen = seen || engine::Input::GetKeyDown(engine::KeyCode::Space);
    });
    ASSERT_TRUE(d.PressKey(engine::KeyCode::Space).ok);
    EXPECT_TRUE(seen);
    // The system refers to the local `seen`, and the driver outlives this function, so it must be
    // removed here.
    d.GetEngine().RemoveSystem(id);
    EXPECT_FALSE(d.PressKey(engine::KeyCode::None).ok);

    // Compares addresses: the engine must use the very fakes that the driver hands to the test.
    EXPECT_EQ(engine::WebRequest::GetTransport(d.GetEngine()).get(), &d.GetTransport());
    EXPECT_EQ(&engine::HostBridge::Of(d.GetEngine()), &d.GetHost());
    EXPECT_TRUE(std::filesystem::is_directory(d.DataDir()));
}

TEST(DriverTime, LongFramesRunEveryFixedStepUnlessTheOptionsCapThem) {
    struct Case {
        int cap;
        int steps;  // in one second of 0.25 s frames
        bool warned;
    };
    // One second holds 50 fixed steps of 0.02 s, about 12 per 0.25 s frame. Cap 0 means no limit,
    // so all 50 run. Cap 8 allows 4 frames x 8 = 32 steps, and the shortfall is logged.
    for (const Case& c : {Case{0, 50, false}, Case{8, 32, true}}) {
        SCOPED_TRACE("cap " + std::to_string(c.cap));
        engine::testing::DriverOptions options;
        options.resourcesDir = LONGSHOT_RESOURCES_DIR;
        options.maxFixedStepsPerFrame = c.cap;
        Driver d(options);
        auto* counter = engine::GameObject::Create("Counter")->AddComponent<FixedStepCounter>();
        d.Step(1);  // starts the counter
        // Taken after the starting frame, so that steps run in that frame don't count.
        const int before = counter->steps;
        d.StepSeconds(1.0f, 0.25f);
        EXPECT_EQ(counter->steps - before, c.steps);
        EXPECT_EQ(d.GetLog().Contains(engine::LogLevel::Warning, "Fixed steps fell behind"), c.warned);
    }
}

TEST(DriverLifetime, RemovesItsDataFolder) {
    // Declared outside the block so that the path is still known after the driver is gone.
    std::filesystem::path folder;
    {
        Driver d{LONGSHOT_RESOURCES_DIR};
        folder = d.DataDir();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    // The block's end has destroyed the driver, and its destructor must have deleted the folder.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace drivertest
