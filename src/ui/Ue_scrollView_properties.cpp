/*
 * Carries the fade template's reference over when the settings are cloned.
 */
#include "ui/Ue_scrollView_properties.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_scrollView_properties::remapReferences(const CloneMap& map) { map.remap(fade_template); }

}  // namespace morvane
