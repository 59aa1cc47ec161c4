#pragma once
// What the fields of a panel description see while a panel is built: where in the file and the
// tree they are (for error messages), references that wait until the whole tree exists, the
// registered methods and the sprites.

#include "platform/store/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class MethodRegistry;
class Node;
class SpriteLibrary;

class PanelContext {
public:
    PanelContext(std::string file, const MethodRegistry& methods, SpriteLibrary& sprites);

    /// Records a problem at the current place: "<file>: <node path>: <message>".
    void error(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }

    /// The panel's root node (references with a leading '/' start there).
    void setRoot(Node* root) { root_ = root; }
    /// Enters and leaves a node of the tree (its name joins the path in messages).
    void pushNode(const std::string& name) { path_.push_back(name); }
    void popNode() { path_.pop_back(); }
    /// Runs `action` after the tree is built, at the place it was asked from.
    void defer(std::function<void()> action);
    void runDeferred();

    /// The node `path` names: child names separated by '/' from `from`, ".." for the parent,
    /// or from the panel root with a leading '/'. nullptr when there is none.
    Node* resolve(Node& from, std::string_view path) const;

    const MethodRegistry& methods() const { return methods_; }
    SpriteLibrary& sprites() const { return sprites_; }
    const std::string& file() const { return file_; }

private:
    std::string place() const;

    std::string file_;
    const MethodRegistry& methods_;
    SpriteLibrary& sprites_;
    Node* root_ = nullptr;
    std::vector<std::string> path_;
    std::vector<std::pair<std::vector<std::string>, std::function<void()>>> deferred_;
    std::vector<std::string> errors_;
};

}  // namespace morvane
