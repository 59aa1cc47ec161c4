#pragma once
// Run-time listeners on a control's event that end with their owner: the subscription removes
// the listener again, unless the control holding the event is gone already.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <utility>

namespace morvane {

/// Listens to `event`, a member of the scene object `holder` (a control or widget).
template <class Holder, class... Args, class Listener>
Subscription listen(Holder& holder, UiEvent<Args...>& event, Listener&& listener) {
    const ListenerId id = event.add(std::forward<Listener>(listener));
    return Subscription([handle = Handle<Holder>(&holder), ev = &event, id] {
        if (handle.get()) ev->remove(id);
    });
}

}  // namespace morvane
