/*
 * Turns a text layout into textured rectangles, rasterising glyphs on first use. quads() picks one
 * bitmap size for the whole layout and asks entry() for each glyph, which answers from the cache
 * or packs the bitmap into the last page. Entries refer to pages by index, so clear() drops both
 * together and raises generation_, as earlier quads then point to pages that are gone.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

namespace morvane {

namespace {

constexpr int kPadding = 1;  // clear texels around each glyph so linear filtering does not bleed
constexpr int kLargestRaster = 256;  // bigger text scales these bitmaps up

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    // The shift leaves the low 16 bits to the pixel size: glyph 5 at 32 pixels gives 5 * 65536 +
    // 32 = 327712.
    h ^= std::hash<std::uint64_t>()((std::uint64_t(k.glyph) << 16) ^ std::uint64_t(k.pixelSize)) + 0x9e3779b97f4a7c15ULL +
         (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) { assert(pageSize >= 64); }

void GlyphAtlas::clear() {
    pages_.clear();
    entries_.clear();
    ++generation_;
}

const GlyphAtlas::Entry& GlyphAtlas::entry(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    // The key holds the face's address, so a face must stay alive as long as its entries.
    const Key key{&face, glyph, pixelSize};
    if (auto it = entries_.find(key); it != entries_.end())
        return it->second;
    Entry e;
    const GlyphBitmap bitmap = face.rasterize(glyph, pixelSize);
    if (bitmap.width > 0 && bitmap.height > 0) {
        // A 10 x 12 glyph reserves 12 x 14 texels, leaving two clear texels between neighbours.
        const int width = bitmap.width + 2 * kPadding;
        const int height = bitmap.height + 2 * kPadding;
        std::optional<AtlasPage::Slot> slot;
        if (!pages_.empty())
            slot = pages_.back()->allocate(width, height);
        if (!slot) {
            pages_.push_back(std::make_unique<AtlasPage>(pageSize_));
            slot = pages_.back()->allocate(width, height);
        }
        // A glyph too large even for an empty page gets no slot. It is cached all the same, like a
        // blank one, so it is not rasterised again.
        if (slot) {
            e.page = static_cast<int>(pages_.size() - 1);
            e.x = slot->x + kPadding;
            e.y = slot->y + kPadding;
            e.width = bitmap.width;
            e.height = bitmap.height;
            e.left = bitmap.left;
            e.top = bitmap.top;
            // Only the inner area is written; the padding keeps the zeros the page was created
            // with.
            pages_.back()->write({e.x, e.y}, bitmap);
        }
    }
    return entries_.emplace(key, e).first->second;
}

std::vector<GlyphQuad> GlyphAtlas::quads(const TextLayout& layout) {
    std::vector<GlyphQuad> out;
    const float pixels = layout.fontSize * layout.pixelsPerUnit;
    // Written as a negation so that NaN is refused too.
    if (!(pixels > 0))
        return out;
    // The quarter-page limit lets several glyphs share a page: 1024 allows 256, 512 allows 128.
    // Text of 600 pixels on a 1024 page uses 256-pixel bitmaps; at 2 pixels per unit the scale is
    // 600 / 256 / 2, about 1.17.
    const int raster = std::clamp(static_cast<int>(std::lround(pixels)), 1, std::min(kLargestRaster, pageSize_ / 4));
    // Layout units per bitmap pixel.
    const float scale = pixels / static_cast<float>(raster) / layout.pixelsPerUnit;
    const float texel = 1.0f / static_cast<float>(pageSize_);
    out.reserve(layout.glyphs.size());
    for (const PlacedGlyph& g : layout.glyphs) {
        const Entry& e = entry(*g.face, g.glyph, raster);
        if (e.page < 0)
            continue;
        GlyphQuad q;
        q.x0 = g.x + static_cast<float>(e.left) * scale;
        // Layout y grows upwards, so the top is the baseline plus `top`, and the bottom lies one
        // height below it.
        q.y1 = g.y + static_cast<float>(e.top) * scale;
        q.x1 = q.x0 + static_cast<float>(e.width) * scale;
        q.y0 = q.y1 - static_cast<float>(e.height) * scale;
        q.u0 = static_cast<float>(e.x) * texel;
        // Page rows run from the top down, so v0 belongs to the upper edge y1, and v1 to y0.
        q.v0 = static_cast<float>(e.y) * texel;
        q.u1 = static_cast<float>(e.x + e.width) * texel;
        q.v1 = static_cast<float>(e.y + e.height) * texel;
        q.page = static_cast<std::uint32_t>(e.page);
        q.color = g.color;
        out.push_back(q);
    }
    return out;
}

}  // namespace morvane
