#include "sculpt/SculptIndex.h"

#include "sculpt/SculptArena.h"

#include <tbb/parallel_invoke.h>

namespace morvane {

std::unique_ptr<SculptIndex> SculptIndex::build(std::span<const Vector3> vertices,
                                                std::span<const std::uint32_t> triangles, std::string* error) {
    std::optional<TriangleTree> tree = TriangleTree::build(vertices, triangles, error);
    if (!tree) return nullptr;
    std::unique_ptr<SculptIndex> index(new SculptIndex(std::move(*tree)));
    index->grid_.build(vertices);
    index->adjacency_.build(vertices.size(), triangles);
    index->normals_.build(vertices, triangles);
    index->marks_.resize(vertices.size());
    return index;
}

std::span<const std::uint32_t> SculptIndex::moved(std::span<const Vector3> vertices,
                                                  std::span<const std::uint32_t> triangles,
                                                  std::span<const std::uint32_t> movedVertices,
                                                  std::span<Vector3> normals) {
    std::span<const std::uint32_t> changed;
    SculptArena::get().execute([&] {
        tbb::parallel_invoke([&] { tree_.refit(vertices, movedVertices); },
                             [&] { grid_.update(vertices, movedVertices); },
                             [&] { changed = normals_.update(vertices, triangles, adjacency_, movedVertices, normals); });
    });
    return changed;
}

}  // namespace morvane
