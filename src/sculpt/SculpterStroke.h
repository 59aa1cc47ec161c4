#pragma once
// The stroke records of the brush engine. A stroke sample (Sculpter::stroke) carries, for each of
// its mirror or radial copies, the brush centre in the object frame, the brush's facing direction
// and orientation and the stroke direction, plus the sample's radius, pen-pressure factor and
// alpha roll. Sculpter::FH is a first-hit record; samples carry copies of the engine's
// first-hit list.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "sculpt/Raycasting.h"
#include "sculpt/Sculpter.h"

#include <array>
#include <vector>

namespace morvane {

struct Sculpter::FH {
    Vector3 point;
    Vector3 pointLocal;
    Vector3 normal;
    int triIndex = 0;
    Quaternion brushRot;

    FH() = default;
    FH(Vector3 point_, Vector3 pointLocal_, Vector3 normal_, int triIndex_, Quaternion brushRot_)
        : point(point_), pointLocal(pointLocal_), normal(normal_), triIndex(triIndex_), brushRot(brushRot_) {}
};

struct Sculpter::stroke {
    /// One empty hit record; nothing fills it.
    std::vector<Raycasting::RayHit> hits;
    std::vector<FH> firstHits;
    /// Number of copies: always the length of brushPosition.
    int hitsCount = 0;
    /// Per copy, in the object frame; copy 0 is the sample itself.
    std::vector<Vector3> brushPosition;
    /// Per copy: the brush's facing direction.
    std::vector<Vector3> brushForward;
    /// Per copy: the brush's orientation.
    std::vector<Quaternion> brushRotation;
    /// Always empty.
    std::vector<Vector3> lastbrushPosition;
    bool first = true;
    /// Pen-pressure factor of the strength, 1 when pressure does not apply.
    float pressure = 1.0f;
    /// Brush radius in object units.
    float br_size = 0.0f;
    /// Extra roll of the brush alpha: (angle, 0), (roll, -roll) or (0, 0).
    std::array<float, 2> brush_addrotation{0.0f, 0.0f};
    /// Per copy: the stroke direction.
    std::vector<Vector3> brush_dir;

    stroke() = default;
    /// The copy count is taken from the positions; `copyCount` is not used.
    stroke(std::vector<Raycasting::RayHit> hits_, std::vector<FH> firstHits_, int copyCount,
           std::vector<Vector3> positions, std::vector<Vector3> forwards, std::vector<Quaternion> rotations,
           bool first_, float pressure_, std::vector<Vector3> lastPositions)
        : hits(std::move(hits_)),
          firstHits(std::move(firstHits_)),
          hitsCount(static_cast<int>(positions.size())),
          brushPosition(std::move(positions)),
          brushForward(std::move(forwards)),
          brushRotation(std::move(rotations)),
          lastbrushPosition(std::move(lastPositions)),
          first(first_),
          pressure(pressure_) {}
};

}  // namespace morvane
