/*
 * Moves each entry into shared const ownership, so holders outlast clear().
 */
#include "projects/KeptObjects.h"

#include <utility>

namespace morvane {

void KeptObjects::add(ProjectObject entry) { entries_.push_back(std::make_shared<const ProjectObject>(std::move(entry))); }

}  // namespace morvane
