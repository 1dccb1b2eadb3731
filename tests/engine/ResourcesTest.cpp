// The resource loader against a small tree built on disk for each test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

// A PNG signature and IHDR chunk start: width 300, height 65536 (big-endian on disk).
std::string PngHeader(unsigned char w0 = 0x00, unsigned char w1 = 0x00, unsigned char w2 = 0x01,
                      unsigned char w3 = 0x2C) {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',  // signature
                                   0x00, 0x00, 0x00, 0x0D, 'I', 'H', 'D', 'R',   // chunk length, type
                                   w0,   w1,   w2,   w3,                         // width
                                   0x00, 0x01, 0x00, 0x00,                       // height
                                   0x08, 0x06, 0x00, 0x00, 0x00};                // depth, colour, ...
    // The length is passed explicitly because the header contains zero bytes: built as a C string
    // it would end after the 8-byte signature. The full array is 29 bytes, and the default width
    // bytes 00 00 01 2C read as 256 + 44 = 300.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Gives each test its own disk tree, made in SetUp and deleted in TearDown. The fixture holds no
// loader: a test first writes any extra files, then builds a Resources on root_ and calls Scan, so
// the scan sees the finished tree.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart, and the counter keeps tests within
        // one process apart.
        static int counter = 0;
        base_ = fs::temp_directory_path() /
                ("longshot-resources-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A directory left behind by an earlier process with the same id would otherwise mix its
        // files into this tree.
        fs::remove_all(base_);
        root_ = base_ / "res";
        // Placed beside the root rather than elsewhere, so that "../outside/secret" taken from the
        // root points at a folder that really exists.
        outside_ = base_ / "outside";
        fs::create_directories(root_);
        fs::create_directories(outside_);

        // The mixed line endings are deliberate: a loader that normalised CRLF would fail the raw
        // text comparison.
        Write("Texts/Hello.txt", "hello\r\nworld\n");
        Write("Texts/Empty.txt", "");
        Write("Texts/Nested/Deep.xml", "<a/>");
        Write("Data/Table.json", R"({"rows": []})");
        // The explicit length of 3 is needed because the first byte is zero; without it the string
        // would be empty.
        Write("Data/Blob.bytes", std::string("\0\xff\x01", 3));
        // This file and the next share the name "Levels/L1" under two kinds, which has to count as
        // two separate assets and not as a duplicate.
        Write("Levels/L1.prefab.json", R"({"name": "L1", "children": [{"name": "Door"}]})");
        Write("Levels/L1.json", "plain text sharing the template's name");
        Write("Scenes/Main.scene.json", R"({"objects": []})");
        Write("Anim/Hero.controller.json", R"({"states": ["idle"]})");
        Write("Atlas/Ui.atlas.json", R"({"texture": "UiTexture", "sprites": [
            {"name": "play", "x": 0, "y": 0, "width": 32, "height": 16},
            {"name": "stop", "x": 32, "y": 8, "width": 10, "height": 20}]})");
        Write("Pics/Icon.png", PngHeader());
        Write("Pics/Button.sprite.json", R"({"width": 64, "height": 16})");
        // The array is never closed, so the JSON parser must fail on this file. Scan still
        // succeeds with it in the tree, since contents are only parsed on load.
        Write("Bad/Broken.prefab.json", R"({"a": [1, 2})");
        // Neither this file nor .gitkeep has a resource suffix, so the scan has to pass over both.
        Write("Notes.md", "not a resource");
        Write(".gitkeep", "");

        // The three-argument overload writes below the directory it is given, here outside the
        // root; the two-argument one writes below root_.
        Write(outside_, "secret.txt", "outside the root");
        Write(outside_, "Inner.txt", "reached through a folder link");
        // create_symlink does not create parent folders, so Escape has to exist first.
        fs::create_directories(root_ / "Escape");
        // Three links, three outcomes: a file link that leaves the root is refused, a folder link
        // is not entered, and a file link that stays inside the root is served like a regular
        // file.
        fs::create_symlink(outside_ / "secret.txt", root_ / "Escape/Secret.txt");
        fs::create_directory_symlink(outside_, root_ / "Linked");
        fs::create_symlink(root_ / "Texts/Hello.txt", root_ / "Texts/Alias.txt");
    }

    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    // Binary mode stops the platform from translating line endings, and truncation lets a test
    // overwrite a fixture file. The stream closes on return, so the content is complete before the
    // caller goes on to scan or load.
    static void Write(const fs::path& dir, const std::string& relative, const std::string& content) {
        const fs::path file = dir / relative;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
    }
    void Write(const std::string& relative, const std::string& content) const { Write(root_, relative, content); }

    fs::path base_;
    fs::path root_;
    fs::path outside_;
};

TEST_F(ResourcesTest, KindsComeFromTheLongestSuffix) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    // Created after Scan because the scan itself warns about Escape/Secret.txt. From here on the
    // capture holds only what the lookups log, and that has to stay below warning level.
    LogCapture capture;

    struct Case {
        AssetKind kind;
        std::vector<std::string> names;
    };
    // List must return exactly these names in this order, so the table also proves absences:
    // Escape/Secret, Linked/Inner, Notes and .gitkeep appear nowhere. Text gathers .txt, .json,
    // .xml and .bytes files, while Picture gathers both .png and .sprite.json.
    const std::vector<Case> cases = {
        {AssetKind::Text,
         {"Data/Blob", "Data/Table", "Levels/L1", "Texts/Alias", "Texts/Empty", "Texts/Hello", "Texts/Nested/Deep"}},
        {AssetKind::Template, {"Bad/Broken", "Levels/L1"}},
        {AssetKind::Scene, {"Scenes/Main"}},
        {AssetKind::Controller, {"Anim/Hero"}},
        {AssetKind::Atlas, {"Atlas/Ui"}},
        {AssetKind::Picture, {"Pics/Button", "Pics/Icon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::AssetKindName(c.kind));
        EXPECT_EQ(res.List(c.kind), c.names);
        for (const std::string& name : c.names) EXPECT_TRUE(res.Exists(name, c.kind)) << name;
    }
    // A template's file never doubles as a text named after its inner suffix.
    EXPECT_FALSE(res.Exists("Levels/L1.prefab", AssetKind::Text));
    // "Levels/L1.prefab" is the name that would result from stripping only ".json" from
    // L1.prefab.json. The compound suffix has to win, leaving this name unknown.
    EXPECT_EQ(res.Load<engine::TextAsset>("Levels/L1.prefab"), nullptr);
    EXPECT_EQ(res.Load<engine::TextAsset>("Levels/L1")->Text(), "plain text sharing the template's name");
    EXPECT_EQ(res.Load<engine::Template>("Levels/L1")->Json()["name"], "L1");
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
}

TEST_F(ResourcesTest, ClassifyPathTable) {
    struct Case {
        std::string path;
        bool resource;
        std::string name;
        AssetKind kind;
    };
    // The rows pin the suffix rules. An unknown inner suffix stays in the name ("a/b.c.json" gives
    // "a/b.c"), a compound suffix counts only in front of .json ("L.prefab.txt" is the text
    // "L.prefab"), matching is case-sensitive ("L.PNG" is refused), and only the end of the path
    // matters ("L.json.bak" is refused).
    const std::vector<Case> cases = {
        {"A.txt", true, "A", AssetKind::Text},
        {"A.bytes", true, "A", AssetKind::Text},
        {"a/b.c.json", true, "a/b.c", AssetKind::Text},
        {"L.prefab.json", true, "L", AssetKind::Template},
        {"L.scene.json", true, "L", AssetKind::Scene},
        {"L.controller.json", true, "L", AssetKind::Controller},
        {"L.atlas.json", true, "L", AssetKind::Atlas},
        {"L.sprite.json", true, "L", AssetKind::Picture},
        {"L.png", true, "L", AssetKind::Picture},
        {"L.prefab.txt", true, "L.prefab", AssetKind::Text},
        {"L.PNG", false, "", AssetKind::Text},
        {"L.json.bak", false, "", AssetKind::Text},
        {"README", false, "", AssetKind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string name;
        AssetKind kind = AssetKind::Text;
        ASSERT_EQ(Resources::ClassifyPath(c.path, name, kind), c.resource);
        // For a refused path the outputs are not part of the contract tested here, so the name and
        // kind in those rows are mere fillers.
        if (!c.resource) continue;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(ResourcesTest, TextIsRawCachedAndMissingDiffersFromEmpty) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    LogCapture capture;

    const auto* hello = res.Load<engine::TextAsset>("Texts/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Text(), "hello\r\nworld\n");
    EXPECT_EQ(hello->Name(), "Texts/Hello");
    EXPECT_EQ(hello->Kind(), AssetKind::Text);
    // Compared as paths, element by element, so the spelling of separators does not matter.
    EXPECT_EQ(fs::path(hello->Path()), root_ / "Texts/Hello.txt");
    // Pointer equality shows that the second load came from the cache. The next line shows that
    // the typed and the untyped call share that cache.
    EXPECT_EQ(res.Load<engine::TextAsset>("Texts/Hello"), hello);
    EXPECT_EQ(res.LoadAny("Texts/Hello", AssetKind::Text), hello);

    const auto* blob = res.Load<engine::TextAsset>("Data/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Bytes(), std::string("\0\xff\x01", 3));

    const auto* empty = res.Load<engine::TextAsset>("Texts/Empty");
    // A file of zero bytes yields an asset with empty text, whereas null means there is no such
    // resource. Callers can therefore test the pointer alone.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Text().empty());

    // A plain miss is a normal fallback for callers: nothing at warning level or above.
    EXPECT_EQ(res.Load<engine::TextAsset>("Texts/Missing"), nullptr);
    EXPECT_FALSE(res.Exists("Texts/Missing", AssetKind::Text));
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();
}

TEST_F(ResourcesTest, WrongKindIsNull) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    LogCapture capture;
    // Each name below exists, but under another kind. The lookup key is name plus kind, so these
    // are ordinary misses and log no warning.
    EXPECT_EQ(res.Load<engine::Template>("Texts/Hello"), nullptr);
    EXPECT_EQ(res.Load<engine::TextAsset>("Atlas/Ui"), nullptr);
    EXPECT_EQ(res.Load<engine::SceneAsset>("Anim/Hero"), nullptr);
    EXPECT_EQ(res.Load<engine::Picture>("Scenes/Main"), nullptr);
    EXPECT_EQ(res.LoadAny("Pics/Icon", AssetKind::Atlas), nullptr);
    EXPECT_FALSE(res.Exists("Pics/Icon", AssetKind::Text));
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Warning), 0) << capture.Dump();

    // A kind number from host data outside the enum is refused, not used as an index.
    const auto bogus = static_cast<AssetKind>(17);
    // 17 lies outside the enum's known kinds, so each of the three calls has to check the range
    // before using it: null, false and an empty list are the answers. The capture held no warnings
    // up to here, so the message checked below comes from these calls.
    EXPECT_EQ(res.LoadAny("Texts/Hello", bogus), nullptr);
    EXPECT_FALSE(res.Exists("Texts/Hello", bogus));
    EXPECT_TRUE(res.List(bogus).empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unknown asset kind")) << capture.Dump();
}

TEST_F(ResourcesTest, JsonKindsParse) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());

    const auto* tmpl = res.Load<engine::Template>("Levels/L1");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->Json()["children"][0]["name"], "Door");
    const auto* scene = res.Load<engine::SceneAsset>("Scenes/Main");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->Json()["objects"].is_array());
    const auto* controller = res.Load<engine::ControllerAsset>("Anim/Hero");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Kind(), AssetKind::Controller);
    EXPECT_EQ(controller->Json()["states"][0], "idle");
    // LoadAny returns the common base type. The cast shows that an atlas is also a JsonAsset, so
    // generic code can reach its JSON without knowing the atlas class.
    EXPECT_NE(dynamic_cast<const engine::JsonAsset*>(res.LoadAny("Atlas/Ui", AssetKind::Atlas)), nullptr);
}

TEST_F(ResourcesTest, MalformedJsonLogsNameAndParserMessageOnce) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    LogCapture capture;
    EXPECT_EQ(res.Load<engine::Template>("Bad/Broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Bad/Broken'")) << capture.Dump();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "parse error")) << capture.Dump();
    // The failure is remembered, so a per-frame lookup does not flood the log.
    EXPECT_EQ(res.Load<engine::Template>("Bad/Broken"), nullptr);
    // Two loads but one error line: the second returned null from the remembered failure without
    // parsing again.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();

    Write("Bad/Broken.prefab.json", R"({"fixed": true})");
    // Unload also clears a remembered failure, which is what lets the repaired file load. No new
    // Scan is needed, because the name is still known from the first one.
    res.Unload("Bad/Broken");
    const auto* fixed = res.Load<engine::Template>("Bad/Broken");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->Json()["fixed"], true);
}

TEST_F(ResourcesTest, AtlasFindsSprites) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    const auto* atlas = res.Load<engine::SpriteAtlas>("Atlas/Ui");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Texture(), "UiTexture");
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"play", "stop"}));
    // "stop" is the sprite checked because its four numbers, 32, 8, 10 and 20, all differ, so
    // swapped fields would show. "play" has x and y both 0.
    const engine::SpriteRect* stop = atlas->Find("stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->name, "stop");
    EXPECT_EQ(stop->x, 32);
    EXPECT_EQ(stop->y, 8);
    EXPECT_EQ(stop->width, 10);
    EXPECT_EQ(stop->height, 20);
    EXPECT_TRUE(atlas->Has("play"));
    // Sprite names are case-sensitive, and an empty name finds nothing.
    EXPECT_FALSE(atlas->Has("Play"));
    EXPECT_EQ(atlas->Find(""), nullptr);
}

TEST_F(ResourcesTest, MalformedAtlasesAreRejected) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each row pairs one defect with a fragment of its error. Sprites are counted from 0 in
    // messages. Coordinates and sizes must be whole numbers that fit: -1 and 1.5 are refused, and
    // so is 4294967296, which is 2^32 and would wrap to 0 if cut down to 32 bits.
    const std::vector<Case> cases = {
        {R"([1, 2])", "expected a JSON object"},
        {R"({"texture": "t"})", "\"sprites\" must be an array"},
        {R"({"texture": 3, "sprites": []})", "\"texture\" must be a string"},
        {R"({"sprites": [{"x": 0, "y": 0, "width": 1, "height": 1}]})", "sprite 0: \"name\""},
        {R"({"sprites": [{"name": "a", "x": 0, "y": 0, "width": 1}]})", "missing \"height\""},
        {R"({"sprites": [{"name": "a", "x": -1, "y": 0, "width": 1, "height": 1}]})", "\"x\" must be"},
        {R"({"sprites": [{"name": "a", "x": 0, "y": 0, "width": 1.5, "height": 1}]})", "\"width\" must be"},
        {R"({"sprites": [{"name": "a", "x": 0, "y": 0, "width": 4294967296, "height": 1}]})", "\"width\" must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same file is overwritten for each row. A new Resources per row ensures that no
        // failure remembered from the previous row is returned.
        Write("Atlas/Bad.atlas.json", c.text);
        Resources res(root_.string());
        ASSERT_TRUE(res.Scan());
        // A fresh capture per row is needed because each row logs the same asset name; an older
        // entry would satisfy the check.
        LogCapture capture;
        EXPECT_EQ(res.Load<engine::SpriteAtlas>("Atlas/Bad"), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Atlas/Bad'")) << capture.Dump();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << capture.Dump();
    }
}

TEST_F(ResourcesTest, PictureSizes) {
    Write("Pics/Wide.png", PngHeader(0x80, 0x00, 0x00, 0x00));  // 2^31: does not fit an int
    // 20 bytes are the signature (8), the chunk length and type (8) and the width (4), so the
    // header breaks off just before the height.
    Write("Pics/Short.png", PngHeader().substr(0, 20));
    // Longer than the 29 bytes of the fixture header, so the wrong signature has to be the reason
    // for refusal and not the length.
    Write("Pics/Fake.png", "GIF89a not a png at all, long enough to hold a header");
    Write("Pics/NoHeight.sprite.json", R"({"width": 4})");
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());

    const auto* icon = res.Load<engine::Picture>("Pics/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 300);
    // 65536 needs more than 16 bits, so a reader that took only the low half of the field would
    // return 0.
    EXPECT_EQ(icon->Height(), 65536);
    // A picture from a .png has no JSON and reports null; one from .sprite.json keeps its whole
    // document, as the button shows.
    EXPECT_TRUE(icon->Json().is_null());
    const auto* button = res.Load<engine::Picture>("Pics/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Width(), 64);
    EXPECT_EQ(button->Height(), 16);
    EXPECT_EQ(button->Json()["width"], 64);

    for (const char* bad : {"Pics/Wide", "Pics/Short", "Pics/Fake", "Pics/NoHeight"}) {
        SCOPED_TRACE(bad);
        LogCapture capture;
        EXPECT_EQ(res.Load<engine::Picture>(bad), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, bad)) << capture.Dump();
    }
}

TEST_F(ResourcesTest, DuplicateNameOfOneKindFailsScanAndKeepsFirst) {
    Write("Dup/A.json", "from json");
    Write("Dup/A.txt", "from txt");
    Resources res(root_.string());
    LogCapture capture;
    // A clash makes Scan return false, yet the index stays usable: the first file and all
    // unrelated resources can still be loaded.
    EXPECT_FALSE(res.Scan());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Dup/A.json")) << capture.Dump();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Dup/A.txt")) << capture.Dump();
    // The clash is one error line naming both files, not one line per file.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << capture.Dump();
    // The rest of the tree is still served.
    const auto* a = res.Load<engine::TextAsset>("Dup/A");
    ASSERT_NE(a, nullptr);
    // A.json was written first and also sorts before A.txt.
    EXPECT_EQ(a->Text(), "from json");
    EXPECT_NE(res.Load<engine::TextAsset>("Texts/Hello"), nullptr);
}

TEST_F(ResourcesTest, UnsafeNamesAreRejectedWithAWarning) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    // The last two entries need the explicit length of 12 to keep their embedded zero byte. Cut at
    // that byte, the final one would read "Texts/Hello", which exists, so the check has to look at
    // the whole string.
    const std::vector<std::string> bad = {
        "",
        "/",
        "a//b",
        "Texts/Hello/",
        "/Texts/Hello",
        "./Texts/Hello",
        "Texts/./Hello",
        "Texts/../Texts/Hello",
        "..",
        "../outside/secret",
        "Texts\\Hello",
        std::string("Texts/Hel\0lo", 12),
        std::string("Texts/Hello\0", 12),
    };
    for (const std::string& name : bad) {
        // PrintToString escapes the zero bytes and backslashes, which keeps failure messages
        // readable.
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(Resources::ValidName(name));
        LogCapture capture;
        EXPECT_EQ(res.Load<engine::TextAsset>(name), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "invalid resource name")) << capture.Dump();
        EXPECT_FALSE(res.Exists(name, AssetKind::Text));
        EXPECT_EQ(res.LoadAny(name, AssetKind::Template), nullptr);
    }
    // Dots are refused only when a whole segment is "." or "..". "..a", "a.." and ".hidden/x" are
    // ordinary names, and spaces and non-ASCII letters are allowed.
    for (const char* good : {"a", "Levels/L1", "a.b", "..a", "a..", ".hidden/x", "with space/é"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(Resources::ValidName(good));
    }
}

TEST_F(ResourcesTest, SymlinksOutsideTheRootAreNeverRead) {
    Resources res(root_.string());
    LogCapture capture;
    // An escaping link is warned about and left out, but unlike a duplicate name it does not make
    // the scan fail.
    ASSERT_TRUE(res.Scan()) << capture.Dump();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Escape/Secret.txt")) << capture.Dump();

    // Cleared so that the warning checked below must come from the Load and not from the scan.
    capture.Clear();
    EXPECT_FALSE(res.Exists("Escape/Secret", AssetKind::Text));
    EXPECT_EQ(res.Load<engine::TextAsset>("Escape/Secret"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "outside the resource root")) << capture.Dump();
    // Folder links are not followed at all.
    EXPECT_FALSE(res.Exists("Linked/Inner", AssetKind::Text));
    // A link that stays inside the root is an ordinary file.
    const auto* alias = res.Load<engine::TextAsset>("Texts/Alias");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->Text(), "hello\r\nworld\n");

    // A file swapped for an escaping link after the scan is refused at read time.
    fs::remove(root_ / "Texts/Empty.txt");
    fs::create_symlink(outside_ / "secret.txt", root_ / "Texts/Empty.txt");
    capture.Clear();
    EXPECT_EQ(res.Load<engine::TextAsset>("Texts/Empty"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "outside the resource root")) << capture.Dump();
}

TEST_F(ResourcesTest, RootGivenThroughALinkOrWithTrailingSlash) {
    fs::create_directory_symlink(root_, base_ / "link");
    // The link makes the given root differ from its resolved path, and the slash makes it differ
    // in spelling. The containment check must accept files inside the root in both cases and still
    // refuse Escape/Secret.
    for (const std::string& root : {(base_ / "link").string(), root_.string() + "/"}) {
        SCOPED_TRACE(root);
        Resources res(root);
        ASSERT_TRUE(res.Scan());
        // Root returns the string as it was passed in, neither resolved nor trimmed.
        EXPECT_EQ(res.Root(), root);
        EXPECT_EQ(res.List(AssetKind::Scene), std::vector<std::string>{"Scenes/Main"});
        ASSERT_NE(res.Load<engine::TextAsset>("Texts/Hello"), nullptr);
        EXPECT_EQ(res.Load<engine::TextAsset>("Escape/Secret"), nullptr);
    }
}

TEST_F(ResourcesTest, MissingRootFailsScan) {
    Resources res((base_ / "nowhere").string());
    LogCapture capture;
    EXPECT_FALSE(res.Scan());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nowhere")) << capture.Dump();
    // After a failed scan the loader is empty but still callable: lookups miss and lists are
    // empty.
    EXPECT_EQ(res.Load<engine::TextAsset>("Texts/Hello"), nullptr);
    EXPECT_TRUE(res.List(AssetKind::Text).empty());
}

TEST_F(ResourcesTest, UnloadRereadsAndKeepsOldPointersUntilUnloadUnused) {
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());
    const auto* first = res.Load<engine::TextAsset>("Levels/L1");
    const auto* tmpl = res.Load<engine::Template>("Levels/L1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(tmpl, nullptr);

    Write("Levels/L1.json", "changed");
    Write("Levels/L1.prefab.json", R"({"name": "L1b"})");
    // Rewriting a file has no effect on an asset already loaded; only Unload leads to a reread.
    EXPECT_EQ(res.Load<engine::TextAsset>("Levels/L1"), first);  // still cached
    EXPECT_EQ(first->Text(), "plain text sharing the template's name");

    // One call drops every kind stored under the name: both the text and the template are read
    // again below.
    res.Unload("Levels/L1");
    const auto* second = res.Load<engine::TextAsset>("Levels/L1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), "changed");
    EXPECT_EQ(res.Load<engine::Template>("Levels/L1")->Json()["name"], "L1b");
    // The old assets live on in the graveyard for the rest of the frame.
    EXPECT_EQ(first->Text(), "plain text sharing the template's name");
    EXPECT_EQ(tmpl->Json()["name"], "L1");

    // This ends the lifetime guaranteed to unloaded assets, so first and tmpl are not read past
    // this point. The second asset is still in the cache and keeps its address.
    res.UnloadUnused();
    EXPECT_EQ(res.Load<engine::TextAsset>("Levels/L1"), second);
    EXPECT_EQ(second->Text(), "changed");
    res.Unload("Never/Loaded");  // harmless
}

TEST_F(ResourcesTest, ListIsSortedAndFilteredByFolder) {
    Write("Texts/B.txt", "");
    Write("Texts/a.txt", "");
    Write("TextsOther/X.txt", "");
    Resources res(root_.string());
    ASSERT_TRUE(res.Scan());

    // The order is by byte value, so capitals come first: "Texts/B" sorts before "Texts/Empty",
    // and "Texts/a" comes last. "TextsOther/X" is absent because the filter matches whole folder
    // names, which is also why "Tex" finds nothing below.
    const std::vector<std::string> texts = {"Texts/Alias", "Texts/B",     "Texts/Empty",
                                            "Texts/Hello", "Texts/Nested/Deep", "Texts/a"};
    EXPECT_EQ(res.List(AssetKind::Text, "Texts"), texts);
    EXPECT_EQ(res.List(AssetKind::Text, "Texts/"), texts);
    EXPECT_EQ(res.List(AssetKind::Text, "Texts/Nested"), std::vector<std::string>{"Texts/Nested/Deep"});
    EXPECT_TRUE(res.List(AssetKind::Text, "Tex").empty());
    EXPECT_TRUE(res.List(AssetKind::Template, "Texts").empty());

    const std::vector<std::string> all = res.List(AssetKind::Text);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // Seven texts from the fixture plus the three written above.
    EXPECT_EQ(all.size(), 10u);

    LogCapture capture;
    // A folder argument obeys the same name rules as a resource, so ".." is refused with a warning
    // instead of leading out of the root.
    EXPECT_TRUE(res.List(AssetKind::Text, "../outside").empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "invalid resource name")) << capture.Dump();
}

}  // namespace
