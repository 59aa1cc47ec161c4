#pragma once
// VertexSearch: the vertices of the working arrays inside one brush sphere, in ascending vertex
// order, each with its brush-alpha coordinates and its weight. A vertex is found unless it is
// locked (with locked vertices in use), faces away from the copy's facing direction by its
// stroke-start normal (with back-face culling), is not fully unmasked (with mask hiding), or
// lies farther from the centre than the radius (positions scaled by the node scale unless it is
// exactly 1); a vertex whose position is not a number is never found.
//
// Candidates come from the index's vertex grid (the cells around the sphere, then its overflow
// list), are tested in parallel on the sculpt arena into lists the index keeps, marked, and read
// back in vertex order, so the list is the one a scan over every vertex gives.
// O(candidates + span of found numbers / 64). One search at a time per index.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "sculpt/FoundVertex.h"
#include "sculpt/SculptingParams.h"

#include <cstdint>
#include <vector>

namespace morvane {

class VertexSearch {
public:
    /// One brush sphere.
    struct Sphere {
        Vector3 center;
        float radius = 0.0f;
        /// The copy's facing direction, for back-face culling.
        Vector3 forward;
        /// Turns the offset from the centre into the alpha's frame (with useAlpha).
        Quaternion alphaRotation;
        /// Vertices from this number on are not searched.
        std::uint32_t limit = UINT32_MAX;
    };

    /// `params` must have passed checkPassInput and outlive the search.
    VertexSearch(const Sculpting_findverts::Params& params, bool parallel);

    /// Replaces `out` with the vertices inside the sphere. A radius that is not a positive
    /// number finds nothing.
    void find(const Sphere& sphere, std::vector<FoundVertex>& out);

    /// The alpha roll of copy c of a sample: about z by (brush_addrotation - 90) degrees, after
    /// the copy's inverse brush rotation.
    static Quaternion alphaRotation(const Sculpter::stroke& sample, int c, std::span<const Quaternion> reversed);

private:
    bool accepts(std::uint32_t v, const Sphere& s, float rr) const;
    FoundVertex entry(std::uint32_t v, const Sphere& s, float rr) const;

    const Sculpting_findverts::Params& p_;
    bool parallel_;
    bool scaled_;
};

}  // namespace morvane
