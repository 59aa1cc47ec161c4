// Our compressed form against Python's base64 and gzip, and the gzip program, both ways.

#include "ProjectTestScenes.h"
#include "projects/ProjectOutput.h"
#include "projects/ProjectReader.h"
#include "projects/ProjectWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Each test starts with the same record on disk twice, once plain and once compressed. The process
// id in the folder name keeps test processes that run at the same time out of each other's files.
class PythonCrossCheck : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("morvane_projects_python_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        record_ = test::goldenScene();
        record_.objects.push_back(test::gridObject(15000, 3456789));  // several blocks
        // A two-byte and a three-byte UTF-8 character take the check beyond ASCII text.
        record_.info.name = "caf\xC3\xA9 \xE2\x9C\x93";
        write(record_, false, plain());
        write(record_, true, compressed());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A failed ASSERT returns from this helper only, but gtest skips the test body once SetUp has
    // recorded a fatal failure, so no test runs on half-written files.
    static void write(const ProjectRecord& record, bool compress, const fs::path& path) {
        std::string error;
        auto out = ProjectFileOutput::create(path, &error);
        ASSERT_TRUE(out) << error;
        ASSERT_TRUE(ProjectWriter::write(record, compress, *out, &error)) << error;
        // Closing reports errors of its own, so the file counts as written only after this
        // succeeds.
        ASSERT_TRUE(out->close(&error)) << error;
    }
    static int script(const std::string& command, const fs::path& first, const fs::path& second) {
        // The single quotes keep paths with spaces in one shell argument. MORVANE_SOURCE_DIR has
        // to be a string literal, as it is joined to its neighbours at compile time.
        const std::string line = "python3 '" MORVANE_SOURCE_DIR "/tests/projects/scripts/project_frame.py' " + command +
                                 " '" + first.string() + "' '" + second.string() + "'";
        return std::system(line.c_str());
    }
    fs::path plain() const { return folder_ / "plain.morvane_pro"; }
    fs::path compressed() const { return folder_ / "compressed.morvane_pro"; }

    fs::path folder_;
    ProjectRecord record_;
};

TEST_F(PythonCrossCheck, PythonDecodesOurCompressedFormToOurPlainText) {
    // The script's exit status is the only thing checked, so a missing python3 fails the test too.
    EXPECT_EQ(script("decode", compressed(), plain()), 0);
}

TEST_F(PythonCrossCheck, WeReadFramesOfPythonsGzipAndTheGzipProgram) {
    for (const char* command : {"encode", "encode-tool"}) {
        SCOPED_TRACE(command);
        const fs::path theirs = folder_ / (std::string(command) + ".morvane_pro");
        ASSERT_EQ(script(command, plain(), theirs), 0);
        const ProjectReadResult result = ProjectReader::readFile(theirs);
        ASSERT_TRUE(result.project) << result.error;
        EXPECT_TRUE(result.compressed);
        // The record has by now gone through our plain writer, the other side's compression and
        // our reader, and is compared with the one still in memory.
        EXPECT_EQ(*result.project, record_);
    }
}

}  // namespace
}  // namespace morvane
