#pragma once
// What a component tells layouts about the size it wants. A negative value means "no opinion":
// when a node carries several elements, the one with the highest layoutPriority that has an
// opinion wins, and among equal priorities the largest value (see LayoutUtility).
//
// The calculate hooks run bottom-up before the values are read: the horizontal one before any
// width is read, the vertical one after all widths are set (text wraps to its width).

namespace morvane {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}

    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace morvane
