/*
 * Maps points into a rectangle's own coordinates, using its ordered edges so that negative sizes
 * work.
 */
#include "platform/base/Rect.h"

#include "platform/base/Mathf.h"

namespace morvane {

Vector2 Rect::PointToNormalized(Vector2 p) const {
    return {Mathf::InverseLerp(xMin(), xMax(), p.x), Mathf::InverseLerp(yMin(), yMax(), p.y)};
}

}  // namespace morvane
