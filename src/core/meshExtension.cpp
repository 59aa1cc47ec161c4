/*
 * Only marks the mesh as dynamic; no index format is set here.
 */
#include "core/meshExtension.h"

#include "platform/gfx/Mesh.h"

namespace morvane {

void meshExtension::setIndex(Mesh& mesh) { mesh.markDynamic(); }

}  // namespace morvane
