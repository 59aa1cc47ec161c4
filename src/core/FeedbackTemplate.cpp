/*
 * Loads a panel into a shared NodeTemplate and keeps a pointer to the node to use; the shared tree
 * must outlive that pointer.
 */
#include "core/FeedbackTemplate.h"

#include "platform/canvas/PanelLoader.h"
#include "platform/scene/NodeTemplate.h"

namespace morvane {

FeedbackTemplate::FeedbackTemplate(std::shared_ptr<NodeTemplate> tree) : tree_(std::move(tree)) {
    if (tree_) node_ = &tree_->root();
}

FeedbackTemplate FeedbackTemplate::load(PanelLoader& loader, const std::string& file) {
    auto tree = std::make_shared<NodeTemplate>(file);
    const PanelLoadResult result = loader.load(file, &tree->root());
    FeedbackTemplate loaded;
    if (!result.ok()) return loaded;
    loaded.tree_ = std::move(tree);
    // Points at the panel's own root, a level below the tree's root that the constructor uses.
    loaded.node_ = result.root;
    return loaded;
}

}  // namespace morvane
