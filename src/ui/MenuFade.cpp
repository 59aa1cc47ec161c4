#include "ui/MenuFade.h"

#include "platform/scene/Node.h"

namespace morvane {

// The depth scale stays 1: a flat (0) one would leave the node's transform without an inverse,
// and presses could no longer be placed inside it.
void MenuFade::onEnable() {
    node().transform().setLocalScale({0.5f, 0.5f, 1.0f});
    startTask(grow());
}

void MenuFade::onDisable() { node().transform().setLocalScale({1.0f / 3.0f, 1.0f / 3.0f, 1.0f}); }

Task MenuFade::grow() {
    for (int n = 2; n <= 4; ++n) {
        node().transform().setLocalScale({float(n) / 4.0f, float(n) / 4.0f, 1.0f});
        co_await waitRealSeconds(0.005);
    }
    co_await nextFrame();
}

}  // namespace morvane
