#pragma once
// One undo snapshot of a scene object: its mesh arrays, paint, transform, deleted flag and
// subdivision level at recording. The arrays are paged and share every page that did not
// change with the snapshot before, so a stroke on a large mesh stores only what it touched.
// A snapshot is never written after recording; release() drops its arrays for good.

#include "core/Objects.h"
#include "core/PagedArray.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <cstdint>

namespace morvane {

struct ObjectsManager::meshData {
    /// The record the snapshot belongs to.
    Objects* Object = nullptr;
    /// The record's deleted flag.
    bool delete_ = false;
    /// 0 mesh change (strokes, mesh commands, deletion), 1 transform change, 2 creation.
    int meshDataOrTransform = 0;
    bool vertsOnly = false;
    PagedArray<Vector3> verts;
    PagedArray<std::uint32_t> tris;
    PagedArray<Color> colors;
    PagedArray<float> glossiness_;
    PagedArray<float> metalness_;
    /// The first uv set, so that a restore keeps it.
    PagedArray<Vector2> uvs;
    Vector3 scale;
    Vector3 position;
    Vector3 rotation;
    int subdivisions = 0;
    bool released = false;

    void release() {
        verts.release();
        tris.release();
        colors.release();
        glossiness_.release();
        metalness_.release();
        uvs.release();
        released = true;
    }

    template <class Visit>
    void forEachPage(Visit&& visit) const {
        verts.forEachPage(visit);
        tris.forEachPage(visit);
        colors.forEachPage(visit);
        glossiness_.forEachPage(visit);
        metalness_.forEachPage(visit);
        uvs.forEachPage(visit);
    }
};

}  // namespace morvane
