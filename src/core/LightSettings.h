#pragma once
// Copies the light settings between two records that name them alike: a scene object and its
// duplicate, or a scene object and its project entry. The light itself is not touched.

namespace morvane {

template <class From, class To>
void copyLightSettings(const From& from, To& to) {
    to.light_type = from.light_type;
    to.light_color = from.light_color;
    to.light_intencity = from.light_intencity;
    to.light_range = from.light_range;
    to.light_shadow_strenght = from.light_shadow_strenght;
    to.light_shadows_type = from.light_shadows_type;
    to.light_spot_angle = from.light_spot_angle;
}

}  // namespace morvane
