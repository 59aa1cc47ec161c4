#pragma once
// One face of one font file: HarfBuzz for coverage, metrics and shaping (in font units, so one
// shaping serves every size), FreeType for rasterising glyphs at a pixel size.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace morvane {

struct FontFile;

// A glyph's coverage bitmap, rows from the top; `left`/`top` place it from the pen position
// on the baseline (top is upwards), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

// Vertical metrics as fractions of the em (ascender up, descender down, both positive).
struct FaceMetrics {
    float ascender = 0;
    float descender = 0;
    float lineGap = 0;
};

class FontFace {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit FontFace(const FontFile& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    bool hasGlyph(char32_t codepoint) const;
    // Glyph id of a code point, 0 when the face lacks it.
    std::uint32_t glyphIndex(char32_t codepoint) const;
    const FaceMetrics& metrics() const { return metrics_; }
    float unitsPerEm() const { return unitsPerEm_; }
    hb_font_t* shapingFont() const { return hbFont_.get(); }

    // Rasterises `glyph` with `pixelSize` pixels per em; an empty bitmap for blank glyphs.
    GlyphBitmap rasterize(std::uint32_t glyph, int pixelSize) const;

private:
    struct FtFaceDeleter {
        void operator()(FT_FaceRec_* face) const;
    };
    struct HbFontDeleter {
        void operator()(hb_font_t* font) const;
    };

    std::string path_;
    std::shared_ptr<void> library_;  // keeps FreeType alive while the face exists
    std::unique_ptr<FT_FaceRec_, FtFaceDeleter> ftFace_;
    std::unique_ptr<hb_font_t, HbFontDeleter> hbFont_;
    FaceMetrics metrics_;
    float unitsPerEm_ = 1000;
    mutable int ftPixelSize_ = 0;
};

}  // namespace morvane
