/*
 * Walks the strip in equal steps twice, first to find where the row ends and then to emit the
 * stamps.
 */
#include "sculpt/StrokePreviewLayout.h"

namespace morvane {

std::vector<PreviewStamp> strokePreviewStamps(float width, float spacing, float size, float offset_sides,
                                              const std::function<float(float)>& profile) {
    std::vector<PreviewStamp> stamps;
    const float h = offset_sides / 2.0f;
    const float end = width - h;
    const float step = spacing / 100.0f * size;
    // Written as a negation, the step test also rejects NaN; a step of 0 would keep the walk below
    // from ending.
    if (h >= end || !(step > 0.0f) || width <= 0.0f) return stamps;
    // The last position the walk reaches decides the shift that centres the row.
    int last = 1;
    while (h + float(last) * step < end) ++last;
    const float centring = (width - h - (h + float(last) * step) - h) / 2.0f;
    for (int k = 0; h + float(k) * step < end; ++k) {
        const float x = centring + h + float(k) * step;
        const float t = x / width;
        // A profile value of 0.5 lies on the centre line; 0.7 at size 50 lies 0.2 * 50 * 5 = 50
        // units above it.
        stamps.push_back({Vector2(x, (profile(t) - 0.5f) * size * 5.0f), t * 360.0f});
    }
    return stamps;
}

}  // namespace morvane
