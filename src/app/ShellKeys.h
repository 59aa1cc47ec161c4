#pragma once
// The desktop's shortcuts for the shell's commands: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y
// redo, Delete asks whether to delete the ticked objects and deletes them (with none ticked it
// says so at once). Keys typed into a text field are left alone, as are keys while a dialog or
// the waiting screen is up.

#include "platform/scene/Component.h"

namespace morvane {

class InputSystem;

class ShellKeys : public Component {
public:
    explicit ShellKeys(const InputSystem& input) : input_(&input) {}

protected:
    void update() override;

private:
    static void deleteTicked();

    const InputSystem* input_;
};

}  // namespace morvane
