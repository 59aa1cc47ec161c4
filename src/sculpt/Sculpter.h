#pragma once
// The brush engine (single instance Sculpter::dis): stroke capture, the brush pass and the
// stroke end. Its stroke records, which capture fills and the brush workers read, are defined in
// SculpterStroke.h.

namespace morvane {

class Sculpter {
public:
    struct stroke;
    struct FH;
    struct BrushWorldCords;
};

}  // namespace morvane
