/*
 * Routes each input frame into handler calls through ExecuteEvents, keeping one PointerEventData
 * per pointer id in pointers_ between frames. process() brings the canvases up to date, feeds the
 * selected element, lets go of pointers the frame no longer lists, and then handles the listed
 * pointers and the wheel. processPointer refreshes position, delta and hit before anything else,
 * because the press, release, hover and drag steps read them from that shared record. A record
 * ends with an Ended or Canceled phase, with the pointer's absence from a frame, or when the
 * component is disabled.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/UiRaycaster.h"
#include "platform/base/Clock.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

namespace {

// Holds non-owning pointers in the order of enabling. onEnable adds and onDisable removes, so a
// system that is disabled and enabled again moves to the back, and current() then prefers the
// others.
std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The deepest common ancestor of two nodes (either may be null), or nullptr.
Node* commonRoot(Node* a, Node* b) {
    if (!a || !b) return nullptr;
    // Both walks start at the nodes themselves, so when a is an ancestor of b the result is a.
    // Going outwards from a makes the first match the deepest one.
    for (Node* x = a; x; x = x->parent())
        for (Node* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Compares squared lengths, which avoids a square root. With a threshold of 10, a move of (6, 8)
// gives 36 + 64 = 100 and starts the drag, while (6, 7) gives 85 and does not.
bool shouldStartDrag(const PointerEventData& data, int threshold) {
    if (!data.useDragThreshold) return true;
    return (data.pressPosition - data.position).sqrMagnitude() >= float(threshold) * float(threshold);
}

constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

// Pointer records stay behind because each is uniquely owned and points back to the system that
// made it. Text held in the in-memory clipboard is not copied either.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem>(other), dragThreshold_(other.dragThreshold_), inputSource_(other.inputSource_),
      textInputHandler_(other.textInputHandler_), clipboardGet_(other.clipboardGet_), clipboardSet_(other.clipboardSet_) {}

EventSystem* EventSystem::current() { return enabledSystems().empty() ? nullptr : enabledSystems().front(); }

void EventSystem::setPixelDragThreshold(int pixels) { dragThreshold_ = std::max(pixels, 0); }

void EventSystem::setSelectedGameObject(Node* node) {
    // Selecting the current element again sends no events. The flag also stops a handler that
    // changes the selection from recursing into this method.
    if (selecting_ || node == selected_.get()) return;
    selecting_ = true;
    BaseEventData data(this);
    Node* old = selected_.get();
    ExecuteEvents::execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.onDeselect(data); });
    // Changes between the two calls: deselect handlers still see the old element as current,
    // select handlers already see the new one. A null node ends here with an empty selection, as
    // execute does nothing for null.
    selected_ = NodeHandle(node);
    ExecuteEvents::execute<ISelectHandler>(node, [&](ISelectHandler& h) { h.onSelect(data); });
    selecting_ = false;
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerEnter;
}

bool EventSystem::isPointOverGameObject(Vector2 screenPoint) const { return !UiRaycaster::raycastAll(screenPoint).empty(); }

bool EventSystem::isPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return bool(p.second->pointerEnter); });
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::requestTextInput(bool on) {
    if (textInputHandler_) textInputHandler_(on);
}

// The two callbacks are checked separately, so connect both or neither: with only one, reads and
// writes would go to different stores.
void EventSystem::setClipboard(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    clipboardGet_ = std::move(get);
    clipboardSet_ = std::move(set);
}

std::string EventSystem::clipboardText() const { return clipboardGet_ ? clipboardGet_() : clipboard_; }

void EventSystem::setClipboardText(const std::string& text) {
    if (clipboardSet_) clipboardSet_(text);
    else clipboard_ = text;
}

void EventSystem::update() {
    if (inputSource_) process(inputSource_());
}

void EventSystem::onEnable() { enabledSystems().push_back(this); }

void EventSystem::onDisable() {
    // Leaves the list first, so current() no longer returns this system while the exit handlers
    // run.
    std::erase(enabledSystems(), this);
    for (auto& [id, data] : pointers_) handlePointerExitAndEnter(*data, nullptr);
    pointers_.clear();
}

// Finds or creates the record for an id. The reference stays valid while other ids come and go,
// until this id itself is erased.
PointerEventData& EventSystem::dataFor(int pointerId) {
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::process(const UiInputFrame& frame) {
    CanvasSystem::update();  // pointers hit the layout that is drawn next
    // Runs before the presses of this frame, so keys and text go to the element that was selected
    // when the frame began.
    sendUpdateToSelected(frame);
    releaseMissing(frame);
    for (const PointerInput& input : frame.pointers) processPointer(input);
    processScroll(frame);
}

void EventSystem::processPointer(const PointerInput& input) {
    // Must be read before dataFor, which inserts the id and would make every pointer look known.
    const bool known = pointers_.contains(input.id);
    PointerEventData& data = dataFor(input.id);
    // A pointer first seen in the middle of a touch counts as pressed, as its Began was not
    // delivered. A first sight as Hover, Ended or Canceled does not.
    const bool pressed = input.phase == PointerPhase::Began || (!known && input.phase != PointerPhase::Hover &&
                                                                  input.phase != PointerPhase::Ended &&
                                                                  input.phase != PointerPhase::Canceled);
    const bool released = input.phase == PointerPhase::Ended || input.phase == PointerPhase::Canceled;
    // There is no earlier position to measure from on first sight, and a press starts its movement
    // at zero, so neither can start a drag in the same frame.
    data.delta = pressed || !known ? Vector2::zero : input.position - data.position;
    data.position = input.position;
    data.scrollDelta = Vector2::zero;
    data.used = false;
    const std::vector<RaycastResult> hits = UiRaycaster::raycastAll(input.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Node* over = data.pointerCurrentRaycast.node.get();

    if (pressed) {
        processPress(data, over);
    } else if (input.phase == PointerPhase::Hover && data.pressed) {
        // A pointer that comes back as hover without its release was let go out of sight.
        processRelease(data, over);
    }
    if (released) {
        // An Ended for a pointer that was not down sends no up or click; its record is only
        // cleared away.
        if (data.pressed) processRelease(data, over);
        handlePointerExitAndEnter(data, nullptr);
        pointers_.erase(input.id);
        return;
    }
    handlePointerExitAndEnter(data, over);
    processDrag(data);
}

void EventSystem::releaseMissing(const UiInputFrame& frame) {
    // Ids are collected first because erasing from the map inside the loop over it would
    // invalidate the iterator.
    std::vector<int> missing;
    for (const auto& [id, data] : pointers_) {
        const bool listed = std::any_of(frame.pointers.begin(), frame.pointers.end(),
                                        [&](const PointerInput& p) { return p.id == id; });
        if (!listed) missing.push_back(id);
    }
    for (int id : missing) {
        PointerEventData& data = *pointers_[id];
        // A vanished pointer has no new position, so it is released over the element its last
        // raycast hit.
        if (data.pressed) processRelease(data, data.pointerCurrentRaycast.node.get());
        handlePointerExitAndEnter(data, nullptr);
        pointers_.erase(id);
    }
}

// Starts a press on the element hit. The selection is cleared before pointer-down is sent, so a
// down handler can select its own element without losing it again. A press on a child of the
// selected element keeps the selection, since the handler search walks up to it.
void EventSystem::processPress(PointerEventData& data, Node* over) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere than the selected element's handler ends the selection.
    if (ExecuteEvents::getEventHandler<ISelectHandler>(over) != selected_.get()) setSelectedGameObject(nullptr);

    handlePointerExitAndEnter(data, over);
    Node* pressTarget = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.onPointerDown(data); });
    if (!pressTarget) pressTarget = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);

    const double now = Clock::main().unscaledTime();
    if (pressTarget && pressTarget == data.pointerPress.get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = NodeHandle(pressTarget);
    data.rawPointerPress = NodeHandle(over);

    data.pointerDrag = NodeHandle(ExecuteEvents::getEventHandler<IDragHandler>(over));
    ExecuteEvents::execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
}

// Ends a press in a fixed order: up, then click or drop, then end-drag. Click and drop exclude
// each other. dragging and pointerDrag are reset only after end-drag, so its handlers can still
// read them.
void EventSystem::processRelease(PointerEventData& data, Node* over) {
    ExecuteEvents::execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data); });
    Node* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.onPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::executeHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.onDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.reset();
    data.pressed = false;
}

void EventSystem::processDrag(PointerEventData& data) {
    if (!data.pressed || !data.pointerDrag || !data.isPointerMoving()) return;
    if (!data.dragging && shouldStartDrag(data, dragThreshold_)) {
        ExecuteEvents::execute<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
        // Set after the call, so begin-drag handlers still see dragging as false. The first drag
        // event follows in the same frame.
        data.dragging = true;
    }
    if (!data.dragging) return;
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        // The drag went to another element: the press target lets go.
        ExecuteEvents::execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data); });
        // Clearing these rules out a click at release. On later frames pointerPress is empty, so
        // the repeated pointer-up call above reaches nobody.
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    ExecuteEvents::execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(data); });
}

// Moves the hover from the old element to newEnter, or to nothing when it is null. Only the
// branches below the common ancestor are told: with C and D both children of B, going from C to D
// sends exit to C and enter to D, and B hears nothing.
void EventSystem::handlePointerExitAndEnter(PointerEventData& data, Node* newEnter) {
    std::erase_if(data.hovered, [](const NodeHandle& h) { return !h; });
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy, since handlers receive data by reference and could change the
        // list. This path also runs when the entered element is gone: the remaining ancestors get
        // exit, and with no common root the whole new chain is entered.
        const std::vector<NodeHandle> hovered = data.hovered;
        for (const NodeHandle& h : hovered)
            ExecuteEvents::execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& e) { e.onPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    Node* root = commonRoot(data.pointerEnter.get(), newEnter);
    for (Node* n = data.pointerEnter.get(); n && n != root; n = n->parent()) {
        ExecuteEvents::execute<IPointerExitHandler>(n, [&](IPointerExitHandler& e) { e.onPointerExit(data); });
        std::erase(data.hovered, NodeHandle(n));
    }
    data.pointerEnter = NodeHandle(newEnter);
    // The chain is gathered before any handler runs, so a handler that moves a node to another
    // parent does not change who is entered.
    std::vector<Node*> entered;
    for (Node* n = newEnter; n && n != root; n = n->parent()) entered.push_back(n);
    for (Node* n : entered) {
        data.hovered.emplace_back(n);
        ExecuteEvents::execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& e) { e.onPointerEnter(data); });
    }
}

void EventSystem::processScroll(const UiInputFrame& frame) {
    if (frame.scrollDelta.sqrMagnitude() == 0.0f) return;
    const std::vector<RaycastResult> hits = UiRaycaster::raycastAll(frame.scrollPosition);
    if (hits.empty()) return;
    // A temporary record serves the wheel, so scrolling leaves the hover, press and drag state of
    // the real pointers alone.
    PointerEventData data(this);
    data.position = frame.scrollPosition;
    data.scrollDelta = frame.scrollDelta;
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::executeHierarchy<IScrollHandler>(hits.front().node.get(), [&](IScrollHandler& h) { h.onScroll(data); });
}

void EventSystem::sendUpdateToSelected(const UiInputFrame& frame) {
    Node* selected = selected_.get();
    if (!selected) return;
    KeyboardEventData data(this);
    // Keys and text are views into the frame, valid only during this call; a handler that needs
    // them later must copy them.
    data.keys = frame.keys;
    data.text = frame.text;
    ExecuteEvents::execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.onUpdateSelected(data); });
}

}  // namespace morvane
