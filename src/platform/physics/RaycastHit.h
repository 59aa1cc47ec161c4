#pragma once
// Where a cast met a collider.

#include "platform/base/Vector3.h"

namespace morvane {

class Collider;
class Node;

struct RaycastHit {
    Node* node = nullptr;          // the collider's node
    Collider* collider = nullptr;
    Vector3 point;                 // on the collider's surface, world space
    Vector3 normal;                // unit surface normal there, facing the cast
    float distance = 0.0f;         // along the cast, from its origin to the ray point or sphere centre
    int triangleIndex = -1;        // mesh colliders only
};

}  // namespace morvane
