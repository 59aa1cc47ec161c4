#pragma once
// Front of a curve widget: what features that read a user-drawn curve hold (the brush falloff,
// the tube radius profile). The widget's editor publishes a new snapshot into curve() whenever
// the curve changes; Evaluate reads the current one and may run on any thread.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/CurveSnapshotSlot.h"
#include "ui/Subscription.h"

#include <memory>
#include <string>

namespace morvane {

class UiText;
class Ue_bezier_container;

class Ue_bezier : public Cloneable<Ue_bezier> {
public:
    /// Caption, a text or a translation key.
    std::string title;
    bool show_preview = false;
    bool show_items = false;
    bool show_edit_buttons = false;
    Handle<Ue_bezier_container> ue_Bezier_Container;
    Handle<UiText> text_title;
    NodeHandle panel_preview;
    NodeHandle panel_edit;
    NodeHandle panel_items;
    NodeHandle panel_smooth;

    Ue_bezier() = default;
    /// A copy starts from the curve the original shows now.
    Ue_bezier(const Ue_bezier& other);

    /// The curve's value in 0..1 at t in 0..1; the default curve until the editor publishes.
    float Evaluate(float t) const { return curve_.Eval(t); }
    /// One snapshot for a batch of evaluations (a whole brush pass).
    std::shared_ptr<const CurveSnapshot> snapshot() const { return curve_.load(); }

    CurveSnapshotSlot& curve() { return curve_; }
    const CurveSnapshotSlot& curve() const { return curve_; }

    void remapReferences(const CloneMap& map) override;

protected:
    /// Caption and panels as the flags say.
    void start() override;

private:
    CurveSnapshotSlot curve_;
    Subscription language_;
};

}  // namespace morvane
