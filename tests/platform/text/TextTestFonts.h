#pragma once
// Shared helpers of the text tests: the system fonts and settings that use them.

#include "platform/text/FontCatalog.h"
#include "platform/text/TextSettings.h"

namespace morvane::test {

inline TextSettings uiText(float fontSize = 22) {
    TextSettings settings;
    settings.font = &FontCatalog::system().ui();
    settings.fontSize = fontSize;
    return settings;
}

}  // namespace morvane::test
