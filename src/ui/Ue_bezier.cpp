#include "ui/Ue_bezier.h"

namespace morvane {

Ue_bezier::Ue_bezier(const Ue_bezier& other) : Cloneable<Ue_bezier>(other) {
    curve_.publish(other.curve_.load());
}

}  // namespace morvane
