/*
 * Opens the same file and face index in both HarfBuzz and FreeType, so a glyph id from shaping
 * names the same glyph when rasterising. Metrics are read once in the constructor and stored as
 * fractions of the em. rasterize() is const but changes the FreeType face's size and glyph slot,
 * so calls on one face must not overlap.
 */
#include "platform/text/FontFace.h"

#include "platform/text/FontLocator.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>
#include <stdexcept>

namespace morvane {

namespace {

// One FreeType library for every face; it goes away with the last face.
std::shared_ptr<void> sharedLibrary() {
    // The weak pointer does not keep the library alive, the faces do; after the last one is gone,
    // the next face starts a new library.
    static std::weak_ptr<void> current;
    if (auto library = current.lock())
        return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        throw std::runtime_error("text: FreeType could not be initialised");
    std::shared_ptr<void> library(raw, [](void* l) { FT_Done_FreeType(static_cast<FT_Library>(l)); });
    current = library;
    return library;
}

}  // namespace

void FontFace::FtFaceDeleter::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
void FontFace::HbFontDeleter::operator()(hb_font_t* font) const { hb_font_destroy(font); }

// library_ is declared before ftFace_ and so destroyed after it, as FT_Done_Face needs a live
// library. A throw further down releases the members already set.
FontFace::FontFace(const FontFile& file) : path_(file.path), library_(sharedLibrary()) {
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_.get()), file.path.c_str(), file.faceIndex, &face) != 0)
        throw std::runtime_error("text: cannot open font file " + file.path);
    ftFace_.reset(face);

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
    if (!blob)
        throw std::runtime_error("text: cannot read font file " + file.path);
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(file.faceIndex));
    // HarfBuzz objects are reference counted: the face holds the blob and the font holds the face,
    // so the local references can be dropped at once.
    hb_blob_destroy(blob);
    hbFont_.reset(hb_font_create(hbFace));
    unitsPerEm_ = static_cast<float>(hb_face_get_upem(hbFace));
    hb_face_destroy(hbFace);
    if (unitsPerEm_ <= 0)
        throw std::runtime_error("text: font file without glyph outlines " + file.path);

    hb_font_extents_t extents{};
    hb_font_get_h_extents(hbFont_.get(), &extents);
    metrics_.ascender = static_cast<float>(extents.ascender) / unitsPerEm_;
    // HarfBuzz gives the descender as negative below the baseline: -512 at 2048 units per em
    // becomes 0.25.
    metrics_.descender = static_cast<float>(-extents.descender) / unitsPerEm_;
    metrics_.lineGap = static_cast<float>(extents.line_gap) / unitsPerEm_;
}

FontFace::~FontFace() = default;

std::uint32_t FontFace::glyphIndex(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing glyph" shape, so it can double as the answer for not found.
    return hb_font_get_nominal_glyph(hbFont_.get(), codepoint, &glyph) ? glyph : 0;
}

bool FontFace::hasGlyph(char32_t codepoint) const { return glyphIndex(codepoint) != 0; }

GlyphBitmap FontFace::rasterize(std::uint32_t glyph, int pixelSize) const {
    FT_Face face = ftFace_.get();
    GlyphBitmap out;
    // A FreeType face holds one size at a time. The remembered size changes only after success, so
    // a failed call is tried again.
    if (ftPixelSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            return out;
        ftPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return out;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // Spaces render to an empty bitmap. Formats other than 8-bit gray, such as colour glyphs, also
    // come back blank.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
        return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // FreeType rows may be padded, with a pitch beyond the width; copying row by row leaves
        // them tightly packed, as AtlasPage::write() expects.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * out.width, source, out.width);
    }
    return out;
}

}  // namespace morvane
