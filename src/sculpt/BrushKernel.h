#pragma once
// BrushKernel: the kernel step of one brush pass - what the selected tool does to the vertices a
// search found. For every stroke sample, every copy and every vertex of the copy's list (in
// ascending vertex order): the paint step (colour, gloss, metalness toward the paint values),
// then, with the node's scale applied, exactly one of automatic smoothing (the second pass),
// smoothing, masking or the kernel of the tool index's row; then the scale is taken off again.
// Rows without a kernel only scale and unscale.
//
// Offsets are lengths: below the reference radius they shrink with the brush's world radius, so
// that a small brush makes a proportionally small change instead of moving vertices many radii
// (at and above it they are the formulas' own). The plane tools keep the plane they find at the
// stroke's anchor for the whole stroke and leave alone what lies farther than the radius from
// it, so a stroke over a curved surface makes a flat facet rather than a trench. Smoothing
// averages every neighbour of a vertex and moves it at most half way per sample: a full jump,
// repeated by the samples of a stroke, turns the triangles of an uneven mesh over.
//
// Per-pass, per-sample and per-copy quantities are computed once; the vertex loop allocates
// nothing. Lists are processed in parallel on the sculpt arena when the step of every vertex
// reads and writes that vertex only; the smoothing kernels and the colour blur read neighbours
// that earlier vertices of the same list changed, so they run in list order. Both orders give the
// same bits.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "sculpt/FoundVertex.h"
#include "sculpt/SculptingParams.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace morvane {

class BrushKernel {
public:
    /// The two workers differ only in the displacement stamp's colour options.
    enum class Worker { threaded, single };

    /// `params` must have passed checkPassInput and outlive the kernel.
    BrushKernel(const Sculpting_findverts::Params& params, Worker worker, bool parallel);

    /// L: the pass strength.
    float strength() const { return L_; }
    /// r: the radius of a sample.
    float radius(const Sculpter::stroke& sample) const;

    /// The step for one sample over copies 0 .. lists.size() - 1, with the copies' normals
    /// (pointing into the surface). lists.size() must not exceed the sample's copy count or
    /// normals.size().
    void applySample(const Sculpter::stroke& sample, std::span<const std::vector<FoundVertex>> lists,
                     std::span<const Vector3> normals);

    /// The snake-hook move, once the snake-hook kernel ran.
    std::optional<Vector3> screen_point_delta() const { return delta_; }
    /// Per copy, the plane tools' anchor normals when this pass measured new ones; else empty.
    std::vector<Vector3> anchor_normals() const { return anchorMeasured_ ? anchor_ : std::vector<Vector3>{}; }

    /// World radius at which offsets are the formulas' own: the default size on the sphere a
    /// new scene shows.
    static constexpr float kReferenceRadius = 0.25f;
    /// The planar tool's plane lies at most this fraction of the radius below the anchor plane.
    static constexpr float kMaxPlaneDepth = 0.5f;
    /// Smoothing moves a vertex at most this share of the way to its neighbours' average.
    static constexpr float kMaxSmoothStep = 0.5f;

private:
    struct Copy;

    Copy copyOf(const Sculpter::stroke& sample, int c, Vector3 n) const;
    Vector3 copyTransform(Vector3 v, int c) const;
    void vertex(const Copy& copy, const FoundVertex& entry, int pass) const;
    template <class Visit>
    void forEachNeighbourCorner(std::uint32_t i, Visit&& visit) const;
    Vector3 neighbourAverage(std::uint32_t i, Vector3 own) const;
    void blurColour(std::uint32_t i, float L) const;
    void stamp(const Copy& copy, std::uint32_t i, float m, Vector3& v, Vector3& old) const;

    const Sculpting_findverts::Params& p_;
    Worker worker_;
    bool parallel_;
    int t_;
    /// D: the drag factor of the drag kinds (1 for the others).
    float D_ = 1.0f;
    float L_ = 0.0f;
    float s_ = -1.0f;
    float k_ = 0.0f;
    float K_ = 0.0f;
    bool scaled_ = false;
    int passes_ = 1;
    bool hasOld_ = false;
    float beta_ = 0.0f;
    float touchDistance_ = 0.0f;  // |touch - anchor touch|, pixels
    std::shared_ptr<const CurveSnapshot> falloff_;
    std::shared_ptr<const CurveSnapshot> profile_;
    std::optional<Vector3> delta_;
    std::vector<Vector3> anchor_;  // the plane tools' normal per copy (zero: not yet known)
    bool anchorMeasured_ = false;
};

}  // namespace morvane
