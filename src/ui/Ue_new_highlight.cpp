/*
 * start either destroys the component at once or hands a copy of the template to fade, which
 * removes both at the end.
 */
#include "ui/Ue_new_highlight.h"

#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_new_highlight::remapReferences(const CloneMap& map) {
    map.remap(highlight_template);
    map.remap(img);
    map.remap(obj);
}

void Ue_new_highlight::start() {
    const Node* templ = highlight_template.get();
    if (!active || !templ) {
        destroy();
        return;
    }
    Node& copy = Node::instantiate(*templ, &node(), false);
    copy.setAsFirstSibling();
    copy.setActive(true);
    obj = NodeHandle(&copy);
    img = Handle<Graphic>(copy.getComponent<Graphic>());
    startTask(fade());
}

Task Ue_new_highlight::fade() {
    for (int x = 0; x < 10; ++x) {
        // Fetched again after each wait, as the graphic may be gone by then.
        if (Graphic* g = img.get()) {
            Color c = g->color();
            // Runs from 1.0 at x = 0 to 0.1 at x = 9; the copy is destroyed after that last wait.
            c.a = 1.0f - float(x) / 10.0f;
            g->setColor(c);
        }
        co_await waitSeconds(fade_speed / 10.0f);
    }
    if (Node* made = obj.get()) made->destroy();
    destroy();
}

}  // namespace morvane
