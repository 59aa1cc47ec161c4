#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Component;
class CloneMap;

/// Bit of `layer` in a 32-bit layer mask (cameras' culling masks, ray-cast masks).
constexpr std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

/// A scene node: name, tag, render layer, activation, a Transform, ordered children and
/// components. Nodes are owned by their parent (roots by the Scene, template roots by their
/// NodeTemplate); code holds Node& for the moment and NodeHandle to keep a reference.
///
/// Life cycle of the components (the engine's rules): a component added to a node that is
/// active in the hierarchy gets awake() and, when enabled, onEnable() at once; on a hidden node
/// these wait until the node first becomes active in the hierarchy. start() runs once, at the
/// start of the first frame the component is active and enabled. Hiding a node calls onDisable()
/// and stops the tasks its components own. Nodes inside a template never get any of these.
class Node final : public SceneObject {
public:
    /// Creates an active node under `parent` (nullptr: a scene root), as its last child.
    static Node& create(std::string name = "Node", Node* parent = nullptr);
    /// Deep copy of `original` with its subtree and components (each cloned through
    /// Component::clone, then remapReferences). The copy keeps names, tags, layers and
    /// activation, is appended under `parent` (nullptr: a scene root) and copies the local
    /// placement, or the world placement when worldPositionStays. Its components then run
    /// their life cycle as if just added.
    static Node& instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);

    ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// "Untagged" unless set.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Render layer 0..31 (default 0); out-of-range values are a programmer error.
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// The node's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself, all ancestors active, and in the scene (not in a template).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the node; runs the enable/disable hooks of the subtree whose
    /// activeInHierarchy changes.
    void setActive(bool active);
    /// True when the node sits in the live scene, false inside a template.
    bool inScene() const { return inScene_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    Node* parent() const { return parent_; }
    /// Topmost ancestor (the node itself for a root).
    Node& root();
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const;
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    /// Moves the node under `parent` (nullptr: a scene root) as its last child. With
    /// worldPositionStays the world placement is kept (local values recomputed), else the local
    /// values are kept. Making a node its own descendant is a programmer error.
    void setParent(Node* parent, bool worldPositionStays = true);
    /// True for the node itself and for every descendant of `ancestor`.
    bool isChildOf(const Node& ancestor) const;
    /// Position among the siblings (roots count among the scene's roots).
    int siblingIndex() const;
    /// Moves the node to `index` among its siblings; clamped to the valid range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// Descendant by a relative path of child names "a/b/c" (inactive nodes included; the first
    /// match at each step); nullptr when there is none. An empty path gives this node.
    Node* findChild(std::string_view path) const;

    // Components.
    /// Adds a component constructed from `args`; its hooks run as the class comment says.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attachComponent(std::move(component));
        return ref;
    }
    /// First component of type T (or derived) on this node, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this node or a descendant (depth first, in child order); hidden nodes only
    /// when includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// First T on this node or an ancestor, nearest first.
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Removes the node and its subtree from the tree at once: components get onDisable (when
    /// enabled and active) and onDestroy (when awoken), owned tasks stop, handles read empty.
    /// The memory is freed at the end of the frame. Destroying twice is harmless; destroying a
    /// template's root is a programmer error.
    void destroy();

private:
    friend class Component;
    friend class NodeTemplate;
    friend class Scene;
    friend class FrameLoop;
    struct Key {
        explicit Key() = default;
    };  // lets only Node code construct nodes through make_unique

public:
    Node(Key, std::string name);

private:
    static std::unique_ptr<Node> makeDetached(std::string name);
    static std::unique_ptr<Node> cloneTree(const Node& original, CloneMap& map);
    void attachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> detachComponent(Component& component);
    /// Takes the node out of its parent's (or the scene's) child list.
    std::unique_ptr<Node> detach();
    void attachTo(Node* parent, std::unique_ptr<Node> self);
    std::vector<std::unique_ptr<Node>>& siblings();
    void refreshActive();
    /// Tells the live components of this node of a hierarchy change.
    void notify(void (Component::*hook)());
    void setInScene(bool inScene);
    void destroyTree();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && inScene_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool isTemplateRoot_ = false;
    bool destroying_ = false;  // a hook that destroys its own node again must find it going
    int ownedTasks_ = 0;
    Node* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace morvane
