#pragma once
// The whole-object mask and colour edits, on plain arrays. The mask is the colour's alpha (1 free,
// 0 fully masked); mask edits change only alpha, colour edits only red, green and blue (and gloss
// and metalness). Every edit is parallel over the vertices and each vertex writes only its own
// entry: the neighbour-based edits (grow, shrink, smooth) read the alphas as they were before the
// pass, so their result does not depend on the vertex numbering.
//
// Neighbour average of a vertex v: its own alpha plus the alpha of every other corner of each of
// its (at most six) triangles in the neighbour table, over their number; a neighbour shared by
// two of those triangles counts twice. Entries naming no triangle or no vertex are skipped.

#include "core/Objects.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

struct MaskOps {
    using Neighbours = ObjectsManager::Objects::VerticesNeighbors;

    static void flip(std::span<Color> colors);
    static void clear(std::span<Color> colors);
    /// Away from 0.5 by 0.2 (0.5 itself goes down), clamped to 0..1.
    static void sharpen(std::span<Color> colors);
    /// Every vertex whose neighbour average is below 1 becomes fully masked.
    static void grow(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles);
    /// Every vertex whose neighbour average is above 0 rises by twice that average (clamped).
    static void shrink(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles);
    /// `passes` passes of alpha = neighbour average.
    static void smooth(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles,
                       int passes);

    struct Fill {
        Color paint = Color::white;
        bool color = true;
        bool gloss = false;
        bool metal = false;
        float glossValue = 0.5f;
        float metalValue = 0.0f;
    };
    /// Moves each vertex's colour (and, as asked, gloss and metalness) towards the fill by its
    /// unmasked amount, alpha clamped to 0..1; alpha itself stays. gloss and metal may be empty
    /// when not asked for.
    static void fill(std::span<Color> colors, std::span<float> gloss, std::span<float> metal, const Fill& fill);
    /// Red, green and blue become 1; alpha stays.
    static void clearColor(std::span<Color> colors);

    struct Kept {
        std::vector<Vector3> vertices;
        std::vector<Color> colors;
        std::vector<float> gloss;
        std::vector<float> metal;
        std::vector<std::uint32_t> triangles;
    };
    /// The mesh without every triangle that has a corner with alpha below 1. Used vertices are
    /// renumbered in order of first use; unused ones go. Triangles naming no vertex are dropped.
    static Kept deleteMasked(std::span<const Vector3> vertices, std::span<const Color> colors,
                             std::span<const float> gloss, std::span<const float> metal,
                             std::span<const std::uint32_t> triangles);
};

}  // namespace morvane
