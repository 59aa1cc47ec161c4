#pragma once
// Text in the node's rectangle, laid out by the text engine (fallback fonts, shaping, bidi,
// wrapping, best fit, the <color> tag) and drawn from the shared glyph atlas. Its preferred
// width is the unwrapped text's width; its preferred height is the text's height wrapped at the
// rectangle's current width (layouts set widths before they ask for heights).

#include "platform/canvas/Graphic.h"
#include "platform/canvas/ILayoutElement.h"
#include "platform/canvas/TextAnchor.h"
#include "platform/scene/Cloneable.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSettings.h"

#include <string>
#include <vector>

namespace morvane {

class Font;

class UiText final : public Cloneable<UiText, Graphic>, public ILayoutElement {
public:
    UiText();

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Not owned; fonts of a FontCatalog live as long as it. The catalog's "ui" font by default.
    const Font* font() const { return font_; }
    void setFont(const Font* font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    /// Wrap lines at the rectangle's width (else they run on).
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    TextOverflow overflow() const { return overflow_; }
    void setOverflow(TextOverflow overflow);
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on);
    void setBestFitRange(float minSize, float maxSize);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    TextDirection direction() const { return direction_; }
    void setDirection(TextDirection direction);

    /// The text as laid out in the current rectangle; coordinates from its lower-left corner.
    const TextLayout& layout();
    /// Height of one line at the font size.
    float lineHeight() const;

    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;

    void meshParts(std::vector<MeshPart>& out) override;

protected:
    void onPopulateMesh(VertexHelper& vh) override;

private:
    TextSettings settings(bool forLayout) const;
    void changed();

    std::string text_;
    const Font* font_ = nullptr;
    float fontSize_ = 22.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    TextOverflow overflow_ = TextOverflow::Visible;
    bool bestFit_ = false;
    float minSize_ = 16.0f;
    float maxSize_ = 26.0f;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    TextDirection direction_ = TextDirection::Auto;

    TextLayout layout_;
    bool layoutValid_ = false;
    Vector2 layoutSize_;
    float layoutPixelsPerUnit_ = 0.0f;
    Color layoutColor_;
    /// Index ranges of the mesh per atlas page, from the last build.
    std::vector<std::pair<std::uint32_t, MeshPart>> pageRuns_;
};

}  // namespace morvane
