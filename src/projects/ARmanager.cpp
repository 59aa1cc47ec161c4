/*
 * Starts a task that waits one frame and then ends.
 */
#include "projects/ARmanager.h"

namespace morvane {

void ARmanager::start() { startTask(check()); }

Task ARmanager::check() { co_await nextFrame(); }

}  // namespace morvane
