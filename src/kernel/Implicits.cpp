/*
 * Builds solids as trees of nodes that combine signed values: min joins, max intersects, and max
 * with a negated value subtracts. The factories check their operands first, because the node
 * classes use them unchecked. Nodes hold shared pointers to const operands, so one shape can sit
 * in several trees and lives as long as any of them.
 */
#include "kernel/Implicits.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

class Sphere final : public Implicit3d {
 public:
  Sphere(const Vector3d& c, double r) : c_(c), r_(r) {}
  double value(const Vector3d& p) const override { return distance(p, c_) - r_; }
  AxisAlignedBox3d bounds() const override { return {c_ - Vector3d{r_, r_, r_}, c_ + Vector3d{r_, r_, r_}}; }

 private:
  Vector3d c_;
  double r_;
};

class Union final : public Implicit3d {
 public:
  explicit Union(std::vector<ImplicitPtr> ops) : ops_(std::move(ops)) {
    for (const auto& op : ops_) bounds_.contain(op->bounds());
  }
  double value(const Vector3d& p) const override {
    double v = ops_[0]->value(p);
    for (std::size_t i = 1; i < ops_.size(); ++i) v = std::min(v, ops_[i]->value(p));
    return v;
  }
  AxisAlignedBox3d bounds() const override { return bounds_; }

 private:
  std::vector<ImplicitPtr> ops_;
  AxisAlignedBox3d bounds_;
};

class Intersection final : public Implicit3d {
 public:
  // Reads the member ops_, since the parameter has been moved from; this relies on ops_ being
  // declared before bounds_.
  explicit Intersection(std::vector<ImplicitPtr> ops) : ops_(std::move(ops)), bounds_(ops_[0]->bounds()) {
    for (const auto& op : ops_) bounds_ = bounds_.intersection(op->bounds());
  }
  double value(const Vector3d& p) const override {
    double v = ops_[0]->value(p);
    for (std::size_t i = 1; i < ops_.size(); ++i) v = std::max(v, ops_[i]->value(p));
    return v;
  }
  AxisAlignedBox3d bounds() const override { return bounds_; }

 private:
  std::vector<ImplicitPtr> ops_;
  AxisAlignedBox3d bounds_;
};

// Negating a subtracted value swaps its inside and outside. Taking radius 1 from radius 2 about
// one centre, a point 0.5 out gives max(-1.5, 0.5) = 0.5, outside, and one 1.5 out gives max(-0.5,
// -0.5) = -0.5, inside.
class Difference final : public Implicit3d {
 public:
  Difference(ImplicitPtr a, std::vector<ImplicitPtr> subtracted) : a_(std::move(a)), sub_(std::move(subtracted)) {}
  double value(const Vector3d& p) const override {
    double v = a_->value(p);
    for (const auto& s : sub_) v = std::max(v, -s->value(p));
    return v;
  }
  // Subtracting never adds to the solid, so the first operand's box still holds it.
  AxisAlignedBox3d bounds() const override { return a_->bounds(); }

 private:
  ImplicitPtr a_;
  std::vector<ImplicitPtr> sub_;
};

// An empty list is allowed only for the subtracted shapes; Union and Intersection read their first
// operand unconditionally.
KernelStatus checkOperands(const std::vector<ImplicitPtr>& ops, bool allowEmpty) {
  if (ops.empty() && !allowEmpty) return kernelError(KernelErrorCode::InvalidArgument, "no operands");
  if (std::any_of(ops.begin(), ops.end(), [](const ImplicitPtr& p) { return !p; })) {
    return kernelError(KernelErrorCode::InvalidArgument, "a null operand");
  }
  return {};
}

}  // namespace

KernelResult<ImplicitPtr> implicitSphere(const Vector3d& centre, double radius) {
  // Radius 0 passes; its value is never negative, so it has no inside.
  if (!centre.isFinite() || !std::isfinite(radius) || radius < 0) {
    return kernelError(KernelErrorCode::InvalidArgument, "sphere needs a finite centre and a radius of 0 or more");
  }
  return ImplicitPtr(std::make_shared<Sphere>(centre, radius));
}

KernelResult<ImplicitPtr> implicitUnion(std::vector<ImplicitPtr> operands) {
  if (auto s = checkOperands(operands, false); !s) return s.error();
  if (operands.size() == 1) return std::move(operands[0]);
  return ImplicitPtr(std::make_shared<Union>(std::move(operands)));
}

KernelResult<ImplicitPtr> implicitIntersection(std::vector<ImplicitPtr> operands) {
  if (auto s = checkOperands(operands, false); !s) return s.error();
  if (operands.size() == 1) return std::move(operands[0]);
  return ImplicitPtr(std::make_shared<Intersection>(std::move(operands)));
}

KernelResult<ImplicitPtr> implicitDifference(ImplicitPtr a, std::vector<ImplicitPtr> subtracted) {
  if (!a) return kernelError(KernelErrorCode::InvalidArgument, "a null operand");
  if (auto s = checkOperands(subtracted, true); !s) return s.error();
  // With nothing to subtract, the same node is handed back without a wrapper.
  if (subtracted.empty()) return a;
  return ImplicitPtr(std::make_shared<Difference>(std::move(a), std::move(subtracted)));
}

}  // namespace morvane
