/*
 * Publishes the component that woke last, until that same component is destroyed.
 */
#include "projects/Analytics.h"

namespace morvane {

void Analytics::awake() { instance = this; }

void Analytics::onDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace morvane
