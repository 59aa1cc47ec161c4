#pragma once
// Builds node trees from panel descriptions: JSON files in assets/panels.
//
//   {
//     "include": ["common.json"],               templates of other files of the folder
//     "templates": {"Row": <node>, ...},         named node trees to reuse
//     "root": <node>
//   }
//   <node> = {
//     "name": "Title",                           default "Node"
//     "active": false,                           default true
//     "template": "Row",                         start from a copy of a template
//     "rect": {"anchorMin": [0, 1], "sizeDelta": [0, 64], "stretch": true, ...},
//     "components": [{"type": "Image", "color": "#333333", "sprite": "rounded12"}, ...],
//     "children": [<node>, ...],
//     "set": {"Label:Text": {"text": "Save"}, ":Button": {"onClick": ["Files.save"]}}
//   }
// Every node gets a RectTransform, whose fields "rect" sets. "set" changes components of the
// built subtree (mostly a template's parts): keys are "<path>:<component type>", the path
// relative to this node. Field values are described in PanelValues.h and ComponentRegistry.h.
//
// The tree is built hidden, so components wake with every field set, and shown at the end.
// Every problem is reported as "<file>: <node path>: <problem>": unknown components, fields,
// templates, methods, sprites, fonts and references, and values of the wrong shape. A panel with
// any problem is not built at all.

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/store/Json.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace morvane {

class Node;
class SpriteLibrary;

struct PanelLoadResult {
    Node* root = nullptr;             // the built panel; null when it failed
    std::vector<std::string> errors;  // empty on success

    bool ok() const { return root != nullptr; }
    /// The errors, one per line.
    std::string message() const;
};

class PanelLoader {
public:
    PanelLoader(const ComponentRegistry& components, const MethodRegistry& methods, std::filesystem::path folder);
    PanelLoader(const ComponentRegistry& components, const MethodRegistry& methods, std::filesystem::path folder,
                SpriteLibrary& sprites);

    /// Builds the panel of "<folder>/<file>" as the last child of `parent` (null: a scene root).
    /// Failures are also written to the log.
    PanelLoadResult load(const std::string& file, Node* parent);
    /// Builds a panel from a parsed description; `file` names it in messages.
    PanelLoadResult build(const Json& description, const std::string& file, Node* parent);

    const std::filesystem::path& folder() const { return folder_; }

private:
    /// Takes the templates of `description` and of the files it includes (`including` holds
    /// the files being read, to refuse include cycles).
    void collectTemplates(const Json& description, PanelContext& ctx, std::vector<std::string>& including);
    /// `name` (when set) replaces the name the node description gives, for template copies.
    Node* buildNode(const Json& spec, Node* parent, PanelContext& ctx, const std::string* name = nullptr);
    void applySet(Node& node, const Json& set, PanelContext& ctx);

    const ComponentRegistry& components_;
    const MethodRegistry& methods_;
    std::filesystem::path folder_;
    SpriteLibrary& sprites_;
    std::map<std::string, Json, std::less<>> templates_;  // name to node description
    std::vector<std::string> templateStack_;
};

}  // namespace morvane
