#pragma once
// One square single-channel page of the glyph atlas, filled shelf by shelf. Rows are stored
// top first, as glTexImage2D takes them; the dirty rows say what to upload again.

#include "platform/text/FontFace.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace morvane {

class AtlasPage {
public:
    struct Slot {
        int x = 0;
        int y = 0;
    };

    explicit AtlasPage(int size);

    int size() const { return size_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }  // size x size bytes of coverage

    bool dirty() const { return dirtyTop_ < dirtyBottom_; }
    int dirtyTop() const { return dirtyTop_; }        // rows [dirtyTop, dirtyBottom) changed
    int dirtyBottom() const { return dirtyBottom_; }
    void markUploaded();

    // A free width x height area, or nothing when the page is full.
    std::optional<Slot> allocate(int width, int height);
    void write(Slot at, const GlyphBitmap& bitmap);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int size_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
};

}  // namespace morvane
