/*
 * Counts actions on the component that woke last, while it is registered.
 */
#include "projects/a_d.h"

namespace morvane {

void a_d::actionTaken() {
    if (instance) ++instance->actionsTaken;
}

void a_d::awake() { instance = this; }

void a_d::onDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace morvane
