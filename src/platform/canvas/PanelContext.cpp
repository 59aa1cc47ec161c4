/*
 * Tracks the current place in the tree for messages and keeps postponed work together with the
 * place it came from.
 */
#include "platform/canvas/PanelContext.h"

#include "platform/scene/Node.h"

namespace morvane {

PanelContext::PanelContext(std::string file, const MethodRegistry& methods, SpriteLibrary& sprites)
    : file_(std::move(file)), methods_(methods), sprites_(sprites) {}

// File "menu.json" with Root and Title entered gives "menu.json: Root/Title"; outside any node it
// is the file name alone.
std::string PanelContext::place() const {
    std::string out = file_ + ": ";
    for (std::size_t i = 0; i < path_.size(); ++i) out += (i ? "/" : "") + path_[i];
    return path_.empty() ? file_ : out;
}

void PanelContext::error(const std::string& message) { errors_.push_back(place() + ": " + message); }

// The path is copied because the builder has left the node by the time the action runs.
void PanelContext::defer(std::function<void()> action) { deferred_.emplace_back(path_, std::move(action)); }

void PanelContext::runDeferred() {
    const std::vector<std::string> saved = path_;
    for (auto& [path, action] : deferred_) {
        path_ = path;
        action();
    }
    deferred_.clear();
    path_ = saved;
}

// Empty and "." steps stay where they are, so an empty path gives `from` itself. A missing child,
// or ".." on a node without a parent, ends the walk with null.
Node* PanelContext::resolve(Node& from, std::string_view path) const {
    Node* node = &from;
    if (path.starts_with('/')) {
        node = root_;
        path.remove_prefix(1);
    }
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        node = step == ".." ? node->parent() : node->findChild(step);
    }
    return node;
}

}  // namespace morvane
