/*
 * Puts the two texture tools and a key listener on one new node. The listener does no baking or
 * exporting itself: it raises a flag on the tool concerned, and the tool acts on it in its own
 * pass.
 */
#include "app/DeveloperTextureTools.h"

#include "app/UiSetup.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "viewport/BakeVertexColorMap.h"
#include "viewport/DeveloperOutput.h"
#include "viewport/TextureMapping.h"

namespace morvane {
namespace {

// Before the tools in each early pass, so a flag raised by a key is acted on in the same frame.
class DeveloperTextureKeys final : public Component {
public:
    // Keeps plain pointers, so the input system and both tools must outlive this component's
    // updates.
    DeveloperTextureKeys(const InputSystem& input, BakeVertexColorMap& bake, TextureMapping& atlas)
        : input_(&input), bake_(&bake), atlas_(&atlas) {}

protected:
    int updateOrder() const override { return UpdateOrder::Default - 1; }
    void update() override {
        // Asked on each update, so the components are added whether or not the developer pages are
        // on.
        if (!UiSetup::developerPages()) return;
        if (input_->keyDown(SDLK_F9)) bake_->bake = true;
        if (input_->keyDown(SDLK_F10)) atlas_->export_ = true;
    }

private:
    const InputSystem* input_;
    BakeVertexColorMap* bake_;
    TextureMapping* atlas_;
};

}  // namespace

void addDeveloperTextureTools(ShaderLibrary& shaders, const InputSystem& input) {
    Node& node = Node::create("Developer texture tools");
    BakeVertexColorMap& bake = node.addComponent<BakeVertexColorMap>();
    bake.BakeVertexColorMapShader = shaders.find("bake_vertex_colors");
    bake.outputFolder = DeveloperOutput::folder();
    TextureMapping& atlas = node.addComponent<TextureMapping>();
    atlas.outputFolder = DeveloperOutput::folder();
    // Comes last because it takes references to the two tools created above.
    node.addComponent<DeveloperTextureKeys>(input, bake, atlas);
}

}  // namespace morvane
