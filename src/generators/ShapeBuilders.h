#pragma once
// Puts the built-in shape builders (sphere, plane, cube, torus, base mesh and bare grid) behind
// the generators' seam, so that object creation can make them. The primitive list is left to
// the caller.

namespace morvane {

struct GeneratorsServices;

void registerShapeBuilders(GeneratorsServices& services);

}  // namespace morvane
