#pragma once
// The UI shaders of the shape widgets, drawn in the graphic's colour:
//   shape  the outline (3 pixels wide) of the rectangle, or with "_IsCircle" 1 of the ellipse
//          inscribed in it; "_Width" and "_Height" are the shape's size in pixels;
//   strip  the line's side strip: a line along its middle and hatching over its positive-x half,
//          the side the line acts on.

#include <memory>

namespace morvane {

class Shader;

struct SelectionShaders {
    static const std::shared_ptr<Shader>& shape();
    static const std::shared_ptr<Shader>& strip();
};

}  // namespace morvane
