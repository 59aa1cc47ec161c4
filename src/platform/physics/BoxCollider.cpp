/*
 * Splits the node's matrix into unit axes, world half sizes and a world centre, then has
 * sweepSphereAgainstBox find the first contact in world space. Distance and point come straight
 * from that contact; the normal is worked out afterwards from where the moving centre then stands.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/SphereSweep.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace morvane {

std::optional<RaycastHit> BoxCollider::cast(const Ray& ray, float castRadius, float maxDistance) const {
    const Matrix4x4& world = transform().localToWorldMatrix();
    Vector3 axes[3];
    Vector3 half;
    for (int i = 0; i < 3; ++i) {
        const Vector3 column = world.GetColumn(i).xyz();
        const float length = column.magnitude();
        if (length <= 0.0f) return std::nullopt;  // flattened to nothing
        axes[i] = column / length;
        // The axes are unit, so the scale goes into the half size: size 2 under scale 3 gives 3. A
        // negative size counts by its magnitude.
        half[i] = std::abs(size[i]) * 0.5f * length;
    }
    const Vector3 worldCenter = world.MultiplyPoint3x4(center);
    const std::optional<SweepContact> contact =
        sweepSphereAgainstBox(ray.origin, ray.direction, castRadius, worldCenter, axes, half, maxDistance);
    if (!contact) return std::nullopt;

    RaycastHit hit;
    hit.distance = contact->t;
    hit.point = contact->point;
    // The face the contact lies on: the axis along which the moving centre stands farthest out.
    const Vector3 offset = ray.GetPoint(contact->t) - worldCenter;
    int best = 0;
    float farthest = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float out = std::abs(Vector3::Dot(offset, axes[i])) - half[i];
        if (out > farthest) {
            farthest = out;
            best = i;
        }
    }
    const Vector3 away = ray.GetPoint(contact->t) - contact->point;
    // A plain ray ends on the surface itself, where away has no usable direction, so the face's
    // axis serves instead.
    hit.normal = castRadius > 0.0f && away.sqrMagnitude() > 0.0f
                     ? away.normalized()
                     : axes[best] * (Vector3::Dot(offset, axes[best]) >= 0.0f ? 1.0f : -1.0f);
    return hit;
}

}  // namespace morvane
