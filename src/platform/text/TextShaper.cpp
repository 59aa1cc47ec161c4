/*
 * Shapes one run of text with HarfBuzz and appends the resulting glyphs, scaled to ems, to the
 * caller's vector. shapingLanguage produces the language value that a request carries into
 * shapeRun.
 */
#include "platform/text/TextShaper.h"

#include "platform/text/FontFace.h"

#include <cassert>
#include <memory>

namespace morvane {

namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

}  // namespace

void shapeRun(const ShapeRequest& request, std::vector<ShapedGlyph>& out) {
    assert(request.face && request.begin <= request.end && request.end <= request.text.size());
    if (request.begin == request.end)
        return;
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    // The whole text is passed with the run as a range inside it. HarfBuzz can then use the
    // neighbouring letters as context, and cluster values count from the start of the text and not
    // of the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(request.text.data()),
                        static_cast<int>(request.text.size()), request.begin,
                        static_cast<int>(request.end - request.begin));
    hb_buffer_set_direction(buffer.get(), request.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), request.script);
    if (request.language)
        hb_buffer_set_language(buffer.get(), request.language);
    hb_shape(request.face->shapingFont(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Scales font units to ems: with 2048 units per em, an advance of 1024 becomes 0.5.
    const float em = 1.0f / request.face->unitsPerEm();
    out.reserve(out.size() + count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, HarfBuzz's codepoint field holds a glyph index and no longer a character.
        out.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * em,
                       static_cast<float>(positions[i].x_offset) * em,
                       static_cast<float>(positions[i].y_offset) * em});
    }
}

hb_language_t shapingLanguage(const std::string& bcp47) {
    return bcp47.empty() ? nullptr : hb_language_from_string(bcp47.c_str(), static_cast<int>(bcp47.size()));
}

}  // namespace morvane
