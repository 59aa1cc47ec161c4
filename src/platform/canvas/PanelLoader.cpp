/*
 * Turns a JSON description into a live node tree, or into a list of errors. Control runs from load
 * through build, which gathers the templates, builds the tree recursively under an inactive
 * holder, runs the deferred references and only then moves the root to its real parent. Problems
 * are collected in the PanelContext rather than stopping the build, so one attempt can report many
 * of them. The templates and the template stack are members shared by the recursive calls and
 * reset by each build, so a loader must not start a second build while one is running.
 */
#include "platform/canvas/PanelLoader.h"

#include "platform/base/Log.h"
#include "platform/canvas/PanelContext.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/SpriteLibrary.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace morvane {

namespace {

// A key that buildNode learns to read must be listed here as well, or checkKeys reports it as
// unknown and the panel fails.
constexpr const char* kNodeKeys[] = {"name", "active", "template", "rect", "components", "children", "set"};
constexpr const char* kFileKeys[] = {"include", "templates", "root"};

// Null means the file could not be opened, which callers report differently from text that does
// not parse. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <std::size_t N>
void checkKeys(const Json& object, const char* const (&allowed)[N], const char* what, PanelContext& ctx) {
    for (const auto& [key, value] : object.items())
        if (std::find_if(std::begin(allowed), std::end(allowed), [&](const char* k) { return key == k; }) == std::end(allowed))
            ctx.error(std::string("unknown key '") + key + "' in " + what);
}

}  // namespace

std::string PanelLoadResult::message() const {
    std::string out;
    for (const std::string& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

PanelLoader::PanelLoader(const ComponentRegistry& components, const MethodRegistry& methods, std::filesystem::path folder)
    : PanelLoader(components, methods, std::move(folder), SpriteLibrary::shared()) {}

// The registries and the sprite library are kept by reference, so they must outlive the loader.
PanelLoader::PanelLoader(const ComponentRegistry& components, const MethodRegistry& methods, std::filesystem::path folder,
                         SpriteLibrary& sprites)
    : components_(components), methods_(methods), folder_(std::move(folder)), sprites_(sprites) {}

PanelLoadResult PanelLoader::load(const std::string& file, Node* parent) {
    PanelLoadResult result;
    const std::optional<std::string> text = readText(folder_ / file);
    std::string parseError;
    const std::optional<Json> description = text ? parseJson(*text, &parseError) : std::nullopt;
    if (!text) result.errors.push_back(file + ": cannot read " + (folder_ / file).string());
    else if (!description) result.errors.push_back(file + ": not valid JSON: " + parseError);
    else result = build(*description, file, parent);
    // Only load writes to the log; a caller of build has to look at the returned errors itself.
    if (!result.ok()) Log::error("panel " + file + " not built:\n" + result.message());
    return result;
}

PanelLoadResult PanelLoader::build(const Json& description, const std::string& file, Node* parent) {
    PanelContext ctx(file, methods_, sprites_);
    templates_.clear();
    templateStack_.clear();
    PanelLoadResult result;
    // Checked before anything is created, so this return has no holder to clean up, and the lookup
    // of "root" below finds its key.
    if (!description.is_object() || !description.contains("root")) {
        result.errors.push_back(file + ": a panel description is an object with a \"root\" node");
        return result;
    }
    checkKeys(description, kFileKeys, "the panel description", ctx);
    // The file itself starts the list, so an include that leads back to it is refused like any
    // other cycle.
    std::vector<std::string> including{file};
    collectTemplates(description, ctx, including);

    // Built under a hidden holder so that components wake only once every field is set.
    Node& holder = Node::create("(building " + file + ")", parent);
    holder.setActive(false);
    Node* root = buildNode(description["root"], &holder, ctx);
    if (root) {
        // References may point to nodes built later than the one that names them, so they are
        // resolved only now, with the root known for paths that start with '/'.
        ctx.setRoot(root);
        ctx.runDeferred();
    }
    result.errors = ctx.errors();
    // A non-null root is not enough: a bad field or a failed child still leaves a root, but has
    // recorded an error. Moving the root out of the inactive holder is what lets its components
    // wake.
    if (root && result.errors.empty()) {
        root->setParent(parent, false);
        result.root = root;
    }
    // On failure the root is still a child of the holder and goes with it; on success it has
    // already moved out.
    holder.destroy();
    return result;
}

// Included files are read first and the file's own templates are stored last, so its "Row"
// replaces an included "Row". Among includes, the later one wins. Only the includes and templates
// of an included file are used; its "root" is not built.
void PanelLoader::collectTemplates(const Json& description, PanelContext& ctx, std::vector<std::string>& including) {
    if (const auto it = description.find("include"); it != description.end()) {
        if (!it->is_array()) ctx.error("\"include\" must be a list of file names");
        // A value of the wrong type has been reported above; the empty array just makes the loop
        // do nothing.
        for (const Json& name : it->is_array() ? *it : Json::array()) {
            if (!name.is_string()) {
                ctx.error("an include must be a file name, got " + name.dump());
                continue;
            }
            const std::string other = name.get<std::string>();
            if (std::find(including.begin(), including.end(), other) != including.end()) {
                ctx.error("'" + other + "' includes itself");
                continue;
            }
            const std::optional<std::string> text = readText(folder_ / other);
            std::string parseError;
            const std::optional<Json> parsed = text ? parseJson(*text, &parseError) : std::nullopt;
            if (!text) ctx.error("cannot read the included file '" + other + "'");
            else if (!parsed || !parsed->is_object()) ctx.error("the included file '" + other + "' is not valid JSON: " + parseError);
            else {
                including.push_back(other);
                collectTemplates(*parsed, ctx, including);
                // The list holds the chain of open files, not every file seen, so two files may
                // both include a third without it counting as a cycle.
                including.pop_back();
            }
        }
    }
    if (const auto it = description.find("templates"); it != description.end()) {
        if (!it->is_object()) return ctx.error("\"templates\" must be an object of named nodes");
        for (const auto& [name, node] : it->items()) templates_[name] = node;
    }
}

// A template use builds the template's node first and then applies this description on top: its
// fields override, while its components and children are added after the template's. Every path
// out must leave the context path as it was on entry. Null means this node could not be made, with
// the error already recorded.
Node* PanelLoader::buildNode(const Json& spec, Node* parent, PanelContext& ctx, const std::string* name) {
    if (!spec.is_object()) {
        ctx.error("a node must be an object, got " + spec.dump());
        return nullptr;
    }
    const auto ownName = spec.find("name");
    std::string nodeName = ownName != spec.end() && ownName->is_string() ? ownName->get<std::string>() : "Node";
    if (name) nodeName = *name;
    ctx.pushNode(nodeName);
    Node* node = nullptr;
    if (const auto it = spec.find("template"); it != spec.end()) {
        const std::string templateName = it->is_string() ? it->get<std::string>() : std::string();
        const auto found = templates_.find(templateName);
        // The stack holds the templates being expanded at this moment, so using "Row" twice side
        // by side is fine, but "Row" inside "Row" would recurse without end.
        const bool cycle = std::find(templateStack_.begin(), templateStack_.end(), templateName) != templateStack_.end();
        if (found == templates_.end() || cycle) {
            ctx.error(cycle ? "template '" + templateName + "' uses itself"
                            : "unknown template '" + (templateName.empty() ? it->dump() : templateName) + "'");
            ctx.popNode();
            return nullptr;
        }
        templateStack_.push_back(templateName);
        // A name given here or passed in wins over the template's own. Without one, null is
        // passed, so the template's name is used and not the "Node" default.
        const bool named = name || (ownName != spec.end() && ownName->is_string());
        ctx.popNode();  // the template's root enters under the same name
        node = buildNode(found->second, parent, ctx, named ? &nodeName : nullptr);
        templateStack_.pop_back();
        if (!node) return nullptr;
        // Entered again under the final name, which may have come from the template, so that later
        // messages show it.
        ctx.pushNode(node->name());
    } else {
        node = &Node::create(nodeName, parent);
        // Added before the listed components, and only here: a template copy already got its
        // RectTransform in the inner call.
        node->addComponent<RectTransform>();
    }

    checkKeys(spec, kNodeKeys, "a node", ctx);
    if (const auto it = spec.find("name"); it != spec.end() && !it->is_string()) ctx.error("\"name\" must be a string");
    if (const auto it = spec.find("active"); it != spec.end()) {
        if (const auto active = PanelValue<bool>::parse(*it, ctx)) node->setActive(*active);
    }
    if (const auto it = spec.find("rect"); it != spec.end()) {
        if (!it->is_object()) ctx.error("\"rect\" must be an object of rect fields");
        else components_.find("RectTransform")->apply(*node->getComponent<RectTransform>(), *it, ctx);
    }
    if (const auto it = spec.find("components"); it != spec.end()) {
        if (!it->is_array()) ctx.error("\"components\" must be a list");
        for (const Json& c : it->is_array() ? *it : Json::array()) {
            const auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string()) {
                ctx.error("a component needs \"type\", got " + c.dump());
                continue;
            }
            const ComponentType* componentType = components_.find(type->get<std::string>());
            if (!componentType) {
                ctx.error("unknown component '" + type->get<std::string>() + "'");
                continue;
            }
            componentType->apply(componentType->addTo(*node), c, ctx);
        }
    }
    if (const auto it = spec.find("children"); it != spec.end()) {
        if (!it->is_array()) ctx.error("\"children\" must be a list of nodes");
        // The result is not needed, since a child that fails has recorded an error and that alone
        // rejects the panel.
        for (const Json& child : it->is_array() ? *it : Json::array()) buildNode(child, node, ctx);
    }
    // Applied last so that the paths can reach the children just built as well as the template's
    // parts.
    if (const auto it = spec.find("set"); it != spec.end()) applySet(*node, *it, ctx);
    ctx.popNode();
    return node;
}

void PanelLoader::applySet(Node& node, const Json& set, PanelContext& ctx) {
    if (!set.is_object()) return ctx.error("\"set\" must be an object of \"<path>:<component>\" keys");
    for (const auto& [key, values] : set.items()) {
        // The last colon splits the key, so a node name may contain one. "Label:Text" gives path
        // "Label" and type "Text"; ":Button" gives an empty path, which resolves to this node.
        const std::size_t colon = key.rfind(':');
        if (colon == std::string::npos) {
            ctx.error("a \"set\" key is \"<path>:<component>\", got '" + key + "'");
            continue;
        }
        const std::string path = key.substr(0, colon);
        const std::string typeName = key.substr(colon + 1);
        Node* target = ctx.resolve(node, path);
        const ComponentType* type = components_.find(typeName);
        if (!target) {
            ctx.error("no node at '" + path + "'");
            continue;
        }
        if (!type) {
            ctx.error("unknown component '" + typeName + "'");
            continue;
        }
        if (!values.is_object()) {
            ctx.error("the fields of '" + key + "' must be an object");
            continue;
        }
        // The loop does not stop at a match, so with several components of the type the last one
        // is changed.
        Component* component = nullptr;
        for (const auto& c : target->components())
            if (type->matches(*c)) component = c.get();
        if (!component) {
            ctx.error("node '" + path + "' has no " + typeName);
            continue;
        }
        type->apply(*component, values, ctx);
    }
}

}  // namespace morvane
