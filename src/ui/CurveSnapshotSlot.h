#pragma once
// Where a curve widget publishes its current snapshot. The main thread replaces the snapshot
// whole with one atomic exchange; readers on any thread load it once (per call, or once for a
// batch of evaluations) and keep what they loaded alive, so they never see a half-changed curve.

#include "ui/CurveSnapshot.h"

#include <atomic>
#include <memory>

namespace morvane {

class CurveSnapshotSlot {
public:
    /// Starts with the default curve, so readers always find a curve.
    CurveSnapshotSlot();

    /// The current snapshot; never null. Any thread.
    std::shared_ptr<const CurveSnapshot> load() const;
    /// Replaces the current snapshot. Main thread; a null snapshot is a programmer error.
    void publish(std::shared_ptr<const CurveSnapshot> snapshot);

    /// load()->Eval(t).
    float Eval(float t) const { return load()->Eval(t); }

private:
    std::atomic<std::shared_ptr<const CurveSnapshot>> current_;
};

}  // namespace morvane
