/*
 * Guards one atomic shared pointer: the release store in publish() pairs with the acquire in
 * load(), so a reader sees a fully built snapshot.
 */
#include "ui/CurveSnapshotSlot.h"

#include <cassert>

namespace morvane {

CurveSnapshotSlot::CurveSnapshotSlot() : current_(CurveSnapshot::defaultCurve()) {}

std::shared_ptr<const CurveSnapshot> CurveSnapshotSlot::load() const {
    return current_.load(std::memory_order_acquire);
}

void CurveSnapshotSlot::publish(std::shared_ptr<const CurveSnapshot> snapshot) {
    assert(snapshot);
    // Ignoring null keeps load() non-null where asserts are compiled out.
    if (snapshot) current_.store(std::move(snapshot), std::memory_order_release);
}

}  // namespace morvane
