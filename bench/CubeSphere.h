#pragma once
// The mesh of the kernel and mesh-command benchmarks: a unit sphere projected from a cube whose
// faces are n x n grids, 12 n^2 triangles of even size, wound outwards.

#include "kernel/Vector3d.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace morvane {

struct CubeSphere {
    std::vector<Vector3d> points;  // unit length
    std::vector<std::int32_t> triangles;

    explicit CubeSphere(int n) {
        std::unordered_map<std::int64_t, std::int32_t> ids;
        auto vertex = [&](int i, int j, int k) {
            const std::int64_t key = (std::int64_t{i} * (n + 1) + j) * (n + 1) + k;
            auto [it, inserted] = ids.try_emplace(key, std::int32_t(points.size()));
            if (inserted) points.push_back(Vector3d{2.0 * i / n - 1, 2.0 * j / n - 1, 2.0 * k / n - 1}.normalized());
            return it->second;
        };
        triangles.reserve(std::size_t(36) * n * n);
        for (int axis = 0; axis < 3; ++axis)
            for (int side : {0, n})
                for (int u = 0; u < n; ++u)
                    for (int v = 0; v < n; ++v) {
                        auto at = [&](int a, int b) {
                            int c[3];
                            c[axis] = side;
                            c[(axis + 1) % 3] = a;
                            c[(axis + 2) % 3] = b;
                            return vertex(c[0], c[1], c[2]);
                        };
                        const std::int32_t q00 = at(u, v), q10 = at(u + 1, v), q01 = at(u, v + 1),
                                           q11 = at(u + 1, v + 1);
                        // (axis+1) x (axis+2) = +axis: outwards on the far side, reversed on the near one.
                        if (side == n) triangles.insert(triangles.end(), {q00, q10, q11, q00, q11, q01});
                        else triangles.insert(triangles.end(), {q00, q11, q10, q00, q01, q11});
                    }
    }
};

}  // namespace morvane
