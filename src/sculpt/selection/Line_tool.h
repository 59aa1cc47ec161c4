#pragma once
// The line widget: a straight line drawn with one finger (the gesture of SelectionWidget) whose
// direction snaps to multiples of the snap angle while keeping its length, shown as a strip that
// marks the side the line acts on, the left of the line from start to end. When the finger
// lifts a line longer than 10 pixels is announced with its start, its snapped end and the strip's
// turn. Shared by the line mask and the trim: the owner whose mode is active stores its event in
// onSelection every frame it shows the widget.

#include "platform/base/Event.h"
#include "platform/base/Quaternion.h"
#include "sculpt/selection/SelectionWidget.h"

#include <memory>

namespace morvane {

class Material;
class Ue_edittext;

class Line_tool final : public SelectionWidget {
public:
    using OnSelection = Event<Vector3, Vector3, Quaternion>;

    static inline Line_tool* instance = nullptr;
    static inline bool isON = false;
    static inline bool drawing = false;

    std::shared_ptr<OnSelection> onSelection;
    /// The snap angle in degrees as text; one that does not parse counts as 0 (no snapping).
    Handle<Ue_edittext> edittext_angle;
    float snap_angle = 0.0f;
    /// The strip's material ("_IsInvert"), made once.
    std::shared_ptr<Material> mat_rect;
    Vector3 end_pos;
    Quaternion direction;

    /// The line from `start` towards `end`, its direction snapped to `snap` degrees (0: none).
    static Vector3 snapped(Vector3 start, Vector3 end, float snap);

    void start_drawing() override;
    void end_drawing(bool invoke) override;
    void update_container() override;

protected:
    bool& drawingFlag() override { return drawing; }
    void beforeGesture() override;
    void awake() override;
    void start() override;
    void onEnable() override { isON = true; }
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace morvane
