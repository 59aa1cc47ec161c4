#pragma once
// The kit's scale animation: from the node's current scale to a uniform target over a duration
// of game time, one step per frame, so a new animation started midway never jumps.

#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

namespace morvane {

class Component;
class Node;

struct UI_animations {
    /// Scales `node` to (scale, scale, scale) over `time` seconds; the task belongs to `owner`
    /// and stops, leaving the scale reached, when the owner is hidden or destroyed.
    static TaskHandle animate_scale(Node& node, Component& owner, float scale, float time);
    /// The animation itself.
    static Task scaleTask(NodeHandle node, float scale, float time);
};

}  // namespace morvane
