#pragma once
// Desktop shortcuts for projects until the top bar binds its buttons: Ctrl+S saves (asking for
// a name when the scene has none), Ctrl+Shift+S is Save As; while the save panel is open Enter
// saves and Escape closes it. Other keys typed into a text field are left alone.

#include "platform/scene/Component.h"

namespace morvane {

class InputSystem;

class ProjectKeys : public Component {
public:
    explicit ProjectKeys(const InputSystem& input) : input_(&input) {}

protected:
    void update() override;

private:
    const InputSystem* input_;
};

}  // namespace morvane
