// The canvas layer's components as panel descriptions name them, with their fields.

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/HorizontalLayoutGroup.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/Polyline.h"
#include "platform/canvas/QuadGraphic.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/SafeArea.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/VerticalLayoutGroup.h"

namespace morvane {

namespace {

// The nine anchor names, shared by a layout group's childAlignment and a text's alignment so that
// both accept the same spellings. The table is filled during this file's dynamic initialisation,
// so registerCanvasComponents must not be called from another file's static initialiser, where the
// table could still be empty.
const std::vector<std::pair<std::string, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
};

// Registers the fields that the graphic components have in common. T is deduced from the builder
// while the setters are named on Graphic, so T has to derive from Graphic. The builder comes in by
// reference: callers keep the result of r.add in a local variable, pass it here and then go on
// adding their own fields to it.
template <class T>
void graphicFields(ComponentTypeBuilder<T>& b) {
    // Setters are passed as member pointers. Giving one of them a second overload would make its
    // address ambiguous and stop this from compiling.
    b.field("color", &Graphic::setColor).field("raycastTarget", &Graphic::setRaycastTarget);
}

// Plays the same part for controls built on Selectable: Button, Slider and InputField call it
// before adding their own entries. ScrollRect does not, so interactable, transition and colors are
// not registered for it.
template <class T>
void selectableFields(ComponentTypeBuilder<T>& b) {
    // A description can name only the transitions paired here, so a new kind needs its own pair.
    // targetGraphic goes through reference() rather than field() because it links to another
    // component instead of holding a plain value.
    b.field("interactable", &Selectable::setInteractable)
        .enumField("transition", &Selectable::setTransition,
                   {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}})
        .field("colors", &Selectable::setColors)
        .reference("targetGraphic", &Selectable::setTargetGraphic);
}

// Holds what the horizontal, vertical and grid groups share. Spacing is not part of it, because
// the grid binds GridLayoutGroup::setSpacing while the two line groups bind the setter of
// HorizontalOrVerticalLayoutGroup.
template <class T>
void groupFields(ComponentTypeBuilder<T>& b) {
    b.field("padding", &LayoutGroup::setPadding).enumField("childAlignment", &LayoutGroup::setChildAlignment, kAnchors);
}

// Takes the builder by value, unlike the helpers above, so the result of r.add can be passed
// straight in. The parameter is then a named variable, which groupFields can bind by reference.
template <class T>
void lineGroupFields(ComponentTypeBuilder<T> b) {
    groupFields(b);
    b.field("spacing", &HorizontalOrVerticalLayoutGroup::setSpacing)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::setChildControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::setChildControlHeight)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight)
        .field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::setReverseArrangement);
}

// Beside the plain setters there is a shorthand, stretch, which needs a lambda because one bool
// sets three properties.
void rectTransform(ComponentRegistry& r) {
    r.add<RectTransform>("RectTransform")
        .custom("stretch",
                [](RectTransform& rt, const Json& j, PanelContext& ctx) {
                    // Fills the parent: anchors at its corners, no offsets.
                    if (auto on = PanelValue<bool>::parse(j, ctx); on && *on) {
                        // With anchors at (0, 0) and (1, 1) the rectangle follows the parent's
                        // size and sizeDelta is added to it: in an 800 x 600 parent, zero gives
                        // 800 x 600, while (-20, -20) would give 780 x 580. A value of false, or
                        // one that does not parse, skips all three calls, so it does not undo a
                        // stretch made before.
                        rt.setAnchors(Vector2::zero, Vector2::one);
                        rt.setSizeDelta(Vector2::zero);
                        rt.setAnchoredPosition(Vector2::zero);
                    }
                })
        .field("anchorMin", &RectTransform::setAnchorMin)
        .field("anchorMax", &RectTransform::setAnchorMax)
        .field("pivot", &RectTransform::setPivot)
        .field("sizeDelta", &RectTransform::setSizeDelta)
        .field("anchoredPosition", &RectTransform::setAnchoredPosition)
        .field("offsetMin", &RectTransform::setOffsetMin)
        .field("offsetMax", &RectTransform::setOffsetMax)
        .field("rotation", &RectTransform::setRotation)
        .field("scale", &RectTransform::setScale);
}

void canvases(ComponentRegistry& r) {
    // No field sets the world camera, so a canvas that needs one uses Camera::main() until code
    // calls setWorldCamera. The canvas's scale factor is not offered here either, because its
    // scaler sets it.
    r.add<Canvas>("Canvas")
        .enumField("renderMode", &Canvas::setRenderMode,
                   {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                    {"WorldSpace", RenderMode::WorldSpace}})
        .field("sortingOrder", &Canvas::setSortingOrder)
        .field("overrideSorting", &Canvas::setOverrideSorting)
        .field("planeDistance", &Canvas::setPlaneDistance);
    // The scaleFactor of a description is handed to the scaler through setConstantScaleFactor, not
    // to Canvas::setScaleFactor directly.
    r.add<CanvasScaler>("CanvasScaler")
        .enumField("scaleMode", &CanvasScaler::setScaleMode,
                   {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}})
        .field("scaleFactor", &CanvasScaler::setConstantScaleFactor)
        .field("referenceResolution", &CanvasScaler::setReferenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::setMatchWidthOrHeight);
    // Registered without fields: a description can name this component but has no settings to give
    // it. The same holds for RectMask2D below.
    r.add<SafeArea>("SafeArea");
    r.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::setAlpha)
        .field("interactable", &CanvasGroup::setInteractable)
        .field("blocksRaycasts", &CanvasGroup::setBlocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::setIgnoreParentGroups);
    r.add<RectMask2D>("RectMask2D");
    r.add<EventSystem>("EventSystem").field("pixelDragThreshold", &EventSystem::setPixelDragThreshold);
}

void graphics(ComponentRegistry& r) {
    // The string is the name that descriptions use, and it need not match the class: UiImage is
    // "Image", UiText is "Text" and QuadGraphic is "Quads". Changing a string breaks the
    // descriptions that use it, while renaming a class does not.
    auto image = r.add<UiImage>("Image");
    graphicFields(image);
    image.field("sprite", &UiImage::setSprite)
        .enumField("imageType", &UiImage::setType, {{"Simple", UiImage::Type::Simple}, {"Sliced", UiImage::Type::Sliced}})
        .field("fillCenter", &UiImage::setFillCenter)
        .field("preserveAspect", &UiImage::setPreserveAspect)
        .field("pixelsPerUnitMultiplier", &UiImage::setPixelsPerUnitMultiplier)
        .field("alphaHitTestMinimumThreshold", &UiImage::setAlphaHitTestMinimumThreshold);

    auto raw = r.add<RawImage>("RawImage");
    graphicFields(raw);
    raw.field("uvRect", &RawImage::setUvRect);

    auto text = r.add<UiText>("Text");
    graphicFields(text);
    text.field("font", &UiText::setFont)
        .field("fontSize", &UiText::setFontSize)
        .enumField("alignment", &UiText::setAlignment, kAnchors)
        .field("wrap", &UiText::setWrap)
        .enumField("overflow", &UiText::setOverflow,
                   {{"Visible", TextOverflow::Visible}, {"Truncate", TextOverflow::Truncate}, {"Ellipsis", TextOverflow::Ellipsis}})
        .field("bestFit", &UiText::setBestFit)
        .custom("bestFitRange",
                [](UiText& t, const Json& j, PanelContext& ctx) {
                    // The pair is read as a Vector2 and split into two arguments, so [10, 40]
                    // calls setBestFitRange(10, 40). If it does not parse, the range keeps its
                    // former value.
                    if (auto range = PanelValue<Vector2>::parse(j, ctx)) t.setBestFitRange(range->x, range->y);
                })
        .field("lineSpacing", &UiText::setLineSpacing)
        .field("richText", &UiText::setRichText)
        .enumField("direction", &UiText::setDirection,
                   {{"Auto", TextDirection::Auto}, {"LeftToRight", TextDirection::LeftToRight}, {"RightToLeft", TextDirection::RightToLeft}})
        .field("text", &UiText::setText);

    auto polyline = r.add<Polyline>("Polyline");
    graphicFields(polyline);
    polyline.custom("points",
                    [](Polyline& line, const Json& j, PanelContext& ctx) {
                        // Anything but an array is reported and leaves the line's present points
                        // alone, because the return comes before setPoints.
                        if (!j.is_array()) return ctx.error("expected a list of points [[x, y], ...], got " + j.dump());
                        std::vector<Vector2> points;
                        // An entry that does not parse is left out and the rest are kept, so three
                        // entries with a bad one in the middle give a line through the first and
                        // last. An empty array still reaches setPoints, with no points in it.
                        for (const Json& p : j)
                            if (auto v = PanelValue<Vector2>::parse(p, ctx)) points.push_back(*v);
                        line.setPoints(std::move(points));
                    })
        .field("thickness", &Polyline::setThickness)
        .field("relativeSize", &Polyline::setRelativeSize)
        .field("closed", &Polyline::setClosed);

    auto quads = r.add<QuadGraphic>("Quads");
    // Only the shared graphic fields can be described; no field is registered for the quads
    // themselves.
    graphicFields(quads);
}

void layouts(ComponentRegistry& r) {
    // Both line groups take exactly the same fields, so one added to lineGroupFields reaches both.
    // A field meant for just one direction has to be registered on that group's own builder.
    lineGroupFields(r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    lineGroupFields(r.add<VerticalLayoutGroup>("VerticalLayoutGroup"));
    auto grid = r.add<GridLayoutGroup>("GridLayoutGroup");
    groupFields(grid);
    grid.field("cellSize", &GridLayoutGroup::setCellSize)
        .field("spacing", &GridLayoutGroup::setSpacing)
        .enumField("startCorner", &GridLayoutGroup::setStartCorner,
                   {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                    {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                    {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                    {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
        .enumField("startAxis", &GridLayoutGroup::setStartAxis,
                   {{"Horizontal", GridLayoutGroup::StartAxis::Horizontal}, {"Vertical", GridLayoutGroup::StartAxis::Vertical}})
        .enumField("constraint", &GridLayoutGroup::setConstraint,
                   {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .field("constraintCount", &GridLayoutGroup::setConstraintCount);
    // Shares no helper with the groups, since these fields belong to a single element and not to
    // the arrangement of children.
    r.add<LayoutElement>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::setIgnoreLayout)
        .field("minWidth", &LayoutElement::setMinWidth)
        .field("minHeight", &LayoutElement::setMinHeight)
        .field("preferredWidth", &LayoutElement::setPreferredWidth)
        .field("preferredHeight", &LayoutElement::setPreferredHeight)
        .field("flexibleWidth", &LayoutElement::setFlexibleWidth)
        .field("flexibleHeight", &LayoutElement::setFlexibleHeight)
        .field("layoutPriority", &LayoutElement::setLayoutPriority);
    // One table serves both axes, so horizontalFit and verticalFit accept the same names and a new
    // mode is added once for both.
    const std::vector<std::pair<std::string, ContentSizeFitter::FitMode>> fits = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    r.add<ContentSizeFitter>("ContentSizeFitter")
        .enumField("horizontalFit", &ContentSizeFitter::setHorizontalFit, fits)
        .enumField("verticalFit", &ContentSizeFitter::setVerticalFit, fits);
}

void controls(ComponentRegistry& r) {
    auto button = r.add<Button>("Button");
    selectableFields(button);
    // event() is given the accessor, not a setter: Button::onClick returns a reference to the
    // UiEvent that the button owns.
    button.event("onClick", &Button::onClick);

    auto slider = r.add<Slider>("Slider");
    selectableFields(slider);
    // The value entry is bound to setValueWithoutNotify, so that a start value and an
    // onValueChanged handler can stand in the same description without the first setting off the
    // second.
    slider.field("minValue", &Slider::setMinValue)
        .field("maxValue", &Slider::setMaxValue)
        .field("wholeNumbers", &Slider::setWholeNumbers)
        .enumField("direction", &Slider::setDirection,
                   {{"LeftToRight", Slider::Direction::LeftToRight},
                    {"RightToLeft", Slider::Direction::RightToLeft},
                    {"BottomToTop", Slider::Direction::BottomToTop},
                    {"TopToBottom", Slider::Direction::TopToBottom}})
        .field("value", &Slider::setValueWithoutNotify)
        .reference("fillRect", &Slider::setFillRect)
        .reference("handleRect", &Slider::setHandleRect)
        .event("onValueChanged", &Slider::onValueChanged);

    const std::vector<std::pair<std::string, ScrollRect::MovementType>> movements = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
    r.add<ScrollRect>("ScrollRect")
        .reference("content", &ScrollRect::setContent)
        .reference("viewport", &ScrollRect::setViewport)
        .field("horizontal", &ScrollRect::setHorizontal)
        .field("vertical", &ScrollRect::setVertical)
        .enumField("movementType", &ScrollRect::setMovementType, movements)
        .field("elasticity", &ScrollRect::setElasticity)
        .field("inertia", &ScrollRect::setInertia)
        .field("decelerationRate", &ScrollRect::setDecelerationRate)
        .field("scrollSensitivity", &ScrollRect::setScrollSensitivity)
        .event("onValueChanged", &ScrollRect::onValueChanged);

    auto input = r.add<InputField>("InputField");
    selectableFields(input);
    // As with the slider's value, text is bound to the setter without notification, which keeps
    // the initial text apart from the onValueChanged event registered below it.
    input.reference("textComponent", &InputField::setTextComponent)
        .reference("placeholder", &InputField::setPlaceholder)
        .enumField("contentType", &InputField::setContentType,
                   {{"Standard", InputField::ContentType::Standard},
                    {"IntegerNumber", InputField::ContentType::IntegerNumber},
                    {"DecimalNumber", InputField::ContentType::DecimalNumber}})
        .enumField("lineType", &InputField::setLineType,
                   {{"SingleLine", InputField::LineType::SingleLine},
                    {"MultiLineNewline", InputField::LineType::MultiLineNewline}})
        .field("characterLimit", &InputField::setCharacterLimit)
        .field("readOnly", &InputField::setReadOnly)
        .field("caretColor", &InputField::setCaretColor)
        .field("selectionColor", &InputField::setSelectionColor)
        .field("text", &InputField::setTextWithoutNotify)
        .event("onValueChanged", &InputField::onValueChanged)
        .event("onEndEdit", &InputField::onEndEdit);
}

}  // namespace

// The entry point for other files, since the helpers above have internal linkage. A new canvas
// component belongs in the helper for its kind, where r.add ties its name to its class; a helper
// for a new kind also needs a call here.
void registerCanvasComponents(ComponentRegistry& registry) {
    rectTransform(registry);
    canvases(registry);
    graphics(registry);
    layouts(registry);
    controls(registry);
}

}  // namespace morvane
