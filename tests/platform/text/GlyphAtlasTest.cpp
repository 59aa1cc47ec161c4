#include "platform/text/GlyphAtlas.h"

#include "TextTestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvane {
namespace {

TEST(GlyphAtlas, QuadsMapGlyphBitmapsIntoDirtyPages) {
    GlyphAtlas atlas(256);
    TextSettings settings = test::uiText(24);
    const TextLayout layout = layoutText(settings, "Hi there");
    const std::vector<GlyphQuad> quads = atlas.quads(layout);
    EXPECT_EQ(quads.size(), 7u);  // the space has no bitmap
    ASSERT_EQ(atlas.pageCount(), 1u);
    const AtlasPage& page = atlas.page(0);
    EXPECT_TRUE(page.dirty());
    for (const GlyphQuad& q : quads) {
        EXPECT_LT(q.x0, q.x1);
        EXPECT_LT(q.y0, q.y1);
        EXPECT_GE(q.u0, 0.0f);
        EXPECT_LE(q.u1, 1.0f);
        EXPECT_LT(q.v0, q.v1);
        // The bitmap is inked and its size in texels matches the quad at one pixel per unit.
        EXPECT_NEAR((q.u1 - q.u0) * 256, q.x1 - q.x0, 1e-3f);
        EXPECT_NEAR((q.v1 - q.v0) * 256, q.y1 - q.y0, 1e-3f);
        int ink = 0;
        for (int y = static_cast<int>(q.v0 * 256); y < static_cast<int>(q.v1 * 256); ++y)
            for (int x = static_cast<int>(q.u0 * 256); x < static_cast<int>(q.u1 * 256); ++x)
                ink = std::max<int>(ink, page.pixels()[y * 256 + x]);
        EXPECT_GT(ink, 200);
    }
    // The "H" stands on the baseline and reaches up to about the cap height.
    EXPECT_NEAR(quads[0].y0, layout.glyphs[0].y, 1.0f);
    EXPECT_NEAR(quads[0].y1 - quads[0].y0, 24 * 0.73f, 2.0f);

    atlas.markUploaded(0);
    EXPECT_FALSE(atlas.page(0).dirty());
    // Glyphs already in the atlas are reused: same texels, nothing new to upload.
    const std::vector<GlyphQuad> again = atlas.quads(layoutText(settings, "there"));
    EXPECT_FALSE(atlas.page(0).dirty());
    EXPECT_EQ(again[0].u0, quads[2].u0);  // the "t"
    // A new size rasterises again.
    settings.fontSize = 30;
    atlas.quads(layoutText(settings, "t"));
    EXPECT_TRUE(atlas.page(0).dirty());
}

TEST(GlyphAtlas, FullPagesOpenNewOnesAndClearStartsOver) {
    GlyphAtlas atlas(64);
    const TextLayout layout = layoutText(test::uiText(20), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const std::vector<GlyphQuad> quads = atlas.quads(layout);
    EXPECT_EQ(quads.size(), 36u);
    EXPECT_GT(atlas.pageCount(), 1u);
    EXPECT_EQ(quads.back().page, atlas.pageCount() - 1);
    const auto generation = atlas.generation();
    atlas.clear();
    EXPECT_EQ(atlas.pageCount(), 0u);
    EXPECT_NE(atlas.generation(), generation);
}

TEST(GlyphAtlas, PixelsPerUnitRasterisesSharperNotLarger) {
    GlyphAtlas atlas(512);
    TextSettings settings = test::uiText(20);
    const GlyphQuad plain = atlas.quads(layoutText(settings, "W")).front();
    settings.pixelsPerUnit = 2;
    const GlyphQuad sharp = atlas.quads(layoutText(settings, "W")).front();
    EXPECT_NEAR(sharp.x1 - sharp.x0, plain.x1 - plain.x0, 1.0f);
    EXPECT_NEAR((sharp.u1 - sharp.u0) * 512, 2 * (sharp.x1 - sharp.x0), 1e-3f);
}

TEST(GlyphAtlas, TaggedColoursReachTheQuads) {
    GlyphAtlas atlas;
    const auto quads = atlas.quads(layoutText(test::uiText(), "a<color=#FF0000>b</color>"));
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color::white);
    EXPECT_EQ(quads[1].color, Color::red);
}

}  // namespace
}  // namespace morvane
