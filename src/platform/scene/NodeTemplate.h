#pragma once

#include "platform/scene/Node.h"

#include <memory>
#include <string>

namespace morvane {

/// A node tree kept outside the scene (the engine's prefab): its components never awake or
/// run. Build it under root() with Node::create and addComponent, then Node::instantiate(root())
/// as often as needed. Destroying the template frees the tree.
class NodeTemplate {
public:
    explicit NodeTemplate(std::string name = "Template");
    ~NodeTemplate();
    NodeTemplate(const NodeTemplate&) = delete;
    NodeTemplate& operator=(const NodeTemplate&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    /// Shorthand for Node::instantiate(root(), parent, false).
    Node& instantiate(Node* parent = nullptr) const;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace morvane
