#pragma once
// The redraw request every visible change ends with. The viewport registers its handler at
// start-up (it counts pending redraws, and several requests in one frame give one render);
// before that a request does nothing.

#include <functional>

namespace morvane {

struct RedrawRequest {
    static void render();
    /// Replaces the handler; an empty function removes it.
    static void setHandler(std::function<void()> handler);
};

}  // namespace morvane
