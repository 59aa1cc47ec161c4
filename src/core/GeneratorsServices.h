#pragma once
// What core calls or reads of the primitives and generators: the primitive picker's list, the
// shape builders and the shadow box's set-up. The generators (or the app, until the picker
// exists) fill the entries in at start-up; until then object creation refuses what needs a
// missing entry, so core runs (and is tested) without them.

#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace morvane {

class Material;
class Mesh;
class Node;

struct GeneratorsServices {
    /// One entry of the primitive picker's list; its index is the primitive index of object
    /// creation.
    struct prim {
        /// The shown name, also the name of objects made from the entry.
        std::string name;
        /// The stored mesh of entries 7 and above; none for the built-in shapes.
        std::shared_ptr<const Mesh> meshFilter;
        /// False: a built-in shape that object creation makes from the entry's index.
        bool is_mesh = false;
        /// For mesh entries: -1 the stored mesh, 0 a generated cone, 1 a generated cylinder.
        int prim_generator_index = -1;
    };

    /// PrimitiveManager::prims, in the picker's order.
    std::function<std::span<const prim>()> prims;

    // The shape builders (Prims::...::Create): each returns a new scene root named after its
    // shape, with a renderer drawing a new dynamic mesh with a copy of the material.
    std::function<Node&(Vector3 pos, int recursionLevel, float radius, const Material& mat, const Color& col)> icoSphere;
    std::function<Node&(Vector3 pos, float length, float width, int resX, int resZ, const Material& mat,
                        const Color& col)>
        plane;
    std::function<Node&(Vector3 pos, float Scale, const Material& mat, const Color& col)> cube;
    std::function<Node&(Vector3 pos, float radius, const Material& mat, const Color& col)> torus;
    /// "base mesh" at the origin holding a copy of the mesh without its colours.
    std::function<Node&(const Mesh& mesh_, const Material& mat, const Color& col)> baseMesh;
    /// Prims::Plane::CreateMesh: a bare grid, turned by `rotation` and centred at `position`,
    /// every vertex coloured `color`.
    std::function<std::unique_ptr<Mesh>(float length, float width, int resX, int resZ, const Quaternion& rotation,
                                        Vector3 position, const Color& color)>
        planeMesh;

    /// The shadow box component of a new shadow-box node takes its record and resolution and
    /// starts listening to the record's change event (ShadowBox::set_up).
    std::function<void(Node& node, ObjectsManager::Objects& record, int resolution)> shadowBoxSetUp;

    /// PrimitiveManager::showPrims: opens the primitives and models picker (the object list's add
    /// menu calls it); unset does nothing.
    std::function<void()> showPrims;

    /// Basemesh::is_on and PrimitiveManager::isDrag: a generator owns the touch, so the brush
    /// stands back; unset reads false.
    std::function<bool()> basemeshIsOn;
    std::function<bool()> primitiveIsDrag;

    /// The services the running app registered.
    static GeneratorsServices& instance();
};

}  // namespace morvane
