#pragma once
// A board of keyed messages for developers: Log(key, message) keeps the newest message of each
// key, and the label lists them in key order, one a line.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <map>
#include <memory>
#include <string>

namespace morvane {

class UiText;

class Debugger final : public Cloneable<Debugger> {
public:
    /// Created by the first Log; main thread.
    static inline std::unique_ptr<std::map<std::string, std::string>> logs;
    static void Log(const std::string& key, const std::string& message);

    Handle<UiText> textContent;

    void remapReferences(const CloneMap& map) override;

protected:
    void lateUpdate() override;
};

}  // namespace morvane
