/*
 * Turns one paragraph of decoded text into layout data that does not depend on the font size.
 * prepareParagraph runs four steps on one TextParagraph, and their order matters: cleaning the
 * text fixes the indices, the bidi levels are computed over them, itemizing cuts runs where face,
 * script or level changes, and measuring shapes those runs. The arrays with one entry per code
 * point stay parallel to p.text, so an index means the same code point in each.
 */
#include "platform/text/TextParagraph.h"

#include "platform/text/Font.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cassert>

namespace morvane {

namespace {

bool isNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Marks and joiners must be shaped with the letter they attach to.
bool attachesToPrevious(char32_t c) {
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F))
        return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        return true;
    default:
        return false;
    }
}

void copyText(const ParagraphSource& source, TextParagraph& p) {
    p.text.reserve(source.text.size());
    for (std::size_t i = 0; i < source.text.size(); ++i) {
        char32_t c = source.text[i];
        if (c == '\t')
            c = ' ';
        else if (c < 0x20 || c == 0x7F)
            continue;  // controls draw nothing
        // The three arrays grow together, so a dropped control leaves no gap: code points 'a',
        // U+0001, 'b' at offsets 0, 1, 2 keep offsets 0 and 2.
        p.text.push_back(c);
        p.colors.push_back(source.colors[i]);
        p.offsets.push_back(source.offsets[i]);
    }
    p.sourceBegin = source.sourceBegin;
    p.sourceEnd = source.sourceEnd;
}

void resolveLevels(TextParagraph& p, FriBidiParType requested) {
    const auto n = static_cast<FriBidiStrIndex>(p.size());
    const auto* text = reinterpret_cast<const FriBidiChar*>(p.text.data());
    p.bidiTypes.resize(n);
    p.levels.assign(n, 0);
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bidi_types(text, n, p.bidiTypes.data());
    fribidi_get_bracket_types(text, n, p.bidiTypes.data(), brackets.data());
    // FriBidi reads the requested direction from this variable and writes the resolved one back
    // into it.
    FriBidiParType direction = requested;
    if (n > 0 &&
        fribidi_get_par_embedding_levels_ex(p.bidiTypes.data(), brackets.data(), n, &direction, p.levels.data()) == 0) {
        // A zero result means failure. The paragraph then gets one level throughout, 1 for a
        // requested RTL and 0 otherwise, so later steps still find a level for each code point.
        direction = requested == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        p.levels.assign(n, direction == FRIBIDI_PAR_RTL ? 1 : 0);
    }
    // Only LTR or RTL is stored. An empty paragraph with automatic direction skips the call above,
    // still holds FRIBIDI_PAR_ON here and becomes LTR.
    p.direction = direction == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
}

// Neutral code points (spaces, digits, punctuation, marks) take the script around them.
std::vector<hb_script_t> resolveScripts(const TextParagraph& p) {
    std::vector<hb_script_t> scripts(p.size(), HB_SCRIPT_COMMON);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t last = HB_SCRIPT_COMMON;
    std::size_t firstReal = p.size();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, p.text[i]);
        if (!isNeutralScript(script)) {
            last = script;
            firstReal = std::min(firstReal, i);
        }
        scripts[i] = last;
    }
    // Neutrals before the first real script take that script: in "(abc" firstReal is 1, so the
    // bracket becomes Latin. With no real script at all, firstReal equals the size and everything
    // stays common.
    for (std::size_t i = 0; i < firstReal && firstReal < p.size(); ++i)
        scripts[i] = scripts[firstReal];
    return scripts;
}

// A neutral or attached code point stays with the face before it when that face has it, so
// spaces and marks do not split runs; anything else takes the first face of the chain with it.
std::vector<const FontFace*> chooseFaces(const TextParagraph& p, const Font& font) {
    std::vector<const FontFace*> faces(p.size(), &font.primary());
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const FontFace* current = nullptr;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p.text[i];
        // The first code point has no current face and goes to faceFor. An attached code point
        // stays even if the face lacks its glyph, because a change of face would part it from its
        // letter; a neutral one stays only if the glyph is there.
        const bool stays = current && (attachesToPrevious(c) ||
                                       (isNeutralScript(hb_unicode_script(unicode, c)) && current->hasGlyph(c)));
        current = stays ? current : &font.faceFor(c);
        faces[i] = current;
    }
    return faces;
}

void itemize(TextParagraph& p, const Font& font) {
    const auto scripts = resolveScripts(p);
    const auto faces = chooseFaces(p, font);
    p.runOf.resize(p.size());
    for (std::uint32_t i = 0; i < p.size(); ++i) {
        // Comparing with the last run is enough, since runs are built in text order without gaps.
        // With one face and script, levels 0 0 1 1 give the runs [0, 2) and [2, 4), and runOf 0 0
        // 1 1.
        const bool extends = !p.runs.empty() && p.runs.back().face == faces[i] && p.runs.back().script == scripts[i] &&
                             p.runs.back().level == p.levels[i];
        if (extends)
            p.runs.back().end = i + 1;
        else
            p.runs.push_back({i, i + 1, faces[i], scripts[i], p.levels[i]});
        p.runOf[i] = static_cast<std::uint32_t>(p.runs.size() - 1);
    }
}

void measure(TextParagraph& p, hb_language_t language) {
    std::vector<float> advances(p.size(), 0.0f);
    p.clusterStart.assign(p.size(), 0);
    std::vector<ShapedGlyph> glyphs;
    for (const TextRun& run : p.runs) {
        glyphs.clear();
        shapeRun({run.face, p.text, run.begin, run.end, run.script, (run.level & 1) != 0, language}, glyphs);
        for (const ShapedGlyph& g : glyphs) {
            // Clusters index the whole paragraph, so glyphs of one cluster add up at its first
            // code point and the others keep 0. An "fi" ligature at index 0 puts its full advance
            // there, leaves 0 at index 1 and sets clusterStart to 1 0.
            advances[g.cluster] += g.advance;
            p.clusterStart[g.cluster] = 1;
        }
    }
    // Running sums make any width one subtraction: advances 0.5, 0, 0.25 give positions 0, 0.5,
    // 0.5, 0.75. The extra last entry lets a range end at size().
    p.position.assign(p.size() + 1, 0.0f);
    for (std::size_t i = 0; i < p.size(); ++i)
        p.position[i + 1] = p.position[i] + advances[i];
    p.breakBefore.resize(p.size());
    findBreakOpportunities(p.text, p.breakBefore);
    // A break inside a cluster is cleared, because the cluster's advance sits on its first code
    // point and cannot be divided between two lines.
    for (std::size_t i = 0; i < p.size(); ++i)
        p.breakBefore[i] &= p.clusterStart[i];
}

}  // namespace

TextParagraph prepareParagraph(const ParagraphSource& source, const Font& font, FriBidiParType direction,
                               hb_language_t language) {
    assert(source.text.size() == source.colors.size() && source.text.size() == source.offsets.size());
    TextParagraph p;
    copyText(source, p);
    resolveLevels(p, direction);
    itemize(p, font);
    measure(p, language);
    return p;
}

}  // namespace morvane
