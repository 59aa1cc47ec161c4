#pragma once
// The sculpting engine on the main screen: the layer of assets/panels/sculpt_tools.json, which
// carries the brush engine (Sculpter) and the tool palette (sculptToolsSelection) with their
// widgets: the tool strip on the left edge with the quick smooth, mask and paint buttons, the
// full tool list, the brush bar (size, strength, invert) and the brush settings popup; the
// multi-threaded brush search; and the alpha library (the built-in alphas of assets/alphas) and
// brush cursor panels, with the cursor that follows a hovering mouse; and the selection shapes
// (assets/panels/selection_shapes.json) with the mask and trim edits they drive. The engine's capture runs in the early pass of every frame. Build it after the scene model, whose current object it sculpts, and
// before the viewport; it takes the viewport camera once that exists.

namespace morvane {

class InputSystem;
class UiSetup;

class SculptSetup {
public:
    static constexpr const char* kFile = "sculpt_tools.json";

    SculptSetup(UiSetup& ui, const InputSystem& input);
    SculptSetup(const SculptSetup&) = delete;
    SculptSetup& operator=(const SculptSetup&) = delete;
};

}  // namespace morvane
