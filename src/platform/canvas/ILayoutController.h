#pragma once
// Components that set rectangles during layout. Controllers run top-down, parents before
// children, the horizontal pass for the whole tree before the vertical one. On one node the
// self controllers (which size their own rectangle, such as content-size fitters) run before
// the others (layout groups, which place the children).

namespace morvane {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};

/// A controller that drives its own rectangle.
class ILayoutSelfController : public ILayoutController {};

/// A controller that drives its children's rectangles.
class ILayoutGroup : public ILayoutController {};

}  // namespace morvane
