#include "projects/ProjectTextPieces.h"

#include "projects/JsonTextOut.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

using J = JsonTextOut;

void appendAppAndInfo(std::string& out, const ProjectRecord& record) {
    out.append("{\"app\":{");
    J::appendKey(out, "app_version");
    J::appendString(out, record.app.app_version);
    out += ',';
    J::appendKey(out, "app_version_code");
    J::appendInt(out, record.app.app_version_code);
    out.append("},\"info\":{");
    const ProjectInfo& info = record.info;
    J::appendKey(out, "name");
    J::appendString(out, info.name);
    out += ',';
    J::appendKey(out, "selected_object_id");
    J::appendInt(out, info.selected_object_id);
    out += ',';
    J::appendKey(out, "camera_position");
    J::appendVector3(out, info.camera_position);
    out += ',';
    J::appendKey(out, "camera_rotation");
    J::appendQuaternion(out, info.camera_rotation);
    out += ',';
    J::appendKey(out, "camera_zoom");
    J::appendFloat(out, info.camera_zoom);
    out.append("},\"objects\":[");
}

void appendObjectHead(std::string& out, const ProjectObject& o) {
    out += '{';
    J::appendKey(out, "id");
    J::appendInt(out, o.id);
    out += ',';
    J::appendKey(out, "type");
    J::appendInt(out, o.type);
    out += ',';
    J::appendKey(out, "name");
    J::appendString(out, o.name);
    out += ',';
    J::appendKey(out, "active");
    J::appendBool(out, o.active);
    out += ',';
    J::appendKey(out, "position");
    J::appendVector3(out, o.position);
    out += ',';
    J::appendKey(out, "scale");
    J::appendVector3(out, o.scale);
    out += ',';
    J::appendKey(out, "rotation");
    J::appendQuaternion(out, o.rotation);
    out += ',';
}

void appendObjectTail(std::string& out, const ProjectObject& o) {
    const auto intField = [&](std::string_view key, std::int64_t value) {
        out += ',';
        J::appendKey(out, key);
        J::appendInt(out, value);
    };
    const auto floatField = [&](std::string_view key, float value) {
        out += ',';
        J::appendKey(out, key);
        J::appendFloat(out, value);
    };
    const auto colorField = [&](std::string_view key, const Color& value) {
        out += ',';
        J::appendKey(out, key);
        J::appendColor(out, value);
    };
    intField("materialType", o.materialType);
    intField("material", o.material);
    intField("matcap_index", o.matcap_index);
    colorField("matcap_tint", o.matcap_tint);
    floatField("matcap_rotation", o.matcap_rotation);
    intField("mirrorAxes", o.mirrorAxes);
    intField("light_type", o.light_type);
    colorField("light_color", o.light_color);
    floatField("light_intencity", o.light_intencity);
    floatField("light_range", o.light_range);
    floatField("light_shadow_strenght", o.light_shadow_strenght);
    intField("light_shadows_type", o.light_shadows_type);
    floatField("light_spot_angle", o.light_spot_angle);
    out += '}';
}

template <class T, class Put>
void appendRange(std::string& out, const std::vector<T>& values, std::size_t begin, std::size_t end, Put put) {
    for (std::size_t i = begin; i < end; ++i) {
        if (i > 0) out += ',';
        put(out, values[i]);
    }
}

}  // namespace

ProjectTextPieces::ProjectTextPieces(const ProjectRecord& record) : record_(record) {
    std::string pending;
    appendAppAndInfo(pending, record);
    for (std::uint32_t i = 0; i < record.objects.size(); ++i) {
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

void ProjectTextPieces::addArray(Kind kind, std::uint32_t object, std::size_t count, std::size_t perPiece) {
    for (std::size_t begin = 0; begin < count; begin += perPiece)
        pieces_.push_back(Piece{kind, object, begin, std::min(count, begin + perPiece), {}});
}

// `pending` is structural text not yet made a piece; each array flushes it first.
void ProjectTextPieces::addObject(std::uint32_t index, std::string& pending) {
    const ProjectObject& o = record_.objects[index];
    appendObjectHead(pending, o);
    const auto array = [&](std::string_view key, Kind kind, std::size_t count, std::size_t perPiece,
                           bool first) {
        if (!first) pending.append("],");
        J::appendKey(pending, key);
        pending += '[';
        addText(std::exchange(pending, {}));
        addArray(kind, index, count, perPiece);
    };
    array("vertices", Kind::Vertices, o.vertices.size(), kVerticesPerPiece, true);
    array("triangles", Kind::Triangles, o.triangles.size(), kNumbersPerPiece, false);
    array("colors", Kind::Colors, o.colors.size(), kColorsPerPiece, false);
    array("glossiness", Kind::Glossiness, o.glossiness.size(), kNumbersPerPiece, false);
    array("metalness", Kind::Metalness, o.metalness.size(), kNumbersPerPiece, false);
    pending += ']';
    appendObjectTail(pending, o);
}

void ProjectTextPieces::format(std::size_t index, std::string& out) const {
    const Piece& piece = pieces_[index];
    if (piece.kind == Kind::Text) {
        out.append(piece.text);
        return;
    }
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
        case Kind::Text: break;
    }
}

}  // namespace morvane
