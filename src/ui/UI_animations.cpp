/*
 * Runs a node's scale towards a uniform target as a per-frame task started on the owner component.
 * The node is held by handle and tested again after each wait, because it may be destroyed between
 * frames.
 */
#include "ui/UI_animations.h"

#include "platform/base/Clock.h"
#include "platform/base/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace morvane {

TaskHandle UI_animations::animate_scale(Node& node, Component& owner, float scale, float time) {
    return owner.startTask(scaleTask(NodeHandle(&node), scale, time));
}

Task UI_animations::scaleTask(NodeHandle node, float scale, float time) {
    if (!node) co_return;
    const Vector3 from = node->transform().localScale();
    const Vector3 to{scale, scale, scale};
    // With time 0 or less the loop is skipped, which also avoids dividing by zero, and the target
    // is set directly below.
    for (float t = 0.0f; t < time; t += Clock::main().deltaTime()) {
        if (!node) co_return;
        node->transform().setLocalScale(Vector3::LerpUnclamped(from, to, Mathf::Clamp01(t / time)));
        co_await nextFrame();
    }
    if (!node) co_return;
    // Sets the exact target, since the last step in the loop stays short of it.
    node->transform().setLocalScale(to);
    co_await nextFrame();
}

}  // namespace morvane
