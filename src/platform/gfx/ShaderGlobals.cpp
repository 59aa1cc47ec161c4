/*
 * Holds the one global property set, created on first call.
 */
#include "platform/gfx/ShaderGlobals.h"

namespace morvane {

PropertySet& shaderGlobals() {
    static PropertySet globals;
    return globals;
}

}  // namespace morvane
