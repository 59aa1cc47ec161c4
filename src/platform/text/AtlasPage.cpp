/*
 * Packs glyph bitmaps into horizontal shelves stacked from the top and copies them into the page's
 * pixels. allocate() reserves the place and write() fills it and widens the dirty rows, which last
 * until markUploaded().
 */
#include "platform/text/AtlasPage.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace morvane {

AtlasPage::AtlasPage(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, 0) {
    assert(size > 0);
    dirtyBottom_ = size;  // a new page is uploaded whole once
}

void AtlasPage::markUploaded() {
    dirtyTop_ = 0;
    dirtyBottom_ = 0;
}

std::optional<AtlasPage::Slot> AtlasPage::allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width > size_ || height > size_)
        return std::nullopt;
    // The lowest shelf that fits without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // A height of 20 accepts shelves 20 to 30 high; at 31, 62 exceeds 60 and the glyph looks
        // elsewhere.
        if (shelf.height >= height && shelf.height * 2 <= height * 3 && shelf.used + width <= size_ &&
            (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best) {
        // A new shelf starts where the last one ends and keeps the height of its first glyph.
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > size_)
            return std::nullopt;
        shelves_.push_back({y, height, 0});
        best = &shelves_.back();
    }
    const Slot slot{best->used, best->y};
    best->used += width;
    return slot;
}

void AtlasPage::write(Slot at, const GlyphBitmap& bitmap) {
    assert(at.x >= 0 && at.y >= 0 && at.x + bitmap.width <= size_ && at.y + bitmap.height <= size_);
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(pixels_.data() + static_cast<std::size_t>(at.y + row) * size_ + at.x,
                    bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width);
    }
    // A clean page holds the range 0 to 0; merging with it would stretch the upload to the top
    // row, so the first write replaces it.
    if (dirty()) {
        dirtyTop_ = std::min(dirtyTop_, at.y);
        dirtyBottom_ = std::max(dirtyBottom_, at.y + bitmap.height);
    } else {
        dirtyTop_ = at.y;
        dirtyBottom_ = at.y + bitmap.height;
    }
}

}  // namespace morvane
