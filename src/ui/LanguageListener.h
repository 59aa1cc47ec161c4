#pragma once
// A language-change listener that stays registered while the returned subscription lives.

#include "core/Translator.h"
#include "ui/Subscription.h"

#include <functional>

namespace morvane {

inline Subscription onLanguageChange(std::function<void()> listener) {
    const ListenerId id = Translator::onChange(std::move(listener));
    return Subscription([id] { Translator::removeOnChange(id); });
}

}  // namespace morvane
