#pragma once
// A node tree kept outside the scene and copied for each toast or dialog: the template that owns
// the tree, and the node to copy. Its components never run; the copies do.

#include <memory>
#include <string>

namespace morvane {

class Node;
class NodeTemplate;
class PanelLoader;

class FeedbackTemplate {
public:
    FeedbackTemplate() = default;
    /// The root of a tree built in code.
    explicit FeedbackTemplate(std::shared_ptr<NodeTemplate> tree);
    /// The panel description `file` of the loader's folder, built into a template of its own;
    /// empty when the panel fails to build (the loader logs why).
    static FeedbackTemplate load(PanelLoader& loader, const std::string& file);

    const Node* node() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    std::shared_ptr<NodeTemplate> tree_;
    const Node* node_ = nullptr;
};

}  // namespace morvane
