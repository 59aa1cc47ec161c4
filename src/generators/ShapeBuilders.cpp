/*
 * Fills six fields of the services struct with the addresses of the matching Create functions; no
 * shape is built here, and a repeated call just stores the same pointers again.
 */
#include "generators/ShapeBuilders.h"

#include "core/GeneratorsServices.h"
#include "generators/PrimsBaseMesh.h"
#include "generators/PrimsCube.h"
#include "generators/PrimsIcoSphere.h"
#include "generators/PrimsPlane.h"
#include "generators/PrimsTorus.h"

namespace morvane {

void registerShapeBuilders(GeneratorsServices& services) {
    services.icoSphere = &Prims::IcoSphere::Create;
    services.plane = &Prims::Plane::Create;
    services.cube = &Prims::Cube::Create;
    services.torus = &Prims::Torus::Create;
    services.baseMesh = &Prims::baseMesh::Create;
    services.planeMesh = &Prims::Plane::CreateMesh;
}

}  // namespace morvane
