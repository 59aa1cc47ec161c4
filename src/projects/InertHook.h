#pragma once
// A component without behaviour, registered under the names of the banner, reward, app-open
// advert and version-check hooks, so that a scene description naming one of them still loads.

#include "platform/scene/Component.h"

namespace morvane {

class InertHook final : public Component {};

}  // namespace morvane
