/*
 * Makes a new prim node, then fills its mesh from the source's vertex streams and lastly its
 * indices, with the topology that says how they group into primitives.
 */
#include "generators/PrimsBaseMesh.h"

#include "generators/PrimNode.h"
#include "platform/gfx/Mesh.h"

namespace morvane {

Node& Prims::baseMesh::Create(const Mesh& mesh, const Material& material, const Color& colour) {
    const PrimNode made = createPrimNode("base mesh", Vector3::zero, material, colour);
    made.mesh.setVertices(mesh.vertices());
    made.mesh.setNormals(mesh.normals());
    made.mesh.setUv(mesh.uv());
    made.mesh.setIndices(mesh.indices(), mesh.topology());
    return made.node;
}

}  // namespace morvane
