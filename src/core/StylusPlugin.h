#pragma once
// The stylus plug-in as the input state reads it: per-touch pressure and tool type arrays,
// indexed like the platform's touch list of the same frame. Where no plug-in is registered
// the input state reads pressure and tool type from the platform's own touches.

#include <span>

namespace morvane {

class StylusPlugin {
public:
    virtual ~StylusPlugin() = default;
    virtual std::span<const float> touch_pressure() const = 0;
    /// 0 finger, anything else stylus.
    virtual std::span<const int> touch_type() const = 0;
    virtual bool penSupported() const = 0;
};

}  // namespace morvane
