#pragma once
// The node set-up every shape builder shares: a new scene root named after the builder, placed
// at `position`, with a mesh renderer drawing a new, empty dynamic mesh (named like the node)
// with a copy of `material`. The copy's "_Color" is set when a tint is given; the given material
// is never changed. The builder then fills the mesh.

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/gfx/Material.h"

#include <optional>
#include <string>

namespace morvane {

class Mesh;
class Node;

struct PrimNode {
    Node& node;
    Mesh& mesh;
};

PrimNode createPrimNode(std::string name, Vector3 position, const Material& material, std::optional<Color> tint);

}  // namespace morvane
