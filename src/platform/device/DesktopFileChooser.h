#pragma once
// The file-chooser plug-in on the desktop: the choosers go through DesktopPrompts and answer
// "null" unless the chosen path is of the asked kind (an existing file with the wanted
// extension, an existing file for images, an existing folder); sharing a file opens it with
// SystemOpener, sharing the app opens its page.

#include "platform/device/FileChooserPlugin.h"

#include <string>

namespace morvane {

class DesktopFileChooser final : public FileChooserPlugin {
public:
    /// `shareAppUrl`: the page "share app" opens; empty, sharing the app only logs.
    explicit DesktopFileChooser(std::string shareAppUrl = {}) : shareAppUrl_(std::move(shareAppUrl)) {}

    void initialize(Mode mode, const Request& request) override;

private:
    std::string shareAppUrl_;
};

}  // namespace morvane
