#include "platform/physics/MeshCollider.h"

#include "platform/physics/SphereSweep.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (mesh_ && mesh_->topology() == MeshTopology::Triangles)
        tree_ = std::make_shared<const TriangleBvh>(mesh_->vertices(), mesh_->indices());
    else
        tree_.reset();
}

std::optional<RaycastHit> MeshCollider::cast(const Ray& ray, float castRadius, float maxDistance) const {
    if (!tree_ || tree_->empty()) return std::nullopt;
    const Matrix4x4& world = transform().localToWorldMatrix();
    const Matrix4x4 local = world.inverse();
    // An affine map keeps the ray parameter, so local t is the world distance.
    const Vector3 origin = local.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = local.MultiplyVector(ray.direction);
    const Matrix4x4 normalMatrix = local.transpose();
    const auto faceNormal = [&](int triangle) {
        const Vector3 a = tree_->corner(triangle, 0);
        const Vector3 n = Vector3::Cross(tree_->corner(triangle, 1) - a, tree_->corner(triangle, 2) - a);
        return normalMatrix.MultiplyVector(n).normalized();
    };

    RaycastHit hit;
    if (castRadius <= 0.0f) {
        const std::optional<TriangleBvh::Hit> found = tree_->raycast(origin, direction, maxDistance);
        if (!found) return std::nullopt;
        hit.distance = found->t;
        hit.point = ray.GetPoint(found->t);
        hit.normal = faceNormal(found->triangle);
        hit.triangleIndex = found->triangle;
        return hit;
    }

    // Sweep in world space, where the sphere is round; boxes are grown by the radius measured
    // in local units along the most shrunk axis, which keeps them conservative.
    float smallestScale = INFINITY;
    for (int i = 0; i < 3; ++i) smallestScale = std::min(smallestScale, world.GetColumn(i).xyz().magnitude());
    if (!(smallestScale > 0.0f)) return std::nullopt;
    // A mirroring placement turns the winding over; swap two corners to keep the front outside.
    const bool mirrored = world.determinant() < 0.0f;
    std::optional<SweepContact> best;
    tree_->visit(origin, direction, castRadius / smallestScale, maxDistance, [&](int triangle, float limit) {
        const Vector3 a = world.MultiplyPoint3x4(tree_->corner(triangle, 0));
        const Vector3 b = world.MultiplyPoint3x4(tree_->corner(triangle, mirrored ? 2 : 1));
        const Vector3 c = world.MultiplyPoint3x4(tree_->corner(triangle, mirrored ? 1 : 2));
        const std::optional<SweepContact> contact =
            sweepSphereAgainstTriangle(ray.origin, ray.direction, castRadius, a, b, c, limit);
        if (!contact) return limit;
        best = contact;
        hit.triangleIndex = triangle;
        return contact->t;
    });
    if (!best) return std::nullopt;
    hit.distance = best->t;
    hit.point = best->point;
    const Vector3 away = ray.GetPoint(best->t) - best->point;
    hit.normal = away.sqrMagnitude() > 0.0f ? away.normalized() : faceNormal(hit.triangleIndex);
    return hit;
}

}  // namespace morvane
