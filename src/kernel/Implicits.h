#pragma once
// Bounded implicit functions: value(p) < 0 inside the solid, > 0 outside, 0 on the surface, and a
// box that holds the whole surface. Built as immutable expression trees of shared nodes, so a
// growing sketch can keep combining its previous expression with a new shape. Cost of value():
// one visit per node of the tree. Safe to evaluate from many threads.
//
// The factories refuse bad input (negative or non-finite radius, an empty or null operand list)
// with an error result. The trilinear grid implicit is in TrilinearGridImplicit.h.

#include <memory>
#include <vector>

#include "kernel/AxisAlignedBox3d.h"
#include "kernel/KernelResult.h"
#include "kernel/Vector3d.h"

namespace morvane {

class Implicit3d {
 public:
  virtual ~Implicit3d() = default;
  virtual double value(const Vector3d& p) const = 0;
  virtual AxisAlignedBox3d bounds() const = 0;
};

using ImplicitPtr = std::shared_ptr<const Implicit3d>;

// Signed distance to a sphere: |p - centre| - radius.
KernelResult<ImplicitPtr> implicitSphere(const Vector3d& centre, double radius);
// min of the operands; bounds = union of their bounds. One operand gives itself back.
KernelResult<ImplicitPtr> implicitUnion(std::vector<ImplicitPtr> operands);
// max of the operands; bounds = intersection of their bounds.
KernelResult<ImplicitPtr> implicitIntersection(std::vector<ImplicitPtr> operands);
// First operand minus all the others: max(a, -b1, -b2, ...); bounds = the first operand's.
KernelResult<ImplicitPtr> implicitDifference(ImplicitPtr a, std::vector<ImplicitPtr> subtracted);

}  // namespace morvane
