#pragma once
// Union-find over indices stored as parent links: parent[x] == x at a root.

#include <algorithm>
#include <type_traits>
#include <vector>

namespace morvane {

// The root of x, halving the path on the way.
template <class Index>
Index findRoot(std::vector<Index>& parent, std::type_identity_t<Index> x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

// Joins the sets of x and y under the lower of their roots.
template <class Index>
void joinSets(std::vector<Index>& parent, std::type_identity_t<Index> x, std::type_identity_t<Index> y) {
  x = findRoot(parent, x);
  y = findRoot(parent, y);
  if (x != y) parent[std::max(x, y)] = std::min(x, y);
}

}  // namespace morvane
