/*
 * Keeps the live root nodes and two lists of destroyed objects in one shared state, and answers
 * searches by walking the active nodes depth first. The searches pass a visitor to visitScene,
 * which stops as soon as the visitor returns true. Destroyed objects are parked through deferFree
 * and their memory goes when freeDestroyed runs.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Node.h"

#include <cassert>

namespace morvane {

namespace {

struct SceneState {
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

SceneState& state() {
    static SceneState* s = new SceneState;  // never destroyed: nodes outlive nothing at exit
    return *s;
}

// Empty parts are dropped, so "/a//b/" gives a and b. The parts are views into the caller's text
// and must not outlive it.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Compares from the last part upwards: for "a/b/c" the node must be named c, its parent b and the
// next parent a.
bool matchesPath(const Node& node, const std::vector<std::string_view>& parts, bool anchored) {
    const Node* n = &node;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!n || n->name() != *it) return false;
        // Not stepping up after the last comparison leaves n on the node matched to the first
        // part, whose parent the anchor test needs.
        if (std::next(it) != parts.rend()) n = n->parent();
    }
    return !anchored || n->parent() == nullptr;
}

template <class Visit>
bool visitActive(Node& node, const Visit& visit) {
    // An inactive node hides its whole subtree, so the walk can skip it. The visitor must not add
    // or remove nodes, since the loops run over the live child lists.
    if (!node.activeInHierarchy()) return false;
    if (visit(node)) return true;
    for (const auto& child : node.children())
        if (visitActive(*child, visit)) return true;
    return false;
}

template <class Visit>
void visitScene(const Visit& visit) {
    for (const auto& root : state().roots)
        if (visitActive(*root, visit)) return;
}

}  // namespace

std::span<const std::unique_ptr<Node>> Scene::roots() { return state().roots; }
std::size_t Scene::rootCount() { return state().roots.size(); }
std::vector<std::unique_ptr<Node>>& Scene::mutableRoots() { return state().roots; }

Node* Scene::find(std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    const auto parts = splitPath(path);
    // An empty path or one of slashes alone has no last part to compare.
    if (parts.empty()) return nullptr;
    Node* found = nullptr;
    visitScene([&](Node& n) {
        if (n.name() == parts.back() && matchesPath(n, parts, anchored)) found = &n;
        return found != nullptr;
    });
    return found;
}

Node* Scene::findWithTag(std::string_view tag) {
    Node* found = nullptr;
    visitScene([&](Node& n) {
        if (n.compareTag(tag)) found = &n;
        return found != nullptr;
    });
    return found;
}

std::vector<Node*> Scene::findAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    visitScene([&](Node& n) {
        if (n.compareTag(tag)) found.push_back(&n);
        return false;
    });
    return found;
}

void Scene::clear() {
    auto& roots = state().roots;
    while (!roots.empty()) roots.back()->destroy();
    // Runs after the loop has emptied the roots, so it also frees what destroying them deferred.
    freeDestroyed();
}

void Scene::deferFree(std::unique_ptr<Node> node) { state().deadNodes.push_back(std::move(node)); }
void Scene::deferFree(std::unique_ptr<Component> component) { state().deadComponents.push_back(std::move(component)); }

void Scene::freeDestroyed() {
    SceneState& s = state();
    // Freeing runs no hooks, but swap first so the lists are never walked while they change.
    while (!s.deadNodes.empty() || !s.deadComponents.empty()) {
        // The locals free their contents at the end of each pass; anything deferred meanwhile
        // lands in the emptied lists and is taken by the next pass.
        auto nodes = std::move(s.deadNodes);
        auto components = std::move(s.deadComponents);
        s.deadNodes.clear();
        s.deadComponents.clear();
    }
}

}  // namespace morvane
