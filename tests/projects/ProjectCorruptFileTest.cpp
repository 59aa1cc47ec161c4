// Damaged and foreign files: each fails as a whole with a reason, never with a partial record.

#include "ProjectTestScenes.h"
#include "platform/store/Base64.h"
#include "platform/store/GZip.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectReader.h"
#include "projects/ProjectWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {

// The span only points into `text`, so the characters must outlive every use of it. That is why
// the tests below keep a text in a local before reading, or build it inside the same full
// expression as the read.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Built on the first call and shared from then on. Callers get a const reference and edit copies,
// so one case cannot leak its damage into the next.
const std::string& plainText() {
    static const std::string text = ProjectWriter::toText(test::goldenScene(), false);
    return text;
}

// The compressed form built by hand: `count` in front of `gzip`, both as given.
std::string frame(std::int32_t count, const std::vector<std::uint8_t>& gzip) {
    // The count goes in low byte first: 10 becomes 0A 00 00 00 and -5 becomes FB FF FF FF. The
    // cast to unsigned makes the shifts work on the plain bit pattern of a negative count.
    std::vector<std::uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i) bytes[i] = std::uint8_t(std::uint32_t(count) >> (8 * i));
    bytes.insert(bytes.end(), gzip.begin(), gzip.end());
    return base64Encode(bytes);
}

// `editJson` runs before compression and the count is taken from the edited text, so such an edit
// leaves a consistent frame around bad JSON. `editGzip` and `countDelta` act after compression and
// damage only the frame. An empty function skips its step.
std::string framedWith(std::function<void(std::string& json)> editJson, std::int32_t countDelta = 0,
                       std::function<void(std::vector<std::uint8_t>& gzip)> editGzip = {}) {
    std::string json = plainText();
    if (editJson) editJson(json);
    std::vector<std::uint8_t> gzip = gzipCompress(bytesOf(json));
    if (editGzip) editGzip(gzip);
    return frame(std::int32_t(json.size()) + countDelta, gzip);
}

// Changes the first match only, which matters for keys that both golden objects have. A missing
// `from` is reported by the expectation before `replace` throws on npos, so a changed golden scene
// cannot quietly leave a case undamaged.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// `make` runs inside the test loop rather than while the table is built, so a failure within it is
// traced to the case's name.
struct Corrupt {
    const char* name;
    std::function<std::string()> make;
};

// The replacements lean on the golden scene's three vertices: index 3 is the first one out of
// range, and 4294967298 is 2^32 + 2, which would wrap to the valid index 2 if it were cut to 32
// bits. "AAA=" decodes to two bytes, fewer than the four of a count. The checksum case flips a bit
// six bytes from the end, inside the CRC that precedes the four-byte length closing a gzip stream.
const std::vector<Corrupt>& corruptFiles() {
    static const std::vector<Corrupt> files = {
        {"empty", [] { return std::string(); }},
        {"leading blank", [] { return " " + plainText(); }},
        {"leading line break", [] { return "\n" + plainText(); }},
        {"truncated plain", [] { return plainText().substr(0, plainText().size() / 2); }},
        {"truncated plain by one", [] { return plainText().substr(0, plainText().size() - 1); }},
        {"truncated compressed",
         [] {
             // Rounded down to whole groups of four so that the base64 stays well formed and the
             // cut gzip data is what fails. A text of 1004 characters gives 502, then 125 groups,
             // then 500 characters.
             const std::string text = ProjectWriter::toText(test::goldenScene(), true);
             return text.substr(0, text.size() / 2 / 4 * 4);
         }},
        {"count one too high", [] { return framedWith({}, 1); }},
        {"count one too low", [] { return framedWith({}, -1); }},
        {"count zero", [] { return framedWith({}, -std::int32_t(plainText().size())); }},
        {"negative count", [] { return frame(-5, gzipCompress(bytesOf(plainText()))); }},
        {"only a count", [] { return frame(10, {}); }},
        {"shorter than a count", [] { return std::string("AAA="); }},
        {"corrupt gzip data", [] { return framedWith({}, 0, [](auto& gzip) { gzip[gzip.size() / 2] ^= 0x55; }); }},
        {"wrong gzip checksum", [] { return framedWith({}, 0, [](auto& gzip) { gzip[gzip.size() - 6] ^= 1; }); }},
        {"data after the gzip stream", [] { return framedWith({}, 0, [](auto& gzip) { gzip.push_back(0); }); }},
        {"not base64", [] { return std::string("this is not a project"); }},
        {"base64 after padding", [] { return framedWith({}) + "QQ==QUFB"; }},
        {"base64 length", [] { return framedWith({}) + "Q"; }},
        {"index past the vertices", [] { return replaced(plainText(), "[0,1,2]", "[0,1,3]"); }},
        {"negative index", [] { return replaced(plainText(), "[0,1,2]", "[0,-1,2]"); }},
        {"partial triangle", [] { return replaced(plainText(), "[0,1,2]", "[0,1,2,0]"); }},
        {"index too large for an int", [] { return replaced(plainText(), "[0,1,2]", "[0,1,4294967298]"); }},
        {"compressed bad index",
         [] { return framedWith([](std::string& json) { json = replaced(json, "[0,1,2]", "[7,1,2]"); }); }},
        {"colours short", [] { return replaced(plainText(), R"(,{"r":0,"g":0,"b":1,"a":0}])", "]"); }},
        {"gloss long", [] { return replaced(plainText(), "[0.5,0.5,0.5]", "[0.5,0.5,0.5,0.5]"); }},
        {"metalness short", [] { return replaced(plainText(), "[0,0,0.25]", "[0]"); }},
        {"text after the project", [] { return plainText() + "x"; }},
        {"second value", [] { return plainText() + "{}"; }},
        {"name not a string", [] { return replaced(plainText(), R"("name":"golden")", R"("name":5)"); }},
        {"vertex not an object", [] { return replaced(plainText(), R"({"x":1,"y":0,"z":0})", "[1,0,0]"); }},
        {"id beyond 32 bits", [] { return replaced(plainText(), R"("id":1234567)", R"("id":12345678901)"); }},
        {"fractional kind", [] { return replaced(plainText(), R"("type":1)", R"("type":0.5)"); }},
        {"active not a bool", [] { return replaced(plainText(), R"("active":true)", R"("active":1)"); }},
        {"leading zero", [] { return replaced(plainText(), R"("light_range":20)", R"("light_range":020)"); }},
        {"nan literal", [] { return replaced(plainText(), R"("light_range":20)", R"("light_range":NaN)"); }},
        {"trailing comma", [] { return replaced(plainText(), "[0,1,2]", "[0,1,2,]"); }},
        {"missing comma", [] { return replaced(plainText(), "[0,1,2]", "[0 1,2]"); }},
        {"unterminated string", [] { return std::string(R"({"info":{"name":"abc)"); }},
        {"control character in a string", [] { return replaced(plainText(), "golden", "gol\nden"); }},
        {"bad escape", [] { return replaced(plainText(), "golden", R"(gol\qden)"); }},
        {"top level array", [] { return std::string("[]"); }},
        {"nested too deeply",
         [] { return "{\"future\":" + std::string(300, '[') + std::string(300, ']') + "}"; }},
    };
    return files;
}

// Each file is read twice, the second time in pieces of three bytes, so the damage is also met
// with tokens and base64 groups split between pieces. Both the absent project and the reason are
// checked, since either could go wrong alone.
TEST(ProjectCorruptFile, EveryDamageFailsTheWholeFileWithAReason) {
    for (const Corrupt& file : corruptFiles()) {
        SCOPED_TRACE(file.name);
        const std::string text = file.make();
        for (const std::size_t chunk : {ProjectReader::kChunkBytes, std::size_t(3)}) {
            const ProjectReadResult result = ProjectReader::readBytes(bytesOf(text), chunk);
            EXPECT_FALSE(result.project);
            EXPECT_FALSE(result.error.empty());
        }
    }
}

// The control for the table: without edits the frame must read, otherwise the framed cases could
// fail because of the helper itself.
TEST(ProjectCorruptFile, HandMadeFrameOfTheRightCountReads) {
    // The frames above fail only by what each one breaks.
    const std::string text = framedWith({});
    const ProjectReadResult result = ProjectReader::readBytes(bytesOf(text));
    ASSERT_TRUE(result.project) << result.error;
    EXPECT_EQ(*result.project, test::goldenScene());
}

// A tiny compressed file can claim any number of empty objects; past the limit it is refused
// while it is read, and the limit itself still reads.
TEST(ProjectCorruptFile, MoreObjectsThanTheLimitAreRefused) {
    // The first object sits in the opening literal, so the loop starts at 1 and `count` has to be
    // at least 1. The text is 13 + 3 * count bytes long: 16 for one object, 600013 for 200000.
    const auto emptyObjects = [](std::size_t count) {
        std::string json = R"({"objects":[{})";
        for (std::size_t i = 1; i < count; ++i) json += ",{}";
        json += "]}";
        return frame(std::int32_t(json.size()), gzipCompress(bytesOf(json)));
    };
    const std::string absurd = emptyObjects(200000);
    // Shows that the file really is tiny beside the 600013 bytes it unpacks to.
    EXPECT_LT(absurd.size(), 4096u);
    const ProjectReadResult refused = ProjectReader::readBytes(bytesOf(absurd));
    EXPECT_FALSE(refused.project);
    // Checks the reason as well, so a refusal for something else does not pass. The number is
    // spelled out here, while the read at the limit takes it from ProjectFormat.
    EXPECT_NE(refused.error.find("more than 10000 objects"), std::string::npos) << refused.error;

    // The temporary text lives until the end of this full expression, long enough for the read
    // through its span.
    const ProjectReadResult atLimit = ProjectReader::readBytes(bytesOf(emptyObjects(ProjectFormat::maxObjects)));
    ASSERT_TRUE(atLimit.project) << atLimit.error;
    EXPECT_EQ(atLimit.project->objects.size(), ProjectFormat::maxObjects);
}

TEST(ProjectCorruptFile, MissingFileFails) {
    const ProjectReadResult result = ProjectReader::readFile("/nonexistent/folder/x.morvane_pro");
    EXPECT_FALSE(result.project);
    EXPECT_NE(result.error.find("cannot open"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace morvane
