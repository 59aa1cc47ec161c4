/*
 * Copies the container's vertical anchored position into scroll_pos and back, each time through
 * unrestricted, which switches the scroll view's movement type around the access.
 */
#include "ui/ScrollSave.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/scene/CloneMap.h"

namespace morvane {

void ScrollSave::remapReferences(const CloneMap& map) {
    map.remap(main_container);
    map.remap(scrollView);
}

template <class F>
void ScrollSave::unrestricted(F change) {
    // Either handle may be empty: without a scroll view the change still runs, and without a
    // container only the movement type is switched.
    ScrollRect* scroll = scrollView.get();
    if (scroll) scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    if (RectTransform* rect = main_container.get()) change(*rect);
    // Elastic is set outright, whatever the type was before.
    if (scroll) scroll->setMovementType(ScrollRect::MovementType::Elastic);
}

void ScrollSave::save_scroll() {
    unrestricted([this](RectTransform& rect) { scroll_pos = rect.anchoredPosition().y; });
}

void ScrollSave::load_scroll() {
    unrestricted([this](RectTransform& rect) { rect.setAnchoredPosition({0.0f, scroll_pos}); });
}

void ScrollSave::reset_scroll() {
    unrestricted([](RectTransform& rect) { rect.setAnchoredPosition({0.0f, 0.0f}); });
}

}  // namespace morvane
