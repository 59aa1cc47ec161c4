#pragma once
// The list of curves under a curve editor: the built-in curves of the panel description, then
// the curves the user added, each row a line preview. A tap applies a row's curve to the editor;
// a long press on a user's row deletes it after a confirmation. The user's curves of one widget
// are kept in the preference "bezier_curves_" + id as the JSON of a Curves record, rewritten at
// every add and delete; built-in curves are never stored.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/Ue_bezier_container.h"

#include <string>
#include <vector>

namespace morvane {

class Ue_bezier_saveload final : public Cloneable<Ue_bezier_saveload> {
public:
    struct Curves {
        std::vector<Ue_bezier_container::BezierCurve> curves;

        Json toJson() const;
        static std::optional<Curves> fromJson(const Json& json, std::string* error = nullptr);
    };
    struct item {
        Ue_bezier_container::BezierCurve curve;
        NodeHandle ui;
    };

    Handle<Ue_bezier_container> ue_Bezier_Container;
    std::string id;
    std::string key = "bezier_curves_";
    /// The built-in curves: the JSON of a Curves record; read at load, never written.
    std::string built_in_curves;
    /// The curves shown: built-in first, then the user's.
    Curves loaded_curves;
    std::vector<item> items;
    /// Where the rows go, and the row template: a node with a line preview (and its border), a
    /// long-tap button and a new-item highlight.
    NodeHandle container_items;
    NodeHandle item_template;

    void load_curves();
    /// Adds a copy of `curve` as a user curve, writes the entry and adds its row.
    void Save(const Ue_bezier_container::BezierCurve& curve);
    /// Takes `curve` (by identity in the list) out and writes the entry.
    void remove(const Ue_bezier_container::BezierCurve* curve);
    /// Rows for the whole list, or for its last curve only.
    void update_ui(bool new_insert);
    void item_click(const item& row);
    /// Asks for confirmation, then deletes the row's curve.
    void item_delete(Node* row);

    /// The user's curves as they are written.
    std::string entryText() const;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    std::string preferenceKey() const { return key + id; }
    void write();
    void addRow(std::size_t index, bool isNew);
    void deleteRow(NodeHandle row);

    std::vector<Subscription> rowEvents_;
};

}  // namespace morvane
