/*
 * Sweeps a 2D section along a 3D path. Each path point first gets a frame, carried along so the
 * section doesn't spin; each ring is then the section laid into its frame's n, b plane, and
 * neighbouring rings are joined by pairs of triangles. The section's signed area sets both the
 * winding and the sign of the normals, so the two always agree. The input checks come first, since
 * the frame code needs a finite path that moves.
 */
#include "kernel/TubeGenerator.h"

#include <cmath>
#include <numbers>

#include "kernel/KernelLimits.h"

namespace morvane {
namespace {

// Right-handed unit axes: t along the path, n and b across it, with b = t x n.
struct Frame {
  Vector3d t, n, b;
};

// Rotation-minimising frames by double reflection (Wang et al. 2008).
std::vector<Frame> pathFrames(std::span<const Vector3d> path, bool closed) {
  const int count = static_cast<int>(path.size());
  auto at = [&](int i) { return path[(i + count) % count]; };
  std::vector<Vector3d> tangents(count);
  Vector3d previous;
  for (int i = 0; i < count; ++i) {
    const bool first = i == 0 && !closed, last = i == count - 1 && !closed;
    const Vector3d in = first ? Vector3d{} : (at(i) - at(i - 1)).normalized();
    const Vector3d out = last ? Vector3d{} : (at(i + 1) - at(i)).normalized();
    Vector3d t = (in + out).normalized();
    // In a hairpin the two directions cancel and the outgoing one wins. A point between two copies
    // of itself has neither and takes the tangent before it.
    if (t.lengthSquared() == 0) t = out.lengthSquared() > 0 ? out : in;
    if (t.lengthSquared() == 0) t = previous;
    tangents[i] = t;
    if (t.lengthSquared() > 0) previous = t;
  }
  // Points repeated at the very start take the first real tangent.
  for (int i = count - 1; i > 0; --i) {
    if (tangents[i - 1].lengthSquared() == 0) tangents[i - 1] = tangents[i];
  }

  std::vector<Frame> frames(count);
  const Vector3d t0 = tangents[0];
  // The helper must not be near parallel to t0. With |t0.x| at 0.9 or more, |t0.y| is at most
  // about 0.44, so neither cross product comes close to zero.
  const Vector3d helper = std::abs(t0.x) < 0.9 ? Vector3d{1, 0, 0} : Vector3d{0, 1, 0};
  frames[0].t = t0;
  frames[0].n = helper.cross(t0).normalized();
  // Mirrors the frame along the step between the points, then along the difference between the
  // mirrored tangent and tNext; two mirrorings make a rotation. On a straight path the first flips
  // t and the second flips it back, leaving n alone. A repeated point skips the first. b is left
  // for the end, as untwisting still changes n.
  auto transport = [&](const Frame& f, const Vector3d& from, const Vector3d& to, const Vector3d& tNext) {
    Frame g{tNext, f.n, {}};
    const Vector3d v1 = to - from;
    const double c1 = v1.dot(v1);
    Vector3d r = f.n, t = f.t;
    if (c1 > 0) {
      r = r - v1 * (2 / c1 * v1.dot(r));
      t = t - v1 * (2 / c1 * v1.dot(t));
    }
    const Vector3d v2 = tNext - t;
    const double c2 = v2.dot(v2);
    if (c2 > 0) r = r - v2 * (2 / c2 * v2.dot(r));
    // Keep it exactly perpendicular and unit against drift.
    g.n = (r - tNext * r.dot(tNext)).normalized();
    return g;
  };
  for (int i = 1; i < count; ++i) frames[i] = transport(frames[i - 1], path[i - 1], path[i], tangents[i]);
  if (closed) {
    // Carried once round the loop the frame comes back twisted; spread the correction evenly.
    const Frame back = transport(frames[count - 1], path[count - 1], path[0], tangents[0]);
    // Signed angle about the start tangent from the returned n to the first one, within -pi to pi.
    const double twist = std::atan2(back.n.cross(frames[0].n).dot(tangents[0]), back.n.dot(frames[0].n));
    for (int i = 1; i < count; ++i) {
      // With 4 points and a twist of 40 degrees, points 1 to 3 turn by 10, 20 and 30, and the
      // closing segment takes up the remaining 10.
      const double angle = twist * i / count;
      const Frame& f = frames[i];
      const Vector3d side = f.t.cross(f.n);
      frames[i].n = f.n * std::cos(angle) + side * std::sin(angle);
    }
  }
  for (Frame& f : frames) f.b = f.t.cross(f.n);
  return frames;
}

}  // namespace

KernelResult<std::vector<Vector2d>> circlePolygon(double radius, int segments, double phase) {
  if (segments < 3 || static_cast<std::int64_t>(segments) > kMaxMeshElements || !(radius > 0) || !std::isfinite(radius) ||
      !std::isfinite(phase)) {
    return kernelError(KernelErrorCode::InvalidArgument, "a circle needs 3 or more segments and a radius above 0");
  }
  std::vector<Vector2d> points(segments);
  for (int s = 0; s < segments; ++s) {
    // The first point isn't repeated at the end: 4 segments of radius 1 from phase 0 give (1, 0),
    // (0, 1), (-1, 0), (0, -1), counter-clockwise.
    const double a = phase + 2 * std::numbers::pi * s / segments;
    points[s] = {radius * std::cos(a), radius * std::sin(a)};
  }
  return points;
}

KernelResult<TubeMesh> generateTube(std::span<const Vector3d> path, std::span<const Vector2d> section,
                                    const TubeSettings& settings) {
  const bool closed = settings.closedLoop;
  if (path.size() < (closed ? 3u : 2u)) {
    return kernelError(KernelErrorCode::InvalidArgument, "a tube path needs 2 points, a closed loop 3");
  }
  if (section.size() < 3) return kernelError(KernelErrorCode::InvalidArgument, "a tube section needs 3 points");
  for (const Vector3d& p : path) {
    if (!p.isFinite()) return kernelError(KernelErrorCode::InvalidArgument, "a path point is not finite");
  }
  double area2 = 0;
  for (std::size_t s = 0; s < section.size(); ++s) {
    const Vector2d& a = section[s];
    const Vector2d& b = section[(s + 1) % section.size()];
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) {
      return kernelError(KernelErrorCode::InvalidArgument, "a section point is not finite");
    }
    // Shoelace sum, twice the signed area: a counter-clockwise unit square gives 2, a clockwise
    // one -2.
    area2 += a.x * b.y - b.x * a.y;
  }
  bool moves = false;
  // One point unlike the first is enough to give pathFrames a direction, which it spreads over
  // repeated points.
  for (std::size_t i = 1; i < path.size(); ++i) moves = moves || path[i] != path[0];
  if (!moves) return kernelError(KernelErrorCode::InvalidArgument, "the tube path has no length");
  const bool capped = settings.capped && !closed;
  const std::int64_t rings = static_cast<std::int64_t>(path.size()), n = static_cast<std::int64_t>(section.size());
  // Counts both caps even when there are none, and runs in 64 bits ahead of the int casts in
  // reserve.
  if (rings * n + 2 > kMaxMeshElements || 2 * rings * n + 2 * n > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "tube has too many vertices");
  }

  const std::vector<Frame> frames = pathFrames(path, closed);
  // Counter-clockwise sections (in the frame's n, b plane) give outward quads in this order.
  const bool ccw = area2 >= 0;
  const double normalSign = ccw ? 1 : -1;
  std::vector<Vector2d> normals2(n);
  for (int s = 0; s < n; ++s) {
    const Vector2d& prev = section[(s + n - 1) % n];
    const Vector2d& cur = section[s];
    const Vector2d& next = section[(s + 1) % n];
    // An edge (dx, dy) turned to (dy, -dx) points to its right, outwards for a counter-clockwise
    // section: a square's bottom edge (1, 0) gives (0, -1). normalSign flips it for clockwise
    // ones.
    const Vector3d e0 = Vector3d{cur.y - prev.y, prev.x - cur.x, 0}.normalized();
    const Vector3d e1 = Vector3d{next.y - cur.y, cur.x - next.x, 0}.normalized();
    const Vector3d m = (e0 + e1).normalized() * normalSign;
    normals2[s] = {m.x, m.y};
  }

  TubeMesh tube;
  DMesh3& mesh = tube.mesh;
  mesh = DMesh3(MeshAttributes{true, false, true});
  mesh.reserve(static_cast<int>(rings * n + 2), static_cast<int>(2 * rings * n + 2 * n));
  const double vDen = closed ? static_cast<double>(rings) : static_cast<double>(rings - 1);
  for (int i = 0; i < rings; ++i) {
    const Frame& f = frames[i];
    for (int s = 0; s < n; ++s) {
      const int v = mesh.appendVertex(path[i] + f.n * section[s].x + f.b * section[s].y);
      mesh.setVertexNormal(v, Vector3f::from(f.n * normals2[s].x + f.b * normals2[s].y));
      mesh.setVertexUV(v, {static_cast<float>(double(s) / n), static_cast<float>(i / vDen)});
    }
  }
  // Relies on the rings being appended first and in order. Both indices wrap: with 4 rings of 6
  // points, ring(4, 0) is vertex 0 and ring(3, 6) is vertex 18.
  auto ring = [&](std::int64_t i, std::int64_t s) { return static_cast<int>((i % rings) * n + (s % n)); };
  auto add = [&](int a, int b, int c) {
    if (ccw) mesh.appendTriangle({a, b, c});
    else mesh.appendTriangle({a, c, b});
  };
  for (int i = 0; i < (closed ? rings : rings - 1); ++i) {
    for (int s = 0; s < n; ++s) {
      add(ring(i, s), ring(i, s + 1), ring(i + 1, s + 1));
      add(ring(i, s), ring(i + 1, s + 1), ring(i + 1, s));
    }
  }
  if (capped) {
    tube.startCapVertex = mesh.appendVertex(path.front());
    mesh.setVertexNormal(tube.startCapVertex, Vector3f::from(-frames.front().t));
    mesh.setVertexUV(tube.startCapVertex, {0.5f, 0.f});
    tube.endCapVertex = mesh.appendVertex(path.back());
    mesh.setVertexNormal(tube.endCapVertex, Vector3f::from(frames.back().t));
    mesh.setVertexUV(tube.endCapVertex, {0.5f, 1.f});
    for (int s = 0; s < n; ++s) {
      // The two fans run round in opposite orders, so the start cap faces back along the path and
      // the end cap forwards.
      add(tube.startCapVertex, ring(0, s + 1), ring(0, s));
      add(tube.endCapVertex, ring(rings - 1, s), ring(rings - 1, s + 1));
    }
  }
  return tube;
}

}  // namespace morvane
