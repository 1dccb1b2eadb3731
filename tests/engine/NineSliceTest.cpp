// Nine-slice pictures: the border keeps its size at any scale, and clamps when the rectangle is
// smaller than two borders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

TEST(NineSlice, CornersKeepTheirSizeAndClampInSmallRectangles) {
    struct Case {
        const char* what;
        Rect rect;
        Vec2 picture;
        SliceBorder border;  // left, right, top, bottom
        float scale;
        std::vector<float> xs;  // the four column edges on the screen
        std::vector<float> ys;  // the four row edges, from the bottom
        std::vector<float> us;  // the four column edges in the picture
        std::vector<float> vs;  // the four row edges in the picture, from its top row down
    };
    const std::vector<Case> cases = {
        {"large: corners at their own size, the middle stretched", {10, 20, 200, 100}, {32, 32}, {8, 8, 8, 8}, 1,
         {10, 18, 202, 210}, {20, 28, 112, 120}, {0, 0.25f, 0.75f, 1}, {1, 0.75f, 0.25f, 0}},
        {"uneven borders", {0, 0, 100, 100}, {40, 20}, {4, 12, 2, 6}, 1, {0, 4, 88, 100}, {0, 6, 98, 100},
         {0, 0.1f, 0.7f, 1}, {1, 0.7f, 0.1f, 0}},
        {"twice the pixels per unit: twice the border", {0, 0, 200, 100}, {32, 32}, {8, 8, 8, 8}, 2, {0, 16, 184, 200},
         {0, 16, 84, 100}, {0, 0.25f, 0.75f, 1}, {1, 0.75f, 0.25f, 0}},
        {"exactly two borders: no middle", {0, 0, 16, 16}, {32, 32}, {8, 8, 8, 8}, 1, {0, 8, 8, 16}, {0, 8, 8, 16},
         {0, 0.25f, 0.75f, 1}, {1, 0.75f, 0.25f, 0}},
        {"smaller than two borders: both shrink in proportion", {0, 0, 10, 4}, {32, 32}, {12, 4, 8, 8}, 1,
         {0, 7.5f, 7.5f, 10}, {0, 2, 2, 4}, {0, 0.375f, 0.875f, 1}, {1, 0.75f, 0.25f, 0}},
        {"a border larger than the picture clamps to it", {0, 0, 100, 100}, {32, 32}, {24, 24, 0, 0}, 1,
         {0, 16, 84, 100}, {0, 0, 100, 100}, {0, 0.5f, 0.5f, 1}, {1, 1, 0, 0}},
        {"no border: the centre is the whole picture", {0, 0, 50, 30}, {32, 32}, {0, 0, 0, 0}, 1, {0, 0, 50, 50},
         {0, 0, 30, 30}, {0, 0, 1, 1}, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = NineSlice(c.rect, c.picture, c.border, c.scale);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
                const SlicePiece& p = pieces[static_cast<std::size_t>(row * 3 + col)];
                const auto c0 = static_cast<std::size_t>(col);
                const auto r0 = static_cast<std::size_t>(row);
                EXPECT_FLOAT_EQ(p.rect.x, c.xs[c0]);
                EXPECT_FLOAT_EQ(p.rect.XMax(), c.xs[c0 + 1]);
                EXPECT_FLOAT_EQ(p.rect.y, c.ys[r0]);
                EXPECT_FLOAT_EQ(p.rect.YMax(), c.ys[r0 + 1]);
                EXPECT_FLOAT_EQ(p.uv0.x, c.us[c0]);
                EXPECT_FLOAT_EQ(p.uv1.x, c.us[c0 + 1]);
                EXPECT_FLOAT_EQ(p.uv0.y, c.vs[r0]);
                EXPECT_FLOAT_EQ(p.uv1.y, c.vs[r0 + 1]);
            }
    }
}

}  // namespace engine::ui
