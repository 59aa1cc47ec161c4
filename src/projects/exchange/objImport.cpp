/*
 * Turns OBJ text into a single triangle mesh while reading the file block by block. FileToMesh
 * cuts the blocks into lines and passes each to Reader::line, which dispatches on the first field:
 * vertices are appended at once, and faces are split into triangles at once. Faces that name
 * vertices not read yet are only noted, so finish() has to run after the last line to drop those
 * that never found their vertex and to settle the name.
 */
#include "projects/exchange/objImport.h"

#include "platform/base/Quaternion.h"
#include "projects/exchange/ExchangeFrame.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace morvane::MeshMethodes {
namespace {

constexpr std::size_t kBlockBytes = 1 << 20;
// No OBJ line is this long; a file that has one is no OBJ text (a binary file, say).
constexpr std::size_t kLongestLine = 16 << 20;

// Counting '\r' as a blank lets lines that end in CR LF pass without a special case.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// The next field of `line` (runs of blanks between), consumed; empty at the end.
std::string_view nextField(std::string_view& line) {
    std::size_t start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !blank(line[end])) ++end;
    const std::string_view field = line.substr(start, end - start);
    line.remove_prefix(end);
    return field;
}

std::string withoutExtension(std::string name) {
    // A dot at position 0 is kept, so ".obj" stays whole, while "a.b.obj" becomes "a.b".
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Collects the mesh line by line. Call line() in file order, since negative indices count from the
// vertices read so far, then finish() once, which moves the result out.
class Reader {
public:
    Reader(float scale, Vector3 rotation) : scale_(scale), rotation_(Quaternion::Euler(rotation)) {}

    void line(std::string_view text, std::size_t number) {
        if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
        const std::string_view key = nextField(text);
        // The key must match whole, so "vn" and "vt" lines fall through and are ignored.
        if (key == "v") vertex(text, number);
        else if (key == "f") face(text);
        else if (key == "o" && !named_) {
            const std::string_view name = nextField(text);
            if (!name.empty()) {
                result_.name = withoutExtension(std::string(name));
                named_ = true;
            }
        }
    }

    objImport::Result finish(const std::filesystem::path& path) {
        dropForwardFaces();
        if (result_.triangles.empty())
            throw std::runtime_error(result_.skippedFaces > 0 ? "no face of the file names vertices it holds"
                                                              : "the file holds no faces");
        if (!named_) result_.name = withoutExtension(path.filename().string());
        return std::move(result_);
    }

private:
    void vertex(std::string_view text, std::size_t number) {
        float v[3];
        for (float& value : v) {
            const std::string_view field = nextField(text);
            const auto parsed = std::from_chars(field.data(), field.data() + field.size(), value);
            // from_chars stops at the first odd character, so "1.5x" is caught by the pointer
            // test; "nan" and "inf" do parse and need isfinite.
            if (field.empty() || parsed.ec != std::errc() || parsed.ptr != field.data() + field.size() || !std::isfinite(value))
                throw std::runtime_error("line " + std::to_string(number) + ": a vertex that is not three numbers");
        }
        // Scale comes before the mirror and the rotation last, so the import angles apply in our
        // frame.
        const Vector3 p = ExchangeFrame::mirror({v[0] * scale_, v[1] * scale_, v[2] * scale_});
        result_.vertices.push_back(rotation_ * p);
    }

    void face(std::string_view text) {
        corners_.clear();
        const std::int64_t count = std::int64_t(result_.vertices.size());
        std::int64_t highest = -1;
        for (std::string_view field = nextField(text); !field.empty(); field = nextField(text)) {
            const std::string_view position = field.substr(0, field.find('/'));
            std::int64_t index = 0;
            const auto parsed = std::from_chars(position.data(), position.data() + position.size(), index);
            if (parsed.ec != std::errc() || parsed.ptr != position.data() + position.size() || index == 0) {
                // Returning here leaves no part of the face behind, because triangles are added
                // only after every corner has been parsed.
                ++result_.skippedFaces;
                return;
            }
            // With 10 vertices read, "1" gives 0, "-1" gives 9 and "-11" gives -1, which the next
            // test rejects.
            index = index < 0 ? count + index : index - 1;
            if (index < 0 || index > std::int64_t(UINT32_MAX)) {
                ++result_.skippedFaces;
                return;
            }
            highest = std::max(highest, index);
            corners_.push_back(std::uint32_t(index));
        }
        if (corners_.size() < 3) {
            ++result_.skippedFaces;
            return;
        }
        // A corner may name a vertex further down the file; it is checked once all are read.
        if (highest >= count) forward_.push_back({result_.triangles.size(), corners_.size() - 2, highest});
        // The file's winding is right-handed; the mirror into our frame turns it.
        for (std::size_t k = 1; k + 1 < corners_.size(); ++k)
            result_.triangles.insert(result_.triangles.end(), {corners_[0], corners_[k + 1], corners_[k]});
    }

    void dropForwardFaces() {
        const std::int64_t count = std::int64_t(result_.vertices.size());
        std::vector<bool> drop;
        for (const Forward& f : forward_) {
            if (f.highest < count) continue;
            if (drop.empty()) drop.assign(result_.triangles.size() / 3, false);
            // A face with first 12 and 2 triangles sets flags 4 and 5.
            std::fill_n(drop.begin() + std::ptrdiff_t(f.first / 3), f.triangles, true);
            ++result_.skippedFaces;
        }
        if (drop.empty()) return;
        std::size_t kept = 0;
        for (std::size_t t = 0; t < drop.size(); ++t) {
            if (drop[t]) continue;
            // Moves triangles down in place; kept never exceeds t, so nothing is overwritten
            // before it has been read.
            for (int k = 0; k < 3; ++k) result_.triangles[3 * kept + k] = result_.triangles[3 * t + k];
            ++kept;
        }
        result_.triangles.resize(3 * kept);
    }

    // A face that named a vertex beyond those read when it was parsed, with the highest index it
    // needs.
    struct Forward {
        std::size_t first;      // index of the face's first triangle index
        std::size_t triangles;  // how many triangles it gave
        std::int64_t highest;
    };

    float scale_;
    Quaternion rotation_;
    bool named_ = false;
    objImport::Result result_;
    std::vector<std::uint32_t> corners_;
    std::vector<Forward> forward_;
};

}  // namespace

objImport::Result objImport::FileToMesh(const std::filesystem::path& path, float importScale, Vector3 importRot) {
    if (!std::isfinite(importScale) || importScale <= 0.0f) throw std::runtime_error("the import scale must be above 0");
    if (!std::isfinite(importRot.x) || !std::isfinite(importRot.y) || !std::isfinite(importRot.z))
        throw std::runtime_error("the import rotation is not a number");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.filename().string());

    Reader reader(importScale, importRot);
    std::string block(kBlockBytes, '\0');
    std::string carried;  // a line cut by the end of a block
    std::size_t number = 0;
    // A short last read ends the loop only after its bytes have been handled, because the stream
    // is tested again at the top.
    while (in) {
        in.read(block.data(), std::streamsize(block.size()));
        const std::size_t got = std::size_t(in.gcount());
        if (in.bad()) throw std::runtime_error("cannot read " + path.filename().string());
        std::string_view rest(block.data(), got);
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            if (carried.empty()) {
                reader.line(rest.substr(0, end), ++number);
            } else {
                carried.append(rest.substr(0, end));
                reader.line(carried, ++number);
                carried.clear();
            }
            rest.remove_prefix(end + 1);
        }
        // Copied because the next read overwrites block; the following newline completes the line.
        carried.append(rest);
        if (carried.size() > kLongestLine) throw std::runtime_error(path.filename().string() + " is not an OBJ text file");
    }
    // The last line may have no newline.
    if (!carried.empty()) reader.line(carried, ++number);
    return reader.finish(path);
}

}  // namespace morvane::MeshMethodes
