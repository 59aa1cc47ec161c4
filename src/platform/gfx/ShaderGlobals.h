#pragma once
// Shader-wide properties: set once by name, read by every draw whose material leaves that name
// unset. Main thread only.

#include "platform/gfx/PropertySet.h"

namespace morvane {

PropertySet& shaderGlobals();

}  // namespace morvane
