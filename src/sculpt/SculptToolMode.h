#pragma once
// Marks a child of a tool's modes panel as one of the tool's mode buttons; the palette numbers
// the marked children in child order (sculptToolsSelection::tool::set_up_modes).

#include "platform/scene/Cloneable.h"

namespace morvane {

class SculptToolMode final : public Cloneable<SculptToolMode> {};

}  // namespace morvane
