#pragma once
// What the displacement-stamp kernel reads of a vector displacement map: its measure, which
// optional layers it carries and its bilinear sample. The map library's maps provide it; the
// workers only read it, from several threads, while a stroke runs.

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

namespace morvane {

class DisplacementStampMap {
public:
    /// One sample: the offset, and the colour (white without a colour layer), gloss and metalness
    /// (0 without their layers) of the cell.
    struct Data {
        Vector3 offset;
        Color color = Color::white;
        float gloss = 0.0f;
        float metal = 0.0f;
    };

    virtual ~DisplacementStampMap() = default;

    /// Largest absolute component of any recorded offset, in object units.
    virtual float measure() const = 0;
    virtual bool has_colors() const = 0;
    virtual bool has_gloss() const = 0;
    virtual bool has_metal() const = 0;
    /// The sample under `vert_position` of a stamp of `size` over a plane of `plane_size`;
    /// `normal` and `rotation` are accepted and not used. Any thread.
    virtual Data get_data(Vector3 vert_position, float size, Vector3 normal, float plane_size,
                          float rotation) const = 0;
};

}  // namespace morvane
