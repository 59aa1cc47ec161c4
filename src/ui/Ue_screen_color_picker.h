#pragma once
// Marks the screen colour picker's node in panel descriptions; it has no fields or behaviour.

#include "platform/scene/Cloneable.h"

namespace morvane {

class Ue_screen_color_picker final : public Cloneable<Ue_screen_color_picker> {};

}  // namespace morvane
