/*
 * Log fills one shared map from any caller, and a live board joins its values into the label once
 * a frame.
 */
#include "core/diagnostics/Debugger.h"

#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"

namespace morvane {

void Debugger::Log(const std::string& key, const std::string& message) {
    if (!logs) logs = std::make_unique<std::map<std::string, std::string>>();
    (*logs)[key] = message;
}

void Debugger::remapReferences(const CloneMap& map) { map.remap(textContent); }

void Debugger::lateUpdate() {
    UiText* label = textContent.get();
    if (!logs || !label) return;
    std::string shown;
    for (const auto& [key, message] : *logs) shown += message + "\n";
    // Compared first, so an unchanged board leaves its label alone.
    if (label->text() != shown) label->setText(shown);
}

}  // namespace morvane
