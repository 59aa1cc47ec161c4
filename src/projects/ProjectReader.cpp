/*
 * Parses a project as a stream, so the raw file is never held whole. readFile and readBytes wrap
 * their source in a Chunks function, and readChunks decides the form from the first character. The
 * JSON reader then pulls its text either straight from the chunks or from a ChunkPipe that
 * decompress fills on another thread. readRecord takes members in whatever order they come and
 * checks each object once all its members are read. Exceptions thrown during parsing end in
 * readChunks, which turns them into a result with a reason and no project.
 */
#include "projects/ProjectReader.h"

#include "platform/store/StoreError.h"
#include "projects/ChunkPipe.h"
#include "projects/FramedGZipDecoder.h"
#include "projects/JsonPullReader.h"
#include "projects/ProjectFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace morvane {
namespace {

using Error = JsonPullReader::Error;
// Hands out the file's next piece; false at its end.
using Chunks = std::function<bool(std::string_view& chunk)>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An object of one-letter float members, e.g. "xyz" for {"x":..,"y":..,"z":..}; other members
// are skipped.
template <std::size_t N>
void readFloats(JsonPullReader& in, const char (&keys)[N], float* const (&values)[N - 1]) {
    std::string key;
    in.beginObject();
    while (in.nextMember(key)) {
        // The length test keeps front() off an empty key and longer keys from matching. With "xyz"
        // the key "y" is found at 1 and fills values[1]; a member the file lacks leaves its float
        // as it was.
        const std::size_t at = key.size() == 1 ? std::string_view(keys).find(key.front()) : std::string_view::npos;
        if (at != std::string_view::npos) *values[at] = in.readFloat();
        else in.skipValue();
    }
}

// The pointers must stand in the order of the letters, since the position of the letter picks the
// pointer.
void readInto(JsonPullReader& in, Vector3& v) { readFloats(in, "xyz", {&v.x, &v.y, &v.z}); }
void readInto(JsonPullReader& in, Quaternion& q) { readFloats(in, "xyzw", {&q.x, &q.y, &q.z, &q.w}); }
void readInto(JsonPullReader& in, Color& c) { readFloats(in, "rgba", {&c.r, &c.g, &c.b, &c.a}); }

// An array replaces what the field held; `element` reads one value into the back.
template <class T, class Element>
void readArray(JsonPullReader& in, std::vector<T>& values, Element element) {
    // Without this, a key that appears twice would append its second array to the first.
    values.clear();
    in.beginArray();
    while (in.nextElement()) element(values.emplace_back());
}

void readApp(JsonPullReader& in, ProjectApp& app) {
    std::string key;
    in.beginObject();
    while (in.nextMember(key)) {
        if (key == "app_version") in.readString(app.app_version);
        else if (key == "app_version_code") app.app_version_code = in.readInt();
        else in.skipValue();
    }
}

// Missing members keep the values `info` came with, and unknown ones are skipped, so neither stops
// the load.
void readInfo(JsonPullReader& in, ProjectInfo& info) {
    std::string key;
    in.beginObject();
    while (in.nextMember(key)) {
        if (key == "name") in.readString(info.name);
        else if (key == "selected_object_id") info.selected_object_id = in.readInt();
        else if (key == "camera_position") readInto(in, info.camera_position);
        else if (key == "camera_rotation") readInto(in, info.camera_rotation);
        else if (key == "camera_zoom") info.camera_zoom = in.readFloat();
        else in.skipValue();
    }
}

// Keys are matched letter for letter, including spellings such as "light_intencity". A key changed
// here would no longer match existing files, and its value would be skipped without any message.
void readObjectMember(JsonPullReader& in, const std::string& key, ProjectObject& o) {
    const auto vector3 = [&](Vector3& v) { readInto(in, v); };
    const auto color = [&](Color& c) { readInto(in, c); };
    const auto number = [&](float& f) { f = in.readFloat(); };
    if (key == "id") o.id = in.readInt();
    else if (key == "type") o.type = in.readInt();
    else if (key == "name") in.readString(o.name);
    else if (key == "active") o.active = in.readBool();
    else if (key == "position") readInto(in, o.position);
    else if (key == "scale") readInto(in, o.scale);
    else if (key == "rotation") readInto(in, o.rotation);
    else if (key == "vertices") readArray(in, o.vertices, vector3);
    else if (key == "triangles") {
        readArray(in, o.triangles, [&](std::uint32_t& index) {
            const std::int32_t value = in.readInt();
            // Checked before the cast, which would turn -1 into 4294967295.
            if (value < 0) in.fail("negative triangle index");
            index = std::uint32_t(value);
        });
    } else if (key == "colors") readArray(in, o.colors, color);
    else if (key == "glossiness") readArray(in, o.glossiness, number);
    else if (key == "metalness") readArray(in, o.metalness, number);
    else if (key == "materialType") o.materialType = in.readInt();
    else if (key == "material") o.material = in.readInt();
    else if (key == "matcap_index") o.matcap_index = in.readInt();
    else if (key == "matcap_tint") readInto(in, o.matcap_tint);
    else if (key == "matcap_rotation") o.matcap_rotation = in.readFloat();
    else if (key == "mirrorAxes") o.mirrorAxes = in.readInt();
    else if (key == "light_type") o.light_type = in.readInt();
    else if (key == "light_color") readInto(in, o.light_color);
    else if (key == "light_intencity") o.light_intencity = in.readFloat();
    else if (key == "light_range") o.light_range = in.readFloat();
    else if (key == "light_shadow_strenght") o.light_shadow_strenght = in.readFloat();
    else if (key == "light_shadows_type") o.light_shadows_type = in.readInt();
    else if (key == "light_spot_angle") o.light_spot_angle = in.readFloat();
    else in.skipValue();
}

// The mesh of one entry must be usable as it stands.
void check(JsonPullReader& in, const ProjectObject& o, std::size_t index) {
    // Runs after the whole object is read because the file may list triangles or colours before
    // the vertices.
    const std::size_t vertices = o.vertices.size();
    const std::string which = "object " + std::to_string(index) + ": ";
    // An empty array is fine and means the object has none; otherwise there must be exactly one
    // value per vertex, so 7 colours for 8 vertices are refused.
    const auto perVertex = [&](std::size_t count, std::string_view what) {
        if (count != 0 && count != vertices)
            in.fail(which + std::to_string(count) + " " + std::string(what) + " for " + std::to_string(vertices) +
                    " vertices");
    };
    perVertex(o.colors.size(), "colours");
    perVertex(o.glossiness.size(), "gloss values");
    perVertex(o.metalness.size(), "metalness values");
    if (o.triangles.size() % 3 != 0) in.fail(which + "the triangle list does not hold whole triangles");
    // With 8 vertices the valid corners are 0 to 7. An object without vertices passes only if its
    // triangle list is empty too.
    for (const std::uint32_t corner : o.triangles)
        if (corner >= vertices) in.fail(which + "triangle index " + std::to_string(corner) + " past the vertices");
}

// The plain text as it is in the file.
JsonPullReader::Source plainSource(const Chunks& chunks, std::string& head) {
    // Each call appends one piece to the reader's buffer. `total` lives in the closure and counts
    // across calls; both references must outlive the returned source.
    return [&chunks, &head, total = std::size_t(0)](std::string& buffer) mutable {
        // The text already taken to decide the form goes out first; once `head` is empty the
        // file's next chunks follow.
        std::string_view piece = head;
        if (head.empty() && !chunks(piece)) return false;
        // Counted and compared before the append, so the piece that crosses the limit is never
        // added to the buffer.
        total += piece.size();
        if (total > ProjectFormat::maxTextBytes) throw Error("the project text is too long");
        buffer.append(piece);
        // Cleared only after the append, since `piece` may still point into it.
        head.clear();
        return true;
    };
}

// Decodes and decompresses on the pipe's thread while the JSON reader reads what came before.
void decompress(const Chunks& chunks, const std::string& head, const ChunkPipe::Push& push) {
    constexpr std::size_t kPieceBytes = std::size_t(1) << 20;
    std::string piece;
    bool gone = false;  // the reader stopped
    // Called with each run of decompressed bytes. They are gathered into pieces of at least 1 MiB,
    // so the two threads do not hand over many tiny strings; returning false makes the decoder
    // stop.
    FramedGZipDecoder decoder([&](std::span<const std::uint8_t> bytes) {
        piece.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (piece.size() >= kPieceBytes) gone = !push(std::exchange(piece, {}));
        return !gone;
    });
    std::string error;
    // A refused piece fails the decoder too; that is no fault of the file.
    const auto write = [&](std::string_view text) {
        // A failed write counts as a file error only while the reader is still taking pieces.
        // Otherwise this returns false and decompress ends quietly.
        if (!decoder.write(text, &error) && !gone) throw Error(error);
        return !gone;
    };
    std::string_view chunk;
    // The opening chunks were consumed by readChunks, so they have to be decoded before any new
    // one.
    if (!write(head)) return;
    while (chunks(chunk))
        if (!write(chunk)) return;
    // Asked only after the last chunk. It comes before the last push, so a stream that fails here
    // never delivers its remaining text.
    if (!decoder.finish(&error)) throw Error(error);
    // The rest, usually less than 1 MiB, was never pushed by the callback. Nothing follows it, so
    // the answer does not matter.
    if (!piece.empty()) push(std::move(piece));
}

// Reads the file behind `chunks`: decides the form from its first character, then feeds the
// JSON reader directly (plain) or through the decoder (compressed).
ProjectReadResult readChunks(const Chunks& chunks) {
    ProjectReadResult result;
    try {
        std::string head;
        std::string_view chunk;
        while (head.size() < kByteOrderMark.size() && chunks(chunk)) head.append(chunk);
        // Chunks may be as small as one byte, so `head` was filled to the mark's three bytes, or
        // to the end of the source, before this comparison.
        if (head.starts_with(kByteOrderMark)) head.erase(0, kByteOrderMark.size());
        if (head.empty()) throw Error("the file is empty");
        // Plain text must begin directly with '{'; anything else, even a space, is taken as
        // compressed. Being set before the parse, the flag is also reported for a file that fails.
        result.compressed = head.front() != '{';
        if (result.compressed) {
            // The pipe's function uses `chunks` and `head` by reference, and the reader uses the
            // pipe, so the pipe is declared first and destroyed last.
            ChunkPipe pipe([&](const ChunkPipe::Push& push) { decompress(chunks, head, push); });
            JsonPullReader reader([&pipe](std::string& buffer) { return pipe.pop(buffer); });
            result.project = ProjectReader::readRecord(reader);
        } else {
            JsonPullReader reader(plainSource(chunks, head));
            result.project = ProjectReader::readRecord(reader);
        }
    } catch (const std::exception& failure) {
        // A failed read never hands out a partly filled project.
        result.project.reset();
        result.error = failure.what();
    }
    return result;
}

}  // namespace

ProjectRecord ProjectReader::readRecord(JsonPullReader& in) {
    ProjectRecord record;
    std::string key;
    in.beginObject();
    while (in.nextMember(key)) {
        if (key == "app") readApp(in, record.app);
        else if (key == "info") readInfo(in, record.info);
        else if (key == "objects") {
            readArray(in, record.objects, [&](ProjectObject& o) {
                // The new element is already in the list, so entry 10000 still passes and entry
                // 10001 fails before its members are read.
                if (record.objects.size() > ProjectFormat::maxObjects)
                    in.fail("the project holds more than " + std::to_string(ProjectFormat::maxObjects) + " objects");
                in.beginObject();
                std::string member;
                while (in.nextMember(member)) readObjectMember(in, member, o);
                // The index in the message counts from 0, so the first object is "object 0".
                check(in, o, record.objects.size() - 1);
            });
        } else {
            in.skipValue();
        }
    }
    // Text after the closing brace is not accepted as part of a project.
    in.expectEnd();
    return record;
}

ProjectReadResult ProjectReader::readFile(const std::filesystem::path& path, std::stop_token stop) {
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) return {std::nullopt, false, systemErrorText("cannot open", path, errno)};
    // One buffer serves all reads, so a chunk is valid only until the next one is asked for;
    // whoever needs it longer must copy it, as `head` does.
    std::string buffer(kChunkBytes, '\0');
    return readChunks([&](std::string_view& chunk) {
        // A stop request is noticed between chunks and ends the read like any other error, with
        // this text as the reason.
        if (stop.stop_requested()) throw Error("the read was cancelled");
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        // fread gives 0 both at the end and on an error; only ferror tells them apart, and without
        // it a broken read would look like a short file.
        if (got == 0 && std::ferror(file.get())) throw Error(systemErrorText("cannot read", path, errno));
        chunk = std::string_view(buffer.data(), got);
        return got > 0;
    });
}

ProjectReadResult ProjectReader::readBytes(std::span<const std::uint8_t> bytes, std::size_t chunkBytes) {
    std::size_t at = 0;
    // A size of 0 would hand out empty chunks forever without moving `at`.
    chunkBytes = std::max<std::size_t>(chunkBytes, 1);
    return readChunks([&](std::string_view& chunk) {
        if (at == bytes.size()) return false;
        // The last chunk may be shorter: 10 bytes in chunks of 4 come as 4, 4 and 2, and the next
        // call returns false.
        const std::size_t size = std::min(chunkBytes, bytes.size() - at);
        chunk = std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, size);
        at += size;
        return true;
    });
}

}  // namespace morvane
