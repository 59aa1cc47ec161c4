#pragma once
// Rasterised glyphs packed into single-channel pages, and the textured quads that draw a
// laid-out text. CPU only: whoever draws uploads the dirty pages as textures (one texture per
// page, linear filtering) and calls markUploaded.

#include "platform/text/AtlasPage.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace morvane {

struct GlyphQuad {
    float x0 = 0, y0 = 0;  // bottom-left, in the layout's units and space
    float x1 = 0, y1 = 0;  // top-right
    // Texture coordinates 0..1 in the page; (u0, v0) is the glyph's top-left texel corner and
    // belongs at (x0, y1), since page rows are stored top first.
    float u0 = 0, v0 = 0;
    float u1 = 0, v1 = 0;
    std::uint32_t page = 0;
    Color color;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024);

    // Quads for every visible glyph of `layout`, rasterising the glyphs not yet in the atlas at
    // the layout's size in pixels (fontSize x pixelsPerUnit).
    std::vector<GlyphQuad> quads(const TextLayout& layout);

    std::size_t pageCount() const { return pages_.size(); }
    const AtlasPage& page(std::size_t index) const { return *pages_[index]; }
    void markUploaded(std::size_t index) { pages_[index]->markUploaded(); }

    // Drops every glyph and page; quads made before are invalid afterwards (generation changes).
    void clear();
    std::uint64_t generation() const { return generation_; }

private:
    struct Key {
        const FontFace* face;
        std::uint32_t glyph;
        int pixelSize;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        int page = -1;  // -1: blank glyph, nothing to draw
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    const Entry& entry(const FontFace& face, std::uint32_t glyph, int pixelSize);

    int pageSize_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t generation_ = 0;
};

}  // namespace morvane
