// The entry scene played through its interface: the back key's exit dialog and its three
// buttons, and the saves when the game goes to the background.
#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/GameDriver.h"

namespace {

using engine::LogLevel;

int Count(engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text == text;
    return n;
}

TEST(EntryScene, BackKeyDialogAndBackgroundSaves) {
    testsupport::GameDriver d;
    ASSERT_TRUE(d.StartGame()) << d.GetLog().Dump();
    const char* dialog = "UI Root/ExitDialog";
    ASSERT_NE(d.Find(dialog), nullptr);
    EXPECT_FALSE(d.IsShown(dialog));

    ASSERT_TRUE(d.Back());
    EXPECT_EQ(Count(d.GetLog(), "点击退出！"), 1);
    EXPECT_TRUE(d.IsShown(dialog));
    d.Step();  // the dialog binds its buttons when it starts, after the input of that frame
    ASSERT_TRUE(d.Click("UI Root/ExitDialog/BtnContinue"));
    EXPECT_FALSE(d.IsShown(dialog));

    ASSERT_TRUE(d.Back());
    EXPECT_TRUE(d.IsShown(dialog));
    ASSERT_TRUE(d.Click("UI Root/ExitDialog/BtnClose"));
    EXPECT_FALSE(d.IsShown(dialog));

    // Going to the background saves once per transition.
    d.GetEngine().SetApplicationPaused(true);
    d.GetEngine().SetApplicationPaused(true);
    EXPECT_EQ(Count(d.GetLog(), "进入后台+"), 1);
    EXPECT_EQ(Count(d.GetLog(), "保存存档+"), 1);
    d.GetEngine().SetApplicationPaused(false);
    d.GetEngine().SetApplicationPaused(true);
    EXPECT_EQ(Count(d.GetLog(), "进入后台-"), 2);

    ASSERT_TRUE(d.Back());
    const int savesBefore = Count(d.GetLog(), "保存存档+");
    ASSERT_TRUE(d.Click("UI Root/ExitDialog/BtnExit"));
    EXPECT_EQ(Count(d.GetLog(), "保存存档+"), savesBefore + 1);
    EXPECT_TRUE(d.GetLog().Contains(LogLevel::Info, "Exit Game"));
    EXPECT_EQ(engine::Device::Current().QuitCount(), 1);
    EXPECT_TRUE(d.GetEngine().QuitRequested());
    // The save came before the quit.
    const auto entries = d.GetLog().Entries();
    std::size_t save = 0, quit = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text == "保存存档+") save = i;
        if (entries[i].text == "Exit Game") quit = i;
    }
    EXPECT_LT(save, quit);
}

}  // namespace
