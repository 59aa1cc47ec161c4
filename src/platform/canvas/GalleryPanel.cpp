/*
 * Loads gallery.json and connects its controls to methods registered under "Gallery." names. The
 * methods are added before loading and share one GalleryState, whose handles are filled in only
 * once the panel exists. Until then, and after the panel is gone, their writes find no target and
 * do nothing. The remaining helpers produce sample content, a ring of coloured quads and a checker
 * texture, which open() hands to the image components.
 */
#include "platform/canvas/GalleryPanel.h"

#include "platform/base/Color.h"
#include "platform/base/Mathf.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/QuadGraphic.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

#include <cmath>
#include <memory>
#include <string>

namespace morvane {

namespace {

// What the gallery's methods write to, found once the panel is built.
struct GalleryState {
    NodeHandle top;
    Handle<UiText> count;
    Handle<UiText> sliderValue;
    Handle<UiText> echo;
    int presses = 0;
};

void setText(const Handle<UiText>& text, const std::string& value) {
    if (UiText* t = text.get()) t->setText(value);
}

// A wrong path or a node without UiText yields an empty handle, which setText skips.
Handle<UiText> textAt(Node& root, const char* path) {
    Node* node = root.findChild(path);
    return Handle<UiText>(node ? node->getComponent<UiText>() : nullptr);
}

// A hue wheel of 24 segments, each a quad from an inner to an outer radius.
std::vector<QuadGraphic::Quad> hueWheel(const Rect& r) {
    std::vector<QuadGraphic::Quad> quads;
    const Vector2 c = r.center();
    // The smaller side sets the size, so the ring fits inside the rectangle. A 96 by 96 rectangle
    // gives an outer radius of 48 and an inner one of 21.6.
    const float outer = std::min(r.width, r.height) * 0.5f;
    const float inner = outer * 0.45f;
    constexpr int kSegments = 24;
    for (int i = 0; i < kSegments; ++i) {
        // Each segment spans 15 degrees. Segment 6 starts at 90 degrees with hue 6/24 = 0.25, and
        // segment 23 ends at the full turn, which closes the ring.
        const float a0 = 2.0f * Mathf::PI * float(i) / kSegments;
        const float a1 = 2.0f * Mathf::PI * float(i + 1) / kSegments;
        const Color32 color(Color::HSVToRGB(float(i) / kSegments, 0.6f, 0.95f));
        auto at = [&](float a, float radius, Vector2 uv) {
            return UiVertex{{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius, 0.0f}, color, uv};
        };
        // The corners run around the quad, counter-clockwise with y up. All four share one colour,
        // so a segment is flat rather than blended into its neighbour.
        quads.push_back({at(a0, inner, {0, 0}), at(a0, outer, {0, 1}), at(a1, outer, {1, 1}), at(a1, inner, {1, 0})});
    }
    return quads;
}

// A checkerboard for the raw image (only with a GL context to make the texture in).
std::shared_ptr<Texture> checkerTexture() {
    if (!GlContext::current()) return nullptr;
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, (x + y) % 2 ? Color32(232, 234, 237) : Color32(95, 99, 104));
    // Point filtering keeps the edges of the 8 by 8 squares sharp when the texture is enlarged.
    return Texture::fromImage(image, FilterMode::Point);
}

}  // namespace

PanelLoadResult GalleryPanel::open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                   MethodRegistry& methods, Node* parent) {
    // Shared ownership, because the registered lambdas outlive this call and all need the same
    // handles and counter.
    auto state = std::make_shared<GalleryState>();
    methods.add("Gallery.close", [state] {
        if (Node* top = state->top.get()) top->destroy();
    });
    methods.add("Gallery.buttonPressed", [state] {
        ++state->presses;
        setText(state->count, "Pressed " + std::to_string(state->presses) + (state->presses == 1 ? " time" : " times"));
    });
    // The cast drops the fraction, so 3.9 shows as 3.
    methods.add<float>("Gallery.sliderChanged", [state](float value) { setText(state->sliderValue, std::to_string(int(value))); });
    methods.add("Gallery.rowPressed", [state] { setText(state->echo, "Edited: a list row was pressed"); });
    methods.add<std::string>("Gallery.textEdited", [state](std::string text) { setText(state->echo, "Edited: " + text); });

    Node* canvasNode = parent;
    if (!canvasNode) {
        canvasNode = &Node::create("Gallery Canvas");
        canvasNode->addComponent<RectTransform>();
        auto& canvas = canvasNode->addComponent<Canvas>();
        canvas.setSortingOrder(100);
        auto& scaler = canvasNode->addComponent<CanvasScaler>();
        scaler.setReferenceResolution({720.0f, 1280.0f});
        scaler.setMatchWidthOrHeight(1.0f);
    }
    PanelLoader loader(components, methods, panelsFolder);
    PanelLoadResult result = loader.load("gallery.json", canvasNode);
    if (!result.ok()) {
        // Only a canvas created here is removed on failure; a parent passed in by the caller
        // stays.
        if (!parent) canvasNode->destroy();
        return result;
    }
    Node& gallery = *result.root;
    // The paths are relative to the loaded panel's root and must match the node names in
    // gallery.json. Renaming a node there silently stops its label from updating.
    const char* controls = "Scroll View/Viewport/Content/Controls";
    state->count = textAt(gallery, (std::string(controls) + "/Buttons/Count").c_str());
    state->sliderValue = textAt(gallery, (std::string(controls) + "/Slider Row/Value").c_str());
    state->echo = textAt(gallery, "Scroll View/Viewport/Content/Text input/Numbers/Echo");
    if (Node* raw = gallery.findChild("Scroll View/Viewport/Content/Images/Samples/Raw"))
        raw->getComponent<RawImage>()->setTexture(checkerTexture());
    if (Node* quads = gallery.findChild("Scroll View/Viewport/Content/Images/Samples/Quads")) {
        auto* graphic = quads->getComponent<QuadGraphic>();
        // The rectangle is centred on the origin: -48 + 96 / 2 = 0 on both axes.
        graphic->setQuads(hueWheel(Rect(-48.0f, -48.0f, 96.0f, 96.0f)));
    }
    // Without a parent the canvas becomes the root, so that Gallery.close and the caller remove it
    // together with the panel. With a parent, only the panel itself is destroyed.
    if (!parent) result.root = canvasNode;
    state->top = NodeHandle(result.root);
    return result;
}

}  // namespace morvane
