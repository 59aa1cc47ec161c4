#pragma once
// The glyph atlas all UI texts share, with one texture per atlas page. Pages are single-channel
// coverage; their textures are white with the coverage as alpha, so text draws with the same
// UI shader as images.

#include "platform/canvas/LazyTexture.h"
#include "platform/gfx/Image.h"
#include "platform/text/GlyphAtlas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

class Texture;

class UiGlyphAtlas {
public:
    static UiGlyphAtlas& shared();

    GlyphAtlas& atlas() { return atlas_; }
    /// The page's texture with every glyph placed so far; null without a GL context.
    std::shared_ptr<Texture> pageTexture(std::size_t page);

private:
    struct Page {
        Image pixels;
        LazyTexture texture;
        std::uint64_t version = 0;
    };

    GlyphAtlas atlas_{1024};
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace morvane
