/*
 * Activates the field and selects it, then makes its node the current selection if an event system
 * exists.
 */
#include "ui/uiMeth.h"

#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/scene/Node.h"

namespace morvane {

void uiMeth::FocusOn(InputField& field) {
    field.activateInputField();
    field.select();
    if (EventSystem* events = EventSystem::current()) events->setSelectedGameObject(&field.node());
}

}  // namespace morvane
