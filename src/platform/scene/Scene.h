#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace morvane {

class Component;
class Node;

/// The live scene: its ordered root nodes and scene-wide searches. Main thread only.
class Scene {
public:
    static std::span<const std::unique_ptr<Node>> roots();
    static std::size_t rootCount();

    /// First node active in the hierarchy whose name path ends in `path` ("a/b/c": a node c
    /// under b under a); a leading '/' anchors the path at a root. nullptr when none.
    static Node* find(std::string_view path);
    /// First active node with the tag, depth first in root and child order; nullptr when none.
    static Node* findWithTag(std::string_view tag);
    static std::vector<Node*> findAllWithTag(std::string_view tag);

    /// Destroys every root and frees all destroyed objects at once (tests and scene changes).
    static void clear();

private:
    friend class Component;
    friend class Node;
    friend class FrameLoop;
    static std::vector<std::unique_ptr<Node>>& mutableRoots();
    /// Keeps a destroyed object's memory until the end of the frame.
    static void deferFree(std::unique_ptr<Node> node);
    static void deferFree(std::unique_ptr<Component> component);
    static void freeDestroyed();
};

}  // namespace morvane
