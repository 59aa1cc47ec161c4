#pragma once
// Draws canvases with the UI shader: each canvas's draw list is uploaded into one buffer and
// drawn batch by batch (one draw call per batch). Screen-overlay canvases are drawn by
// renderOverlay over whatever the bound target holds, lowest sorting order first, without depth
// testing; camera-space and world-space canvases are drawn by renderForCamera with the camera's
// matrices, depth-tested against the scene but not writing depth.
//
// Both first bring the canvases up to date (CanvasSystem::update). Main thread, current GL
// context.

#include <memory>

namespace morvane {

class Camera;
class Material;
class Shader;

/// Counts of one render call.
struct CanvasRenderStats {
    int canvases = 0;
    int drawCalls = 0;
    int vertices = 0;
};

class CanvasRenderer {
public:
    /// Draws the overlay canvases into the bound target of width x height pixels.
    static void renderOverlay(int width, int height);
    /// Draws the canvases seen through `camera` into the bound target (for instance from the
    /// camera's post-render event).
    static void renderForCamera(Camera& camera);

    /// The UI shader and the material graphics without one use.
    static const std::shared_ptr<Shader>& uiShader();
    static const std::shared_ptr<Material>& defaultMaterial();

    static const CanvasRenderStats& lastStats();
};

}  // namespace morvane
