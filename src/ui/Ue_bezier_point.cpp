#include "ui/Ue_bezier_point.h"

#include "platform/scene/CloneMap.h"

namespace morvane {

void Ue_bezier_point::remapReferences(const CloneMap& map) {
    map.remap(ue_Bezier_Container);
    point.reset();  // the editor links each copy it makes
}

void Ue_bezier_point::drag() {
    Ue_bezier_container* editor = ue_Bezier_Container.get();
    if (std::shared_ptr<Ue_bezier_container::Point> p = point.lock(); editor && p) editor->point_drag(p);
}

}  // namespace morvane
