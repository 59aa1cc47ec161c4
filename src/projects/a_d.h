#pragma once
// The advertising hook. This desktop build shows no adverts: the calls keep their places after
// saves, opens, exports, renders and new scenes, and do nothing. Any call is safe in any order,
// before, while and after a component is registered.

#include "platform/scene/Component.h"

namespace morvane {

class a_d : public Component {
public:
    static inline a_d* instance = nullptr;

    bool can_show_ad = false;
    /// Object undo and redo steps counted since the component was created.
    int actionsTaken = 0;

    static void showAnAd() {}
    /// Counts one undo or redo step on the registered component; nothing while none is.
    static void actionTaken();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace morvane
