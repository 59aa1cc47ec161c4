// The OBJ reader against the forms OBJ files come in, bad files included, and the round trip
// of our own OBJ export.

#include "ExchangeTestMeshes.h"
#include "projects/exchange/ExportJob.h"
#include "projects/exchange/objImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using MeshMethodes::objImport;

// The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and the
// file closed before a reader opens it. Binary mode keeps the "\r\n" of the line ending case
// intact. Callers remove the file themselves.
fs::path writeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::temp_directory_path() / ("morvane_objimport_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string kTriangleVertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
// The fifth point sits above the square, as the tip of the five-cornered face. Cases that do not
// use it still expect 5 vertices, so unused ones must be kept.
const std::string kSquareVertices = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0.5 2 0\n";

struct ReadCase {
    // Used in the file name and as the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string text;
    std::size_t vertices;
    // Larger faces are expected as a fan around their first corner. "f 1 2 3 4" splits into 0, 1,
    // 2 and 0, 2, 3, which arrive as 0, 2, 1 and 0, 3, 2. Negative indices count back from the
    // latest vertex: with five vertices, "f -1 -2 -3" means 4, 3, 2 and arrives as 4, 2, 3.
    std::vector<std::uint32_t> triangles;
    // Bad faces are counted here while the good ones are still read. With three vertices, the
    // indices 4, -4 and 0 each cost their face, giving 3.
    std::size_t skipped;
};

class ObjRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ObjRead, GivesTheFacesOfTheFile) {
    const ReadCase& c = GetParam();
    const fs::path path = writeFile(std::string(c.name) + ".obj", c.text);
    const objImport::Result read = objImport::FileToMesh(path, 1.0f, Vector3::zero);
    fs::remove(path);
    EXPECT_EQ(read.vertices.size(), c.vertices);
    EXPECT_EQ(read.triangles, c.triangles);
    EXPECT_EQ(read.skippedFaces, c.skipped);
}

// The file's right-handed winding (a, b, c) arrives as (a, c, b) in our frame.
INSTANTIATE_TEST_SUITE_P(
    Forms, ObjRead,
    ::testing::Values(
        ReadCase{"triangle", kTriangleVertices + "f 1 2 3\n", 3, {0, 2, 1}, 0},
        ReadCase{"quad", kSquareVertices + "f 1 2 3 4\n", 5, {0, 2, 1, 0, 3, 2}, 0},
        ReadCase{"ngon", kSquareVertices + "f 1 2 3 5 4\n", 5, {0, 2, 1, 0, 4, 2, 0, 3, 4}, 0},
        ReadCase{"negative", kSquareVertices + "f -5 -4 -3\nf -1 -2 -3\n", 5, {0, 2, 1, 4, 2, 3}, 0},
        ReadCase{"v_vt_vn", kTriangleVertices + "vt 0 0\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n", 3, {0, 2, 1}, 0},
        ReadCase{"v__vn", kTriangleVertices + "vn 0 0 1\nf 1//1 2//1 3//1\n", 3, {0, 2, 1}, 0},
        ReadCase{"v_vt", kTriangleVertices + "vt 0 0\nf 1/1 2/1 3/1\n", 3, {0, 2, 1}, 0},
        ReadCase{"blanks", "v\t0  0 \t0\nv  1 0 0\nv 0\t1 0   \n  f  1\t\t2  3  \n", 3, {0, 2, 1}, 0},
        ReadCase{"crlf", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3\r\n", 3, {0, 2, 1}, 0},
        ReadCase{"no_final_newline", kTriangleVertices + "f 1 2 3", 3, {0, 2, 1}, 0},
        ReadCase{"comments", "# made by hand\n" + kTriangleVertices + "f 1 2 3 # the only face\n#f 1 2 3\n", 3, {0, 2, 1}, 0},
        ReadCase{"colours", "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 0 1 0 0 0 1\nf 1 2 3\n", 3, {0, 2, 1}, 0},
        ReadCase{"out_of_range", kTriangleVertices + "f 1 2 4\nf 1 2 3\nf -4 1 2\nf 0 1 2\n", 3, {0, 2, 1}, 3},
        ReadCase{"too_few_corners", kTriangleVertices + "f 1 2\nf 1 2 3\nf x 2 3\n", 3, {0, 2, 1}, 2},
        ReadCase{"vertex_further_down", "v 0 0 0\nf 1 2 3\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", 3, {0, 2, 1}, 1}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ObjReadRefusal, FilesWithoutFacesOrThatAreNotTextAreRefusedWithAReason) {
    std::string binary;
    // As 131 is odd, the values run through all 256 bytes before repeating. Line feeds are
    // replaced by zero, which leaves one single line of 70000 bytes.
    for (int i = 0; i < 70000; ++i) binary += char((i * 131 + 7) % 256 == '\n' ? 0 : (i * 131 + 7) % 256);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "no faces"},
        {"only_vertices", kTriangleVertices, "no faces"},
        {"all_faces_bad", kTriangleVertices + "f 4 5 6\n", "no face"},
        {"bad_vertex", "v 0 zero 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "line 1"},
        {"binary", binary, "no faces"},
    };
    for (const auto& c : cases) {
        const fs::path path = writeFile(std::string(c.name) + ".obj", c.bytes);
        // Caught by hand because the message matters too. Reaching the line after the call means
        // the file was accepted, which is a failure.
        try {
            objImport::FileToMesh(path, 1.0f, Vector3::zero);
            ADD_FAILURE() << c.name << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
        fs::remove(path);
    }
    EXPECT_THROW(objImport::FileToMesh(fs::temp_directory_path() / "morvane_no_such_file.obj", 1.0f, Vector3::zero),
                 std::runtime_error);
    // The file itself is valid, so the two refusals below can only come from the zero scale and
    // from the rotation that is not a number.
    const fs::path good = writeFile("good.obj", kTriangleVertices + "f 1 2 3\n");
    EXPECT_THROW(objImport::FileToMesh(good, 0.0f, Vector3::zero), std::runtime_error);
    EXPECT_THROW(objImport::FileToMesh(good, 1.0f, Vector3(std::nanf(""), 0, 0)), std::runtime_error);
    fs::remove(good);
}

TEST(ObjReadName, FirstObjectNameOrTheFileName) {
    // The numeric suffix of "Body.001" is expected to be dropped, and the later object "Arm" adds
    // its face without changing the name.
    const fs::path named = writeFile("named.obj", "o Body.001\n" + kTriangleVertices + "f 1 2 3\no Arm\nf 3 2 1\n");
    const objImport::Result read = objImport::FileToMesh(named, 1.0f, Vector3::zero);
    EXPECT_EQ(read.name, "Body");
    EXPECT_EQ(read.triangles.size(), 6u) << "both groups in one mesh";
    const fs::path unnamed = writeFile("plain.obj", kTriangleVertices + "f 1 2 3\n");
    // The fallback is the file name without its extension, including the prefix that writeFile
    // puts in front.
    EXPECT_EQ(objImport::FileToMesh(unnamed, 1.0f, Vector3::zero).name, "morvane_objimport_" + std::to_string(::getpid()) + "_plain");
    fs::remove(named);
    fs::remove(unnamed);
}

TEST(ObjReadTransform, ScaleThenRotation) {
    const fs::path path = writeFile("turned.obj", "v 1 0 0\nv 0 0 1\nv 0 1 0\nf 1 2 3\n");
    const objImport::Result read = objImport::FileToMesh(path, 2.0f, {0, 90, 0});
    fs::remove(path);
    // The file's (1, 0, 0) doubles to (2, 0, 0), and 90 degrees about Y takes it to (0, 0, -2).
    EXPECT_NEAR((read.vertices[0] - Vector3(0, 0, -2)).magnitude(), 0.0f, 1e-5f);
    // The file's +Z (towards its viewer) is our -Z, turned a quarter about Y onto -X.
    EXPECT_NEAR((read.vertices[1] - Vector3(-2, 0, 0)).magnitude(), 0.0f, 1e-5f);
}

TEST(ObjRoundTrip, OurOwnExportComesBackAsItWasAtTheDefaultImportScale) {
    const ExportSource sphere = test::sphere(3);
    const fs::path path = fs::temp_directory_path() / ("morvane_roundtrip_" + std::to_string(::getpid()) + ".obj");
    ExportJob::write({sphere}, ExportFormat::obj, path, "1.0");
    // The export writes 0.1 file units per scene unit, so this scale has to undo that for the
    // positions to match.
    const objImport::Result read = objImport::FileToMesh(path, ExchangeFrame::kImportScale, Vector3::zero);
    fs::remove(path);
    // Must stop the test on a mismatch, because the loop below indexes both arrays by the sphere's
    // size. Three levels give 642 vertices.
    ASSERT_EQ(read.vertices.size(), sphere.vertices.size());
    // The import turns (a, b, c) into (a, c, b), so the lists are equal only if the export made
    // the same swap and kept the first corner and the face order.
    EXPECT_EQ(read.triangles, sphere.triangles);
    float worst = 0.0f;
    for (std::size_t i = 0; i < sphere.vertices.size(); ++i) worst = std::max(worst, (read.vertices[i] - sphere.vertices[i]).magnitude());
    EXPECT_LT(worst, 1e-5f);
    EXPECT_EQ(read.skippedFaces, 0u);
}

}  // namespace
}  // namespace morvane
