/*
 * Keeps the node tree and the activation state derived from it. A node is owned by its parent's
 * child list, or by Scene's root list when it has no parent, and moves between lists through
 * detach() and attachTo(). Structural changes update ownership and transforms first, then
 * refreshActive() brings the cached activity down the tree and runs component hooks, and layout
 * notifications go out last. Those hooks may change the tree again, so code that calls them walks
 * handle snapshots and checks each entry before use.
 */
#include "platform/scene/Node.h"

#include "platform/base/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace morvane {

namespace {

// Takes a snapshot that stays valid while hooks add or remove items; an item destroyed meanwhile
// reads null in it.
template <class T>
std::vector<Handle<T>> handlesOf(std::span<const std::unique_ptr<T>> items) {
    std::vector<Handle<T>> out;
    out.reserve(items.size());
    for (const auto& item : items) out.emplace_back(item.get());
    return out;
}

}  // namespace

Node::Node(Key, std::string name) : name_(std::move(name)), transform_(*this) {}

Node::~Node() = default;

Node& Node::create(std::string name, Node* parent) {
    assert(!parent || parent->alive());
    auto node = std::make_unique<Node>(Key{}, std::move(name));
    Node& ref = *node;
    ref.attachTo(parent, std::move(node));
    // Runs after attachTo(), because activity depends on the parent and on being in the scene.
    // Hooks of this call see the node in its place.
    ref.refreshActive();
    if (parent) parent->notify(&Component::onTransformChildrenChanged);
    return ref;
}

std::unique_ptr<Node> Node::makeDetached(std::string name) {
    auto node = std::make_unique<Node>(Key{}, std::move(name));
    // Marks a root that is in no sibling list; siblings() asserts against it, and the sibling
    // index functions return early.
    node->isTemplateRoot_ = true;
    return node;
}

void Node::setLayer(int layer) {
    assert(layer >= 0 && layer < 32);
    // Keeps the value in range where asserts are compiled out: 40 becomes 31.
    layer_ = std::clamp(layer, 0, 31);
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

Node& Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

Node& Node::child(std::size_t index) const {
    assert(index < children_.size());
    return *children_[index];
}

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

std::vector<std::unique_ptr<Node>>& Node::siblings() {
    assert(!isTemplateRoot_);
    return parent_ ? parent_->children_ : Scene::mutableRoots();
}

int Node::siblingIndex() const {
    if (isTemplateRoot_ || !alive()) return 0;
    const auto& list = const_cast<Node*>(this)->siblings();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& n) { return n.get() == this; });
    assert(it != list.end());
    return static_cast<int>(it - list.begin());
}

void Node::setSiblingIndex(int index) {
    if (isTemplateRoot_ || !alive()) return;
    auto& list = siblings();
    const int from = siblingIndex();
    // The index is the position after the move; -1 means first, and anything past the end means
    // last.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Rotating shifts only the nodes between the two positions. With A B C D, moving 0 to 2 gives
    // B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    if (parent_) parent_->notify(&Component::onTransformChildrenChanged);
}

void Node::setAsLastSibling() {
    if (isTemplateRoot_ || !alive()) return;
    setSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

// Walks the path one direct child at a time. Empty parts are skipped, so "a//b/" equals "a/b", and
// an empty path returns this node. Among equal names the first child wins, with no return to try a
// later one if the rest of the path fails.
Node* Node::findChild(std::string_view path) const {
    const Node* n = this;
    while (n && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : n->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        n = next;
    }
    return const_cast<Node*>(n);
}

std::unique_ptr<Node> Node::detach() {
    // Must be read before parent_ is cleared, since siblings() picks the list by parent_.
    auto& list = siblings();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& n) { return n.get() == this; });
    assert(it != list.end());
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::attachTo(Node* parent, std::unique_ptr<Node> self) {
    assert(self.get() == this);
    // Set before siblings() is called, so that the node lands in the new parent's list.
    parent_ = parent;
    siblings().push_back(std::move(self));
    setInScene(parent ? parent->inScene_ : true);
    transform_.invalidate();
}

void Node::setInScene(bool inScene) {
    // Children carry the same flag as their parent, so a node that already agrees needs no walk
    // below it.
    if (inScene_ == inScene) return;
    inScene_ = inScene;
    for (const auto& c : children_) c->setInScene(inScene);
}

void Node::setParent(Node* parent, bool worldPositionStays) {
    assert(alive() && !isTemplateRoot_);
    assert(!parent || (parent->alive() && !parent->isChildOf(*this)));
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    // The world pose is read while the old parent still applies; after attachTo() it would be
    // computed from the new one.
    const Matrix4x4 world = transform_.localToWorldMatrix();
    const Quaternion worldRotation = transform_.rotation();
    // Hooks run by refreshActive() may destroy either parent, hence the handle here and the
    // alive() check on the new one.
    const NodeHandle oldParent(parent_);
    attachTo(parent, detach());
    if (worldPositionStays) transform_.placeWorld(world, worldRotation);
    refreshActive();
    notify(&Component::onTransformParentChanged);
    if (oldParent) oldParent->notify(&Component::onTransformChildrenChanged);
    if (parent && parent->alive()) parent->notify(&Component::onTransformChildrenChanged);
}

void Node::notify(void (Component::*hook)()) {
    for (const auto& c : handlesOf<Component>(components_))
        if (c && c->isActiveAndEnabled()) c->call(hook);
}

void Node::refreshActive() {
    // Uses the parent's cached value, so a parent must be updated before its children. An active
    // child under a hidden parent gets false.
    const bool now = alive() && inScene_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result leaves everything below unchanged too, so the walk ends here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now && ownedTasks_ > 0) FrameLoop::stopTasksOf(*this);
    // Hooks may change the tree: walk copies and stop when this node flips back.
    for (const auto& c : handlesOf<Component>(components_)) {
        if (c && &c->node() == this) c->refreshLive();
        // A hook that flipped the node has already run a nested refreshActive() with the newer
        // value; going on would work from the stale one.
        if (activeInHierarchy_ != now) return;
    }
    for (const auto& child : handlesOf<Node>(children_)) {
        // A hook may have moved the child elsewhere, in which case setParent() has already
        // refreshed it.
        if (child && child->parent_ == this) child->refreshActive();
        if (activeInHierarchy_ != now) return;
    }
}

void Node::attachComponent(std::unique_ptr<Component> component) {
    assert(alive());
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // On an active node awake() and, if enabled, onEnable() run before this returns; otherwise
    // they wait for refreshActive().
    if (activeInHierarchy_) ref.refreshLive();
}

std::unique_ptr<Component> Node::detachComponent(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    assert(it != components_.end());
    std::unique_ptr<Component> out = std::move(*it);
    components_.erase(it);
    return out;
}

void Node::destroy() {
    if (!alive() || destroying_) return;
    assert(!isTemplateRoot_);
    // The node stays alive() while its components' hooks run in destroyTree(), so this flag is
    // what stops a destroy() call from one of them.
    destroying_ = true;
    destroyTree();
    const NodeHandle oldParent(parent_);
    Scene::deferFree(detach());
    if (oldParent) oldParent->notify(&Component::onTransformChildrenChanged);
}

void Node::destroyTree() {
    if (!alive()) return;
    if (ownedTasks_ > 0) FrameLoop::stopTasksOf(*this);
    for (const auto& c : handlesOf<Component>(components_))
        if (c) c->destroyNow();
    // Marked after its own components are done but before the children, whose hooks therefore find
    // handles to this node empty. The children stay in children_ and are freed along with it.
    markDestroyed();
    activeInHierarchy_ = false;
    for (const auto& child : handlesOf<Node>(children_))
        if (child) child->destroyTree();
}

std::unique_ptr<Node> Node::cloneTree(const Node& original, CloneMap& map) {
    auto copy = makeDetached(original.name_);
    // The copy is going to be attached, which siblings() refuses for a template root.
    copy->isTemplateRoot_ = false;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.copyLocalFrom(original.transform_);
    map.add(original, *copy);
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> cc = c->clone();
        // A component left out is not in the map either, so references to it in the copied tree
        // keep pointing at the original.
        if (!cc) {
            Log::error("instantiate: a component of \"" + original.name_ + "\" cannot be copied and was left out");
            continue;
        }
        cc->node_ = copy.get();
        map.add(*c, *cc);
        // Added directly rather than through attachComponent(), so no hook can run on a half-built
        // copy.
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        auto cc = cloneTree(*child, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

namespace {

// Needs the complete map, because a component may refer to a node that is cloned after it.
void remapAll(Node& node, const CloneMap& map) {
    for (const auto& c : node.components()) c->remapReferences(map);
    for (const auto& child : node.children()) remapAll(*child, map);
}

}  // namespace

Node& Node::instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    assert(original.alive());
    assert(!parent || parent->alive());
    CloneMap map;
    std::unique_ptr<Node> copy = cloneTree(original, map);
    remapAll(*copy, map);
    Node& ref = *copy;
    ref.attachTo(parent, std::move(copy));
    // Placement needs the new parent, so it follows attachTo(); it precedes refreshActive() so
    // that awake() sees the final pose.
    if (worldPositionStays) ref.transform_.placeWorld(original.transform_.localToWorldMatrix(), original.transform_.rotation());
    ref.refreshActive();
    if (parent) parent->notify(&Component::onTransformChildrenChanged);
    return ref;
}

}  // namespace morvane
