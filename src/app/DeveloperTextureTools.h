#pragma once
// The developers' texture tools on the main screen: the vertex-colour bake and the colour atlas
// with its textured OBJ export, writing into the developer output folder. With the developer
// switch MORVANE_DEVELOPER set, F9 raises the bake's flag and F10 the export's, as the
// development editor's flags do; there is no control for them on the screen.

namespace morvane {

class InputSystem;
class ShaderLibrary;

void addDeveloperTextureTools(ShaderLibrary& shaders, const InputSystem& input);

}  // namespace morvane
