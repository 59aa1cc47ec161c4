#pragma once
// What core calls or reads of the sculpting engine: the brush engine, ray picking, the
// selection tools and the alpha library. The engine fills the entries in at start-up; until
// then an empty entry does nothing and a flag reads false, so core runs (and is tested) without it.

#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <functional>
#include <span>

namespace morvane {

class Node;

/// A ray hit in the object's frame without scale.
struct RayHit {
    Vector3 point;
    Vector3 normal;
};

struct SculptingServices {
    /// Sculpter::setCurrentObject: reload the working arrays from the current object's mesh and
    /// neighbour table; nothing without a current object node.
    std::function<void()> setCurrentObject;
    /// Sculpter::Subdevide: subdivide the current object by four (asking first when it gets big).
    std::function<void()> Subdevide;
    /// Sculpter::updateMesh: with `update` reload the working arrays from the mesh, otherwise
    /// write them into it; normals recomputed when `nomrals` is set.
    std::function<void(bool update, bool nomrals)> updateMesh;
    /// Sculpter::setQuickToolDisplay: show (with the sprite of `btn`) or hide the quick-tool image.
    std::function<void(bool show, Node* btn)> setQuickToolDisplay;
    /// Sculpter::Sculpting: a stroke is being applied.
    std::function<bool()> Sculpting;
    /// Raycasting::cast: nearest hit of a ray given in the object's frame without scale against
    /// the given arrays; false with `hit` emptied when the object is inactive or nothing is hit.
    std::function<bool(const ObjectsManager::Objects& obj, Vector3 origin, Vector3 dir,
                       std::span<const Vector3> verts2, std::span<const Vector3> norms2,
                       std::span<const std::uint32_t> tris, std::span<const Color> colors, RayHit& hit)>
        cast;
    /// The selection tools' busy flags.
    std::function<bool()> maskSelectorIsSelecting;
    std::function<bool()> rectToolIsOn;
    std::function<bool()> rectToolDrawing;
    std::function<bool()> lineToolDrawing;
    std::function<bool()> lassoToolDrawing;
    /// brushSelection::setupAlphas and its progress, 0 to 100.
    std::function<void()> setupAlphas;
    std::function<float()> alphaLoadingState;

    /// The services the running app registered.
    static SculptingServices& instance();
};

/// Reads a flag entry: false while it is not registered.
inline bool readFlag(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace morvane
