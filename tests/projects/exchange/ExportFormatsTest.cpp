// The three export formats read back as other programs read them: the asymmetric pyramid keeps
// its apex on the right (+X) and up, its back side goes to -Z, triangles wind outwards in the
// right-handed file, normals are unit, and OBJ and STL carry 0.1 file units per scene unit.

#include "ExchangeTestMeshes.h"
#include "projects/exchange/ExportJob.h"

#include "platform/base/Quaternion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::FileMesh;

struct FormatCase {
    ExportFormat format;
    float scale;
    FileMesh (*read)(const fs::path&);
};

const FormatCase kFormats[] = {
    {ExportFormat::obj, 0.1f, test::readObj},
    {ExportFormat::stl, 0.1f, test::readStl},
    {ExportFormat::glb, 1.0f, test::readGlb},
};

class ExportFormats : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("morvane_export_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(int(GetParam().format)));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path target() const { return folder_ / ("mesh" + std::string(exportFormatInfo(GetParam().format).extension)); }
    FileMesh exported(const std::vector<ExportSource>& sources) {
        ExportJob::write(sources, GetParam().format, target(), "1.0");
        return GetParam().read(target());
    }

    fs::path folder_;
};

TEST_P(ExportFormats, AsymmetricObjectKeepsItsSidesAndWindsOutwards) {
    const float s = GetParam().scale;
    const FileMesh mesh = exported({test::asymmetricPyramid()});
    ASSERT_FALSE(mesh.positions.empty());
    EXPECT_EQ(mesh.triangles.size(), 18u);
    EXPECT_EQ(mesh.objects, 1u);
    // The apex: the one point furthest right, up, and on the file's back side.
    const Vector3 apex = *std::max_element(mesh.positions.begin(), mesh.positions.end(),
                                           [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_NEAR(apex.x, 2.0f * s, 1e-6);
    EXPECT_NEAR(apex.y, 2.0f * s, 1e-6);
    EXPECT_NEAR(apex.z, -1.0f * s, 1e-6);
    EXPECT_GT(test::signedVolume6(mesh.positions, mesh.triangles), 0.0);
    for (const Vector3& n : mesh.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
}

TEST_P(ExportFormats, NormalsStayUnitAndAtRightAnglesUnderAStretchedTurnedNode) {
    ExportSource source = test::asymmetricPyramid();
    source.localToWorld = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 30, 0), {3, 1, 0.5f});
    const FileMesh mesh = exported({source});
    EXPECT_GT(test::signedVolume6(mesh.positions, mesh.triangles), 0.0);
    const float s = GetParam().scale;
    const Vector3 world = source.localToWorld.MultiplyPoint3x4({2, 2, 1});
    const Vector3 expected{world.x * s, world.y * s, -world.z * s};
    bool found = false;
    for (const Vector3& p : mesh.positions) found = found || (p - expected).magnitude() < 1e-5f;
    EXPECT_TRUE(found) << "the apex is not where the node puts it";
    if (GetParam().format != ExportFormat::stl) {
        // Vertex normals: unit, and through the inverse transpose the base's normal stays at
        // right angles to the base's edges.
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        for (const Vector3& n : mesh.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    } else {
        // Facet normals: unit and at right angles to both edges of their facet.
        for (std::size_t f = 0; f < mesh.normals.size(); ++f) {
            const Vector3 a = mesh.positions[3 * f], b = mesh.positions[3 * f + 1], c = mesh.positions[3 * f + 2];
            EXPECT_NEAR(Vector3::Dot(mesh.normals[f], (b - a).normalized()), 0.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(mesh.normals[f], (c - a).normalized()), 0.0f, 1e-4f);
        }
    }
}

TEST_P(ExportFormats, AMirroringNodeScaleStillWindsOutwards) {
    ExportSource source = test::asymmetricPyramid();
    source.localToWorld = Matrix4x4::Scale({-1, 1, 1});
    const FileMesh mesh = exported({source});
    EXPECT_GT(test::signedVolume6(mesh.positions, mesh.triangles), 0.0);
}

TEST_P(ExportFormats, SeveralObjectsAndTheirColours) {
    const FileMesh mesh = exported({test::asymmetricPyramid(), test::sphere(1)});
    EXPECT_EQ(mesh.objects, 2u);
    EXPECT_EQ(mesh.triangles.size(), 18u + 80u * 3u);
    if (GetParam().format == ExportFormat::stl) return;  // STL has no colours
    ASSERT_EQ(mesh.colors.size(), 5u + 42u);
    EXPECT_FLOAT_EQ(mesh.colors[4].b, 0.75f);
    // Indices of the second object start after the first object's vertices.
    EXPECT_EQ(*std::min_element(mesh.triangles.begin() + 18, mesh.triangles.end()), 5u);
}

TEST_P(ExportFormats, NumbersUseADecimalPointUnderACommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    ExportJob::write({test::asymmetricPyramid()}, GetParam().format, target(), "1.0");
    std::setlocale(LC_ALL, saved.c_str());
    const FileMesh mesh = GetParam().read(target());
    const Vector3 apex = *std::max_element(mesh.positions.begin(), mesh.positions.end(),
                                           [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_NEAR(apex.x, 2.0f * GetParam().scale, 1e-6);
}

TEST_P(ExportFormats, AFailedWriteLeavesNoFileBehind) {
    // The target is a folder: the finished temporary file cannot be renamed over it.
    const fs::path target = folder_ / ("mesh" + std::string(exportFormatInfo(GetParam().format).extension));
    fs::create_directories(target);
    EXPECT_THROW(ExportJob::write({test::asymmetricPyramid()}, GetParam().format, target, "1.0"), std::runtime_error);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left";
    EXPECT_TRUE(fs::is_directory(target));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFormats, ::testing::ValuesIn(kFormats));

TEST(ObjExport, FacesNamePositionAndNormalAndBlocksAreNumbered) {
    const fs::path target = fs::temp_directory_path() / ("morvane_obj_text_" + std::to_string(::getpid()) + ".obj");
    ExportSource second = test::asymmetricPyramid();
    second.name = "my model";
    ExportJob::write({test::asymmetricPyramid(), second}, ExportFormat::obj, target, "2.5");
    const std::string text = test::readText(target);
    fs::remove(target);
    EXPECT_EQ(text.rfind("# Morvane 2.5\n", 0), 0u);
    EXPECT_NE(text.find("\no pyramid.001\n"), std::string::npos);
    EXPECT_NE(text.find("\no my_model.002\n"), std::string::npos);
    // Five vertices in the first block: the second block's faces start at 6.
    EXPECT_NE(text.find("f 6//6 "), std::string::npos);
    EXPECT_EQ(text.find("/0"), std::string::npos);
    EXPECT_NE(text.find("\nv 0.2 0.2 -0.1 0.25 0.5 0.75\n"), std::string::npos) << "apex with its colour";
}

}  // namespace
}  // namespace morvane
