// SVG pictures rasterised for the window: the size asked for, straight alpha, and nothing for a
// file that cannot be drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/Pictures.h"
#include "engine/window/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::window::Image;
using engine::window::ReadSvg;

// The left five of ten units are red. With preserveAspectRatio set to none the drawing stretches
// to whatever size is asked, so the edge stays at half the width: at 120x40 the red is 60 pixels
// wide.
constexpr const char* kHalfRed =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\">"
    "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\" fill-opacity=\"0.5\"/></svg>";

// Pixels are packed with red in the top byte and alpha in the lowest.
std::uint8_t Alpha(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba & 0xff); }

TEST(SvgPicture, IsDrawnAtTheSizeAskedWithStraightColours) {
    testsupport::TempDir dir;
    dir.Write("half.svg", kHalfRed);
    const std::string file = (dir.Path() / "half.svg").string();
    struct Case { int width, height; };
    // One square, one wide and one tall picture; the last is narrower than the drawing's own 10
    // units.
    for (const Case c : {Case{16, 16}, Case{120, 40}, Case{7, 300}}) {
        const Image image = ReadSvg(file, c.width, c.height);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        // Left half: red at half alpha, not darkened by premultiplying; right half: empty.
        const std::uint32_t left = image.At(c.width / 4, c.height / 2);
        // Premultiplied red would be about 128 here. Straight colour keeps 255 and leaves the half
        // opacity, 0.5 * 255 = 127.5, to alpha alone.
        EXPECT_EQ(left >> 24, 0xffu) << c.width << "x" << c.height;
        EXPECT_EQ((left >> 8) & 0xffff, 0u);
        EXPECT_NEAR(Alpha(left), 128, 2);
        EXPECT_EQ(image.At(c.width - 1, c.height / 2), 0u);
    }
}

// Failure is reported through an empty image. A good file with a zero or negative side is refused
// just as a missing or cut-off file is.
TEST(SvgPicture, NothingForAMissingOrBrokenFileOrNoSize) {
    testsupport::TempDir dir;
    dir.Write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    dir.Write("half.svg", kHalfRed);
    EXPECT_TRUE(ReadSvg((dir.Path() / "missing.svg").string(), 32, 32).Empty());
    EXPECT_TRUE(ReadSvg((dir.Path() / "broken.svg").string(), 32, 32).Empty());
    EXPECT_TRUE(ReadSvg((dir.Path() / "half.svg").string(), 0, 32).Empty());
    EXPECT_TRUE(ReadSvg((dir.Path() / "half.svg").string(), 32, -1).Empty());
}

TEST(SvgPicture, TheShippedCoinIsOpaqueInItsMiddleAndClearInItsCorners) {
    const std::string coin = engine::ui::PictureFile(LONGSHOT_RESOURCES_DIR, "", "Prop_Coin");
    // The lookup must lead to an SVG, or the sizes below would not be testing the rasteriser.
    ASSERT_TRUE(engine::ui::IsSvgPicture(coin)) << coin;
    for (int size : {24, 96, 400}) {
        const Image image = ReadSvg(coin, size, size);
        ASSERT_EQ(image.width, size);
        EXPECT_EQ(Alpha(image.At(size / 2, size * 3 / 4)), 255) << size;
        EXPECT_EQ(Alpha(image.At(0, 0)), 0) << size;
    }
}

}  // namespace
