// Our export files as independent readers see them: assimp's counts and bounds for OBJ, STL and
// GLB, and the Khronos glTF validator on our GLB (no errors, no warnings). Each check runs only
// where its tool is installed (scripts/install-deps.sh installs both).

#include "ExchangeTestMeshes.h"
#include "projects/exchange/ExportJob.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Error output is merged into the result, so a failing tool's message shows up in the test report.
// The exit status is not passed on, and a pipe that cannot be opened gives an empty string.
std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), got);
    return out;
}

// The shell prints a path for an installed program, hence the search for a slash.
bool have(const std::string& program) { return run("command -v " + program).find('/') != std::string::npos; }

// The name must directly follow a line break, so a match in the middle of a line does not count.
// "\nFaces: 326" yields "326", and a missing field yields an empty string.
std::string field(const std::string& report, const std::string& name) {
    std::smatch match;
    const std::regex line("\n" + name + ":? +([^\n]*)");
    return std::regex_search(report, match, line) ? match[1].str() : std::string();
}

class ExternalReaders : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("morvane_external_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(ExportFormat format) {
        const fs::path path = folder_ / ("fixture" + std::string(exportFormatInfo(format).extension));
        ExportJob::write({test::asymmetricPyramid(), test::sphere(2)}, format, path, "1.0");
        return path;
    }

    fs::path folder_;
};

TEST_F(ExternalReaders, AssimpCountsTheObjectsFacesAndVerticesAndSeesTheApexOnTheRight) {
    if (!have("assimp")) GTEST_SKIP() << "assimp (assimp-utils) is not installed";
    // The pyramid (5 vertices, 6 faces) and a sphere of 162 vertices and 320 faces.
    const struct {
        ExportFormat format;
        // Null means the vertex count is not compared.
        const char* vertices;
        const char* maximumX;
    } cases[] = {
        {ExportFormat::obj, "167", "0.200000"},
        {ExportFormat::stl, nullptr, "0.200000"},  // STL repeats corners; assimp's count of them varies
        {ExportFormat::glb, "167", "2.000000"},
    };
    for (const auto& c : cases) {
        // The raw option turns off assimp's post-processing, which could join or split vertices
        // and so change the counts.
        const std::string report = run("assimp info '" + write(c.format).string() + "' -raw");
        SCOPED_TRACE(report);
        EXPECT_EQ(field(report, "Meshes"), "2");
        EXPECT_EQ(field(report, "Faces"), "326");
        if (c.vertices) {
            EXPECT_EQ(field(report, "Vertices"), c.vertices);
        }
        EXPECT_EQ(field(report, "Primitive Types"), "triangles");
        // A search backwards from position 0 can only match at the start, so this is a prefix
        // test. The trailing space makes the whole number count. The apex at x = 2 lies beyond the
        // unit sphere and so sets the maximum: 2 in GLB, 0.2 in OBJ and STL.
        EXPECT_EQ(field(report, "Maximum point").rfind(std::string("(") + c.maximumX + " ", 0), 0u);
    }
}

TEST_F(ExternalReaders, TheGltfValidatorFindsNoErrorsAndNoWarnings) {
    const std::string modules = run("npm root -g 2>/dev/null");
    // Keeps the first line without its line break, which would otherwise end up in the path.
    const std::string root = modules.substr(0, modules.find('\n'));
    if (!have("node") || root.empty() || !fs::exists(fs::path(root) / "gltf-validator"))
        GTEST_SKIP() << "node with the gltf-validator package is not installed";
    const std::string script = std::string(MORVANE_SOURCE_DIR) + "/tests/projects/exchange/validate_glb.js";
    // NODE_PATH lets the script load a package from the global folder, where node does not look by
    // itself.
    const std::string report = run("NODE_PATH='" + root + "' node '" + script + "' '" + write(ExportFormat::glb).string() + "'");
    EXPECT_EQ(report.rfind("errors 0 warnings 0\n", 0), 0u) << report;
}

}  // namespace
}  // namespace morvane
