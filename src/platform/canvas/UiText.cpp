/*
 * Lays out a string, turns its glyphs into quads grouped by atlas page, and reports preferred
 * sizes. Setters that affect the layout go through changed(), which drops the cached layout;
 * layout() rebuilds it when next asked. onPopulateMesh() places the quads and records one index
 * range per page in pageRuns_, and meshParts() later pairs those ranges with textures, so it
 * depends on the mesh having been populated first.
 */
#include "platform/canvas/UiText.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiGlyphAtlas.h"
#include "platform/scene/Node.h"
#include "platform/text/Font.h"
#include "platform/text/FontCatalog.h"

#include <algorithm>
#include <limits>
#include <map>

namespace morvane {

namespace {

// The enum runs in rows of three, so the remainder is the column and the quotient in verticalOf()
// the row: MiddleRight is 5, giving 5 % 3 = 2 for Right and 5 / 3 = 1 for Middle. Reordering
// TextAnchor would break both.
HorizontalAlignment horizontalOf(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return HorizontalAlignment::Left;
        case 1: return HorizontalAlignment::Center;
        default: return HorizontalAlignment::Right;
    }
}

VerticalAlignment verticalOf(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
        case 0: return VerticalAlignment::Top;
        case 1: return VerticalAlignment::Middle;
        default: return VerticalAlignment::Bottom;
    }
}

}  // namespace

UiText::UiText() : font_(&FontCatalog::system().ui()) {}

void UiText::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void UiText::setFont(const Font* font) {
    // Null selects the system UI font, so font_ always points to a font and lineHeight() can use
    // it unchecked.
    font_ = font ? font : &FontCatalog::system().ui();
    changed();
}

void UiText::setFontSize(float size) {
    fontSize_ = std::max(size, 1.0f);
    changed();
}

void UiText::setAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    changed();
}

void UiText::setWrap(bool on) {
    wrap_ = on;
    changed();
}

void UiText::setOverflow(TextOverflow overflow) {
    overflow_ = overflow;
    changed();
}

void UiText::setBestFit(bool on) {
    bestFit_ = on;
    changed();
}

void UiText::setBestFitRange(float minSize, float maxSize) {
    minSize_ = std::max(minSize, 1.0f);
    // The maximum is raised to the minimum if needed: a range of 20 to 10 becomes 20 to 20.
    maxSize_ = std::max(maxSize, minSize_);
    changed();
}

void UiText::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    changed();
}

void UiText::setRichText(bool on) {
    richText_ = on;
    changed();
}

void UiText::setDirection(TextDirection direction) {
    direction_ = direction;
    changed();
}

// A new setter whose value reaches settings() has to call this, or layout() would go on returning
// the old result.
void UiText::changed() {
    layoutValid_ = false;
    setAllDirty();
}

TextSettings UiText::settings(bool forLayout) const {
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.horizontal = horizontalOf(alignment_);
    s.vertical = verticalOf(alignment_);
    s.wrap = wrap_;
    s.overflow = overflow_;
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    s.lineSpacing = lineSpacing_;
    s.direction = direction_;
    s.richText = richText_;
    const Color c = color();
    s.color = {c.r, c.g, c.b, c.a};
    // Measuring skips the rect and the canvas scale, so preferredWidth() does not depend on the
    // size the node has now.
    if (forLayout) {
        const Rect r = rectTransform().rect();
        s.width = r.width;
        s.height = r.height;
        const Canvas* canvas = Canvas::drawingCanvasOf(node());
        s.pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    }
    return s;
}

const TextLayout& UiText::layout() {
    const Vector2 size = rectTransform().size();
    const Canvas* canvas = Canvas::drawingCanvasOf(node());
    const float ppu = canvas ? canvas->scaleFactor() : 1.0f;
    // Size, canvas scale and colour can change without passing through changed(), so they are
    // compared with the values of the last layout. Colour counts because settings() puts it into
    // the text settings.
    if (!layoutValid_ || size != layoutSize_ || ppu != layoutPixelsPerUnit_ || color() != layoutColor_) {
        layout_ = layoutText(settings(true), text_);
        layoutSize_ = size;
        layoutPixelsPerUnit_ = ppu;
        layoutColor_ = color();
        layoutValid_ = true;
    }
    return layout_;
}

// Uses the set font size even when best fit is on: 1.2 em at size 20 with spacing 1.5 gives 36.
float UiText::lineHeight() const { return font_->lineHeightEm() * fontSize_ * lineSpacing_; }

float UiText::preferredWidth() const {
    TextSettings s = settings(false);
    // Wrapping and best fit are switched off to get the width the text would take at its set size
    // with unlimited room.
    s.wrap = false;
    s.bestFit = false;
    return measureText(s, text_).width;
}

float UiText::preferredHeight() const {
    TextSettings s = settings(false);
    // The height of wrapped text depends on the current width, so the width has to be settled
    // before this is asked.
    s.width = wrap_ ? rectTransform().rect().width : std::numeric_limits<float>::infinity();
    s.bestFit = false;
    return measureText(s, text_).height;
}

void UiText::onPopulateMesh(VertexHelper& vh) {
    // Cleared before the early return, so that an empty text leaves no old ranges for meshParts()
    // to emit.
    pageRuns_.clear();
    const TextLayout& l = layout();
    if (l.glyphs.empty()) return;
    const std::vector<GlyphQuad> quads = UiGlyphAtlas::shared().atlas().quads(l);
    // Glyph positions count from the rect's minimum corner, which need not be at the local origin.
    const Vector2 origin = rectTransform().rect().min();
    // One run of indices per atlas page, so each can be drawn with its own texture.
    std::map<std::uint32_t, std::vector<const GlyphQuad*>> byPage;
    for (const GlyphQuad& q : quads) byPage[q.page].push_back(&q);
    for (const auto& [page, pageQuads] : byPage) {
        MeshPart run;
        // The range starts where the indices already in the helper end, and the next page begins
        // where this one stops. Pages come in ascending order, so glyphs on different pages are
        // not drawn in text order.
        run.indexBegin = static_cast<std::uint32_t>(vh.indices().size());
        for (const GlyphQuad* q : pageQuads) {
            const Color32 c(q->color);
            const Vector2 min = origin + Vector2(q->x0, q->y0);
            const Vector2 max = origin + Vector2(q->x1, q->y1);
            // Page rows run top first: v0 is the glyph's top edge.
            vh.addRect(min, max, c, {q->u0, q->v1}, {q->u1, q->v0});
        }
        run.indexEnd = static_cast<std::uint32_t>(vh.indices().size());
        pageRuns_.emplace_back(page, run);
    }
}

void UiText::meshParts(std::vector<MeshPart>& out) {
    for (auto& [page, run] : pageRuns_) {
        MeshPart part = run;
        // The texture is fetched here and not stored with the run, so it includes glyphs placed
        // after this mesh was built and follows the atlas when its pages are remade.
        part.texture = UiGlyphAtlas::shared().pageTexture(page);
        out.push_back(part);
    }
}

}  // namespace morvane
