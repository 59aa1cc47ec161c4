/*
 * Mirrors the shared glyph atlas into one white RGBA image per page and hands out a texture for
 * it. pageTexture() does the work on demand: it drops stale copies, brings the page's pixels up to
 * date, marks the page as uploaded and passes the image with its version to the lazy texture.
 */
#include "platform/canvas/UiGlyphAtlas.h"

#include "platform/gfx/Texture.h"

namespace morvane {

UiGlyphAtlas& UiGlyphAtlas::shared() {
    static UiGlyphAtlas atlas;
    return atlas;
}

std::shared_ptr<Texture> UiGlyphAtlas::pageTexture(std::size_t index) {
    // A new generation invalidates every copy, so all pages start again at once.
    if (atlas_.generation() != generation_) {
        pages_.clear();
        generation_ = atlas_.generation();
    }
    if (index >= atlas_.pageCount()) return nullptr;
    while (pages_.size() < atlas_.pageCount()) pages_.push_back(std::make_unique<Page>());
    Page& page = *pages_[index];
    const AtlasPage& source = atlas_.page(index);
    const int size = source.size();
    // A copy of the wrong size is filled whole, whatever the dirty range says; afterwards only the
    // dirty rows are copied, with the bottom row excluded.
    if (page.pixels.width() != size) {
        page.pixels = Image(size, size, Color32(255, 255, 255, 0));
        page.version++;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) page.pixels.setPixel(x, y, Color32(255, 255, 255, source.pixels()[std::size_t(y * size + x)]));
        atlas_.markUploaded(index);
    } else if (source.dirty()) {
        // Image row r holds page row r: texture v grows with the page's rows, as the quads expect.
        for (int y = source.dirtyTop(); y < source.dirtyBottom(); ++y)
            for (int x = 0; x < size; ++x) page.pixels.setPixel(x, y, Color32(255, 255, 255, source.pixels()[std::size_t(y * size + x)]));
        page.version++;
        atlas_.markUploaded(index);
    }
    return page.texture.get(page.pixels, page.version);
}

}  // namespace morvane
