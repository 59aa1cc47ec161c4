#pragma once
// Meshes and plain readers for the exchange tests: an asymmetric pyramid (apex up, towards +X
// and away from the front view), and readers that take our three formats back into arrays as
// other programs see them (the GLB through tinygltf's own loader).

#include "projects/exchange/ExchangeFrame.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::test {

/// What a file holds, in its own frame.
struct FileMesh {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    std::size_t objects = 0;
};

/// A closed pyramid, wound outwards in our frame, painted per vertex; its apex is the only
/// vertex at x = 2 (at y = 2, z = 1).
ExportSource asymmetricPyramid();
/// An icosphere of `subdivisions` levels and radius 1 with per-vertex normals and colours.
ExportSource sphere(int subdivisions);

FileMesh readObj(const std::filesystem::path& path);
FileMesh readStl(const std::filesystem::path& path);
FileMesh readGlb(const std::filesystem::path& path);

/// Six times the enclosed volume, right-handed: positive when triangles wind outwards in a
/// right-handed frame.
double signedVolume6(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& triangles);

std::string readText(const std::filesystem::path& path);

}  // namespace morvane::test
