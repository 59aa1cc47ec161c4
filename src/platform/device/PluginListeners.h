#pragma once
// The plug-in answers one receiver listens to, removed when this goes. A copy starts empty, so
// a component cloned from a template registers its own listeners when it wakes.

#include "platform/device/PluginMessages.h"

#include <string_view>
#include <vector>

namespace morvane {

class PluginListeners {
public:
    PluginListeners() = default;
    PluginListeners(const PluginListeners&) {}
    PluginListeners& operator=(const PluginListeners& other) {
        if (this != &other) clear();
        return *this;
    }
    ~PluginListeners() { clear(); }

    void add(std::string_view receiver, std::string_view method, PluginMessages::Handler handler) {
        ids_.push_back(PluginMessages::listen(receiver, method, std::move(handler)));
    }
    void clear() {
        for (ListenerId id : ids_) PluginMessages::remove(id);
        ids_.clear();
    }

private:
    std::vector<ListenerId> ids_;
};

}  // namespace morvane
