#pragma once
// What every page of the widget kit's gallery shares: the kit component and theme table its
// widgets need, the "<Page>.say" and "<Page>.close" methods, the read-out of the last event at
// the top of the page, and the page's load.

#include "platform/canvas/PanelLoader.h"
#include "platform/scene/Handle.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace morvane {

class ComponentRegistry;
class MethodRegistry;
class Node;

class GalleryPage {
public:
    using Show = std::function<void(const std::string&)>;

    /// Adds the kit component and the theme table when the scene has none, and registers
    /// "<name>.say" (string) and "<name>.close" in `methods` for the page to come.
    /// `lastEventPath` is the read-out's path under the page's root.
    GalleryPage(const std::string& name, MethodRegistry& methods, std::string lastEventPath);

    /// Writes a text into the read-out; does nothing before the page is built or once it is gone.
    const Show& show() const { return show_; }

    /// Builds `panelFile` from `panelsFolder` under `parent` (null: a scene root).
    PanelLoadResult load(const std::filesystem::path& panelsFolder, const std::string& panelFile,
                         const ComponentRegistry& components, MethodRegistry& methods, Node* parent);

private:
    std::shared_ptr<NodeHandle> page_ = std::make_shared<NodeHandle>();
    Show show_;
};

}  // namespace morvane
