/*
 * Sweeps a four-point section along a fixed path; success moves the mesh into resultMesh, and a
 * refusal leaves its message in failure.
 */
#include "meshops/ThreadVoxelBox.h"

#include "kernel/TubeGenerator.h"

namespace morvane {

void ThreadVoxelBox::ThreadFunction(std::stop_token) {
    const Vector3d path[] = {{0, 0, 0}, {0, 1, 0}, {1, 3, 0}, {0, 10, 0}};
    const Vector2d section[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    KernelResult<TubeMesh> tube = generateTube(path, section);
    if (tube) resultMesh = std::move(tube->mesh);
    else failure = tube.error().message;
}

}  // namespace morvane
