/*
 * Plans the JSON text of a record in the constructor and renders it on demand in format. The
 * constructor walks the record once, gathering keys, punctuation and short values in a pending
 * string that becomes a text piece whenever an array opens; the array itself is stored only as
 * ranges of element indices. format then either copies ready text or formats one range straight
 * from the record, changing nothing but the caller's string. Brackets and the commas between
 * objects are settled while planning; commas between elements are worked out from the element
 * index.
 */
#include "projects/ProjectTextPieces.h"

#include "projects/JsonTextOut.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

namespace morvane {
namespace {

using J = JsonTextOut;

// Writes the `"key":value` pairs of one JSON object, a comma before each but the first.
class Fields {
public:
    // Pass false for `first` when the object already has keys in the text, so that the first pair
    // written here gets its comma too.
    explicit Fields(std::string& out, bool first = true) : out_(out), first_(first) {}

    template <class T>
    Fields& operator()(std::string_view key, const T& value) {
        if (!first_) out_ += ',';
        first_ = false;
        J::appendKey(out_, key);
        // bool has to be tested first: it is an integral type as well and would otherwise take the
        // integer branch.
        if constexpr (std::is_same_v<T, bool>) J::appendBool(out_, value);
        else if constexpr (std::is_integral_v<T>) J::appendInt(out_, value);
        else if constexpr (std::is_floating_point_v<T>) J::appendFloat(out_, value);
        else if constexpr (std::is_same_v<T, Vector3>) J::appendVector3(out_, value);
        else if constexpr (std::is_same_v<T, Quaternion>) J::appendQuaternion(out_, value);
        else if constexpr (std::is_same_v<T, Color>) J::appendColor(out_, value);
        else J::appendString(out_, value);
        return *this;
    }

private:
    std::string& out_;
    bool first_;
};

// Leaves the objects array and the outer object open; the constructor closes both after the last
// object.
void appendAppAndInfo(std::string& out, const ProjectRecord& record) {
    out.append("{\"app\":{");
    Fields app(out);
    app("app_version", record.app.app_version);
    app("app_version_code", record.app.app_version_code);
    out.append("},\"info\":{");
    const ProjectInfo& info = record.info;
    Fields fields(out);
    fields("name", info.name);
    fields("selected_object_id", info.selected_object_id);
    fields("camera_position", info.camera_position);
    fields("camera_rotation", info.camera_rotation);
    fields("camera_zoom", info.camera_zoom);
    out.append("},\"objects\":[");
}

// Ends with the comma before the object's arrays.
void appendObjectHead(std::string& out, const ProjectObject& o) {
    out += '{';
    Fields fields(out);
    fields("id", o.id);
    fields("type", o.type);
    fields("name", o.name);
    fields("active", o.active);
    fields("position", o.position);
    fields("scale", o.scale);
    fields("rotation", o.rotation);
    out += ',';
}

// Follows the object's arrays.
void appendObjectTail(std::string& out, const ProjectObject& o) {
    // The arrays end with a bracket and no comma, so this continues the same JSON object with
    // `first` false.
    Fields fields(out, false);
    fields("materialType", o.materialType);
    fields("material", o.material);
    fields("matcap_index", o.matcap_index);
    fields("matcap_tint", o.matcap_tint);
    fields("matcap_rotation", o.matcap_rotation);
    fields("mirrorAxes", o.mirrorAxes);
    fields("light_type", o.light_type);
    fields("light_color", o.light_color);
    fields("light_intencity", o.light_intencity);
    fields("light_range", o.light_range);
    fields("light_shadow_strenght", o.light_shadow_strenght);
    fields("light_shadows_type", o.light_shadows_type);
    fields("light_spot_angle", o.light_spot_angle);
    out += '}';
}

// The comma depends on the index in the whole array, not in the range. A piece for elements 10000
// to 20000 therefore starts with a comma and the piece from 0 does not, which lets each be
// formatted without knowing its neighbours.
template <class T, class Put>
void appendRange(std::string& out, const std::vector<T>& values, std::size_t begin, std::size_t end, Put put) {
    for (std::size_t i = begin; i < end; ++i) {
        if (i > 0) out += ',';
        put(out, values[i]);
    }
}

}  // namespace

// A record without objects gives a single text piece. One object with empty arrays gives six: one
// ending at each array's opening bracket, and the closing text.
ProjectTextPieces::ProjectTextPieces(const ProjectRecord& record) : record_(record) {
    std::string pending;
    appendAppAndInfo(pending, record);
    for (std::uint32_t i = 0; i < record.objects.size(); ++i) {
        // The separator joins the previous object's tail, still pending, so tail, comma and next
        // head share one piece.
        if (i > 0) pending += ',';
        addObject(i, pending);
    }
    pending.append("]}");
    addText(std::move(pending));
}

void ProjectTextPieces::addText(std::string text) {
    if (text.empty()) return;
    Piece piece;
    piece.text = std::move(text);
    pieces_.push_back(std::move(piece));
}

// 25000 vertices at 10000 per piece give the ranges 0-10000, 10000-20000 and 20000-25000; an empty
// array gives no piece. `perPiece` must not be 0, or the loop would not end.
void ProjectTextPieces::addArray(Kind kind, std::uint32_t object, std::size_t count, std::size_t perPiece) {
    for (std::size_t begin = 0; begin < count; begin += perPiece)
        pieces_.push_back(Piece{kind, object, begin, std::min(count, begin + perPiece), {}});
}

// `pending` is structural text not yet made a piece; each array flushes it first.
void ProjectTextPieces::addObject(std::uint32_t index, std::string& pending) {
    const ProjectObject& o = record_.objects[index];
    appendObjectHead(pending, o);
    // Closes the array before it, if there is one, and opens its own. The flush has to come before
    // addArray, so that the ranges follow their opening bracket in index order.
    const auto array = [&](std::string_view key, Kind kind, std::size_t count, std::size_t perPiece,
                           bool first) {
        if (!first) pending.append("],");
        J::appendKey(pending, key);
        pending += '[';
        addText(std::exchange(pending, {}));
        addArray(kind, index, count, perPiece);
    };
    // The order of these calls is the order of the keys in the file, between rotation and
    // materialType.
    array("vertices", Kind::Vertices, o.vertices.size(), kVerticesPerPiece, true);
    array("triangles", Kind::Triangles, o.triangles.size(), kNumbersPerPiece, false);
    array("colors", Kind::Colors, o.colors.size(), kColorsPerPiece, false);
    array("glossiness", Kind::Glossiness, o.glossiness.size(), kNumbersPerPiece, false);
    array("metalness", Kind::Metalness, o.metalness.size(), kNumbersPerPiece, false);
    pending += ']';
    // The tail is not flushed here; it waits in `pending` for the next object or the final
    // brackets.
    appendObjectTail(pending, o);
}

void ProjectTextPieces::format(std::size_t index, std::string& out) const {
    const Piece& piece = pieces_[index];
    if (piece.kind == Kind::Text) {
        out.append(piece.text);
        return;
    }
    // The ranges were cut from the array sizes seen at construction, so a vector that shrank since
    // would be read past its end.
    const ProjectObject& o = record_.objects[piece.object];
    const std::size_t b = piece.begin, e = piece.end;
    switch (piece.kind) {
        case Kind::Vertices: appendRange(out, o.vertices, b, e, J::appendVector3); break;
        case Kind::Triangles:
            appendRange(out, o.triangles, b, e, [](std::string& s, std::uint32_t v) { J::appendInt(s, v); });
            break;
        case Kind::Colors: appendRange(out, o.colors, b, e, J::appendColor); break;
        case Kind::Glossiness: appendRange(out, o.glossiness, b, e, J::appendFloat); break;
        case Kind::Metalness: appendRange(out, o.metalness, b, e, J::appendFloat); break;
        // Text pieces have returned above; the case only completes the switch over Kind.
        case Kind::Text: break;
    }
}

}  // namespace morvane
