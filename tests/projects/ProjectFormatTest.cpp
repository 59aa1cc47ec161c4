// The project text: exact key order and spelling, both forms reading back to the same record,
// defaults for missing keys, and the numbers JSON cannot hold.

#include "ProjectTestScenes.h"
#include "projects/FramedGZipDecoder.h"
#include "projects/FramedGZipEncoder.h"
#include "projects/ProjectReader.h"
#include "projects/ProjectWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace morvane {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A failed read is recorded with its reason and then yields a default record, so the calling test
// carries on to its own comparisons instead of dereferencing an empty optional.
ProjectRecord readBack(std::string_view text, std::size_t chunk = ProjectReader::kChunkBytes) {
    ProjectReadResult result = ProjectReader::readBytes(bytesOf(text), chunk);
    EXPECT_TRUE(result.project) << result.error;
    return result.project.value_or(ProjectRecord{});
}

// The adjacent literals join without any separator, so this is one line of JSON with no blanks. It
// has to match `goldenScene()` value for value, and the keys are compared letter by letter,
// including spellings such as `light_intencity`; correcting one here would break the match with
// the written files.
constexpr std::string_view kGoldenText =
    R"({"app":{"app_version":"","app_version_code":0},)"
    R"("info":{"name":"golden","selected_object_id":1234567,"camera_position":{"x":1,"y":2.5,"z":-3},)"
    R"("camera_rotation":{"x":0,"y":0.5,"z":0,"w":0.8660254},"camera_zoom":-20},"objects":[)"
    R"({"id":1234567,"type":0,"name":"Cube \"A\"","active":true,"position":{"x":0,"y":1,"z":0},)"
    R"("scale":{"x":1,"y":1,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1},)"
    R"("vertices":[{"x":0,"y":0,"z":0},{"x":1,"y":0,"z":0},{"x":0,"y":1,"z":0.5}],"triangles":[0,1,2],)"
    R"("colors":[{"r":1,"g":1,"b":1,"a":1},{"r":1,"g":0,"b":0,"a":0.5},{"r":0,"g":0,"b":1,"a":0}],)"
    R"("glossiness":[0.5,0.5,0.5],"metalness":[0,0,0.25],"materialType":1,"material":-1,"matcap_index":2,)"
    R"("matcap_tint":{"r":1,"g":0.5,"b":0.25,"a":1},"matcap_rotation":0.25,"mirrorAxes":0,"light_type":0,)"
    R"("light_color":{"r":1,"g":1,"b":1,"a":1},"light_intencity":1,"light_range":10,"light_shadow_strenght":1,)"
    R"("light_shadows_type":1,"light_spot_angle":30},)"
    R"({"id":7654321,"type":1,"name":"Sun","active":true,"position":{"x":0,"y":5,"z":0},)"
    R"("scale":{"x":1,"y":1,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1},"vertices":[],"triangles":[],)"
    R"("colors":[],"glossiness":[],"metalness":[],"materialType":0,"material":-1,"matcap_index":0,)"
    R"("matcap_tint":{"r":1,"g":1,"b":1,"a":1},"matcap_rotation":0,"mirrorAxes":-1,"light_type":1,)"
    R"("light_color":{"r":1,"g":0.5,"b":0,"a":1},"light_intencity":2,"light_range":20,)"
    R"("light_shadow_strenght":0.75,"light_shadows_type":2,"light_spot_angle":45}]})";

// Writer and reader are each held against the fixed text. A round trip alone would miss a key
// misspelled the same way on both sides.
TEST(ProjectText, GoldenSceneHasExactKeysInDeclarationOrder) {
    EXPECT_EQ(ProjectWriter::toText(test::goldenScene(), false), kGoldenText);
    EXPECT_EQ(readBack(kGoldenText), test::goldenScene());
}

// Pins the defaults as they appear in a file: no selection is -1, the camera rotation has w at 1,
// and the zoom is -36. The `app` block is written even when it holds nothing.
TEST(ProjectText, EmptySceneWritesEmptyObjectListAndDefaults) {
    const std::string text = ProjectWriter::toText(ProjectRecord{}, false);
    EXPECT_EQ(text,
              R"({"app":{"app_version":"","app_version_code":0},"info":{"name":"","selected_object_id":-1,)"
              R"("camera_position":{"x":0,"y":0,"z":0},"camera_rotation":{"x":0,"y":0,"z":0,"w":1},)"
              R"("camera_zoom":-36},"objects":[]})");
    const ProjectRecord back = readBack(text);
    EXPECT_TRUE(back.objects.empty());
    EXPECT_EQ(back.app, ProjectApp{});
}

TEST(ProjectText, CompressedAndPlainReadBackToTheSameRecord) {
    ProjectRecord record = test::goldenScene();
    // Makes the arrays long enough to cross piece boundaries, which the three-vertex golden object
    // would not do at the default piece size.
    record.objects.push_back(test::gridObject(30000, 2345678));  // several pieces per array
    const std::string plain = ProjectWriter::toText(record, false);
    const std::string compressed = ProjectWriter::toText(record, true);
    // A brace is not in the base64 alphabet, so the first character is enough to tell the two
    // forms apart. The search below also rules out line breaks inside the base64.
    EXPECT_NE(compressed.front(), '{');
    EXPECT_EQ(compressed.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Read directly rather than through `readBack`, which drops the `compressed` flag.
    const ProjectReadResult fromPlain = ProjectReader::readBytes(bytesOf(plain));
    const ProjectReadResult fromCompressed = ProjectReader::readBytes(bytesOf(compressed));
    ASSERT_TRUE(fromPlain.project) << fromPlain.error;
    ASSERT_TRUE(fromCompressed.project) << fromCompressed.error;
    EXPECT_FALSE(fromPlain.compressed);
    EXPECT_TRUE(fromCompressed.compressed);
    EXPECT_EQ(*fromPlain.project, record);
    EXPECT_EQ(*fromCompressed.project, record);
    // The frame holds exactly the plain text.
    EXPECT_EQ(FramedGZipDecoder::Decompress(compressed), plain);
    // The encoder and decoder are also paired without the writer, including the empty text, which
    // must come back empty rather than count as a failure.
    EXPECT_EQ(FramedGZipDecoder::Decompress(FramedGZipEncoder::Compress(plain)), plain);
    EXPECT_EQ(FramedGZipDecoder::Decompress(FramedGZipEncoder::Compress("")), "");
}

// A piece of one byte splits every token, escape and base64 group. Sizes such as 3, 5 and 7 are no
// multiples of four, so the groups break at a different place in each piece.
TEST(ProjectText, ReadsTheSameInPiecesOfAnySize) {
    const std::string plain = ProjectWriter::toText(test::goldenScene(), false);
    const std::string compressed = ProjectWriter::toText(test::goldenScene(), true);
    for (const std::size_t chunk : {1, 2, 3, 5, 7, 64, 1000}) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(readBack(plain, chunk), test::goldenScene());
        EXPECT_EQ(readBack(compressed, chunk), test::goldenScene());
    }
}

// The unknown values hold nested arrays, a null and an escape, so skipping them takes real
// parsing. `info` comes after `objects` here, unlike in written files, so the order of the keys
// must not matter.
TEST(ProjectText, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const ProjectRecord record = readBack(
        R"({"future":{"deep":[1,{"a":null}],"s":"\u00e9"},"objects":[{"name":"N","extra":[true,false]},{}],)"
        R"("info":{"camera_rotation":{"y":1}}})");
    ASSERT_EQ(record.objects.size(), 2u);
    ProjectObject expected;
    expected.name = "N";
    EXPECT_EQ(record.objects[0], expected);
    EXPECT_EQ(record.objects[1], ProjectObject{});
    // An object without these keys gets an all-zero rotation and scale, not the identity. The
    // camera differs: its default has w at 1, so giving only y yields (0, 1, 0, 1).
    EXPECT_EQ(record.objects[1].rotation, Quaternion(0, 0, 0, 0));
    EXPECT_EQ(record.objects[1].scale, Vector3(0, 0, 0));
    EXPECT_EQ(record.info.camera_rotation, Quaternion(0, 1, 0, 1));
    EXPECT_EQ(record.info.camera_zoom, -36.0f);
}

// Integer fields take any spelling with a whole value: 1.2345670e6 is 1234567 and 1.0 is 1. Values
// too large for a float stop at its limits, whether they still fit a double (1e39) or not
// (-1e400), and 1e-50, too small for a float, becomes 0.
TEST(ProjectText, AcceptsAnyJsonNumberSpelling) {
    const ProjectRecord record = readBack(
        R"({"info":{"camera_zoom":-2.5E+1,"selected_object_id":1.2345670e6},)"
        R"("objects":[{"type":1.0,"matcap_rotation":1e39,"light_range":-1e400,"light_intencity":1e-50,)"
        R"("vertices":[{"x":-0,"y":0.1,"z":3.4028235e38}]}]})");
    EXPECT_EQ(record.info.camera_zoom, -25.0f);
    EXPECT_EQ(record.info.selected_object_id, 1234567);
    const ProjectObject& o = record.objects.at(0);
    EXPECT_EQ(o.type, 1);
    EXPECT_EQ(o.matcap_rotation, std::numeric_limits<float>::max());
    EXPECT_EQ(o.light_range, -std::numeric_limits<float>::max());
    EXPECT_EQ(o.light_intencity, 0.0f);
    EXPECT_EQ(o.vertices.at(0), Vector3(0.0f, 0.1f, 3.4028235e38f));
}

// JSON has no spelling for these values, so the round trip changes them: NaN comes back as 0 and
// the infinities as the largest float of their sign. One vertex holds all three, and both forms
// are tried.
TEST(ProjectText, NonFiniteNumbersAreWrittenSoTheFileStillReads) {
    ProjectRecord record = test::goldenScene();
    const float inf = std::numeric_limits<float>::infinity();
    record.info.camera_zoom = std::numeric_limits<float>::quiet_NaN();
    record.objects[0].vertices[1] = {inf, -inf, std::nanf("")};
    record.objects[0].glossiness[2] = -inf;
    for (const bool compress : {false, true}) {
        const ProjectRecord back = readBack(ProjectWriter::toText(record, compress));
        EXPECT_EQ(back.info.camera_zoom, 0.0f);
        const float big = std::numeric_limits<float>::max();
        EXPECT_EQ(back.objects.at(0).vertices.at(1), Vector3(big, -big, 0.0f));
        EXPECT_EQ(back.objects.at(0).glossiness.at(2), -big);
    }
}

// The list includes thirds, which have no short decimal form, subnormals down to the smallest
// float (1.4e-45), and a negative zero. Expected values are taken from the object itself, so
// rounding in `f * 0.5f` does not matter.
TEST(ProjectText, FloatsKeepEveryBit) {
    ProjectRecord record;
    ProjectObject o;
    for (const float f : {1.0f / 3.0f, 1e-38f, 1.4e-45f, -7.25e12f, 0.1f, 123456.789f, -0.0f})
        o.vertices.push_back({f, -f, f * 0.5f});
    record.objects.push_back(o);
    const ProjectRecord back = readBack(ProjectWriter::toText(record, false));
    // Stops here on a size mismatch, since the loop indexes both arrays by the same count.
    ASSERT_EQ(back.objects.at(0).vertices.size(), o.vertices.size());
    for (std::size_t i = 0; i < o.vertices.size(); ++i) {
        // -0.0f equals 0.0f in a float comparison, so a lost sign needs a check of its own.
        EXPECT_EQ(std::signbit(back.objects[0].vertices[i].x), std::signbit(o.vertices[i].x));
        EXPECT_EQ(back.objects[0].vertices[i], o.vertices[i]);
    }
}

TEST(ProjectText, NamesStayValidJsonWhateverTheyHold) {
    ProjectRecord record;
    // The blanks after the hex escapes are needed: such an escape takes in every hex digit that
    // follows, so `\xA9bad` would swallow the letters of "bad".
    record.info.name = "tab\tquote\"back\\slash\x01 \xC3\xA9 bad\xFF end";
    const std::string text = ProjectWriter::toText(record, false);
    EXPECT_NE(text.find(R"("tab\tquote\"back\\slash\u0001 )"), std::string::npos);
    // The name does not come back unchanged. The byte FF is never valid in UTF-8 and turns into EF
    // BF BD, the replacement character, while the valid two-byte character before it survives.
    EXPECT_EQ(readBack(text).info.name, "tab\tquote\"back\\slash\x01 \xC3\xA9 bad\xEF\xBF\xBD end");
    // Escaped astral characters and lone surrogates.
    EXPECT_EQ(readBack(R"({"info":{"name":"\ud83d\ude00 \ud800x"}})").info.name, "\xF0\x9F\x98\x80 \xEF\xBF\xBDx");
}

// The mark puts EF in front of the opening brace, so the choice between plain and compressed has
// to look past it.
TEST(ProjectText, ByteOrderMarkBeforePlainTextIsSkipped) {
    const std::string text = "\xEF\xBB\xBF" + ProjectWriter::toText(test::goldenScene(), false);
    const ProjectReadResult result = ProjectReader::readBytes(bytesOf(text));
    EXPECT_FALSE(result.compressed);
    // An empty optional never equals a record, so this comparison also fails when the read does.
    EXPECT_EQ(result.project, test::goldenScene());
}

}  // namespace
}  // namespace morvane
