#pragma once
// Small helpers that panel builders call.

namespace morvane {

class Node;

struct ObjectsMethodes {
    /// Returns `node` unchanged (panel builders call it after building their buttons).
    static Node* refrech(Node* node) { return node; }
    /// Linear remap of x from in_min..in_max to out_min..out_max; out_min for an empty input
    /// range.
    static float Map(float x, float in_min, float in_max, float out_min, float out_max) {
        if (in_max == in_min) return out_min;
        return (x - in_min) * (out_max - out_min) / (in_max - in_min) + out_min;
    }
};

}  // namespace morvane
