#pragma once
// Meshes queued by Graphics::drawMesh for the next render of a camera. An entry lasts for the
// frame it was queued in and the next, so entries no camera takes do not pile up. Main thread only.

#include "platform/base/Matrix4x4.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

class Material;
class Mesh;

class DrawQueue {
public:
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 matrix;
        std::shared_ptr<Material> material;
        int layer = 0;
        bool anyCamera = true;
        Handle<Camera> camera;  // when not anyCamera
        std::int64_t frame = 0;  // when it was queued
    };

    static DrawQueue& instance();

    void push(Entry entry);
    // Removes and returns the entries `camera` draws: those for it, and those for any camera
    // whose layer is in its culling mask. Entries for a camera that is gone are dropped.
    std::vector<Entry> take(const Camera& camera);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    // Drops the entries of earlier frames than the last one, and those of cameras that are gone.
    void prune();

    std::vector<Entry> entries_;
};

}  // namespace morvane
