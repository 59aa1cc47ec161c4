#pragma once
// Turns pointer input into UI events. Each frame (process, or update() reading the input
// source) every pointer is cast against the UI (UiRaycaster) and:
//   - a press sends pointer-down to the nearest handler up from the element hit (that element
//     becomes the press target; without a down handler, the nearest click handler does), and
//     finds the nearest drag handler, which gets initialize-potential-drag;
//   - moving sends exit and enter to the elements left and entered (also while pressed);
//   - moving a pressed pointer by at least pixelDragThreshold from the press starts a drag:
//     begin-drag, then drag while it moves, end-drag at release. When the drag target is not the
//     press target, the press target gets pointer-up at once and no click follows;
//   - a release sends pointer-up to the press target and, when the pointer is still over it
//     and no drag took it over, click; then drop, end-drag and exit.
// The wheel goes to the nearest scroll handler under the wheel position. The selected element
// receives every frame's keys and text. Input can be injected without a window.

#include "platform/canvas/EventData.h"
#include "platform/canvas/UiInputFrame.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/UpdateOrder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class EventSystem final : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    /// Copies the settings; pointer state and selection start empty.
    EventSystem(const EventSystem& other);

    /// The first enabled event system, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold() const { return dragThreshold_; }
    /// Negative values read as 0.
    void setPixelDragThreshold(int pixels);

    /// The element that receives keyboard input (the focused input field, the last pressed
    /// control), or nullptr.
    Node* currentSelectedGameObject() const { return selected_.get(); }
    /// Sends deselect to the old element and select to the new one; a call made from inside
    /// those handlers is ignored.
    void setSelectedGameObject(Node* node);

    /// True while the pointer is over a UI element, as of the last processed frame: a pointer
    /// that went down this frame is not known before process() has run.
    bool isPointerOverGameObject(int pointerId) const;
    /// Whether a UI element lies under a screen point now. Unlike the pointer query it holds in
    /// the very frame a touch begins, also before this frame's input is processed, so a press
    /// on a panel can be told from one on the view before any handler has seen it.
    bool isPointOverGameObject(Vector2 screenPoint) const;
    /// True while any pointer is over a UI element.
    bool isPointerOverGameObject() const;
    /// State of a pointer that is down or hovering, or nullptr.
    const PointerEventData* pointerData(int pointerId) const;

    /// Processes one frame of input (tests call it directly).
    void process(const UiInputFrame& frame);
    /// Where update() reads each frame's input in the app.
    void setInputSource(std::function<UiInputFrame()> source) { inputSource_ = std::move(source); }

    /// Called with true when an input field starts taking typed text and false when it stops,
    /// to open and close the platform's text entry (on-screen keyboard, input method).
    void setTextInputHandler(std::function<void(bool)> handler) { textInputHandler_ = std::move(handler); }
    void requestTextInput(bool on);
    /// The clipboard input fields copy to and paste from (in memory unless connected).
    void setClipboard(std::function<std::string()> get, std::function<void(const std::string&)> set);
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);

    int updateOrder() const override { return UpdateOrder::Input + 10; }

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    PointerEventData& dataFor(int pointerId);
    void processPointer(const PointerInput& input);
    void processPress(PointerEventData& data, Node* over);
    void processRelease(PointerEventData& data, Node* over);
    void processDrag(PointerEventData& data);
    void handlePointerExitAndEnter(PointerEventData& data, Node* newEnter);
    void releaseMissing(const UiInputFrame& frame);
    void processScroll(const UiInputFrame& frame);
    void sendUpdateToSelected(const UiInputFrame& frame);

    int dragThreshold_ = 10;
    NodeHandle selected_;
    bool selecting_ = false;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::function<UiInputFrame()> inputSource_;
    std::function<void(bool)> textInputHandler_;
    std::function<std::string()> clipboardGet_;
    std::function<void(const std::string&)> clipboardSet_;
    std::string clipboard_;
};

}  // namespace morvane
