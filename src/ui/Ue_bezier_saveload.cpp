/*
 * Keeps three things in step: the curve list in memory, one scene row per curve, and the
 * preference entry holding the user's curves. start hides the template and loads; load_curves
 * merges the built-in curves with the stored ones, builds the rows and applies the first curve to
 * the editor. Save and deleteRow change the list, write the entry and then adjust the rows. Entry
 * i of items must stay curve i of loaded_curves, because deleteRow finds the curve by the row's
 * position.
 */
#include "ui/Ue_bezier_saveload.h"

#include "core/Message.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/store/PrefStore.h"
#include "ui/UiListen.h"
#include "ui/Ue_bezier_preview_curve.h"
#include "ui/Ue_components.h"
#include "ui/Ue_longtap.h"
#include "ui/Ue_new_highlight.h"

#include <algorithm>

namespace morvane {

Json Ue_bezier_saveload::Curves::toJson() const {
    Json list = Json::array();
    for (const auto& c : curves) list.push_back(c.toJson());
    return Json{{"curves", list}};
}

std::optional<Ue_bezier_saveload::Curves> Ue_bezier_saveload::Curves::fromJson(const Json& json, std::string* error) {
    if (!json.is_object()) return setError(error, "a curve list is no object"), std::nullopt;
    Curves out;
    // A missing key is an empty list, not an error.
    if (!json.contains("curves")) return out;
    if (!json["curves"].is_array()) return setError(error, "\"curves\" is no list"), std::nullopt;
    for (const Json& entry : json["curves"]) {
        std::optional<Ue_bezier_container::BezierCurve> curve = Ue_bezier_container::BezierCurve::fromJson(entry, error);
        // One unreadable curve rejects the whole list, including the curves already read.
        if (!curve) return std::nullopt;
        out.curves.push_back(std::move(*curve));
    }
    return out;
}

namespace {

// The curves of `text`, or none (with a log line naming `what`) when it cannot be read.
std::vector<Ue_bezier_container::BezierCurve> readCurves(const std::string& text, const std::string& what) {
    if (text.empty()) return {};
    std::string error;
    std::optional<Ue_bezier_saveload::Curves> curves;
    // Both failures, text that does not parse and JSON of the wrong shape, leave curves unset and
    // meet in the one log line below.
    if (std::optional<Json> json = parseJson(text, &error)) curves = Ue_bezier_saveload::Curves::fromJson(*json, &error);
    if (!curves) {
        Log::warning(what + " cannot be read (" + error + "); no curves taken from it");
        return {};
    }
    return std::move(curves->curves);
}

}  // namespace

void Ue_bezier_saveload::remapReferences(const CloneMap& map) {
    map.remap(ue_Bezier_Container);
    map.remap(container_items);
    map.remap(item_template);
    // The copied items refer to the rows of the source list; a copy builds its own when it loads.
    items.clear();
}

void Ue_bezier_saveload::start() {
    if (Node* t = item_template.get()) t->setActive(false);
    load_curves();
}

void Ue_bezier_saveload::load_curves() {
    PrefStore* store = UIComponent::store();
    const std::string entry = store ? store->getString(preferenceKey()) : std::string();
    loaded_curves.curves = readCurves(entry, "saved curves \"" + preferenceKey() + "\"");
    std::vector<Ue_bezier_container::BezierCurve> builtIn = readCurves(built_in_curves, "built-in curves of \"" + id + "\"");
    // Walking backwards while inserting at the front keeps the built-in order: with A, B built in
    // and C stored, the list goes from C to B, C to A, B, C. The prefab mark set here keeps them
    // out of the entry and off the delete path.
    for (auto it = builtIn.rbegin(); it != builtIn.rend(); ++it) {
        it->prefab = true;
        loaded_curves.curves.insert(loaded_curves.curves.begin(), *it);
    }
    update_ui(false);
    if (!loaded_curves.curves.empty())
        if (Ue_bezier_container* editor = ue_Bezier_Container.get()) editor->set_curve(loaded_curves.curves.front());
}

std::string Ue_bezier_saveload::entryText() const {
    Curves own;
    for (const auto& c : loaded_curves.curves)
        if (!c.prefab) own.curves.push_back(c);
    return toJsonText(own.toJson());
}

void Ue_bezier_saveload::write() {
    PrefStore* store = UIComponent::store();
    if (!store) return;
    store->setString(preferenceKey(), entryText());
    std::string error;
    if (!store->save(&error)) Log::error("saved curves \"" + preferenceKey() + "\" not written: " + error);
}

void Ue_bezier_saveload::Save(const Ue_bezier_container::BezierCurve& curve) {
    Ue_bezier_container::BezierCurve copy = curve;
    // The curve may come from a built-in one and carry its mark; left set, entryText would skip
    // the new curve.
    copy.prefab = false;
    loaded_curves.curves.push_back(std::move(copy));
    write();
    update_ui(true);
}

void Ue_bezier_saveload::remove(const Ue_bezier_container::BezierCurve* curve) {
    auto& list = loaded_curves.curves;
    // Compares addresses, not values, so of two identical curves the right one goes. The pointer
    // must point into loaded_curves; a row's own copy matches nothing.
    const auto it = std::find_if(list.begin(), list.end(), [curve](const auto& c) { return &c == curve; });
    if (it == list.end()) return;
    list.erase(it);
    write();
}

void Ue_bezier_saveload::update_ui(bool new_insert) {
    const std::size_t count = loaded_curves.curves.size();
    if (new_insert) {
        if (count > 0) addRow(count - 1, true);
    } else {
        for (std::size_t i = 0; i < count; ++i) addRow(i, false);
    }
    if (Node* c = container_items.get()) Ue_components::refrech_content(c->parent(), false);
}

void Ue_bezier_saveload::addRow(std::size_t index, bool isNew) {
    // Without a container or template no row is made, and the list and its entry work on without
    // any.
    Node* container = container_items.get();
    const Node* templ = item_template.get();
    if (!container || !templ) return;
    const Ue_bezier_container::BezierCurve& curve = loaded_curves.curves[index];
    Node& row = Node::instantiate(*templ, container, false);
    row.setActive(true);
    if (isNew) {
        popMessage::show("@new_curve_added", popMessage::type::normal);
        if (auto* highlight = row.getComponentInChildren<Ue_new_highlight>(true)) highlight->active = true;
    }
    if (auto* preview = row.getComponentInChildren<Ue_bezier_preview_curve>(true)) {
        preview->set_curve(curve.preview_points, true);
        if (Node* border = preview->my_border.get()) border->setActive(curve.prefab);
    }
    // The callbacks hold the row's handle rather than its index, since deleting an earlier row
    // shifts the indices.
    const NodeHandle handle(&row);
    if (auto* tap = row.getComponentInChildren<Ue_longtap>(true)) {
        rowEvents_.push_back(listen(*tap, tap->onClick, [this, handle] {
            for (const item& i : items)
                if (i.ui == handle) return item_click(i);
        }));
        // Built-in rows get no long press, so they cannot reach item_delete.
        if (!curve.prefab) rowEvents_.push_back(listen(*tap, tap->onLongPress, [this, handle] { item_delete(handle.get()); }));
    }
    // The row keeps its own copy of the curve, so a tap does not depend on where the list stores
    // it.
    items.push_back({curve, handle});
}

void Ue_bezier_saveload::item_click(const item& row) {
    if (Ue_bezier_container* editor = ue_Bezier_Container.get()) editor->set_curve(row.curve);
}

void Ue_bezier_saveload::item_delete(Node* row) {
    if (!row) return;
    // The answer comes later, when the list or the row may be gone; handles let the callback check
    // instead of using a dead pointer.
    const NodeHandle handle(row);
    Handle<Ue_bezier_saveload> self(this);
    Message("@delete_curve", "@are_you_sure", Message::type::yes_no, "@yes", "@no", Message::icon::confirm,
            [self, handle] {
                if (Ue_bezier_saveload* list = self.get()) list->deleteRow(handle);
            },
            nullptr, "@cancel");
}

void Ue_bezier_saveload::deleteRow(NodeHandle row) {
    const auto it = std::find_if(items.begin(), items.end(), [&row](const item& i) { return i.ui == row; });
    if (it == items.end()) return;
    // Rows and list entries run in the same order: the row's position is the curve's.
    const std::size_t index = std::size_t(it - items.begin());
    // The list entry goes first, while index still matches both lists: with two built-in curves,
    // the first user row is index 2 in each.
    if (index < loaded_curves.curves.size()) remove(&loaded_curves.curves[index]);
    items.erase(it);
    if (Node* n = row.get()) n->destroy();
    if (Node* c = container_items.get()) Ue_components::refrech_content(c->parent(), false);
}

}  // namespace morvane
